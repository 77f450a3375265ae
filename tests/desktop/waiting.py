import time

# Generous, since it only ever runs out in a failing test and a passing one may share the machine with many others.
TIMEOUT = 60


def wait_until(condition, what, timeout=TIMEOUT):
    """Returns the first true value of `condition()`. `what` completes the sentence "timed out waiting for"."""
    deadline = time.monotonic() + timeout
    pause = 0.002
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(pause)
        pause = min(pause * 1.5, 0.1)
    return value
