#!/usr/bin/env bash
# Plays the real program under openbox with a real sound server of its own, and listens to the
# server's mix: hear_the_game.sh SERVER ZARLIN WATCH_FLASHES HEAR_TONES, SERVER pulseaudio,
# pulseaudio-pipe for a sink of fixed latency that cannot rewind, pipewire, or pipewire-QUANTUM
# for PipeWire's graph forced to that many samples a cycle. Three rounds played with the keys
# must be heard flash for flash, each colour at its own pitch and soon after its flash; Ctrl+M
# silences the game and brings it back; the game over sounds its low tone; and nothing clicks,
# a fast playback whose every tone is cut by the next included. The game asks the sink for a
# latency of its own only while it sounds: not before its first game, and no longer once it has
# been quiet three seconds, when the sink returns to a second stream's latency, and then sleeps
# once that stream ends. The desktop's mixer lists the game by its name, and remembers its mute
# for the game alone. First, with no server at all, the game must play on, say so once, and
# never look for the server on the thread that paints its windows.
set -Eeuo pipefail
name=$1
trap 'echo "FAIL ($name): stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
case $name in
  pipewire-*) server=pipewire quantum=${name#pipewire-} ;;
  *) server=$name quantum= ;;
esac
zarlin=$2
watch_flashes=$3
hear_tones=$4
# A tone is heard within 45 ms of its flash; on the pipe sink after its fixed 42.7 ms on top. At
# a forced quantum of 8192 frames (170 ms) the graph's own cycle comes first: there only clicks
# are listened for.
latest=45
[ "$name" = pulseaudio-pipe ] && latest=88

fail() {
  echo "FAIL ($name): $*" >&2
  tail -n 5 "$XDG_RUNTIME_DIR/$server.log" "$XDG_RUNTIME_DIR"/game.* >&2 2>/dev/null || true
  exit 1
}
source "$(dirname "$0")/../../scripts/x_session.sh"
source "$(dirname "$0")/../../scripts/sound_server.sh"
x_session_start --openbox
flashes=$XDG_RUNTIME_DIR/flashes
export ZARLIN_LOG_UNDERFLOWS=1

