#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a document of zenquil-cli against the usage the program prints, so
# that a command or option added to the program without being documented
# fails here.
#   cli_docs_test.sh manual ZENQUIL_CLI PAGE.1
#   cli_docs_test.sh completion ZENQUIL_CLI COMPLETION_SCRIPT
set -euo pipefail

mode=$1 cli=$2 doc=$3
usage=$("$cli" --help)
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The usage lines "  zenquil-cli WORD ...": the commands are the words that
# are not options.
mapfile -t lines < <(grep -E '^[[:space:]]*zenquil-cli ' <<<"$usage")
((${#lines[@]} > 0)) || { echo "FAIL: no usage lines in: $usage" >&2; exit 1; }
commands=()
for line in "${lines[@]}"; do
  read -r _ word _ <<<"$line"
  [[ $word == -* ]] || commands+=("$word")
done
((${#commands[@]} > 0)) || { echo "FAIL: no commands in the usage" >&2; exit 1; }

# The options written in a piece of usage text, one per line: "-o", "--json",
# "--" and the like, without brackets.
options_of() {
  tr ' []|' '\n\n\n\n' <<<"$1" | grep -E '^(--|--?[A-Za-z][A-Za-z0-9-]*)$' | sort -u || true
}

case $mode in
  manual)
    # The page source as text: "\-" is a hyphen, font changes are dropped.
    page=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\&//g' "$doc")
    for command in "${commands[@]}"; do
      grep -qE "^\.B zenquil-cli ${command}( |$)" <<<"$page" ||
        fail "the synopsis of $doc lacks the command $command"
      grep -qE "^\.B ${command}( |$)" <<<"$page" ||
        fail "$doc describes no command $command"
    done
    while read -r option; do
      [[ -n $option ]] || continue
      grep -qE -- "(^|[^A-Za-z0-9-])${option}([^A-Za-z0-9-]|$)" <<<"$page" ||
        fail "$doc does not mention the option $option"
    done < <(options_of "$usage")
    ;;
  completion)
    # Completes the words given, with the cursor on the last one.
    complete_words() {
      COMP_WORDS=("$@")
      COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
      COMPREPLY=()
      _zenquil_cli
      printf '%s\n' "${COMPREPLY[@]}"
    }
    # shellcheck source=/dev/null
    source "$doc"
    first=$(complete_words zenquil-cli "")
    for line in "${lines[@]}"; do
      read -r _ word _ <<<"$line"
      if [[ $word == -* ]]; then
        expected=$(options_of "$line")
        offered=$first
      else
        grep -qxF -- "$word" <<<"$first" || fail "the completion does not offer the command $word"
        expected=$(options_of "$line")
        offered=$(complete_words zenquil-cli "$word" -)
      fi
      while read -r option; do
        [[ -n $option && $option != -- ]] || continue
        grep -qxF -- "$option" <<<"$offered" ||
          fail "the completion does not offer $option after \"zenquil-cli $word\""
      done <<<"$expected"
    done
    ;;
  *)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac

((failures == 0)) || exit 1
echo "${#commands[@]} commands checked against $doc"
