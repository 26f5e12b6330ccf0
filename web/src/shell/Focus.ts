// A page drawn again keeps the keyboard where it was: the element with the
// same id takes the focus back; where it is gone, the fallback takes it, so
// the keyboard is never dropped to the page's start.
export function keepFocusWhile(draw: () => void, fallback?: HTMLElement): void {
  const id = document.activeElement?.id;
  const hadFocus = document.activeElement !== document.body;
  draw();
  const again = id ? document.getElementById(id) : null;
  if (again && again.getClientRects().length > 0) {
    if (again !== document.activeElement) again.focus();
  } else if (hadFocus && fallback && document.activeElement === document.body) {
    fallback.focus();
  }
}
