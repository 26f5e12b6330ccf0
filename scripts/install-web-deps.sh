#!/usr/bin/env bash
# The Debian packages Quorvane Web is built and tested with: emscripten for
# the model in WebAssembly, Node for the page's build and the binding's
# tests, chromium for the tests in a browser. Only the missing ones are
# installed.
set -euo pipefail

packages=(emscripten nodejs chromium)
# Debian's nodejs leaves npm to a package of its own; Node's own packages
# bring npm along and conflict with Debian's npm.
command -v npm >/dev/null || packages+=(npm)

exec "$(dirname "$0")/install-packages.sh" "${packages[@]}"
