# Shared by play.sh and test.sh: the Debian packages that the project needs, and the state of its build.
# shellcheck shell=bash disable=SC2034

game_packages=(
  g++ cmake ninja-build pkg-config
  # The game.
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libzstd-dev
  libgl1 libglx-mesa0 libegl1 libegl-mesa0 libgl1-mesa-dri xdg-utils
  # Baking its pictures and fonts.
  librsvg2-dev libcairo2-dev libpugixml-dev fontconfig fonts-play
  # Baking its sounds and music.
  sox abcmidi fluidsynth fluidr3mono-gm-soundfont
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-apps imagemagick)

as_root() {
  if ((EUID == 0)); then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "There is no sudo here. Install these packages as root, then try again." >&2
    return 1
  fi
}

# install_missing PACKAGE...
install_missing() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This system is not Debian; going on as if it had the like of: $*" >&2
    return
  fi
  local known package missing=()
  known=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    [[ $'\n'$known == *$'\n'"$package installed"* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing: ${missing[*]}"
  # One unreachable source need not stop the installation.
  as_root sh -c 'apt-get update || true'
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# is_configured PRESET
# A build folder that was made before the project was moved or copied does not count.
is_configured() {
  [[ -f build/$1/build.ninja ]] && grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$PWD" "build/$1/CMakeCache.txt"
}
