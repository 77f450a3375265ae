"""Launching, loading, links from outside, and ending."""

import os
import signal
import subprocess
import time

import pytest

from desktop import processes, wait_until

from .app import START

USER_AGENT = ("Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
              "Version/17.5 Mobile/15E148 Safari/604.1 ")


def warnings(run):
    return [line for line in run.stderr if line.startswith("zelto: ")]


@pytest.mark.parametrize("settings, word", [({}, "AppShell"), ({"USER_AGENT_NAME": "Acme"}, "Acme")])
def test_the_very_first_request_names_the_app(app, desktop, settings, word):
    desktop.configure(**settings)
    app.launch()
    app.await_reveal()
    first = desktop.web.requests()[0]
    assert (first["url"], first["headers"]["cookie"]) == (START, "app-platform=iOS App Store")
    assert first["headers"]["user-agent"] == USER_AGENT + word
    assert not app.ui.has("uiTestButton")
    assert app.run.stderr == []


def test_recovers_from_an_outage_with_its_launch_link(app, desktop):
    desktop.web.outage(True)
    app.launch("zelto://app.portal.example/wallet?from=mail")
    app.await_widget("Connection problem")
    desktop.web.outage(False)
    app.await_reveal()
    assert app.page.eval("location.href") == START + "wallet?from=mail"


def outage_and_its_end(app, desktop):
    desktop.web.outage(True)
    app.page.eval("location.reload()")
    app.await_widget("Connection problem")
    desktop.web.outage(False)
    app.await_reveal()


def test_a_launch_link_to_a_download_is_spent(app, desktop):
    app.launch(START + "statement.txt")
    app.await_widget("statement.txt")
    app.ui.press("Done")
    app.accept_agreement()
    outage_and_its_end(app, desktop)
    assert app.page.eval("location.href") == START
    assert [file.name for file in desktop.home.glob("Documents/*")] == ["statement.txt"]


@pytest.mark.parametrize("away, arrives", [
    ("https://charts.example/world", lambda app: app.ui.has("Open in Browser")),
    ("https://bank.example/", lambda app: app.desktop.web.page("bank.example").wait("document.readyState")),
    ("https://apps.vendor.example/zelto", lambda app: app.desktop.apps.opened()),
], ids=["browser sheet", "bank sheet", "another program"])
def test_a_launch_link_that_leads_away_is_spent(app, desktop, away, arrives):
    desktop.apps.handle("https")
    desktop.web.serve(START + "away", "", 302, {"Location": away})
    app.launch(START + "away")
    wait_until(lambda: arrives(app), "the link to arrive")
    app.await_reveal()
    app.ui.key("Escape")
    app.await_no_widget("Open in Browser")
    outage_and_its_end(app, desktop)
    assert app.page.eval("location.href") == START
    assert len(app.requests_to(START + "away")) == 1


def test_a_blank_page_is_no_dead_end(app):
    app.launch()
    app.page.eval("open('about:blank'); window.state = 'kept'")
    app.await_reveal()
    assert app.page.eval("state") == "kept"
    app.page.eval("location = 'about:blank'")
    app.run.wait_for_line("not in an app-bound domain")
    app.call(START + "back")
    app.page.wait("location.pathname === '/back'")


def test_later_calls_move_the_running_page(app):
    app.launch("--quick-action", START + "first")
    app.page.wait("location.pathname === '/first'")
    for arguments, arrival in [
        (["https://app.portal.example/it's#a\\b'c"], "/it's#a\\b'c"),
        (["zelto://app.portal.example/opened"], "/opened"),
        (["--quick-action", START + "quick"], "/quick"),
    ]:
        app.call(*arguments)
        app.page.wait(f"location.pathname + location.hash === {arrival!r}")

    app.call("https://evil.example/")
    app.call("--quick-action", "javascript:window.ran = true")
    app.call("--eula", "accept")
    wait_until(lambda: len(warnings(app.run)) == 2, "both links to be refused")
    assert app.page.eval("[location.pathname, window.ran]") == ["/quick", None]
    assert not app.ui.has("uiTestButton")


@pytest.mark.parametrize("refresh", [lambda ui: ui.key("F5"), lambda ui: ui.drag(200, 70, 200, 300)],
                         ids=["F5", "pull"])
