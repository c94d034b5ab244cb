#!/bin/bash
# Seeded random input into the course under a window manager, checked through the accessibility
# tree after every batch (tests/e2e/monkey.py). CTest runs one fixed seed; a failing seed is
# printed with the command that replays it. The long run (docs/reliability.md):
#   bash tests/e2e/e2e_monkey.sh build-sanitize/servo-course build-sanitize/servo-course-tool --events 20000 --view-events
# Usage: e2e_monkey.sh SERVO_COURSE SERVO_COURSE_TOOL [--seed N] [--events N] [--view-events]
set -u
course=${1:?usage: e2e_monkey.sh SERVO_COURSE SERVO_COURSE_TOOL [--seed N] [--events N]}
tool=${2:?usage: e2e_monkey.sh SERVO_COURSE SERVO_COURSE_TOOL [--seed N] [--events N]}
shift 2
[ $# -gt 0 ] || set -- --seed "${MONKEY_SEED:-1}" --events "${MONKEY_EVENTS:-3000}"
here=$(cd "$(dirname "$0")" && pwd)
shots=${E2E_SHOTS:-$(mktemp -d)}
. "$here/x_session.sh"
x_session_start wm

with_accessibility_bus /usr/bin/python3 "$here/monkey.py" "$course" "$tool" --logs "$shots" "$@"
status=$?
[ $status -eq 0 ] && [ -z "${E2E_SHOTS:-}" ] && rm -rf "$shots"
exit $status
