"""Reads the real Tavrel window through the accessibility bus: a frame named
"Sun", the list named by its caption, every spin edit a spin button with its
value and bounds, the day field inside the date group, and each recalculation
told as a notification with what it found. The list, entered, is heard from
its first result; Ctrl+A and Ctrl+C copy every line to the clipboard.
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

# The block of tavrel-cli 55 37 -3 21 3 2000.
HEADER = "Широта: 55 Долгота: 37 Зона: -3 Дата: 21/3/2000"
RESULTS = ["Восход солнца в  6:31, азимут 88.2", "Заход солнца в 18:48, азимут 272.1"]


def lines_of(listbox):
    return [listbox.getChildAtIndex(index).name for index in range(listbox.childCount)]


def test(pid):
    app = t.application(pid)
    window = t.one(app, "frame", "Sun")
    listbox = t.one(window, "list", "Результаты расчетов")
    for name, minimum, maximum, value in FIELDS:
        spin = t.one(window, "spin button", name)
        text = spin.queryText().getText(0, -1)
        shown = int(text) if value is None else value
        t.check("%s is a spin button with its value and bounds" % name, t.value_and_bounds(spin),
                (float(shown), float(minimum), float(maximum)))
        t.check("%s shows its value" % name, text, str(shown))
    t.check("six spin buttons", len(t.find(window, "spin button")), 6)
    date_group = t.one(window, "panel", "Дата")
    t.check("the date group holds the day, the month and the year",
            sorted(spin.name for spin in t.find(date_group, "spin button")), ["Год", "День", "Месяц"])

    statuses = t.find(window, "notification")
    t.check("one notification", len(statuses), 1)
    status = statuses[0]
    t.wait_for("a notification of results, not of the input",
               lambda: status.name and not status.name.startswith("Широта:"))

    zone = t.one(window, "spin button", "Зона")
    t.wait_for("the focus in the zone field", lambda: t.is_focused(zone))
    # The month and the year after the place's three fields; the day after the list and the button.
    t.keys("Tab", "Tab", "Tab")
    t.typed("3")
    t.keys("Tab")
    t.typed("2000")
    t.keys("Tab", "Tab", "Tab")
    t.typed("21")
    t.wait_for("the block of 21/3/2000", lambda: lines_of(listbox) == [HEADER] + RESULTS + ["Пустая строка"])
    t.wait_for("the notification of the results", lambda: status.name == "\n".join(RESULTS))
    print("ok: the recalculation is told with the risings and settings, as the list words them")

    t.keys("shift+Tab", "shift+Tab")
    t.wait_for("the focus in the list", lambda: t.is_focused(listbox))
    entered = t.wait_for("a line with the focus", lambda: t.focused_child(listbox))
    t.check("the list is entered on its first result", entered.name, RESULTS[0])
    t.keys("Down", "Down")
    t.wait_for("the focus on the empty line", lambda: t.focused_child(listbox).name == "Пустая строка")
    print("ok: the empty line is heard as such")

    t.keys("ctrl+a", "ctrl+c")
    t.wait_for("every line in the clipboard",
               lambda: t.clipboard() == "".join(line + "\n" for line in [HEADER] + RESULTS + [""]))
    print("ok: Ctrl+A and Ctrl+C copy every line, each ending in a newline")


if __name__ == "__main__":
    t.main(test)
