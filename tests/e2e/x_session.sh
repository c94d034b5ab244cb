# Sourced by the end-to-end scripts: a private X server (and, when asked, a window manager),
# failure reporting with a screen, and cleanup of everything started here.
#   x_session_start [wm]     sets DISPLAY; with "wm", openbox manages the windows
#   fail MESSAGE             prints, keeps a screen in $shots, exits 1
#   running PID              true while PID runs (and is no zombie)
#   strays MARK              pids of processes whose environment holds E2E_MARK=MARK
#   wait_for_title T WHAT    waits up to 5 s for the main window's title T (the front page's
#                            caption joins it while that page is maximized)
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
    require_tools Xvfb xdotool xdpyinfo import
    local n display=
    for n in $(seq 97 160); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
            display=":$n"
            break
        fi
    done
    [ -n "$display" ] || fail "no free X display"
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    started_pids+=($!)
    export DISPLAY=$display
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $display"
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
