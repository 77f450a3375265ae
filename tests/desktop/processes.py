"""A program's process tree, as /proc shows it."""

import contextlib
from pathlib import Path


def tree(pid):
    """The process and all its descendants."""
    children = []
    for task in _tasks(pid):
        children += _read(task / "children").split()
    return [pid, *(descendant for child in children for descendant in tree(int(child)))]


def named(pid, name):
    """The descendants whose program is `name`, such as "WebKitWebProcess"."""
    return [member for member in tree(pid) if _read(f"/proc/{member}/cmdline").split("\0")[0].endswith(f"/{name}")]


def megabytes(pid):
    """The proportional set size of the whole tree."""
    return sum(_figure(f"/proc/{member}/smaps_rollup", "Pss:") for member in tree(pid)) / 1024


def wakeups(pid):
    """How often the main thread has slept and woken."""
    return _figure(f"/proc/{pid}/status", "voluntary_ctxt_switches:")


def _figure(path, label):
    return sum(int(line.split()[1]) for line in _read(path).splitlines() if line.startswith(label))


# A process can end at any moment.
def _tasks(pid):
    with contextlib.suppress(OSError):
        return list(Path(f"/proc/{pid}/task").iterdir())
    return []


def _read(path):
    with contextlib.suppress(OSError):
        return Path(path).read_text(errors="replace")
    return ""
