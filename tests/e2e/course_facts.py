#!/usr/bin/python3
"""What the end-to-end scripts know of the course, all read from `servo-course-tool dump`: its
windows, the main window's title, each page with the menu item that opens it (in menu order), a
page's title in the main window and the keys that choose its item from the menu bar.

The shell scripts ask through the command line, from a dump saved once:
    course_facts.py DUMP.json title [PAGE]    the main window's title (with PAGE maximized in it)
    course_facts.py DUMP.json keys PAGE       after Alt: the keys that open each menu on the way,
                                              one line each, then the keys to the item (Return
                                              chooses it)
"""

import json
import os
import subprocess
import sys


def dump(tool):
    """The tool's dump as text; it needs no display."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", ASAN_OPTIONS="detect_leaks=0")
    return subprocess.run([tool, "dump"], env=env, check=True, capture_output=True).stdout


class Facts:
    def __init__(self, text):
        self.windows = {w["name"]: w for w in json.loads(text)["windows"]}
        self.main = next(w for w in self.windows.values() if w["kind"] == "MDIForm")
        self.main_title = self.main["caption"]
        self.bar = self.main["menu"]
        # Each menu item by name, with its path of items from the menu bar.
        self.items = {}

        def walk(menu, path):
            for item in menu:
                self.items[item["name"]] = path + [item]
                walk(item["children"], path + [item])

        walk(self.bar, [])
        opened_by = {w["menuItem"]: name for name, w in self.windows.items() if w.get("menuItem")}
        # Every page with the item that opens it, in menu order.
        self.pages = [(opened_by[name], name) for name in self.items if name in opened_by]

    def title(self, page=None):
        return self.main_title if page is None else f"{self.main_title} - [{self.windows[page]['caption']}]"

    def item(self, page):
        """The menu item that opens the page."""
        return self.items[self.windows[page]["menuItem"]][-1]

    def route(self, page):
        """The way from the menu bar (after Alt) to the page's item: a list of (keys, menu item)
        where the keys open that item's menu, then (keys, None) where they reach the page's item.
        Down and Right pass over greyed items, as the menus do."""
        path = self.items[self.windows[page]["menuItem"]]
        steps, keys, siblings = [], ["Right"] * self.bar.index(path[0]), self.bar
        for depth, step in enumerate(path):
            if depth > 0:
                keys += ["Down"] * [i for i in siblings if i["enabled"]].index(step)
            if step["children"]:
                keys.append("Down" if depth == 0 else "Right")
                steps.append((keys, step))
                keys, siblings = [], step["children"]
        steps.append((keys, None))
        return steps


def load(tool):
    return Facts(dump(tool))


def main(argv):
    with open(argv[1], "rb") as f:
        facts = Facts(f.read())
    what, page = argv[2], argv[3] if len(argv) > 3 else None
    if page is not None and page not in facts.windows:
        sys.exit(f"course_facts: no window {page}")
    if what == "title":
        print(facts.title(page))
    elif what == "keys" and page:
        for keys, _ in facts.route(page):
            print(" ".join(keys))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
