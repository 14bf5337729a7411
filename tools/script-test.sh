#!/usr/bin/env bash
# script-test.sh PROGRAM SCRIPT EXPECT_DIR STATUS OUT_DIR
# Runs PROGRAM headless with SCRIPT, then checks the exit status and that every
# file in EXPECT_DIR equals the snapshot file of the same name in OUT_DIR.
set -uo pipefail
prog="$1" script="$2" expect="$3" status="$4" out="$5"
rm -rf "$out"
mkdir -p "$out/files"
cd "$out/files"
"$prog" --frontend=headless --script="$script" --snapshots="$out" 2>"$out/stderr"
got=$?
fail=0
if [[ "$got" != "$status" ]]; then
  echo "exit status $got, expected $status"; cat "$out/stderr"; fail=1
fi
for f in "$expect"/*; do
  [[ -f "$f" ]] || continue
  name="$(basename "$f")"
  actual="$out/$name"
  [[ -f "$out/files/$name" ]] && actual="$out/files/$name"
  if ! cmp -s "$f" "$actual"; then
    echo "differs: $name"; diff "$f" "$actual" | head -40; fail=1
  fi
done
exit $fail
