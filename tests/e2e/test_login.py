"""The saved login, against the real keyring and fingerprint daemon."""

import json
import signal
import time

import pytest

from desktop import wait_until
from sample.configuration import EMAIL, PASSWORD

from . import journey
from .app import START

pytestmark = pytest.mark.usefixtures("devices")

LOGIN = "get_credentials_from_biometry"
STATUS = "get_current_biometry_status"


def message(kind, **fields):
    return f"webkit.messageHandlers.zelto.postMessage({json.dumps({'type': kind, 'id': 1, **fields})});"


def launch_with_saved_login(app):
    app.desktop.web.serve(START, "<h1>Portal</h1>")
    app.launch()
    app.page.eval(message("pre_save_credentials", email=EMAIL, password=PASSWORD) + message("save_credentials"))
    app.run.wait_for_line("Credential successfully saved to Keychain.")


def await_login(app):
    login, = wait_until(lambda: app.page.events(LOGIN), "the login")
    assert login == {"id": "1", "identifier": EMAIL, "password": PASSWORD, "isSuccess": True}


def test_from_the_first_launch_to_a_login_by_finger_and_back(new_app, desktop):
    app = new_app
    journey.play(app)
    written = b"".join(file.read_bytes() for file in desktop.home.rglob("*") if file.is_file())
    assert PASSWORD.encode() not in written and EMAIL.encode() not in written

    app.choose_in_menu("[href='/security']")
    app.page.click("#biometry-switch")
    app.await_widget("Disable biometrics")
    desktop.reader.touch("right")
    app.page.wait("document.querySelector('#biometry-state').textContent === 'Off'")
    assert [item["attributes"]["service"] for item in desktop.keyring.items()] == ["com.quenlor.zelto"]
    app.page.click("#forget-login")
    wait_until(lambda: not desktop.keyring.items(), "the login to go")

    app.choose_in_menu("[href='/wallet']")
    app.page.click("#wallet-question")
    app.page.wait("document.querySelector('#wallet-answer').textContent.includes('no wallet')")


def test_the_password_stands_in_for_a_finger(app, desktop):
    launch_with_saved_login(app)
    app.page.eval(message("trigger_device_biometry"))
    app.ui.press("Cancel")
    app.run.wait_for_line("userCancel")

    app.page.eval(message("trigger_device_biometry"))
    app.ui.press("Use Password")
    app.await_widget("Confirm")
    app.ui.await_dialog()
    assert app.page.events(LOGIN) == []
    app.ui.type(desktop.password)
    app.ui.key("Return")
    await_login(app)


def test_a_locked_keyring_gives_the_login_once_the_user_has_unlocked_it(app, desktop):
    launch_with_saved_login(app)
    desktop.keyring.lock()
    desktop.keyring.prompter.start()
    app.page.eval(message("trigger_device_biometry"))
    app.ui.await_dialog()
    time.sleep(1)
    assert not desktop.reader.needs_finger()
    app.ui.key("Escape")
    app.run.wait_for_line("Error reading credentials from Keychain: -25308")
    app.ui.await_no_dialog()
    time.sleep(1)
    assert app.page.events(LOGIN) == []

    app.page.eval(message("trigger_device_biometry"))
    app.ui.await_dialog()
    app.ui.type(desktop.keyring.password)
    app.ui.key("Return")
    desktop.reader.touch("right")
    await_login(app)


def test_a_hostile_frame_can_neither_read_nor_replace_nor_remove_the_login(app, desktop):
    launch_with_saved_login(app)
    saved = desktop.keyring.items()
    attack = (message("pre_save_credentials", email="evil", password="evil") + message("save_credentials")
              + message("trigger_device_biometry") + message("remove_saved_credentials"))
    desktop.web.serve("https://evil.example/", f"<script>{attack}</script>")
    lines = len(app.run.stdout)
    app.page.eval("document.body.innerHTML = '<iframe src=https://evil.example/></iframe>'")
    frame = desktop.web.page("evil.example", is_frame=True)
    frame.wait("document.readyState === 'complete'")

    # The portal's own request comes after the attack, and is the first to be heard.
    app.page.eval(message("trigger_device_biometry"))
    desktop.reader.touch("right")
    await_login(app)
    assert sum("[messages]" in line for line in app.run.stdout[lines:]) == 1
    assert frame.events(LOGIN) == []
    assert desktop.keyring.items() == saved


def test_a_removed_login_stays_removed(app, desktop):
    launch_with_saved_login(app)
    app.page.eval(message("remove_saved_credentials"))
    wait_until(lambda: not desktop.keyring.items(), "the login to go")
    app.page.eval(message("save_credentials") + message("save_credentials", enableBiometrics=True)
                  + message("update_current_biometry_status", isEnabled=True))
    app.await_widget("Enable biometrics")
    desktop.reader.touch("right")
    app.await_no_widget("Enable biometrics")
    app.page.eval(message(STATUS))
    answer, = wait_until(lambda: [status for status in app.page.events(STATUS) if status["id"] == "1"], "the status")
    assert answer["isEnabled"] is False
    assert desktop.keyring.items() == []


def test_the_login_outlasts_its_daemons_and_sigkill(app, desktop):
    launch_with_saved_login(app)
    app.page.eval(message("update_current_dismiss_status", isDismissed=True) + message("trigger_device_biometry"))
    wait_until(desktop.reader.needs_finger, "the prompt")
    desktop.reader.kill()
    app.run.wait_for_line("systemCancel")
    desktop.keyring.kill()
    app.page.eval(message("trigger_device_biometry"))
    app.run.wait_for_line("Error reading credentials from Keychain: -25291")

    desktop.keyring.start()
    desktop.reader.start()
    app.restart(signal.SIGKILL)
    app.page.eval(message(STATUS) + message("trigger_device_biometry"))
    desktop.reader.touch("right")
    await_login(app)
    assert app.page.events(STATUS)[0]["isUserDismissed"]


def test_ends_cleanly_with_a_prompt_up(app, desktop):
    launch_with_saved_login(app)
    app.page.eval(message("trigger_device_biometry"))
    wait_until(desktop.reader.needs_finger, "the prompt")
    assert app.quit() == 0
    assert len(desktop.keyring.items()) == 1
