#!/usr/bin/env bash
# The benchmark suite, offscreen and under Xvfb with a window manager; prints every figure with
# its reference and ratio. Not part of the test command's pass/fail.
#   bash tools/bench.sh [--rounds N] [--cycles N]
# BENCH_PRESET=werror measures the test build instead of building the default one (same flags).
set -euo pipefail
cd "$(dirname "$0")/.."

for p in xvfb xauth x11-utils openbox qt6-tools-dev libqt6opengl6-dev libxdamage-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && continue
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils openbox qt6-tools-dev libqt6opengl6-dev libxdamage-dev
  break
done

preset="${BENCH_PRESET:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target bench_suite bench_first_damage servo-course >/dev/null
dir=build; [ "$preset" = default ] || dir=build-$preset
suite=./$dir/tests/bench_suite
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$suite" "$@" 2>/dev/null

# Wide enough that the course's, the floor's and the peer's main windows stand side by side.
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 3000x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
wm=
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
echo
echo "== Xvfb $display with openbox"
DISPLAY=$display QT_QPA_PLATFORM=xcb "$suite" "$@" 2>/dev/null

# The real program against the bare one, seen from outside: exec → the first large area the X
# server sees drawn, both with the session-bus setting the course takes where no bus answers.
echo
echo "== exec -> first painted window, by the X server's damage events (Xvfb $display with openbox)"
rounds=15
for ((i = 1; i < $#; ++i)); do [ "${!i}" = --rounds ] && { j=$((i + 1)); rounds=${!j}; }; done
DISPLAY=$display DBUS_SESSION_BUS_ADDRESS=disabled: XDG_CONFIG_HOME="$(mktemp -d)" \
  ./$dir/tests/bench_first_damage --rounds "$rounds" -- ./$dir/servo-course -- ./$dir/tests/bench_bare_title 0 2>/dev/null
