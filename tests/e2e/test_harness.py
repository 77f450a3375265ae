"""The outside runner of the app's own UI tests: every launch, and some that must go the other way."""

import time
from typing import Callable, NamedTuple

import pytest

from desktop import wait_until
from sample.configuration import ALTERNATE_HOST, EMAIL, PASSWORD

from .app import START

SUCCESS, FAILED = "uiTestSuccessLabel", "uiTestFailedLabel"
STEP1, STEP2, STEP3 = (f"uiTestStep{step}Label" for step in (1, 2, 3))
ACCOUNT = f"--testEmail {EMAIL} --testPassword {PASSWORD}"

# Longer than the success label takes to follow its cause.
AFTERMATH = 3.5


class Launch(NamedTuple):
    arguments: str
    labels: set
    steps: tuple = ()
    prepare: Callable = lambda desktop: None
    note: str = ""


def keyring(desktop):
    desktop.keyring.start()


def reader(desktop):
    desktop.reader.start()


def both(desktop):
    keyring(desktop)
    reader(desktop)


def denied_reader(desktop):
    reader(desktop)
    desktop.reader.deny()


def insistent_portal(desktop):
    both(desktop)
    desktop.web.serve(START + "policy.json", '{"repeatBiometryOffer": true}')


def tap(app):
    app.ui.press("uiTestButton")


def reveal(app):
    app.await_reveal()


def see(label):
    return lambda app: app.await_widget(label)


def hear(line):
    return lambda app: app.run.wait_for_line(line)


def touch(finger):
    return lambda app: app.desktop.reader.touch(finger)


def opens(address):
    return lambda app: wait_until(lambda: app.desktop.apps.opened() == [address], f"another app to get {address}")


def requests(address):
    return lambda app: wait_until(lambda: app.requests_to(address), f"a request to {address}")


def refresh(app):
    app.page.eval("window.isStale = true")
    app.ui.key("F5")
    app.page.wait("!window.isStale")


def go_idle(app):
    app.page.eval("dispatchEvent(new Event('idle'))")


def check_height(app):
    height = app.page.eval("document.querySelector('.app-modal').offsetHeight")
    wait_until(lambda: app.ui.text(STEP1) == f"{height}.0", "the sheet's height")


def swipe_away(app):
    # The page ends where the window does.
    above_the_bottom = app.page.eval("innerHeight - document.querySelector('.app-modal').getBoundingClientRect().top")
    top = app.ui.size()[1] - above_the_bottom + 8
    app.ui.drag(195, top, 195, top + 150)
    app.page.wait("!document.querySelector('.app-modal')")


def tap_twice(app):
    # With the pointer: a button that is still answering one activation ignores the next.
    app.ui.tap("uiTestButton")
    app.ui.tap("uiTestButton")


def offer_returns(app):
    app.page.wait("location.pathname.startsWith('/trading')")
    app.page.wait("location.pathname === '/account-summary' && document.querySelector('.app-modal')")


THREE_WRONG_FINGERS = (touch("wrong"),) * 3
LOCAL_PAGE_MESSAGES = ("getBiometricsStatus", "preSaveCredential", "saveCredential", "triggerDeviceBiometry",
                       "updateBiometryStatus", "updateDismissStatus", "clearSavedCredentials")

