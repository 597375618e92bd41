"""Reads the real Tavrel window through the accessibility bus: the list named by
its caption, every spin edit a spin button with its value and bounds, and the
list's first line told as a notification after each recalculation (here after
Up in the zone field, which has the focus at start).
Usage: accessibility_check.py PID, with DISPLAY and the session bus of the program."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "testing"))
import atspi_tree as t  # noqa: E402

INT_MIN, INT_MAX = -2**31, 2**31 - 1

# name, minimum, maximum, value (None: today's, whatever the field shows)
FIELDS = [
    ("Зона", INT_MIN, INT_MAX, -3),
    ("Широта", 0, 90, 55),
    ("Долгота", 0, 180, 37),
    ("День", 1, 31, None),
    ("Месяц", 1, 12, None),
    ("Год", 1997, 2099, None),
]


def first_line(listbox):
    return listbox.getChildAtIndex(0).name


def test(pid):
    app = t.application(pid)
    window = t.one(app, "filler", "Sun")
    listbox = t.one(window, "list", "Результаты расчетов")
    t.check("the list is named by its caption", listbox.name, "Результаты расчетов")
    for name, minimum, maximum, value in FIELDS:
        spin = t.one(window, "spin button", name)
        text = spin.queryText().getText(0, -1)
        shown = int(text) if value is None else value
        t.check("%s is a spin button with its value and bounds" % name, t.value_and_bounds(spin),
                (float(shown), float(minimum), float(maximum)))
        t.check("%s shows its value" % name, text, str(shown))
    t.check("six spin buttons", len(t.find(window, "spin button")), 6)

    status = t.find(window, "notification")
    t.check("one notification", len(status), 1)
    status = status[0]
    t.check("the notification tells the first line", status.name, first_line(listbox))

    zone = t.one(window, "spin button", "Зона")
    t.wait_for("the focus in the zone field", lambda: t.is_focused(zone))
    t.keys("Up")
    t.wait_for("the zone's new value", lambda: zone.queryValue().currentValue == -2.0)
    t.wait_for("the new first line", lambda: first_line(listbox).startswith("Широта: 55 Долгота: 37 Зона: -2 "))
    t.wait_for("the notification of the new first line", lambda: status.name == first_line(listbox))
    print("ok: Up is heard as the new value, the recalculation as its first line")


if __name__ == "__main__":
    t.main(test)
