// Offers `window.webkit.messageHandlers` in the page's own world. Nothing here is trusted.
(names) => {
  const {stringify} = JSON;
  const {CustomEvent, Date} = window;
  const dispatch = window.dispatchEvent.bind(window);

  function refuseWhatJsonWouldAlter(key, value) {
    if (this[key] instanceof Date || (typeof value === 'number' && !Number.isFinite(value))) throw new TypeError();
    return value;
  }

  function serialise(body) {
    try {
      return typeof body === 'string' ? stringify(body) : stringify(body, refuseWhatJsonWouldAlter);
    } catch {
      return 'null';  // Also a body that is cyclic or too deep.
    }
  }

  const messageHandlers = {};
  for (const name of names) {
    messageHandlers[name] = {
      postMessage(body) {
        dispatch(new CustomEvent('zelto:message', {detail: `${name} ${serialise(body)}`}));
      },
    };
  }
  window.webkit = {messageHandlers};
}
