#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program or runs the
# tests. Each command installs only the Debian packages it needs.
#   sudo ./setup.sh run [PUZZLE.sdk]   build the programs and start the window
#   sudo ./setup.sh test               build and run every test suite (build/)
#   sudo ./setup.sh sanitize           the sanitizer stage: fuzzing and random
#                                      events under AddressSanitizer (build-asan/),
#                                      the tool's batches under ThreadSanitizer (build-tsan/)
#   sudo ./setup.sh package            build the Debian package into build/ and check it
set -euo pipefail
cd "$(dirname "$0")"

# the programs: compiler, Qt, the four OpenCV modules the picture reader
# uses and libjpeg, which tells a JPEG without its end marker from one cut
# short, the tool's argument and JSON libraries, Qt's translation tools and
# its own translations; Arial is Liberation Sans, and Noto CJK draws Chinese
# and Japanese
run_packages=(build-essential cmake ninja-build ccache qt6-base-dev fonts-liberation
              libcli11-dev nlohmann-json3-dev libopencv-core-dev libopencv-imgproc-dev
              libopencv-imgcodecs-dev libopencv-objdetect-dev libjpeg-dev
              qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-cjk)
# the suites: GoogleTest, Qt's private headers for the accessibility tests,
# the checkers of the install tree, poppler for the PDF pages, and a private
# X server, session bus and AT-SPI bus for the X11 and screen reader tests,
# with Orca, the screen reader that must speak the status line
test_packages=(libgtest-dev libgmock-dev qt6-base-private-dev desktop-file-utils
               shared-mime-info appstream man-db groff-base bash-completion poppler-utils
               xvfb xauth xdotool xclip dbus at-spi2-core python3-pyatspi orca)
# the sanitizer builds use clang and its sanitizer and fuzzer runtimes
sanitize_packages=(clang libclang-rt-14-dev)
# the package: CPack's dpkg tools and lintian
package_packages=(dpkg-dev file lintian)

install_missing() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# build as the user who called sudo, so the build folders stay theirs
as_user=()
if [[ $EUID -eq 0 && -n "${SUDO_USER:-}" && "${SUDO_USER}" != root ]]; then
  as_user=(runuser -u "$SUDO_USER" --)
fi
jobs=$(nproc)

# configure FOLDER CMAKE-ARGUMENTS...: a new folder is made with Ninja, one
# made before keeps its generator
configure() {
  local folder=$1 generator=()
  shift
  [[ -f $folder/CMakeCache.txt ]] || generator=(-G Ninja)
  "${as_user[@]}" cmake -S . -B "$folder" "${generator[@]}" "$@" >/dev/null
}

