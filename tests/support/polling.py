"""What the tests that drive the real game from outside wait on and count."""

import os
import time


def wait_for(predicate, seconds, what, error=AssertionError):
    """The predicate's first true value within the time, else error("timed out waiting for …")."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.02)
    raise error("timed out waiting for " + what)


def wake_ups(pid):
    """Context switches of all the process's threads so far."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/status" % (pid, task)) as status:
                total += sum(int(line.split()[1]) for line in status if "ctxt_switches" in line)
        except FileNotFoundError:
            pass
    return total
