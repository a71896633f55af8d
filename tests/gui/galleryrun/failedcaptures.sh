#!/usr/bin/env bash
# The gallery fails when a capture fails, names the entry and marks its cell. Two runs of
# two entries each, from this folder:
#   aborting.txt, with QT_FATAL_WARNINGS set: a document that draws and one that warns, so
#     that the capture program aborts;
#   missing.txt: a document that does not exist and one that draws nothing.
# Each must end with status 1 and name its failed entries with their reasons, not the one
# that drew. A third run, ready.txt, holds a document that is complete only after a while
# (shotReady): it is captured then, and the run passes. A fourth, sends.txt, runs the
# system: of three entries that wait for an NFC result, the one whose commands send none
# fails, and so does the one whose display draws another result than the entry names.
#   failedcaptures.sh <source dir> <build dir>
set -u
top="$1"
build="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tmp="${TMPDIR:-/tmp}"
ulimit -c 0   # the aborting capture leaves no core file behind

failed=0
check() {   # description, then the command that must succeed
  local what="$1"; shift
  if "$@"; then echo "PASS: $what"; else echo "FAIL: $what"; failed=$((failed + 1)); fi
}
gallery() {   # expected status, entries file, then environment settings
  local expected="$1" entries="$2"; shift 2
  status=0
  failed_before=$failed
  out="$tmp/gallery-$(basename "$entries" .txt)"
  log="$out.log"
  env "$@" KX30_BUILD_DIR="$build" "$top/scripts/gallery.sh" --no-build --smoke --entries "$here/$entries" \
    --out "$out" >"$log" 2>&1 || status=$?
  # The summary at the end: "gallery: N capture(s) failed:", then "  name: column: reason" a line.
  summary="$(sed -n '/capture(s) failed:$/,$p' "$log")"
  sheet="$(cat "$out/index.html" 2>/dev/null)"
  check "$entries: exit status $expected (was $status)" test "$status" = "$expected"
}
show_log_on_failure() {
  if [ $failed != $failed_before ]; then echo "--- the gallery's output:"; cat "$log"; fi
}

gallery 1 aborting.txt QT_FATAL_WARNINGS=1
check "one capture named as failed" grep -q '^gallery: 1 capture(s) failed:$' <<<"$summary"
check "the aborting capture is named" \
  grep -q '^  Aborting sheet: tavoli-de_de: kx30-qml-shot aborted (signal ABRT)$' <<<"$summary"
check "the drawn sheet is not named" bash -c '! grep -q "Drawn sheet" <<<"$1"' _ "$summary"
check "the sheet marks the aborting capture" grep -q 'failed: kx30-qml-shot aborted (signal ABRT)' <<<"$sheet"
check "the sheet shows the drawn picture in an unmarked cell" \
  grep -q '^<td><a href="tavoli-de_de/internal-drawn-sheet.png"><img' <<<"$sheet"
show_log_on_failure

gallery 1 missing.txt
check "two captures named as failed" grep -q '^gallery: 2 capture(s) failed:$' <<<"$summary"
check "the absent document is named" \
  grep -q '^  Absent sheet: tavoli-de_de: kx30-qml-shot: the document did not load (status 2)$' <<<"$summary"
check "the blank capture is named" \
  grep -q '^  Blank sheet: tavoli-de_de: blank capture (one colour)$' <<<"$summary"
check "the sheet marks the absent document" grep -q 'failed: kx30-qml-shot: the document did not load' <<<"$sheet"
check "the sheet marks the blank capture" grep -q 'failed: blank capture (one colour)' <<<"$sheet"
show_log_on_failure

gallery 0 ready.txt
check "no capture named as failed" bash -c '! grep -q "capture(s) failed" <<<"$1"' _ "$summary"
check "the late picture is in the sheet" \
  grep -q '^<td><a href="tavoli-de_de/internal-late-sheet.png"><img' <<<"$sheet"
show_log_on_failure
gallery 1 sends.txt
check "two captures named as failed" grep -q '^gallery: 2 capture(s) failed:$' <<<"$summary"
check "the entry whose telegram never went out is named" \
  grep -q '^  Silent sheet: tavoli-de_de: the simulated main control sent no telegram 0xb1$' <<<"$summary"
check "the entry whose display draws another result is named, with what it drew" \
  grep -q '^  Wrong card sheet: tavoli-de_de: not shown within 10 s: no #nfcResultIcon.source is ".*checkmark.png", not with "cancel.png"$' \
  <<<"$summary"
check "the sheet marks the entry that shows another result" grep -q 'failed: not shown within 10 s' <<<"$sheet"
check "the picture after the NFC result is not named" bash -c '! grep -q "Card sheet" <<<"$1"' _ "$summary"
check "the sheet shows the picture after the NFC result in an unmarked cell" \
  grep -q '^<td><a href="tavoli-de_de/external-card-sheet.png"><img' <<<"$sheet"
show_log_on_failure
[ $failed = 0 ]
