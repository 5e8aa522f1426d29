#!/usr/bin/env bash
# Installs what Rostera needs on Debian 12, builds it, makes an empty encrypted
# database when there is none, then starts the program (run) or the tests (test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-translations-l10n
          libsqlcipher-dev sqlcipher libicu-dev libharfbuzz-dev libgtest-dev fonts-ipafont fonts-ipaexfont fonts-ipamj-mincho
          fonts-noto-cjk fonts-urw-base35 fonts-lmodern
          poppler-utils cmark-gfm skkdic-extra desktop-file-utils cups-daemon cups-client
          qtkeychain-qt6-dev gnome-keyring dbus-daemon dbus-bin man-db
          dpkg-dev lintian)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j 2

db="${ROSTERA_DB:-build/bin/data.mdb}"
[ -s "$db" ] || build/bin/rostera-initdb "$db"  # an empty file is what a killed creation left

case "${1:-run}" in
  run) exec build/bin/rostera ;;
  test) QT_QPA_PLATFORM=offscreen exec ctest --test-dir build --output-on-failure -j 2 ;;
  *) echo "usage: $0 [run|test]" >&2; exit 2 ;;
esac
