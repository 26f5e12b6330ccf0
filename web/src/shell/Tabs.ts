// The tab list of the pages: one tab a page, arrow keys walk it (Home and
// End to its ends), one tab in the Tab order, its panel beside it.
export interface TabEntry {
  id: string;
  label: string;
}

export class Tabs {
  private tabs: HTMLButtonElement[] = [];
  readonly panel: HTMLElement;

  constructor(
    private readonly list: HTMLElement,
    panel: HTMLElement,
    private readonly onSelect: (id: string) => void,
  ) {
    list.setAttribute("role", "tablist");
    this.panel = panel;
    panel.setAttribute("role", "tabpanel");
    panel.tabIndex = -1;
    list.addEventListener("keydown", (event) => this.walk(event));
  }

  show(entries: TabEntry[], selected: string): void {
    this.tabs = entries.map((entry) => {
      const tab = document.createElement("button");
      tab.type = "button";
      tab.id = `tab-${entry.id}`;
      tab.dataset.page = entry.id;
      tab.setAttribute("role", "tab");
      tab.setAttribute("aria-controls", this.panel.id);
      tab.textContent = entry.label;
      tab.addEventListener("click", () => this.onSelect(entry.id));
      return tab;
    });
    this.list.replaceChildren(...this.tabs);
    this.mark(selected);
  }

  mark(selected: string): void {
    for (const tab of this.tabs) {
      const isSelected = tab.dataset.page === selected;
      tab.setAttribute("aria-selected", String(isSelected));
      tab.tabIndex = isSelected ? 0 : -1;
      if (isSelected) this.panel.setAttribute("aria-labelledby", tab.id);
    }
  }

  private walk(event: KeyboardEvent): void {
    const at = this.tabs.indexOf(document.activeElement as HTMLButtonElement);
    if (at < 0) return;
    const last = this.tabs.length - 1;
    const to: Record<string, number> = { ArrowRight: at === last ? 0 : at + 1, ArrowLeft: at === 0 ? last : at - 1, Home: 0, End: last };
    if (!(event.key in to)) return;
    event.preventDefault();
    const tab = this.tabs[to[event.key]];
    tab.focus();
    this.onSelect(tab.dataset.page!);
  }
}
