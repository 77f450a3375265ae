"""The gestures of a phone, with a finger: the engine and the toolkit treat one quite unlike a pointer."""

import time

import pytest

from desktop import Desktop
from sample.configuration import START_HOST

from .app import START

LONG_PAGE = "<body style='height: 300vh' ontouchstart='window.isTouched = true'><a href=/second>Second</a>"


@pytest.fixture
def desktop():
    with Desktop(has_touchscreen=True) as private:
        private.configure()
        yield private


def swipe_on_page(app, host, right, down, start=(200, 400)):
    page, touchscreen = app.desktop.web.page(host), app.desktop.touchscreen
    page.wait("document.hasFocus() && !(window.isTouched = false)")
    touchscreen.press(*start)
    page.wait("isTouched")
    touchscreen.slide_and_lift(right, down)


def test_a_pull_anywhere_on_the_page_refreshes_it(app, desktop):
    desktop.web.serve(START, LONG_PAGE)
    app.launch()
    app.await_reveal()
    swipe_on_page(app, START_HOST, 0, 300)
    app.page.wait("!('isTouched' in window)")


def test_a_drag_that_the_page_takes_for_itself_is_no_pull(app, desktop):
    desktop.web.serve(START, LONG_PAGE + """<script>
        addEventListener('touchmove', (move) => move.preventDefault(), {passive: false})</script>""")
    app.launch()
    app.await_reveal()
    swipe_on_page(app, START_HOST, 0, 300)
    time.sleep(1)
    assert app.page.eval("window.isTouched")


def test_a_swipe_to_the_right_goes_back(app, desktop):
    for path in ("", "second"):
        desktop.web.serve(START + path, LONG_PAGE)
    app.launch()
    app.page.click("a")
    app.page.wait("location.pathname === '/second'")
    swipe_on_page(app, START_HOST, 370, 0, start=(10, 400))
    app.page.wait("location.pathname === '/'")


def test_the_bank_can_be_swiped_away_after_scrolling_in_it(app, desktop):
    desktop.web.serve("https://bank.example/", LONG_PAGE)
    app.launch()
    app.await_reveal()
    app.page.eval("location = 'https://bank.example/'")
    swipe_on_page(app, "bank.example", 0, -200)
    desktop.web.page("bank.example").wait("scrollY > 0")
    desktop.touchscreen.press(195, 78)
    desktop.touchscreen.slide_and_lift(0, 300)
    app.run.wait_for_line("JavaScript success executed.")
