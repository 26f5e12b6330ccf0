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
    this.region.replaceChildren(this.paragraph(text));
  }

  // A note of the page's own (it now works offline, a new version waits),
  // which comes when it comes: it goes after the message shown, so that a
  // verdict the user may not have heard yet is not taken away by it.
  sayAside(text: string): void {
    if (!this.region.textContent?.trim()) return this.say(text);
    this.region.append(this.paragraph(text));
  }

  private paragraph(text: string): HTMLElement {
    const message = document.createElement("p");
    message.textContent = text;
    return message;
  }
}
