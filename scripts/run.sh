#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole system on this desktop:
#   - the simulated main control on a pseudo-terminal (the board's serial line),
#   - a private system D-Bus with the fake UDisks2 and systemd services,
#   - the broker against both,
#   - both GUIs, internal (800x480) and external (1280x800), on $DISPLAY, or under Xvfb
#     when there is none; each saves a screenshot of its first screen.
# Everything platform-specific lives below a demo root (KX30_SYSROOT, default ./demo-root).
# The terminal, or a pipe, then drives the simulated main control: its commands ("help"
# lists them), e.g. printf 'screen session\n' | scripts/run.sh; Ctrl-D or Ctrl-C ends
# everything (a piped run goes on after its input ends, until Ctrl-C).
#
# Environment: KX30_BUILD_DIR (default ./build), KX30_DEMO_ROOT (default ./demo-root),
# KX30_RUN_SECONDS (stop after that many seconds; commands are still read meanwhile).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KX30_BUILD_DIR:-$top/build}"
root="${KX30_DEMO_ROOT:-$top/demo-root}"
say() { echo "run: $*" >&2; }
. "$top/scripts/xvfb.sh"

# 1. Packages.
if [ "$(id -u)" -eq 0 ]; then
  "$top/scripts/install-deps.sh"
else
  "$top/scripts/install-deps.sh" || say "some packages are missing; run as root to install them"
fi

# 2. Build what exists. Each program is built on its own, so one that is not there yet
#    (or does not build) is skipped and the rest still runs.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
declare -A have=()
for target in kx30-mainctl-sim kx30-fakedbus kx30-telegrambroker kx30; do
  if cmake --build "$build" -j "$(nproc)" --target "$target" >"$build/run-build-$target.log" 2>&1; then
    have[$target]=1
  else
    say "$target is not built (see $build/run-build-$target.log); it is skipped"
  fi
done
program() { find "$build" -type f -name "$1" -perm -u+x -print -quit; }

# 3. The demo root: device folders, settings and touch attributes the programs expect.
mkdir -p "$root"/{dev,etc/xdg/kx30,lib/systemd/system,media/sd_card,usr/share/licenses} \
         "$root/sys/class/input/event0/device/device" \
         "$root/sys/devices/soc0/soc/2100000.aips-bus/21a8000.i2c/i2c-2/2-0038"
[ -f "$root/etc/xdg/kx30/style.ini" ] || cp "$top/ui/style.ini" "$root/etc/xdg/kx30/style.ini" 2>/dev/null || true
# Studio pictures and signed maker media on the demo SD card (key pair made per run).
"$top/tools/make-demo-media.sh" "$root" || say "the demo SD card has no media"
# The licence texts the service menu's licence viewer shows.
cmake --install "$build" --component licences --prefix "$root/usr" >/dev/null \
  || say "the licence texts could not be installed into the demo root"
run="$(mktemp -d "${TMPDIR:-/tmp}/kx30-run.XXXXXX")"
chmod 700 "$run"
logs="$root/logs"
shots="$root/screenshots"
mkdir -p "$logs" "$shots"
export KX30_SYSROOT="$root"
# A desktop has no SD card or USB sticks: let the demo root's folders below media/ stand in
# for them (the card's space, the sticks the videos page copies from).
export KX30_DEMO_MOUNTS=1
# Local-socket names live under the temporary folder: a private one keeps this run apart.
export TMPDIR="$run/tmp"
mkdir -p "$TMPDIR"