number_of() { case $1 in White) echo 1 ;; Yellow) echo 2 ;; Red) echo 3 ;; Green) echo 4 ;; Blue) echo 5 ;; Black) echo 6 ;; esac; }
keys() { local key; for key in "$@"; do xdotool windowactivate --sync "$main" key "$key"; sleep 0.3; done; }
# play ROUND_COLOURS... FLASHES: presses the colours' keys and prints every flash they bring,
# the echoes of the keys and the next round's playback, each flash's moment added to $moments.
play() {
  local colour wanted=${!#} numbers=()
  for colour in "${@:1:$#-1}"; do numbers+=("$(number_of "$colour")"); done
  "$watch_flashes" "$wanted" "$moments" > "$flashes" & local watcher=$!
  sleep 0.1
  keys ${numbers[@]+"${numbers[@]}"}
  wait "$watcher" || fail "not $wanted flashes after the keys ${numbers[*]:-}"
  cat "$flashes"
}
start_game() {  # start_game: the game's main window, once its client has connected to the server
  local was
  was=$(zarlin_client)
  "$zarlin" 2>"$XDG_RUNTIME_DIR/game.$RANDOM" &
  x_pids+=($!)
  game=$!
  main=$(x_window Zarlin "$game") || fail "the main window did not appear"
  for _ in $(seq 200); do client=$(zarlin_client); [ -n "$client" ] && [ "$client" != "$was" ] && return; sleep 0.05; done
  fail "the game did not connect to the server"
}
new_game() {  # new_game: Ctrl+N, and the first flash
  "$watch_flashes" 1 "$moments" > "$flashes" & watcher=$!
  sleep 0.1
  keys ctrl+n
  wait "$watcher" || fail "no flash after New Game"
}

# record FILE: records the mix from now on, until heard; the recorder asks for a latency far
# above the game's, so that the sink keeps the game's own.
record() {
  moments=$1.moments
  : >"$moments"
  x_start "$hear_tones" --record "$1" "$moments" >"$1.said"
  recorder=${x_pids[-1]}
  for _ in $(seq 400); do grep -q hearing "$1.said" && return; sleep 0.05; done
  fail "the null sink's monitor sent nothing"
}
# heard FILE: ends its recording, and checks that every flash's tone was heard soon after it.
heard() {
  kill "$recorder"
  wait "$recorder" || true
  local late
  [ -n "$latest" ] || return 0
  late=$(awk -v latest="$latest" '$1 != "hearing" && ($2 > latest || $2 < -5)' "$1.said")
  echo "onsets after the flashes, in ms: $(awk '$1 != "hearing" {printf "%s ", $2}' "$1.said")"
  [ -z "$late" ] || fail "tones not heard within $latest ms of their flashes: $(echo $late)"
}
# no_click FILE WHAT: the recorded mix never steps by more than a tenth of full scale.
no_click() {
  local step holes
  read -r step holes < <("$hear_tones" --largest-step "$1")
  awk "BEGIN {exit !($step <= 0.1)}" || fail "$2 clicks: the mix steps by $step of full scale"
  echo "$2: largest step $step of full scale; $holes holes of PipeWire's in a tone"
}
zarlin_input() { pactl list short sink-inputs | awk -v client="$1" '$3 == client {print $1}'; }
zarlin_client() { pactl list clients | awk '/^Client #/ {c = substr($2, 2)} /application.name = "Zarlin"/ {print c}' | tail -n 1; }

if [ "$server" = pulseaudio ]; then
  # No server: two games, and the thread that paints the windows neither loads the module nor
  # reads libpulse's configuration nor opens its socket, while libpulse's thread does. Then the
  # server starts, and the next New Game finds it.
  trace=$XDG_RUNTIME_DIR/trace
  x_start strace -f -qq -e trace=openat,connect -o "$trace" "$zarlin" 2>"$XDG_RUNTIME_DIR/silent"
  main=$(x_window Zarlin) || fail "the main window did not appear"
  moments=/dev/null
  for _ in 1 2; do
    new_game
    sleep 1.2
  done
  sound_server_start "$server"
  keys ctrl+n
  for _ in $(seq 50); do sound_server_has_zarlin sink-inputs && break; sleep 0.1; done
  sound_server_has_zarlin sink-inputs || fail "New Game did not find the server started since"
  kill "$(head -n 1 "$trace" | cut -d' ' -f1)"
  sleep 0.5
  [ "$(grep -c 'playing without sound' "$XDG_RUNTIME_DIR/silent")" = 1 ] ||
    fail "without a server the game does not say so in one line: $(cat "$XDG_RUNTIME_DIR/silent")"
  server_work='(openat|connect)\(.*(pulse|games/zarlin)'
  main_thread=$(head -n 1 "$trace" | cut -d' ' -f1)
  [ "$(grep -E "$server_work" "$trace" | grep -c "^$main_thread ")" = 0 ] ||
    fail "the user-interface thread works with the sound server: $(grep -E "$server_work" "$trace" | grep "^$main_thread " | head -n 3)"
  grep -qE 'connect\(.*pulse/native' "$trace" || fail "no thread looked for the sound server"
  echo "without a server: one line, nothing of the server on the user-interface thread, and found at New Game once started"
else
  sound_server_start "$server"
fi
if [ -n "$quantum" ]; then
  pw-metadata -n settings 0 clock.max-quantum "$quantum" >/dev/null
  pw-metadata -n settings 0 clock.force-quantum "$quantum" >/dev/null
  forced=$(pw-metadata -n settings 0 clock.force-quantum | sed -n "s/.*value:'\([0-9]*\)'.*/\1/p")
  [ "$forced" = "$quantum" ] || fail "PipeWire's quantum is forced to '$forced', not $quantum"
  latest=
fi
recording=$XDG_RUNTIME_DIR/mix.raw
record "$recording"
# A second stream plays beside the game, as a music player would, at the latency it asks.
x_start paplay --raw --format=s16le --rate=48000 --channels=1 /dev/zero
beside=${x_pids[-1]}
for _ in $(seq 100); do [ "$(pactl list short sink-inputs | wc -l)" = 1 ] && break; sleep 0.05; done
sleep 1
before=$(sound_server_pace)
start_game
[ "$(sound_server_pace)" = "$before" ] || fail "the game, open and not yet sounding, moved the sink's pace from $before to $(sound_server_pace)"
[ -z "$(zarlin_input "$client")" ] || fail "the game holds a stream before its first game"
# PulseAudio's configured latency twice a second while the game sounds: asked more often, the
# server would have less time for the game.
sink_log=$XDG_RUNTIME_DIR/sink
[ "$server" = pipewire ] || { x_start bash -c "while :; do $(declare -f sound_server_pace); sound_server_pace; sleep 0.5; done" >"$sink_log"; sampler=${x_pids[-1]}; }

# Three rounds, heard; then the fourth's keys and the fifth's playback, silenced.
new_game
heard_flashes=$(cat "$flashes")
if [ "$server" = pipewire ]; then
  running=$(sound_server_pace)
  if [ -n "$quantum" ]; then
    [ "$running" = "$quantum" ] || fail "PipeWire's graph runs at a quantum of $running, not $quantum"
  else
    [ "$running" -ge 256 ] && [ "$running" -lt "$before" ] ||
      fail "PipeWire's graph runs at a quantum of $running while the game sounds, not 256 or more and less than $before"
  fi
  echo "PipeWire's graph runs at a quantum of $running or more while the game sounds, $before before"
fi
round=$heard_flashes
for n in 2 3 4; do
  seen=$(play $round $((2 * n - 1)))
  heard_flashes="$heard_flashes $seen"
  round=$(echo $seen | cut -d' ' -f$n-)
done
sleep 0.5
keys ctrl+m
moments_heard=$moments
moments=/dev/null
play $round 9 >/dev/null
moments=$moments_heard
keys ctrl+m
# A wrong key: its echo is cut at once by the game-over tone.
right=$(echo $round | cut -d' ' -f1); wrong=White; [ "$right" = White ] && wrong=Yellow
keys "$(number_of "$wrong")"
x_window "Game Over" >/dev/null || fail "no Game Over after a wrong key"

# The mixer lists the stream by the game's name and icon, and without a role: the mixer would
# remember its volume for every game.
input=$(zarlin_input "$client")
inputs=$(pactl list sink-inputs)
for property in 'application.name = "Zarlin"' 'application.icon_name = "org.example.Zarlin"'; do
  grep -qF "$property" <<<"$inputs" || fail "the game's stream has no $property: $inputs"
done
! grep -qF 'media.role = "game"' <<<"$inputs" || fail "the game's stream plays in the role of a game"
sleep 1
heard "$recording"
heard=$("$hear_tones" "$recording" | cut -d' ' -f1)
# The wrong key's own tone sounds until the notice is up, which may be long enough to be named.
expected="$(echo $heard_flashes) low"
[ "$(echo $heard)" = "$expected" ] || [ "$(echo $heard)" = "$(echo $heard_flashes) $wrong low" ] || fail "heard '$(echo $heard)', not the flashes and the game over: '$expected'"
echo "heard $(echo $heard_flashes | wc -w) flashes at their pitches, nothing while muted, and the low tone of the game over"
no_click "$recording" "the game, its wrong key cut by the game over,"
if [ "$server" != pipewire ]; then
  kill "$sampler"
  least=$(awk -v before="$before" '$1 < before' "$sink_log" | sort -n | head -n 1)
  [ -n "$least" ] || fail "the sink kept the other stream's $before usec while the game sounded"
  [ "$least" -ge 10500 ] || fail "the sink ran at $least usec while the game sounded, not 10.5 ms or more"
  echo "the sink kept $least usec or more while the game sounded, $before before"
fi

# Quiet three seconds, the game lets its stream go: the sink returns to the other stream's pace,
# or a slower one now that the recorder has ended too.
for _ in $(seq 80); do [ -z "$(zarlin_input "$client")" ] && break; sleep 0.1; done
[ -z "$(zarlin_input "$client")" ] || fail "the game still holds its stream 8 s after its last tone"
after=$(sound_server_pace)
[ -n "$quantum" ] || [ "$after" -ge "$before" ] || fail "the sink runs at $after, not the other stream's $before or slower, with the game quiet"
echo "quiet, the game let its stream go, and the sink returned to $after"
kill -- "-$beside"
for _ in $(seq 200); do [ "$(sound_server_sink_state)" = SUSPENDED ] && break; sleep 0.05; done
[ "$(sound_server_sink_state)" = SUSPENDED ] || fail "the sink is $(sound_server_sink_state), not suspended, with the game quiet: $(pactl list sink-inputs; pactl list source-outputs)"

# A fast playback: 24 colours at Delay -150, a flash every 50 ms, each tone cut by the next.
keys alt+g o
options=$(x_window "Options for Zarlin")
eval "$(xwininfo -id "$options" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF}')"
xdotool mousemove $((x + 240)) $((y + 52)) click --repeat 3 1 type "24"
xdotool mousemove $((x + 240)) $((y + 84)) click --repeat 3 1 type -- "-150"
xdotool mousemove $((x + 316)) $((y + 20)) click 1
sleep 0.3
record "$XDG_RUNTIME_DIR/fast.raw"
moments=/dev/null
new_game
sleep 1.5  # the playback's 24 flashes, too quick to watch one by one
kill "$recorder"
wait "$recorder" || true
no_click "$XDG_RUNTIME_DIR/fast.raw" "a fast playback"

# The mixer remembers the game's mute for the game alone: another program playing as a game
# is heard, and the game started again is silent from its first tone.
for _ in $(seq 50); do input=$(zarlin_input "$client"); [ -n "$input" ] && break; sleep 0.1; done
pactl set-sink-input-mute "$input" 1
x_start paplay --raw --format=s16le --rate=48000 --channels=1 --property=media.role=game /dev/zero
for _ in $(seq 100); do pactl list sink-inputs | grep -q 'media.role = "game"' && break; sleep 0.05; done
pactl list sink-inputs | awk '/^Sink Input/ {m = ""} /Mute:/ {m = $2} /media.role = "game"/ {print m}' | grep -qx no ||
  fail "another game's stream starts muted after the game was muted"
kill -- "-${x_pids[-1]}"
kill "$game"
wait "$game" || true
record "$XDG_RUNTIME_DIR/muted.raw"
start_game
new_game
for _ in $(seq 50); do input=$(zarlin_input "$client"); [ -n "$input" ] && break; sleep 0.1; done
pactl list sink-inputs | awk -v n="#$input" '$1 == "Sink" {s = $3} s == n && /Mute:/ {print $2}' | grep -qx yes ||
  fail "the game started again is not muted: $(pactl list sink-inputs)"
sleep 0.5
kill "$recorder"
wait "$recorder" || true
[ -z "$("$hear_tones" "$XDG_RUNTIME_DIR/muted.raw")" ] || fail "the game started again, muted, was heard: $("$hear_tones" "$XDG_RUNTIME_DIR/muted.raw" | head -n 3)"
echo "the mixer remembered the game's mute for the game alone, from its first tone"
echo "the game's stream ran dry $(cat "$XDG_RUNTIME_DIR"/game.* | grep -c 'ran dry$' || true) times in silence, $(cat "$XDG_RUNTIME_DIR"/game.* | grep -c 'ran dry in a tone' || true) in a tone"
echo "the game sounded right under $name"
