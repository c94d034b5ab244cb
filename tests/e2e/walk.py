#!/usr/bin/python3
"""Every control of every page brought into view and clicked, with real input, as a learner would.

Runs inside an X session with a window manager and a session bus (e2e_walk.sh sets them up), on a
screen small enough that pages pass the page area at the stored size. Each page is opened through
the menu with the keyboard. Its controls are those of its description; each one the learner can
see (at the start, or once a click showed it) is brought into view by scrolling as a learner
does: PageDown and PageUp (Shift+ for sideways) for a long way, a notch of the wheel for the last
bit. It must then lie within the visible page area on screen. It is clicked with the mouse at a
point of it that no control stacked above it covers (the description's order and the extents the
accessibility tree gives; the tree's own hit test takes the first sibling at a point, not the one
on top), and the click must have its effect: an option becomes checked, a check box toggles, the
close button (clicked last) closes the page. Lines are brought into view, not clicked: a click
passes through them. Positions read from the accessibility tree are in the program's logical
pixels; the screen's pixels are those times the scale factor.
"""

import argparse
import os
import subprocess
import sys
import time

import pyatspi

import course_facts
from course_atspi import (SANITIZER_REPORT, Failure, accessible_app, children, has, launch, report_failure,
                          spoken)

# The accessible role of each kind of control; kinds that show nothing are not walked.
ROLES = {
    "Label": "label", "Image": "image", "Line": "filler", "CommandButton": "push button",
    "CheckBox": "check box", "OptionButton": "radio button", "Frame": "panel", "PictureBox": "filler",
}
UNSEEN_KINDS = {"Timer"}
WHEEL_STEP = 60  # logical pixels a notch of the wheel scrolls (three lines of 20)


def wait_until(condition, what, timeout=10.0):
    deadline = time.time() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.time() > deadline:
            raise Failure(f"{what}: not within {timeout:.0f} s")
        time.sleep(0.02)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


class Rect:
    def __init__(self, x, y, w, h):
        self.x, self.y, self.w, self.h = x, y, w, h

    @staticmethod
    def of(acc):
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return Rect(e.x, e.y, e.width, e.height)

    def __and__(self, o):
        x, y = max(self.x, o.x), max(self.y, o.y)
        return Rect(x, y, max(0, min(self.x + self.w, o.x + o.w) - x), max(0, min(self.y + self.h, o.y + o.h) - y))

    def empty(self):
        return self.w <= 0 or self.h <= 0

    def contains(self, o):
        return o.x >= self.x and o.y >= self.y and o.x + o.w <= self.x + self.w and o.y + o.h <= self.y + self.h

    def __str__(self):
        return f"{self.w}x{self.h}+{self.x}+{self.y}"


def shift_into(lo, length, view_lo, view_length):
    """How far the view must move along one axis to show a span: the whole span where it fits,
    else the view covered by it."""
    hi, view_hi = lo + length, view_lo + view_length
    if length <= view_length:
        return lo - view_lo if lo < view_lo else hi - view_hi if hi > view_hi else 0
    return lo - view_lo if lo > view_lo else hi - view_hi if hi < view_hi else 0


class Control:
    """One control of the description with its accessible object, the containers it lies in and,
    for a frame, its own controls in stored order (the first on top)."""

    def __init__(self, page, desc, acc, containers):
        self.page, self.desc, self.acc, self.containers = page, desc, acc, containers
        self.kind = desc["kind"]
        self.inside = []
        index = desc.get("index")
        self.name = desc["name"] + (f"({index})" if index is not None else "")

    def __str__(self):
        return f"{self.page} {self.name} ({self.kind} '{self.acc.name}')"

    def showing(self):
        return has(self.acc, pyatspi.STATE_SHOWING)

    def on_page(self):
        """The part of it that its containers and the page's content do not cut off."""
        r = Rect.of(self.acc)
        for container in self.containers:
            r = r & Rect.of(container)
        return r