pids=()
cleanup() {
  trap - EXIT INT TERM
  for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$run" "$root/system-bus-address"
  say "stopped; logs in $logs, screenshots in $shots"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# 4. Private system bus with the fake services.
if command -v dbus-daemon >/dev/null; then
  sed "s#@SOCKET@#$run/system_bus_socket#" "$top/tests/dbus/system-bus.conf.in" >"$run/system-bus.conf"
  out="$(dbus-daemon --config-file="$run/system-bus.conf" --fork --print-address=1 --print-pid=1)"
  export DBUS_SYSTEM_BUS_ADDRESS="$(echo "$out" | sed -n 1p)"
  pids+=("$(echo "$out" | sed -n 2p)")
  # For dbus-send from another terminal (plugging a stick into the fake UDisks2).
  echo "$DBUS_SYSTEM_BUS_ADDRESS" >"$root/system-bus-address"
  say "system bus: export DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS"
  if [ -n "${have[kx30-fakedbus]:-}" ]; then
    # The log exists before the wait reads it, whenever the background start opens it.
    : >"$logs/fakedbus.log"
    "$(program kx30-fakedbus)" --root "$root" --boot-partition >>"$logs/fakedbus.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do grep -q ready "$logs/fakedbus.log" && break; sleep 0.1; done
    grep -q ready "$logs/fakedbus.log" || say "the fake D-Bus services are not ready after 5 s (see $logs/fakedbus.log)"
  fi
else
  say "dbus-daemon missing: the broker runs without D-Bus"
fi

# 5. The simulated main control as the whole device, its console on this terminal through a
#    pipe: it answers the broker's display configuration (two displays) and reports to the
#    GUIs what a real main control reports at start, so both reach the standby screen.
sim_in="$run/sim.in"
mkfifo "$sim_in"
if [ -n "${have[kx30-mainctl-sim]:-}" ]; then
  "$(program kx30-mainctl-sim)" --link "$root/dev/ttymxc1" --device --para 236=01 --cooling-medium 1002 \
      <"$sim_in" >"$logs/mainctl-sim.log" 2>&1 &
  pids+=($!)
  exec 3>"$sim_in"
  tail -n +1 -f "$logs/mainctl-sim.log" &
  pids+=($!)
  for _ in $(seq 50); do [ -e "$root/dev/ttymxc1" ] && break; sleep 0.1; done
else
  exec 3>/dev/null
  say "no simulated main control: the broker waits for a line that never speaks"
fi

# 6. The broker.
if [ -n "${have[kx30-telegrambroker]:-}" ]; then
  "$(program kx30-telegrambroker)" >"$logs/telegrambroker.log" 2>&1 &
  pids+=($!)
fi

# 7. The GUIs, on the user's display or each on its own Xvfb screen.
# Sets gui_disp[role]; run in this shell (not a subshell) so the Xvfb is stopped at the end.
gui_display() {   # role width height
  if [ -n "${DISPLAY:-}" ]; then gui_disp[$1]="$DISPLAY"; return; fi
  start_xvfb_locked "$2" "$3" "$logs/xvfb-$1.log"
  [ -n "$xvfb_pid" ] && pids+=("$xvfb_pid")
  if [ -z "$xvfb_display" ]; then say "Xvfb for the $1 display did not start (see $logs/xvfb-$1.log)"; return; fi
  gui_disp[$1]="$xvfb_display"
}
declare -A gui_disp=() gui_pid=()
# Without a session bus the GUIs would autolaunch one per display and leave it behind.
gui_session_bus="${DBUS_SESSION_BUS_ADDRESS:-disabled:}"
if [ -n "${have[kx30]:-}" ]; then
  for layout in "internal 800 480" "external 1280 800"; do
    set -- $layout
    gui_display "$1" "$2" "$3"
    [ -n "${gui_disp[$1]:-}" ] || continue
    rm -f "$shots/$1.png"
    # Emptied here, not by the background start: the wait below must not read the last
    # run's lines in it.
    : >"$logs/kx30-$1.log"
    DISPLAY="${gui_disp[$1]}" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="$gui_session_bus" \
      "$(program kx30)" -r "$1" --screenshot "$shots/$1.png" >>"$logs/kx30-$1.log" 2>&1 &
    pids+=($!)
    gui_pid[$1]=$!
  done
fi

# 8. Each GUI saves its own rendering of the first screen it draws: a capture of the display
#    could show the other window on top (on a shared display both open at the same place)
#    or a frame the display has not shown yet. Its log says when the picture is written.
for role in "${!gui_disp[@]}"; do
  for _ in $(seq 300); do
    grep -qs "screenshot \(not \)\?saved:" "$logs/kx30-$role.log" && break
    kill -0 "${gui_pid[$role]}" 2>/dev/null || break
    sleep 0.1
  done
  if grep -qs "screenshot saved:" "$logs/kx30-$role.log"; then
    say "screenshot $shots/$role.png"
  elif ! kill -0 "${gui_pid[$role]}" 2>/dev/null; then
    say "the $role GUI has ended without a screenshot (see $logs/kx30-$role.log)"
  elif grep -qs "first screen drawn:" "$logs/kx30-$role.log"; then
    say "no screenshot of the $role display (see $logs/kx30-$role.log)"
  else
    say "the $role display has drawn no screen within 30 s; it saves its screenshot once it does"
  fi
done

# 9. Simulator commands, from a terminal or a pipe (printf 'screen session\n' | scripts/run.sh).
forward() { while IFS= read -r line; do echo "$line" >&3; done; }
say "running; logs in $logs. Type commands for the simulated main control (help), Ctrl-D to stop."
if [ -n "${KX30_RUN_SECONDS:-}" ]; then
  # The input's own descriptor: a background job would otherwise read from /dev/null.
  exec 5<&0
  forward <&5 &
  pids+=($!)
  sleep "$KX30_RUN_SECONDS"
elif [ -t 0 ]; then
  forward
else
  forward
  say "the commands' input has ended; the system runs on until Ctrl-C"
  wait
fi
