// Passes on what the frame's message handlers were given, with what only this world can vouch for: who sent it.
(report) => {
  const forward = ({detail}) => {
    if (typeof detail === 'string') report(self.origin, self === top, detail);
  };
  return () => addEventListener('zelto:message', forward, true);
}
