"""usage: python3 tests/desktop -- COMMAND...

Runs a command on a fresh private desktop, which it can drive through the socket DESKTOP_CONTROL (see control.py).
"""

import signal
import sys
from pathlib import Path

TESTS = Path(__file__).resolve().parent.parent
sys.path[:1] = [str(TESTS), str(TESTS.parent)]

from desktop import Desktop, control  # noqa: E402


def main(arguments):
    if len(arguments) < 2 or arguments[0] != "--":
        return __doc__
    with Desktop(scripts_pages=False) as desktop:
        socket = f"{desktop.environment['XDG_RUNTIME_DIR']}/control"
        control.serve(desktop, socket)
        program = desktop.launch(arguments[1:], {"DESKTOP_CONTROL": socket}, passes_output_on=True)
        for number in (signal.SIGTERM, signal.SIGINT):
            signal.signal(number, lambda received, _: program.send_signal(received))
        return program.wait(timeout=None)


sys.exit(main(sys.argv[1:]))
