#!/usr/bin/env bash
# run.sh FUZZER SEED_DIR WORK_DIR: a short libFuzzer run from the seeds.
set -euo pipefail
fuzzer="$1" seeds="$2" work="$3"
mkdir -p "$work"
exec "$fuzzer" -max_total_time="${FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=0 "$work" "$seeds" 2>&1 | tail -5
