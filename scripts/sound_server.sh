# A sound server of its own for a desktop session of scripts/x_session.sh, headless, with one
# null sink named nul whose monitor can be recorded. Sourced after x_session_start:
#   sound_server_start pulseaudio    PulseAudio
#   sound_server_start pulseaudio-pipe   PulseAudio with a sink that cannot rewind, as Bluetooth's
#                                    and network sinks cannot: a pipe sink, drained, whose
#                                    monitor hears what it plays
#   sound_server_start pipewire      PipeWire, WirePlumber and PipeWire's PulseAudio server, on a
#                                    D-Bus session bus of their own
# Either serves PulseAudio's clients in $XDG_RUNTIME_DIR/pulse, and each daemon is ended with
# the session. Each server remembers streams' volumes as a desktop's does, in a home of its own
# below $XDG_RUNTIME_DIR, so that nothing one run remembers reaches another. The daemons take
# real-time priority where they may, as on a desktop, where rtkit grants it.

sound_server_start() {
  export HOME=$XDG_RUNTIME_DIR/home
  export XDG_CONFIG_HOME=$HOME/.config XDG_STATE_HOME=$HOME/.local/state
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"
  local log=$XDG_RUNTIME_DIR/$1.log
  case $1 in
    pulseaudio|pulseaudio-pipe)
      local sink="module-null-sink sink_name=nul rate=48000"
      if [ "$1" = pulseaudio-pipe ]; then
        mkfifo "$XDG_RUNTIME_DIR/nul.pipe"
        x_start sh -c "exec cat '$XDG_RUNTIME_DIR/nul.pipe' >/dev/null"
        sink="module-pipe-sink sink_name=nul file=$XDG_RUNTIME_DIR/nul.pipe rate=48000 channels=1"
        sink="$sink format=s16le use_system_clock_for_timing=yes"
      fi
      x_start pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        -L module-native-protocol-unix -L "$sink" -L module-stream-restore \
        -L "module-suspend-on-idle timeout=1" >"$log" 2>&1 ;;
    pipewire)
      mkdir -p "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d" "$XDG_CONFIG_HOME/wireplumber/main.lua.d" \
               "$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d"
      cat >"$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/nul.conf" <<'CONF'
context.objects = [
  { factory = adapter
    args = { factory.name = support.null-audio-sink node.name = "nul" media.class = "Audio/Sink"
             object.linger = true audio.position = [ FL FR ] audio.rate = 48000 } }
]
CONF
      echo 'alsa_monitor.enabled = false v4l2_monitor.enabled = false libcamera_monitor.enabled = false' \
        >"$XDG_CONFIG_HOME/wireplumber/main.lua.d/99-no-devices.lua"
      echo 'bluez_monitor.enabled = false' >"$XDG_CONFIG_HOME/wireplumber/bluetooth.lua.d/99-no-devices.lua"
      local address=$XDG_RUNTIME_DIR/bus-address
      x_start dbus-daemon --session --nofork --print-address=3 3>"$address"
      for _ in $(seq 100); do [ -s "$address" ] && break; sleep 0.05; done
      export DBUS_SESSION_BUS_ADDRESS
      DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
      x_start pipewire >"$log" 2>&1
      for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/pipewire-0" ] && break; sleep 0.05; done
      x_start wireplumber >>"$log" 2>&1
      x_start pipewire-pulse >>"$log" 2>&1 ;;
    *) echo "no sound server $1" >&2; return 1 ;;
  esac
  for _ in $(seq 200); do
    pactl list short sinks 2>/dev/null | grep -q '\bnul\b' && break
    sleep 0.05
  done
  pactl list short sinks 2>/dev/null | grep -q '\bnul\b' || { cat "$log" >&2; echo "$1 did not start" >&2; return 1; }
  # PipeWire's server may list the sink a moment before it takes it as the default.
  for _ in $(seq 50); do pactl set-default-sink nul 2>/dev/null && return; sleep 0.1; done
  pactl set-default-sink nul
}

# PipeWire's graph, by its profiler: the quantum of each cycle it runs in the second after the
# profiler has started, or for SECONDS, in frames at 48 kHz.
sound_server_quanta() {
  local folder
  folder=$(mktemp -d)
  (cd "$folder" && exec pw-profiler -o profile >/dev/null 2>&1) &
  local profiler=$!
  for _ in $(seq 200); do [ -s "$folder/profile" ] && break; sleep 0.05; done
  sleep "${1:-1}"
  kill "$profiler" 2>/dev/null || true
  wait "$profiler" 2>/dev/null || true
  awk '{printf "%d\n", $4 * 48 / 1000 + 0.5}' "$folder/profile"
  rm -rf "$folder"
}

# The sink's pace: PulseAudio's configured latency of the null sink in microseconds, or under
# PipeWire, which reports none, the smallest quantum of its graph in a second, in frames.
sound_server_pace() {
  if pactl info | grep -q 'Server Name:.*PipeWire'; then sound_server_quanta | sort -n | head -n 1
  else pactl list sinks | awk '/Name: nul$/ {n = 1} n && /configured/ {print $(NF - 1); exit}'; fi
}

# Whether the game is among the server's clients or its playback streams:
# sound_server_has_zarlin clients|sink-inputs
sound_server_has_zarlin() { pactl list "$1" | grep -q 'application.name = "Zarlin"'; }

# The state of the null sink: RUNNING, IDLE or SUSPENDED.
sound_server_sink_state() { pactl list short sinks | awk '$2 == "nul" {print $NF}'; }
