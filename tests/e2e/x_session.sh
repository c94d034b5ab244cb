# Sourced by the end-to-end scripts: a private X server (and, when asked, a window manager),
# failure reporting with a screen, and cleanup of everything started here.
#   x_session_start [wm] [WxH]  sets DISPLAY; with "wm", openbox manages the windows; the screen
#                            is WxH pixels (1024x768 unless given)
#   x_session_stop           ends the X server and its window manager (a script may start another)
#   fail MESSAGE             prints, keeps a screen in $shots, exits 1
#   running PID              true while PID runs (and is no zombie)
#   strays MARK              pids of processes whose environment holds E2E_MARK=MARK
#   wait_for_title T WHAT    waits up to 5 s for the main window's title T (the front page's
#                            caption joins it while that page is maximized)
#   wait_for_menus N PID WHAT  waits up to 5 s until PID shows N menu popups (0: all closed)
#   wait_for_focus PID WHAT  waits up to 5 s until a window of PID has the keyboard focus
#   wait_for_change AREA WHAT  waits up to 5 s until the screen's WxH+X+Y area changes
#   start_course             starts $course (its output into $shots/course.log), sets $course_pid,
#                            waits up to 10 s for its first window
#   expect_end WHAT          waits up to 20 s for the course to end; fails unless it ended with status 0
#   open_menu KEYS SUBKEYS WHAT  Alt, then KEYS along the menu bar and down into a menu, then (when
#                            not empty) SUBKEYS into its submenu, waiting for each popup
#   with_accessibility_bus CMD...  runs CMD (which reads the accessibility tree with python3-pyatspi)
#                            with a session bus of its own and the accessibility bus
# The caller sets $shots (a directory) and may append pids to $started_pids.

started_pids=()

fail() {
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

main_title='泓曜伺服讲座  Ver1.0'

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

start_course() {
    "$course" >>"$shots/course.log" 2>&1 &
    course_pid=$!
    started_pids+=("$course_pid")
    timeout 10 xdotool search --sync --onlyvisible --pid "$course_pid" >/dev/null || fail "no window appeared"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The course saves its settings as it ends, and a busy disk can hold that up for seconds.
# Sets end_ms: the time from BEGUN_MS (or the call) to the end.
expect_end() { # what ended it, [begun ms], [bound in s (20)]
    local begun=${2:-$(now_ms)} bound=${3:-20} ended= status
    while [ $(($(now_ms) - begun)) -lt $((bound * 1000)) ]; do
        running "$course_pid" || { ended=1; break; }
        sleep 0.02
    done
    end_ms=$(($(now_ms) - begun))
    [ -n "$ended" ] || fail "the program still runs $bound s after $1"
    wait "$course_pid"
    status=$?
    forget_pid "$course_pid"
    course_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}

open_menu() { # keys along the bar and down into the menu, keys into the submenu, what it means
    xdotool key alt $1
    wait_for_menus 1 "$course_pid" "$3: the menu"
    if [ -n "$2" ]; then
        xdotool key $2
        wait_for_menus 2 "$course_pid" "$3: the submenu"
    fi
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
