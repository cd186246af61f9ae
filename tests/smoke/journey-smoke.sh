#!/usr/bin/env bash
# Starts the built qorivo on a virtual X screen and walks a pupil's journey with xdotool: real
# X mouse clicks on the places the program reports for its buttons (QORIVO_UI_MAP). Fails on a
# crash, an abort, a QML warning, a step that never becomes possible, or a non-zero exit.
#   journey-smoke.sh <path to qorivo>
# Run it inside an X session (xvfb-run -a -s "-screen 0 1280x800x24" journey-smoke.sh ...).
set -uo pipefail

program=${1:?usage: journey-smoke.sh <path to qorivo>}
# shellcheck source=smoke-lib.sh
. "$(dirname "$0")/smoke-lib.sh"
start_program "$program"
pass_edition_prompt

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
quit_program
echo "smoke: the journey passed"
