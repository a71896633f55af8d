#!/usr/bin/env bash
# Renders the screen gallery: every entry of tests/gui/gallery/entries.txt, for each
# theme and language, under Xvfb with the xcb platform, into gallery/ with an index.html
# contact sheet.
#
#   scripts/gallery.sh [--smoke] [--themes "tavoli pellix calvera default"]
#                      [--languages "de_de ru_ru"] [--out DIR] [--entries FILE] [--no-build]
#
# Entries "qml:<document>" are rendered alone with the real controllers
# (kx30-qml-shot); entries "sim:<commands>" are pictures of the running system (simulated
# main control, broker, both GUIs) after those simulator commands. The simulator chooses
# the theme by the device model it reports in paragraph 407 (tavoli 1, pellix 6, calvera
# 5: the main control's 6 is the Pellix, its 7 the Olvek); no model selects the default theme, so for it the system runs with a style.ini whose Tavoli
# group holds the default theme's values.
#
# --smoke renders one theme and one language (what CI runs). Any QML warning or error and
# any capture that fails make the exit status 1: a capture program that aborts or ends
# with another status than 0, a picture not written or not readable, a GUI that has ended,
# and a picture of one colour where the entry does not say "one colour". Each failed
# capture is named at the end and marked in its cell of the sheet. A picture the build
# does not generate yet is listed in the sheet but does not fail.
# An entry's fourth field holds flags, separated by ",": "one colour" (see above) and
# "software renderer" (drawn by Qt Quick's software renderer, as on a board without a GPU,
# instead of OpenGL), and, on a "sim:" entry, "sends 0xNN": the picture is of what a
# telegram of command 0xNN of the simulated main control shows (a popup that closes by
# itself), taken a second after that telegram went out; a run where it never goes out
# fails that capture. "shows <object> [<property> <text>]" (sim: entries): the picture is
# taken once the GUI has drawn that object (an objectName as "#name"; visible, not
# transparent, a popup opened, an image loaded, and its property holding the text): the
# GUI itself takes it right then (the GUIs carry the test probe for this), and the capture
# fails, naming why, when the object is not drawn within 10 s. A document may hold a
# property shotReady: its picture is taken once that is true (kx30-qml-shot).
# --entries reads another entries file (its documents are taken from its own folder);
# --no-build uses the build as it is (for a run from ctest, which must not build).
# Environment: KX30_BUILD_DIR (default ./build).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KX30_BUILD_DIR:-$top/build}"
out="$top/gallery"
themes="tavoli pellix calvera default"
languages="de_de ru_ru"
smoke=0
entries="$top/tests/gui/gallery/entries.txt"
build_first=1
args=("$@")
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) smoke=1; themes="tavoli"; languages="de_de" ;;
    --themes) themes="$2"; shift ;;
    --languages) languages="$2"; shift ;;
    --out) out="$2"; shift ;;
    --entries) entries="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"; shift ;;
    --no-build) build_first=0 ;;
    *) echo "usage: $0 [--smoke] [--themes LIST] [--languages LIST] [--out DIR] [--entries FILE] [--no-build]" >&2
       exit 2 ;;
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

[ -f "$entries" ] || { say "no entries file $entries"; exit 2; }
docs="$(dirname "$entries")"

