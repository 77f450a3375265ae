import { holdLogin, savedLogin, showStatus } from "./biometry.js";
import { copy, find, locale, onClick } from "./dom.js";
import { closeSheet, openSheet } from "./sheet.js";

const field = (name) => document.getElementById(`1-${name}`);

/**
 * Adds the login screen, hidden. It stays in the document after a login, and ignores a submit that comes late:
 * the app's UI tests fill it in more than once.
 */
export function addLoginScreen(didLogIn) {
  document.body.append(copy("login-screen"));
  find(".login").hidden = true;
  find(".q-field__native span").textContent = locale().toUpperCase();

  async function logIn(email, password) {
    if (field("submit").disabled || find(".login").hidden) return;
    field("submit").disabled = true;
    const problem = await check(email, password);
    field("submit").disabled = false;
    Object.assign(find("#login-problem"), { textContent: problem, hidden: !problem });
    if (problem) return;
    holdLogin(email, password);
    find(".login").hidden = true;
    find(".login form").reset();
    didLogIn();
  }

  find(".login form").addEventListener("submit", (event) => {
    event.preventDefault();
    logIn(field("email").value, field("password").value);
  });
  onClick("#biometric-login", () => savedLogin().then(({ identifier, password }) => logIn(identifier, password)));
  onClick(".modal-trigger", () => openSheet("platforms"));
  onClick(".q-field__native", chooseLanguage);
}

export function showLoginScreen({ wasInactive = false } = {}) {
  find(".login form").reset();
  find("[data-cy=inactivity-notification]")?.remove();
  if (wasInactive) find(".login__title").after(copy("inactivity-banner"));
  find(".login").hidden = false;
  showStatus();
}

/** Resolves with what is wrong, or with nothing. */
async function check(email, password) {
  try {
    const response = await fetch("/api/login", { method: "POST", body: JSON.stringify({ email, password }) });
    return response.ok ? "" : "That e-mail and password do not match.";
  } catch {
    return "Orvane cannot be reached. Try again in a moment.";
  }
}

function chooseLanguage() {
  for (const choice of openSheet("languages").querySelectorAll(".row")) {
    choice.setAttribute("aria-current", choice.value === locale());
    choice.addEventListener("click", () => {
      localStorage.setItem("locale", choice.value);
      find(".q-field__native span").textContent = choice.value.toUpperCase();
      closeSheet();
    });
  }
}
