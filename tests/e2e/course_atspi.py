"""What the Python end-to-end scripts share: the course's pages and titles, its window descriptions
(from `servo-course-tool dump`) and the way into its accessibility tree."""

import json
import os
import re
import subprocess
import time

import pyatspi

MAIN_TITLE = "泓曜伺服讲座  Ver1.0"

# Each page and the menu item that opens it, in menu order; captions come from the descriptions.
PAGES = [
    ("FRM伺服驱动器", "m伺服驱动器"), ("FRM伺服电机", "M伺服电机"), ("Frm电路概图", "M概图"),
    ("Frm原理框图", "原理框图"), ("Frm控制方式", "控制方式"), ("frm主回路", "M主回路"),
    ("Frm编码器", "M编码器"), ("FrmIF开关量输入", "M开关量输入"), ("FrmIF模拟量输入", "M模拟量输入"),
    ("FrmIF开关量输出", "M开关量输出"), ("FrmIF数字量输出", "M数字量输出"), ("frmPR02", "PR02"),
    ("frmPR03", "PR03"), ("frmPR04", "pr04"), ("frmPR05", "pr05"), ("frmPR06", "pr06"),
    ("frmPR10", "pr10"), ("frmPR11", "pr11"), ("frmPR12", "pr12"), ("frmPR44", "pr44"),
    ("frmPR45", "pr45"), ("frmPR50", "PR50"), ("frmPR51", "PR51"), ("frmPR52", "PR52"),
    ("frmPR53_56", "PR53_56"), ("frmPR57", "pr57"), ("frmPR58_59", "pr58_59"),
]

SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")


class Failure(Exception):
    pass


def spoken(caption):
    """A caption as the accessibility tree names it: each run of spaces and each private-use mark
    read as one space, trimmed."""
    return " ".join("".join(" " if 0xE000 <= ord(c) <= 0xF8FF else c for c in caption).split())


def descriptions(tool):
    """Every window description by name, as the tool dumps them."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0")
    windows = json.loads(subprocess.run([tool, "dump"], env=env, check=True, capture_output=True).stdout)["windows"]
    return {w["name"]: w for w in windows}


def menu_items_by_name(windows):
    """The main window's menu items by name, each with its path of items from the menu bar."""
    items = {}

    def walk(menu, path):
        for item in menu:
            items[item["name"]] = path + [item]
            walk(item["children"], path + [item])

    walk(windows["MDIForm1"]["menu"], [])
    return items


def launch(binary, log, **env):
    """Starts the course with its accessibility on and the given environment added, its output in
    log; returns the process once it shows a window."""
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **env)
    with open(log, "w") as out:
        proc = subprocess.Popen([binary], stdout=out, stderr=subprocess.STDOUT, env=env)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(proc.pid)],
                       check=True, timeout=60, capture_output=True)
    except (subprocess.TimeoutExpired, subprocess.CalledProcessError):
        raise Failure("no window within 60 s of the start")
    return proc


def accessible_app(pid, wait_s):
    deadline = time.time() + wait_s
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.3)
    return None


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def has(acc, state):
    return acc.getState().contains(state)
