#!/usr/bin/env bash
# tools/check-program-libraries.sh MODULE PROGRAM...: every program starts
# with the C and C++ run times and zlib only (no display or audio library),
# and exports every piece of the machine the window MODULE calls back into.
set -euo pipefail
module="$1"
shift
allowed='^(libc|libm|libstdc\+\+|libgcc_s|libz|libasan|libubsan|ld-linux-.*)\.so'
needs="$(nm -D --undefined-only "$module" | awk '$2 ~ /^_ZNK?2pc/ {print $2}' | sort -u)"
status=0
for p in "$@"; do
  while read -r lib; do
    if ! [[ "$lib" =~ $allowed ]]; then
      echo "$p needs $lib at start"
      status=1
    fi
  done < <(readelf -d "$p" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  missing="$(comm -23 <(echo "$needs") <(nm -D --defined-only "$p" | awk '{print $3}' | sort -u))"
  if [[ -n "$missing" ]]; then
    echo "$p does not export what the window module calls:"
    echo "$missing" | c++filt | sed 's/^/  /'
    status=1
  fi
done
exit $status
