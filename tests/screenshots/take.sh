#!/usr/bin/env bash
# Pictures of the start window and the print dialog of each language, for review (not
# compared by any test): tests/screenshots/<window>_<IDIOMA>.png.
#   tests/screenshots/take.sh BUILD_DIR     (a build configured with -DWITH_VARIANTS=ON)
# Runs each program under its own Xvfb display with the openbox window manager and
# drives it with xdotool as a user would.
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../desktop/lib.sh"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# A display nobody else uses.
n=""
for d in $(shuf -i 50-59) $(shuf -i 500-599); do
  [ -e "/tmp/.X$d-lock" ] || [ -e "/tmp/.X11-unix/X$d" ] || { n=$d; break; }
done
[ -n "$n" ] || { echo "no free display" >&2; exit 1; }
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp &
xvfb=$!
export DISPLAY=:$n
deadline=$((SECONDS + wait_limit))
until xdpyinfo >/dev/null 2>&1; do
  kill -0 $xvfb 2>/dev/null && [ $SECONDS -lt $deadline ] || { echo "Xvfb :$n did not start" >&2; exit 1; }
  sleep 0.1
done
openbox &
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  [ $SECONDS -lt $deadline ] || { echo "openbox did not start" >&2; exit 1; }
  sleep 0.1
done

shoot() { # idioma program
  local idioma=$1 program=$2
  local home="$work/home-$idioma"
  mkdir -p "$home/.config"
  # The editing buttons on, so that every toolbar legend shows.
  printf '[Ver]\nEdicBotones=S\n' >"$home/.config/Pandrile MIRT.ini"
  HOME=$home XDG_CONFIG_HOME=$home/.config "$program" &
  local pid=$!
  # The start window belongs to the main window; the splash, of the same title, does not.
  local start main
  start=$(find_window --owned --onlyvisible --name '^Pandrile MIRT$')
  sleep 1  # painted
  import -window root "$here/start_window_$idioma.png"
  # Open the build's chemistry example (option 2), then File > Print.
  xdotool mousemove --window "$start" 362 107 click 1
  main=$(find_window --onlyvisible --name '\.col$')
  xdotool windowactivate --sync "$main" key ctrl+p
  find_window --owned --onlyvisible --name '^(Print|Imprimir|Drucken)$' >/dev/null
  sleep 1  # painted
  import -window root "$here/print_dialog_$idioma.png"
  xdotool key Escape
  sleep 0.5
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

shoot ENG "$build/chemsheets"
shoot ESP "$build/variants/ESP_QUEN/chemsheets"
shoot DEU "$build/variants/DEU_QUEN/chemsheets"
