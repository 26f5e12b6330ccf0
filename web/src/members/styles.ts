// How the slots, the grids, the editor and the dialogs look: a sheet of
// their own, adopted once, so the member pages need nothing of the page's
// stylesheet. At 360 px wide and at 200% zoom the grids stack, the box first.
const sheet = `
.q-board { display: flex; flex-wrap: wrap; gap: 1rem; align-items: flex-start; }
.q-slots { flex: 1 1 12rem; min-width: 0; }
.q-slots-box { flex: 3 1 20rem; }
.q-slots h3 { font-size: 1rem; margin: 0 0 .4rem; }
.q-grid { display: flex; flex-direction: column; gap: .3rem; }
.q-row { display: grid; grid-template-columns: repeat(var(--columns), minmax(0, 1fr)); gap: .3rem; }
.q-slot { display: flex; flex-direction: column; min-height: 3.2rem; padding: .3rem .4rem; border: 1px solid #767676;
  border-radius: .3rem; background: #fff; color: #1a1a1a; cursor: grab; user-select: none; -webkit-user-select: none;
  -webkit-touch-callout: none; overflow: hidden; overflow-wrap: anywhere; }
.q-slot.q-empty { border-style: dashed; color: #595959; cursor: default; }
.q-slot[aria-selected="true"] { border: 2px solid #0b5cad; background: #eaf2fb; }
.q-slot:focus-visible { outline: 3px solid #0b5cad; outline-offset: 2px; }
.q-slot.q-carried, .q-slot.q-dragged { opacity: .55; border-style: dotted; }
.q-ghost { position: fixed; left: 0; top: 0; pointer-events: none; z-index: 1000; opacity: .9;
  box-shadow: 0 .3rem .8rem rgba(0,0,0,.3); }
.q-nickname { font-weight: bold; }
.q-unseen { position: absolute; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); white-space: nowrap; }
.q-box-list { display: grid; grid-template-columns: repeat(auto-fill, minmax(4.5rem, 1fr)); gap: .3rem; margin: .4rem 0; }
.q-box-tile { display: flex; flex-direction: column; align-items: center; min-height: 2.75rem; padding: .2rem; }
.q-box-tile[aria-pressed="true"] { border: 2px solid #0b5cad; background: #eaf2fb; color: #1a1a1a; font-weight: bold; }
.q-species, .q-level { font-size: .85rem; }
.q-tools, .q-box-tools, .q-find { display: flex; flex-wrap: wrap; gap: .4rem; align-items: center; margin: .6rem 0; }
.q-tools button, .q-box-tools button, .q-find button, .q-tools select, .q-box-tools select { min-height: 2.75rem; }
.q-editor fieldset { border: 1px solid #767676; margin: .6rem 0; min-width: 0; }
.q-field { display: flex; flex-wrap: wrap; gap: .4rem; align-items: center; margin: .3rem 0; }
.q-field label { min-width: 8rem; }
.q-editor input, .q-editor select, .q-dialog input, .q-dialog select { min-height: 2.2rem; max-width: 100%; }
.q-editor input[type=number] { width: 6rem; }
.q-moves, .q-stats { border-collapse: collapse; max-width: 100%; }
.q-moves td, .q-stats td, .q-moves th, .q-stats th { padding: .15rem .3rem; text-align: left; }
.q-moves select { max-width: 10rem; }
.q-moves input[type=number] { width: 3.5rem; }
.q-stats input[type=number] { width: 4rem; }
.q-dialog { max-width: min(30rem, 95vw); }
.q-dialog-field { display: flex; flex-direction: column; gap: .2rem; margin: .5rem 0; }
.q-dialog-buttons { display: flex; gap: .5rem; justify-content: flex-end; }
.q-findings li { margin: .4rem 0; }
/* On a narrow screen the box comes first, right under the box list, so a
   member goes from a box to another without a long way between them. */
@media (max-width: 40rem) { .q-slots, .q-slots-box { flex-basis: 100%; } .q-slots-box { order: -1; } }
`;

let adopted = false;

export function adoptMemberStyles(): void {
  if (adopted) return;
  adopted = true;
  const styles = new CSSStyleSheet();
  styles.replaceSync(sheet);
  document.adoptedStyleSheets = [...document.adoptedStyleSheets, styles];
}
