// Appended to the documents that the test server sends: runs the scripts that a test hands it. See remote.py.
(() => {
  if (window.testRemote) return;

  const APP_EVENTS = [
    "get_current_biometry_status", "get_credentials_from_biometry", "check_apple_pay_availability_success",
    "check_apple_pay_availability_error", "updateSubsystemURL", "setSegmentUserData", "tracking",
  ];
  const events = [];
  for (const name of APP_EVENTS) addEventListener(name, ({ detail }) => events.push({ name, detail }), true);

  // A frame would keep the pointer's moves from this document.
  const blindFrames = new CSSStyleSheet();
  blindFrames.replaceSync("iframe { pointer-events: none !important }");
  const stopAiming = () => {
    document.adoptedStyleSheets = document.adoptedStyleSheets.filter((sheet) => sheet !== blindFrames);
  };
  let pointer;

  function find(selector, frameSelector) {
    const root = frameSelector ? document.querySelector(frameSelector)?.contentDocument : document;
    return root?.querySelector(selector);
  }

  /** The element's centre, once it is at rest and a click there would reach it. Starts to watch the pointer. */
  function aim(selector, frameSelector) {
    stopAiming();
    const element = find(selector, frameSelector);
    const isMoving = (animation) => animation.playState === "running" && animation.effect.target.contains(element);
    if (!element || element.disabled || document.getAnimations().some(isMoving)) return null;
    element.scrollIntoView({ block: "center", behavior: "instant" });
    const box = element.getBoundingClientRect();
    let [x, y] = [box.x + box.width / 2, box.y + box.height / 2];
    if (!element.contains(element.ownerDocument.elementFromPoint(x, y))) return null;
    if (frameSelector) {
      const frame = find(frameSelector);
      const place = frame.getBoundingClientRect();
      [x, y] = [x + place.x + frame.clientLeft, y + place.y + frame.clientTop];
      if (document.elementFromPoint(x, y) !== frame) return null;
    }
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, blindFrames];
    pointer = new Promise((resolve) => {
      addEventListener("mousemove", (move) => resolve([move.clientX, move.clientY]), { capture: true, once: true });
    });
    return [Math.round(x), Math.round(y)];
  }

  /** Where the pointer came to since `aim`, or null when something covers the page. */
  function sight() {
    return Promise.race([pointer, new Promise((resolve) => setTimeout(resolve, 300, null))]).finally(stopAiming);
  }

  window.testRemote = { events, find, aim, sight };

  async function answerTo(job, script) {
    try {
      return JSON.stringify({ job, value: await (0, eval)(script) });
    } catch (error) {
      return JSON.stringify({ job, error: String(error) });
    }
  }

  const answers = {};

  async function run({ job, script }) {
    const answer = await (answers[job] ??= answerTo(job, script));
    // Synchronous, so that it leaves before a navigation that the script began.
    const request = new XMLHttpRequest();
    request.open("POST", "/test-remote/answer", false);
    request.send(answer);
  }

  async function listen() {
    try {
      const response = await fetch(`/test-remote/jobs?frame=${self !== top}&born=${performance.timeOrigin}`);
      const reader = response.body.getReader();
      const decoder = new TextDecoder();
      for (let chunk, rest = ""; !(chunk = await reader.read()).done; ) {
        const lines = (rest + decoder.decode(chunk.value)).split("\n");
        rest = lines.pop();
        for (const line of lines) if (line) run(JSON.parse(line));
      }
    } catch {
      // The start of a navigation ends the stream, also when the document then stays.
    }
    setTimeout(listen, 50);
  }

  addEventListener("load", () => setTimeout(listen));
})();
