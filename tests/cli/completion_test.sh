#!/usr/bin/env bash
# The bash completion of quorvane-save, as bash runs it at a Tab: the words
# typed so far in, the candidates out, asked of the program itself on saves
# of the English, German and Japanese games.
# usage: completion_test.sh COMPLETION_FILE QUORVANE_SAVE MAKE_SOUND_SAVE
set -uo pipefail
source /usr/share/bash-completion/bash_completion
source "$1"
# The completion runs the program by the name typed, as an installed one.
bin=$(mktemp -d)
trap 'rm -rf "$bin"' EXIT
ln -s "$(realpath "$2")" "$bin/quorvane-save"
PATH="$bin:$PATH"
export XDG_DATA_HOME="$bin/data"
for variant in sound german japanese; do "$3" "$bin/$variant.sav" "$variant" || exit 1; done
cd "$bin" || exit 1
# As an interactive shell splits words for readline.
COMP_WORDBREAKS=$' \t\n"\'><=;|&(:'

passed=0 failed=0
expect() {  # expect "WORDS TYPED" "CANDIDATES"
    read -r -a COMP_WORDS <<<"$1"
    [[ $1 == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$1 COMP_POINT=${#1}
    COMPREPLY=()
    # compopt speaks only inside a real completion; here it would only complain.
    _quorvane_save quorvane-save "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
    local got="${COMPREPLY[*]}"
    if [[ $got == "$2" ]]; then ((passed++)); echo "ok   '$1' -> $got"
    else ((failed++)); echo "FAIL '$1' -> '$got', not '$2'"; fi
}

expect "quorvane-save s" "show set sort"
expect "quorvane-save --game y" "yellow"
expect "quorvane-save --language " "en fr de es it ja"
expect "quorvane-save --language j" "ja"
expect "quorvane-save --la" "--language"
expect "quorvane-save list species --l" "--language"
expect "quorvane-save l" "list"
expect "quorvane-save list m" "moves"
expect "quorvane-save d" "diff"
expect "quorvane-save re" "restore"
expect "quorvane-save member " "export import"
expect "quorvane-save h" "heal"
expect "quorvane-save heal sound.sav " "party. boxes. daycare party"
expect "quorvane-save sort sound.sav " "boxes."
expect "quorvane-save find sound.sav pika --by " "species nickname ot"
expect "quorvane-save sort sound.sav boxes.3 --by l" "level"
expect "quorvane-save sort sound.sav boxes.3 --d" "--dry-run"
expect "quorvane-save --no" "--no-backup --no-carry"
expect "quorvane-save --fix" "--fix-checksum"
# Options anywhere, the command's own and the program's.
expect "quorvane-save apply sound.sav changes.json --d" "--dry-run"
expect "quorvane-save restore sound.sav --b" "--before"
expect "quorvane-save move sound.sav party.1 daycare --w" "--with-hm"
expect "quorvane-save move sound.sav --d" "--dry-run"
expect "quorvane-save backups sound.sav --j" "--json"
expect "quorvane-save set sound.sav --g" "--game"
# Keys within the save: its party of one and the slot after it.
expect "quorvane-save set sound.sav trainer.mo" "trainer.money="
expect "quorvane-save --language de set german.sav trainer.mo" "trainer.money="
expect "quorvane-save set sound.sav party." "party.1. party.2. party.*."
expect "quorvane-save set sound.sav party.*" "party.*."
expect "quorvane-save set sound.sav party.1.le" "party.1.level="
expect "quorvane-save set sound.sav party.1.moves.2" "party.1.moves.2= party.1.moves.2."
# Box 8 of the Japanese save holds 29 of 30; the others' boxes hold 20.
expect "quorvane-save set japanese.sav boxes.8.3" "boxes.8.3. boxes.8.30."
expect "quorvane-save set sound.sav boxes.8.3" ""
# Names in the save's language, bash putting in what follows the =.
expect "quorvane-save set german.sav party.1.species=GLU" "GLUMANDA GLUTEXO GLURAK"
expect "quorvane-save set sound.sav party.1.species=PIKA" "PIKACHU"
expect "quorvane-save set sound.sav party.1.moves.2=THUNDERB" "THUNDERBOLT"
expect "quorvane-save set sound.sav bag.POTI" "bag.POTION="
expect "quorvane-save set sound.sav trainer.badges=CAS" "CASCADE"
# Places.
expect "quorvane-save move sound.sav " "party. boxes. daycare"
expect "quorvane-save move sound.sav party.1 " "party. boxes. daycare party"
expect "quorvane-save move sound.sav d" "daycare"
expect "quorvane-save member import sound.sav party.1" "party.1"
echo "$passed passed, $failed failed"
((failed == 0))
