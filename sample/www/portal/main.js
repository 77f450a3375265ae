// The portal is one document, which goes from the agreement to the login and on to the account.

import { removeAccount, showAccount } from "./account.js";
import { refreshStatus } from "./biometry.js";
import { copy, find, locale, onClick } from "./dom.js";
import { addLoginScreen, showLoginScreen } from "./login.js";

const IDLE_LIMIT = 5 * 60 * 1000;

let idleTimer;

function restartIdleTimer() {
  clearTimeout(idleTimer);
  idleTimer = setTimeout(() => dispatchEvent(new Event("idle")), IDLE_LIMIT);
}

function enter() {
  // A session outlives a reload, but not the app.
  sessionStorage.setItem("signedIn", "yes");
  restartIdleTimer();
  showAccount(() => leave({ wasInactive: false }));
}

function leave({ wasInactive }) {
  sessionStorage.clear();
  removeAccount();
  history.replaceState(null, "", "/");
  showLoginScreen({ wasInactive });
}

function start() {
  addLoginScreen(enter);
  if (sessionStorage.getItem("signedIn")) return enter();
  showLoginScreen();
  refreshStatus();
}

function showAgreement() {
  document.body.append(copy("agreement-screen"));
  // The app's UI tests notice the agreement only when the page changes, which this clock makes it do.
  const tick = () => find(".eula-native time").replaceChildren(new Date().toLocaleTimeString(locale()));
  const clock = setInterval(tick, 500);
  tick();
  onClick(".eula-native__button button", () => {
    clearInterval(clock);
    localStorage.setItem("agreementAccepted", new Date().toISOString());
    find(".eula-native").remove();
    start();
  });
}

for (const activity of ["pointerdown", "keydown", "scroll"]) addEventListener(activity, restartIdleTimer);
addEventListener("idle", () => find(".account") && leave({ wasInactive: true }));

if (localStorage.getItem("agreementAccepted")) start();
else showAgreement();
