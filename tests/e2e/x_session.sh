# Sourced by the end-to-end scripts (and, to start the course, by the Python drivers): a private
# X server (and, when asked, a window manager), the course started and ended one way, what the
# course's dump says of its pages, failure reporting, and cleanup of everything started here.
#   x_session_start [wm] [WxH]  sets DISPLAY; with "wm", openbox manages the windows; the screen
#                            is WxH pixels (1024x768 unless given)
#   x_session_stop           ends the X server and its window manager (a script may start another)
#   course_facts TOOL        reads the course's windows and menu from TOOL's dump; sets main_title
#   page_title PAGE          the main window's title while PAGE is maximized in it
#   start_course [VAR=value...] [WRAPPER...]  starts $course (under WRAPPER when given, e.g.
#                            strace) with the variables given, its output in $course_log; waits up
#                            to $start_bound s (60) for its first window ($start_what names the
#                            start in a failure); sets $course_pid (the process that shows the
#                            windows) and $launched_pid (the one started)
#   stop_course              kills the course
#   expect_end WHAT [BEGUN_MS [BOUND_S]]  waits up to BOUND_S (20) for the course to end; fails
#                            unless it ended with status 0; sets end_ms (from BEGUN_MS)
#   open_page PAGE WHAT      Alt, then the keys through the menus to PAGE's item (each popup
#                            waited for), Return; waits for its title and the menus to close
#   fail MESSAGE             prints the course's last output and MESSAGE, keeps a screen in
#                            $shots, exits 1
#   running PID              true while PID runs (and is no zombie)
#   strays MARK              pids of processes whose environment holds E2E_MARK=MARK
#   wait_for_title T WHAT    waits up to 5 s for the main window's title T (the front page's
#                            caption joins it while that page is maximized)
#   wait_for_menus N PID WHAT  waits up to 5 s until PID shows N menu popups (0: all closed)
#   wait_for_focus PID WHAT  waits up to 5 s until a window of PID has the keyboard focus
#   wait_for_change AREA WHAT  waits up to 5 s until the screen's WxH+X+Y area changes
#   with_accessibility_bus CMD...  runs CMD (which reads the accessibility tree with python3-pyatspi)
#                            with a session bus of its own and the accessibility bus
# The caller sets $shots (a directory) and $course, and may append pids to $started_pids.

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
course_log=${course_log:-$shots/course.log}
course_pid=
launched_pid=
started_pids=()

# The same ending as the Python drivers' (course_atspi.report_failure).
fail() {
    [ -s "$course_log" ] && tail -n 30 "$course_log" | sed 's/^/course: /' >&2
    echo "FAIL: $*" >&2
    # A course that lost its display says so in its log; this says whether the server went away.
    [ -n "${x_session_pids[0]:-}" ] && ! running "${x_session_pids[0]}" && echo "the X server on ${DISPLAY:-?} has ended" >&2
    if [ -n "${DISPLAY:-}" ] && import -window root "$shots/failure.png" 2>/dev/null; then
        echo "screen: $shots/failure.png" >&2
    fi
    exit 1
}

x_session_cleanup() {
    local pid
    for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
}
trap x_session_cleanup EXIT

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
}

x_session_pids=()

x_session_start() { # [wm] [WxH], in either order
    local wm= size=1024x768 arg
    for arg in "$@"; do
        case "$arg" in
            wm) wm=1 ;;
            [1-9]*x[1-9]*) size=$arg ;;
            *) fail "x_session_start: unknown argument '$arg'" ;;
        esac
    done
    require_tools Xvfb xdotool xdpyinfo xwininfo xprop import
    # Xvfb picks a free display itself and names it once it accepts clients: two runs at once
    # never take the same one. Without -noreset it starts afresh whenever its last client leaves
    # (the check below, a course that ended) and refuses whoever connects meanwhile: the next
    # course found "no X server" there.
    local fifo n
    fifo=$(mktemp -u)
    mkfifo "$fifo" || fail "cannot make $fifo"
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    started_pids+=($!)
    x_session_pids=($!)
    read -r -t 10 n <"$fifo"
    rm -f "$fifo"
    [ -n "$n" ] || fail "Xvfb did not start"
    export DISPLAY=":$n"
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
    if [ -n "$wm" ]; then
        require_tools openbox
        openbox --sm-disable >/dev/null 2>&1 &
        started_pids+=($!)
        x_session_pids+=($!)
        # Openbox names itself first and manages windows only once it has listed the ones there
        # are: a window mapped before that stays unmapped.
        local up=
        for _ in $(seq 50); do
            xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id' && up=1 && break
            running "${x_session_pids[-1]}" || break
            sleep 0.1
        done
        [ -n "$up" ] || fail "openbox does not manage windows on $DISPLAY"
    fi
    unset QT_QPA_PLATFORM
}

x_session_stop() {
    local pid kept=()
    for pid in "${x_session_pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${x_session_pids[@]}"; do wait "$pid" 2>/dev/null; done
    # Their pids may be taken by other processes from now on.
    for pid in "${started_pids[@]}"; do
        [[ " ${x_session_pids[*]} " == *" $pid "* ]] || kept+=("$pid")
    done
    started_pids=("${kept[@]}")
    x_session_pids=()
    unset DISPLAY
}

