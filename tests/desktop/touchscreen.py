"""A touchscreen. Xvfb has none, so it brings a display of its own: Xorg, with its drivers for tests."""

import socket
import struct
import time

from .display import HEIGHT, WIDTH
from .waiting import wait_until

# It must take none of the machine's own devices.
XORG = """
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "AllowMouseOpenFail" "true"
EndSection
Section "Device"
  Identifier "memory"
  Driver "dummy"
  VideoRam 32768
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 1-1000
  VertRefresh 1-200
  Modeline "whole" 160 {width} 1700 1750 1800 {height} 1450 1470 1500
EndSection
Section "Screen"
  Identifier "screen"
  Device "memory"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Modes "whole"
    Virtual {width} {height}
  EndSubSection
EndSection
Section "InputDevice"
  Identifier "glass"
  Driver "inputtest"
  Option "DeviceType" "Touch"
  Option "SocketPath" "{socket}"
EndSection
Section "ServerLayout"
  Identifier "layout"
  Screen "screen"
  InputDevice "glass"
EndSection
"""
# The kinds of the driver's messages, and the phases of a touch as XInput numbers them.
HELLO, TOUCH = 0, 6
BEGIN, UPDATE, END = 18, 19, 20
AXIS = 0xFFFF
SLIDE_STEPS = 15


class Touchscreen:
    """One finger. Points are relative to the top left corner of the application's window."""

    def __init__(self, session, ui):
        self._session = session
        self._ui = ui
        self._path = session.root / "run/touchscreen"
        self._driver = socket.socket(socket.AF_UNIX)
        self._point = None

    def server_command(self):
        file = self._session.write("xorg/xorg.conf", XORG.format(width=WIDTH, height=HEIGHT, socket=self._path))
        return ["/usr/lib/xorg/Xorg", "-config", file, "-configdir", file.parent, "-logfile", file.parent / "log"]

    def connect(self):
        """The server does not finish starting before this."""
        wait_until(lambda: self._driver.connect_ex(str(self._path)) == 0, "the touchscreen's driver")
        self._send(HELLO, struct.pack("HH", 1, 1))
        self._driver.recv(64)

    def close(self):
        self._driver.close()

    def press(self, x, y):
        self._point = self._ui.on_screen(x, y)
        self._touch(BEGIN, *self._point)

    def slide_and_lift(self, right, down):
        x, y = self._point
        for step in range(1, SLIDE_STEPS + 1):
            time.sleep(0.02)  # The gesture's speed.
            self._touch(UPDATE, x + right * step / SLIDE_STEPS, y + down * step / SLIDE_STEPS)
        self._touch(END, x + right, y + down)

    def _touch(self, phase, x, y):
        # The finger's number and its phase, then two tables of 64 axes, with a mask for the two that are in use.
        self._send(TOUCH, struct.pack("II4xB11x2d1008x", 1, phase, 0b11, x * AXIS / WIDTH, y * AXIS / HEIGHT))

    def _send(self, kind, body):
        self._driver.sendall(struct.pack("II", 8 + len(body), kind) + body)
