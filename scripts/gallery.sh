#!/usr/bin/env bash
# Renders the screen gallery: every entry of tests/gui/gallery/entries.txt, for each
# theme and language, under Xvfb with the xcb platform, into gallery/ with an index.html
# contact sheet.
#
#   scripts/gallery.sh [--smoke] [--themes "tavoli pellix calvera default"]
#                      [--languages "de_de ru_ru"] [--out DIR]
#
# Entries "qml:<document>" are rendered alone with the real controllers
# (kx30-qml-shot); entries "sim:<commands>" are pictures of the running system (simulated
# main control, broker, both GUIs) after those simulator commands. The simulator chooses
# the theme by the device model it reports in paragraph 407 (tavoli 1, pellix 6, calvera
# 5: the main control's 6 is the Pellix, its 7 the Olvek); no model selects the default theme, so for it the system runs with a style.ini whose Tavoli
# group holds the default theme's values.
#
# --smoke renders one theme and one language (what CI runs). Any QML warning or error
# and any blank capture (one colour) make the exit status 1; a picture the build does not
# generate yet and a screen document that does not exist yet are listed in the sheet but
# do not fail.
# Environment: KX30_BUILD_DIR (default ./build).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KX30_BUILD_DIR:-$top/build}"
out="$top/gallery"
themes="tavoli pellix calvera default"
languages="de_de ru_ru"
smoke=0
args=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) smoke=1; themes="tavoli"; languages="de_de" ;;
    --themes) themes="$2"; shift ;;
    --languages) languages="$2"; shift ;;
    --out) out="$2"; shift ;;
    *) echo "usage: $0 [--smoke] [--themes LIST] [--languages LIST] [--out DIR]" >&2; exit 2 ;;
  esac
  shift
done
say() { echo "gallery: $*" >&2; }

# The system binds fixed loopback ports: as root it runs in a network namespace of its
# own, so it never meets another instance (or a test) on this machine.
if [ -z "${KX30_GALLERY_NETNS:-}" ] && [ "$(id -u)" = 0 ] && command -v unshare >/dev/null 2>&1 \
   && command -v ip >/dev/null 2>&1 && unshare -n true 2>/dev/null; then
  export KX30_GALLERY_NETNS=1
  exec unshare -n -- bash -c 'ip link set lo up && exec "$@"' bash "$0" "${args[@]}"
fi

entries="$top/tests/gui/gallery/entries.txt"
docs="$top/tests/gui/gallery"

# Build what the gallery needs.
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target kx30-qml-shot kx30 kx30-mainctl-sim kx30-telegrambroker kx30-fakedbus >"$build/gallery-build.log" 2>&1 \
  || { say "build failed, see $build/gallery-build.log"; exit 1; }
program() { find "$build" -type f -name "$1" -perm -u+x -print -quit; }
shot="$(program kx30-qml-shot)"

theme_number() { case "$1" in tavoli) echo 0;; pellix) echo 1;; calvera) echo 2;; default) echo 3;; *) return 1;; esac; }
# Paragraph 407 as the main control sends it: 1 Tavoli, 6 Pellix, 5 Calvera.
theme_model() { case "$1" in tavoli|default) echo 1;; pellix) echo 6;; calvera) echo 5;; esac; }
language_number() {
  case "$1" in
    de_de) echo 0;; en_gb) echo 1;; dk_dk) echo 2;; se_se) echo 3;; no_no) echo 4;; ee_ee) echo 6;;
    lv_lv) echo 7;; lt_lt) echo 8;; nl_nl) echo 9;; fr_fr) echo 10;; it_it) echo 11;; es_es) echo 12;;
    pt_pt) echo 13;; ru_ru) echo 14;; pl_pl) echo 15;; cz_cz) echo 16;; hu_hu) echo 17;; hr_hr) echo 19;;
    ro_ro) echo 21;; gr_gr) echo 22;; us_us) echo 24;; *) return 1;;
  esac
}
for t in $themes; do theme_number "$t" >/dev/null || { say "unknown theme $t"; exit 2; }; done
for l in $languages; do language_number "$l" >/dev/null || { say "unknown language $l"; exit 2; }; done

