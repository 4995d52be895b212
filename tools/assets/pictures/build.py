"""The incremental build: which sheets to read again, and which of their pictures to render."""

import contextlib
import json
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from building import write_whole

from . import PictureError, noto, render
from .compose import Document
from .sheet import Library, find_sheets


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
        present = {path.stem for path in out.glob("*.png")}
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
        return unchanged and all(name in self._digests for name in record["pictures"])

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
        for name in self._digests.keys() - self._library.homes.keys():
            (self._out / f"{name}.png").unlink()
            del self._digests[name]

    def _compose(self, path):
        """Records a sheet; returns the path, name and SVG of each of its changed pictures."""
        pictures = self._library.sheet(path).pictures
        documents = {name: Document(picture, self._library) for name, picture in pictures.items()}
        inputs = {path, *self._tools}.union(*(document.sheets for document in documents.values()))
        self._sheets[str(path)] = {
            "pictures": list(pictures),
            "inputs": {str(each): self._stamps.get(str(each)) for each in inputs},
        }
        return [
            (path, name, document.text)
            for name, document in documents.items()
            if self._digests.get(name) != render.digest(document.text)
        ]

    def _render(self, work, jobs):
        for _, name, _ in work:
            self._digests.pop(name, None)
        pool = ThreadPoolExecutor(jobs)
        try:
            tasks = [(path, pool.submit(self._write, path, name, svg)) for path, name, svg in work]
            for done, (path, task) in enumerate(tasks, 1):
                with self._noting_faults(path):
                    task.result()
                self._report(done, len(tasks))
        finally:
            pool.shutdown(cancel_futures=True)

    def _write(self, path, name, svg):
        try:
            write_whole(self._out / f"{name}.png", render.render(svg))
        except PictureError as error:
            raise PictureError(f"{path}: {name}: {error}") from error
        self._digests[name] = render.digest(svg)

    def _save(self):
        state = {"digests": self._digests, "sheets": self._sheets}
        write_whole(self._state_file, json.dumps(state).encode())
