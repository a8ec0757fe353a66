#!/usr/bin/env bash
# ./build.sh run   install what is missing, build a release build, start the program
# ./build.sh test  install what is missing, build and run every test (the text tests also
#                  for the other languages and editions), again under
#                  AddressSanitizer + UndefinedBehaviorSanitizer, then short fuzz runs
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)
jobs=$(nproc)

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev fonts-liberation fonts-dejavu-core fonts-urw-base35
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  libopsin-java default-jre-headless python3-rdkit
  xvfb xauth openbox xdotool imagemagick x11-utils python3 qpdf
  cups printer-driver-cups-pdf poppler-utils desktop-file-utils shared-mime-info xdg-utils file
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "== installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

configure_build() { # dir, then cmake arguments
  local dir=$1; shift
  cmake -S "$here" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

cmd=${1:-}
case "$cmd" in
  run)
    install_missing
    configure_build build/release -DCMAKE_BUILD_TYPE=Release -DWITH_TESTS=OFF -DWITH_BENCH=OFF
    if [ -x build/release/chemsheets ]; then
      exec build/release/chemsheets "${@:2}"
    fi
    out="$here/build/sample-page"
    build/release/tools/render-markup/render-markup --png "$out" tests/engine/fixtures/sample-page.txt
    echo "The sample page is in $out-1.png"
    ;;
  test)
    install_missing
    echo "== build and test (with the ESP+QUEN, DEU+QUEN and ENG+TEQA programs and text tests)"
    configure_build build/debug -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWITH_VARIANTS=ON
    (cd build/debug && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" -LE desktop)

    echo "== desktop smoke test (Xvfb, openbox, xdotool)"
    tests/desktop/smoke_test.sh build/debug/chemsheets

    echo "== install into a temporary prefix and start the installed program"
    tests/desktop/install_test.sh build/debug

    echo "== build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
    # -O1 keeps the exhaustive property tests quick enough under the sanitizers.
    san="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1"
    configure_build build/asan -DCMAKE_BUILD_TYPE=Debug -DWITH_QT=OFF -DWITH_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$san" -DCMAKE_EXE_LINKER_FLAGS="$san"
    (cd build/asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j "$jobs")

    echo "== fuzz"
    fz="-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer"
    configure_build build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DWITH_QT=OFF -DWITH_TESTS=OFF -DWITH_BENCH=OFF -DWITH_FUZZ=ON -DCMAKE_CXX_FLAGS="$fz"
    secs=${FUZZ_SECONDS:-30}
    for f in build/fuzz/tests/fuzz/fuzz_*; do
      [ -x "$f" ] || continue
      name=$(basename "$f")
      work="build/fuzz/corpus-$name"
      mkdir -p "$work"
      dict=()
      [ -f "tests/fuzz/${name#fuzz_}.dict" ] && dict=(-dict="tests/fuzz/${name#fuzz_}.dict")
      echo "-- $name for ${secs}s"
      "$f" -max_total_time="$secs" -rss_limit_mb=4096 -print_final_stats=0 "${dict[@]}" "$work" "tests/fuzz/corpus/${name#fuzz_}" 2>&1 | tail -n 3
    done
    echo "== all tests passed"
    ;;
  *)
    echo "usage: ./build.sh run | test" >&2
    exit 2
    ;;
esac
