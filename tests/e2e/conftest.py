from pathlib import Path

import pytest

from desktop import Desktop
from sample.configuration import PASSWORD

from .app import App


def pytest_addoption(parser):
    parser.addoption("--program", default="build/release/zelto", help="the program under test")


@pytest.fixture
def program(request):
    return Path(request.config.getoption("--program")).resolve(strict=True)


@pytest.fixture
def desktop():
    with Desktop() as private:
        private.configure()
        yield private


@pytest.fixture
def new_app(desktop, program):
    """The app before its first launch. Whatever a test does, the app must end cleanly and keep quiet."""
    app = App(desktop, program)
    yield app
    status = app.run.stop() if app.runs and app.run.is_running() else 0
    lines = [line for run in app.runs for line in run.stdout + run.stderr]
    print(*lines, sep="\n")
    assert status == 0
    assert not [line for line in lines if PASSWORD in line or desktop.password in line]
    assert not [line for run in app.runs for line in run.stderr if f"(zelto:{run.pid})" in line or "Sanitizer" in line]


@pytest.fixture
def app(new_app):
    """The app of a user who has answered the question of tracking."""
    new_app.desktop.answer_consent()
    return new_app


@pytest.fixture
def devices(desktop):
    desktop.keyring.start()
    desktop.reader.start()
