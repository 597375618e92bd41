"""Answers, by Python's zoneinfo, the local clock time of each instant of a JSON list of questions
({"instant": seconds since 1970 UTC, "zone": a zone's name, or "offset": seconds east of UTC}),
as ISO 8601 to the second with the offset at that instant ("+00:19:32" when it has seconds), and
prints the answers as one JSON array in the questions' order. Exits 77 without zoneinfo."""
import datetime
import json
import sys

try:
    import zoneinfo
except ImportError:
    sys.exit(77)


def offset_text(offset):
    seconds = int(offset.total_seconds())
    sign = "-" if seconds < 0 else "+"
    hours, rest = divmod(abs(seconds), 3600)
    minutes, seconds = divmod(rest, 60)
    return f"{sign}{hours:02}:{minutes:02}" + (f":{seconds:02}" if seconds else "")


def answer(question):
    if "zone" in question:
        zone = zoneinfo.ZoneInfo(question["zone"])
    else:
        zone = datetime.timezone(datetime.timedelta(seconds=question["offset"]))
    local = datetime.datetime.fromtimestamp(question["instant"], tz=zone)
    return local.strftime("%Y-%m-%dT%H:%M:%S") + offset_text(local.utcoffset())


def main(path):
    with open(path, encoding="utf-8") as file:
        questions = json.load(file)
    print(json.dumps([answer(question) for question in questions]))


if __name__ == "__main__":
    main(sys.argv[1])
