"""What scripts/run does where it cannot simply start the program.

usage: python3 tests/demo.py sample|own PROGRAM [ARGUMENT...]
"""

import os
import select
import subprocess
import sys
import time
from contextlib import closing, suppress
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parent.parent))

from desktop import Desktop  # noqa: E402
from desktop.display import Display  # noqa: E402
from desktop.session import Session  # noqa: E402
from desktop.ui import Ui  # noqa: E402
from e2e import journey  # noqa: E402
from e2e.app import App  # noqa: E402
from sample.configuration import EMAIL, PASSWORD  # noqa: E402

# How long an animation, and an unknown portal's first page, are given before their picture is taken.
SETTLING, LOADING = 0.7, 10


def save_screenshot(ui, program, name):
    path = program.parent / "screenshots" / f"{name}.png"
    path.parent.mkdir(exist_ok=True)
    time.sleep(SETTLING)
    ui.screenshot(path)
    print(f"Saved {path}", flush=True)


def prepare(desktop):
    desktop.configure()
    desktop.keyring.start()
    desktop.reader.start()


def offer_sample(program, arguments):
    with Desktop(on_users_display=True, scripts_pages=False) as desktop:
        prepare(desktop)
        print(f"Sign in to the sample portal as {EMAIL} with the password {PASSWORD}.\n"
              f"When Zelto asks for a finger, press Enter here. The device's password is {desktop.password}.\n"
              "Type r and Enter to restart the app. Closing its window ends the demo, and nothing is kept.", flush=True)
        run, inputs = desktop.launch([program, *arguments]), [sys.stdin]
        while run.is_running():
            if not select.select(inputs, [], [], 0.2)[0]:
                continue
            line = sys.stdin.readline()
            if not line:
                inputs = []
            elif line.strip() == "r":
                run.stop()
                run = desktop.launch([program])
            elif desktop.reader.needs_finger():
                desktop.reader.touch("right")
        print(*run.stderr, sep="\n", end="", file=sys.stderr)
        return run.wait()


def play_sample(program, _):
    with Desktop() as desktop:
        prepare(desktop)
        app = App(desktop, program)
        journey.play(app, lambda name: save_screenshot(desktop.ui, program, name))
        return app.quit()


def picture_own_portal(program, arguments):
    """Only the display is private: the configuration and the state are the user's."""
    with closing(Session()) as session, closing(Display(session)) as display:
        display.wait()
        run = subprocess.Popen([program, *arguments], env={**os.environ, "DISPLAY": session.environment["DISPLAY"]})
        try:
            time.sleep(LOADING)
            save_screenshot(Ui(session), program, "portal")
        finally:
            run.terminate()
        return run.wait()


if len(sys.argv) < 3:
    sys.exit(__doc__)
has_display = os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY")
demo = picture_own_portal if sys.argv[1] == "own" else offer_sample if has_display else play_sample
with suppress(KeyboardInterrupt):
    sys.exit(demo(Path(sys.argv[2]).resolve(), sys.argv[3:]))
