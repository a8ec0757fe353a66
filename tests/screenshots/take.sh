#!/usr/bin/env bash
# Pictures of the start window and the print dialog of each language, for review (not
# compared by any test): tests/screenshots/<window>_<IDIOMA>.png.
#   tests/screenshots/take.sh BUILD_DIR     (a build configured with -DWITH_VARIANTS=ON)
# Runs each program under its own Xvfb display with the openbox window manager and
# drives it with xdotool as a user would.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# A display nobody else uses.
n=""
for d in $(shuf -i 50-59) $(shuf -i 500-599); do
  [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ] || { n=$d; break; }
done
[ -n "$n" ] || { echo "no free display" >&2; exit 1; }
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp &
sleep 1
kill -0 $! 2>/dev/null || { echo "Xvfb :$n did not start" >&2; exit 1; }
export DISPLAY=:$n
openbox &
sleep 1

window() { # waits for a window whose title matches $1, prints its id
  for _ in $(seq 60); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.25
  done
  return 1
}

shoot() { # idioma program
  local idioma=$1 program=$2
  local home="$work/home-$idioma"
  mkdir -p "$home/.config"
  # The editing buttons on, so that every toolbar legend shows.
  printf '[Ver]\nEdicBotones=S\n' >"$home/.config/Pandrile MIRT.ini"
  HOME=$home XDG_CONFIG_HOME=$home/.config "$program" &
  local pid=$!
  # The start window comes 300 ms after the main window.
  local start
  window "Pandrile MIRT" >/dev/null
  sleep 1
  # Looked up again: on a loaded machine the first match may be the splash, gone by now.
  start=$(window "Pandrile MIRT")
  import -window root "$here/start_window_$idioma.png"
  # Open the build's chemistry example (option 2), then File > Print.
  xdotool mousemove --window "$start" 362 107 click 1
  sleep 3
  xdotool key ctrl+p
  sleep 2
  import -window root "$here/print_dialog_$idioma.png"
  xdotool key Escape
  sleep 0.5
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

shoot ENG "$build/chemsheets"
shoot ESP "$build/variants/ESP_QUEN/chemsheets"
shoot DEU "$build/variants/DEU_QUEN/chemsheets"
