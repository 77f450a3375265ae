"""The Secret Service: gnome-keyring, and the prompter that asks for its password."""

from gi.repository import GLib

from .bus import Service

SERVICE = "/org/freedesktop/secrets"
LOGIN = f"{SERVICE}/collection/login"
SECRET = "org.freedesktop.Secret"


class Prompter(Service):
    def __init__(self, session, bus):
        super().__init__(session, bus, "org.gnome.keyring.SystemPrompter")

    def start(self):
        self._start(["/usr/libexec/gcr-prompter"], {"GCR_PERSIST": "1", "NO_AT_BRIDGE": "1"})


class Keyring(Service):
    """Once locked it stays so, unless its `prompter` has been started."""

    password = "keyring"

    def __init__(self, session, bus):
        super().__init__(session, bus, "org.freedesktop.secrets")
        self.prompter = Prompter(session, bus)

    def start(self):
        """Starts or restarts the daemon, unlocked and with the items that it had."""
        with self._session.write("keyring.password", self.password).open() as password:
            self._start(["gnome-keyring-daemon", "--foreground", "--components=secrets", "--unlock"], stdin=password)

    def lock(self):
        self._call(SERVICE, f"{SECRET}.Service.Lock", "ao", [LOGIN])

    def items(self):
        """The label, attributes and secret of each item. Bytes of a secret that are not UTF-8 read as \\xNN."""
        _, transfer = self._call(SERVICE, f"{SECRET}.Service.OpenSession", "sv", "plain", GLib.Variant("s", ""))
        while True:
            paths = self._paths()
            try:
                return [self._item(path, transfer) for path in paths]
            except GLib.Error:
                # The program may remove an item while it is being read.
                if self._paths() == paths:
                    raise

    def _paths(self):
        paths, locked = self._call(SERVICE, f"{SECRET}.Service.SearchItems", "a{ss}", {})
        if locked:
            raise RuntimeError("the keyring is locked")
        return sorted(paths)

    def _item(self, path, transfer):
        (_, _, secret, _), = self._call(path, f"{SECRET}.Item.GetSecret", "o", transfer)
        return {
            "label": self._bus.get(self._name, path, f"{SECRET}.Item.Label"),
            "attributes": self._bus.get(self._name, path, f"{SECRET}.Item.Attributes"),
            "secret": bytes(secret).decode(errors="backslashreplace"),
        }
