#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display and no sound card.
#   ./test.sh [sanitize] [options of ctest, such as -R Storage]
set -euo pipefail
cd -P "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh

preset=release
if [[ ${1:-} == sanitize ]]; then
  preset=sanitize
  shift
fi

install_missing "${game_packages[@]}" "${test_packages[@]}"
# Configuring again picks up the test packages if the game was first built without them.
if is_configured "$preset"; then
  cmake --preset "$preset"
else
  cmake --preset "$preset" --fresh
fi
cmake --build --preset "$preset"
exec ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
