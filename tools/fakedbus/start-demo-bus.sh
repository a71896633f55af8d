#!/usr/bin/env bash
# Starts a private system bus with the fake UDisks2 and systemd services for a demo root,
# for running the broker on a desktop.
#
#   start-demo-bus.sh <demo-root> <kx30-fakedbus program>    prints the export line of the bus
#   start-demo-bus.sh --stop <demo-root>                     ends the bus and the fakes
#
# The fakes keep their file systems below <demo-root>/media; the boot partition
# (UUID 0cc66cc0-01) is there from the start. Plug a stick with:
#   dbus-send --system --print-reply --dest=org.kx30.FakeDBus /org/kx30/FakeControl \
#     org.kx30.FakeControl.AddFilesystem string:sdb1 string: array:string:dtb.sha256 \
#     boolean:false boolean:true
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

stop_demo() {
  local run="$1/run/kx30-demo"
  for f in fakedbus.pid dbus.pid; do
    if [ -f "$run/$f" ]; then
      kill "$(cat "$run/$f")" 2>/dev/null || true
      rm -f "$run/$f"
    fi
  done
}

if [ "${1:-}" = "--stop" ]; then
  [ $# -eq 2 ] || { echo "usage: $0 --stop <demo-root>" >&2; exit 2; }
  stop_demo "$(cd "$2" && pwd)"
  exit 0
fi
[ $# -eq 2 ] || { echo "usage: $0 <demo-root> <kx30-fakedbus program>" >&2; exit 2; }
mkdir -p "$1"
root="$(cd "$1" && pwd)"
fake="$2"
[ -x "$fake" ] || { echo "$0: $fake is not a program" >&2; exit 2; }

run="$root/run/kx30-demo"
mkdir -p "$run" "$root/lib/systemd/system" "$root/media"
stop_demo "$root"

sed "s#@SOCKET@#$run/system_bus_socket#" "$here/demo-bus.conf.in" > "$run/system-bus.conf"
out="$(dbus-daemon --config-file="$run/system-bus.conf" --fork --print-address=1 --print-pid=1)"
address="$(echo "$out" | sed -n 1p)"
echo "$out" | sed -n 2p > "$run/dbus.pid"

DBUS_SYSTEM_BUS_ADDRESS="$address" "$fake" --root "$root" --boot-partition \
  > "$run/fakedbus.out" 2> "$root/fakedbus.log" &
echo $! > "$run/fakedbus.pid"
for _ in $(seq 1 100); do
  grep -q ready "$run/fakedbus.out" 2>/dev/null && break
  sleep 0.1
done
grep -q ready "$run/fakedbus.out" || { echo "$0: the fake services did not start (see $root/fakedbus.log)" >&2; stop_demo "$root"; exit 1; }
echo "export DBUS_SYSTEM_BUS_ADDRESS='$address'"
