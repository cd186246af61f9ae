# Shared pieces of the X smoke walks: sourced by journey-smoke.sh and screens-smoke.sh.
# start_program <path to qorivo> copies the program and its Data into a private folder, starts it
# with QORIVO_UI_MAP set and sets $pid, $map and $log; the helpers then wait on that map and click
# with xdotool where it says.

start_program() {
  local program=$1
  [ -n "${DISPLAY:-}" ] || { echo "smoke: no X display (run it under xvfb-run)" >&2; exit 2; }
  command -v xdotool >/dev/null || { echo "smoke: xdotool is missing" >&2; exit 2; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # A private copy of the program folder: the walk writes its own pupil's files.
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
}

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

# click_at <kind> <name> <window class> [args]: clicks the centre the map gives for a movie command
# (with those args, when given) or a button text on that window
click_at() {
  local kind=$1 name=$2 win=$3 args=${4-} cond xy
  cond="\$1==\"$kind\" && \$2==\"$name\" && \$5==\"$win\""
  [ -n "$args" ] && cond="$cond && \$6==\"$args\""
  wait_for "$cond" "$kind $name${args:+ ($args)} on $win"
  xy=$(awk -F'\t' "$cond {x=\$3; y=\$4} END {print x, y}" "$map")
  # shellcheck disable=SC2086
  xdotool mousemove --sync $xy click 1
  sleep 0.4
}
movie() { click_at movie "$@"; }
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

# The edition prompt that opens once per run: keep the edition offered and start.
pass_edition_prompt() {
  window MainWindow
  wait_for '$1=="modal" && $2=="EditionDialog"' "the edition prompt"
  button "开始学习" EditionDialog
  gone EditionDialog
}

# Quits from the toolbar, lets the program end by itself and checks its exit and its output.
quit_program() {
  local i code
  button "退出" MainWindow
  for i in $(seq 1 100); do alive || break; sleep 0.1; done
  alive && fail "the program did not end after 退 出"
  wait "$pid"; code=$?
  [ "$code" = 0 ] || fail "the program exited with code $code"
  if grep -nE 'qml:|\.qml:[0-9]+|QML|ReferenceError|TypeError|Binding loop|destroyed while one of its QML signal handlers|malloc|double free|corrupted|Segmentation|Aborted|AddressSanitizer|runtime error' "$log" >&2; then
    fail "warnings in the program's output"
  fi
}
