#!/usr/bin/env bash
# Drives the real editor window on a virtual X server as a user would:
# loads a fixture save through the file dialog, types a new level for member
# 0 and picks another first move for it, switches to member 1, exports it as
# "team", switches to member 2, imports team.pkm over it and writes the save;
# check_saved_file then judges every byte of the written file against the
# fixture, and the save's one backup must hold the fixture as it was.
#
# usage: xvfb-run real_window_test.sh QUORVANE MAKE_FIXTURE_SAVE CHECK_SAVED_FILE
set -euo pipefail

# A hung dialog or editor must end the run, never stall it: the whole test
# runs under a time limit, and the clean-up below runs on every way out.
if [ -z "${REAL_WINDOW_TEST_LIMITED:-}" ]; then
    REAL_WINDOW_TEST_LIMITED=1 exec timeout --kill-after=5 60 "$BASH" "$0" "$@"
fi

[ $# -eq 3 ] || { echo "usage: $0 QUORVANE MAKE_FIXTURE_SAVE CHECK_SAVED_FILE" >&2; exit 2; }
quorvane=$1 make_fixture_save=$2 check_saved_file=$3

source "$(dirname "$0")/window_session.sh"

# Member 0 is a PIKACHU (medium fast: level n needs n^3 experience) whose
# first move is THUNDERSHOCK; the row after it in the move chooser is TOXIC
# (move 92, 10 PP).
readonly LEVEL=42
readonly EXPERIENCE=74088
readonly FIRST_MOVE=92
readonly FIRST_MOVE_PP=10
readonly EXPORTED_SLOT=1
readonly IMPORT_SLOT=2

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-window.XXXXXX")
app="$work/app"
data="$work/data"
mkdir "$app"

finish() {
    local status=$?
    if [ $status -ne 0 ] && [ -n "${DISPLAY:-}" ] && command -v xwd >/dev/null; then
        xwd -root -silent >"$work/screen.xwd" 2>/dev/null
    fi
    xs_stop
    if [ $status -eq 0 ]; then
        rm -rf "$work"
    else
        echo "kept for a look: $work (editor output in app/quorvane.log)" >&2
    fi
    exit $status
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

xs_require_display
xs_require_tools xdotool

"$make_fixture_save" "$app/party.sav" || xs_fail "make_fixture_save could not write the fixture"
cp "$app/party.sav" "$work/original.sav"

xs_start_editor "$quorvane" "$app" "$data"

xs_click "$LOAD_BUTTON"
xs_answer_dialog "Open" "$app/party.sav"

xs_click "$LEVEL_EDIT"
xdotool key ctrl+a
xdotool type "$LEVEL"

xs_pick_next_in "$FIRST_MOVE_CHOOSER"

# Leaving member 0 commits the level typed.
xs_pick_next_party_member

# The name is typed without a suffix: the export adds ".pkm".
xs_click "$EXPORT_BUTTON"
xs_answer_dialog "Save As" "team"
pkm_written() { [ "$(stat -c %s "$app/team.pkm" 2>/dev/null)" = 75 ]; }
xs_poll 10 pkm_written || xs_fail "export wrote no 75-byte $app/team.pkm (the folder holds: $(ls "$app" | tr "\n" " "))"
[ ! -e "$app/team" ] || xs_fail "export also wrote a file named team without the suffix"

xs_pick_next_party_member

xs_click "$IMPORT_BUTTON"
xs_answer_dialog "Open" "$app/team.pkm"

xs_click "$SAVE_BUTTON"
save_written() { ! cmp -s "$app/party.sav" "$work/original.sav"; }
xs_poll 10 save_written || xs_fail "\"Ulozit SAV\" did not change $app/party.sav"

# The editor asks nothing on closing, so ending it is all the closing a
# window without a window manager gets.
xs_stop

# Before the write changed the save, its bytes went into the save's folder
# below the backups, and nothing was made beside the save.
backups=("$data"/quorvane/backups/party.sav-*/*Z.sav)
[ ${#backups[@]} -eq 1 ] && [ -f "${backups[0]}" ] || xs_fail "not one backup of party.sav: ${backups[*]}"
cmp -s "${backups[0]}" "$work/original.sav" || xs_fail "the backup ${backups[0]} is not the save as it was"
beside=$(ls -A "$app" | grep -vxE 'party\.sav|team\.pkm|quorvane|quorvane\.log|\.runtime|\.config' || true)
[ -z "$beside" ] || xs_fail "the write left beside the save: $beside"

"$check_saved_file" "$work/original.sav" "$app/party.sav" "$LEVEL" "$EXPERIENCE" "$FIRST_MOVE" "$FIRST_MOVE_PP" \
    "$EXPORTED_SLOT" "$IMPORT_SLOT"
