// Reports the colour under the page, as three bytes, whenever it changes.
(report) => {
  const prefersDark = matchMedia('(prefers-color-scheme: dark)');
  let reported;

  function layers() {
    const styles = [document.documentElement, document.body].filter(Boolean).map((node) => getComputedStyle(node));
    // The computed style says nothing of the tag.
    const tagged = document.querySelector('meta[name="color-scheme"]')?.content ?? '';
    const schemes = /light|dark/.test(styles[0]?.colorScheme) ? styles[0].colorScheme : tagged;
    const isDark = schemes.includes('dark') && (prefersDark.matches || !schemes.includes('light'));
    return [isDark ? '#121212' : 'white', ...styles.map((style) => style.backgroundColor)];
  }

  // A canvas knows every notation of a colour, and how to blend them.
  function blend(colors) {
    const pixel = new OffscreenCanvas(1, 1).getContext('2d', {willReadFrequently: true});
    for (pixel.fillStyle of colors) pixel.fillRect(0, 0, 1, 1);
    return pixel.getImageData(0, 0, 1, 1).data.slice(0, 3);
  }

  function measure() {
    const colors = layers();
    if (colors.join() !== reported) report(...blend(colors));
    reported = colors.join();
  }

  const observer = new MutationObserver(measure);
  function watch() {
    for (const node of [document.documentElement, document.body, document.head]) {
      if (node) observer.observe(node, {attributes: true, childList: true});
    }
    measure();
  }

  prefersDark.addEventListener('change', measure);
  return () => {
    addEventListener('DOMContentLoaded', watch, true);
    addEventListener('load', measure);
    addEventListener('transitionend', measure, true);
  };
}
