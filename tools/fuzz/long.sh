#!/usr/bin/env bash
# tools/fuzz/long.sh [FUZZ_BIN_DIR] [RUNS] [TARGET...]: the long fuzz runs.
# FUZZ_FLAGS adds libFuzzer options (e.g. -max_len=2048); FUZZ_JOBS=N splits
# the executions over N workers sharing one corpus (their counts are summed).
# Runs each libFuzzer target (built by ./test in build-fuzz/fuzz) for RUNS
# executions (default 1000000) from its seeds, one after the other, and
# prints a line per target: executions, seconds, and whether it found
# anything (the input that fails is kept under build-fuzz/long/).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bin="$(cd "${1:-$root/build-fuzz/fuzz}" && pwd)"
runs="${2:-1000000}"
shift 2 2>/dev/null || shift $#
declare -A seeds=(
  [altvyb_datafile_fuzz]=programs/altvyb/tests/fuzz-corpus
  [assignment_data_file_fuzz]=programs/assignment/tests/fuzz-corpus
  [assignment_help_fuzz]=libraries/assignment-screen/tests/fuzz/help
  [clusters_datafile_fuzz]=programs/recognition/clusters/tests/fuzz-corpus
  [framework_editor_fuzz]=platform/framework/tests/fuzz/editor
  [dos_paths_fuzz]=platform/pc/tests/fuzz/dos_paths
  [gw_dialog_fuzz]=libraries/gw/tests/fuzz/dialog
  [gw_raster_font_fuzz]=libraries/gw/tests/fuzz/raster_font
  [gw_resource_fuzz]=libraries/gw/tests/fuzz/resource
  [gw_soft_font_fuzz]=libraries/gw/tests/fuzz/soft_font
  [gw_stroke_font_fuzz]=libraries/gw/tests/fuzz/stroke_font
  [kvordesk_task_file_fuzz]=programs/kvordesk/tests/fuzz/task_file
  [number_readers_fuzz]=libraries/screen-kit/tests/fuzz/numbers
  [r_48_72_results_fuzz]=programs/r_48_72/tests/fuzz-corpus
  [script_fuzz]=platform/pc/tests/fuzz/script
  [tavrimon_data_file_fuzz]=programs/tavrimon/tests/fuzz-corpus
  [term_input_fuzz]=platform/pc/tests/fuzz/term_input
  [voradex_help_file_fuzz]=programs/voradex/tests/fuzz/help
  [voradex_model_file_fuzz]=programs/voradex/tests/fuzz/model
)
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=($(printf '%s\n' "${!seeds[@]}" | sort))
work="$root/build-fuzz/long"
status=0
for t in "${targets[@]}"; do
  [[ -x "$bin/$t" ]] || { echo "$t: not built"; status=1; continue; }
  mkdir -p "$work/$t" "$work/$t.logs"
  rm -f "$work/$t.logs"/fuzz-*.log
  start=$(date +%s)
  jobs="${FUZZ_JOBS:-1}"
  each=$(( (runs + jobs - 1) / jobs ))
  workers=()
  [[ $jobs -gt 1 ]] && workers=(-jobs="$jobs" -workers="$jobs")
  # Workers log to fuzz-N.log in the logs directory; libFuzzer copies the logs to its output.
  # shellcheck disable=SC2086
  (cd "$work/$t.logs" && "$bin/$t" "${workers[@]}" -runs="$each" -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 ${FUZZ_FLAGS:-} -artifact_prefix="$work/$t-" \
     "$work/$t" "$root/${seeds[$t]}" >"$work/$t.log" 2>&1)
  rc=$?
  secs=$(( $(date +%s) - start ))
  done_runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t.log" | grep -o '[0-9]*$' |
    awk '{ n += $1 } END { if (NR) print n }')
  if [[ $rc -eq 0 ]]; then
    echo "$t: ${done_runs:-?} executions in ${secs} s, no finding"
  else
    echo "$t: FINDING after ${done_runs:-?} executions (see $work/$t.log)"
    status=1
  fi
done
exit $status
