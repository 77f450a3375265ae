// The signed-in part of the portal: its header, its menu, and the page that the address names.

import { isOfferDue, offer, refreshStatus, showStatus } from "./biometry.js";
import { copy, find, onClick } from "./dom.js";
import { setUpPage } from "./pages.js";
import { closeSheet, openSheet } from "./sheet.js";

const HOME = "/account-summary";

let policy = {};

const currentPage = () => (location.pathname in setUpPage ? location.pathname : HOME);

export async function showAccount(logOut) {
  document.body.append(copy("account-screen"));
  onClick(".header-popup__trigger", offer);
  onClick("[data-cy=header-navigation-action]", () => {
    openSheet("menu");
    onClick("#log-out", logOut);
  });
  showPage();

  policy = await fetch("/policy.json").then((response) => response.json(), () => policy);
  await refreshStatus();
  offerBiometryIfDue();
}

export function removeAccount() {
  closeSheet();
  find(".account").remove();
}

function showPage() {
  if (!find(".account")) return;
  closeSheet();
  find(".account main").replaceChildren(copy(currentPage()));
  setUpPage[currentPage()]();
  showStatus();
  scrollTo(0, 0);
}

function offerBiometryIfDue() {
  if (find(".account") && !find(".app-modal") && currentPage() === HOME && isOfferDue(policy)) offer();
}

function go({ pathname, search }) {
  // Only the path is taken, so that an address from outside can name a page but never another host.
  history.pushState(null, "", (pathname in setUpPage ? pathname : HOME) + search);
  showPage();
  offerBiometryIfDue();
}

addEventListener("popstate", showPage);

addEventListener("click", (event) => {
  const link = event.target.closest("a[data-route]");
  if (!link) return;
  event.preventDefault();
  go(link);
});

// The app reports where the overlay or the bank sent the user back to.
addEventListener("updateSubsystemURL", ({ detail }) => go(new URL(detail.url, location.href)));
