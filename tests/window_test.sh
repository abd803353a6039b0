#!/usr/bin/env bash
# Runs the real game in a real window, on an X server of its own, and without a display or one of its assets.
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

# Milliseconds, in any locale.
now() {
  local micro=${EPOCHREALTIME//[.,]/}
  echo $((micro / 1000))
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
  logo_seen=$(now)
  await shows_menu
  # The logo stays for 170 steps and the loading room for 55, which at 60 steps a second is 3.75 s.
  elapsed=$(($(now) - logo_seen))
  ((elapsed > 3400 && elapsed < 6000)) || fail "The main menu came $elapsed ms after the logo"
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
(($(wc -l <<<"$complaint") == 1)) || fail "More than one line without a display: $complaint"

# A build that has lost one of its baked files names it before it looks for a display.
baked=$(sed -n 's/^TESSARYN_BAKED_DIR:PATH=//p' "$1/CMakeCache.txt")
copy=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME" "$copy"' EXIT
mkdir "$copy/bin"
cp "$game" "$copy/bin/"
copied_baked=$(realpath -m "$copy/bin/$(realpath --relative-to="$1" "$baked")")
cp -rs "$baked" "$copied_baked"
lost=$(grep -m1 '\.wav$' "$baked/manifest.txt")
rm "$copied_baked/$lost"
if complaint=$(env -u DISPLAY timeout 20 "$copy/bin/tessaryn" 2>&1); then fail "The game ran without $lost"; fi
[[ $complaint == *"$lost"*missing* && $(wc -l <<<"$complaint") == 1 ]] || fail "Unclear complaint: $complaint"
