// What the account's pages do once their template is in the document, by path.

import { setUpSecurityPage } from "./biometry.js";
import { ask } from "./bridge.js";
import { copy, find, locale, onClick } from "./dom.js";

const ACTIVITY = "what,amount\nTop-up,1200.00\nDividend,86.40\nInterest,24.35\nCustody fee,-4.50\n";
const activityFile = URL.createObjectURL(new Blob([ACTIVITY], { type: "text/csv" }));

const money = (amount, signDisplay) =>
  Number(amount).toLocaleString(locale(), { style: "currency", currency: "EUR", signDisplay });

function setUpSummary() {
  for (const figure of document.querySelectorAll("[data-amount]")) figure.textContent = money(figure.dataset.amount);
  for (const figure of document.querySelectorAll("[data-change]")) {
    figure.textContent = money(figure.dataset.change, "always");
    figure.classList.toggle("gain", figure.dataset.change > 0);
  }
  if (localStorage.getItem("announcementSeen")) return;
  find(".account h1").after(copy("announcement"));
  onClick(".market-analysis-announcement-mobile__action", () => {
    localStorage.setItem("announcementSeen", "yes");
    find(".market-analysis-announcement-mobile").remove();
  });
}

function setUpWallet() {
  // The app stores the payment's id before it reports the bank's return.
  const payment = JSON.parse(sessionStorage.getItem("paymentResponsData"));
  find("#receipt").hidden = !payment;
  find("#payment-id").textContent = payment?.paymentInitiationId;

  const answer = find("#wallet-answer");
  onClick("#wallet-question", async () => {
    const { isAvailable } = await ask("check_apple_pay_availability", "check_apple_pay_availability_success");
    answer.textContent = isAvailable ? "Your wallet can take this card" : "This device has no wallet for cards";
  });
}

export const setUpPage = {
  "/account-summary": setUpSummary,
  "/wallet": setUpWallet,
  "/trading-platforms/fxcfd": () => {},
  "/documents": () => (find("#export").href = activityFile),
  "/security": setUpSecurityPage,
  "/help": () => (find("#offer-accepted").hidden = new URLSearchParams(location.search).get("offer") !== "accepted"),
};
