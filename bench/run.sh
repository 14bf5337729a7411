#!/usr/bin/env bash
# bench/run.sh: measures the terminal front end with public tools. Builds
# (Release) into build/, then:
#   1. CPU used by keywait waiting 5 s for a key in tmux (/usr/bin/time);
#   2. exec to the first complete frame, and bytes per keystroke (ptybench);
#   3. the same keystroke count in tmux's own pane, from its output log.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 8 --target keywait ptybench >/dev/null
kw="$build/bench/keywait"
tmp="$(mktemp -d)"
session="bench-$$"
trap 'tmux kill-session -t "$session" 2>/dev/null || true; rm -rf "$tmp"' EXIT

echo "== CPU while waiting 5 s for a key (tmux, /usr/bin/time)"
tmux new-session -d -s "$session" -x 100 -y 30 \
  "/usr/bin/time -f '%U %S' -o $tmp/time $kw; sleep 10"
sleep 5
tmux send-keys -t "$session" Escape
for _ in $(seq 50); do [[ -s "$tmp/time" ]] && break; sleep 0.1; done
read -r user sys <"$tmp/time"
echo "user ${user} s, sys ${sys} s"
tmux kill-session -t "$session"

for colours in "TERM=xterm COLORTERM=" "TERM=xterm-256color COLORTERM=" "TERM=xterm-256color COLORTERM=truecolor"; do
  echo "== first frame and keystroke bytes ($colours)"
  env $colours "$build/bench/ptybench" "$kw" 50 xyxy
done

echo "== bytes per keystroke seen by tmux (pipe-pane)"
tmux new-session -d -s "$session" -x 100 -y 30 "$kw"
sleep 0.5
tmux pipe-pane -t "$session" -O "cat >>$tmp/pane"
sleep 0.2
for k in x y x y; do
  before=$(stat -c %s "$tmp/pane" 2>/dev/null || echo 0)
  tmux send-keys -t "$session" "$k"
  sleep 0.3
  after=$(stat -c %s "$tmp/pane")
  echo -n "$((after - before)) "
done
echo
tmux send-keys -t "$session" Escape
