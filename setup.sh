#!/usr/bin/env bash
# Installs what is missing, builds, and then starts the program or runs all
# tests.
#   sudo ./setup.sh run [PUZZLE.sdk]   build and start the program
#   sudo ./setup.sh test               build and run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation qqwing desktop-file-utils clang)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# build as the user who called sudo, so the build folder stays theirs
as_user=()
if [[ $EUID -eq 0 && -n "${SUDO_USER:-}" && "${SUDO_USER}" != root ]]; then
  as_user=(runuser -u "$SUDO_USER" --)
fi

build() {
  "${as_user[@]}" cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  "${as_user[@]}" cmake --build build -j "$(nproc)"
}

case "${1:-run}" in
  run)
    shift || true
    build
    exec "${as_user[@]}" ./build/bin/sudoku-melvane "$@"
    ;;
  test)
    build
    cd build
    QT_QPA_PLATFORM=offscreen "${as_user[@]}" ctest --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 run [PUZZLE.sdk] | test" >&2
    exit 2
    ;;
esac
