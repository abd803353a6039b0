#!/usr/bin/env bash
# Runs the real game in a real window, on an X server of its own, without a display, and with damaged assets.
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

# Presses and lets go over a place on a 1920x1080 display, slowly enough for a step to see each.
tap() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

# From the menu through the story and the boosters into the first battle, firing at the sky.
if [[ ${2:-} == in-battle ]]; then
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  launch
  await shows_menu
  sleep 1
  tap 1530 580 # Play
  sleep 3
  tap 960 540 # the story's pages
  sleep 4
  tap 960 300
  sleep 3
  tap 1390 920 # Play, without boosters
  sleep 5
  tap 1290 950 # past the card of the first enemy
  sleep 2
  for x in 400 700 1000 1300 1600; do
    tap "$x" 300
    sleep 0.5
  done
  sleep 2
  kill -0 "$pid" || fail "The battle ended the game"
  kill -TERM "$pid"
  wait "$pid" || fail "SIGTERM ended the battle with status $?"
  exit
fi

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

# Started with its streams closed or broken, each time under a save in UTF-16 that it complains of at
# once, the game still shows the menu and still ends cleanly. A row gives the signals sent on the menu,
# of which only the last may end the game, and how the game is started.
if [[ ${2:-} == complaining ]]; then
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  # A pipe that nobody reads any more, as when the program that the game's stderr went into has ended.
  exec {gone}> >(:)
  wait $!
  homes=$XDG_DATA_HOME
  launches=(
    'TERM|"$game" 2>&-'
    'TERM|"$game" >&- 2>&-'
    'TERM|"$game" 2>&$gone'
    # Whatever the hang-ups of the shell that runs this test.
    'HUP|env --default-signal=HUP "$game" 2>"$XDG_DATA_HOME/said"'
    'HUP TERM|env --ignore-signal=HUP "$game" 2>"$XDG_DATA_HOME/said"'
  )
  for launch in "${launches[@]}"; do
    signals=${launch%%|*}
    XDG_DATA_HOME=$(mktemp -d -p "$homes")
    mkdir "$XDG_DATA_HOME/Tessaryn"
    printf '[Progress]\r\nCoins=500\r\n' | iconv -f UTF-8 -t UTF-16 >"$XDG_DATA_HOME/Tessaryn/VLX.ini"
    (cd / && eval "exec ${launch#*|}") &
    pid=$!
    await shows_menu
    for signal in $signals; do
      kill -"$signal" "$pid"
      [[ $signal == "${signals##* }" ]] || { sleep 1 && kill -0 "$pid"; } || fail "SIG$signal ended: $launch"
    done
    deadline=$((SECONDS + 5))
    while kill -0 "$pid" 2>/dev/null; do
      ((SECONDS < deadline)) || { kill -KILL "$pid" && fail "SIG$signal did not end: $launch"; }
      sleep 0.1
    done
    wait "$pid" || fail "SIG$signal ended with status $?: $launch"
    [[ ! -e $XDG_DATA_HOME/said ]] || grep -q 'written in UTF-16' "$XDG_DATA_HOME/said" ||
      fail "No complaint of the save: $(cat "$XDG_DATA_HOME/said")"
  done
  exit
fi

XDG_DATA_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
export XDG_DATA_HOME SDL_AUDIODRIVER=none-at-all
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

for size in 2048x1536 2880x1800 1920x1080; do
  xvfb-run --auto-servernum --server-args="-screen 0 ${size}x24" bash "$0" "$1" on-display || fail "at $size"
done
xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" bash "$0" "$1" complaining ||
  fail "with streams that take no complaint"

if complaint=$(env -u DISPLAY timeout 20 "$game" 2>&1); then fail "The game ran without a display"; fi
[[ $complaint == *display* ]] || fail "Unclear complaint without a display: $complaint"
(($(wc -l <<<"$complaint") == 1)) || fail "More than one line without a display: $complaint"

# Copies of the build, whose baked files are links to the real ones until one is damaged.
baked=$(sed -n 's/^TESSARYN_BAKED_DIR:PATH=//p' "$1/CMakeCache.txt")
copies=()
trap 'rm -rf "$XDG_DATA_HOME" "${copies[@]}"' EXIT
copy_build() {
  copy=$(mktemp -d)
  copies+=("$copy")
  mkdir "$copy/bin"
  cp "$game" "$copy/bin/"
  copied_baked=$(realpath -m "$copy/bin/$(realpath --relative-to="$1" "$baked")")
  cp -rs "$baked" "$copied_baked"
}
own_file() { cp --remove-destination "$(realpath "$1")" "$1"; }

# One that has lost a picture names it before it looks for a display; one that cannot read its list of
# them says why, and does not call the list missing.
refused_before_display() {
  if complaint=$(env -u DISPLAY timeout 20 "$copy/bin/tessaryn" 2>&1); then fail "The game ran instead of saying $1 $2"; fi
  [[ $complaint == *"$1"*"$2"* && $(wc -l <<<"$complaint") == 1 ]] || fail "Unclear complaint: $complaint"
}
copy_build "$1"
lost=$(grep -m1 '\.atlas$' "$baked/manifest.txt")
rm "$copied_baked/$lost"
refused_before_display "$lost" missing
copy_build "$1"
rm "$copied_baked/manifest.txt"
mkdir "$copied_baked/manifest.txt"
refused_before_display manifest.txt "cannot be read: Is a directory"
copy_build "$1"
rm -r "$copied_baked"
touch "$copied_baked"
refused_before_display manifest.txt "cannot be read: Not a directory"

