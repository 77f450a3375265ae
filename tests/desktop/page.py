"""A test's hold on the page that a host shows."""

import itertools
import json
import math

from .remote import DocumentGone, ScriptError
from .waiting import wait_until


def _call(function, *arguments):
    return f"testRemote.{function}(...{json.dumps(arguments)})"


class Page:
    """Follows reloads and restarts. Of several open documents it means the oldest, so the one beneath a sheet."""

    def __init__(self, remote, ui, host, is_frame):
        self._remote = remote
        self._ui = ui
        self._host = host
        self._is_frame = is_frame

    def eval(self, script):
        """The script's value as JSON carries it; a promise is awaited. Raises ScriptError or DocumentGone."""
        return self._remote.evaluate(self._host, self._is_frame, script)

    def wait(self, condition):
        """Returns the expression's value once it is true by JavaScript's rules. To throw counts as not yet."""
        script = f"(async () => {{ const value = await ({condition}); return value ? [value] : null; }})()"
        return self._until(lambda: self.eval(script), f"{condition} on {self._host}")[0]

    def events(self, name):
        """The details of the application's events of that name since the document began."""
        return [event["detail"] for event in self.eval("testRemote.events") if event["name"] == name]

    def click(self, selector, frame=None):
        """Clicks with the real pointer once nothing covers the element. `frame` selects a same-origin iframe."""
        width, height = self._ui.size()
        origin = None  # The page's corner in the window, as the last move of the pointer showed it.
        hits = 0
        nudges = itertools.cycle((0, 2))  # A pointer that stays where it is tells the page nothing.

        def point_at_element():
            nonlocal origin, hits
            if not (target := self.eval(_call("aim", selector, frame))):
                return None
            target[0] += (nudge := next(nudges))
            x, y = (origin[0] + target[0], origin[1] + target[1]) if origin else (width // 2 + nudge, height // 2)
            if not (0 <= x < width and 0 <= y < height):
                origin = None  # It was learnt from the late report of an earlier move.
                return None
            self._ui.move(x, y)
            seen = self.eval(_call("sight"))
            origin = seen and (x - seen[0], y - seen[1])
            hits = hits + 1 if seen and math.dist(seen, target) < 3 else 0
            # A single hit could be the late report of an earlier move.
            return (x, y) if hits >= 2 else None

        self._ui.click(*self._until(point_at_element, f"the pointer to reach {selector} on {self._host}"))

    def fill(self, selector, text, frame=None):
        """Replaces a field's text with the real keyboard."""
        field = _call("find", selector, frame)
        self.click(selector, frame)
        self.wait(f"{field}.matches(':focus')")
        self._ui.key("ctrl+a")
        self._ui.key("BackSpace")
        self._ui.type(text)
        self.wait(f"{field}.value === {json.dumps(text)}")

    def _until(self, condition, what):
        problem = None

        def attempt():
            nonlocal problem
            try:
                return condition()
            except (ScriptError, DocumentGone) as error:
                problem = error
                return None

        try:
            return wait_until(attempt, what)
        except TimeoutError as timeout:
            raise timeout from problem
