#!/usr/bin/env bash
# A short share of what the test player can prove.
set -euo pipefail
autoplay=$1/autoplay
seed=0

for display in 2048x1536 2880x1800 1920x1080; do
  "$autoplay" --display $display --seed $((++seed)) --keep-alive --until-wave 27 --save rich
  # From launch through two defeats to the exit.
  "$autoplay" --display $display --seed $((++seed))
  for save in empty rich mangled; do
    "$autoplay" --display $display --seed $((++seed)) --save $save --monkey 60000
  done
done

# Drawing changes nothing.
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
ending() { "$autoplay" --display 640x360 --seed 7 --until-wave 4 "$@" | tail -n 1 | sed 's/ steps_per_s.*//'; }
plain=$(ending)
drawn=$(ending --shots "$shots")
[[ $plain == wave=4* && $plain == "$drawn" ]] || {
  echo "Without pictures: $plain; with them: $drawn" >&2
  exit 1
}
