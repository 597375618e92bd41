"""Reads an iCalendar file with Python's icalendar, as a calendar program's import would, and prints
what it understood as one JSON object: the calendar's properties, each event's fields, and every
error the parser noted or the file's lines show (a line end other than CR LF, a line longer than
75 octets, a line that is not UTF-8 on its own). Exits 77 when the icalendar module is missing."""
import json
import sys

try:
    import icalendar
except ImportError:
    sys.exit(77)


def text(component, name):
    value = component.get(name)
    return None if value is None else str(value)


def line_errors(raw):
    errors = [] if raw.endswith(b"\r\n") else ["the last line has no CR LF"]
    for number, line in enumerate(raw.split(b"\r\n")[:-1], 1):
        if b"\r" in line or b"\n" in line:
            errors.append(f"line {number}: a CR or LF alone")
        if len(line) > 75:
            errors.append(f"line {number}: {len(line)} octets")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            errors.append(f"line {number}: not UTF-8 on its own")
    return errors


def main(path):
    with open(path, "rb") as file:
        raw = file.read()
    calendar = icalendar.Calendar.from_ical(raw)
    errors = line_errors(raw) + list(calendar.errors)
    events = []
    for event in calendar.walk("VEVENT"):
        errors += event.errors
        start = event.decoded("DTSTART")
        events.append({
            "uid": text(event, "UID"),
            "dtstamp": event.decoded("DTSTAMP").isoformat(),
            "dtstart": start.isoformat(),
            "has_dtend": "DTEND" in event or "DURATION" in event,
            "summary": text(event, "SUMMARY"),
            "description": text(event, "DESCRIPTION"),
            "geo": [event["GEO"].latitude, event["GEO"].longitude] if "GEO" in event else None,
            "transp": text(event, "TRANSP"),
        })
    print(json.dumps({
        "version": text(calendar, "VERSION"),
        "prodid": text(calendar, "PRODID"),
        "calscale": text(calendar, "CALSCALE"),
        "components": [c.name for c in calendar.subcomponents],
        "events": events,
        "errors": [str(e) for e in errors],
    }, ensure_ascii=False))


if __name__ == "__main__":
    main(sys.argv[1])