# Pictures and screens not built yet are tolerated (see above); everything else from QML
# counts as a warning.
has_pictures=0
grep -qs "media-intern\|media-custom-helper" "$build"/gui/kx30_media.qrc "$build"/gui/kx30_images.qrc && has_pictures=1
qml_warnings() {   # log file -> the QML warnings in it
  grep -E '(qrc:/|file:/)[^ ]*\.qml(:[0-9]+)?|^QML |qml: ' "$1" \
    | grep -vE '^qml: |QDEBUG' \
    | { if [ $has_pictures = 0 ]; then grep -v 'Cannot open: qrc:/'; else cat; fi; } \
    | grep -vE 'qrc:/qml-(intern|extern|psm)/[A-Za-z0-9_/]+\.qml:?-? ?No such file or directory' || true
}

# A capture of one colour where a screen is expected: the window had not drawn yet (or
# drew nothing). It fails the run like a QML warning.
check_capture() {   # picture caption
  local colours
  colours="$(identify -format '%k' "$1" 2>/dev/null || echo 0)"
  if [ "$colours" = 1 ]; then
    echo "$2: blank capture (one colour) $(basename "$1")" >>"$warnings"
  fi
}

work="$(mktemp -d "${TMPDIR:-/tmp}/kx30-gallery.XXXXXX")"
chmod 700 "$work"
pids=()
stop_all() {
  for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  pids=()
}
xpids=()
cleanup() {
  stop_all
  for p in "${xpids[@]}"; do kill "$p" 2>/dev/null || true; done
  if [ -n "${KX30_GALLERY_KEEP:-}" ]; then say "work folder kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# One Xvfb per display size.
declare -A xdisp=()
start_xvfb() {   # role width height
  local n
  for n in $(seq 160 260); do [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break; done
  Xvfb ":$n" -screen 0 "${2}x${3}x24" -nolisten tcp >"$work/xvfb-$1.log" 2>&1 &
  xpids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  xdisp[$1]=":$n"
}
start_xvfb internal 800 480
start_xvfb external 1280 800

rm -rf "$out"
mkdir -p "$out"
warnings="$work/warnings.txt"
: >"$warnings"
slug() { echo "$1" | tr 'A-Z' 'a-z' | sed 's/[^a-z0-9]\+/-/g; s/^-//; s/-$//'; }

# The entries: display|how|name, comments and blank lines left out.
mapfile -t lines < <(grep -vE '^\s*(#|$)' "$entries")
trim() { sed 's/^[[:space:]]*//; s/[[:space:]]*$//' <<<"$1"; }

# A system root like the demo run's, with the theme's style.ini.
make_root() {   # dir theme
  local root="$1"
  mkdir -p "$root"/{dev,etc/xdg/kx30,lib/systemd/system,media/sd_card,usr/share/licenses,logs} \
           "$root/sys/class/input/event0/device/device" \
           "$root/sys/devices/soc0/soc/2100000.aips-bus/21a8000.i2c/i2c-2/2-0038"
  # The licence texts the installation ships, and a card with more entries than a page
  # holds (the licence list and the card browser scroll).
  cmake --install "$build" --component licences --prefix "$root/usr" >/dev/null 2>&1 || true
  local n
  for n in 01 02 03 04 05 06 07 08 09 10 11 12; do
    : >"$root/media/sd_card/00${n}studio-picture.png"
  done
  mkdir -p "$root/media/sd_card/de_de"
  if [ "$2" = default ]; then
    # The default group's values under the Tavoli group's name.
    awk '/^\[/ { inside = ($0 == "[DEFAULT_THEME]"); if (inside) print "[TAVOLI_THEME]"; next }
         inside { print }' "$top/ui/style.ini" >"$root/etc/xdg/kx30/style.ini"
  else
    cp "$top/ui/style.ini" "$root/etc/xdg/kx30/style.ini"
  fi
}

render_qml() {   # theme lang dir
  local theme="$1" lang="$2" dir="$3" line display how name file log
  for line in "${lines[@]}"; do
    IFS='|' read -r display how name flags <<<"$line"
    display="$(trim "$display")"; how="$(trim "$how")"; name="$(trim "$name")"; flags="$(trim "$flags")"
    [[ "$how" == qml:* ]] || continue
    file="$display-$(slug "$name").png"
    log="$work/shot-$theme-$lang-$display-$(slug "$name").log"
    local root="$work/root-shot"
    rm -rf "$root"; make_root "$root" tavoli
    if KX30_SYSROOT="$root" TMPDIR="$work" DISPLAY="${xdisp[$display]}" QT_QPA_PLATFORM=xcb \
         DBUS_SESSION_BUS_ADDRESS=disabled: \
         "$shot" --role "$display" --theme "$(theme_number "$theme")" --language "$(language_number "$lang")" \
         --document "$docs/${how#qml:}" --out "$dir/$file" >"$log" 2>&1; then
      [ "$flags" = "one colour" ] || check_capture "$dir/$file" "$theme $lang $name"
    else
      say "$name ($theme, $lang): kx30-qml-shot failed, see below"; tail -5 "$log" >&2
    fi
    qml_warnings "$log" | sed "s|^|$theme $lang $name: |" >>"$warnings"
  done
}

render_sim() {   # theme lang dir
  local theme="$1" lang="$2" dir="$3"
  local need=0 line display how name
  for line in "${lines[@]}"; do IFS='|' read -r display how name <<<"$line"; [[ "$(trim "$how")" == sim:* ]] && need=1; done
  [ $need = 1 ] || return 0
  local root="$work/root-$theme-$lang"
  make_root "$root" "$theme"
  local logs="$root/logs" run="$work/run-$theme-$lang"
  mkdir -p "$run/tmp"
  (
    export KX30_SYSROOT="$root" TMPDIR="$run/tmp"
    if command -v dbus-daemon >/dev/null; then
      sed "s#@SOCKET@#$run/system_bus_socket#" "$top/tests/dbus/system-bus.conf.in" >"$run/system-bus.conf"
      out_bus="$(dbus-daemon --config-file="$run/system-bus.conf" --fork --print-address=1 --print-pid=1)"
      echo "$out_bus" | sed -n 2p >"$run/dbus.pid"
      echo "$out_bus" | sed -n 1p >"$run/dbus.address"
    fi
  )
  export_bus=""
  [ -f "$run/dbus.address" ] && export_bus="$(cat "$run/dbus.address")"
  [ -f "$run/dbus.pid" ] && pids+=("$(cat "$run/dbus.pid")")
  local envs=(KX30_SYSROOT="$root" TMPDIR="$run/tmp" DBUS_SYSTEM_BUS_ADDRESS="$export_bus" DBUS_SESSION_BUS_ADDRESS=disabled:)
  env "${envs[@]}" "$(program kx30-fakedbus)" --root "$root" --boot-partition >"$logs/fakedbus.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do grep -qs ready "$logs/fakedbus.log" && break; sleep 0.1; done
  mkfifo "$run/sim.in"
  env "${envs[@]}" "$(program kx30-mainctl-sim)" --link "$root/dev/ttymxc1" --device --para 236=01 \
      <"$run/sim.in" >"$logs/mainctl-sim.log" 2>&1 &
  pids+=($!)
  exec 4>"$run/sim.in"
  for _ in $(seq 50); do [ -e "$root/dev/ttymxc1" ] && break; sleep 0.1; done
  env "${envs[@]}" "$(program kx30-telegrambroker)" >"$logs/telegrambroker.log" 2>&1 &
  pids+=($!)
  local role
  for role in internal external; do
    env "${envs[@]}" DISPLAY="${xdisp[$role]}" QT_QPA_PLATFORM=xcb "$(program kx30)" -r "$role" \
        >"$logs/kx30-$role.log" 2>&1 &
    pids+=($!)
  done
  # Both windows have drawn their first screen before anything is sent.
  for role in internal external; do
    for _ in $(seq 300); do grep -qs "first screen drawn:" "$logs/kx30-$role.log" && break; sleep 0.1; done
    grep -qs "first screen drawn:" "$logs/kx30-$role.log" \
      || echo "$theme $lang $role display: no screen drawn within 30 s" >>"$warnings"
  done
  echo "model $(theme_model "$theme")" >&4
  echo "language $(language_number "$lang")" >&4
  sleep 2
  for line in "${lines[@]}"; do
    IFS='|' read -r display how name flags <<<"$line"
    display="$(trim "$display")"; how="$(trim "$how")"; name="$(trim "$name")"; flags="$(trim "$flags")"
    [[ "$how" == sim:* ]] || continue
    echo "standby" >&4
    echo "errors clear" >&4
    sleep 1
    local cmds="${how#sim:}" cmd
    IFS=';' read -ra cmdlist <<<"$cmds"
    for cmd in "${cmdlist[@]}"; do
      cmd="$(trim "$cmd")"
      [ -n "$cmd" ] && echo "$cmd" >&4
    done
    sleep 2
    if import -display "${xdisp[$display]}" -window root "$dir/$display-$(slug "$name").png" 2>/dev/null; then
      check_capture "$dir/$display-$(slug "$name").png" "$theme $lang $name"
    else
      say "$name ($theme, $lang): no screenshot"
    fi
  done
  exec 4>&-
  stop_all
  for role in internal external; do
    qml_warnings "$logs/kx30-$role.log" | sed "s|^|$theme $lang $role display: |" >>"$warnings"
    cp "$logs/kx30-$role.log" "$dir/kx30-$role.log"
  done
}

for theme in $themes; do
  for lang in $languages; do
    dir="$out/$theme-$lang"
    mkdir -p "$dir"
    say "$theme, $lang"
    render_qml "$theme" "$lang" "$dir"
    render_sim "$theme" "$lang" "$dir"
  done
done

# The contact sheet: one row per entry, one column per theme and language.
{
  echo '<!DOCTYPE html><html><head><meta charset="utf-8"><title>kx30 screen gallery</title>'
  echo '<style>body{font-family:sans-serif;background:#222;color:#eee} td{vertical-align:top;padding:4px}'
  echo 'img{width:320px;border:1px solid #555} th{text-align:left} .warn{color:#f88}</style></head><body>'
  echo "<h1>kx30 screen gallery</h1><p>Themes: $themes. Languages: $languages.</p>"
  if [ -s "$warnings" ]; then
    echo '<h2 class="warn">QML warnings and blank captures</h2><pre class="warn">'
    sed 's/&/\&amp;/g; s/</\&lt;/g' "$warnings"
    echo '</pre>'
  fi
  [ $has_pictures = 1 ] || echo '<p class="warn">The build holds no generated pictures yet: icons and logos are missing.</p>'
  echo '<table><tr><th>screen</th>'
  for theme in $themes; do for lang in $languages; do echo "<th>$theme, $lang</th>"; done; done
  echo '</tr>'
  for line in "${lines[@]}"; do
    IFS='|' read -r display how name flags <<<"$line"
    display="$(trim "$display")"; name="$(trim "$name")"
    file="$display-$(slug "$name").png"
    echo "<tr><td>$name<br><small>$display</small></td>"
    for theme in $themes; do for lang in $languages; do
      if [ -f "$out/$theme-$lang/$file" ]; then
        echo "<td><a href=\"$theme-$lang/$file\"><img src=\"$theme-$lang/$file\" alt=\"$name\"></a></td>"
      else
        echo '<td class="warn">missing</td>'
      fi
    done; done
    echo '</tr>'
  done
  echo '</table></body></html>'
} >"$out/index.html"

say "contact sheet: $out/index.html"
if [ -s "$warnings" ]; then
  say "QML warnings and blank captures:"
  cat "$warnings" >&2
  exit 1
fi
