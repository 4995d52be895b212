"""What the builds of pictures, sounds and other files have in common."""

import sys
import uuid


def show_progress(what, done, total):
    if sys.stdout.isatty():
        print(f"\r{what}: {done}/{total}", end="\n" if done == total else "", flush=True)
    elif done == total or done % 100 == 0:
        print(f"{what}: {done}/{total}", flush=True)


def write_whole(path, data):
    """Writes a file so that no reader, and no interrupted build, ever finds half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{uuid.uuid4().hex}")
    draft.write_bytes(data)
    draft.replace(path)


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        write_whole(path, data)
