"""The user's eyes and hands: the accessibility tree, the pointer and the keyboard.

Points are relative to the top left corner of the application's window.
"""

import json
import subprocess
import sys
import threading
from pathlib import Path

from .waiting import wait_until

DRAG_STEPS = 12


class Ui:
    def __init__(self, session):
        self._session = session
        self._tree = None
        self._lock = threading.Lock()

    def names(self):
        return [node["name"] for node in self._nodes() if node["name"]]

    def has(self, name):
        return name in self.names()

    def text(self, name):
        """The text of the widget called `name`, or None while there is none."""
        return next((node["text"] for node in self._nodes() if node["name"] == name and node["text"] is not None), None)

    def await_focus_on(self, name):
        wait_until(lambda: self._ask("focused") == name, f"the keyboard to reach {name!r}")

    def press(self, caption):
        """Waits for the button and activates it as assistive technology does. It acts a moment later."""
        wait_until(lambda: self._ask("press", caption), f"the button {caption!r}")

    def tap(self, name):
        """Waits for a widget of the application's window and clicks its centre with the pointer."""
        self.click(*wait_until(lambda: self._ask("centre", name), f"the widget {name!r}"))

    def move(self, x, y):
        self._xdotool("mousemove", "--window", self._window()["WINDOW"], round(x), round(y))

    def click(self, x, y):
        self.move(x, y)
        self._xdotool("mousedown", 1, "mouseup", 1)

    def drag(self, from_x, from_y, to_x, to_y):
        self.move(from_x, from_y)
        window, steps = self._window()["WINDOW"], []
        for step in range(1, DRAG_STEPS + 1):
            x, y = from_x + (to_x - from_x) * step / DRAG_STEPS, from_y + (to_y - from_y) * step / DRAG_STEPS
            # The pause is the gesture's speed.
            steps += ["mousemove", "--window", window, round(x), round(y), "sleep", 0.02]
        self._xdotool("mousedown", 1, *steps, "mouseup", 1)

    def await_dialog(self):
        """Waits until a dialog has the keyboard, which is later than it enters the accessibility tree."""
        window = str(self._window()["WINDOW"])
        wait_until(lambda: self._xdotool("getactivewindow", check=False).strip() not in ("", window),
                   "a dialog to have the focus")

    def await_no_dialog(self):
        window = str(self._window()["WINDOW"])
        wait_until(lambda: self._xdotool("getactivewindow", check=False).strip() == window, "the dialog to go")

    def type(self, text):
        self._await_focus()
        self._xdotool("type", "--", text)

    def key(self, name):
        """Presses a key as X names it: "Escape", "F5", "ctrl+a"."""
        self._await_focus()
        self._xdotool("key", name)

    def size(self):
        window = self._window()
        return [window["WIDTH"], window["HEIGHT"]]

    def on_screen(self, x, y):
        window = self._window()
        return window["X"] + x, window["Y"] + y

    def resize(self, width, height):
        window = self._window()["WINDOW"]
        self._xdotool("windowmove", window, 0, 0, "windowsize", window, width, height)
        wait_until(lambda: self.size() == [width, height], f"the window to measure {width}x{height}")

    def close_window(self):
        """Asks the window manager to close the window that has the focus."""
        self.key("alt+F4")

    def screenshot(self, path):
        """Saves what the screen shows where the window is, so with any dialog over it."""
        area = "{WIDTH}x{HEIGHT}+{X}+{Y}".format(**self._window())
        self._session.run("import", "-silent", "-window", "root", "-crop", area, "+repage", path)

    def _nodes(self):
        # An empty tree is an answer too, hence the tuple.
        return wait_until(lambda: (nodes := self._ask("read")) is not None and (nodes,), "a steady tree")[0]

    def _ask(self, *command):
        with self._lock:
            if not self._tree:
                self._tree = self._session.start([sys.executable, "-I", Path(__file__).with_name("accessibility.py")],
                                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
            print(json.dumps(command), file=self._tree.stdin, flush=True)
            if answer := self._tree.stdout.readline():
                return json.loads(answer)
            raise self._session.failure("the reader of the accessibility tree ended")

    def _window(self):
        """The geometry of the application's window: the oldest one, since dialogs come later."""

        def find():
            windows = self._session.run("xprop", "-root", "-notype", "_NET_CLIENT_LIST").partition("#")[2].split(",")
            return windows[0].strip() and self._xdotool("getwindowgeometry", "--shell", windows[0].strip(), check=False)

        return {name: int(value) for name, value in (line.split("=") for line in wait_until(find, "a window").split())}

    def _await_focus(self):
        wait_until(lambda: self._xdotool("getactivewindow", check=False), "a window to have the focus")

    def _xdotool(self, *words, check=True):
        return self._session.run("xdotool", *words, check=check)
