"""Reads an iCalendar file with Python's icalendar, as a calendar program's import would, and prints
what it understood as one JSON object: the calendar's properties, each event's fields, and every
error the parser noted. Exits 77 when the icalendar module is missing."""
import json
import sys

try:
    import icalendar
except ImportError:
    sys.exit(77)


def text(component, name):
    value = component.get(name)
    return None if value is None else str(value)


def main(path):
    with open(path, "rb") as file:
        calendar = icalendar.Calendar.from_ical(file.read())
    errors = list(calendar.errors)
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
