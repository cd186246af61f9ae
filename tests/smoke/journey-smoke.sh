#!/usr/bin/env bash
# Starts the built qorivo on a virtual X screen and walks a pupil's journey with xdotool: real
# X mouse clicks on the places the program reports for its buttons (QORIVO_UI_MAP). Fails on a
# crash, an abort, a QML warning, a step that never becomes possible, or a non-zero exit.
#   journey-smoke.sh <path to qorivo>
# Run it inside an X session (xvfb-run -a -s "-screen 0 1280x800x24" journey-smoke.sh ...).
set -uo pipefail

program=${1:?usage: journey-smoke.sh <path to qorivo>}
[ -n "${DISPLAY:-}" ] || { echo "smoke: no X display (run it under xvfb-run)" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "smoke: xdotool is missing" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A private copy of the program folder: the journey writes its own pupil's files.
cp -r "$(dirname "$program")/Data" "$work/Data"
cp "$program" "$work/qorivo"
# The libraries the program loads travel with it.
for lib in "$(dirname "$program")"/libqorivo-*.so; do
  [ -f "$lib" ] && cp "$lib" "$work/"
done
map="$work/ui.map"
log="$work/qorivo.log"
export QORIVO_UI_MAP="$map"
export XDG_DATA_HOME="$work/xdg" XDG_CONFIG_HOME="$work/xdg-config"
export QT_QPA_PLATFORM=xcb
unset QT_QUICK_BACKEND

"$work/qorivo" >"$log" 2>&1 &
pid=$!

fail() {
  echo "smoke: FAILED: $*" >&2
  echo "---- last map ----" >&2; cat "$map" >&2 || echo "(no map)" >&2
  echo "---- program output ----" >&2; cat "$log" >&2
  kill "$pid" 2>/dev/null
  exit 1
}

alive() { kill -0 "$pid" 2>/dev/null; }

# wait_for <awk condition over the map's fields> <what> : waits up to 20 s
wait_for() {
  local cond=$1 what=$2 i
  for i in $(seq 1 200); do
    alive || fail "the program ended while waiting for $what"
    if [ -f "$map" ] && awk -F'\t' "$cond {found=1} END {exit !found}" "$map"; then return 0; fi
    sleep 0.1
  done
  fail "never saw $what"
}

# click_at <kind> <name> <window class>: clicks the centre the map gives for a movie command or a
# button text on that window
click_at() {
  local kind=$1 name=$2 win=$3 xy
  wait_for "\$1==\"$kind\" && \$2==\"$name\" && \$5==\"$win\"" "$kind $name on $win"
  xy=$(awk -F'\t' -v k="$kind" -v n="$name" -v w="$win" '$1==k && $2==n && $5==w {x=$3; y=$4} END {print x, y}' "$map")
  # shellcheck disable=SC2086
  xdotool mousemove --sync $xy click 1
  sleep 0.4
}
movie() { click_at movie "$1" "$2"; }
button() { click_at button "$1" "$2"; }
# window <class>: waits for a window of that class, then lets it settle in its place
window() { wait_for "\$1==\"window\" && \$2==\"$1\"" "the window $1"; sleep 1; }
gone() {
  local i
  for i in $(seq 1 200); do
    alive || fail "the program ended while waiting for $1 to close"
    awk -F'\t' -v c="$1" '$1=="window" && $2==c {f=1} END {exit !f}' "$map" || return 0
    sleep 0.1
  done
  fail "$1 never closed"
}
# answer_box <button text>: the message box in front is answered with that button
answer_box() {
  wait_for '$1=="modal" && $2=="QMessageBox"' "a message box"
  button "$1" QMessageBox
  sleep 0.3
}
# Answers any message boxes that come up within a second.
dismiss_boxes() {
  local i
  for i in $(seq 1 10); do
    if awk -F'\t' '$1=="modal" && $2=="QMessageBox" {f=1} END {exit !f}' "$map"; then
      button "确定" QMessageBox
    fi
    sleep 0.1
  done
}

window MainWindow
# The edition prompt: keep the edition offered and start.
wait_for '$1=="modal" && $2=="EditionDialog"' "the edition prompt"
button "开始学习" EditionDialog
gone EditionDialog

# Section test: choose, start, leave the questions unanswered, hand in.
button "同步课堂" MainWindow; movie btn_tbcs MainWindow
window SectionChooser; movie btnok SectionChooser
window TestScreen; movie btnnext TestScreen; movie btnjiaojuan TestScreen
answer_box "确定"
window PaperReview
movie btnfavall PaperReview
answer_box "是"
answer_box "确定"
movie btncjqx PaperReview
window ScoreChart; movie btnexit ScoreChart; gone ScoreChart
movie btnexit PaperReview; gone PaperReview

# Favourites: the kept questions, re-tested and handed in.
button "同步课堂" MainWindow; movie btn_tmsc MainWindow
window FavouritesScreen; movie btnczct FavouritesScreen
# The list opens on the remembered volume; when it holds none of the kept questions the screen
# says so, and the re-test is walked by the journey test instead.
wait_for '($1=="window" && $2=="TestScreen") || ($1=="modal" && $2=="QMessageBox")' "the re-test or its note"
if awk -F'\t' '$1=="modal" && $2=="QMessageBox" {f=1} END {exit !f}' "$map"; then
  answer_box "确定"
else
  window TestScreen; movie btnjiaojuan TestScreen
  answer_box "确定"
  window FavouritesReview; dismiss_boxes
  button "返回收藏夹" FavouritesReview; gone FavouritesReview
fi
movie btnexit FavouritesScreen; gone FavouritesScreen

# Search.
button "同步课堂" MainWindow; movie btn_tmcz MainWindow
window SearchScreen
movie btnfind SearchScreen; dismiss_boxes
movie btnexit SearchScreen; gone SearchScreen

# Final test: start and hand in.
button "同步课堂" MainWindow; movie btn_zhcs MainWindow
window FinalTestChooser; movie btnok FinalTestChooser
window TestScreen; movie btnjiaojuan TestScreen
answer_box "确定"
window PaperReview; movie btnexit PaperReview; gone PaperReview

# Worksheet: addition, compose, hand in, leave.
button "智能出题" MainWindow; window WorksheetScreen
button "加法" WorksheetScreen; button "出题" WorksheetScreen; button "交卷" WorksheetScreen
dismiss_boxes
button "退出" WorksheetScreen; gone WorksheetScreen

# Puzzle training: three screens opened and left.
for pair in "btn_fkss SpeedDrillScreen" "btn_zgl PatternScreen" "btn_qwss PuzzleScreen"; do
  set -- $pair
  button "益智训练" MainWindow; movie "$1" MainWindow; window "$2"; button "退出" "$2"; gone "$2"
done

# Quit from the toolbar and let the program end by itself.
button "退出" MainWindow
for i in $(seq 1 100); do alive || break; sleep 0.1; done
alive && fail "the program did not end after 退 出"
wait "$pid"; code=$?
[ "$code" = 0 ] || fail "the program exited with code $code"
if grep -nE 'qml:|\.qml:[0-9]+|QML|ReferenceError|TypeError|Binding loop|destroyed while one of its QML signal handlers|malloc|double free|corrupted|Segmentation|Aborted|AddressSanitizer|runtime error' "$log" >&2; then
  fail "warnings in the program's output"
fi
echo "smoke: the journey passed"
