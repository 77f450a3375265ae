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

  closeOnSwipe(sheet, find(".app-modal__swipe-aria"));
  return sheet;
}

function closeOnSwipe(sheet, handle) {
  const follow = (distance) => (sheet.style.translate = `0 ${Math.max(0, distance)}px`);
  const release = (distance) => (distance > SWIPE_DISTANCE ? closeSheet() : follow(0));

  handle.onpointerdown = (start) => {
    start.preventDefault();
    handle.setPointerCapture(start.pointerId);
    handle.onpointermove = (event) => follow(event.clientY - start.clientY);
    handle.onpointerup = handle.onpointercancel = (event) => {
      handle.onpointermove = handle.onpointerup = handle.onpointercancel = null;
      release(event.clientY - start.clientY);
    };
  };

  // WebKitGTK fires no pointer events for a finger.
  handle.ontouchstart = (start) => {
    const distance = (event) => event.changedTouches[0].clientY - start.changedTouches[0].clientY;
    handle.ontouchmove = (event) => {
      event.preventDefault();
      follow(distance(event));
    };
    handle.ontouchend = (event) => release(distance(event));
  };
}
