#!/bin/bash
# The course without a working session bus: where none runs, it starts at once and leaves no bus
# process behind when it ends; where the bus accepts the connection but never answers, it still
# starts within seconds and can be used. Each run: title screen, main window, a page, 退出.
# Usage: e2e_session_bus.sh SERVO_COURSE SERVO_COURSE_TOOL
set -u
course=${1:?usage: e2e_session_bus.sh SERVO_COURSE SERVO_COURSE_TOOL}
tool=${2:?usage: e2e_session_bus.sh SERVO_COURSE SERVO_COURSE_TOOL}
shots=${E2E_SHOTS:-$(mktemp -d)}
. "$(dirname "$0")/x_session.sh"
require_tools python3
course_facts "$tool"
x_session_start

scratch=$(mktemp -d)
mkdir -p "$scratch/home" "$scratch/run"
chmod 700 "$scratch/run"

# One run with the given bus address ("" for none at all); the title screen must show within
# 10 s (a course that waits for the bus takes 25 s or more).
run_course() { # case name, bus address
    local name=$1 mark="session-bus-$$-$1"
    local -a env=(-u DBUS_SESSION_BUS_ADDRESS HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" E2E_MARK="$mark")
    [ -n "$2" ] && env+=(DBUS_SESSION_BUS_ADDRESS="$2")
    start_what=$name start_bound=10 start_course "${env[@]}"

    xdotool mousemove 100 300 click 1
    wait_for_title "$main_title" "$name: after clicking the title picture"
    # Waits for each menu to show rather than for a fixed time: under load the keys would
    # otherwise reach a menu bar that has not opened yet.
    open_page FRM伺服驱动器 "$name: after choosing 伺服驱动器"
    xdotool key alt Return # 退出
    expect_end "$name: 退出" "" 5

    sleep 0.5 # a bus started for the course would have daemonized by now
    local left
    left=$(strays "$mark")
    if [ -n "$left" ]; then
        local pid_left
        for pid_left in $left; do
            echo "left behind: $pid_left $(tr '\0' ' ' <"/proc/$pid_left/cmdline")" >&2
            started_pids+=("$pid_left")
        done
        fail "$name: processes of the course still run after it ended"
    fi
}

run_course no-bus ""

# A bus socket that accepts connections and never says a word.
python3 -c '
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
held = []
while True:
    held.append(s.accept()[0])
' "$scratch/silent-bus" &
started_pids+=($!)
for _ in $(seq 50); do [ -S "$scratch/silent-bus" ] && break; sleep 0.1; done
run_course silent-bus "unix:path=$scratch/silent-bus"

rm -rf "$scratch"
[ -n "${E2E_SHOTS:-}" ] || rm -rf "$shots"
echo PASS
