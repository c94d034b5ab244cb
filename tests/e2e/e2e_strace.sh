#!/bin/bash
# The course keeps to itself: under strace, through the title screen, the menu, three pages (one
# of them a signal page with its options used) and 退出, it opens no file of its own, writes no
# file (its settings file excepted) and uses no socket besides the display and the session bus.
# Usage: e2e_strace.sh SERVO_COURSE SERVO_COURSE_TOOL
set -u
course=${1:?usage: e2e_strace.sh SERVO_COURSE SERVO_COURSE_TOOL}
tool=${2:?usage: e2e_strace.sh SERVO_COURSE SERVO_COURSE_TOOL}
# The session bus is part of a desktop, so the run gets one of its own.
if [ -z "${E2E_OWN_BUS:-}" ]; then
    E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
shots=${E2E_SHOTS:-$(mktemp -d)}
. "$(dirname "$0")/x_session.sh"
require_tools strace python3
course_facts "$tool"
x_session_start

scratch=$(mktemp -d)
mkdir -p "$scratch/home" "$scratch/run"
chmod 700 "$scratch/run"
trace=$shots/trace.log

# LeakSanitizer cannot work under a tracer; the other tests look for leaks. The windows are the
# traced program's, the tracer's child.
start_course HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -e trace=%file,%network -e signal=none -o "$trace"
wait_for_change 286x215+256+184 "the title screen's animation"

xdotool mousemove 100 300 click 1
wait_for_title "$main_title" "after clicking the title picture"
open_page FRM伺服驱动器 "after choosing 伺服驱动器"
open_page FrmIF开关量输入 "after choosing 开关量输入"
click_and_see() { # x, y, what the click shows: waits until the page's right part changes
    local area=600x500+190+60 before
    before=$(screen_sum $area)
    xdotool mousemove "$1" "$2" click 1
    for _ in $(seq 50); do
        [ "$(screen_sum $area)" != "$before" ] && return 0
        sleep 0.1
    done
    fail "no $3 after the click at $1,$2"
}
click_and_see 40 152 "frame of SRV-ON"
click_and_see 680 80 "diagram"
open_page frmPR02 "after choosing 02"
xdotool key ctrl+F4
wait_for_title "$(page_title FrmIF开关量输入)" "after Ctrl+F4 on Pr02"
xdotool key alt
wait_for_focus "$course_pid" "after Alt"
xdotool key Return # 退出
expect_end 退出 "" 10

# What the system's libraries read (fonts, locale, toolkit plugins, X and bus settings) is theirs;
# anything else the course opens is a file of its own.
python3 - "$trace" "$scratch/home" "$DISPLAY" "$DBUS_SESSION_BUS_ADDRESS" <<'PY' || fail "see above; trace: $trace"
import re, sys
trace, home, display, bus = sys.argv[1:]
system = ("/usr/", "/lib/", "/lib64/", "/etc/", "/proc/", "/sys/", "/dev/", "/var/cache/fontconfig/",
          "/var/lib/dbus/machine-id")
settings = re.compile(re.escape(home) + r"/\.config/[^/]+/[^/]+\.conf(\.\w{6})?(\.lock)?$")
# The settings file is saved as a new file beside it (.conf.XXXXXX, with its lock file), written
# by the toolkit through an unnamed file linked into place, read back and renamed over the old one.
settings_dir = re.compile(re.escape(home) + r"/\.config(/[^/]+)?$")
display_socket = "/tmp/.X11-unix/X" + display.lstrip(":").split(".")[0]
bus_socket = re.search(r"(?:path|abstract)=([^,;]+)", bus).group(1)
writes = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_TRUNC")
changes = ("mkdir", "mkdirat", "unlink", "unlinkat", "rename", "renameat", "renameat2", "link", "linkat",
           "symlink", "symlinkat", "truncate", "chmod", "fchmodat", "chown", "utimensat", "creat")
problems, files, sockets = [], set(), set()
for line in open(trace, errors="replace"):
    call = re.match(r"\d+\s+(\w+)\((.*)\)\s+=\s+(-?\d+)", line)
    if not call or call.group(3).startswith("-"):
        continue  # failed calls touch nothing
    name, args = call.group(1), call.group(2)
    path = re.search(r'"([^"]*)"', args)
    path = path.group(1) if path else ""
    if name in ("open", "openat", "creat") or name in changes:
        files.add(path)
        paths = re.findall(r'"([^"]*)"', args)
        if settings.match(path) or path.startswith("/dev/"):
            continue
        if name in ("mkdir", "mkdirat") and settings_dir.match(path):
            continue
        if name in ("open", "openat") and "O_TMPFILE" in args and settings_dir.match(path):
            continue
        if name in ("link", "linkat", "rename", "renameat", "renameat2") and settings.match(paths[-1]):
            continue
        if name in changes or writes.search(args):
            problems.append(f"writes {path}: {line.strip()}")
        elif not path.startswith(system):
            problems.append(f"opens a file of its own {path}: {line.strip()}")
    elif name == "socket":
        if not args.startswith("AF_UNIX"):
            problems.append(f"opens a socket other than a local one: {line.strip()}")
    elif name in ("connect", "bind"):
        target = re.search(r'sun_path=@?"([^"]*)"', args)
        target = target.group(1) if target else args
        sockets.add(target)
        if name == "bind" or target not in (display_socket, bus_socket):
            problems.append(f"{name}s {target}: {line.strip()}")
for p in problems:
    print("FAIL:", p, file=sys.stderr)
print(f"files opened: {len(files)}, all the system's; sockets: {', '.join(sorted(sockets))}" if not problems else "")
sys.exit(1 if problems else 0)
PY

rm -rf "$scratch"
[ -n "${E2E_SHOTS:-}" ] || rm -rf "$shots"
echo PASS
