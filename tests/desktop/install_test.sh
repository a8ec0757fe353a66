#!/usr/bin/env bash
# tests/desktop/install_test.sh BUILD_DIR
#
# Installs the build into a temporary prefix and checks what a desktop needs of it: the
# program, its data folder (examples, pictures, manual), a valid desktop entry with the
# program's icon, and the worksheet file type that lets a file manager open .col files
# with it. Then starts the installed program under Xvfb and openbox: it must find its
# examples in the installed data folder (the start window opens one), and close cleanly.
# The desktop smoke test, where there is one, is run on the installed program too.
set -euo pipefail

build=$(cd "${1:?usage: install_test.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
source "$here/lib.sh"
work=$(mktemp -d /tmp/chemsheets-install-XXXXXX)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "install test: $*" >&2
  exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
data=$share/chemsheets
mime=application/x-chemsheets-worksheet

# --- what is installed ---------------------------------------------------------------
[ -x "$prefix/bin/chemsheets" ] || fail "bin/chemsheets is missing"
for folder in Examples Ejemplos img; do
  [ -d "$src/$folder" ] || continue
  diff -r -x '.git*' "$src/$folder" "$data/$folder" >/dev/null || fail "share/chemsheets/$folder differs from $folder/"
done
ls "$data"/*/*.col >/dev/null 2>&1 || fail "no example worksheet installed"
if [ -f "$build/Manual_PMIRT17.pdf" ]; then
  cmp -s "$build/Manual_PMIRT17.pdf" "$data/Manual_PMIRT17.pdf" || fail "the manual is not installed"
fi

desktop=$share/applications/chemsheets.desktop
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=chemsheets %F' "$desktop" || fail "the desktop entry does not hand files to the program"
grep -q "^MimeType=.*$mime;" "$desktop" || fail "the desktop entry does not take worksheets"
icon=$(sed -n 's/^Icon=//p' "$desktop")
svg=$share/icons/hicolor/scalable/apps/$icon.svg
[ -f "$svg" ] || fail "no icon $icon in the hicolor theme"
python3 - "$svg" "$share/mime/packages/chemsheets-worksheet.xml" <<'EOF' || fail "an XML file is not well-formed"
import sys
import xml.etree.ElementTree as E
for f in sys.argv[1:]:
    E.parse(f)
EOF

# The file type database built from the installed package knows worksheets by name and
# by their first bytes.
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database refused the worksheet type"
grep -q "^[0-9]*:$mime:\*\.col$" "$share/mime/globs2" || fail ".col is not a worksheet in the MIME database"
grep -aq "\[60:$mime\]" "$share/mime/magic" || fail "worksheets are not known by their content"
# Worksheets carry picture bytes: a file manager must not offer text editors for them.
! grep -q "^$mime " "$share/mime/subclasses" || fail "a worksheet is declared a kind of another type"

# --- the installed program on a desktop -------------------------------------------------
if [ -f "$here/smoke_test.sh" ]; then
  bash "$here/smoke_test.sh" "$prefix/bin/chemsheets" "$data/Examples" || fail "the smoke test failed on the installed program"
fi

home=$work/home
mkdir -p "$home"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
deadline=$((SECONDS + wait_limit))
until [ -s "$work/display" ]; do
  [ $SECONDS -lt $deadline ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
export DISPLAY=:$(head -n1 "$work/display")
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_RUNTIME_DIR=$work
unset QT_QPA_PLATFORM
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
deadline=$((SECONDS + wait_limit))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  [ $SECONDS -lt $deadline ] || fail "openbox did not start: $(cat "$work/openbox.log")"
  sleep 0.1
done

shot() { import -window root "$work/$1.png" 2>/dev/null && cp "$work/$1.png" "$build/install_test_$1.png" || true; }

(cd "$home" && exec "$prefix/bin/chemsheets") >"$work/program.log" 2>&1 &
program=$!
pids+=("$program")

# The start window lists the examples of the installed data folder; "Open example of
# Chemistry" opens the installed worksheet in the main window. The splash has the same
# title; the start window is the one that belongs to the main window.
start=$(find_window --owned --onlyvisible --name '^Pandrile MIRT$') ||
  { shot start; fail "the start window did not show: $(cat "$work/program.log")"; }
xdotool mousemove --window "$start" 361 100 click 1
main=$(find_window --onlyvisible --name 'Example Chemistry\.col') ||
  { shot example; fail "the installed example did not open: $(cat "$work/program.log")"; }
shot main

# Closed as a user closes it; an unchanged worksheet asks nothing.
deadline=$((SECONDS + wait_limit))
until [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$main" ]; do
  [ $SECONDS -lt $deadline ] || { shot close; fail "the main window did not become the active window"; }
  xdotool windowactivate "$main" 2>/dev/null || true
  sleep 0.1
done
xdotool key alt+F4
deadline=$((SECONDS + wait_limit))
while kill -0 "$program" 2>/dev/null; do
  if [ $SECONDS -ge $deadline ]; then
    shot close
    fail "the program did not close: $(cat "$work/program.log")"
  fi
  sleep 0.1
done
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"

echo "install test: passed"
