"""A virtual X display, with a window manager for focus, centred dialogs, resizing and closing."""

import os
import subprocess
from pathlib import Path

from .waiting import wait_until

WIDTH, HEIGHT = 1600, 1400

# Without a frame from the window manager, a window's geometry is that of its content.
OPENBOX = """<openbox_config xmlns="http://openbox.org/3.4/rc">
  <desktops><number>1</number></desktops>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
  <mouse><context name="Client">
    <mousebind button="Left" action="Press"><action name="Focus"/></mousebind>
  </context></mouse>
  <applications><application class="*"><decor>no</decor><focus>yes</focus></application></applications>
</openbox_config>
"""

# Without a compositor GTK draws a solid border in place of the window's shadow, which would show in screenshots.
GTK_STYLE = "window.solid-csd { padding: 0; box-shadow: none; }"
GTK_SETTINGS = "[Settings]\ngtk-font-name=Cantarell 11\n"


class Display:
    """Comes up in the background, until `wait`."""

    def __init__(self, session, touchscreen=None):
        self._session = session
        session.write("home/.config/gtk-4.0/gtk.css", GTK_STYLE)
        session.write("home/.config/gtk-4.0/settings.ini", GTK_SETTINGS)
        server = touchscreen.server_command() if touchscreen else ["Xvfb", "-screen", "0", f"{WIDTH}x{HEIGHT}x24"]
        self._server = session.start([*server, "-displayfd", "1", "-nolisten", "tcp", "-noreset"],
                                     stdout=subprocess.PIPE)
        if touchscreen:
            touchscreen.connect()

    def wait(self):
        with self._server.stdout as output:
            number = output.readline().decode().strip()
        if not number:
            raise self._session.failure("the display did not start")
        self._session.environment.update(DISPLAY=f":{number}", GDK_BACKEND="x11")
        ready = self._session.root / "openbox.ready"
        configuration = self._session.write("openbox.xml", OPENBOX)
        self._session.start(["openbox", "--sm-disable", "--config-file", configuration, "--startup", f"touch {ready}"])
        wait_until(ready.exists, "the window manager")

    def close(self):
        # Killed, the server would leave its socket behind.
        self._server.terminate()
        self._server.wait()


def users_display():
    """The variables that lead to the user's own display, also from another home and runtime folder."""
    variables = {}
    if wayland := os.environ.get("WAYLAND_DISPLAY"):
        variables["WAYLAND_DISPLAY"] = os.path.join(os.environ.get("XDG_RUNTIME_DIR", ""), wayland)
    if x11 := os.environ.get("DISPLAY"):
        variables.update(DISPLAY=x11, XAUTHORITY=os.environ.get("XAUTHORITY", str(Path.home() / ".Xauthority")))
    return variables
