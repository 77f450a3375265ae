"""Measures Zelto against a bare WebKitGTK window: in turn, on the same page, with the same renderer.

usage: python3 tests/bench BUILD_FOLDER
"""

import subprocess
import sys
import time
from pathlib import Path
from statistics import median

TESTS = Path(__file__).resolve().parent.parent
sys.path[:1] = [str(TESTS), str(TESTS.parent)]

from desktop import Desktop, processes, wait_until  # noqa: E402

START = "https://app.portal.example/"
LAUNCHES, LONG_RUNS = 15, 3

PAGE = """<script>fetch(`/report?first-script=${Date.now()}`)</script>
<h1>A still page</h1>
<script>
  const ask = () => new Promise((resolve) => {
    addEventListener('check_apple_pay_availability_success', resolve, {once: true});
    webkit.messageHandlers.zelto.postMessage(JSON.stringify({type: 'check_apple_pay_availability', eventId: '1'}));
  });
  addEventListener('keydown', async () => {
    const rounds = [];
    for (let round = 0; round < 5; ++round) {
      const start = performance.now();
      for (let count = 0; count < 500; ++count) await ask();
      rounds.push((performance.now() - start) / 500);
    }
    fetch(`/report?round-trip=${rounds.sort((a, b) => a - b)[2]}`);
  });
</script>"""

MEASURES = {
    "launch": ("Launch to the page's first script", "ms", "1.15"),
    "memory": ("Memory when idle, all processes", "MB", "1.15"),
    "round trip": ("Bridge round trip", "µs", "1.5"),
    "wakeups": ("Wake-ups in 10 s of a still page", "", "-"),
}


def measure(desktop, command, is_long):
    earlier = len(desktop.web.requests())

    def report(name):
        def find():
            return next((r["url"] for r in desktop.web.requests()[earlier:] if f"?{name}=" in r["url"]), None)

        return float(wait_until(find, name).partition("=")[2])

    started = time.time()
    program = desktop.launch(command)
    figures = {"launch": report("first-script") - started * 1000}
    if is_long:
        time.sleep(15)  # Past the reveal, the identifiers and the first upload.
        before = processes.wakeups(program.pid)
        time.sleep(10)
        figures.update(wakeups=processes.wakeups(program.pid) - before, memory=processes.megabytes(program.pid))
    else:
        time.sleep(2)  # Past the reveal.
    desktop.ui.key("a")
    figures["round trip"] = report("round-trip") * 1000
    members = processes.tree(program.pid)
    program.stop()
    wait_until(lambda: not any(processes.megabytes(member) for member in members), "the engine's processes to end")
    return figures


def compare(build):
    commands = {"Zelto": [build / "zelto"], "bare": [build / "tests/bare_window", START]}
    runs = {name: [] for name in commands}
    with Desktop(scripts_pages=False) as desktop:
        desktop.configure(SEGMENT_WRITE_KEY="bench", ANALYTICS_ENDPOINT=desktop.collector.url())
        desktop.answer_consent()
        desktop.web.serve(START, PAGE)
        for command in commands.values():
            measure(desktop, command, is_long=False)  # Fills the caches.
        for turn in range(LAUNCHES):
            for name, command in commands.items():
                runs[name].append(measure(desktop, command, is_long=turn < LONG_RUNS))

    print(f"{'Medians':40}{'Zelto':>10}{'bare':>10}{'ratio':>8}{'target':>8}")
    for key, (title, unit, target) in MEASURES.items():
        ours, bare = (median(run[key] for run in runs[name] if key in run) for name in commands)
        ratio = f"{ours / bare:.2f}" if unit else "-"
        print(f"{title:40}{ours:7.0f} {unit:2}{bare:7.0f} {unit:2}{ratio:>8}{target:>8}", flush=True)


def report_costs(build):
    for cost in ("Decision", "Tracking", "FailedLoads", "OverlaysAndSheets"):
        command = [sys.executable, TESTS / "desktop", "--", build / "tests/shell_costs", f"--gtest_filter=Cost.{cost}"]
        output = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
        print(*(line[2:] for line in output.splitlines() if line.startswith("* ")), sep="\n", flush=True)


if len(sys.argv) != 2:
    sys.exit(__doc__)
compare(Path(sys.argv[1]).resolve())
print()
report_costs(Path(sys.argv[1]).resolve())
