#!/usr/bin/env bash
# The program on a desktop, driven as a user would drive it: under Xvfb with the openbox
# window manager, through xdotool. Started with one worksheet, with two (the second opens
# in a process of its own) and with none (the start window's chemistry example, a page
# turned, the print dialog opened and cancelled). Two programs of one user with worksheets
# whose pictures share a name: each, a page turned, saves its own pictures. Worksheets in
# folders named in other letters than Windows-1252's, with a picture named with an accented
# letter, under a home folder named with an accent, and opened by a relative name: saved,
# opened, reopened from the recent files elsewhere; their pictures drawn on the page. Names
# that are not UTF-8 (a home and a worksheet's folder in Latin-1) and a folder named with
# double quotes on the command line. Each time the window with the expected title must
# appear, and every process of the program must end with status 0 when closed.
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

echo "smoke: two programs, one user, two worksheets each with its own PIC1.PNG: each saves its own"
# Worksheet files made here in the file's format: a picture in the title (on every page)
# and in the first problem, enough problems for two pages; `shows` tells, for each picture
# construct of a file's texts in order, the picture the file holds under its name (and with
# `named`, the name); `drawn` where a screenshot shows a colour.
cat >"$work/col.py" <<'PY'
import hashlib, struct, subprocess, sys, zlib

def png(rgb):
    raw = b"".join(b"\0" + bytes(rgb) * 48 for _ in range(48))
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 48, 48, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))

def write(out, title, rgb, name="PIC1.PNG"):
    n = 40
    img = "#IMG(DXMM=15:DYMM=15:'" + name + "'#IMG)"
    recs = "".join("SUDE_CHEM_FOR".ljust(80) + "0010010001050101%04d\r\n" % (i + 1) for i in range(n))
    head = ("#CABECERA(#PROPARAM(" + recs + "#PROPARAM)#TITULO(" + title + " " + img + "#TITULO)"
            "#POSNUMPAG( 11#POSNUMPAG)#COLRESPRO( 16777215#COLRESPRO)#ORDENA(0#ORDENA)#PAGINI( 1#PAGINI)"
            "#POSSOL( 0#POSSOL)#PROPRE(#PROPRE)#PROSUF()#PROSUF)#PROINI( 1#PROINI)#BINDIR(%-8d#BINDIR)#CABECERA)")
    body = "".join("#PRO%03d(#ENU(%s#ENU)#SOL(#SOL)#PRO%03d)" % (i + 1, (img if i == 0 else "Problem %d" % (i + 1)) + "&LF", i + 1)
                   for i in range(n))
    d = len(head % 0 + body) + 1
    pic = png(rgb)
    entry = name.ljust(32) + str(d + 48).ljust(8) + str(len(pic)).ljust(8)
    open(out, "wb").write((head % d + body + entry).encode("cp1252") + pic)

