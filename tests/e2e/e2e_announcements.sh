#!/bin/bash
# What a screen reader hears: focus events on opening a page, Tab and Shift+Tab, and the names of
# the menu's items and the pages' controls, read from the accessibility tree under a window
# manager with real keys (tests/e2e/announcements.py).
# Usage: e2e_announcements.sh SERVO_COURSE SERVO_COURSE_TOOL
set -u
course=${1:?usage: e2e_announcements.sh SERVO_COURSE SERVO_COURSE_TOOL}
tool=${2:?usage: e2e_announcements.sh SERVO_COURSE SERVO_COURSE_TOOL}
here=$(cd "$(dirname "$0")" && pwd)
shots=${E2E_SHOTS:-$(mktemp -d)} # the course's output, its settings and a failure's screen
. "$here/x_session.sh"
x_session_start wm

with_accessibility_bus /usr/bin/python3 "$here/announcements.py" "$course" "$tool" --logs "$shots"
status=$?
[ $status -eq 0 ] && [ -z "${E2E_SHOTS:-}" ] && rm -rf "$shots"
exit $status
