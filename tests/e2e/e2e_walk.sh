#!/bin/bash
# Every control of every page brought into view and clicked, on a 1366 x 768 screen at scale 1.5
# under a window manager, with real keys and a real mouse (tests/e2e/walk.py).
# Usage: e2e_walk.sh SERVO_COURSE SERVO_COURSE_TOOL
set -u
course=${1:?usage: e2e_walk.sh SERVO_COURSE SERVO_COURSE_TOOL}
tool=${2:?usage: e2e_walk.sh SERVO_COURSE SERVO_COURSE_TOOL}
here=$(cd "$(dirname "$0")" && pwd)
shots=${E2E_SHOTS:-$(mktemp -d)} # the course's output, its settings and a failure's screen
. "$here/x_session.sh"
x_session_start wm 1366x768

with_accessibility_bus /usr/bin/python3 "$here/walk.py" "$course" "$tool" --scale 1.5 --logs "$shots"
status=$?
[ $status -eq 0 ] && [ -z "${E2E_SHOTS:-}" ] && rm -rf "$shots"
exit $status
