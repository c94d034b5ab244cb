#!/usr/bin/python3
"""Seeded random input into the real course, read back through the accessibility tree.

Runs inside an X session with a window manager and a session bus (e2e_monkey.sh sets them up).
The events depend on the seed alone, never on what the program shows, so a seed replays the same
run. After every batch the program must be alive, answer, paint, grey exactly the menu items of
its open pages, hold no page twice and show at most one frame or the diagram on a signal page.
A run that ends (退出, Alt+F4, a click beside the title picture) must end with status 0 and
without a sanitizer report; the course is then started again.
"""

import argparse
import os
import random
import subprocess
import sys
import time

import pyatspi

import course_facts
from course_atspi import SANITIZER_REPORT, Failure, accessible_app, children, has, launch, report_failure, spoken

SCREEN = (1024, 768)
SIGNAL_PAGES = ["FrmIF开关量输入", "FrmIF模拟量输入", "FrmIF开关量输出", "FrmIF数字量输出"]


def captions(facts):
    """Page caption and item caption of every page, from the tool's dump of the descriptions."""
    return {page: (facts.windows[page]["caption"], spoken(facts.item(page)["caption"])) for page, _ in facts.pages}


# --- the events -----------------------------------------------------------------------------

KEYS = ["Tab", "space", "Return", "Escape", "Up", "Down", "Left", "Right"]
ZOOM_KEYS = ["ctrl+equal", "ctrl+plus", "ctrl+minus", "ctrl+0", "ctrl+9"]
PAGE_KEYS = ["Prior", "Next", "shift+Prior", "shift+Next", "ctrl+Home", "ctrl+End"]


def next_event(rng, view_events):
    """One event as an xdotool argument list; chosen by the seeded generator alone. With
    view_events, part of the plain keys' share goes to the zoom, the wheel, the page keys, F1 and
    the window manager's moves (the seeds CTest runs keep the mix they were proven with)."""
    r = rng.random() * 100
    if not view_events and 72 <= r < 87:
        return ["key", rng.choice(KEYS)]
    if r < 22:
        return ["mousemove", str(rng.randrange(SCREEN[0])), str(rng.randrange(SCREEN[1])), "click", "1"]
    if r < 28:
        return ["mousemove", str(rng.randrange(SCREEN[0])), str(rng.randrange(SCREEN[1])),
                "click", "--repeat", "2", "--delay", "80", "1"]
    if r < 42:  # a menu choice: into the menu bar, across, down, maybe into a submenu, choose
        keys = ["Right"] * rng.randint(1, 3) + ["Down"] * rng.randint(1, 6)
        if rng.random() < 0.6:
            keys += ["Right"] + ["Down"] * rng.randint(0, 5)
        keys.append(rng.choice(["Return", "Return", "Return", "Escape"]))
        return ["menu"] + keys
    if r < 72:
        return ["key", rng.choice(KEYS)]
    if r < 76:  # the page zoom: a step, back to the stored size, fit
        return ["key", rng.choice(ZOOM_KEYS)]
    if r < 80:  # the wheel anywhere, a notch up or down; sometimes with Ctrl, which zooms
        at = ["mousemove", str(rng.randrange(SCREEN[0])), str(rng.randrange(SCREEN[1]))]
        notch = ["click", rng.choice(["4", "5"])]
        if rng.random() < 0.35:
            return at + ["keydown", "ctrl"] + notch + ["keyup", "ctrl"]
        return at + notch
    if r < 84:
        return ["key", rng.choice(PAGE_KEYS)]
    if r < 85:  # the help window, in whichever window has the keyboard
        return ["key", "F1"]
    if r < 87:  # the window manager moves or resizes the active window
        if rng.random() < 0.5:
            return ["getactivewindow", "windowmove", str(rng.randrange(SCREEN[0] - 100)), str(rng.randrange(SCREEN[1] - 100))]
        return ["getactivewindow", "windowsize", str(rng.randrange(100, SCREEN[0] + 200)), str(rng.randrange(100, SCREEN[1] + 100))]
    if r < 92:
        return ["key", "ctrl+F4"]
    if r < 96:
        return ["key", "ctrl+F6"]
    if r < 99.7:
        return ["key", "ctrl+Tab"]
    return ["key", "alt+F4"]


