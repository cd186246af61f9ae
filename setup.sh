#!/usr/bin/env bash
# Qorivo set-up on Debian 12.
#   ./setup.sh run    install what is missing, build Qorivo and its Data folder, start Qorivo
#   ./setup.sh test   install what is missing, build everything, run every test headless, the
#                     journey under valgrind memcheck, and every test again in a second build with
#                     AddressSanitizer and UBSan (build-asan)
#   ./setup.sh sanitize   only the sanitizer build and its tests
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake g++ pkg-config
  qt6-base-dev qt6-declarative-dev qt6-charts-dev qt6-multimedia-dev qt6-qpa-plugins
  libqt6sql6-sqlite libqt6opengl6-dev libgl-dev libglx-dev libvulkan-dev
  qml6-module-qtquick qml6-module-qtqml-workerscript qml6-module-qtquick-window
  qml6-module-qtquick-layouts qml6-module-qtquick-controls qml6-module-qtquick-templates
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-webengine-dev qt6-translations-l10n
  fonts-noto-cjk
  xvfb xauth xdotool valgrind ccache
  desktop-file-utils appstream
)

mode=${1:-}
case "$mode" in
  run|test|sanitize) ;;
  *) echo "usage: ./setup.sh run|test|sanitize" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  if [ "$(id -u)" = 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Some Debian packages are missing. Install them as root, then run this again:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
fi

jobs=$(nproc 2>/dev/null || echo 2)

# Every test again in a second build with AddressSanitizer and UndefinedBehaviorSanitizer; the
# tests carry the sanitizers' options themselves (tests/CMakeLists.txt).
sanitizer_run() {
  echo "== The tests under AddressSanitizer and UndefinedBehaviorSanitizer"
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DQORIVO_SANITIZE=ON -DQORIVO_BUILD_BENCH=OFF
  cmake --build build-asan -j "$jobs"
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 1200
}

headless() {
  export QT_QPA_PLATFORM=offscreen
  # Headless sessions often lack a runtime folder; give the tests a private one.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
  fi
}

if [ "$mode" = sanitize ]; then
  headless
  export CCACHE_BASEDIR="$PWD"
  sanitizer_run
  exit 0
fi
# Cached objects are shared between checkouts in different folders.
export CCACHE_BASEDIR="$PWD"
# ccache keeps repeated builds of the same sources short (CI and the sanitizer build share it).
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
cmake --build build -j "$jobs"

if [ "$mode" = run ]; then
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting Qorivo on a virtual screen (xvfb-run)." >&2
    exec xvfb-run -a -s "-screen 0 1280x800x24" build/bin/qorivo
  fi
  exec build/bin/qorivo
fi

headless
# The journey under valgrind's memcheck: no invalid read or write, no use of freed memory.
# Qt's JavaScript engine and its regular expressions run interpreted there (a JIT writes code
# valgrind cannot follow).
echo "== The journey under memcheck"
(cd build/bin && QV4_FORCE_INTERPRETER=1 QT_ENABLE_REGEXP_JIT=0 QT_QUICK_BACKEND=software \
  valgrind --tool=memcheck --error-exitcode=99 --track-origins=no --num-callers=30 \
    --suppressions="$OLDPWD/tests/valgrind/qt.supp" \
    ../tests/test_journey --gtest_brief=1)

ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

sanitizer_run
