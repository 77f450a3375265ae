"""Other applications: a desktop entry that records the addresses that it is asked to open."""

import json
from pathlib import Path

RECORDER = """#!/usr/bin/python3 -I
import json, os, sys
with open({record!r}, "ab", buffering=0) as record:
    record.write(json.dumps({{"url": sys.argv[1], "environment": dict(os.environ)}}).encode() + b"\\n")
"""

ENTRY = """[Desktop Entry]
Type=Application
Name=Recorder
Exec={recorder} %u
"""


class Apps:
    def __init__(self, session):
        self._session = session
        self._schemes = set()
        self._record = session.write("opened", "")
        recorder = session.write("recorder", RECORDER.format(record=str(self._record)))
        recorder.chmod(0o700)
        session.write("home/.local/share/applications/recorder.desktop", ENTRY.format(recorder=recorder))
        # The machine's own browser and mail program must neither be found nor started.
        for entry in Path("/usr/share/applications").glob("*.desktop"):
            session.write(f"home/.local/share/applications/{entry.name}", "[Desktop Entry]\nHidden=true\n")
        session.environment["XDG_DATA_DIRS"] = "/usr/share"

    def handle(self, *schemes):
        """Call it before the program first asks for a handler: GIO notices a later change only after a while."""
        self._schemes.update(schemes)
        lines = "".join(f"x-scheme-handler/{scheme}=recorder.desktop;\n" for scheme in sorted(self._schemes))
        self._session.write("home/.config/mimeapps.list",
                            f"[Default Applications]\n{lines}[Added Associations]\n{lines}")

    def opened(self):
        return [launch["url"] for launch in self._launches()]

    def environment(self):
        """The environment in which the last address was opened."""
        return self._launches()[-1]["environment"]

    def _launches(self):
        return [json.loads(line) for line in self._record.read_text().split("\n")[:-1]]