def test_refreshes(app, desktop, refresh):
    desktop.web.serve(START, "<body style='height: 300vh'>")
    app.launch()
    app.await_reveal()
    app.page.eval("window.isStale = true")
    refresh(app.ui)
    app.page.wait("!window.isStale")


def test_a_pull_on_a_scrolled_page_refreshes_nothing(app, desktop):
    desktop.web.serve(START, "<body style='height: 300vh' onmouseup='window.wasDragged = true'>")
    app.launch()
    app.await_reveal()
    app.page.eval("scrollTo(0, 400)")
    app.ui.drag(200, 70, 200, 300)
    time.sleep(1)
    app.page.wait("window.wasDragged")
    assert len(app.requests_to(START)) == 1


def test_site_data_survives_sigkill(app):
    app.launch()
    app.page.eval("localStorage.kept = 'stored'; document.cookie = 'kept=baked; max-age=1000'")
    # A request goes through the process that does the storing, after both.
    app.page.eval("fetch('/policy.json').then(() => {})")
    app.restart(signal.SIGKILL)
    assert app.page.wait("localStorage.kept") == "stored"
    assert "kept=baked" in app.requests_to(START)[-1]["headers"]["cookie"]


def kill_engine(app, name):
    for pid in processes.named(app.run.pid, name):
        os.kill(pid, signal.SIGKILL)


def test_reloads_when_its_web_process_dies(app):
    app.launch(START + "kept")
    app.await_reveal()
    app.page.eval("window.isStale = true")
    kill_engine(app, "WebKitWebProcess")
    app.page.wait("!window.isStale && location.pathname === '/kept'")
    app.accept_agreement()


def test_goes_on_when_its_network_process_dies(app):
    app.launch()
    app.await_reveal()
    kill_engine(app, "WebKitNetworkProcess")
    app.call(START + "again")
    app.page.wait("location.pathname === '/again' || location.assign('/again')")
    assert "app-platform" in app.requests_to(START + "again")[-1]["headers"]["cookie"]


@pytest.mark.parametrize("end", ["close", signal.SIGINT])
def test_ends_cleanly_with_a_retry_pending(app, desktop, end):
    desktop.web.outage(True)
    app.launch()
    app.await_widget("Connection problem")
    app.ui.close_window() if end == "close" else app.run.send_signal(end)
    assert app.run.wait() == 0


@pytest.mark.parametrize("content", [None, "[]", '{"API_BASE_URL": 5}'])
def test_names_a_useless_configuration(app, desktop, content):
    file = desktop.configure()
    file.write_text(content) if content else file.unlink()
    app.launch()
    app.await_widget("Loading")
    assert [str(file) in line and "API_BASE_URL" in line for line in warnings(app.run)] == [True]
    assert desktop.web.requests() == []


@pytest.mark.parametrize("arguments, status, text", [(["--help"], 0, "Usage"), (["--version"], 0, "zelto 1."),
                                                     ([], 1, "zelto: cannot open a display")])
def test_without_a_display(program, tmp_path, arguments, status, text):
    environment = {name: value for name, value in os.environ.items() if "DISPLAY" not in name}
    result = subprocess.run([program, *arguments], env={**environment, "XDG_RUNTIME_DIR": tmp_path}, text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    assert (result.returncode, result.stdout[:len(text)]) == (status, text)


def test_installs_as_one_program_with_its_desktop_files(desktop, program, tmp_path):
    subprocess.run(["cmake", "--install", program.parent, "--prefix", tmp_path], check=True)
    for folder in ("applications", "metainfo", "icons/hicolor/scalable/apps"):
        assert len(list((tmp_path / "share" / folder).glob("com.quenlor.zelto.*"))) == 1
    desktop.answer_consent()
    sources = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    run = desktop.launch(["bwrap", "--dev-bind", "/", "/", "--tmpfs", sources, "--chdir", "/", "--die-with-parent",
                          tmp_path / "bin/zelto", "--loadTestHtml", "interactor"])
    desktop.ui.press("uiTestButton")
    wait_until(lambda: desktop.ui.has("uiTestSuccessLabel"), "the built-in page to answer")
    assert run.is_running()
