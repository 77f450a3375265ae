"""The fingerprint reader: fprintd on libfprint's virtual device."""

import shutil
import socket
import sys

from .bus import Service
from .waiting import wait_until

FPRINT = "net.reactivated.Fprint"
DEVICE = f"{FPRINT}.Device"


class Polkit(Service):
    """fprintd asks it before every call."""

    def __init__(self, session, bus):
        super().__init__(session, bus, "org.freedesktop.PolicyKit1")

    def allow(self, is_allowed):
        if not self._process:
            self._start([sys.executable, "-m", "dbusmock", "--system", "--template", "polkitd"])
        self._call("/org/freedesktop/PolicyKit1/Authority", "org.freedesktop.DBus.Mock.AllowUnknown", "b", is_allowed)


class Reader(Service):
    def __init__(self, session, bus):
        super().__init__(session, bus, FPRINT)
        self._polkit = Polkit(session, bus)
        self._socket = session.root / "run/reader"
        self._prints = session.root / "prints"
        self._device = None

    def start(self, enrolled=True):
        """Starts or restarts the daemon, with every permission and with the finger "right" or none enrolled."""
        self._polkit.allow(True)
        if not enrolled:
            shutil.rmtree(self._prints, ignore_errors=True)
        self._prints.mkdir(exist_ok=True)
        self._start(["/usr/libexec/fprintd", "--no-timeout"], {
            "STATE_DIRECTORY": str(self._prints),
            "FP_VIRTUAL_DEVICE": str(self._socket),
            "FP_DRIVERS_WHITELIST": "virtual_device",
        })
        self._device, = self._call("/net/reactivated/Fprint/Manager", f"{FPRINT}.Manager.GetDefaultDevice")
        if enrolled and not any(self._prints.iterdir()):
            self._enrol()

    def deny(self):
        """Takes away the permission to use the running reader."""
        self._polkit.allow(False)

    def claim(self):
        """Holds the reader as another client would, until `release`."""
        self._call(self._device, f"{DEVICE}.Claim", "s", "")

    def release(self):
        self._call(self._device, f"{DEVICE}.Release")

    def needs_finger(self):
        return self._bus.get(FPRINT, self._device, f"{DEVICE}.finger-needed")

    def touch(self, finger="right"):
        """Waits until a finger is needed, presents the "right" or a "wrong" one, and waits until it was judged."""

        def was_judged(signals):
            # The verdict can come first, and the next touch must not take this scan's need of a finger for its own.
            return any(member == "VerifyStatus" for member, _ in signals) and any(
                member == "PropertiesChanged" and values[1].get("finger-needed") is False for member, values in signals)

        wait_until(self.needs_finger, "the reader to need a finger")
        self._bus.await_signals(FPRINT, lambda: self._send(f"SCAN {finger}"), was_judged, "the finger to be judged")

    def _enrol(self):
        self.claim()
        self._send("SET_ENROLL_STAGES 1")

        def scan():
            self._call(self._device, f"{DEVICE}.EnrollStart", "s", "right-index-finger")
            wait_until(self.needs_finger, "the reader to need a finger")
            self._send("SCAN right")

        completed = ("EnrollStatus", ("enroll-completed", True))
        self._bus.await_signals(FPRINT, scan, lambda signals: completed in signals, "the enrolment")
        self._call(self._device, f"{DEVICE}.EnrollStop")
        self.release()

    def _send(self, command):
        with socket.socket(socket.AF_UNIX) as device:
            device.connect(str(self._socket))
            device.sendall(command.encode())
            device.shutdown(socket.SHUT_WR)
            device.recv(1)  # The device hangs up when it has the command. A new connection would cut it off.
