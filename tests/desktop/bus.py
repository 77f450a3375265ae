"""A private message bus, and a client of it."""

import signal
import subprocess

from gi.repository import Gio, GLib

from .waiting import TIMEOUT, wait_until

CONFIGURATION = """<busconfig>
  <listen>{address}</listen>
  <auth>EXTERNAL</auth>
  {services}
  <policy context="default">
    <allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/>
  </policy>
</busconfig>
"""


class Bus:
    """Activates no service but those in the folder `services`."""

    def __init__(self, session, name, services=None):
        self._session = session
        self._connection = None
        self.address = f"unix:path={session.root}/run/{name}"
        text = CONFIGURATION.format(address=self.address,
                                    services=f"<servicedir>{services}</servicedir>" if services else "")
        self._configuration = session.write(f"{name}.conf", text)

    def start(self):
        daemon = self._session.start(
            ["dbus-daemon", "--nofork", "--nosyslog", "--print-address", f"--config-file={self._configuration}"],
            stdout=subprocess.PIPE)
        with daemon.stdout as output:
            if not output.readline():
                raise self._session.failure("dbus-daemon did not start")
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self._connection = Gio.DBusConnection.new_for_address_sync(self.address, flags, None, None)

    def call(self, name, path, member, signature="", *arguments):
        interface, method = member.rsplit(".", 1)
        return self._connection.call_sync(name, path, interface, method, GLib.Variant(f"({signature})", arguments),
                                          None, Gio.DBusCallFlags.NONE, TIMEOUT * 1000, None).unpack()

    def get(self, name, path, member):
        return self.call(name, path, "org.freedesktop.DBus.Properties.Get", "ss", *member.rsplit(".", 1))[0]

    def has(self, name):
        return self.call("org.freedesktop.DBus", "/", "org.freedesktop.DBus.NameHasOwner", "s", name)[0]

    def await_signals(self, name, action, suffice, what):
        """Runs `action`, then waits until the (member, arguments) that `name` has sent since then `suffice`."""
        signals = []
        context = GLib.MainContext()
        context.push_thread_default()
        subscription = self._connection.signal_subscribe(
            name, None, None, None, None, Gio.DBusSignalFlags.NONE,
            lambda *sent: signals.append((sent[4], sent[5].unpack())))

        def sufficed():
            while context.iteration(False):
                pass
            return suffice(signals)

        try:
            self.has(name)  # Once this is answered, the bus knows of the subscription.
            action()
            wait_until(sufficed, what)
        finally:
            self._connection.signal_unsubscribe(subscription)
            context.pop_thread_default()


class Service:
    """A daemon that is up while it owns its name on a bus."""

    def __init__(self, session, bus, name):
        self._session = session
        self._bus = bus
        self._name = name
        self._process = None

    def stop(self):
        self._end(subprocess.Popen.terminate)

    def kill(self):
        self._end(subprocess.Popen.kill)

    def freeze(self):
        """Leaves the daemon on the bus, answering nothing, until `thaw`."""
        self._process.send_signal(signal.SIGSTOP)

    def thaw(self):
        self._process.send_signal(signal.SIGCONT)

    def _start(self, argv, environment=None, **options):
        self.stop()
        self._process = self._session.start(argv, environment, **options)
        wait_until(lambda: self._bus.has(self._name) or self._process.poll() is not None, self._name)
        if self._process.poll() is not None:
            raise self._session.failure(f"{self._name} did not start")

    def _end(self, send_signal):
        if self._process:
            send_signal(self._process)
            self._process.wait(TIMEOUT)
            self._process = None
            wait_until(lambda: not self._bus.has(self._name), f"{self._name} to leave the bus")

    def _call(self, path, member, *arguments):
        return self._bus.call(self._name, path, member, *arguments)
