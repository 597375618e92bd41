"""Reads the real Ombrin window through the accessibility bus: a frame named
by its title, the calendar a table of the days on show, each a cell named by
its date, the chosen one selected.
Usage: accessibility_check.py keyboard PID   (under X: the lines of the first
           showing, the keyboard reaching the calendar, the focus on the chosen
           day's cell, its dates' lines, and a line copied after a drag of the mouse)
       accessibility_check.py lines PID      (anywhere: the lines of the first showing)"""

import os
import subprocess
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
    return t.one(app, "frame", "Немного о солнышке")


def check_cells(calendar, date):
    """The table of six weeks from Monday, its cells named by their dates, date's alone selected."""
    table = calendar.queryTable()
    t.check("the calendar's rows and columns", (table.nRows, table.nColumns), (6, 7))
    names = [table.getAccessibleAt(row, column).name for row in range(6) for column in range(7)]
    t.check("the first cell of September 2003", names[0], "25 августа 2003")
    t.check("the last cell of September 2003", names[-1], "5 октября 2003")
    selected = [cell.name for cell in t.find(calendar, "table cell")
                if cell.getState().contains(t.pyatspi.STATE_SELECTED)]
    t.check("the selected cell", selected, [date])


def copy_by_mouse(window, line):
    """Drags the mouse over the first line, copies it with Ctrl+C, and reads the clipboard."""
    extents = line.queryComponent().getExtents(t.pyatspi.DESKTOP_COORDS)
    y = extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(extents.x + 2), str(y), "mousedown", "1",
                    "mousemove", str(extents.x + extents.width - 2), str(y), "mouseup", "1", "key", "ctrl+c"],
                   check=True)
    t.wait_for("the line in the clipboard", lambda: t.clipboard() == line.name)
    print("ok: the sunrise line, dragged over and copied, is in the clipboard")


def lines(pid):
    window = window_of(pid)
    t.wait_for("the first lines", lambda: lines_of(window) == LINES["11 сентября 2003"])
    print("ok: the first showing filled the lines")


def keyboard(pid):
    window = window_of(pid)
    calendar = t.one(window, "table", "Календарь")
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
    check_cells(calendar, "11 сентября 2003")
    t.wait_for("the focus on the chosen day", lambda: (t.focused_child(calendar) or calendar).name == "11 сентября 2003")
    t.keys("Right")
    wait_for_date(window, calendar, statuses[0], "12 сентября 2003")
    t.wait_for("the focus on the next day", lambda: (t.focused_child(calendar) or calendar).name == "12 сентября 2003")
    print("ok: the arrows walk the cells, the focus on the chosen day")
    # Six days on, then a month on.
    t.keys("Right", "Right", "Right", "Right", "Right", "Right", "Next")
    wait_for_date(window, calendar, statuses[0], "18 октября 2003")
    copy_by_mouse(window, [label for label in t.find(window, "label") if label.name == LINES["18 октября 2003"][0]][0])


if __name__ == "__main__":
    mode = sys.argv.pop(1)
    t.main({"keyboard": keyboard, "lines": lines}[mode])
