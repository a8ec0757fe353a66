# Sourced by the scripts that drive the program on a desktop (tests/desktop/*.sh,
# tests/screenshots/take.sh); they run with set -euo pipefail.

# A command that fails ends the script (set -e): say which one, so that no failure goes
# without a reason. Inside a command substitution nothing is said; the command that used
# its output fails in turn and is reported, or its caller reports the failure itself.
set -o errtrace
trap 'desktop_status=$? desktop_line=$LINENO; [ "$BASH_SUBSHELL" -ne 0 ] ||
  echo "${BASH_SOURCE[0]##*/}: line $desktop_line: \`$BASH_COMMAND\` failed with status $desktop_status" >&2' ERR

# How long the program, the window manager or the X server may take for anything before
# it counts as a hang: they share the machine with whatever else keeps it busy.
wait_limit=${DESKTOP_WAIT_LIMIT:-120}

# find_window [--owned] SEARCH_OPTIONS...
# The id of the first window `xdotool search SEARCH_OPTIONS...` finds (with --owned, the
# first that belongs to a shown window: a dialog of the main window; not the splash, which
# Qt makes belong to a hidden window of the program), searched again until there is one or
# $wait_limit seconds have passed. A window that closes while xdotool looks at it (the
# splash, the start window going away) makes xdotool fail with BadWindow; that search
# counts as one that found nothing. On giving up it says why, with the windows that were
# shown, and fails.
find_window() {
  local owned="" w owner said="" deadline=$((SECONDS + wait_limit))
  if [ "${1:-}" = --owned ]; then
    owned=1
    shift
  fi
  while :; do
    for w in $(xdotool search "$@" 2>/dev/null || true); do
      if [ -n "$owned" ]; then
        owner=$(xprop -id "$w" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p' || true)
        [ -n "$owner" ] && xwininfo -id "$owner" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
      fi
      echo "$w"
      return 0
    done
    [ $SECONDS -lt $deadline ] || break
    sleep 0.1
  done
  said=$(xdotool search "$@" 2>&1 >/dev/null || true)
  {
    echo "no window found by: xdotool search $*${owned:+ (owned by a shown window)}, after $wait_limit s${said:+; xdotool: $said}"
    echo "windows shown:"
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
      echo "  $w $(xdotool getwindowname "$w" 2>/dev/null || true)"
    done
  } >&2
  return 1
}
