// Brackets each click, so that a navigation decided in between is known to come from this frame and this link.
(report) => {
  let isOpen = false;
  const begin = (event) => {
    const link = event.composedPath().find((node) => node.matches?.('a[href], area[href]'));
    if (!link) return;
    isOpen = true;
    report('begin', self === top, link.hasAttribute('download'));
    setTimeout(end);
  };
  const end = () => {
    if (isOpen) report('end');
    isOpen = false;
  };
  return () => {
    addEventListener('click', begin, true);
    addEventListener('auxclick', begin, true);
    addEventListener('pagehide', end, true);  // The timer goes with the frame.
  };
}
