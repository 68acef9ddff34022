#!/usr/bin/env bash
# Reads again what the readers of a commit read right, for the check that
# no later change reads it wrong (tests/shell/tst_keptviews.cpp), and writes
# it to tests/shell/golden/keptviews.txt.
#   bash tools/keptviews.sh [COMMIT]
# COMMIT names the readers (default: those the data names now). Run it
# with the commit before a change of the readers; again, with the same
# commit, once the site's pages or the template changed (the check says
# so); and with a newer commit to take it as the "before" (after a round of
# the readers lands, or with the commit that changes on purpose what a view
# of the plain site shows).
#
# The commit is checked out in a worktree of its own (made and removed
# here), where this checkout's sample site, template, check and
# tst_keptviews.cpp replace its own, so both sides read the same pages and
# draw the same views; only the readers are the commit's. The class is
# built there as a small executable of its own (tw_keptviews) and writes
# the data instead of checking it. Where the commit's program no longer
# builds with this checkout's test files, the build says where.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD
data=tests/shell/golden/keptviews.txt
commit=${1:-$(awk -F'\t' '$1 == "readers" { print $2 }' "$data" 2>/dev/null || true)}
[ -n "$commit" ] || { echo "name the commit whose readers to read with" >&2; exit 2; }
commit=$(git rev-parse --verify "$commit^{commit}")
tree=$(mktemp -d "${TMPDIR:-/tmp}/keptviews.XXXXXX")
cleanup() { git worktree remove --force "$tree" >/dev/null 2>&1 || rm -rf "$tree"; }
trap cleanup EXIT
git worktree add --detach "$tree" "$commit" >/dev/null
for f in tools/samplesite tests/common/PageRewrites.h tests/common/PageRewrites.cpp tests/shell/RewriteCheck.h \
  tests/shell/tst_keptviews.cpp; do
  rm -rf "${tree:?}/$f"
  cp -r "$f" "$tree/$f"
done
if ! grep -q tw_keptviews "$tree/tests/CMakeLists.txt"; then
  cat >>"$tree/tests/CMakeLists.txt" <<'EOF'
add_executable(tw_keptviews shell/tst_keptviews.cpp testmain.cpp)
target_link_libraries(tw_keptviews PRIVATE tw_testcommon)
add_dependencies(tw_keptviews samplesite)
EOF
fi
(cd "$tree" && TW_JOBS=${TW_JOBS:-4} bash tools/build.sh tw_keptviews samplesite)
out=$(mktemp "${TMPDIR:-/tmp}/keptviews.data.XXXXXX")
{
  echo "# What the readers of the commit below read right: every view of the plain site's full Update"
  echo "# (port left out), and for each seed of the site's templates the hash of its pages and the views"
  echo "# that differed from the plain ones. Written by tools/keptviews.sh; tests/shell/tst_keptviews.cpp"
  echo "# checks that nothing read right here reads wrong now."
  printf 'readers\t%s\n' "$commit"
} >"$out"
TW_KEPTVIEWS_RECORD=$out QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='qt.qpa.*=false' \
  "$tree/build/tests/tw_keptviews" tst_keptviews >/dev/null
mkdir -p "$(dirname "$here/$data")"
mv "$out" "$here/$data"
echo "$data: read with the readers of $commit"
