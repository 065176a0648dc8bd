#!/usr/bin/env bash
# batch-compile.sh COMPILE...: runs one compile of a target whose sources are compiled in batches
# (brakkel_batch_sources). When the source is a batch and it does not compile as one file (two of
# its files define the same name at file scope), each of its files is compiled on its own, exactly
# as without batches, and their objects are joined into the batch's object: a clash costs time and
# a warning naming it, never the build. Any other compile runs unchanged.
set -uo pipefail

args=("$@")
source_file= object= depfile=
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    -c) source_file=${args[i + 1]:-} ;;
    -o) object=${args[i + 1]:-} ;;
    -MF) depfile=${args[i + 1]:-} ;;
  esac
done
case "$source_file" in
  *_batches/batch_*.cpp) ;;
  *) exec "$@" ;;
esac

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
"$@" 2>"$errors" && { cat "$errors" >&2; exit 0; }

# The batch failed: compile its files one by one with the same command.
batch_dir=$(dirname "$source_file")
mapfile -t members < <(sed -n 's/^#include "\(.*\)"$/\1/p' "$source_file")
parts=()
deps=()
status=0
for ((m = 0; m < ${#members[@]}; m++)); do
  member=$batch_dir/${members[m]}
  part=$object.part$m.o
  part_dep=$object.part$m.d
  one=()
  for ((i = 0; i < ${#args[@]}; i++)); do
    case "${args[i]}" in
      -c) one+=(-c "$member"); i=$((i + 1)) ;;
      -o) one+=(-o "$part"); i=$((i + 1)) ;;
      -MF) one+=(-MF "$part_dep"); i=$((i + 1)) ;;
      -MT) one+=(-MT "$part"); i=$((i + 1)) ;;
      *) one+=("${args[i]}") ;;
    esac
  done
  "${one[@]}" || status=$?
  parts+=("$part")
  [ -f "$part_dep" ] && deps+=("$part_dep")
done
if [ "$status" -ne 0 ]; then
  rm -f "${parts[@]}" "${deps[@]}"
  exit "$status"
fi
ld -r -o "$object" "${parts[@]}" || status=$?
if [ -n "$depfile" ]; then
  # One rule for the batch's object: the batch file and everything its files read.
  {
    printf '%s: %s' "$object" "$source_file"
    for dep in "${deps[@]}"; do
      sed -e ':a' -e '/\\$/N; s/\\\n//; ta' "$dep" | sed -e 's/^[^:]*: *//' | tr -s ' ' '\n' |
        grep -v '^$' | sed 's/^/ /' | tr -d '\n'
    done
    printf '\n'
  } >"$depfile"
fi
rm -f "${parts[@]}" "${deps[@]}"
echo "warning: $source_file does not compile as one file; its ${#members[@]} files were compiled one by one." \
  "Give the clashing names below distinct names (docs/building.md, \"Batched sources\"):" >&2
grep -m 8 -E 'error|redefinition|conflicting' "$errors" >&2 || true
exit "$status"
