// A sheet over the page. A swipe down, a tap beside it and its button all close it.

import { copy, find, onClick } from "./dom.js";

const SWIPE_DISTANCE = 60;

export function closeSheet() {
  find(".backdrop")?.remove();
}

export function openSheet(name) {
  closeSheet();
  document.body.append(copy("sheet"));
  const sheet = find(".app-modal");
  sheet.append(copy(`${name}-sheet`));
  onClick(".app-modal__close", closeSheet);
  onClick(".backdrop", ({ target, currentTarget }) => target === currentTarget && closeSheet());

  const handle = find(".app-modal__swipe-aria");
  handle.onpointerdown = (start) => {
    start.preventDefault();
    handle.setPointerCapture(start.pointerId);
    const distance = (event) => Math.max(0, event.clientY - start.clientY);
    handle.onpointermove = (event) => (sheet.style.translate = `0 ${distance(event)}px`);
    handle.onpointerup = handle.onpointercancel = (event) => {
      handle.onpointermove = handle.onpointerup = handle.onpointercancel = null;
      sheet.style.translate = "";
      if (distance(event) > SWIPE_DISTANCE) closeSheet();
    };
  };
  return sheet;
}