LAUNCHES = [
    Launch("--swipers previewPlatforms", {STEP1, SUCCESS}, (see(STEP1), check_height, swipe_away, tap_twice)),
    Launch("--swipers languages", {STEP1, SUCCESS}, (see(STEP1), check_height, swipe_away, tap_twice)),
    Launch("--swipers languages", {STEP1, FAILED}, (see(STEP1), tap_twice), note="left open"),

    Launch("--testKeychain key", {SUCCESS}, prepare=keyring),
    Launch("--testKeychain credential", {SUCCESS}, prepare=keyring),
    Launch("--testKeychain credential", {FAILED}, note="no keyring"),

    Launch("--testBiometrics pass", {SUCCESS}, (tap, touch("right")), reader),
    Launch("--testBiometrics pass", {FAILED}, (tap, *THREE_WRONG_FINGERS), reader, "wrong fingers"),
    Launch("--testBiometrics fail", {SUCCESS}, (tap, *THREE_WRONG_FINGERS), reader),
    Launch("--testBiometrics rejectFaceId", {SUCCESS}, (tap,), denied_reader),
    Launch("--testBiometrics notEnrolled", {SUCCESS}, (tap,), lambda desktop: desktop.reader.start(enrolled=False)),
    Launch(f"--testBiometricsFlows fullFlow {ACCOUNT}", {STEP1, STEP2, SUCCESS},
           (see(STEP1), touch("right"), hear("successfully saved"), tap, see(STEP2), tap, touch("right")), both),

    *(Launch(f"--loadTestHtml {case}", {SUCCESS}, (reveal, tap), both)
      for case in ("interactor", "postMessage", *(f"postMessage.{name}" for name in LOCAL_PAGE_MESSAGES))),

    *(Launch(f"--decisionHandlers {case}", {SUCCESS}, (tap,))
      for case in ("about", "mfaRedirect", "closeExtraInstances", "allowedOrigins", "customScheme")),
    *(Launch(f"--decisionHandlers {case}", {FAILED}, (tap,)) for case in ("overlay", "authOrigins")),
    Launch("--decisionHandlers otpauth", set(), (tap, opens("otpauth://2"))),
    Launch("--decisionHandlers otpAuthHttp", set(), (tap, requests("https://token.portal.example/"))),
    Launch("--decisionHandlers inSafariInternal", set(), (tap, see("charts.example"))),
    Launch("--decisionHandlers inSafariExternal", set(), (tap, opens("https://apps.vendor.example/"))),
    Launch("--decisionHandlers walletScheme", set(), (tap, opens("wallet://"))),

    *(Launch(f"--eula {case}", {SUCCESS}) for case in ("justCheck", "checkAfterReopening", "checkAfterReinstall")),
    Launch("--eula accept --useAlternateTestUrl", {SUCCESS}, (requests(f"https://{ALTERNATE_HOST}/"),)),
    Launch("--eula checkAfterRefresh", {STEP1, SUCCESS}, (reveal, tap, see(STEP1), refresh, tap)),

    Launch(f"--inactivityModes {ACCOUNT}", {STEP1, SUCCESS}, (see(STEP1), go_idle)),
    Launch(f"--testBiometricsDismissModalFlow {ACCOUNT}", {STEP1, STEP2, STEP3}, prepare=both),
    Launch(f"--testBiometricsDismissModalFlow {ACCOUNT}", {STEP1, STEP2}, (offer_returns,), insistent_portal,
           "the offer comes back"),
    Launch(f"--testBiometricConfirmModalShownWithQuillonAnnouncementFlow {ACCOUNT}", {STEP1, STEP2, STEP3},
           prepare=both),
]


@pytest.mark.parametrize("launch", LAUNCHES,
                         ids=lambda launch: f"{launch.arguments.removesuffix(ACCOUNT)} {launch.note}".strip())
def test_launch(app, desktop, launch):
    desktop.apps.handle("otpauth", "wallet", "https")
    launch.prepare(desktop)
    app.launch(*launch.arguments.split())
    for step in launch.steps:
        step(app)

    def labels():
        return {name for name in app.ui.names() if name.startswith("uiTest") and name.endswith("Label")}

    wait_until(lambda: labels() >= launch.labels or FAILED in labels(), "the outcome")
    if SUCCESS not in launch.labels:
        time.sleep(AFTERMATH)
    assert labels() == launch.labels


def test_the_start_page_cannot_pass_a_case_of_the_local_page(app):
    app.launch("--loadTestHtml", "postMessage.getBiometricsStatus")
    app.accept_agreement()
    wait_until(lambda: app.page.events("get_current_biometry_status"), "the portal's own status request")
    time.sleep(AFTERMATH)
    assert not app.ui.has(SUCCESS)
