# Sourced by the scripts that run the real editor window on a virtual X server
# of its own, which Debian's xvfb-run starts for them: starting and stopping
# the editor, clicking controls by their place in the window, and answering
# Qt's file dialogs by typing.
#
# Without a window manager nothing moves or decorates the window, so a control
# sits at the window's position plus its place in the layout, and the dialogs
# keep the titles Qt gives them ("Open", "Save As"). Each step waits for the
# window to show the effect of the one before: input sent earlier can land in
# a window that is just closing.

# Controls as "left top width height" in the window.
readonly LOAD_BUTTON="16 8 129 25"
readonly SAVE_BUTTON="184 8 131 25"
readonly PARTY_CHOOSER="128 40 145 22"
readonly LEVEL_EDIT="88 96 57 22"
readonly FIRST_MOVE_CHOOSER="176 144 145 22"
readonly EXPORT_BUTTON="240 288 41 25"
readonly IMPORT_BUTTON="288 288 41 25"
readonly WINDOW_TITLE="Quorvane pro Pokemon Red/Blue/Yellow"
readonly WINDOW_SIZE="332x338"

EDITOR_PID=""
EDITOR_WINDOW=""
WINDOW_X=""
WINDOW_Y=""

xs_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

xs_require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || xs_fail "$tool is missing; scripts/install-deps.sh installs it"
    done
}

# The display is the run's own from xvfb-run: no window manager, no other
# program's windows, so the click points hold.
xs_require_display() {
    [ -n "${DISPLAY:-}" ] || xs_fail "no X display; run this under xvfb-run"
}

# Runs a command every 50 ms until it succeeds or the seconds run out; fails
# at once if the editor has exited meanwhile.
xs_poll() {
    local seconds=$1
    shift
    local tries=$((seconds * 20))
    while ((tries-- > 0)); do
        "$@" && return 0
        if [ -n "$EDITOR_PID" ] && ! kill -0 "$EDITOR_PID" 2>/dev/null; then
            xs_fail "the editor exited while waiting for: $*"
        fi
        sleep 0.05
    done
    return 1
}

# Runs a copy of the editor placed in folder, so that its file dialogs start
# there, and waits for its window. Qt keeps its settings and runtime files in
# folder too, and the editor its backups of the saves it writes in data_home
# (folder/.data unless given), so a run neither reads nor leaves anything in
# the home folder.
xs_start_editor() {
    local binary=$1 folder=$2 data_home=${3:-$2/.data}
    cp "$binary" "$folder/quorvane"
    mkdir -p "$folder/.runtime" "$folder/.config"
    chmod 700 "$folder/.runtime"
    (cd "$folder" && XDG_RUNTIME_DIR="$folder/.runtime" XDG_CONFIG_HOME="$folder/.config" \
        XDG_DATA_HOME="$data_home" QT_QPA_PLATFORM=xcb exec ./quorvane) >"$folder/quorvane.log" 2>&1 &
    EDITOR_PID=$!
    EDITOR_WINDOW=$(xs_wait_window "^$WINDOW_TITLE\$") || xs_fail "no window titled \"$WINDOW_TITLE\""
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$EDITOR_WINDOW")"
    [ "${WIDTH}x${HEIGHT}" = "$WINDOW_SIZE" ] ||
        xs_fail "window is ${WIDTH}x${HEIGHT}, the click points assume $WINDOW_SIZE"
    WINDOW_X=$X
    WINDOW_Y=$Y
}

# Prints the id of the visible window whose title matches the pattern.
xs_find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 | grep .; }

xs_wait_window() { xs_poll 10 xs_find_window "$1"; }

# Clicks the middle of a control given as "left top width height".
xs_click() {
    local left top width height
    read -r left top width height <<<"$1"
    xdotool mousemove --sync $((WINDOW_X + left + width / 2)) $((WINDOW_Y + top + height / 2)) click "${2:-1}"
}

# Prints a visible window of the editor besides its main window: a file
# dialog, the completion list under a dialog's file name field, or the open
# list of a chooser. The lists have no title in the X sense (no WM_NAME), so
# windows are told by the program's class instead.
xs_find_other_window() {
    xdotool search --onlyvisible --classname '^quorvane$' 2>/dev/null | grep -vx "$EDITOR_WINDOW" | head -n 1 | grep .
}

# While a list is open it holds the pointer grabbed, and a click meant for
# the main window goes to the list instead; so every step waits for this.
xs_only_main_window() { ! xs_find_other_window >/dev/null; }

# Answers the file dialog titled title by typing text into its file name
# field, which has the keyboard focus when the dialog opens, and pressing
# Return; waits until the dialog and its completion list have closed.
xs_answer_dialog() {
    local title=$1 text=$2 dialog
    dialog=$(xs_wait_window "^$title\$") || xs_fail "no \"$title\" dialog opened"
    timeout 5 xdotool windowfocus --sync "$dialog" || xs_fail "the \"$title\" dialog took no keyboard focus"
    xdotool type "$text"
    xdotool key Return
    xs_poll 10 xs_only_main_window || xs_fail "the \"$title\" dialog did not take \"$text\""
}

# Opens a chooser and picks the entry below the one selected.
xs_pick_next_in() {
    xs_click "$1"
    xs_poll 10 xs_find_other_window >/dev/null || xs_fail "the chooser at $1 did not open its list"
    xdotool key Down Return
    xs_poll 10 xs_only_main_window || xs_fail "the list of the chooser at $1 did not close"
}

xs_pick_next_party_member() { xs_pick_next_in "$PARTY_CHOOSER"; }

# Ends the editor this session started, whatever state it is in.
xs_stop() {
    if [ -n "$EDITOR_PID" ]; then
        kill "$EDITOR_PID" 2>/dev/null || true
        wait "$EDITOR_PID" 2>/dev/null || true
        EDITOR_PID=""
    fi
    return 0
}
