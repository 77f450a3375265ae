// Fingerprint sign-in. The app holds the state; the page shows the last status that it was sent, asked for or not.

import { ask, post } from "./bridge.js";
import { find, onClick } from "./dom.js";
import { closeSheet, openSheet } from "./sheet.js";

const STATUS = "get_current_biometry_status";
const OBSTACLES = {
  no_hardware: "This device has no reader",
  not_enrolled: "No finger is enrolled on this device",
  no_permission: "The reader may not be used",
};

let current = { status: "no_hardware", isEnabled: false, isUserDismissed: false };

addEventListener(STATUS, ({ detail }) => {
  current = detail;
  showStatus();
});

const canBeEnabled = () => current.status === "success" && !current.isEnabled;

export const refreshStatus = () => ask(STATUS, STATUS);
export const savedLogin = () => ask("trigger_device_biometry", "get_credentials_from_biometry");

/** The app keeps the login in memory, in case the user goes on to enable fingerprint sign-in. */
export const holdLogin = (email, password) => post("pre_save_credentials", { email, password });

export const isOfferDue = (policy) => canBeEnabled() && (!current.isUserDismissed || policy.repeatBiometryOffer);

export function showStatus() {
  find("#biometric-login")?.toggleAttribute("hidden", !current.isEnabled);
  find(".header-popup__trigger")?.toggleAttribute("hidden", !canBeEnabled());
  const toggle = find("#biometry-switch");
  if (!toggle) return;
  toggle.setAttribute("aria-checked", current.isEnabled);
  toggle.disabled = current.status in OBSTACLES;
  find("#biometry-state").textContent = OBSTACLES[current.status] ?? (current.isEnabled ? "On" : "Off");
}

export function offer() {
  openSheet("biometry");
  onClick("[data-cy=biometry-modal-primary-btn]", () => {
    closeSheet();
    post("save_credentials", { enableBiometrics: true });
  });
  onClick("[data-cy=biometry-modal-secondary-btn]", () => {
    closeSheet();
    post("update_current_dismiss_status", { isDismissed: true });
  });
}

export function setUpSecurityPage() {
  onClick("#biometry-switch", () => post("update_current_biometry_status", { isEnabled: !current.isEnabled }));
  onClick("#forget-login", () => post("remove_saved_credentials"));
}
