#!/usr/bin/env bash
# bench/run.sh [terminal|start|window]...: measures the front ends with public
# tools (all three parts without arguments). Builds (Release) into build/.
#   terminal: CPU of keywait waiting 5 s in tmux; exec to the first complete
#             frame and bytes per keystroke (ptybench); bytes per changed cell
#             of a menu move in kvordesk; the keystroke bytes tmux sees.
#   start:    headless runs of an empty script against /bin/true (startbench),
#             and the peak memory of every program doing it.
#   window:   on a virtual display (Xvfb, xdotool): CPU ticks over 10 s of a
#             text page and a graphics screen waiting for a key, of kvordesk
#             and assignment waiting, and of kortex's title animation; threads.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
parts=("$@")
((${#parts[@]})) || parts=(terminal start window)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j 4 >/dev/null
kw="$build/bench/keywait"
tmp="$(mktemp -d)"
session="bench-$$"
xvfb_pid=""
cleanup() {
  tmux kill-session -t "$session" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

terminal() {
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

  echo "== kvordesk: bytes per changed cell of menu moves (Down Down Right Left in the first menu)"
  local keys="Down Down Right Left"
  mkdir -p "$tmp/snaps"
  echo "Enter F10 Enter snap:m0 Down snap:m1 Down snap:m2 Right snap:m3 Left snap:m4" >"$tmp/menu.script"
  "$build/bin/kvordesk" --script="$tmp/menu.script" --snapshots="$tmp/snaps" 2>/dev/null || true
  local cells
  cells="$(python3 "$root/bench/cells_changed.py" "$tmp/snaps" m0 m1 m2 m3 m4)"
  local bytes
  bytes="$(TERM=xterm-256color COLORTERM= "$build/bench/ptybench" "$build/bin/kvordesk" 1 \
    "Enter F10 Enter | $keys" | sed -n 's/^bytes per keystroke: //p')"
  python3 - "$cells" "$bytes" <<'PY'
import sys
cells = [int(c) for c in sys.argv[1].split()]
data = [int(b) for b in sys.argv[2].split()]
for c, b in zip(cells, data):
    print(f"{b} bytes for {c} cells: {b / c:.2f} bytes per cell")
PY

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
  tmux kill-session -t "$session"
}

start() {
  : >"$tmp/empty.script"
  echo "== headless run of an empty script (linsolve) against /bin/true, 400 runs"
  "$build/bench/startbench" 400 /bin/true -- "$build/bin/linsolve" --script="$tmp/empty.script"
  echo "== peak memory of a headless run of an empty script (/usr/bin/time, KB)"
  for p in "$build"/bin/*; do
    [[ -x "$p" && -f "$p" ]] || continue
    /usr/bin/time -f "%M" -o "$tmp/rss" "$p" --script="$tmp/empty.script" >/dev/null 2>&1 || true
    printf '%s %s\n' "$(basename "$p")" "$(tail -1 "$tmp/rss")"
  done | sort -k2 -n | column -t
}

# CPU ticks (user + system, 1/100 s) of a process over `secs` seconds.
ticks() {
  local pid=$1 secs=$2 a b
  read -r -a a <"/proc/$pid/stat"
  sleep "$secs"
  read -r -a b <"/proc/$pid/stat"
  echo $(((b[13] + b[14]) - (a[13] + a[14])))
}

window() {
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
    { echo "== window: needs Xvfb and xdotool (apt-get install xvfb xdotool)"; return; }
  local display=":$((90 + RANDOM % 100))"
  Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  sleep 1
  export DISPLAY="$display"
  run_idle() {  # name, program, args...
    local name=$1
    shift
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep 2
    local t
    t="$(ticks "$pid" 10)"
    echo "$name: $t ticks over 10 s, $(ls "/proc/$pid/task" | wc -l) threads"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  }
  echo "== window: CPU while waiting (Xvfb $display)"
  run_idle "text page (keywait)" "$kw" --frontend=window
  run_idle "graphics (gfxwait)" "$build/bench/gfxwait"
  run_idle "kvordesk's desktop with its clock" "$build/bin/kvordesk" --frontend=window
  (cd "$tmp" && run_idle "assignment, polling with DOS idle calls" "$build/bin/assignment" --frontend=window)
  echo "== window: kortex's title animation"
  "$build/bin/kortex" >/dev/null 2>&1 &
  local pid=$!
  sleep 2
  local t
  t="$(ticks "$pid" 10)"
  echo "kortex title: $t ticks over 10 s = $((t / 10)) % of a core"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

for part in "${parts[@]}"; do
  case "$part" in
    terminal | start | window) "$part" ;;
    *) echo "unknown part: $part (terminal, start, window)" >&2; exit 2 ;;
  esac
done
