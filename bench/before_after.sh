#!/usr/bin/env bash
# The page readers and the Update before and after a change, side by side.
# "Before" is a worktree at TW_BEFORE_COMMIT (default c8edc07, where every
# reader still searched a respelling of the page bytes): the readers' and
# the Update's benchmarks, the run helper they share, the delaying relay and
# this folder's CMake file (which links Gumbo for the bare parse) are copied
# there and nothing else, so both sides time the same runs against the same
# sample site (this checkout's, TW_BENCH_SITE). "After" is this checkout. Both are
# built, then the benchmarks named by TW_BENCHES (default `readers update
# update_research`) run in each, the two sides taking turns, RUNS times
# (default 3), each run headed by the load average. The Update through a
# network's latency: TW_BENCHES=update_latency.
#   bash bench/before_after.sh [RUNS]
# TW_BEFORE_TREE names the before worktree (default: ../bench-before beside
# this checkout); it is made when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
after=$PWD
commit=${TW_BEFORE_COMMIT:-c8edc07}
before=${TW_BEFORE_TREE:-$(dirname "$after")/bench-before}
runs=${1:-3}
benches=${TW_BENCHES:-readers update update_research}
[ -d "$before" ] || git worktree add "$before" "$commit" --detach
cp bench/bench_readers.cpp bench/bench_update.cpp bench/SampleRun.h bench/SampleRun.cpp bench/DelayRelay.h \
  bench/DelayRelay.cpp bench/CMakeLists.txt "$before/bench/"
bash tools/build.sh tw_bench samplesite >/dev/null
(cd "$before" && bash tools/build.sh tw_bench >/dev/null)
export TW_BENCH_SITE="$after/build/tools/samplesite/samplesite"
for i in $(seq "$runs"); do
  for side in before after; do
    tree=$after
    [ "$side" = before ] && tree=$before
    for name in $benches; do
      echo "== $side $name, run $i, load average $(cut -d' ' -f1-3 /proc/loadavg)"
      "$tree/build/bench/tw_bench" "$name" 2>/dev/null
    done
  done
done
