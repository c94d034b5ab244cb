"""What the Python end-to-end scripts share: the course started and ended as the shell scripts do
it, the same ending on a failure, and the way into the course's accessibility tree. What they
know of the course's pages comes from its dump (course_facts.py)."""

import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: \w+Sanitizer")

# Starts the course with x_session.sh's start_course, says which process shows its windows, then
# stays until the course ends and ends with its status: the start and the wait for the first
# window are the shell scripts' own.
KEEPER = '. "$E2E_DIR/x_session.sh"; start_course "$@"; echo "$course_pid"; wait "$launched_pid"; status=$?; forget_pid "$launched_pid"; exit $status'


class Failure(Exception):
    pass


class Course:
    """A running course: pid is the course's own; poll and wait give its exit status."""

    def __init__(self, keeper, pid):
        self.keeper, self.pid = keeper, pid

    def poll(self):
        return self.keeper.poll()

    def wait(self, timeout=None):
        return self.keeper.wait(timeout)

    def kill(self):
        if self.keeper.poll() is None:  # the course is not reaped yet: its pid is still its own
            try:
                os.kill(self.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.keeper.wait()


def launch(binary, log, logdir, **env):
    """Starts the course with its accessibility on and the given variables, its output in log;
    returns it once it shows a window."""
    assignments = ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"] + [f"{k}={v}" for k, v in env.items()]
    keeper = subprocess.Popen(["bash", "-c", KEEPER, "start_course", *assignments], stdout=subprocess.PIPE,
                              text=True, env=dict(os.environ, E2E_DIR=HERE, course=binary, course_log=log, shots=logdir))
    pid = keeper.stdout.readline().strip()
    if not pid:
        keeper.wait()
        raise Failure("the course did not start (see above)")
    return Course(keeper, int(pid))


def report_failure(headline, logdir, course, log, *more):
    """The ending of every failure, as x_session.sh's fail has it: the course's last output, the
    FAIL line, a screen kept in logdir, and the course stopped."""
    shot = os.path.join(logdir, "failure.png")
    subprocess.run(["import", "-window", "root", shot], check=False)
    if course is not None:
        course.kill()
    lines = []
    if log and os.path.exists(log):
        with open(log, errors="replace") as f:
            lines = [f"course: {line.rstrip()}" for line in f.readlines()[-30:]]
    print("\n".join(lines + [f"FAIL{headline}", f"screen: {shot}", *more]), file=sys.stderr, flush=True)


def spoken(caption):
    """A caption as the accessibility tree names it: each run of spaces and each private-use mark
    read as one space, trimmed."""
    return " ".join("".join(" " if 0xE000 <= ord(c) <= 0xF8FF else c for c in caption).split())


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
