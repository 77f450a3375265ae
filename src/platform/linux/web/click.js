// Brackets each click, so that a navigation decided in between is known to come from this frame and this link.
(report) => {
  const announce = (event) => {
    const link = event.composedPath().find((node) => node.matches?.('a[href], area[href]'));
    if (!link) return;
    report('begin', self === top, link.hasAttribute('download'));
    setTimeout(() => report('end'));
  };
  return () => ['click', 'auxclick'].forEach((type) => addEventListener(type, announce, true));
}
