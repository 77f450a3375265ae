export const find = (selector) => document.querySelector(selector);

/** A fresh copy of a template's content. */
export const copy = (id) => document.getElementById(id).content.cloneNode(true);

export const onClick = (selector, action) => find(selector).addEventListener("click", action);

export const locale = () => localStorage.getItem("locale") ?? "en-GB";
