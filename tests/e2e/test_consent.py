"""Tracking consent and analytics."""

import signal
import time

from desktop import wait_until

from .app import START


def configure(desktop):
    desktop.configure(SEGMENT_WRITE_KEY="key", ANALYTICS_ENDPOINT=desktop.collector.url(),
                      ATTRIBUTION_ENDPOINT=desktop.collector.url("/attribution"))


def event(desktop, name, prefix=""):
    return wait_until(lambda: [e for e in desktop.collector.events(prefix) if e.get("event") == name], name)[0]


def test_nothing_leaves_before_the_answer_and_the_last_link_waits_for_it(new_app, desktop):
    app = new_app
    configure(desktop)
    app.launch(START + "launch")
    app.await_widget("Allow")
    app.call(START + "first")
    app.call(START + "last")
    time.sleep(1)
    assert desktop.web.requests() == desktop.collector.requests() == []

    desktop.web.outage(True)
    app.ui.press("Allow")
    app.await_widget("Connection problem")
    desktop.web.outage(False)
    assert app.page.wait("location.pathname") == "/last"
    identifiers = wait_until(lambda: app.page.events("setSegmentUserData"), "the identifiers")[0]
    wait_until(lambda: app.page.events("tracking"), "the tracking event")

    answer = event(desktop, "IDFAQuery", "/attribution")
    device = answer["context"]["device"]
    assert answer["properties"] == {"result": "authorized"}
    assert answer["anonymousId"] == identifiers["ajs_id"]
    assert device["adTrackingEnabled"] and device["advertisingId"] not in identifiers.values()

    app.restart()
    app.await_reveal()
    assert not app.ui.has("Allow")


def test_events_outlast_an_outage_and_sigkill(new_app, desktop):
    app = new_app
    configure(desktop)
    desktop.collector.outage(True)
    app.launch()
    app.ui.press("Don't Allow")
    identifiers = wait_until(lambda: app.page.events("setSegmentUserData"), "the identifiers")[0]
    assert app.page.events("tracking") == []
    wait_until(lambda: any(r["method"] == "POST" for r in desktop.collector.requests()), "an upload to fail")

    app.quit(signal.SIGKILL)
    desktop.collector.outage(False)
    app.launch()
    assert event(desktop, "IDFAQuery")["context"]["device"] == {
        "adTrackingEnabled": False, "advertisingId": identifiers["did"], "trackingStatus": "denied"}
    assert [e.get("event") for e in desktop.collector.events()].count("Application Installed") == 1


def test_quitting_is_no_answer(new_app):
    new_app.launch()
    new_app.await_widget("Allow")
    new_app.restart()
    new_app.await_widget("Allow")
