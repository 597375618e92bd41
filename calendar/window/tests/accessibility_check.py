"""Reads the real Ombrin window through the accessibility bus.
Usage: accessibility_check.py keyboard PID   (under X: the lines of the first
           showing, the keyboard reaching the calendar and its dates' lines)
       accessibility_check.py lines PID      (anywhere: the lines of the first showing)"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "testing"))
import atspi_tree as t  # noqa: E402

# name, minimum, maximum, value
FIELDS = [
    ("Широта, градусы", 0, 90, 69),
    ("Широта, минуты", 0, 59, 0),
    ("Долгота, градусы", 0, 180, 32),
    ("Долгота, минуты", 0, 59, 0),
]

# The lines of ombrin-cli for the date at 69° 00′ N, 32° 00′ E.
LINES = {
    "11 сентября 2003": ("Восход - 07 час. 29 мин.", "Заход   - 03 час. 13 мин."),
    "12 сентября 2003": ("Восход - 07 час. 33 мин.", "Заход   - 03 час. 17 мин."),
    "18 октября 2003": ("Восход - 10 час. 10 мин.", "Заход   - 05 час. 54 мин."),
}


def lines_of(window):
    """The texts of the two sunken lines, the window's only labels that are not captions."""
    return tuple(label.name for label in t.find(window, "label") if label.name not in ("Широта", "Долгота"))


def wait_for_date(window, calendar, status, date):
    t.wait_for("the calendar on %s" % date, lambda: calendar.description == date)
    t.wait_for("the lines of %s" % date, lambda: lines_of(window) == LINES[date])
    told = "\n".join((date,) + LINES[date])
    t.wait_for("the notification of %s" % date, lambda: status.name == told)
    print("ok: %s shows and tells its own lines" % date)


def window_of(pid):
    app = t.application(pid)
    return t.one(app, "filler", "Немного о солнышке")


def lines(pid):
    window = window_of(pid)
    t.wait_for("the first lines", lambda: lines_of(window) == LINES["11 сентября 2003"])
    print("ok: the first showing filled the lines")


def keyboard(pid):
    window = window_of(pid)
    calendar = t.one(window, "filler", "Календарь")
    statuses = t.find(window, "notification")
    t.check("one notification", len(statuses), 1)
    wait_for_date(window, calendar, statuses[0], "11 сентября 2003")
    for name, minimum, maximum, value in FIELDS:
        spin = t.one(window, "spin button", name)
        t.check("%s is a spin button with its value and bounds" % name, t.value_and_bounds(spin),
                (float(value), float(minimum), float(maximum)))

    first = t.one(window, "spin button", "Широта, градусы")
    t.wait_for("the focus in the latitude degrees", lambda: t.is_focused(first))
    # The four number fields, the two hemisphere boxes, then the calendar.
    t.keys(*["Tab"] * 6)
    t.wait_for("the focus in the calendar", lambda: t.is_focused(calendar))
    print("ok: the calendar is the last tab stop")
    t.keys("Right")
    wait_for_date(window, calendar, statuses[0], "12 сентября 2003")
    # Six days on, then a month on.
    t.keys("Right", "Right", "Right", "Right", "Right", "Right", "Next")
    wait_for_date(window, calendar, statuses[0], "18 октября 2003")


if __name__ == "__main__":
    mode = sys.argv.pop(1)
    t.main({"keyboard": keyboard, "lines": lines}[mode])