def shows(path, named):
    f = open(path, "rb").read()
    h = f.index(b"#CABECERA)")
    b = f.index(b"#BINDIR(", 0, h)
    d = int(f[b + 8:b + 16].strip() or b"0")
    pics, text = {}, f
    if d:
        text = f[:d - 1]
        first = int(f[d - 1 + 32:d - 1 + 40])
        for k in range((first - d) // 48):
            e = f[d - 1 + 48 * k:d - 1 + 48 * (k + 1)]
            pos, size = int(e[32:40]), int(e[40:48])
            pics[e[:32].strip(b" ")] = f[pos - 1:pos - 1 + size]
    up = text.upper()
    p = up.find(b"#IMG(")
    while p != -1:
        a = text.find(b"'", p + 5)
        name = text[a + 1:text.find(b"'", a + 1)]
        if name in pics:
            print(hashlib.sha256(pics[name]).hexdigest() + (" %r" % name if named else ""))
        else:
            print("not in the file: %r" % name)
        p = up.find(b"#IMG(", p + 5)

# The places where a screenshot shows the colour, one block of touching pixels a line, as
# WIDTHxHEIGHT+X+Y, "not solid" when the block does not fill its rectangle. Specks smaller
# than 8 pixels a side are no picture.
def drawn(shot, rgb):
    ppm = subprocess.run(["convert", shot, "-depth", "8", "ppm:-"], check=True, stdout=subprocess.PIPE).stdout
    magic, w, h, top, data = ppm.split(maxsplit=4)
    assert magic == b"P6" and top == b"255"
    w, h, colour = int(w), int(h), bytes(rgb)
    left = {i for i in range(w * h) if data[3 * i:3 * i + 3] == colour}
    blocks = []
    while left:
        todo, block = [left.pop()], []
        while todo:
            i = todo.pop()
            block.append(i)
            x = i % w
            for j in (i - w, i + w) + ((i - 1,) if x > 0 else ()) + ((i + 1,) if x < w - 1 else ()):
                if j in left:
                    left.remove(j)
                    todo.append(j)
        xs, ys = [i % w for i in block], [i // w for i in block]
        bw, bh = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
        if bw >= 8 and bh >= 8:
            solid = "" if len(block) == bw * bh else " not solid"
            blocks.append((min(ys), min(xs), "%dx%d+%d+%d%s" % (bw, bh, min(xs), min(ys), solid)))
    for b in sorted(blocks):
        print(b[2])

if sys.argv[1] == "write":
    write(sys.argv[2], sys.argv[3], [int(c) for c in sys.argv[4].split(",")], *sys.argv[5:])
elif sys.argv[1] == "drawn":
    drawn(sys.argv[2], [int(c) for c in sys.argv[3].split(",")])
else:
    shows(sys.argv[2], sys.argv[1] == "named")
PY
pics="$work/pictures"
mkdir -p "$pics"
python3 "$work/col.py" write "$pics/A.col" "Sheet A" 220,30,30
python3 "$work/col.py" write "$pics/B.col" "Sheet B" 30,30,220
for f in A B; do python3 "$work/col.py" shows "$pics/$f.col" >"$pics/$f.shows"; done
[ "$(sort -u "$pics/A.shows" "$pics/B.shows" | wc -l)" = 2 ] || fail "the two worksheets' pictures are not two"
# Ctrl+S in the window; the file is saved when a new file has taken its place.
save() { # window id, file
  local inode deadline=$((SECONDS + wait_limit))
  inode=$(stat -c %i "$2")
  press "$1" ctrl+s
  while [ "$(stat -c %i "$2")" = "$inode" ]; do
    [ $SECONDS -lt $deadline ] || fail "$(basename "$2") was not saved"
    sleep 0.1
  done
}
# The blocks of the colour the window shows (as `col.py drawn` prints them), once they pass
# the check: a window that has settled may not have painted its pictures yet on a busy
# machine, so it is looked at again until they pass or the time is up (status 1, the last
# blocks printed).
drawn() { # window id, screenshot file, colour, check (a command given the blocks)
  local deadline=$((SECONDS + wait_limit)) got
  while :; do
    got=$(python3 "$work/col.py" drawn "$2" "$3")
    "$4" "$got" && break
    [ $SECONDS -lt $deadline ] || { echo "$got"; return 1; }
    sleep 0.1
    import -window "$1" "$2" 2>/dev/null || true
  done
  echo "$got"
}
two_squares() { [ "$(wc -l <<<"$1")" = 2 ] && [ "$(grep -c '^\([0-9]*\)x\1+[0-9]*+[0-9]*$' <<<"$1")" = 2 ]; }
where_a_is() { [ "$1" = "$a_drawn" ]; }
# Program 1 opens A; program 2, of the same user, opens B, whose picture has A's picture's name.
start "$pics/A.col"
reaper_a=$reaper statuses_a=$statuses
wa=$(window "$(main_with "$pics/A.col")") || fail "no main window with A.col"
settled "$wa" "$work/a1.png" || fail "A's window never settled"
# A's picture, named in ASCII, drawn in the title and in the first problem: two squares of
# one size. A worksheet laid out as A.col shows its picture there.
a_drawn=$(drawn "$wa" "$work/a1.png" 220,30,30 two_squares) ||
  fail "A's picture is not drawn as two squares: $(tr '\n' ' ' <<<"$a_drawn")"
start "$pics/B.col"
wb=$(window "$(main_with "$pics/B.col")") || fail "no main window with B.col"
settled "$wb" "$work/b1.png" || fail "B's window never settled"
# A's page turned and back: drawn again from the pictures folder.
press "$wa" Next
settled "$wa" "$work/a2.png" || fail "A's second page never settled"
press "$wa" Prior
settled "$wa" "$work/a3.png" || fail "A's first page never settled again"
save "$wa" "$pics/A.col"
save "$wb" "$pics/B.col"
for f in A B; do
  python3 "$work/col.py" shows "$pics/$f.col" >"$pics/$f.saved"
  cmp -s "$pics/$f.shows" "$pics/$f.saved" ||
    fail "$f.col saved other pictures than its own: $(paste -d' ' "$pics/$f.shows" "$pics/$f.saved" | tr '\n' ' ')"
done
close "$wb"
ended 1
reaper=$reaper_a statuses=$statuses_a
close "$wa"
ended 1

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

echo "smoke: the shell: the manual and the web link, as the real xdg-open opens them"
command -v xdg-open >/dev/null || fail "xdg-open is missing"
# The program alone in a folder with the examples; the manual is put there when a case
# needs it. Each desktop is made here: no program of the system's is registered (its MIME
# database stays), no desktop is named, and every way xdg-open knows of opening a target
# by itself fails: the browsers it tries by name, mailcap, mimeopen and the session bus it
# asks for GNOME.
progdir="$work/program"
mkdir -p "$progdir" "$work/sysdata" "$work/sysconfig" "$work/shellbin"
cp "$prog" "$progdir/"
ln -s "$examples" "$progdir/Examples"
ln -s /usr/share/mime "$work/sysdata/mime"
for t in run-mailcap mimeopen dbus-send x-www-browser firefox iceweasel seamonkey mozilla epiphany konqueror \
  chromium chromium-browser google-chrome www-browser links2 elinks links lynx w3m; do
  printf '#!/bin/sh\nexit 1\n' >"$work/shellbin/$t"
  chmod +x "$work/shellbin/$t"
done
saved_env=$(export -p | grep -E '^declare -x (PATH|XDG_DATA_HOME|XDG_CONFIG_HOME)=')
export PATH="$work/shellbin:$PATH" XDG_DATA_DIRS="$work/sysdata" XDG_CONFIG_DIRS="$work/sysconfig"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION DESKTOP BROWSER KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID \
  MATE_DESKTOP_SESSION_ID LXQT_SESSION_CONFIG
manual="$progdir/Manual_PMIRT17.pdf"
page="https://www.example.org/"
prog_here=$prog
prog="$progdir/chemsheets"

desktop() { # name: a desktop of its own with nothing registered, the program started on it
  export XDG_DATA_HOME="$work/desk-$1/data" XDG_CONFIG_HOME="$work/desk-$1/config"
  mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
  start "$chem"
  w=$(window "$(main_with "$chem")") || fail "$1: no main window with $(basename "$chem")"
  pid=$(xdotool getwindowpid "$w") || fail "$1: the main window has no process id"
  settled "$w" "$work/shell-$1.png" || fail "$1: the window never settled"
}
shown() { for i in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$i" 2>/dev/null; done | paste -sd '|'; }
# The shown windows of process $pid, sorted; searched again while a window closing under
# xdotool (the splash going away) makes the search fail.
windows_of() {
  local deadline=$((SECONDS + wait_limit)) found
  until found=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    [ $SECONDS -lt $deadline ] || fail "no shown window of process $pid"
    sleep 0.1
  done
  sort <<<"$found"
}
# Opens a menu of the main window $w of process $pid (a window of the program's more, one
# not shown before: the splash may close meanwhile) by its key and presses the keys in it.
menu() { # menu key, keys
  local before deadline=$((SECONDS + wait_limit)) tecla=$1
  shift
  before=$(windows_of)
  press "$w" "$tecla"
  until [ -n "$(comm -13 <(echo "$before") <(windows_of))" ]; do
    [ $SECONDS -lt $deadline ] || fail "the menu $tecla did not open (a message in the way?); shown: $(shown)"
    sleep 0.1
  done
  xdotool key "$@"
}
help_menu() { menu alt+h "$@"; }
# A message with the title comes, is closed, and leaves nothing else.
message() { # title pattern, what failed, screenshot file
  local m
  m=$(window "$1" owned) || fail "$2: no message; shown: $(shown)"
  settled "$m" "$3" || true
  press "$m" Return
  gone "$m" || fail "$2: the message did not close"
}
# Waits until every xdg-open the program started has ended and been collected, which is
# when the program takes its answer.
answered() { # what
  local deadline=$((SECONDS + wait_limit))
  while pgrep -P "$pid" >/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$1: xdg-open did not end: $(pgrep -a -P "$pid" | tr '\n' ' ')"
    sleep 0.1
  done
}
logged() { # file, line, what
  local deadline=$((SECONDS + wait_limit))
  until grep -qxF "$2" "$1" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "$3: '$2' never came; $(basename "$1"): $(cat "$1" 2>/dev/null | tr '\n' ' ')"
    sleep 0.1
  done
}
about() { # the About box, in $a
  help_menu a
  a=$(window "^Pandrile MIRT\$" owned) || fail "no About box (a message in the way?); shown: $(shown)"
}
web_link() { xdotool mousemove --window "$a" 175 168 click 1; }
# A click beside the links closes the About box; it cannot while a message is up.
about_closes() { # what
  xdotool mousemove --window "$a" 20 20 click 1
  gone "$a" || fail "$1: the About box did not close (a message in the way?); shown: $(shown)"
}
no_message() { # what
  ! xdotool search --onlyvisible --name '^(Error|Unable to open the page)$' >/dev/null 2>&1 ||
    fail "$1: a message came although it opened; shown: $(shown)"
}

echo "smoke: shell: nothing to open with: the manual missing, then there; the home page"
desktop none
help_menu Return
message '^Error$' "the missing manual" "$work/manual-missing.png"
printf '%%PDF-1.4\n%%%%EOF\n' >"$manual"
help_menu Return
message '^Error$' "the manual with no program for it" "$work/manual-no-program.png"
help_menu Down Return
message '^Unable to open the page$' "Help > Home page with no browser" "$work/page-no-browser.png"
about
web_link
message '^Error$' "the About box's link with no browser" "$work/link-no-browser.png"
about_closes "after the link's message"
close "$w"
ended 1

echo "smoke: shell: a viewer registered for PDF files and web pages, open after the program closed"
# It stays open until released, as a viewer does, and writes down what it got.
cat >"$work/smoke-viewer" <<SH
#!/bin/sh
echo "started \$1" >>"$work/viewer.log"
i=0
while [ ! -e "$work/release" ] && [ \$i -lt $((wait_limit * 30)) ]; do sleep 0.1; i=\$((i + 1)); done
echo "closed \$1" >>"$work/viewer.log"
SH
chmod +x "$work/smoke-viewer"
export XDG_DATA_HOME="$work/desk-viewer/data" XDG_CONFIG_HOME="$work/desk-viewer/config"
mkdir -p "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
printf '[Desktop Entry]\nType=Application\nName=Viewer\nExec=%s %%u\nMimeType=application/pdf;x-scheme-handler/https;\n' \
  "$work/smoke-viewer" >"$XDG_DATA_HOME/applications/smoke-viewer.desktop"
printf '[Default Applications]\napplication/pdf=smoke-viewer.desktop\nx-scheme-handler/https=smoke-viewer.desktop\n' \
  >"$XDG_CONFIG_HOME/mimeapps.list"
desktop viewer
help_menu Return
logged "$work/viewer.log" "started $manual" "the manual in the registered viewer"
about
web_link
logged "$work/viewer.log" "started $page" "the About box's link in the registered viewer"
about_closes "the link opened"
no_message "the registered viewer"
close "$w"
deadline=$((SECONDS + wait_limit))
until grep -q '^chemsheets ' "$statuses"; do
  [ $SECONDS -lt $deadline ] || fail "the program did not end with the viewers open"
  sleep 0.1
done
[ "$(grep -c '^closed' "$work/viewer.log")" = 0 ] || fail "a viewer ended with the program: $(tr '\n' ' ' <"$work/viewer.log")"
touch "$work/release"
logged "$work/viewer.log" "closed $manual" "the manual's viewer after the program"
logged "$work/viewer.log" "closed $page" "the page's viewer after the program"
ended 1

echo "smoke: shell: only BROWSER, a program that writes down what it got"
printf '#!/bin/sh\necho "$1" >>"%s"\n' "$work/browser.log" >"$work/smoke-browser"
chmod +x "$work/smoke-browser"
export BROWSER="$work/smoke-browser"
desktop browser
: >"$work/browser.log"
help_menu Return
logged "$work/browser.log" "$manual" "the manual through BROWSER"
answered "the manual through BROWSER"
about
: >"$work/browser.log"
web_link
logged "$work/browser.log" "$page" "the About box's link through BROWSER"
answered "the About box's link through BROWSER"
about_closes "the link opened through BROWSER"
no_message "BROWSER"
: >"$work/browser.log"
help_menu Down Return
logged "$work/browser.log" "$page" "Help > Home page through BROWSER"
answered "Help > Home page through BROWSER"
about
about_closes "Help > Home page opened through BROWSER"
close "$w"
ended 1
unset BROWSER
eval "$saved_env"
prog=$prog_here

echo "smoke: folders named in any letters: a worksheet with a picture saved where it is"
# No message may be up: a failed save says so in a box titled as the program.
no_box() { # what
  ! xdotool search --onlyvisible --name "^($(quote "$app_title")|Error)\$" >/dev/null 2>&1 ||
    fail "$1: a message came; shown: $(shown)"
}
cyr="$work/Документы"
mkdir -p "$cyr"
python3 "$work/col.py" write "$cyr/Отчёт.col" "Sheet C" 30,160,30
python3 "$work/col.py" shows "$cyr/Отчёт.col" >"$work/cyrillic.shows"
start "$cyr/Отчёт.col"
w=$(window "$(main_with "$cyr/Отчёт.col")") || fail "no main window with Отчёт.col"
settled "$w" "$work/cyrillic.png" || fail "the Cyrillic folder's window never settled"
save "$w" "$cyr/Отчёт.col"
settled "$w" "$work/cyrillic-saved.png" || fail "the window never settled after the save"
no_box "Ctrl+S in a Cyrillic folder"
python3 "$work/col.py" shows "$cyr/Отчёт.col" | cmp -s - "$work/cyrillic.shows" || fail "Отчёт.col was saved without its picture"
close "$w"
ended 1

echo "smoke: a picture named with an accented letter: drawn, placed under its name in UTF-8, saved under its own"
# Bär.PNG, held in the file in Windows-1252 (B\xE4r.PNG), in a worksheet laid out as A.col
# (its title too), in a green no missing picture shows: its grey box and red cross have none.
python3 "$work/col.py" write "$pics/Bear.col" "Sheet A" 18,195,74 "Bär.PNG"
python3 "$work/col.py" named "$pics/Bear.col" >"$work/bar.shows"
[ "$(cut -d' ' -f2 "$work/bar.shows" | sort -u)" = "b'B\xe4r.PNG'" ] ||
  fail "Bear.col names its picture otherwise: $(tr '\n' ' ' <"$work/bar.shows")"
start "$pics/Bear.col"
w=$(window "$(main_with "$pics/Bear.col")") || fail "no main window with Bear.col"
settled "$w" "$work/bar.png" || fail "Bear.col's window never settled"
no_box "a worksheet with Bär.PNG"
bar_drawn=$(drawn "$w" "$work/bar.png" 18,195,74 where_a_is) ||
  fail "Bär.PNG is not drawn where A's picture is ($(tr '\n' ' ' <<<"$a_drawn")): $(tr '\n' ' ' <<<"$bar_drawn")"
placed=$(find "$HOME" -path '*/temp/*' -name 'Bär.PNG' | head -n1)
[ -n "$placed" ] || fail "no Bär.PNG named in UTF-8 in the pictures folder: $(find "$HOME" -path '*/temp/*' | tr '\n' ' ')"
[ "$(sha256sum <"$placed" | cut -d' ' -f1)" = "$(cut -d' ' -f1 "$work/bar.shows" | sort -u)" ] ||
  fail "the Bär.PNG placed is not the worksheet's picture"
save "$w" "$pics/Bear.col"
settled "$w" "$work/bar-saved.png" || fail "the window never settled after the save"
no_box "Ctrl+S of a worksheet with Bär.PNG"
python3 "$work/col.py" named "$pics/Bear.col" | cmp -s - "$work/bar.shows" ||
  fail "Bear.col was saved without its picture under its name: $(python3 "$work/col.py" named "$pics/Bear.col" | tr '\n' ' ')"
close "$w"
ended 1

echo "smoke: a home folder named with an accent: a worksheet with a picture opens, its picture in the pictures folder"
saved_home=$(export -p | grep -E '^declare -x (HOME|XDG_DATA_HOME|XDG_CONFIG_HOME|XDG_CACHE_HOME)=')
accent="$work/accent"
mkdir -p "$accent/josé"
export HOME="$accent/josé"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
cp "$pics/A.col" "$HOME/A.col"
start "$HOME/A.col"
w=$(window "$(main_with "$HOME/A.col")") || fail "no main window with A.col under josé; shown: $(shown)"
settled "$w" "$work/accent.png" || fail "the window under josé never settled"
no_box "a worksheet with a picture under josé"
accent_drawn=$(drawn "$w" "$work/accent.png" 220,30,30 where_a_is) ||
  fail "A's picture under josé is not drawn where it is elsewhere ($(tr '\n' ' ' <<<"$a_drawn")): $(tr '\n' ' ' <<<"$accent_drawn")"
close "$w"
ended 1
# The picture is in the pictures folder under josé, and nothing was made beside josé.
placed=$(find "$HOME" -path '*/temp/*' -iname 'PIC1*.PNG' | head -n1)
[ -n "$placed" ] || fail "no picture in the pictures folder under josé: $(find "$accent" | tr '\n' ' ')"
[ "$(ls -A "$accent")" = "josé" ] || fail "folders made beside josé: $(ls -A "$accent" | tr '\n' ' ')"
cmp -s <(sha256sum <"$placed" | cut -d' ' -f1) <(sort -u "$pics/A.shows") ||
  fail "the picture placed under josé is not A's"
eval "$saved_home"

echo "smoke: names that are not UTF-8: a home and a worksheet's folder in Latin-1 bytes"
# A home folder jos\xE9 and a worksheet with a picture in caf\xE9, as an old archive holds
# them; only HOME says where the user's data and settings are. The worksheet opens from the
# command line with its picture drawn (from a pictures folder under jos\xE9), is saved, and
# after a restart reopens from the recent files; nothing is made beside jos\xE9 or under a
# name standing in for the bytes Qt cannot read.
saved_home=$(export -p | grep -E '^declare -x (HOME|XDG_DATA_HOME|XDG_CONFIG_HOME|XDG_CACHE_HOME)=')
latin="$work/latin"
cafe="$latin/caf"$'\xe9'
export HOME="$latin/jos"$'\xe9'
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
mkdir -p "$cafe" "$HOME/.config"
# No start window in the way of the second run.
printf '[INI_WIN]\nSHOW=0\n' >"$HOME/.config/Pandrile MIRT.ini"
python3 "$work/col.py" write "$cafe/C.col" "Sheet A" 200,120,20
python3 "$work/col.py" shows "$cafe/C.col" >"$work/cafe.shows"
start "$cafe/C.col"
w=$(window "$(main_with "$cafe/C.col")") || fail "no main window with caf\\xE9/C.col; shown: $(shown)"
settled "$w" "$work/cafe.png" || fail "caf\\xE9/C.col's window never settled"
no_box "caf\\xE9/C.col from the command line"
cafe_drawn=$(drawn "$w" "$work/cafe.png" 200,120,20 where_a_is) ||
  fail "caf\\xE9/C.col's picture is not drawn where A's is ($(tr '\n' ' ' <<<"$a_drawn")): $(tr '\n' ' ' <<<"$cafe_drawn")"
save "$w" "$cafe/C.col"
settled "$w" "$work/cafe-saved.png" || fail "the window never settled after the save"
no_box "Ctrl+S in caf\\xE9"
python3 "$work/col.py" shows "$cafe/C.col" | cmp -s - "$work/cafe.shows" || fail "caf\\xE9/C.col was saved without its picture"
# Save As, cancelled: Qt's dialog keeps settings of its own (its recent folders), which go
# to the config folder under jos\xE9 as the program's do.
pid=$(xdotool getwindowpid "$w") || fail "the main window has no process id"
menu alt+f a
d=$(window "^Save Worksheet\$" owned) || fail "no Save As dialog; shown: $(shown)"
press "$d" Escape
gone "$d" || fail "the Save As dialog did not close on Escape"
close "$w"
ended 1
start
w=$(window "^$(quote "$app_title")\$") || fail "no main window under jos\\xE9; shown: $(shown)"
pid=$(xdotool getwindowpid "$w") || fail "the main window has no process id"
menu alt+f Up Up Return
w=$(window "$(main_with "$cafe/C.col")") || fail "caf\\xE9/C.col did not reopen from the recent files; shown: $(shown)"
settled "$w" "$work/cafe-again.png" || fail "the reopened caf\\xE9/C.col never settled"
no_box "caf\\xE9/C.col from the recent files"
cafe_drawn=$(drawn "$w" "$work/cafe-again.png" 200,120,20 where_a_is) ||
  fail "the reopened caf\\xE9/C.col's picture is not drawn where A's is: $(tr '\n' ' ' <<<"$cafe_drawn")"
close "$w"
ended 1
# Matched as bytes: a UTF-8 locale would not match names that are not UTF-8.
[ -n "$(LC_ALL=C find "$HOME" -path '*/temp/*' -iname 'PIC1*.PNG')" ] ||
  fail "no picture in the pictures folder under jos\\xE9: $(find "$latin" | tr '\n' ' ')"
[ -f "$HOME/.config/QtProject.conf" ] || fail "the file dialog's settings are not under jos\\xE9: $(find "$latin" | tr '\n' ' ')"
[ "$(ls -A "$latin" | LC_ALL=C sort | tr '\n' ' ')" = "caf"$'\xe9'" jos"$'\xe9'" " ] ||
  fail "folders made beside jos\\xE9: $(ls -A "$latin" | tr '\n' ' ')"
standins=$(LC_ALL=C find "$work" -name '*'$'\xef\xbf\xbd''*')
[ -z "$standins" ] || fail "made under a stand-in for bytes Qt cannot read: $(tr '\n' ' ' <<<"$standins")"
eval "$saved_home"

echo "smoke: two worksheets on the command line, one in a folder named with double quotes"
# Each name is one argument: the quotes in the first do not run into the second, which is
# handed, by its bytes, to a process of its own.
hi="$work/He said \"hi\""
mkdir -p "$hi"
cp "$chem" "$hi/Q1.col"
cp "$maths" "$cafe/Q2.col"
start "$hi/Q1.col" "$cafe/Q2.col"
w1=$(window "$(main_with "$hi/Q1.col")") || fail "no main window with Q1.col; shown: $(shown)"
w2=$(window "$(main_with "$cafe/Q2.col")") || fail "no second process with caf\\xE9/Q2.col; shown: $(shown)"
close "$w2"
gone "$w2" || fail "the second window did not close"
close "$w1"
ended 2

echo "smoke: a worksheet opened by a relative name reopens from the recent files anywhere else"
export XDG_CONFIG_HOME="$work/desk-relative/config"
mkdir -p "$XDG_CONFIG_HOME" "$work/relative/sheets" "$work/relative/elsewhere"
# No start window in the way of the second run.
printf '[INI_WIN]\nSHOW=0\n' >"$XDG_CONFIG_HOME/Pandrile MIRT.ini"
cp "$chem" "$work/relative/sheets/r.col"
here=$PWD
cd "$work/relative/sheets"
start r.col
cd "$here"
w=$(window "$(main_with r.col)") || fail "no main window with r.col"
settled "$w" "$work/relative1.png" || fail "r.col's window never settled"
close "$w"
ended 1
cd "$work/relative/elsewhere"
start
cd "$here"
w=$(window "^$(quote "$app_title")\$") || fail "no main window"
# File, then up past Exit to the one recent file.
pid=$(xdotool getwindowpid "$w") || fail "the main window has no process id"
menu alt+f Up Up Return
w=$(window "$(main_with r.col)") || fail "r.col did not reopen from the recent files; shown: $(shown)"
settled "$w" "$work/relative2.png" || fail "the reopened r.col never settled"
no_box "r.col from the recent files"
close "$w"
ended 1

echo "smoke: passed in $((SECONDS - t0)) s"