# The state is read once: a process reaped between a look at /proc and a read of its file counted
# as running, so "it ended" could be followed by "it still runs". A zombie has ended.
running() { # pid
    local stat
    [ -n "$1" ] && { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# A pid waited for is free for any process from then on: it is no longer ours to kill.
forget_pid() { # pid
    local pid kept=()
    for pid in "${started_pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
    started_pids=("${kept[@]}")
}

strays() {
    local dir
    for dir in /proc/[0-9]*; do
        tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qx "E2E_MARK=$1" && echo "${dir#/proc/}"
    done
}

course_facts() { # tool
    QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$1" dump >"$shots/dump.json" ||
        fail "$1 cannot dump the course's windows"
    main_title=$(facts title) || fail "no main window in the dump"
}

facts() { /usr/bin/python3 "$e2e_dir/course_facts.py" "$shots/dump.json" "$@"; }

page_title() { facts title "$1" || fail "no page $1"; }

main_window() { xdotool search --onlyvisible --name "^$main_title" 2>/dev/null | head -n1; }

main_window_title() {
    local id
    id=$(main_window)
    [ -n "$id" ] && xdotool getwindowname "$id"
}

wait_for_title() { # expected title, what it means
    for _ in $(seq 50); do
        [ "$(main_window_title)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: main window title is '$(main_window_title)', expected '$1'"
}

start_course() { # [VAR=value...] [WRAPPER...]
    : >"$course_log"
    env "$@" "$course" >>"$course_log" 2>&1 &
    launched_pid=$!
    course_pid=$launched_pid
    started_pids+=("$launched_pid")
    local shown
    shown=$(first_window "$launched_pid" "${start_bound:-60}") || fail "${start_what:+$start_what: }$shown"
    course_pid=$shown
}

# Ends the course without asking it: when how it ends is not what a test looks at.
stop_course() {
    kill "$launched_pid" 2>/dev/null
    wait "$launched_pid" 2>/dev/null
    forget_pid "$launched_pid"
    course_pid= launched_pid=
}

# The process that shows the first window: the one started or, under a wrapper, its child.
first_window() { # pid, bound in s
    local begun p
    begun=$(now_ms)
    while [ $(($(now_ms) - begun)) -lt $(($2 * 1000)) ]; do
        for p in "$1" $(pgrep -P "$1"); do
            [ -n "$(xdotool search --onlyvisible --pid "$p" 2>/dev/null)" ] && echo "$p" && return 0
        done
        running "$1" || { echo "the course ended before it showed a window"; return 1; }
        sleep 0.1
    done
    echo "no window within $2 s of the start"
    return 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The course saves its settings as it ends, and a busy disk can hold that up for seconds.
# Sets end_ms: the time from BEGUN_MS (or the call) to the end.
expect_end() { # what ended it, [begun ms], [bound in s (20)]
    local begun=${2:-$(now_ms)} bound=${3:-20} ended= status
    while [ $(($(now_ms) - begun)) -lt $((bound * 1000)) ]; do
        running "$launched_pid" || { ended=1; break; }
        sleep 0.02
    done
    end_ms=$(($(now_ms) - begun))
    [ -n "$ended" ] || fail "the program still runs $bound s after $1"
    wait "$launched_pid"
    status=$?
    forget_pid "$launched_pid"
    course_pid= launched_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}

open_page() { # page, what it means
    local steps level=0 keys
    mapfile -t steps < <(facts keys "$1")
    [ ${#steps[@]} -gt 0 ] || fail "no way through the menu to $1"
    xdotool key alt
    for keys in "${steps[@]:0:${#steps[@]}-1}"; do
        xdotool key $keys
        level=$((level + 1))
        wait_for_menus "$level" "$course_pid" "$2: menu $level"
    done
    keys=${steps[-1]}
    xdotool key $keys Return
    wait_for_title "$(page_title "$1")" "$2"
    wait_for_menus 0 "$course_pid" "$2: the menus close"
}

# The accessibility bus starts with the session bus, before the course asks for it.
with_accessibility_bus() { # command...
    require_tools dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
    dbus-run-session -- bash -c '/usr/libexec/at-spi-bus-launcher --launch-immediately & exec "$@"' accessibility "$@"
}

# Menu popups the process shows now: its windows that bypass the window manager (Qt marks a
# menu's window as a menu only the first time it is shown; a tooltip would count too).
menu_popups() { # pid
    local id n=0
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && n=$((n + 1))
    done
    echo "$n"
}

wait_for_menus() { # count, pid, what it means
    for _ in $(seq 50); do
        [ "$(menu_popups "$2")" = "$1" ] && return 0
        running "$2" || fail "$3: the program has ended"
        sleep 0.1
    done
    fail "$3: $(menu_popups "$2") menu popups open, expected $1"
}

wait_for_focus() { # pid, what it means
    for _ in $(seq 50); do
        [ "$(xdotool getwindowfocus getwindowpid 2>/dev/null)" = "$1" ] && return 0
        running "$1" || fail "$2: the program has ended"
        sleep 0.1
    done
    fail "$2: no window of the program has the keyboard focus"
}

# The pixels of an area of the screen, as a checksum (ppm: no time stamps in the file).
screen_sum() { import -window root -crop "$1" ppm:- 2>/dev/null | md5sum; }

wait_for_change() { # area WxH+X+Y, what it means
    local before
    before=$(screen_sum "$1")
    for _ in $(seq 50); do
        sleep 0.1
        [ "$(screen_sum "$1")" != "$before" ] && return 0
    done
    fail "$2: the area $1 did not change within 5 s"
}
