#!/bin/bash
# The course in a real X server, driven with real input: leave the title screen, open two pages
# from the menu, close them by Ctrl+F4 and by the close button, then end with 退出. A second run
# goes through by keyboard alone; a third ends at once with a click beside the title picture
# (the screen is larger than 800 x 600). Each step waits for what it should bring about: the
# animation's next picture, a menu popup, a window title, the end of the program.
# Usage: e2e_course.sh SERVO_COURSE SERVO_COURSE_TOOL
set -u

course=${1:?usage: e2e_course.sh SERVO_COURSE SERVO_COURSE_TOOL}
tool=${2:?usage: e2e_course.sh SERVO_COURSE SERVO_COURSE_TOOL}
shots=${E2E_SHOTS:-$(mktemp -d)} # screens and the program's output; kept on failure
. "$(dirname "$0")/x_session.sh"
course_facts "$tool"
x_session_start

export XDG_CONFIG_HOME=$shots/config # the remembered window placement stays out of the user's home

# 1. The title screen comes up alone, without title bar, and animates (the picture in the
#    middle of its title picture, which fills the 4:3 screen, changes every 0.7 s).
start_course
[ -z "$(main_window_title)" ] || fail "the main window is there before the title screen was clicked"
wait_for_change 366x275+328+236 "the title screen's animation"
import -window root "$shots/1-title-screen.png"

# 2. A double click on the title picture (left of the animation display): the first click leaves
#    the title screen, the second lands on the main window (which the next step still uses).
xdotool mousemove 100 300 click --repeat 2 --delay 120 1
wait_for_title "$main_title" "after clicking the title picture"
import -window root "$shots/2-main-window.png"

# 3. Keyboard through the menu: Alt, then 参数讲解 > 功能选择 > 02.
open_page frmPR02 "after the double click, choosing 02 in the menu"
import -window root "$shots/3-page-pr02.png"

# 4. A second page in front of it: 概述 > 伺服驱动器.
open_page FRM伺服驱动器 "after choosing 伺服驱动器 in the menu"

# 5. Ctrl+F4 closes the front page; the one opened before it shows again.
xdotool key ctrl+F4
wait_for_title "$(page_title frmPR02)" "after Ctrl+F4 on the front page"

# 6. The close button of Pr02 (41 x 25 pixels at 744, 8 in the page; the menu bar lies above it).
import -window root "$shots/4-back-to-pr02.png"
xdotool mousemove 764 38 click 1
wait_for_title "$main_title" "after the close button of Pr02"

# 7. The item is choosable again: the same keys open Pr02 once more.
open_page frmPR02 "after choosing 02 again"

# 8. 退出, the first item of the menu bar (the maximized page's window menu button sits left of
#    it), with the page still open: the program ends.
xdotool key alt Return
expect_end 退出
[ -z "$(main_window_title)" ] || fail "a window is left after 退出"

# 9. Again from the start, without the mouse: Return alone leaves the title screen, F10 opens
#    the first menu (概述), Down and Return choose 伺服驱动器; Alt and Return choose 退出.
start_course
wait_for_focus "$course_pid" "the title screen"
xdotool key Return
wait_for_title "$main_title" "after Return on the title screen"
wait_for_focus "$course_pid" "the main window"
xdotool key F10
wait_for_menus 1 "$course_pid" "after F10"
xdotool key Down Return
wait_for_title "$(page_title FRM伺服驱动器)" "after F10, Down, Return"
xdotool key alt Return
expect_end "退出 chosen with the keyboard"

# 10. Again from the start, on a wider screen: the title picture fills its height, centred
#    (1024 x 768 pixels from x 128); a click in the strip left of it lands on the window's own
#    surface and ends the program; no main window appears.
x_session_stop
x_session_start 1280x768
start_course
wait_for_focus "$course_pid" "the title screen"
xdotool mousemove 50 700 click 1
expect_end "a click beside the title picture"
[ -z "$(main_window_title)" ] || fail "the main window appeared after a click beside the title picture"

if [ -n "${E2E_SHOTS:-}" ]; then
    echo "PASS (screens in $shots)"
else
    rm -rf "$shots"
    echo "PASS"
fi
