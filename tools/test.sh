#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole suite headless, then
# its offscreen cases again under a Turkish locale.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 300
# The offscreen cases again on a desktop in another language, with a decimal
# comma and a dotless i, in a far time zone.
LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8 TZ=Pacific/Chatham \
  ctest --test-dir build --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 300 -LE x11
