"""Zelto on a private desktop, and what a user of the sample portal does with it."""

import signal

from desktop import processes, wait_until
from sample.configuration import EMAIL, PASSWORD, START_HOST

START = f"https://{START_HOST}/"


class App:
    """`page` is the portal's page, and `run` the program's last launch."""

    def __init__(self, desktop, program):
        self.desktop = desktop
        self.ui = desktop.ui
        self.page = desktop.web.page(START_HOST)
        self.runs = []
        self._program = program

    @property
    def run(self):
        return self.runs[-1]

    def launch(self, *arguments):
        self.runs.append(self.desktop.launch([self._program, *arguments]))

    def call(self, *arguments):
        """A second call of the program, which must leave at once."""
        assert self.desktop.launch([self._program, *arguments]).wait() == 0

    def quit(self, number=signal.SIGTERM):
        """Returns the exit status, once the engine's processes have gone too."""
        engine = processes.tree(self.run.pid)
        status = self.run.stop(number)
        wait_until(lambda: not any(map(processes.megabytes, engine)), "the engine's processes to end")
        # Or the next run's first script could go to a page of this one whose stream the proxy has not closed yet.
        self.desktop.web.await_hang_ups()
        return status

    def restart(self, number=signal.SIGTERM):
        assert self.quit(number) == (128 + number if number == signal.SIGKILL else 0)
        self.launch()

    def await_widget(self, name):
        wait_until(lambda: self.ui.has(name), f"the widget {name!r}")

    def await_no_widget(self, name):
        wait_until(lambda: not self.ui.has(name), f"the widget {name!r} to go")

    def await_reveal(self):
        self.page.wait("document.readyState === 'complete'")
        self.await_no_widget("Loading")

    def requests_to(self, address):
        return [request for request in self.desktop.web.requests() if request["url"].startswith(address)]

    def accept_agreement(self):
        self.page.click(".eula-native__button button")

    def log_in(self):
        self.page.fill("[id='1-email']", EMAIL)
        self.page.fill("[id='1-password']", PASSWORD)
        self.page.click("[id='1-submit']")
        self.await_account()

    def await_account(self):
        self.page.wait("document.querySelector('.q-header')")

    def choose_in_menu(self, selector):
        self.page.click("[data-cy=header-navigation-action]")
        self.page.click(f".app-modal {selector}")

    def launch_logged_in(self, path):
        """Opens a page of the account, past the agreement and the login."""
        self.launch(START + path)
        self.page.eval("localStorage.agreementAccepted = sessionStorage.signedIn = 'yes'; location.reload()")
        self.await_account()
        self.await_reveal()
