#!/usr/bin/env bash
# A game lost by the keys alone, heard through the desktop's screen reader: play_with_orca.sh
# ZARLIN WATCH_FLASHES. Under openbox on Xvfb, beside a session bus and an AT-SPI bus of its own,
# the real Orca runs without a synthesizer: what it would say, it writes to its debug log as
# "SPEECH OUTPUT: '...'". Orca must read the game-over notice whole, and the round and the score
# when the player comes back to the main window by Alt+Tab.
set -euo pipefail
zarlin=$1
watch_flashes=$2

source "$(dirname "$0")/../../scripts/x_session.sh"
x_session_start --openbox
speech=$XDG_RUNTIME_DIR/orca.log
fail() {
  echo "FAIL: $*" >&2
  echo "Orca said:" >&2
  grep -o "SPEECH OUTPUT: '[^']*'" "$speech" >&2 2>/dev/null || true
  exit 1
}
heard=0  # the lines of Orca's log that the checks have passed
listen() { heard=$(wc -l < "$speech"); }  # what Orca says from now on is checked next
said() { tail -n "+$((heard + 1))" "$speech" 2>/dev/null | grep -qF "SPEECH OUTPUT: '$1'"; }
wait_until_said() {  # wait_until_said TEXT WHEN
  for _ in $(seq 200); do said "$1" && return 0; sleep 0.05; done
  fail "$2: Orca did not say '$1'"
}

# Nothing of the player's own session is read or written: not their settings (dconf, which the
# AT-SPI bus writes), nor their Orca preferences.
export XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config XDG_DATA_HOME=$XDG_RUNTIME_DIR/data
export XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache
x_start dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$XDG_RUNTIME_DIR/bus" \
  2>"$XDG_RUNTIME_DIR/buses.log"
for _ in $(seq 100); do [ -s "$XDG_RUNTIME_DIR/bus" ] && break; sleep 0.05; done
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$XDG_RUNTIME_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "the session bus did not start"
x_start /usr/libexec/at-spi-bus-launcher --launch-immediately 2>>"$XDG_RUNTIME_DIR/buses.log"
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.05
done

# Orca runs once per user: a second one ends at once.
! pgrep -u "$(id -u)" -x orca >/dev/null || fail "Orca already runs for this user; it cannot run twice"
# Its customizations, which it loads from its preferences: no synthesizer, and a log written
# line by line, so that a line stands in the log as soon as Orca says it.
mkdir -p "$XDG_RUNTIME_DIR/orca"
cat > "$XDG_RUNTIME_DIR/orca/orca-customizations.py" <<'EOF'
import orca.debug, orca.settings
orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
EOF
x_start orca --user-prefs "$XDG_RUNTIME_DIR/orca" --debug-file "$speech" >/dev/null 2>&1
orca=${x_pids[-1]}
# Orca takes a signal only when an accessibility event next reaches it, which at the end may
# never come: it is killed, and the keyboard map it changed goes with the X server.
trap 'kill -KILL "$orca" 2>/dev/null || true; x_session_stop' EXIT
wait_until_said "Screen reader on." "at its start"

# Qt takes the game to the AT-SPI bus a moment after start, and reports nothing that happened
# before: on a busy machine Orca can miss the main window's first activation. Orca's log tells
# when the game has joined the bus.
x_start "$zarlin"
main=$(x_window Zarlin "${x_pids[-1]}") || fail "the main window did not appear"
for _ in $(seq 200); do grep -qF "[application | Zarlin]" "$speech" && break; sleep 0.05; done
grep -qF "[application | Zarlin]" "$speech" || fail "the game did not join the AT-SPI bus"

# Keys 1 then 2 in Black, the active button: where the first colour is White, the 1 is right and
# the 2 is wrong in round 2; otherwise the 1 is wrong at once.
# The watcher makes its file of moments once it has the screen, just before it first looks.
flashes=$XDG_RUNTIME_DIR/flashes
"$watch_flashes" 1 "$XDG_RUNTIME_DIR/moments" > "$flashes" & watcher=$!
for _ in $(seq 100); do [ -e "$XDG_RUNTIME_DIR/moments" ] && break; sleep 0.05; done
listen
xdotool windowactivate --sync "$main" key ctrl+n
wait "$watcher" || fail "no flash after Ctrl+N"
if [ "$(cat "$flashes")" = White ]; then counters="Round: 2, Score: 1"; else counters="Round: 1, Score: 0"; fi
wait_until_said "Black." "after Ctrl+N, Black active"
listen
xdotool key 1 key 2
x_window "Game Over" >/dev/null || fail "no Game Over notice after the keys 1 and 2"
wait_until_said "Sorry, Game Over." "as the game-over notice opened"
echo "the first colour was $(cat "$flashes"), and Orca read the notice whole: 'Sorry, Game Over'"

# Back at the main window: Orca names it and reads the counters after its caption. openbox's
# Alt+Tab passes over the buttons, which stay off the task bar, so it goes from the notice
# straight to the main window.
listen
xdotool key alt+Tab
for _ in $(seq 100); do [ "$(x_active)" = "$main" ] && break; sleep 0.05; done
[ "$(x_active)" = "$main" ] || fail "Alt+Tab did not bring back the main window"
wait_until_said "$counters." "back at the main window by Alt+Tab"
echo "back at the main window Orca said '$counters'"
