#!/usr/bin/env bash
# Every option each program's --help names stands in its manual page, in
# English (packaging/man) and in Japanese (packaging/man/ja).
#   check_man_options.sh BIN_DIR MAN_DIR
set -euo pipefail
bin="$1"
man="$2"
failures=0
for program in rostera typeroll rostera-initdb; do
  options=$("$bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || { echo "$program --help names no option" >&2; exit 1; }
  for page in "$man/$program.1" "$man/ja/$program.1"; do
    text=$(sed 's/\\-/-/g' "$page")
    for option in $options; do
      grep -qE -- "${option}([^a-z-]|\$)" <<<"$text" || { echo "$page: $option missing" >&2; failures=$((failures + 1)); }
    done
  done
done
[ "$failures" -eq 0 ]
