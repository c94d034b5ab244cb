#!/bin/bash
# The course in a real X server, driven with real input: leave the title screen, open two pages
# from the menu, close them by Ctrl+F4 and by the close button, then end with 退出. A second run
# goes through by keyboard alone; a third ends at once with a click beside the title picture
# (the screen is larger than 800 x 600).
# Usage: e2e_course.sh SERVO_COURSE SERVO_COURSE_TOOL   (the tool is not needed here)
set -u

course=${1:?usage: e2e_course.sh SERVO_COURSE SERVO_COURSE_TOOL}
shots=${E2E_SHOTS:-$(mktemp -d)} # screens and the program's output; kept on failure
main_title='泓曜伺服讲座  Ver1.0'
xvfb_pid=
course_pid=

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$shots/failure.png" 2>/dev/null && echo "screen: $shots/failure.png" >&2
    exit 1
}

cleanup() {
    [ -n "$course_pid" ] && kill "$course_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
}
trap cleanup EXIT

for tool in Xvfb xdotool xdpyinfo import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# A display nobody uses.
for n in $(seq 97 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        display=":$n"
        break
    fi
done
[ -n "${display:-}" ] || fail "no free X display"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $display"

unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$shots/config # the remembered window placement stays out of the user's home
start_course() {
    "$course" >>"$shots/course.log" 2>&1 &
    course_pid=$!
    timeout 10 xdotool search --sync --onlyvisible --pid "$course_pid" >/dev/null || fail "no window appeared"
}

# Waits up to 5 s for the course to end; fails unless it ended by itself with status 0.
expect_end() { # what ended it
    for _ in $(seq 50); do running || break; sleep 0.1; done
    running && fail "the program still runs after $1"
    wait "$course_pid"
    local status=$?
    course_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}

running() { [ -d "/proc/$course_pid" ] && ! grep -q '^[^ ]* ([^)]*) Z' "/proc/$course_pid/stat" 2>/dev/null; }

# The title of the main window, which shows the front page's caption while that page is maximized.
main_window_title() {
    local id
    id=$(xdotool search --onlyvisible --name "^$main_title" 2>/dev/null | head -n1)
    [ -n "$id" ] && xdotool getwindowname "$id"
}

wait_for_title() { # expected title, what it means
    for _ in $(seq 50); do
        [ "$(main_window_title)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: main window title is '$(main_window_title)', expected '$1'"
}

# 1. The title screen comes up alone, without title bar, and animates.
start_course
[ -z "$(main_window_title)" ] || fail "the main window is there before the title screen was clicked"
sleep 1.6 # past the first change of the animation picture
import -window root "$shots/1-title-screen.png"

# 2. A double click on the title picture (left of the animation display): the first click leaves
#    the title screen, the second lands on the main window.
xdotool mousemove 100 300 click --repeat 2 --delay 120 1
wait_for_title "$main_title" "after clicking the title picture"
sleep 0.5
running || fail "the program ended after the double click on the title picture"
import -window root "$shots/2-main-window.png"

# 3. Keyboard through the menu: Alt, then 参数讲解 > 功能选择 > 02.
choose_pr02() {
    xdotool key alt
    sleep 0.2
    xdotool key Right Right Right Down
    sleep 0.3
    xdotool key Right
    sleep 0.3
    xdotool key Return
}
choose_pr02
wait_for_title "$main_title - [Pr02]" "after choosing 02 in the menu"
sleep 0.3
import -window root "$shots/3-page-pr02.png"

# 4. A second page in front of it: 概述 > 伺服驱动器.
xdotool key alt
sleep 0.2
xdotool key Right Down
sleep 0.3
xdotool key Return
wait_for_title "$main_title - [伺服驱动器]" "after choosing 伺服驱动器 in the menu"

# 5. Ctrl+F4 closes the front page; the one opened before it shows again.
xdotool key ctrl+F4
wait_for_title "$main_title - [Pr02]" "after Ctrl+F4 on the front page"

# 6. The close button of Pr02 (41 x 25 pixels at 744, 8 in the page; the menu bar lies above it).
sleep 0.3
import -window root "$shots/4-back-to-pr02.png"
xdotool mousemove 764 38 click 1
wait_for_title "$main_title" "after the close button of Pr02"

# 7. The item is choosable again: the same keys open Pr02 once more.
choose_pr02
wait_for_title "$main_title - [Pr02]" "after choosing 02 again"

# 8. 退出, the first item of the menu bar (the maximized page's window menu button sits left of
#    it), with the page still open: the program ends.
xdotool key alt
sleep 0.2
xdotool key Return
expect_end 退出
[ -z "$(main_window_title)" ] || fail "a window is left after 退出"

# 9. Again from the start, without the mouse: Return alone leaves the title screen, F10 opens
#    the first menu (概述), Down and Return choose 伺服驱动器; Alt and Return choose 退出.
start_course
sleep 0.5
xdotool key Return
wait_for_title "$main_title" "after Return on the title screen"
sleep 0.3
xdotool key F10
sleep 0.3
xdotool key Down Return
wait_for_title "$main_title - [伺服驱动器]" "after F10, Down, Return"
xdotool key alt
sleep 0.2
xdotool key Return
expect_end "退出 chosen with the keyboard"

# 10. Again from the start: a click below and right of the title picture (800 x 600 pixels at the
#    top left) lands on the window's own surface and ends the program; no main window appears.
start_course
xdotool mousemove 900 700 click 1
expect_end "a click beside the title picture"
[ -z "$(main_window_title)" ] || fail "the main window appeared after a click beside the title picture"

if [ -n "${E2E_SHOTS:-}" ]; then
    echo "PASS (screens in $shots)"
else
    rm -rf "$shots"
    echo "PASS"
fi
