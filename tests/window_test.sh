#!/usr/bin/env bash
# Runs the real game in a real window, on an X server of its own.
set -euo pipefail
game=$(realpath "$1/tessaryn")

fail() {
  echo "$*" >&2
  exit 1
}

# A measure of the whole display, from 0 to 100. The logo stands on white and the menu in deep blue space.
measure() { xwd -root -silent | convert xwd:- -sample 64x64! -format "%[fx:int(100*($1))]" info:; }
shows_logo() { (($(measure mean.g) > 70)); }
shows_menu() { (($(measure mean.b-mean.r) > 10)); }

await() {
  local deadline=$((SECONDS + 60))
  until "$1"; do
    kill -0 "$pid" 2>/dev/null || fail "The game ended before: $1"
    ((SECONDS < deadline)) || fail "Never: $1"
  done
}

launch() {
  (cd / && exec "$game") &
  pid=$!
  await shows_logo
}

if [[ ${2:-} == on-display ]]; then
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  launch
  xdotool key Escape
  wait "$pid" || fail "Escape on the logo ended the game with status $?"

  launch
  await shows_menu
  kill -TERM "$pid"
  wait "$pid" || fail "SIGTERM ended the game with status $?"
  exit
fi

XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
export XDG_DATA_HOME SDL_AUDIODRIVER=none-at-all
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

for size in 2048x1536 2880x1800 1920x1080; do
  xvfb-run --auto-servernum --server-args="-screen 0 ${size}x24" bash "$0" "$1" on-display || fail "at $size"
done

if complaint=$(env -u DISPLAY timeout 20 "$game" 2>&1); then fail "The game ran without a display"; fi
[[ $complaint == *display* ]] || fail "Unclear complaint without a display: $complaint"
