// The one place messages are spoken: a polite status region whose text is
// replaced by each message, so a screen reader says each one once; the same
// words twice in a row are spoken twice, as a new node.
export class LiveRegion {
  constructor(private readonly region: HTMLElement) {
    region.setAttribute("role", "status");
    region.setAttribute("aria-live", "polite");
    region.setAttribute("aria-atomic", "true");
  }

  say(text: string): void {
    const message = document.createElement("p");
    message.textContent = text;
    this.region.replaceChildren(message);
  }
}
