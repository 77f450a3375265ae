// Says at each press whether a drag from there could only pull the page beyond its top.
(report) => {
  const keepsTheDrag = (node) =>
    node instanceof Element && (node.scrollTop > 0 || getComputedStyle(node).touchAction === 'none');
  const announce = (event) => report(scrollY <= 0 && !event.composedPath().some(keepsTheDrag));
  return () => addEventListener('pointerdown', announce, {capture: true, passive: true});
}
