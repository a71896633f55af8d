#!/usr/bin/env bash
# Runs one test program in a private environment:
#   - its own TMPDIR (so Qt's local-socket names do not collide), HOME and XDG dirs,
#   - KX30_SYSROOT pointing at an empty private root, so platform paths stay inside it,
#   - $KX30_TEST_DIR/bin first on PATH for recording fakes of external programs,
#   - with --dbus, a private dbus-daemon (system-bus configuration) as DBUS_SYSTEM_BUS_ADDRESS,
#   - as root, a network namespace of its own with only loopback, so the fixed loopback
#     ports (8888, 8889, 8080 + address, ...) never collide with another test or a broker
#     running on the machine.
# Usage: run-isolated.sh [--dbus] -- <program> [args...]
set -u
if [ -z "${KX30_IN_NETNS:-}" ] && [ "$(id -u)" = 0 ] && command -v unshare >/dev/null 2>&1 \
   && command -v ip >/dev/null 2>&1 && unshare -n true 2>/dev/null; then
  export KX30_IN_NETNS=1
  exec unshare -n -- bash -c 'ip link set lo up && exec "$@"' bash "$0" "$@"
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
want_dbus=0
while [ $# -gt 0 ]; do
  case "$1" in
    --dbus) want_dbus=1; shift ;;
    --) shift; break ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "run-isolated.sh: no program given" >&2; exit 2; }

base="$(mktemp -d "${KX30_TEST_TMP:-/tmp}/kx30-test.XXXXXX")"
chmod 755 "$base"
mkdir -p "$base/tmp" "$base/home" "$base/run" "$base/config" "$base/root" "$base/bin"
chmod 700 "$base/run"
chmod 1777 "$base/tmp"

export KX30_TEST_DIR="$base"
export TMPDIR="$base/tmp"
export HOME="$base/home"
export XDG_RUNTIME_DIR="$base/run"
export XDG_CONFIG_HOME="$base/config"
export KX30_SYSROOT="$base/root"
export PATH="$base/bin:$PATH"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QT_QUICK_BACKEND="${QT_QUICK_BACKEND:-software}"
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY

dbus_pid=""
cleanup() {
  if [ -n "$dbus_pid" ]; then kill "$dbus_pid" 2>/dev/null; fi
  if [ -z "${KX30_KEEP_TEST_DIR:-}" ]; then rm -rf "$base"; else echo "kept test dir $base" >&2; fi
}
trap cleanup EXIT

if [ "$want_dbus" = 1 ]; then
  sed "s#@SOCKET@#$base/run/system_bus_socket#" "$here/dbus/system-bus.conf.in" > "$base/system-bus.conf"
  out="$(dbus-daemon --config-file="$base/system-bus.conf" --fork --print-address=1 --print-pid=1)" || {
    echo "run-isolated.sh: cannot start dbus-daemon" >&2; exit 2; }
  export DBUS_SYSTEM_BUS_ADDRESS="$(echo "$out" | sed -n 1p)"
  dbus_pid="$(echo "$out" | sed -n 2p)"
fi

"$@"
rc=$?
exit $rc
