"""What the accessibility bus shows of a program's window, for the window tests.

Every wait polls the bus until its condition holds, for up to 20 seconds."""

import subprocess
import sys
import time

import pyatspi

TIMEOUT = 20.0


class Failure(Exception):
    pass


def wait_for(what, condition):
    """Returns the first true value of condition(), or fails naming what was awaited."""
    deadline = time.monotonic() + TIMEOUT
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the tree changes under the reader
            last_error = error
        time.sleep(0.1)
    raise Failure("timed out waiting for %s%s" % (what, " (%s)" % last_error if last_error else ""))


def application(pid):
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None

    return wait_for("the program %d on the accessibility bus" % pid, found)


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    """All descendants with the role name (as AT-SPI spells it) and, if given, the name."""
    return [node for node in descendants(root)
            if node.getRoleName() == role and (name is None or node.name == name)]


def one(root, role, name):
    def found():
        nodes = find(root, role, name)
        return nodes[0] if len(nodes) == 1 else None

    return wait_for("one %s named %r" % (role, name), found)


def value_and_bounds(node):
    value = node.queryValue()
    return (value.currentValue, value.minimumValue, value.maximumValue)


def is_focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50"] + list(names), check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "50", "--", text], check=True)


def focused_child(node):
    """The child of node (a list or a table) that holds the focus, or None."""
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None and is_focused(child):
            return child
    return None


def clipboard():
    """The text of the X clipboard, as a program that pastes takes it."""
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], check=True, capture_output=True,
                          timeout=5).stdout.decode("utf-8")


def check(name, actual, expected):
    if actual != expected:
        raise Failure("%s: %r, not %r" % (name, actual, expected))
    print("ok: %s" % name)


def main(test):
    """Runs test(pid) for the pid given on the command line; a failure ends with status 1."""
    try:
        test(int(sys.argv[1]))
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
