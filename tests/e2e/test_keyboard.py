"""The app without a pointer."""

import pytest

from sample.configuration import START_HOST

from .app import START

PAGE = "<script>keys = 0; addEventListener('keydown', () => ++keys)</script><input>"


def launch_and_visit(app, address):
    for served in (START, "https://outside.example/", "https://bank.example/"):
        app.desktop.web.serve(served, PAGE)
    app.launch()
    app.await_reveal()
    if address:
        app.page.eval(f"location = {address!r}")


def tab_through(app, host, times):
    page = app.desktop.web.page(host)
    page.wait("document.hasFocus()")
    for count in range(1, times + 1):
        app.ui.key("Tab")
        page.wait(f"keys === {count}")


@pytest.mark.parametrize("address, host", [
    (None, START_HOST),
    ("zelto://openExternalLink?url=https://outside.example/", "outside.example"),
    ("https://bank.example/", "bank.example"),
], ids=["portal", "overlay", "bank"])
def test_keys_stay_with_the_page_on_top(app, address, host):
    launch_and_visit(app, address)
    tab_through(app, host, 5)


def test_tab_stops_at_each_button_of_the_browser_sheet(app):
    launch_and_visit(app, "zelto://openExternalLinkInSafari?url=https://outside.example/")
    tab_through(app, "outside.example", 2)
    app.ui.await_focus_on("Open in Browser")
    app.ui.key("Tab")
    app.ui.await_focus_on("Done")
    app.ui.key("Return")
    app.await_no_widget("Done")
    tab_through(app, START_HOST, 1)