# One whose logo is damaged inside, not cut short, refuses it before drawing it. The damage lies in the
# middle of the page that 1920x1080 draws: that display has the small wide layout, of factor 0.7, in a room
# as wide as itself, so the logo comes from the atlas's level of scale 0.7.
copy_build "$1"
damaged="$copied_baked/pictures/s_logo.atlas"
own_file "$damaged"
page=$("$1/bake" pages "$damaged" | awk '$1 == 0.7 { print $2, $3 }') || fail "The logo's pages are unknown"
[[ -n $page ]] || fail "The logo has no page of scale 0.7: $("$1/bake" pages "$damaged")"
read -r page_offset page_length <<<"$page"
printf 'damaged-damaged!' |
  dd of="$damaged" bs=1 seek=$((page_offset + page_length / 2)) conv=notrunc status=none
if complaint=$(xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" timeout 20 "$copy/bin/tessaryn" 2>&1)
then fail "The game ran with a damaged picture"; fi
[[ $complaint == *"$damaged cannot be read"* && $(wc -l <<<"$complaint") == 1 ]] ||
  fail "Unclear complaint: $complaint"

# One whose rockets' sounds are cut short plays them as silence, after a line for each.
copy_build "$1"
for sound in "$copied_baked"/sounds/sd_rocket_launch_*.wav; do
  own_file "$sound"
  truncate --size 30 "$sound"
done
SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" \
  bash "$0" "$copy/bin" in-battle 2>"$copy/complaints" || fail "with rockets unheard: $(cat "$copy/complaints")"
for sound in "$copied_baked"/sounds/sd_rocket_launch_*.wav; do
  (($(grep -c "the sound $sound cannot be read; it plays as silence" "$copy/complaints") == 1)) ||
    fail "Not one complaint of $sound: $(cat "$copy/complaints")"
done
(($(wc -l <"$copy/complaints") == $(ls "$copied_baked"/sounds/sd_rocket_launch_*.wav | wc -l))) ||
  fail "Other complaints: $(cat "$copy/complaints")"

# Saves of a player's own: the first card of a battle is saved into each, and what the game did not write stays.
in_battle_with_save() {
  XDG_DATA_HOME=$1 SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" \
    bash "$0" "$(dirname "$game")" in-battle 2>"$1/complaints" || fail "with a save of $2: $(cat "$1/complaints")"
  grep -qE $'^TutorialA0=1\r?$' "$1/Tessaryn/VLX.ini" || fail "The first card went unsaved with a save of $2"
  (($(wc -l <"$1/complaints") == $3)) || fail "Not $3 lines with a save of $2: $(cat "$1/complaints")"
}
player=$(mktemp -d)
copies+=("$player")

mkdir -p "$player/own/Tessaryn"
printf '; mine\r\n[Progress]\r\nCoins=5\r\n' >"$player/own/Tessaryn/VLX.ini"
chmod 600 "$player/own/Tessaryn/VLX.ini"
in_battle_with_save "$player/own" "mode 0600" 0
[[ $(stat -c %a "$player/own/Tessaryn/VLX.ini") == 600 ]] || fail "The save lost its mode 0600"
cmp -s -n 29 "$player/own/Tessaryn/VLX.ini" <(printf '; mine\r\n[Progress]\r\nCoins=5\r\n') ||
  fail "The save's own lines changed: $(cat -A "$player/own/Tessaryn/VLX.ini")"

mkdir -p "$player/notes/Tessaryn"
printf 'Buy milk\nCoins: 3\n' >"$player/notes/notes.txt"
ln -s ../notes.txt "$player/notes/Tessaryn/VLX.ini"
in_battle_with_save "$player/notes" "notes behind a link" 1
[[ $(cat "$player/notes/notes.txt") == $'Buy milk\nCoins: 3' ]] || fail "The notes behind the link changed"
[[ $(readlink "$player/notes/Tessaryn/VLX.ini.kept") == ../notes.txt ]] || fail "The link to the notes was not kept"

mkdir -p "$player/utf16/Tessaryn"
printf '[Progress]\r\nCoins=500\r\n' | iconv -f UTF-8 -t UTF-16 >"$player/utf16/Tessaryn/VLX.ini"
cp "$player/utf16/Tessaryn/VLX.ini" "$player/utf16/before"
in_battle_with_save "$player/utf16" "UTF-16 text" 1
cmp -s "$player/utf16/before" "$player/utf16/Tessaryn/VLX.ini.kept" || fail "The UTF-16 save was not kept whole"
grep -qx 'Coins=500' "$player/utf16/Tessaryn/VLX.ini" || fail "The coins of the UTF-16 save were lost"
