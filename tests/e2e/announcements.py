#!/usr/bin/python3
"""What a screen reader hears, read from the accessibility tree of the running course.

Runs inside an X session with a window manager and the accessibility bus (e2e_announcements.sh
sets them up). Pages are opened from the menu with the keyboard; then Tab goes once round the
page's controls and a step past the start, and Shift+Tab the same way back. Each time, the
focus events that reach the tree (a control's "focused" state turning on) must name exactly one
control, the one that has the focus, inside the page and never the page's own window; the menu's
items announce themselves on the way. No name in the tree, of the menu's items or of a page's
controls, has two spaces in a row, a private-use character, or space at either end.
"""

import argparse
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from course_atspi import Failure, children, has, report_failure
from walk import Walk

# Pages whose controls take the focus in different numbers: options and a close button, check
# boxes in frames, a close button alone.
CHECKED_PAGES = ["FrmIF开关量输入", "Frm控制方式", "frmPR02"]
MENU_ROLES = {pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_POPUP_MENU}
TAKES_FOCUS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_CHECK_BOX}


def unsound(name):
    """What is wrong with a name as words, or None."""
    if "  " in name:
        return "two spaces in a row"
    if name != name.strip():
        return "space at an end"
    if any(0xE000 <= ord(c) <= 0xF8FF for c in name):
        return "a private-use character"
    return None


class Announcements:
    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")

    def heard(self, event):
        if event.detail1 == 1:
            try:
                self.events.append((event.source, event.source.name, event.source.getRole()))
            except Exception:  # gone already: a menu closed at once
                self.events.append((None, "", None))

    def pump(self, seconds):
        end = time.time() + seconds
        context = GLib.MainContext.default()
        while time.time() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def after(self, act, settle=0.6, timeout=5.0):
        """The focus events on controls that follow act: waits for the first, then for any more."""
        self.pump(0)
        self.events.clear()
        act()
        end = time.time() + timeout
        while time.time() < end and not self.on_controls():
            self.pump(0.05)
        self.pump(settle)
        return self.on_controls()

    def on_controls(self):
        heard = []
        for source, name, role in self.events:
            if role in MENU_ROLES:
                if unsound(name):
                    raise Failure(f"menu item announced as '{name}': {unsound(name)}")
                continue
            heard.append((source, name, role))
        return heard


def within(acc, ancestor):
    while acc is not None:
        if acc == ancestor:
            return True
        acc = acc.parent
    return False


def check_names(acc, where, found):
    """Every name below acc; windows' titles are the window manager's, not a control's name."""
    for child in children(acc):
        if child is None:
            continue
        if child.getRole() != pyatspi.ROLE_FRAME:
            problem = unsound(child.name)
            if problem:
                raise Failure(f"{where}: {child.getRoleName()} named '{child.name}': {problem}")
            found[0] += 1
        check_names(child, where, found)


def check_one(heard, what, page):
    names = ", ".join(f"{r and r.value_name} '{n}'" for _, n, r in heard)
    if len(heard) != 1:
        raise Failure(f"{what}: {len(heard)} focus events ({names}), expected one")
    source, name, role = heard[0]
    if role not in TAKES_FOCUS:
        raise Failure(f"{what}: the focus event names a {role and role.value_name} '{name}', not a control")
    if not has(source, pyatspi.STATE_FOCUSED) or not within(source, page):
        raise Failure(f"{what}: the focus event names '{name}', which does not have the focus on the page")
    if unsound(name):
        raise Failure(f"{what}: announced as '{name}': {unsound(name)}")
    return source


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("course")
    parser.add_argument("tool")
    parser.add_argument("--logs", required=True)
    args = parser.parse_args()

    geometry = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True).stdout.split()
    walk = Walk(args.course, args.tool, args.logs, 1.0, (int(geometry[0]), int(geometry[1])))
    what = "the title screen"
    moves = 0
    names = [0]
    try:
        walk.start()
        heard = Announcements()
        what = "the menu"
        check_names(walk.menubar, what, names)
        for page in CHECKED_PAGES:
            what = f"{page} opened from the menu"
            frame = None

            def open_it():
                nonlocal frame
                frame = walk.open_page(page)

            focused = check_one(heard.after(open_it), what, frame)
            check_names(frame, page, names)
            stops = 0
            for key in ("Tab", "shift+Tab"):
                start, seen = focused, 0
                while True:
                    what = f"{page} {key} {seen + 1}"
                    events = heard.after(lambda: subprocess.run(["xdotool", "key", key], check=True),
                                         timeout=1.5 if stops == 1 else 5.0)
                    seen += 1
                    moves += 1
                    if not events and seen == 1 and stops in (0, 1) and has(start, pyatspi.STATE_FOCUSED):
                        break  # the only control keeps the focus: nothing to announce
                    focused = check_one(events, what, frame)
                    if seen > 40:
                        raise Failure(f"{page}: {key} does not come back to '{start.name}' within 40 steps")
                    if focused == start:
                        break
                stops = stops or seen
                if seen != stops:
                    raise Failure(f"{page}: {stops} steps round with Tab, {seen} with Shift+Tab")
            xdotool_key("ctrl+F4")
            wait_closed(walk)
        what = "退出"
        walk.quit()
    except Failure as failure:
        report_failure(f" ({what}): {failure}", args.logs, walk.proc, walk.log)
        return 1
    print(f"announcements: {len(CHECKED_PAGES)} pages opened, {moves} Tab and Shift+Tab moves, each one focus "
          f"event on the focused control; {names[0]} names read as words", flush=True)
    print("PASS")
    return 0


def xdotool_key(key):
    subprocess.run(["xdotool", "key", key], check=True)


def wait_closed(walk):
    end = time.time() + 10
    while time.time() < end:
        if not any(w.getRole() == pyatspi.ROLE_FRAME for w in children(walk.area)):
            return
        time.sleep(0.05)
    raise Failure("the page did not close on Ctrl+F4")


if __name__ == "__main__":
    sys.exit(main())
