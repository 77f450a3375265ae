"""The folders, the environment and the processes that the parts of one desktop share."""

import os
import shutil
import signal
import subprocess
import tempfile
from pathlib import Path

from .waiting import TIMEOUT

# What would lead a program back to the desktop of whoever runs the tests.
FOREIGN_PREFIXES = ("XDG_", "DBUS_", "AT_SPI_", "GNOME_", "GTK_", "LC_", "ZELTO_")
FOREIGN_NAMES = ("DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "NO_AT_BRIDGE", "LANGUAGE")

FOLDERS = {
    "HOME": "home",
    "XDG_CONFIG_HOME": "home/.config",
    "XDG_DATA_HOME": "home/.local/share",
    "XDG_CACHE_HOME": "home/.cache",
    "XDG_CONFIG_DIRS": "etc",
    "XDG_RUNTIME_DIR": "run",
}

# The leader of the process group. Its input ends when the session's owner dies, by whatever signal.
WARDEN = "trap '' TERM; read _; kill -TERM 0; sleep 1; rm -rf \"$0\"; kill -KILL 0"


def _is_foreign(name):
    return name.startswith(FOREIGN_PREFIXES) or name in FOREIGN_NAMES or name.lower().endswith("_proxy")


class Session:
    def __init__(self):
        # Not under TMPDIR: a socket's path must be short.
        self.root = Path(tempfile.mkdtemp(prefix="zelto-desktop-", dir="/tmp"))
        self.environment = {name: value for name, value in os.environ.items() if not _is_foreign(name)}
        self.environment.update(LANG="C.UTF-8", GSETTINGS_BACKEND="memory", GIO_USE_VFS="local")
        for name, folder in FOLDERS.items():
            (self.root / folder).mkdir(mode=0o700, parents=True)
            self.environment[name] = str(self.root / folder)
        self._log = (self.root / "daemons.log").open("ab")
        self._processes = []
        self._warden = subprocess.Popen(["sh", "-c", WARDEN, self.root], process_group=0, stdin=subprocess.PIPE,
                                        stdout=self._log, stderr=self._log)

    def start(self, argv, environment=None, **options):
        """Starts a process that ends with the session, as its children do."""
        options = {"stdin": subprocess.DEVNULL, "stdout": self._log, "stderr": self._log, **options}
        process = subprocess.Popen(argv, env={**self.environment, **(environment or {})},
                                   process_group=self._warden.pid, **options)
        self._processes.append(process)
        return process

    def run(self, *argv, check=True):
        """Runs a tool to its end and returns its output."""
        result = subprocess.run([str(word) for word in argv], env=self.environment, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=TIMEOUT)
        if check and result.returncode != 0:
            raise RuntimeError(f"{argv[0]} failed: {result.stderr}")
        return result.stdout

    def write(self, name, text):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def failure(self, what):
        return RuntimeError(f"{what}; the daemons said:\n{(self.root / 'daemons.log').read_text(errors='replace')}")

    def close(self):
        os.killpg(self._warden.pid, signal.SIGKILL)
        for process in [self._warden, *self._processes]:
            process.wait()
            if process.stdin:
                process.stdin.close()
        self._log.close()
        shutil.rmtree(self.root, ignore_errors=True)
