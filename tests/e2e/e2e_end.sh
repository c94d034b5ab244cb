#!/bin/bash
# The end of the course is bounded: 退出 while a zoom has pictures being drawn, 退出 and the
# window manager's close while the help window is open. Each time the course ends within 2 s of
# the key (its own bound is 1.5 s from 退出 or the close) with status 0, and no process it started
# is left.
# Usage: e2e_end.sh SERVO_COURSE SERVO_COURSE_TOOL
set -u

course=${1:?usage: e2e_end.sh SERVO_COURSE SERVO_COURSE_TOOL}
tool=${2:?usage: e2e_end.sh SERVO_COURSE SERVO_COURSE_TOOL}
shots=${E2E_SHOTS:-$(mktemp -d)} # screens and the program's output; kept on failure
. "$(dirname "$0")/x_session.sh"
course_facts "$tool"
x_session_start wm

export XDG_CONFIG_HOME="$shots/config" # the zoom and placement of these runs stay here
mkdir -p -m 700 "$shots/runtime"
export XDG_RUNTIME_DIR=$shots/runtime # as in a desktop session, so that Qt has nothing to say about it
unset QT_SCALE_FACTOR
# The leak check of the sanitizer build runs after the program's end and is no part of it; other
# tests look for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
mark="end-$$"
export E2E_MARK=$mark

start_past_title() {
    start_course
    xdotool mousemove 100 300 click 1
    wait_for_title "$main_title" "after clicking the title picture"
    wait_for_focus "$course_pid" "the main window"
}

# The main window in front with the keyboard focus, then the end asked for: 退出 by the keyboard
# (Alt highlights it on the menu bar, Return chooses it) or the window manager's close. The time
# runs from the key that asks for the end; the course must then be gone in time.
ended_in_time() { # what it means, "退出" or a key for the window manager
    local what=$1 way=$2 begun left main x y bar before
    main=$(main_window)
    xdotool windowactivate --sync "$main" 2>/dev/null
    # With the help window open, the keys must not go out before the main window has the focus:
    # a Return that reaches the help window closes it instead, and the Alt before it is lost.
    for _ in $(seq 50); do
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$main" ] && break
        sleep 0.1
    done
    sleep 0.2 # the toolkit takes the focus change in before the keys
    if [ "$way" = 退出 ]; then
        # 退出 is the menu bar's first item, at the top-left corner of the window's inside.
        x=$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left X: *//p')
        y=$(xwininfo -id "$main" | sed -n 's/^ *Absolute upper-left Y: *//p')
        bar="80x16+$((x + 2))+$((y + 2))"
        before=$(screen_sum "$bar")
        xdotool key alt
        for _ in $(seq 50); do
            [ "$(screen_sum "$bar")" != "$before" ] && break
            sleep 0.1
        done
        [ "$(screen_sum "$bar")" != "$before" ] || fail "$what: Alt did not highlight 退出 within 5 s"
        begun=$(now_ms)
        xdotool key Return
    else
        begun=$(now_ms)
        xdotool key "$way"
    fi
    expect_end "$what" "$begun" 10
    # The course's own bound is 1.5 s from 退出 or the close; the key's way through the X server and
    # the window manager gets the rest.
    [ "$end_ms" -le 2000 ] || fail "$what: the course took $end_ms ms to end"
    sleep 0.3 # anything it started that outlives it has detached by now
    left=$(strays "$mark")
    [ -z "$left" ] || fail "$what: processes it started still run: $(for p in $left; do tr '\0' ' ' <"/proc/$p/cmdline"; echo; done)"
    echo "$what: ended in $end_ms ms"
}

help_open() {
    xdotool key F1
    for _ in $(seq 50); do
        [ -n "$(xdotool search --onlyvisible --name '^帮助 Help' 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    fail "F1: no help window"
}

# 1. A page full of pictures zoomed up step by step: each step asks for every picture drawn
#    afresh at the new size, and 退出 comes while they are drawn.
start_past_title
open_page frm主回路 "after choosing 主回路 in the menu"
xdotool key ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal
ended_in_time "退出 while zooming to 400 %" 退出

# 2. The help window open: 退出 in the main window.
start_past_title
help_open
ended_in_time "退出 with the help window open" 退出

# 3. The help window open: the window manager closes the main window.
start_past_title
help_open
ended_in_time "the window manager's close with the help window open" alt+F4

if [ -n "${E2E_SHOTS:-}" ]; then
    echo "PASS (screens in $shots)"
else
    rm -rf "$shots"
    echo "PASS"
fi
