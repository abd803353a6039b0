#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd -P "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

install_missing "${game_packages[@]}"
if ! is_configured release; then
  echo "Building Tessaryn. The first time, this takes a few minutes."
  cmake --preset release --fresh
fi
cmake --build --preset release --target tessaryn
exec build/release/tessaryn
