#!/usr/bin/env bash
# Starts the built qorivo on a virtual X screen and walks the games, the maths tools, the class
# schedule, the courseware, the olympiad centre and the knowledge browser with real X mouse clicks
# (xdotool) on the places the program reports (QORIVO_UI_MAP): each screen is opened from the main
# menu, used once and left by its own way out. Fails on a crash, an abort, a QML warning, a step
# that never becomes possible, or a non-zero exit.
#   screens-smoke.sh <path to qorivo>
# Run it inside an X session (xvfb-run -a -s "-screen 0 1280x800x24" screens-smoke.sh ...).
set -uo pipefail

program=${1:?usage: screens-smoke.sh <path to qorivo>}
# shellcheck source=smoke-lib.sh
. "$(dirname "$0")/smoke-lib.sh"
start_program "$program"
pass_edition_prompt

# 数一数: one answer, the hardest level, out.
button "益智训练" MainWindow; movie btn_sys MainWindow
window CountingScreen
movie btna CountingScreen
movie btn2 CountingScreen 3
movie btn4 CountingScreen; gone CountingScreen

# 超级排序: checking with every card still below counts as wrong; the help box; out.
movie btn_cjpx MainWindow
window SortingScreen
movie btnkey SortingScreen
movie btnnext SortingScreen; answer_box "确定"
movie btnexit SortingScreen; gone SortingScreen

# 数学游戏: a difference board started and one cell picked; a guess of the code, then the answer
# shown; out.
movie btn_sxyx MainWindow
window NumberGamesScreen
movie btnzs NumberGamesScreen 1
movie btnjs NumberGamesScreen; answer_box "确定"
wait_for '$1=="button" && $2 ~ /^[0-9]+$/ && $5=="NumberGamesScreen"' "a board cell"
xy=$(awk -F'\t' '$1=="button" && $2 ~ /^[0-9]+$/ && $5=="NumberGamesScreen" {print $3, $4; exit}' "$map")
# shellcheck disable=SC2086
xdotool mousemove --sync $xy click 1
movie btnfs NumberGamesScreen 3
button "开始游戏" NumberGamesScreen
# The digit keys are listed after the boxes, so the last "1" of the map is the key.
for digit in 1 2 3 4; do button "$digit" NumberGamesScreen; done
button "确定" NumberGamesScreen; dismiss_boxes
# Showing the answer asks first while the game runs; a guess that was right ended it already.
movie btnqc NumberGamesScreen
wait_for '$1=="modal" && $2=="QMessageBox"' "the answer's question"
if awk -F'\t' '$1=="button" && $2=="是" && $5=="QMessageBox" {f=1} END {exit !f}' "$map"; then
  answer_box "是"
fi
dismiss_boxes
movie btnback NumberGamesScreen; gone NumberGamesScreen

# 数学工具: calculating with nothing entered is answered with a warning; the unit page; out.
movie btn_sxgj MainWindow
window MathToolsScreen
button "计算" MathToolsScreen; answer_box "确定"
button "单位转化" MathToolsScreen
button "退出" MathToolsScreen; gone MathToolsScreen

# 课程表: saved, previewed for printing, left.
button "同步课堂" MainWindow; movie btn_kcb MainWindow
window TimetableScreen
button "保存" TimetableScreen; answer_box "确定"; answer_box "确定"
button "打印" TimetableScreen
wait_for '$1=="modal" && $2=="QPrintPreviewDialog"' "the print preview"
xdotool key Escape; gone QPrintPreviewDialog
button "返回" TimetableScreen; gone TimetableScreen

# 同步课件: the next lesson, the list, another book, the first-lesson note; out.
movie btn_tbkj MainWindow
window CoursewareScreen
movie btnnext CoursewareScreen
movie btnmulu CoursewareScreen
movie btn_book CoursewareScreen
movie choicebook CoursewareScreen 3
movie btnprev CoursewareScreen; answer_box "确定"
movie btnexit CoursewareScreen; gone CoursewareScreen

# 奥数中心: a third-grade training paper drawn, handed in and left.
button "奥数中心" MainWindow; movie btn_aoshu MainWindow "三"
window OlympiadPaperScreen
button "抽取试卷" OlympiadPaperScreen
button "交卷" OlympiadPaperScreen; answer_box "确定"
button "退出" OlympiadPaperScreen; gone OlympiadPaperScreen

# 知识拓展: a category, its answer, the next article; out.
button "知识拓展" MainWindow; movie btn_zstz MainWindow "数学趣题"
window KnowledgeScreen
button "答案" KnowledgeScreen
button "下一个" KnowledgeScreen
button "退出" KnowledgeScreen; gone KnowledgeScreen

quit_program
echo "smoke: the screens walk passed"
