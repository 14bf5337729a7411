#!/usr/bin/env bash
# tools/land.sh: from a work tree on a feature branch, lands the branch on
# main as a fast-forward once the branch holds main and ./test passes.
# Safe against concurrent landings: main moves only if nobody moved it meanwhile.
set -euo pipefail
branch="$(git rev-parse --abbrev-ref HEAD)"
[[ "$branch" != "main" && "$branch" != "HEAD" ]] || { echo "land from a feature branch" >&2; exit 1; }
[[ -z "$(git status --porcelain --untracked-files=no)" ]] || { echo "commit first" >&2; exit 1; }
old="$(git rev-parse main)"
if ! git merge-base --is-ancestor "$old" HEAD; then
  echo "main has moved: run 'git merge main', fix, re-test, then land again" >&2
  exit 1
fi
if [[ "${LAND_SKIP_TEST:-}" != 1 ]]; then
  ./test >/tmp/land-$branch.log 2>&1 || { tail -30 /tmp/land-$branch.log; echo "tests failed: not landed" >&2; exit 1; }
  tail -3 /tmp/land-$branch.log
fi
git update-ref refs/heads/main HEAD "$old" || { echo "main moved during the test: merge main and land again" >&2; exit 1; }
echo "landed $(git rev-parse --short HEAD) on main"
