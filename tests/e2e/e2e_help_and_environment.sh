#!/bin/bash
# The course in a real X server: F1 opens the help window on the title screen, the main window
# and a page; Ctrl+W closes a page. Then odd scale factors: one the course cannot show at is
# dropped or brought into range with one warning line, a usable one is taken silently; the title
# screen fills the screen and leads to the main window either way.
# Usage: e2e_help_and_environment.sh SERVO_COURSE SERVO_COURSE_TOOL
set -u

course=${1:?usage: e2e_help_and_environment.sh SERVO_COURSE SERVO_COURSE_TOOL}
tool=${2:?usage: e2e_help_and_environment.sh SERVO_COURSE SERVO_COURSE_TOOL}
shots=${E2E_SHOTS:-$(mktemp -d)} # screens and the program's output; kept on failure
help_title='帮助 Help — 泓曜伺服讲座'
. "$(dirname "$0")/x_session.sh"
course_facts "$tool"
x_session_start

unset QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_CONFIG_HOME=$shots/config # the remembered window placement stays out of the user's home
mkdir -p -m 700 "$shots/runtime"
export XDG_RUNTIME_DIR=$shots/runtime # as in a desktop session, so that Qt has nothing to say about it

window_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }

wait_for_window() { # title, what it means
    for _ in $(seq 50); do
        [ -n "$(window_named "$1")" ] && return 0
        sleep 0.1
    done
    fail "$2: no window titled '$1'"
}

wait_for_no_window() { # title, what it means
    for _ in $(seq 50); do
        [ -z "$(window_named "$1")" ] && return 0
        sleep 0.1
    done
    fail "$2: the window titled '$1' is still there"
}

# F1 where the keyboard is (the window given has the focus), the help comes; Escape closes it and
# the focus goes back to that window.
help_on() { # window id, which kind of window
    xdotool windowfocus --sync "$1" 2>/dev/null
    xdotool key F1
    wait_for_window "$help_title" "F1 on the $2"
    import -window root "$shots/help-on-$3.png"
    xdotool key Escape
    wait_for_no_window "$help_title" "Escape in the help window opened on the $2"
    xdotool windowfocus --sync "$1" 2>/dev/null
}

# 1. The title screen.
start_course
splash=$(xdotool search --onlyvisible --pid "$course_pid" | head -n1)
help_on "$splash" "title screen" splash
[ -z "$(window_named "$main_title")" ] || fail "F1 on the title screen left it"

# 2. The main window.
xdotool mousemove 100 300 click 1
wait_for_window "$main_title" "after clicking the title picture"
main=$(window_named "$main_title")
help_on "$main" "main window" main

# 3. A page: 参数讲解 > 功能选择 > 02, keys as a learner uses them.
open_page frmPR02 "after choosing 02 in the menu"
help_on "$(main_window)" "page Pr02" page

# 4. Ctrl+W closes the page, as Ctrl+F4 does.
xdotool key ctrl+w
wait_for_window "$main_title" "after Ctrl+W on the page"
running "$course_pid" || fail "the course ended on Ctrl+W"
stop_course

# 5. Scale factors. The screen is 1024 x 768: at any scale the maximized title screen covers it,
#    and a click on its picture leads to the main window. A factor outside 1 to 4 is brought
#    into that range, one that is no positive number is dropped: each with one warning line.
for factor in 0 -1 abc nan 1e-10 0.5 0.75 2 3 1e10; do
    start_course QT_SCALE_FACTOR="$factor"
    id=$(xdotool search --onlyvisible --pid "$course_pid" | head -n1)
    size=$(xdotool getwindowgeometry "$id" | sed -n 's/^ *Geometry: //p')
    # Whole pixels at the scale: 1024 / 3 pixels are 341, which cover 1023 of the screen's.
    [ "${size%x*}" -ge 1021 ] && [ "${size%x*}" -le 1024 ] && [ "${size#*x}" -ge 765 ] && [ "${size#*x}" -le 768 ] ||
        fail "QT_SCALE_FACTOR=$factor: the title screen is $size, not 1024x768"
    warnings=$(grep -c QT_SCALE_FACTOR "$course_log")
    lines=$(wc -l <"$course_log")
    case $factor in
        2 | 3) [ "$lines" -eq 0 ] || fail "QT_SCALE_FACTOR=$factor is usable but the course said: $(cat "$course_log")" ;;
        *) [ "$warnings" -eq 1 ] && [ "$lines" -eq 1 ] ||
               fail "QT_SCALE_FACTOR=$factor: expected one warning line, got: $(cat "$course_log")" ;;
    esac
    xdotool mousemove 512 384 click 1
    wait_for_window "$main_title" "QT_SCALE_FACTOR=$factor: after clicking the title picture"
    stop_course
done

if [ -n "${E2E_SHOTS:-}" ]; then
    echo "PASS (screens in $shots)"
else
    rm -rf "$shots"
    echo "PASS"
fi
