#!/usr/bin/env bash
# Fixture around the whole suite: "setup" leaves a time stamp, "check" fails when any
# test wrote below the real platform folders (CI runs as root, so this is checked).
set -u
stamp="${1:?stamp file}"; mode="${2:?setup|check}"
watched=(/etc /lib/systemd/system /media /lcdenv /usr/share/licenses)
case "$mode" in
  setup) mkdir -p "$(dirname "$stamp")"; touch "$stamp"; sleep 1 ;;
  check)
    [ -f "$stamp" ] || { echo "sysguard: no stamp"; exit 1; }
    found="$(for d in "${watched[@]}"; do [ -e "$d" ] && find "$d" -xdev -newer "$stamp" 2>/dev/null; done)"
    if [ -n "$found" ]; then
      echo "sysguard: tests changed the real system:"; echo "$found"; exit 1
    fi
    echo "sysguard: nothing written outside the test roots" ;;
esac
