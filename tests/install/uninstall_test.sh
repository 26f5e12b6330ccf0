#!/usr/bin/env bash
# `make install` into a staged root, then `make uninstall`: the uninstall must
# remove the files that install put there, below the same DESTDIR, and nothing
# else, even after another install from the same build folder (as CPack makes)
# has rewritten CMake's install manifest.
#
# usage: uninstall_test.sh SOURCE_DIR BUILD_DIR SCRATCH_DIR
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 SOURCE_DIR BUILD_DIR SCRATCH_DIR" >&2; exit 2; }
source_dir=$1 build_dir=$2 scratch=$3

# A prefix no system has, so that a wrong uninstall cannot reach real files.
readonly PREFIX=/quorvane-uninstall-test

rm -rf "$scratch"
mkdir -p "$scratch/stage$PREFIX/bin" "$scratch/other"
echo "not ours" >"$scratch/stage$PREFIX/bin/neighbour"

# The make targets as a user runs them, less the package check and the build:
# the build is the one this test runs from. The list of installed files goes
# to the scratch folder, so a user's own install stays recorded.
user_make() {
    env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -C "$source_dir" -o deps -o build \
        BUILD_DIR="$build_dir" INSTALLED_FILES="$scratch/installed-files.txt" "$@"
}

files_below() { (cd "$1" && find . ! -type d | LC_ALL=C sort); }

user_make install PREFIX="$PREFIX" DESTDIR="$scratch/stage" >/dev/null
[ "$(files_below "$scratch/stage" | wc -l)" -eq 11 ] ||
    { echo "FAIL: make install did not put ten files beside the neighbour:"; files_below "$scratch/stage"; exit 1; }
DESTDIR="$scratch/other" cmake --install "$build_dir" --prefix "$PREFIX" >/dev/null
user_make uninstall >/dev/null

left=$(files_below "$scratch/stage")
[ "$left" = ".$PREFIX/bin/neighbour" ] || { echo "FAIL: the stage still holds:"; echo "$left"; exit 1; }
[ "$(files_below "$scratch/other" | wc -l)" -eq 10 ] ||
    { echo "FAIL: the uninstall reached the other install:"; files_below "$scratch/other"; exit 1; }
[ ! -e "$scratch/installed-files.txt" ] || { echo "FAIL: the list of installed files outlived the uninstall"; exit 1; }
echo "make uninstall removed the ten staged files and nothing else"
