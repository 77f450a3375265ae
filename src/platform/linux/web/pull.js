// Says at each press whether a drag from there could only pull the page beyond its top, and takes that back when the
// page makes something else of the drag.
(report) => {
  const keepsTheDrag = (node) =>
    node instanceof Element && (node.scrollTop > 0 || getComputedStyle(node).touchAction === 'none');
  const announce = (event) => report(scrollY <= 0 && !event.composedPath().some(keepsTheDrag));
  // The page's own listeners come after this one.
  const withdraw = (event) => setTimeout(() => event.defaultPrevented && report(false));

  const listen = (name, listener) => addEventListener(name, listener, {capture: true, passive: true});
  return () => {
    listen('pointerdown', announce);
    listen('touchstart', announce);  // The engine fires no pointer events for a finger.
    listen('touchstart', withdraw);
    listen('touchmove', withdraw);
  };
}
