#!/usr/bin/env bash
# The page readers and the Update before and after the page tree, side by
# side. "Before" is a worktree at c8edc07, where every reader still searched
# a respelling of the page bytes: the readers' benchmark, the run helper it
# shares with the Update benchmark and this folder's CMake file (which links
# Gumbo for the bare parse) are copied there and nothing else; its own
# Update benchmark stays as it was. "After" is this checkout. Both are built,
# then `tw_bench readers`, `update` and `update_research` run in each, the
# two sides taking turns, RUNS times (default 3), each run headed by the
# load average.
#   bash bench/before_after.sh [RUNS]
# TW_BEFORE_TREE names the before worktree (default: ../bench-before beside
# this checkout); it is made when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
after=$PWD
before=${TW_BEFORE_TREE:-$(dirname "$after")/bench-before}
runs=${1:-3}
[ -d "$before" ] || git worktree add "$before" c8edc07 --detach
cp bench/bench_readers.cpp bench/SampleRun.h bench/SampleRun.cpp bench/CMakeLists.txt "$before/bench/"
bash tools/build.sh tw_bench >/dev/null
(cd "$before" && bash tools/build.sh tw_bench >/dev/null)
for i in $(seq "$runs"); do
  for side in before after; do
    tree=$after
    [ "$side" = before ] && tree=$before
    for name in readers update update_research; do
      echo "== $side $name, run $i, load average $(cut -d' ' -f1-3 /proc/loadavg)"
      "$tree/build/bench/tw_bench" "$name" 2>/dev/null
    done
  done
done