# Build what the gallery needs.
if [ $build_first = 1 ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$build" -j "$(nproc)" --target kx30-qml-shot kx30 kx30-mainctl-sim kx30-telegrambroker kx30-fakedbus kx30probe >"$build/gallery-build.log" 2>&1 \
    || { say "build failed, see $build/gallery-build.log"; exit 1; }
fi
program() { find "$build" -type f -name "$1" -perm -u+x -print -quit; }
shot="$(program kx30-qml-shot)"
[ -n "$shot" ] || { say "kx30-qml-shot is not built in $build"; exit 1; }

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

# Pictures not built yet are tolerated (see above); everything else from QML counts as a
# warning, as in the tests (a screen document that does not exist among them: the capture
# program fails on it too).
has_pictures=0
grep -qs "media-intern\|media-custom-helper" "$build"/gui/kx30_media.qrc "$build"/gui/kx30_images.qrc && has_pictures=1
qml_warnings() {   # log file -> the QML warnings in it
  grep -E '(qrc:/|file:/)[^ ]*\.qml(:[0-9]+)?|^QML |qml: ' "$1" \
    | grep -vE '^qml: |QDEBUG' \
    | { if [ $has_pictures = 0 ]; then grep -v 'Cannot open: qrc:/'; else cat; fi; } || true
}

# A capture program that hangs (an X server that never answers, say) fails its entry
# instead of holding the run up.
shot_limit=120

# A capture that failed: listed with the warnings, named at the end and marked in its
# cell of the sheet.
capture_failed() {   # theme lang display name reason
  echo "$1-$2|$3-$(slug "$4").png|$4|$5" >>"$failures"
  echo "$1 $2 $4: capture failed: $5" >>"$warnings"
}
# Why a capture program ended with this status.
status_reason() {   # program status
  if [ "$2" -gt 128 ]; then
    echo "$1 aborted (signal $(kill -l "$(($2 - 128))" 2>/dev/null || echo "$(($2 - 128))"))"
  else
    case "$1:$2" in
      kx30-qml-shot:2) echo "$1: the document did not load (status 2)" ;;
      kx30-qml-shot:3) echo "$1: QML warnings (status 3)" ;;
      kx30-qml-shot:4) echo "$1: the document did not become ready (status 4)" ;;
      *:124) echo "$1 did not end within $shot_limit s" ;;
      *) echo "$1 ended with status $2" ;;
    esac
  fi
}
# Whether an entry's flags (a list separated by ",") hold this one.
has_flag() {   # flags flag
  local f fs
  IFS=',' read -ra fs <<<"$1"
  for f in "${fs[@]}"; do [ "$(trim "$f")" = "$2" ] && return 0; done
  return 1
}
# The command of the "sends 0xNN" flag, lower case, or nothing.
sends_flag() {   # flags
  local f fs
  IFS=',' read -ra fs <<<"$1"
  for f in "${fs[@]}"; do
    f="$(trim "$f")"
    [[ "$f" =~ ^sends\ (0x[0-9a-fA-F]{2})$ ]] && { echo "${BASH_REMATCH[1],,}"; return; }
  done
  return 0   # none (not a failure under set -e)
}
# The object of the "shows" flag with its condition ("#name [property text]"), or nothing.
shows_flag() {   # flags
  local f fs
  IFS=',' read -ra fs <<<"$1"
  for f in "${fs[@]}"; do
    f="$(trim "$f")"
    [[ "$f" =~ ^shows\ (.+)$ ]] && { echo "${BASH_REMATCH[1]}"; return; }
  done
  return 0
}
# One request to a GUI's probe (a line on its local socket), its one-line answer. Debian's
# interpreter first: it starts at once, a wrapper in front of it may take a second.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
probe_ask() {   # socket request
  "$python" - "$1" "$2" <<'PY' 2>/dev/null || echo "no answer from the probe"
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.settimeout(15)
s.connect(sys.argv[1])
s.sendall((sys.argv[2] + "\n").encode())
answer = b""
while not answer.endswith(b"\n"):
    chunk = s.recv(4096)
    if not chunk:
        break
    answer += chunk
print(answer.decode().strip() or "no answer from the probe")
PY
}
# Waits up to 10 s until the probe has seen the object drawn and saved the window's
# picture. Prints "ok", or why not: the latest answer that names what the object held
# instead, else the last one.
await_shown() {   # socket picture condition
  local answer="" held="" i
  for ((i = 0; i < 100; i++)); do
    answer="$(probe_ask "$1" "shownshot $2 $3")"
    [ "$answer" = ok ] && { echo ok; return; }
    [[ "$answer" == *", not with "* ]] && held="$answer"
    sleep 0.1
  done
  echo "${held:-$answer}"
}
# Whether the simulated main control sent a telegram of this command after the log's
# first lines (its sent telegrams read "-> tid=N ... [rcv R snd 8 cmd 0xNN ...]").
sim_sent_since() {   # log lines-before command
  tail -n "+$(($2 + 1))" "$1" | grep -q "^-> .*\[rcv [0-9]* snd 8 cmd $3[] ]"
}
# The picture a capture wrote: it exists, can be read and, unless the entry is of one
# colour by design, shows more than one colour (else the window had not drawn yet, or
# drew nothing).
check_capture() {   # picture flags theme lang display name
  local colours
  if [ ! -s "$1" ]; then
    capture_failed "$3" "$4" "$5" "$6" "no picture written"
  elif ! colours="$(identify -format '%k' "$1" 2>/dev/null)"; then
    capture_failed "$3" "$4" "$5" "$6" "picture not readable"
  elif [ "$colours" = 1 ] && ! has_flag "$2" "one colour"; then
    capture_failed "$3" "$4" "$5" "$6" "blank capture (one colour)"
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

# One Xvfb per display size, each on a display number of its own on this machine (other
# runs, each in a network namespace of its own, may start theirs at the same time).
. "$top/scripts/xvfb.sh"
declare -A xdisp=()
start_xvfb() {   # role width height
  start_xvfb_locked "$2" "$3" "$work/xvfb-$1.log"
  [ -n "$xvfb_pid" ] && xpids+=("$xvfb_pid")
  [ -n "$xvfb_display" ] || { say "Xvfb for the $1 display did not start:"; cat "$work/xvfb-$1.log" >&2; exit 1; }
  xdisp[$1]="$xvfb_display"
}
start_xvfb internal 800 480
start_xvfb external 1280 800

rm -rf "$out"
mkdir -p "$out"
# The studio's picture on every card (see make_root).
font=/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf
font_args=()
[ -f "$font" ] && font_args=(-font "$font")
convert -size 1280x800 gradient:navy-teal "${font_args[@]}" -gravity center -fill white -pointsize 72 \
        -annotate 0 "Studio picture" "$work/studio-picture.png" \
  || { say "the studio picture could not be made (ImageMagick's convert)"; exit 1; }
warnings="$work/warnings.txt"
failures="$work/failures.txt"   # theme-language|picture|name|reason
: >"$warnings"
: >"$failures"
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
  # The studio's medium 1 is a real picture, for the entries that select it.
  cp "$work/studio-picture.png" "$root/media/sd_card/0001studio-picture.png"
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
    local status=0 backend=""
    # Qt Quick's software renderer, as on a board without a GPU.
    has_flag "$flags" "software renderer" && backend=software
    rm -f "$dir/$file"
    KX30_SYSROOT="$root" TMPDIR="$work" DISPLAY="${xdisp[$display]}" QT_QPA_PLATFORM=xcb \
      QT_QUICK_BACKEND="$backend" DBUS_SESSION_BUS_ADDRESS=disabled: \
      timeout --kill-after=10 "$shot_limit" "$shot" --role "$display" --theme "$(theme_number "$theme")" --language "$(language_number "$lang")" \
      --document "$docs/${how#qml:}" --out "$dir/$file" >"$log" 2>&1 || status=$?
    if [ $status = 0 ]; then
      check_capture "$dir/$file" "$flags" "$theme" "$lang" "$display" "$name"
    else
      capture_failed "$theme" "$lang" "$display" "$name" "$(status_reason kx30-qml-shot $status)"
      say "$name ($theme, $lang): $(status_reason kx30-qml-shot $status), its last lines:"
      tail -5 "$log" >&2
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
  local -A gui=()
  for role in internal external; do
    # The probe tells when what an entry names has been drawn.
    env "${envs[@]}" DISPLAY="${xdisp[$role]}" QT_QPA_PLATFORM=xcb \
        QT_PLUGIN_PATH="$build/kx30probe-plugins" QT_QPA_GENERIC_PLUGINS="kx30probe:kx30probe-gallery-$role" \
        "$(program kx30)" -r "$role" >"$logs/kx30-$role.log" 2>&1 &
    pids+=($!)
    gui[$role]=$!
  done
  # Both windows have drawn their first screen before anything is sent.
  for role in internal external; do
    for _ in $(seq 300); do
      grep -qs "first screen drawn:" "$logs/kx30-$role.log" && break
      kill -0 "${gui[$role]}" 2>/dev/null || break   # ended: its captures fail below
      sleep 0.1
    done
    grep -qs "first screen drawn:" "$logs/kx30-$role.log" \
      || echo "$theme $lang $role display: no screen drawn" >>"$warnings"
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
    # A medium an entry selected stays until another is selected.
    echo "media 0" >&4
    sleep 1
    local cmds="${how#sim:}" cmd sent_before expect shows shown=""
    local probe="$run/tmp/kx30probe-gallery-$display"
    expect="$(sends_flag "$flags")"
    shows="$(shows_flag "$flags")"
    sent_before="$(wc -l <"$logs/mainctl-sim.log")"
    IFS=';' read -ra cmdlist <<<"$cmds"
    for cmd in "${cmdlist[@]}"; do
      cmd="$(trim "$cmd")"
      [ -n "$cmd" ] && echo "$cmd" >&4
    done
    local picture="$dir/$display-$(slug "$name").png" status=0
    if [ -n "$expect" ]; then
      # The report the picture is about has really gone out; the display draws it within
      # the second that follows (a short-lived popup must not be waited out).
      local i
      for ((i = 0; i < 100; i++)); do
        sim_sent_since "$logs/mainctl-sim.log" "$sent_before" "$expect" && break
        sleep 0.1
      done
      [ -n "$shows" ] || sleep 1
    elif [ -z "$shows" ]; then
      sleep 2
    fi
    if [ -n "$expect" ] && ! sim_sent_since "$logs/mainctl-sim.log" "$sent_before" "$expect"; then
      capture_failed "$theme" "$lang" "$display" "$name" "the simulated main control sent no telegram $expect"
    elif ! kill -0 "${gui[$display]}" 2>/dev/null; then
      wait "${gui[$display]}" || status=$?
      capture_failed "$theme" "$lang" "$display" "$name" "$(status_reason "the $display GUI (kx30)" $status)"
    elif [ -n "$shows" ]; then
      # The GUI takes the picture itself, right after it has seen the object drawn.
      rm -f "$picture"
      shown="$(await_shown "$probe" "$picture" "$shows")"
      if [ "$shown" = ok ]; then
        check_capture "$picture" "$flags" "$theme" "$lang" "$display" "$name"
      else
        capture_failed "$theme" "$lang" "$display" "$name" "not shown within 10 s: $shown"
      fi
      # A popup that closes by itself: the next entry starts once it has gone.
      if [ -n "$expect" ]; then
        for ((i = 0; i < 100; i++)); do
          [ "$(probe_ask "$probe" "shown $shows")" = ok ] || break
          sleep 0.1
        done
      fi
    elif import -display "${xdisp[$display]}" -window root "$picture" 2>"$work/import.log"; then
      check_capture "$picture" "$flags" "$theme" "$lang" "$display" "$name"
    else
      capture_failed "$theme" "$lang" "$display" "$name" "no screenshot: $(head -c 200 "$work/import.log")"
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
    echo '<h2 class="warn">QML warnings and failed captures</h2><pre class="warn">'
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
      failed="$(awk -F'|' -v c="$theme-$lang" -v f="$file" '$1 == c && $2 == f { print $4; exit }' "$failures" \
                | sed 's/&/\&amp;/g; s/</\&lt;/g')"
      if [ -z "$failed" ] && [ ! -f "$out/$theme-$lang/$file" ]; then
        # No capture was tried (its theme's run ended early): as much a failure.
        failed="no picture"
        capture_failed "$theme" "$lang" "$display" "$name" "$failed"
      fi
      if [ -n "$failed" ]; then
        echo "<td class=\"warn\"><b>failed: $failed</b>"
        [ -f "$out/$theme-$lang/$file" ] && echo "<br><a href=\"$theme-$lang/$file\"><img src=\"$theme-$lang/$file\" alt=\"$name\"></a>"
        echo '</td>'
      else
        echo "<td><a href=\"$theme-$lang/$file\"><img src=\"$theme-$lang/$file\" alt=\"$name\"></a></td>"
      fi
    done; done
    echo '</tr>'
  done
  echo '</table></body></html>'
} >"$out/index.html"

say "contact sheet: $out/index.html"
if [ -s "$warnings" ]; then
  say "QML warnings and failed captures:"
  cat "$warnings" >&2
fi
if [ -s "$failures" ]; then
  say "$(wc -l <"$failures") capture(s) failed:"
  awk -F'|' '{ printf "  %s: %s: %s\n", $3, $1, $4 }' "$failures" >&2
fi
[ -s "$warnings" ] && exit 1
exit 0