def match_controls(page, description, content):
    """The description's controls paired with the accessible children of the page's content, where
    the renderer creates each container's controls back to front (the last stored first). Returns
    every control and those of the content itself in stored order."""
    everything = []

    def walk(descs, acc, containers):
        shown = [d for d in descs if d["kind"] not in UNSEEN_KINDS]
        kids = children(acc)
        if len(kids) != len(shown):
            raise Failure(f"{page}: {len(kids)} accessible controls in {acc.getRoleName()} '{acc.name}', "
                          f"the description has {len(shown)}")
        level = []
        for d, a in zip(reversed(shown), kids):
            role = ROLES.get(d["kind"])
            if role is None:
                raise Failure(f"{page}: no accessible role known for a {d['kind']}")
            if a.getRoleName() != role:
                raise Failure(f"{page} {d['name']}: accessible role {a.getRoleName()}, expected {role}")
            control = Control(page, d, a, containers + [acc])
            everything.append(control)
            control.inside = walk(d.get("children") or [], a, containers + [acc])
            level.insert(0, control)
        return level

    return everything, walk(description["controls"], content, [])


def control_at(stack, rects, x, y):
    """The control a click at (x, y) reaches: the first shown of the stored order that holds the
    point, and within a frame, the frame's own control there if any. Lines let clicks through."""
    for control in stack:
        r = rects.get(control)
        if r is None or control.kind == "Line" or not (r.x <= x < r.x + r.w and r.y <= y < r.y + r.h):
            continue
        return control_at(control.inside, rects, x, y) or control
    return None


