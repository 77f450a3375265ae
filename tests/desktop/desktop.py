import json
from contextlib import ExitStack, closing

from sample import configuration

from . import pam, processes
from .apps import Apps
from .bus import Bus
from .collector import Collector
from .display import Display, users_display
from .keyring import Keyring
from .program import Program
from .reader import Reader
from .session import Session
from .touchscreen import Touchscreen
from .ui import Ui
from .web import Web


class Desktop:
    """A context manager. Nothing that it started outlives it, or the process that owns it.

    The display, the buses, `web` and `collector` are up at once; `keyring` and `reader` run once they are started.
    With `on_users_display`, windows appear on the user's own screen, and `ui` cannot be used.
    Without `scripts_pages`, documents are served untouched, and `web.page` cannot be used.
    """

    password = pam.PASSWORD
    processes = processes

    def __init__(self, on_users_display=False, scripts_pages=True, has_touchscreen=False):
        self._scripts_pages = scripts_pages
        self._on_users_display = on_users_display
        self._has_touchscreen = has_touchscreen

    def __enter__(self):
        with ExitStack() as stack:
            session = self._session = stack.enter_context(closing(Session()))
            self.ui = Ui(session)
            self.touchscreen = display = None
            if self._has_touchscreen:
                self.touchscreen = stack.enter_context(closing(Touchscreen(session, self.ui)))
            if not self._on_users_display:
                display = stack.enter_context(closing(Display(session, self.touchscreen)))
            session_bus, system_bus = Bus(session, "bus"), Bus(session, "system-bus")
            accessibility_bus = Bus(session, "accessibility-bus", "/usr/share/dbus-1/accessibility-services")
            session.environment.update(DBUS_SESSION_BUS_ADDRESS=session_bus.address,
                                       DBUS_SYSTEM_BUS_ADDRESS=system_bus.address,
                                       AT_SPI_BUS_ADDRESS=accessibility_bus.address)
            session_bus.start()
            system_bus.start()

            self.home = session.root / "home"
            self.environment = session.environment
            self.keyring = Keyring(session, session_bus)
            self.reader = Reader(session, system_bus)
            self.apps = Apps(session)
            self.web = stack.enter_context(closing(Web(session, self.ui, self._scripts_pages)))
            self.collector = stack.enter_context(closing(Collector()))
            self._mounts = {
                "/etc/ssl/certs/ca-certificates.crt": self.web.certificates,
                "/etc/pam.d": pam.write_services(session),
            }

            if display:
                display.wait()
            else:
                session.environment.update(users_display())
            accessibility_bus.start()  # Last, since the registry that it activates needs the display.
            self._stack = stack.pop_all()
        return self

    def __exit__(self, *_):
        self._stack.close()

    def configure(self, **overrides):
        """Writes the user's info.json for the sample portal."""
        return self._session.write("home/.config/zelto/info.json", json.dumps(configuration.info(**overrides)))

    def answer_consent(self, answer="denied"):
        """Leaves the preferences of a user who has answered the question of tracking: "authorized" or "denied"."""
        self._session.write("home/.local/share/zelto/preferences.json", json.dumps({"TrackingAuthorization": answer}))

    def launch(self, argv, environment=None, passes_output_on=False):
        """Starts a program that trusts the authority of `web` alone, and for which `password` is the user's."""
        return Program(self._session, argv, self._mounts, environment, passes_output_on)
