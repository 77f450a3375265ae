"""Reads and operates the accessibility tree for `Ui`: one JSON line in, one out.

It is a program of its own because pyatspi binds a process to one bus.
"""

import json
import sys

import pyatspi
from gi.repository import GLib


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def nodes():
    while GLib.MainContext.default().iteration(False):
        pass
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None:
            # A node that was kept goes on claiming to be visible.
            application.set_cache_mask(pyatspi.cache.NONE)
            # The newest window first: a dialog lies over its parent.
            for window in reversed(list(application)):
                if window is not None:
                    yield from walk(window)


def text_of(node):
    if "Text" not in node.get_interfaces():
        return None
    text = node.queryText()
    return text.getText(0, text.characterCount)


def read():
    return [{"name": node.name, "text": text_of(node)} for node in nodes()]


def focused():
    return next((node.name for node in nodes() if node.getState().contains(pyatspi.STATE_FOCUSED)), None)


def button(caption):
    """A dialog's button has no name of its own, so a label stands for the button around it."""
    for node in nodes():
        if node.name == caption:
            while node is not None and node.getRole() not in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON):
                node = node.parent
            if node is not None and node.getState().contains(pyatspi.STATE_SENSITIVE):
                return node
    return None


def press(caption):
    node = button(caption)
    return node is not None and node.queryAction().doAction(0)


def centre(name):
    for node in nodes():
        if node.name == name:
            x, y, width, height = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            return [x + width // 2, y + height // 2] if width else None
    return None


if __name__ == "__main__":
    pyatspi.setTimeout(30_000, 30_000)
    for line in sys.stdin:
        command, *arguments = json.loads(line)
        try:
            answer = {"read": read, "focused": focused, "press": press, "centre": centre}[command](*arguments)
        except (GLib.Error, LookupError, NotImplementedError) as error:
            # The tree changed under the search.
            print(f"{command}: {error!r}", file=sys.stderr)
            answer = None
        print(json.dumps(answer), flush=True)