def send(event):
    if event[0] == "menu":
        subprocess.run(["xdotool", "key", "alt"], check=False)
        time.sleep(0.1)
        subprocess.run(["xdotool", "key", "--delay", "40"] + event[1:], check=False)
    else:
        subprocess.run(["xdotool"] + event, check=False)


# --- the program ------------------------------------------------------------------------------

class Course:
    def __init__(self, binary, logdir, title):
        self.binary = binary
        self.logdir = logdir
        self.title = title  # the main window's
        self.runs = 0
        self.proc = None
        self.log = None

    def start(self):
        self.runs += 1
        self.log = os.path.join(self.logdir, f"run-{self.runs}.log")
        # What the course remembers (the main window's place, the zoom) stays within this monkey
        # session, carried from run to run as on a learner's desktop, never in the user's own.
        self.proc = launch(self.binary, self.log, self.logdir, XDG_CONFIG_HOME=os.path.join(self.logdir, "config"))

    def ended(self):
        return self.proc.poll() is not None

    def check_end(self, what):
        """A run that ended must have ended cleanly."""
        status = self.proc.wait(timeout=60)
        self.check_log()
        if status != 0:
            raise Failure(f"run {self.runs} ended with status {status} ({what})")

    def check_log(self):
        with open(self.log, errors="replace") as f:
            text = f.read()
        if SANITIZER_REPORT.search(text):
            raise Failure(f"sanitizer report in run {self.runs}: {self.log}")

    def finish(self):
        """Ends the last run as a user would: Alt+F4 on the main window (or on the title screen, a
        click beside its picture), so the program's own end runs, leak check included."""
        for _ in range(3):
            if self.ended():
                break
            bring_back(self.proc.pid, self.title)
            subprocess.run(["xdotool", "key", "Escape", "Escape", "Escape"], check=False)
            subprocess.run(["xdotool", "mousemove", "1000", "740", "click", "1"], check=False)
            time.sleep(0.5)
            if not self.ended():
                # The main window keeps the place a learner gave it, so the click above may miss it:
                # give it the focus the window manager's Alt+F4 acts on.
                for window in main_windows(self.proc.pid, self.title, "--onlyvisible"):
                    subprocess.run(["xdotool", "windowactivate", window], capture_output=True, check=False)
                time.sleep(0.3)
                subprocess.run(["xdotool", "key", "alt+F4"], check=False)
            for _ in range(100):
                if self.ended():
                    break
                time.sleep(0.1)
        if not self.ended():
            self.proc.kill()
            raise Failure("the program did not end on Alt+F4")
        self.check_end("at the end")


# --- what must hold after every batch --------------------------------------------------------

def menu_items(acc, found):
    for child in children(acc):
        if child.getRole() == pyatspi.ROLE_MENU_ITEM and child.childCount == 0:
            found.setdefault(child.name, []).append(has(child, pyatspi.STATE_SENSITIVE))
        menu_items(child, found)
    return found


def main_windows(pid, title, *options):
    return subprocess.run(["xdotool", "search", *options, "--pid", str(pid), "--name", "^" + title],
                          capture_output=True, text=True, check=False).stdout.split()


def bring_back(pid, title):
    """Restores a main window that a click on the window manager's button minimized, as a taskbar
    would; without a taskbar nothing else can."""
    visible = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                             capture_output=True, text=True, check=False).stdout.split()
    if visible:
        return
    for window in main_windows(pid, title):
        subprocess.run(["xdotool", "windowactivate", window], capture_output=True, check=False)
    time.sleep(0.3)


def colours_on_screen():
    out = subprocess.run(["import", "-window", "root", "-format", "%k", "info:"],
                         capture_output=True, text=True, check=False).stdout.strip()
    return int(out) if out.isdigit() else 0


