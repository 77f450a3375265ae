// The portal's side of the bridge. A request is a posted message; its answer, if it has one, is an event on `window`.
// In an ordinary browser there is no bridge, and nothing is ever answered.

const handler = window.webkit?.messageHandlers?.zelto;
let requests = 0;

export function post(type, fields = {}) {
  const eventId = `portal-${++requests}`;
  handler?.postMessage(JSON.stringify({ type, eventId, ...fields }));
  return eventId;
}

/** Resolves with the answer's detail. It stays pending when the user fails or cancels a prompt. */
export function ask(type, answerName) {
  const eventId = post(type);
  return new Promise((resolve) => {
    addEventListener(answerName, function listener({ detail }) {
      if ((detail.id ?? detail.eventId) !== eventId) return;
      removeEventListener(answerName, listener);
      resolve(detail);
    });
  });
}
