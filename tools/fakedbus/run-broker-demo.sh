#!/usr/bin/env bash
# Runs the broker on a desktop: a private system bus with the fake UDisks2 and systemd, the
# simulated main control on a pseudo-terminal, and kx30-telegrambroker in the foreground with
# its log, all below a demo root (KX30_SYSROOT). Ctrl-C ends everything.
#
#   run-broker-demo.sh <build-dir> <demo-root> [simulator options...]
#
# Simulator options default to a main control that answers the display configuration
# (marker 2, one internal display). The simulator's own log is <demo-root>/mainctl-sim.log,
# the fakes' calls are in <demo-root>/fakedbus.log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
[ $# -ge 2 ] || { echo "usage: $0 <build-dir> <demo-root> [simulator options...]" >&2; exit 2; }
build="$(cd "$1" && pwd)"
mkdir -p "$2"
root="$(cd "$2" && pwd)"
shift 2
sim_opts=("$@")
[ ${#sim_opts[@]} -gt 0 ] || sim_opts=(--marker 2 --para 236=00 --para 424=01 --para 425=64)

broker="$build/telegrambroker/kx30-telegrambroker"
sim="$build/tools/mainctlsim/kx30-mainctl-sim"
fake="$build/tools/fakedbus/kx30-fakedbus"
for p in "$broker" "$sim" "$fake"; do
  [ -x "$p" ] || { echo "$0: $p is missing; build first" >&2; exit 2; }
done

export KX30_SYSROOT="$root"
export TMPDIR="$root/tmp"
mkdir -p "$TMPDIR"
eval "$("$here/start-demo-bus.sh" "$root" "$fake")"

sim_pid=""
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
  "$here/start-demo-bus.sh" --stop "$root"
}
trap cleanup EXIT INT TERM

"$sim" --link "$root/dev/ttymxc1" "${sim_opts[@]}" < /dev/null > "$root/mainctl-sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 1 50); do
  [ -e "$root/dev/ttymxc1" ] && break
  sleep 0.1
done

echo "demo root $root; bus $DBUS_SYSTEM_BUS_ADDRESS" >&2
echo "broker log follows (Ctrl-C ends the demo)" >&2
"$broker"
