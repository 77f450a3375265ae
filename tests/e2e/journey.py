"""A user's way from the first launch to a login by finger: the demo without a display, and a test."""


def play(app, scene=lambda name: None):
    """Needs the keyring and the reader. `scene` is called at each sight worth seeing."""
    page, reader = app.page, app.desktop.reader

    app.launch()
    app.await_widget("Don't Allow")
    scene("consent")
    app.ui.press("Don't Allow")
    app.await_reveal()
    scene("agreement")
    app.accept_agreement()

    app.log_in()
    page.wait("document.querySelector('[data-cy=biometry-modal-primary-btn]')")
    scene("offer")
    page.click("[data-cy=biometry-modal-primary-btn]")
    app.await_widget("Enable biometrics")
    reader.touch("right")
    page.wait("document.querySelector('.header-popup__trigger').hidden")
    app.choose_in_menu("#log-out")

    app.restart()
    page.click("#biometric-login")
    app.await_widget("Get credentials")
    scene("fingerprint")
    reader.touch("right")
    app.await_account()
    scene("account")