def check(course, pages, seen):
    app = accessible_app(course.proc.pid, 20)
    if app is None:
        raise Failure("the program does not answer through the accessibility tree")
    bring_back(course.proc.pid, course.title)
    if colours_on_screen() < 8:
        raise Failure("the screen is blank: the program does not paint")
    main = [w for w in children(app) if w.getRole() == pyatspi.ROLE_FRAME and w.name.startswith(course.title)]
    if not main:
        return  # still the title screen
    main = main[0]
    if main.name != course.title:
        seen.add(main.name[len(course.title) + 4:-1])  # " - [caption]" of the maximized front page
    menubar = [c for c in children(main) if c.getRole() == pyatspi.ROLE_MENU_BAR]
    area = [c for c in children(main) if c.getRole() == pyatspi.ROLE_LAYERED_PANE]
    if not menubar or not area:
        raise Failure("the main window has no menu bar or no page area")
    items = menu_items(menubar[0], {})
    def listing():
        return "; pages in the page area: " + ", ".join(
            f"{w.name} [{' '.join(pyatspi.stateToString(x) for x in w.getState().getStates())}]"
            for w in children(area[0]))

    # Every window in the page area is an open page: a closed page's window is gone once the event
    # that closed it is done. Not every open page is visible: a minimized page is hidden while
    # another page is maximized, as a maximized page covers the minimized ones.
    windows = {}
    for w in children(area[0]):
        if w.getRole() == pyatspi.ROLE_FRAME:
            windows.setdefault(w.name, []).append(w)
    for page, (caption, item) in pages.items():
        shown = windows.get(caption, [])
        if len(shown) > 1:
            raise Failure(f"{page} has {len(shown)} windows")
        enabled = items.get(item)
        if enabled is None or len(enabled) != 1:
            raise Failure(f"menu item '{item}' not found once in the menu")
        if enabled[0] == bool(shown):
            raise Failure(f"menu item '{item}' is {'enabled' if enabled[0] else 'greyed'} while {page} is "
                          f"{'open' if shown else 'closed'}" + listing())
        if page in SIGNAL_PAGES and shown:
            client = children(shown[0])
            parts = [c for grand in client for c in children(grand)
                     if c.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_IMAGE) and has(c, pyatspi.STATE_VISIBLE)]
            if len(parts) > 1:
                raise Failure(f"{page} shows {len(parts)} of its frames and diagram at once: "
                              + ", ".join(p.name for p in parts))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("course")
    parser.add_argument("tool")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--events", type=int, default=3000)
    parser.add_argument("--batch", type=int, default=25)
    parser.add_argument("--check-from", type=int, default=0, help="check after every event from this one on")
    parser.add_argument("--logs", default=None)
    parser.add_argument("--view-events", action="store_true",
                        help="also zoom, wheel, page keys, F1 and window moves (the long run)")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 1 << 31)
    logdir = args.logs or subprocess.run(["mktemp", "-d"], capture_output=True, text=True).stdout.strip()
    replay = (f"bash tests/e2e/e2e_monkey.sh {args.course} {args.tool} --seed {seed} --events {args.events}"
              + (" --view-events" if args.view_events else ""))
    print(f"monkey: seed {seed}, {args.events} events, logs in {logdir}", flush=True)

    facts = course_facts.load(args.tool)
    pages = captions(facts)
    rng = random.Random(seed)
    course = Course(args.course, logdir, facts.title())
    seen, clean_ends = set(), 0
    started = time.time()
    event_no = 0
    try:
        course.start()
        for event_no in range(1, args.events + 1):
            send(next_event(rng, args.view_events))
            time.sleep(0.02)
            if course.ended():
                time.sleep(0.2)
                course.check_end(f"after event {event_no}")
                clean_ends += 1
                course.start()
            if event_no % args.batch == 0 or 0 < args.check_from <= event_no:
                time.sleep(0.3)
                if course.ended():
                    continue  # handled after the next event
                check(course, pages, seen)
        course.finish()
        clean_ends += 1
    except Failure as failure:
        report_failure(f" at event {event_no} (seed {seed}): {failure}", logdir, course.proc, course.log,
                       f"replay: {replay}")
        return 1
    minutes = (time.time() - started) / 60
    print(f"monkey: seed {seed}: {args.events} events, {course.runs} runs, {clean_ends} clean ends, "
          f"0 sanitizer reports, {len(seen)} of {len(pages)} pages seen in front, {minutes:.1f} min", flush=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