# build [TARGET...]: the Release build in build/, with the suites when the
# tests run; the timing tools are left out (see the README's benchmarks)
build() {
  local tests=OFF targets=()
  [[ $command == test ]] && tests=ON
  configure build -DCMAKE_BUILD_TYPE=Release -DSUDOKU_BUILD_TESTS=$tests -DSUDOKU_BUILD_BENCHMARKS=OFF
  (($#)) && targets=(--target "$@")
  "${as_user[@]}" cmake --build build -j "$jobs" "${targets[@]}"
}

# AddressSanitizer and UndefinedBehaviorSanitizer (and the standard
# library's own checks): a short fuzzing run of each fuzz target and a run of
# random events against the window.
sanitize() {
  local fuzz_seconds=10 monkey_events=5000
  if [[ -n "${CI:-}" ]]; then fuzz_seconds=40; monkey_events=20000; fi
  configure build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DSUDOKU_SANITIZE=ON -DSUDOKU_FUZZ=ON \
    -DSUDOKU_BUILD_BENCHMARKS=OFF
  "${as_user[@]}" cmake --build build-asan -j "$jobs" --target puzzle_fuzzer search_fuzzer cli_fuzzer saved_game_fuzzer picture_fuzzer technique_fuzzer monkey
  local target corpus
  for target in puzzle search cli saved_game picture technique; do
    corpus=$("${as_user[@]}" mktemp -d)
    cp fuzz/corpus/"$target"/* "$corpus"/
    echo "fuzzing ${target}_fuzzer for ${fuzz_seconds} s"
    ( cd "$corpus" && "${as_user[@]}" "$OLDPWD"/build-asan/bin/"${target}"_fuzzer \
        -max_total_time="$fuzz_seconds" -max_len=4096 -timeout=10 -print_final_stats=1 . 2>&1 ) |
      grep -E 'stat::number_of_executed_units|INITED|DONE|Done|ERROR|SUMMARY|cov:.*(INITED|DONE)' || true
    if compgen -G "$corpus/crash-*" >/dev/null || compgen -G "$corpus/leak-*" >/dev/null ||
       compgen -G "$corpus/timeout-*" >/dev/null; then
      mkdir -p fuzz-failures && cp "$corpus"/crash-* "$corpus"/leak-* "$corpus"/timeout-* fuzz-failures/ 2>/dev/null || true
      echo "${target}_fuzzer found a failing input (copied to fuzz-failures/)" >&2
      exit 1
    fi
    rm -rf "$corpus"
  done
  echo "random events against the window: ${monkey_events}"
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
    "${as_user[@]}" ./build-asan/bin/monkey --events "$monkey_events" --seed "$RANDOM"
  thread_sanitize
}

# ThreadSanitizer on the command-line tool alone (build-tsan/): the tests of
# its ordered loop, then short batches on four jobs, which must print what
# one job prints.
thread_sanitize() {
  configure build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DSUDOKU_TSAN=ON -DSUDOKU_BUILD_BENCHMARKS=OFF
  "${as_user[@]}" cmake --build build-tsan -j "$jobs" --target sudoku-melvane-cli parallel_batch_tests
  local tsan="halt_on_error=1 exitcode=66" cli=./build-tsan/bin/sudoku-melvane-cli
  echo "ThreadSanitizer: the ordered loop and parallel batches"
  TSAN_OPTIONS="$tsan" "${as_user[@]}" ./build-tsan/bin/parallel_batch_tests --gtest_brief=1
  local batch command one four
  batch=$(cat tests/data/top.txt tests/data/hardest.txt)
  # fiendish puzzles come from the seed pool, which the first of the jobs builds
  for command in "solve -" "rate -" "generate --level hard --count 8 --seed 1" \
                 "generate --level fiendish --count 8 --seed 1"; do
    # word splitting of $command is meant: it holds the command and its arguments
    # shellcheck disable=SC2086
    one=$(TSAN_OPTIONS="$tsan" "${as_user[@]}" $cli $command --jobs 1 <<<"$batch")
    # shellcheck disable=SC2086
    four=$(TSAN_OPTIONS="$tsan" "${as_user[@]}" $cli $command --jobs 4 <<<"$batch")
    if [[ "$one" != "$four" ]]; then
      echo "'$command' on four jobs printed something else than on one" >&2
      exit 1
    fi
  done
}

# The Debian package, built apart in build-deb/ with the hardening flags
# Debian builds its own packages with, then copied into build/ and checked
# by lintian. Games keep their programs in /usr/games.
package() {
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  configure build-deb -DCMAKE_BUILD_TYPE=Release \
    -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_BENCHMARKS=OFF -DCMAKE_INSTALL_BINDIR=games \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
  "${as_user[@]}" cmake --build build-deb -j "$jobs" --target sudoku-melvane sudoku-melvane-cli manual_pages
  rm -f build-deb/*.deb
  ( cd build-deb && "${as_user[@]}" cpack )
  "${as_user[@]}" mkdir -p build
  local deb
  deb=$(cd build-deb && ls ./*.deb)
  "${as_user[@]}" cp "build-deb/$deb" build/
  echo "lintian build/${deb#./}"
  "${as_user[@]}" lintian --fail-on error "build/${deb#./}"
  # the handbook that "help" opens when offline
  if ! dpkg-deb -c "build/${deb#./}" | grep -q '/usr/share/sudoku-melvane/handbook.html$'; then
    echo "the package lacks the handbook" >&2
    exit 1
  fi
  echo "package: build/${deb#./}"
}

command=${1:-run}
case "$command" in
  run)
    shift || true
    install_missing "${run_packages[@]}"
    build sudoku-melvane sudoku-melvane-cli
    exec "${as_user[@]}" ./build/bin/sudoku-melvane "$@"
    ;;
  test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    build
    cd build
    QT_QPA_PLATFORM=offscreen "${as_user[@]}" ctest --output-on-failure -j "$jobs"
    ;;
  sanitize)
    install_missing "${run_packages[@]}" "${test_packages[@]}" "${sanitize_packages[@]}"
    sanitize
    ;;
  package)
    install_missing "${run_packages[@]}" "${package_packages[@]}"
    package
    ;;
  *)
    echo "usage: $0 run [PUZZLE.sdk] | test | sanitize | package" >&2
    exit 2
    ;;
esac
