#!/usr/bin/env bash
# The bash completion of quorvane-save, as bash runs it at a Tab: the words
# typed so far in, the candidates out.
# usage: completion_test.sh COMPLETION_FILE
set -uo pipefail
source /usr/share/bash-completion/bash_completion
source "$1"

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

expect "quorvane-save s" "show set"
expect "quorvane-save --game y" "yellow"
expect "quorvane-save --language " "en fr de es it ja"
expect "quorvane-save --language j" "ja"
expect "quorvane-save --la" "--language"
expect "quorvane-save list species --l" "--language"
expect "quorvane-save --language de set red.sav trainer.mo" "trainer.money="
expect "quorvane-save set red.sav trainer.mo" "trainer.money="
expect "quorvane-save move red.sav party.2 " "party party. boxes. daycare"
expect "quorvane-save move red.sav d" "daycare"
expect "quorvane-save move red.sav party.2 d" "daycare"
expect "quorvane-save set red.sav party.*" "party.*."
expect "quorvane-save member " "export import"
expect "quorvane-save member import red.sav party.1" "party.1"
expect "quorvane-save l" "list"
expect "quorvane-save list m" "moves"
expect "quorvane-save d" "diff"
expect "quorvane-save re" "restore"
expect "quorvane-save --no" "--no-backup --no-carry"
expect "quorvane-save --fix" "--fix-checksum"
expect "quorvane-save apply red.sav changes.json --d" "--dry-run"
expect "quorvane-save restore red.sav --b" "--before"
expect "quorvane-save move red.sav party.2 daycare --w" "--with-hm"
expect "quorvane-save move red.sav party.2 daycare --d" "--dry-run"
expect "quorvane-save restore red.sav --d" "--dry-run"
expect "quorvane-save backups red.sav --j" "--json"
echo "$passed passed, $failed failed"
((failed == 0))
