"""The incremental build: which sheets to read again, and which of their pictures to render.

Every picture is rendered at each of `SCALES`: at its own size to `<id>.png`, and at twice its size
to `2x/<id>.png`, for windows larger than the design screen."""

import contextlib
import json
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from building import write_whole

from . import PictureError, noto, render
from .compose import Document
from .sheet import Library, find_sheets

SCALES = (1, 2)


def output(name, scale):
    """The PNG file of a picture at a scale, relative to the output directory; also its key."""
    return f"{name}.png" if scale == 1 else f"{scale}x/{name}.png"


def _stamp(path):
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return None
    return [status.st_mtime_ns, status.st_size]


class Build:
    """One run. The state file remembers each PNG's digest and, for each sheet that was built
    without a fault, its pictures' names and the stamps of the files that they were made from."""

    def __init__(self, sources, out, report):
        self.errors = []
        self._out = out
        self._report = report
        self._library = Library(sources)
        self._paths = find_sheets(sources)
        self._state_file = out.with_name(f"{out.name}-pictures.json")

        modules = [path for path in sources.rglob("*.py") if path not in self._paths]
        self._tools = [*Path(__file__).parent.glob("*.py"), *modules, noto.PACKAGE]
        self._stamps = {str(path): _stamp(path) for path in self._paths + self._tools}

        state = {}
        with contextlib.suppress(FileNotFoundError, ValueError):
            state = json.loads(self._state_file.read_bytes())
        out.mkdir(parents=True, exist_ok=True)
        present = {path.relative_to(out).as_posix() for path in out.glob("*.png")}
        present |= {path.relative_to(out).as_posix() for path in out.glob("*x/*.png")}
        self._digests = {n: d for n, d in state.get("digests", {}).items() if n in present}
        self._sheets = {p: s for p, s in state.get("sheets", {}).items() if self._is_fresh(s)}

    def run(self, jobs):
        stale = self._register_sheets()
        if not self.errors:
            self._remove_orphans()
        work = []
        for path in stale:
            with self._noting_faults(path):
                work += self._compose(path)
        try:
            self._render(work, jobs)
        finally:
            self._save()

    def _is_fresh(self, record):
        unchanged = all(self._stamps.get(path) == old for path, old in record["inputs"].items())
        keys = (output(name, scale) for name in record["pictures"] for scale in SCALES)
        return unchanged and all(key in self._digests for key in keys)

    @contextlib.contextmanager
    def _noting_faults(self, path):
        try:
            yield
        except PictureError as error:
            self._sheets.pop(str(path), None)
            if str(error) not in self.errors:
                self.errors.append(str(error))

    def _register_sheets(self):
        """Tells the library where every picture is drawn; returns the sheets that have changed."""
        stale = []
        for path in self._paths:
            with self._noting_faults(path):
                if record := self._sheets.get(str(path)):
                    self._library.register(path, record["pictures"])
                else:
                    self._library.register(path, self._library.sheet(path).pictures)
                    stale.append(path)
        return stale

    def _remove_orphans(self):
        wanted = {output(name, scale) for name in self._library.homes for scale in SCALES}
        for key in self._digests.keys() - wanted:
            (self._out / key).unlink(missing_ok=True)
            del self._digests[key]

    def _compose(self, path):
        """Records a sheet; returns the path, name, scale and document of each changed PNG."""
        pictures = self._library.sheet(path).pictures
        documents = {name: Document(picture, self._library) for name, picture in pictures.items()}
        inputs = {path, *self._tools}.union(*(document.sheets for document in documents.values()))
        self._sheets[str(path)] = {
            "pictures": list(pictures),
            "inputs": {str(each): self._stamps.get(str(each)) for each in inputs},
        }
        return [
            (path, name, scale, document)
            for name, document in documents.items()
            for scale in SCALES
            if self._digests.get(output(name, scale)) != render.digest(document.text)
        ]

    def _render(self, work, jobs):
        for _, name, scale, _ in work:
            self._digests.pop(output(name, scale), None)
        pool = ThreadPoolExecutor(jobs)
        try:
            # The large renders first, so that no long one is left for the end.
            work = sorted(work, key=lambda item: -item[2] * item[3].width * item[3].height)
            tasks = [(item[0], pool.submit(self._write, *item)) for item in work]
            for done, (path, task) in enumerate(tasks, 1):
                with self._noting_faults(path):
                    task.result()
                self._report(done, len(tasks))
        finally:
            pool.shutdown(cancel_futures=True)

    def _write(self, path, name, scale, document):
        try:
            png = render.render(document.text, scale)
            if render.size_of(png) != (scale * document.width, scale * document.height):
                raise PictureError(f"rendered at {render.size_of(png)}, not {scale} times its size")
            write_whole(self._out / output(name, scale), png)
        except PictureError as error:
            raise PictureError(f"{path}: {name}: {error}") from error
        self._digests[output(name, scale)] = render.digest(document.text)

    def _save(self):
        state = {"digests": self._digests, "sheets": self._sheets}
        write_whole(self._state_file, json.dumps(state).encode())
