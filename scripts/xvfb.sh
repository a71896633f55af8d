# Sourced by gallery.sh and run.sh: an Xvfb screen on a display number that no other X
# server of this machine holds.
#
# Xvfb's -displayfd is not enough for that: it takes no lock file and finds only the
# numbers taken in its own network namespace, while a display's files are shared by all of
# them (/tmp/.X11-unix/Xn, the keymap /var/lib/xkb/server-n.xkm). Two servers of one
# number, each in the namespace of its own run, overwrite each other's keymap (one dies
# with "Failed to activate virtual core keyboard") or socket. A display number given on the
# command line takes the lock file /tmp/.Xn-lock, which holds across namespaces.
#
# Readiness: started with SIGUSR1 ignored, the server sends SIGUSR1 to its parent (this
# shell) once it accepts clients. -noreset keeps it from resetting, and signalling again,
# when its last client goes. The handler stays for the shell's life: a late signal must
# not end it.

xvfb_ready=0
trap 'xvfb_ready=1' USR1

# start_xvfb_locked WIDTH HEIGHT LOG: sets xvfb_display (":n") and xvfb_pid; returns 1
# when no server came up.
start_xvfb_locked() {
  local width="$1" height="$2" log="$3" n waited
  xvfb_display="" xvfb_pid=""
  for ((n = 100; n < 400; n++)); do
    # Taken, or left by a server that was killed: Xvfb would refuse or take over the name.
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
      continue
    fi
    xvfb_ready=0
    ( trap '' USR1; exec Xvfb ":$n" -screen 0 "${width}x${height}x24" -nolisten tcp -noreset ) >"$log" 2>&1 &
    xvfb_pid=$!
    for ((waited = 0; waited < 600; waited++)); do
      [ "$xvfb_ready" = 1 ] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    if [ "$xvfb_ready" = 1 ]; then
      xvfb_display=":$n"
      return 0
    fi
    if kill -0 "$xvfb_pid" 2>/dev/null; then
      # Up but not ready within 30 s: given up.
      kill "$xvfb_pid" 2>/dev/null || true
      wait "$xvfb_pid" 2>/dev/null || true
      xvfb_pid=""
      return 1
    fi
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    # Ended: another server took the number between the look and the lock, and the next
    # one is tried; any other end is a failure.
    grep -q -E "already active|already running" "$log" || return 1
  done
  return 1
}
