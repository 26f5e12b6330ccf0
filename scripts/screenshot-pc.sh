#!/usr/bin/env bash
# Takes the picture of Quorvane PC for the README, docs/quorvane-pc.png: the
# real window holding a real save (written by make_sound_save), on its Party
# and boxes page with box 3 shown. With a folder as second argument it takes
# every page in English and in Czech into that folder instead. Runs the
# programs built in BUILD_DIR (default build) on a virtual X server of its
# own, which Debian's xvfb-run starts: the script runs itself again inside it.
#
# usage: scripts/screenshot-pc.sh [BUILD_DIR [PAGES_FOLDER]]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" 2>/dev/null && pwd) || { echo "no build folder ${1:-$repo/build}; run make first" >&2; exit 1; }
pages=${2:-}
program="$build/pc/quorvane-pc"
make_sound_save="$build/tests/cli/make_sound_save"
for tool in "$program" "$make_sound_save"; do
    [ -x "$tool" ] || { echo "$tool is missing; run make first" >&2; exit 1; }
done

if [ -z "${SCREENSHOT_DISPLAY_STARTED:-}" ]; then
    SCREENSHOT_DISPLAY_STARTED=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24 -noreset" \
        "$0" "$build" ${pages:+"$(mkdir -p "$pages" && cd "$pages" && pwd)"}
fi

# ImageMagick's import takes the pictures.
"$repo/scripts/install-packages.sh" imagemagick xdotool

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-pc-screenshot.XXXXXX")
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
"$make_sound_save" "$work/red.sav" pc

# The window's raw pixels, to tell when a repaint has finished.
pixels() { import -window "$1" rgb:- 2>/dev/null | md5sum; }
steady() {
    local previous="" current tries=100
    while ((tries-- > 0)); do
        current=$(pixels "$1")
        [ "$current" = "$previous" ] && return 0
        previous=$current
        sleep 0.15
    done
}
take() { steady "$1"; import -window "$1" -strip -define png:exclude-chunks=date,time "$2"; }

# Starts the window in the language given, with settings of its own, and
# sets id to its window once it shows.
id=""
start() {
    mkdir -p "$work/config-$1"
    LANG=$1 LC_ALL=$1 LANGUAGE="" XDG_CONFIG_HOME="$work/config-$1" XDG_DATA_HOME="$work/data" \
        QT_QPA_PLATFORM=xcb "$program" "$work/red.sav" >"$work/log-$1" 2>&1 &
    pid=$!
    id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "red.sav" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "the window did not show; it said: $(cat "$work/log-$1")" >&2; exit 1; }
    xdotool windowfocus --sync "$id"
    xdotool mousemove --sync 1270 790
}
stop() { kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""; }

# Box 3 on the Party and boxes page: the chooser is reached by its label's key.
show_box_three() {
    xdotool key ctrl+2
    sleep 0.3
    xdotool key "$1" Down Down
    sleep 0.3
}

if [ -z "$pages" ]; then
    start C.UTF-8
    show_box_three alt+b
    mkdir -p "$repo/docs"
    take "$id" "$repo/docs/quorvane-pc.png"
    stop
    echo "wrote $repo/docs/quorvane-pc.png"
    exit 0
fi

names=(trainer boxes member items pokedex hall-of-fame)
for language in en cs; do
    locale=C.UTF-8 boxkey=alt+b
    [ "$language" = cs ] && locale=cs_CZ.UTF-8
    start "$locale"
    for i in "${!names[@]}"; do
        xdotool key "ctrl+$((i + 1))"
        [ "${names[$i]}" = boxes ] && show_box_three "$boxkey"
        take "$id" "$pages/quorvane-pc-$language-${names[$i]}.png"
    done
    stop
done
echo "wrote ${#names[@]} pages in English and Czech into $pages"
