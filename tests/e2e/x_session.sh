# Sourced by the end-to-end scripts: a private X server (and, when asked, a window manager),
# failure reporting with a screen, and cleanup of everything started here.
#   x_session_start [wm]     sets DISPLAY; with "wm", openbox manages the windows
#   fail MESSAGE             prints, keeps a screen in $shots, exits 1
#   running PID              true while PID runs (and is no zombie)
#   strays MARK              pids of processes whose environment holds E2E_MARK=MARK
#   wait_for_title T WHAT    waits up to 5 s for the main window's title T (the front page's
#                            caption joins it while that page is maximized)
#   wait_for_menus N PID WHAT  waits up to 5 s until PID shows N menu popups (0: all closed)
#   wait_for_focus PID WHAT  waits up to 5 s until a window of PID has the keyboard focus
#   wait_for_change AREA WHAT  waits up to 5 s until the screen's WxH+X+Y area changes
# The caller sets $shots (a directory) and may append pids to $started_pids.

started_pids=()

fail() {
    echo "FAIL: $*" >&2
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

x_session_start() {
    require_tools Xvfb xdotool xdpyinfo xwininfo xprop import
    # Xvfb picks a free display itself and names it once it accepts clients: two runs at once
    # never take the same one.
    local fifo n
    fifo=$(mktemp -u)
    mkfifo "$fifo" || fail "cannot make $fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    started_pids+=($!)
    read -r -t 10 n <"$fifo"
    rm -f "$fifo"
    [ -n "$n" ] || fail "Xvfb did not start"
    export DISPLAY=":$n"
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
    if [ "${1:-}" = wm ]; then
        require_tools openbox
        openbox --sm-disable >/dev/null 2>&1 &
        started_pids+=($!)
        for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    fi
    unset QT_QPA_PLATFORM
}

running() { [ -d "/proc/$1" ] && ! grep -q '^[^ ]* ([^)]*) Z' "/proc/$1/stat" 2>/dev/null; }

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
