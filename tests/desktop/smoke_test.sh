#!/usr/bin/env bash
# The program on a desktop, driven as a user would drive it: under Xvfb with the openbox
# window manager, through xdotool. Started with one worksheet, with two (the second opens
# in a process of its own) and with none (the start window's chemistry example, a page
# turned, the print dialog opened and cancelled). Each time the window with the expected
# title must appear, and every process of the program must end with status 0 when closed.
#
# usage: smoke_test.sh PROGRAM [EXAMPLES_DIR]   (EXAMPLES_DIR: the Examples folder beside PROGRAM)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

if [ $# -lt 1 ]; then
  echo "usage: $0 PROGRAM [EXAMPLES_DIR]" >&2
  exit 2
fi
prog=$(readlink -f "$1")
examples=$(readlink -f "${2:-$(dirname "$prog")/Examples}")
chem="$examples/Example Chemistry.col"
maths="$examples/Example Mathematics.col"
for f in "$chem" "$maths"; do
  [ -f "$f" ] || { echo "smoke: no $f" >&2; exit 2; }
done
[ -x "$prog" ] || { echo "smoke: $prog is not a program" >&2; exit 2; }
for t in Xvfb openbox xdotool xprop xwininfo import compare python3; do
  command -v "$t" >/dev/null || { echo "smoke: $t is missing" >&2; exit 2; }
done

app_title="Quen Software - Pandrile"
work=$(mktemp -d)
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "smoke: FAILED: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then
    import -window root "${SMOKE_SHOT:-/tmp/smoke-failure.png}" 2>/dev/null &&
      echo "smoke: the screen is in ${SMOKE_SHOT:-/tmp/smoke-failure.png}" >&2
  fi
  exit 1
}

# A user of our own: settings, pictures and caches in the work folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

# Xvfb picks a free display itself and tells us its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
deadline=$((SECONDS + wait_limit))
until [ -s "$work/display" ]; do
  [ $SECONDS -lt $deadline ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
deadline=$((SECONDS + wait_limit))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  [ $SECONDS -lt $deadline ] || fail "openbox did not start"
  sleep 0.1
done

# Every process of the program started from here is collected with its exit status,
# also the one a running program starts for a further file.
cat >"$work/reaper.py" <<'PY'
import ctypes, os, subprocess, sys
PR_SET_CHILD_SUBREAPER = 36
ctypes.CDLL(None).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
out, cmd = sys.argv[1], sys.argv[2:]
subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=open(out + ".err", "w"))
with open(out, "w") as f:
    while True:
        try:
            info = os.waitid(os.P_ALL, 0, os.WEXITED | os.WNOWAIT)
        except ChildProcessError:
            break
        try:
            name = open("/proc/%d/comm" % info.si_pid).read().strip()
        except OSError:
            name = "?"
        _, status = os.waitpid(info.si_pid, 0)
        f.write("%s %d\n" % (name, os.waitstatus_to_exitcode(status)))
        f.flush()
PY

run=0
start() { # args of the program; sets $reaper and $statuses
  run=$((run + 1))
  statuses="$work/status$run"
  python3 "$work/reaper.py" "$statuses" "$prog" "$@" &
  reaper=$!
  pids+=($reaper)
}

# The first visible window whose title matches the pattern; with "owned", only a window
# that belongs to another one (a dialog of the main window, not the splash).
window() { # pattern [owned]
  find_window ${2:+--owned} --onlyvisible --name "$1"
}