class Walk:
    def __init__(self, course, tool, logdir, scale, screen):
        self.course, self.logdir, self.scale, self.screen = course, logdir, scale, screen
        self.facts = course_facts.load(tool)
        self.windows = self.facts.windows
        self.proc = None
        self.log = None
        self.app = None
        self.counts = dict(pages=0, controls=0, scrolled=0, clicks=0, effects=0, on_control=0, keys=0, notches=0)

    # --- the program --------------------------------------------------------------------------

    def start(self):
        self.log = os.path.join(self.logdir, "course.log")
        self.proc = launch(self.course, self.log, self.logdir, QT_SCALE_FACTOR=str(self.scale),
                           XDG_CONFIG_HOME=os.path.join(self.logdir, "config"))
        self.app = accessible_app(self.proc.pid, 20)
        if self.app is None:
            raise Failure("the program does not answer through the accessibility tree")
        wait_until(lambda: any(has(w, pyatspi.STATE_ACTIVE) for w in children(self.app)), "the title screen's focus", 20)
        xdotool("key", "Return")  # past the title screen
        self.main = wait_until(lambda: self.main_frame(self.facts.title()), "the main window after Return on the title screen", 20)
        wait_until(lambda: has(self.main, pyatspi.STATE_ACTIVE), "the main window's focus")
        self.menubar = next(c for c in children(self.main) if c.getRole() == pyatspi.ROLE_MENU_BAR)
        self.area = next(c for c in children(self.main) if c.getRole() == pyatspi.ROLE_LAYERED_PANE)

    def main_frame(self, title):
        for w in children(self.app):
            if w.getRole() == pyatspi.ROLE_FRAME and w.name == title:
                return w
        return None

    def quit(self):
        """退出, the first item of the menu bar; the program must end cleanly."""
        xdotool("key", "alt")
        self.wait_menu_bar_focus()
        xdotool("key", "Return")
        try:
            status = self.proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            raise Failure("the program still runs 60 s after 退出")
        with open(self.log, errors="replace") as f:
            if SANITIZER_REPORT.search(f.read()):
                raise Failure(f"sanitizer report: {self.log}")
        if status != 0:
            raise Failure(f"the program ended with status {status}")

    # --- the menu -----------------------------------------------------------------------------

    def wait_menu_bar_focus(self):
        wait_until(lambda: any(has(c, pyatspi.STATE_SELECTED) or has(c, pyatspi.STATE_FOCUSED)
                               for c in children(self.menubar)) or has(self.menubar, pyatspi.STATE_FOCUSED),
                   "the menu bar after Alt")

    def open_page(self, page):
        """Alt, then the keys through the menus to the page's item (each menu waited for), Return."""
        caption = self.windows[page]["caption"]
        xdotool("key", "alt")
        self.wait_menu_bar_focus()
        menu_acc = self.menubar
        for keys, item in self.facts.route(page):
            if item is None:
                xdotool("key", *keys, "Return")
                break
            xdotool("key", *keys)
            menu_acc = self.menu_of(menu_acc, item["caption"])
            popup = menu_acc
            wait_until(lambda: has(popup, pyatspi.STATE_SHOWING), f"the menu {item['caption']}")
        title = self.facts.title(page)
        wait_until(lambda: self.main.name == title, f"{page}: the title '{title}' after choosing it in the menu")
        return wait_until(lambda: next((w for w in children(self.area)
                                        if w.getRole() == pyatspi.ROLE_FRAME and w.name == caption), None),
                          f"{page}: its window in the page area")

    def menu_of(self, parent, caption):
        """The popup menu that the item of the given caption in a menu bar or menu opens."""
        for c in children(parent):
            if c.getRole() == pyatspi.ROLE_MENU_ITEM and c.name == spoken(caption):
                for m in children(c):
                    if m.getRole() == pyatspi.ROLE_POPUP_MENU:
                        return m
        raise Failure(f"no menu '{caption}' in the accessibility tree")

    # --- one page -----------------------------------------------------------------------------

    def walk_page(self, page):
        frame = self.open_page(page)
        # The page's window holds its scroll area: the visible area (holding the content) and the
        # scroll bars.
        area = children(frame)[0]
        parts = children(area)
        viewports = [p for p in parts if not any(c.getRole() == pyatspi.ROLE_SCROLL_BAR for c in children(p))]
        if len(viewports) != 1 or children(viewports[0]) == []:
            raise Failure(f"{page}: no visible page area found in its window")
        self.viewport = viewports[0]
        content = children(self.viewport)[0]
        controls, self.stack = match_controls(page, self.windows[page], content)
        self.content = content

        screen = Rect(0, 0, int(self.screen[0] / self.scale), int(self.screen[1] / self.scale))
        close = [c for c in controls if c.kind == "CommandButton"]
        visited, revealed = set(), []
        while True:
            waiting = [c for c in controls if c not in visited and c not in close and c.showing()]
            if not waiting:
                waiting = [c for c in close if c not in visited and c.showing()]
                if not waiting:
                    break
            first = [c for c in revealed if c in waiting] or waiting
            origin = Rect.of(content)
            control = min(first, key=lambda c: (Rect.of(c.acc).y - origin.y, Rect.of(c.acc).x - origin.x))
            before = {c for c in controls if c.showing()}
            self.visit(control, screen)
            visited.add(control)
            if control in close:
                break
            revealed += [c for c in controls if c not in before and c.showing()]
        never = [c for c in controls if c not in visited]
        if never:
            raise Failure(f"{page}: never shown or not reached: " + ", ".join(str(c) for c in never))
        self.counts["pages"] += 1

    def view(self, screen):
        return Rect.of(self.viewport) & screen

    def visit(self, control, screen):
        shown = self.bring_into_view(control, screen)
        self.counts["controls"] += 1
        if control.kind == "Line":
            return  # seen, but a click passes through it to what lies below
        point = self.click_point(control, shown)
        checked = has(control.acc, pyatspi.STATE_CHECKED)
        xdotool("mousemove", str(round(point[0] * self.scale)), str(round(point[1] * self.scale)), "click", "1")
        self.counts["clicks"] += 1
        if control.kind == "OptionButton":
            wait_until(lambda: has(control.acc, pyatspi.STATE_CHECKED), f"{control}: checked after a click")
            self.counts["effects"] += 1
        elif control.kind == "CheckBox":
            wait_until(lambda: has(control.acc, pyatspi.STATE_CHECKED) != checked, f"{control}: toggled by a click")
            self.counts["effects"] += 1
        elif control.kind == "CommandButton":
            wait_until(lambda: self.main.name == self.facts.title() and not any(
                w.getRole() == pyatspi.ROLE_FRAME for w in children(self.area)), f"{control}: the page closed")
            self.counts["effects"] += 1
        else:
            self.counts["on_control"] += 1

    def bring_into_view(self, control, screen):
        """Scrolls until the control lies in the visible page area: the whole of it, or where it is
        larger than the area, the area covered by it. Returns its shown part."""
        scrolled = False
        for _ in range(12):
            view = self.view(screen)
            part = control.on_page()
            if part.empty():
                raise Failure(f"{control}: no part of it lies on the page ({Rect.of(control.acc)})")
            dx = shift_into(part.x, part.w, view.x, view.w)
            dy = shift_into(part.y, part.h, view.y, view.h)
            if dx == 0 and dy == 0:
                shown = part & view
                if not view.contains(shown) or shown.empty():
                    raise Failure(f"{control}: {part} is not within the visible page area {view}")
                return shown
            if not scrolled:
                self.counts["scrolled"] += 1
                scrolled = True
            shift = dy or dx
            way = ("down" if shift > 0 else "up") if dy else ("right" if shift > 0 else "left")
            origin = Rect.of(self.content)
            if abs(shift) > WHEEL_STEP:
                key = "Next" if shift > 0 else "Prior"
                xdotool("key", key if dy else "shift+" + key)
                self.counts["keys"] += 1
            else:  # the wheel, with the pointer in the middle of the page area, over whatever lies there
                button = (5 if shift > 0 else 4) if dy else (7 if shift > 0 else 6)
                middle = (round((view.x + view.w / 2) * self.scale), round((view.y + view.h / 2) * self.scale))
                xdotool("mousemove", str(middle[0]), str(middle[1]), "click", str(button))
                self.counts["notches"] += 1
            try:
                wait_until(lambda: (Rect.of(self.content).x, Rect.of(self.content).y) != (origin.x, origin.y),
                           f"{control}: the page scrolling", 5)
            except Failure:
                raise Failure(f"{control}: at {part} in the visible page area {view}, and scrolling "
                              f"{way} does not move the page")
        raise Failure(f"{control}: not brought into view by scrolling ({control.on_page()} in {self.view(screen)})")

    def click_point(self, control, shown):
        """The middle of its shown part, or where another control lies on top of that, the first
        point of a grid over the shown part that a click reaches it at."""
        rects = {}

        def note(stack):
            for c in stack:
                if c.showing():
                    rects[c] = c.on_page()
                    note(c.inside)

        note(self.stack)
        cx, cy = shown.x + shown.w // 2, shown.y + shown.h // 2
        candidates = [(cx, cy)] + [(shown.x + shown.w * i // 8, shown.y + shown.h * j // 8)
                                   for j in range(1, 8) for i in range(1, 8)]
        above = set()
        for x, y in candidates:
            found = control_at(self.stack, rects, x, y)
            if found is control:
                return x, y
            above.add(str(found) if found else "nothing")
        raise Failure(f"{control}: every point of its shown part {shown} is covered: {', '.join(sorted(above))}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("course")
    parser.add_argument("tool")
    parser.add_argument("--scale", type=float, default=1.5)
    parser.add_argument("--logs", required=True)
    args = parser.parse_args()

    geometry = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True).stdout.split()
    walk = Walk(args.course, args.tool, args.logs, args.scale, (int(geometry[0]), int(geometry[1])))
    started = time.time()
    page = "the title screen"
    try:
        walk.start()
        for page, _ in walk.facts.pages:
            walk.walk_page(page)
        page = "退出"
        walk.quit()
    except Failure as failure:
        report_failure(f" ({page}): {failure}", args.logs, walk.proc, walk.log)
        return 1
    c = walk.counts
    print(f"walk: {walk.screen[0]}x{walk.screen[1]} at scale {args.scale}: {c['pages']} pages, {c['controls']} controls "
          f"brought into view ({c['scrolled']} of them by scrolling: {c['keys']} PageUp/PageDown, {c['notches']} "
          f"wheel notches), {c['clicks']} clicks: {c['effects']} with their effect checked, {c['on_control']} "
          f"at a point of the control that nothing covers; lines seen, not clicked (clicks pass through them); {time.time() - started:.0f} s", flush=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
