"""A program that runs on the private desktop."""

import contextlib
import json
import os
import signal
import subprocess
import threading

from .waiting import TIMEOUT, wait_until


class Program:
    """`stdout` and `stderr` are the lines written so far, unless the output is passed on."""

    def __init__(self, session, argv, mounts, environment, passes_output_on):
        # bwrap stays behind as the program's parent and forwards no signal, so it is asked for the program's id.
        reading, writing = os.pipe()
        binds = [word for target, source in mounts.items() for word in ("--ro-bind", source, target)]
        output = None if passes_output_on else subprocess.PIPE
        command = ["bwrap", "--dev-bind", "/", "/", *binds, "--info-fd", str(writing), "--", *argv]
        with open(reading) as info:
            try:
                self._parent = session.start(command, environment, pass_fds=[writing], stdout=output, stderr=output)
            finally:
                os.close(writing)
            report = info.read()
        self.stdout, self.stderr = [], []
        streams = [] if passes_output_on else [(self._parent.stdout, self.stdout), (self._parent.stderr, self.stderr)]
        self._readers = [threading.Thread(target=_collect, args=stream, daemon=True) for stream in streams]
        for reader in self._readers:
            reader.start()
        if not report:
            raise RuntimeError(f"bwrap ended with status {self.wait()}: {self.stderr}")
        self.pid = json.loads(report)["child-pid"]

    def is_running(self):
        return self._parent.poll() is None

    def send_signal(self, number):
        if self.is_running():
            with contextlib.suppress(ProcessLookupError):
                os.kill(self.pid, number)

    def wait(self, timeout=TIMEOUT):
        """The exit status as a shell gives it: 128 + N after the signal N."""
        status = self._parent.wait(timeout)
        for reader in self._readers:
            reader.join(1)  # A child that outlives the program keeps its output open.
        return status

    def stop(self, number=signal.SIGTERM):
        self.send_signal(number)
        return self.wait()

    def wait_for_line(self, text):
        """The first line of either stream that holds `text`."""
        return wait_until(lambda: next((line for line in self.stdout + self.stderr if text in line), None),
                          f"a line with {text!r}")


def _collect(stream, lines):
    with stream:
        for line in stream:
            lines.append(line.decode(errors="replace").removesuffix("\n"))
