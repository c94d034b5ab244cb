#!/bin/bash
# Page zoom in a real X server with a window manager, driven with real keys:
#  1. 1920 x 1080: fit (Ctrl+9) makes the card Pr02 fill at least 80 % of the page area's height;
#     Ctrl+0 brings back exactly the stored look; a zoom chosen with Ctrl+= survives a restart.
#  2. 1366 x 768 at scale 1.5: the main-circuit page passes the page area; PageDown scrolls to what
#     is below, Ctrl+Home back to the top; fit shows it whole.
# Usage: e2e_zoom.sh SERVO_COURSE SERVO_COURSE_TOOL
set -u

course=${1:?usage: e2e_zoom.sh SERVO_COURSE SERVO_COURSE_TOOL}
tool=${2:?usage: e2e_zoom.sh SERVO_COURSE SERVO_COURSE_TOOL}
shots=${E2E_SHOTS:-$(mktemp -d)} # screens and the program's output; kept on failure
. "$(dirname "$0")/x_session.sh"
require_tools compare convert identify
course_facts "$tool"

# The zoom is kept in the settings; this run keeps its own.
export XDG_CONFIG_HOME="$shots/config"
mkdir -p "$XDG_CONFIG_HOME"
unset QT_SCALE_FACTOR

# The course up to its main window: the title screen, then a click on its picture (which fills
# the screen's height, centred: the screen's centre is on it).
start_past_title() {
    start_course
    xdotool mousemove $(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print int(s[1] / 2), int(s[2] / 2) }') click 1
    wait_for_title "$main_title" "after clicking the title picture"
    wait_for_focus "$course_pid" "the main window"
}

# 退出 (the first item of the menu bar), then the program ends by itself.
quit_course() {
    xdotool key alt Return
    expect_end 退出
}

# A shot of the main window's client area, once the page has settled (pictures drawn afresh
# for a new zoom arrive a moment later). A press of Shift first: the focus mark shows while the
# keyboard is in use, so every shot is taken in that state.
shot() { # file
    xdotool key shift
    sleep 1.5 # and the zoom's percentage, shown for a second after each change, has gone
    import -window "$(main_window)" "$1" || fail "no screen shot $1"
}

same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

# 1. A large screen.
x_session_start wm 1920x1080
start_past_title
open_page frmPR02 "after choosing 02 in the menu"
shot "$shots/pr02-stored.png"

xdotool key ctrl+9
shot "$shots/pr02-fit.png"
# The page area: the client area below the menu bar (the bar ends where the page's grey begins
# at the left edge). Content: everything that is not the card's grey.
read -r width height < <(identify -format '%w %h' "$shots/pr02-fit.png")
top=$(convert "$shots/pr02-fit.png" -crop 1x"$height"+2+0 +repage -fill white +opaque 'rgb(192,192,192)' \
      -fill black -opaque 'rgb(192,192,192)' txt:- | awk -F'[,:]' '/#000000/ { print $2; exit }')
[ -n "$top" ] || fail "no page area found in the fitted shot"
used=$(convert "$shots/pr02-fit.png" -crop "${width}x$((height - top))+0+$top" +repage \
       -fill white -opaque 'rgb(192,192,192)' -fill black +opaque white -trim -format '%h' info:)
area=$((height - top))
[ $((used * 100)) -ge $((area * 80)) ] || fail "fit uses $used of $area pixels of the page area's height"
echo "fit: Pr02 uses $used of $area pixels of the page area's height"

xdotool key ctrl+0
shot "$shots/pr02-ctrl0.png"
same "$shots/pr02-stored.png" "$shots/pr02-ctrl0.png" || fail "Ctrl+0 does not bring back the stored look"

xdotool key ctrl+equal ctrl+equal
shot "$shots/pr02-125.png"
same "$shots/pr02-stored.png" "$shots/pr02-125.png" && fail "Ctrl+= changed nothing"
quit_course

start_past_title
open_page frmPR02 "after choosing 02 in the menu"
shot "$shots/pr02-after-restart.png"
same "$shots/pr02-125.png" "$shots/pr02-after-restart.png" || fail "the zoom was not kept across a restart"
xdotool key ctrl+0
quit_course
x_session_stop

# 2. A laptop screen at 150 %.
export QT_SCALE_FACTOR=1.5
x_session_start wm 1366x768
start_past_title
open_page frm主回路 "after choosing 主回路 in the menu"
shot "$shots/main-circuit-top.png"
xdotool key Next
shot "$shots/main-circuit-scrolled.png"
same "$shots/main-circuit-top.png" "$shots/main-circuit-scrolled.png" && fail "PageDown did not scroll the page"
xdotool key ctrl+Home
shot "$shots/main-circuit-home.png"
same "$shots/main-circuit-top.png" "$shots/main-circuit-home.png" || fail "Ctrl+Home did not scroll back to the top"
xdotool key ctrl+9
shot "$shots/main-circuit-fit.png"
same "$shots/main-circuit-top.png" "$shots/main-circuit-fit.png" && fail "fit changed nothing"
xdotool key ctrl+0
quit_course

if [ -n "${E2E_SHOTS:-}" ]; then
    echo "PASS (screens in $shots)"
else
    rm -rf "$shots"
    echo "PASS"
fi
