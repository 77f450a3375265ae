"""Where links go, clicked with the real pointer."""

import json
import time

import pytest

from desktop import processes, wait_until

from .app import START


def test_the_overlay_goes_out_and_comes_back(app, desktop):
    app.launch_logged_in("help")
    app.page.eval("window.state = 'kept'")
    app.page.click("#overlay-link")
    overlay = desktop.web.page("outside.example")
    assert overlay.eval("[typeof webkit, navigator.userAgent.includes('AppShell')]") == ["undefined", False]

    app.ui.resize(800, 900)
    overlay.wait("innerWidth > 700")
    overlay.click("#article")
    app.await_widget("Open in Browser")
    app.ui.key("Escape")
    app.await_no_widget("Open in Browser")

    overlay.click("#accept")
    app.page.wait("!document.querySelector('#offer-accepted').hidden && state === 'kept'")
    assert app.page.events("updateSubsystemURL")[0]["url"].startswith(START + "help?offer=accepted&timestamp=")
    app.page.click("#mail-link")  # Nothing covers the portal any more.
    wait_until(lambda: len(processes.named(app.run.pid, "WebKitWebProcess")) == 1, "the other web processes to end")


def test_the_browser_sheet_is_a_stranger_to_the_portal(app, desktop):
    desktop.apps.handle("https")
    desktop.web.serve("https://charts.example/world-equity", "", 302, {"Location": "https://auth.portal.example/"})
    app.launch_logged_in("trading-platforms/fxcfd")
    app.page.eval("document.cookie = 'session=1; domain=portal.example'")
    app.page.click("#charts-link")
    app.await_widget("auth.portal.example")
    assert "cookie" not in app.requests_to("https://auth.portal.example/")[0]["headers"]

    app.ui.press("Open in Browser")
    app.await_no_widget("Done")
    assert wait_until(desktop.apps.opened, "the browser") == ["https://auth.portal.example/"]

    app.page.eval("void window.open('https://outside.example/')")
    app.await_widget("outside.example")
    app.ui.press("Done")
    app.await_no_widget("Done")


def test_other_apps_get_each_link_once(app, desktop):
    links = ["mailto:help@portal.example", "tel:+15555550142", "otpauth://totp/a?secret=B", "wallet://",
             "maps://Place/1"]
    desktop.apps.handle(*(link.partition(":")[0] for link in links), "file", "smb")
    refused = ["smb://evil.example/share", "file://localhost/etc/passwd"]
    anchors = (f"<p><a id=link{index} href='{link}' target={'_blank' if index % 2 else '_self'}>link</a>"
               for index, link in enumerate(refused + links))
    desktop.web.serve(START, "".join(anchors) + f"<p><a id=own href={START}own target=_blank>own</a>")
    app.launch()
    for index in range(len(refused + links)):
        app.page.click(f"#link{index}")
    app.page.click("#own")
    app.page.wait("location.pathname === '/own'")
    wait_until(lambda: len(desktop.apps.opened()) >= len(links), "the other apps")
    assert sorted(desktop.apps.opened()) == sorted(links)
    assert "GSK_RENDERER" not in desktop.apps.environment()


@pytest.mark.parametrize("link, name, start", [("#export", "activity.csv", b"what,amount"),
                                               ("#statement-pdf", "statement.pdf", b"%PDF")])
def test_a_download_is_saved_and_previewed(app, desktop, link, name, start):
    app.launch_logged_in("documents")
    app.page.click(link)
    app.await_widget(name)
    assert (desktop.home / "Documents" / name).read_bytes().startswith(start)
    app.ui.press("Done")
    app.page.click(link)
    app.await_widget(name.replace(".", " (1)."))


@pytest.mark.parametrize("name", ["hostile.svg", "hostile.html"])
def test_a_preview_runs_and_fetches_nothing(app, desktop, name):
    desktop.web.serve(START + "file", """<svg xmlns="http://www.w3.org/2000/svg">
        <script>location = 'https://evil.example/script'</script><image href="https://evil.example/image"/>
        <meta xmlns="http://www.w3.org/1999/xhtml" http-equiv="refresh" content="0; https://evil.example/refresh"/>
    </svg>""", 200, {"Content-Disposition": f"attachment; filename={name}"})
    app.launch()
    app.page.eval("location = '/file'")
    app.await_widget(name)
    time.sleep(3)
    assert app.requests_to("https://evil.example/") == []


def test_a_documents_folder_that_takes_nothing_costs_only_the_download(app, desktop):
    # Read-only even for root.
    (desktop.home / ".config/user-dirs.dirs").write_text('XDG_DOCUMENTS_DIR="/proc/sys"\n')
    app.launch_logged_in("documents")
    app.page.click("#statement-text")
    app.run.wait_for_line("cannot save /proc/sys/statement.txt")
    assert not app.ui.has("Done")
    assert list((desktop.home / ".cache/zelto/downloads").iterdir()) == []


def test_ends_cleanly_with_a_download_under_way(app, desktop):
    desktop.web.serve(START + "slow", "a" * 100_000, 200,
                      {"Content-Disposition": "attachment", "Content-Length": "200000"})
    desktop.web.hold(START + "slow", at="end")
    app.launch()
    app.page.eval("location = '/slow'")
    wait_until(lambda: list(desktop.home.glob(".cache/zelto/downloads/*")), "the download to begin")
    assert app.quit() == 0
    assert list(desktop.home.glob("Documents/*")) == []


def go_to_the_bank(app):
    app.launch_logged_in("wallet")
    app.page.click("#pay", frame="#wallet")
    bank = app.desktop.web.page("bank.example")
    bank.wait("document.querySelector('#approve')")
    return bank


@pytest.mark.parametrize("settings", [{}, {"BANK_DOMAINS": ["Bank.Example"], "PORTAL_DOMAIN": "Portal.example"}],
                         ids=["as given", "in capitals"])
def test_the_bank_returns_the_payment(app, desktop, settings):
    desktop.configure(**settings)
    go_to_the_bank(app).click("#approve")
    app.page.wait("document.querySelector('#payment-id').textContent === 'PI-20417'")
    assert json.loads(app.page.eval("sessionStorage.paymentResponsData")) == {"paymentInitiationId": "PI-20417"}
    app.page.click("#wallet-question")  # The sheet has gone.
    assert "Success." in app.run.stdout and "JavaScript success executed." not in app.run.stdout


@pytest.mark.parametrize("leave", [lambda ui: ui.key("Escape"), lambda ui: ui.drag(195, 78, 195, 400)],
                         ids=["Escape", "swipe"])
def test_leaving_the_bank_reloads_the_wallet(app, leave):
    state = "document.querySelector('#wallet').contentDocument.querySelector('#state').textContent"
    go_to_the_bank(app)
    assert app.page.eval(state).startswith("Waiting")
    leave(app.ui)
    app.page.wait(f"{state}.startsWith('From')")
    assert app.page.events("updateSubsystemURL") == []
