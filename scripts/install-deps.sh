#!/usr/bin/env bash
# The Debian/Ubuntu packages the editor and its tests need; only the missing
# ones are installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qt6-base-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
  libgtest-dev
  libcli11-dev nlohmann-json3-dev python3-jsonschema bash-completion
  # The terminal program's pipe test edits an export on its way back as its
  # users do, with jq.
  jq
  xvfb xauth xdotool x11-utils
  fonts-liberation fonts-dejavu-core
  # Kana for the names of the Japanese games in Quorvane PC: the smallest
  # of Debian's Japanese fonts (2 MB), which Qt finds through fontconfig as
  # a fallback; DejaVu already has the European games' accented letters.
  fonts-vlgothic
  at-spi2-core python3-pyatspi dbus
  desktop-file-utils librsvg2-bin
  dpkg-dev file
  fusefat dosfstools
)

"$(dirname "$0")/install-packages.sh" "${packages[@]}"
# The tests of Quorvane Web run in make test as well.
exec "$(dirname "$0")/install-web-deps.sh"