# Waits until the window is no longer shown (closed, or hidden as a dialog is).
gone() { # window id
  local deadline=$((SECONDS + wait_limit))
  while xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# The keys go to the window once the window manager has made it the active one.
press() { # window id, keys
  local w=$1 deadline=$((SECONDS + wait_limit)); shift
  until [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$w" ]; do
    [ $SECONDS -lt $deadline ] || fail "window $w ($(xdotool getwindowname "$w" 2>&1 || true)) did not become active"
    xdotool windowactivate "$w" 2>/dev/null || true
    sleep 0.1
  done
  xdotool key --clearmodifiers "$@"
}

close() { press "$1" alt+F4; }

# Waits for the run's processes to end; all of them must be the program ending with 0.
ended() { # expected number of processes of the program
  local deadline=$((SECONDS + wait_limit))
  while kill -0 "$reaper" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "run $run: the program did not end when closed"
    sleep 0.1
  done
  local n
  n=$(grep -c '^chemsheets 0$' "$statuses" || true)
  if [ "$n" != "$1" ] || grep -v '^chemsheets 0$' "$statuses" | grep -q '^chemsheets'; then
    fail "run $run: exit statuses $(tr '\n' ' ' <"$statuses"), expected $1 times 0; $(tail -n 5 "$statuses.err")"
  fi
}

# Waits until two pictures of the window in a row are the same (its work done and
# painted); leaves the last one in the given file.
settled() { # window id, file
  local deadline=$((SECONDS + wait_limit)) d
  import -window "$1" "$2.prev" 2>/dev/null || true
  while :; do
    import -window "$1" "$2" 2>/dev/null || true
    d=$(compare -metric AE "$2.prev" "$2" null: 2>&1 || true)
    [ "${d%% *}" = "0" ] && return 0
    [ $SECONDS -lt $deadline ] || return 1
    mv "$2" "$2.prev"
    sleep 0.1
  done
}

quote() { sed 's/[].[*^$()+?{}|\\]/\\&/g' <<<"$1"; }
main_with() { echo "^$(quote "$app_title")  -  $(quote "$(basename "$1")")\$"; }

t0=$SECONDS

echo "smoke: one worksheet on the command line"
start "$chem"
w=$(window "$(main_with "$chem")") || fail "no main window with $(basename "$chem")"
# Still there once the activation's work is done and the page is shown.
settled "$w" "$work/one.png" || fail "the window never settled"
press "$w" Next
kill -0 "$reaper" 2>/dev/null && xdotool getwindowname "$w" >/dev/null 2>&1 || fail "the program ended by itself"
close "$w"
ended 1

echo "smoke: two worksheets on the command line"
start "$chem" "$maths"
w1=$(window "$(main_with "$chem")") || fail "no main window with $(basename "$chem")"
w2=$(window "$(main_with "$maths")") || fail "no second process with $(basename "$maths")"
press "$w2" Next
close "$w2"
gone "$w2" || fail "the second window did not close"
close "$w1"
ended 2

echo "smoke: no worksheet: the start window's chemistry example, a page, the print dialog"
start
w=$(window "^$(quote "$app_title")\$") || fail "no main window"
s=$(window "^Pandrile MIRT\$" owned) || fail "no start window"
# The chemistry example is the third option: its picture at (330, 75), 64 pixels wide.
xdotool mousemove --window "$s" 362 107 click 1
w=$(window "$(main_with "$chem")") || fail "the chemistry example did not open"
settled "$w" "$work/page1.png" || fail "the first page never settled"
press "$w" Next
deadline=$((SECONDS + wait_limit))
while :; do
  import -window "$w" "$work/page2.png"
  d=$(compare -metric AE "$work/page1.png" "$work/page2.png" null: 2>&1 || true)
  [ "${d%% *}" != "0" ] && break
  [ $SECONDS -lt $deadline ] || fail "the page did not turn"
  sleep 0.1
done
# The printer list always holds the PDF file printer, so Print is never off.
press "$w" ctrl+p
p=$(window "^Print\$") || fail "no print dialog"
press "$p" Escape
gone "$p" || fail "the print dialog did not close on Escape"
close "$w"
ended 1

echo "smoke: Help > User's Manual: a manual that is missing, or that no program opens, is reported"
# The program alone in a folder with the examples but no manual, on a desktop whose only
# programs are those registered here (the system's MIME database stays).
progdir="$work/program"
mkdir -p "$progdir" "$work/sysdata" "$work/sysconfig" "$XDG_DATA_HOME/applications"
cp "$prog" "$progdir/"
ln -s "$examples" "$progdir/Examples"
ln -s /usr/share/mime "$work/sysdata/mime"
export XDG_DATA_DIRS="$work/sysdata" XDG_CONFIG_DIRS="$work/sysconfig"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION BROWSER
manual="$progdir/Manual_PMIRT17.pdf"
if command -v xdg-mime >/dev/null; then
  [ -z "$(xdg-mime query default application/pdf)" ] || fail "this desktop has a program for PDF files"
fi
prog_here=$prog
prog="$progdir/chemsheets"
start "$chem"
w=$(window "$(main_with "$chem")") || fail "no main window with $(basename "$chem")"
settled "$w" "$work/manual-main.png" || fail "the window never settled"
help_manual() { press "$w" alt+h; sleep 0.3; xdotool key Return; }
manual_error() { # screenshot file
  help_manual
  local m
  m=$(window '^Error$' owned) || fail "no message that the manual cannot be opened"
  settled "$m" "$1" || true
  press "$m" Return
  gone "$m" || fail "the message did not close"
}
manual_error "$work/manual-missing.png"
printf '%%PDF-1.4\n%%%%EOF\n' >"$manual"
manual_error "$work/manual-no-viewer.png"
# With a program for PDF files the manual opens in it, and nothing is reported.
if command -v xdg-open >/dev/null && [ "$(xdg-mime query filetype "$manual")" = application/pdf ]; then
  printf '#!/bin/sh\necho "$1" >"%s"\n' "$work/viewed" >"$work/viewer.sh"
  chmod +x "$work/viewer.sh"
  printf '[Desktop Entry]\nType=Application\nName=Viewer\nExec=%s %%f\nMimeType=application/pdf;\n' \
    "$work/viewer.sh" >"$XDG_DATA_HOME/applications/smoke-viewer.desktop"
  printf '[Default Applications]\napplication/pdf=smoke-viewer.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
  help_manual
  deadline=$((SECONDS + 20))
  until [ -s "$work/viewed" ]; do
    [ $SECONDS -lt $deadline ] || fail "the manual did not open in the PDF program"
    sleep 0.1
  done
  [ "$(cat "$work/viewed")" = "$manual" ] || fail "the PDF program got $(cat "$work/viewed")"
  ! xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1 || fail "an opened manual was reported"
  rm -f "$XDG_CONFIG_HOME/mimeapps.list"
fi
close "$w"
ended 1
prog=$prog_here

echo "smoke: passed in $((SECONDS - t0)) s"
