// A page drawn again keeps the keyboard where it was: the element with the
// same id takes the focus back.
export function keepFocusWhile(draw: () => void): void {
  const id = document.activeElement?.id;
  draw();
  if (!id) return;
  const again = document.getElementById(id);
  if (again && again !== document.activeElement) again.focus();
}
