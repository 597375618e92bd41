"""Prints, as one JSON object, what PyEphem (Debian's python3-ephem) and Python's zoneinfo give for a
place's local days: each crossing of the sun's centre through a horizon (pressure 0, no refraction
beyond the horizon's own depression), in time order, with the local date and offset of its
instant, and the time the sun's centre spends above that horizon within each day. Then, for each
instant given after the days, the zone's local date and offset at it. Exits 77 when the ephem
module is missing.

ephem_days.py LAT LON ZONE FIRST_DATE DAYS HORIZON_DEGREES [UNIX_SECONDS...]"""
import datetime
import json
import math
import sys
from zoneinfo import ZoneInfo

try:
    import ephem
except ImportError:
    sys.exit(77)

UTC = datetime.timezone.utc


def to_date(moment):
    return ephem.Date(moment.astimezone(UTC).replace(tzinfo=None))


def local(zone, moment):
    here = moment.astimezone(zone)
    return here.date().isoformat(), int(here.utcoffset().total_seconds())


def day_bounds(zone, day):
    # A skipped midnight starts the day where the skip ends; a repeated one at its first time.
    start = datetime.datetime(day.year, day.month, day.day, tzinfo=zone)
    return start.astimezone(UTC)


def first_instant(zone, day):
    start = day_bounds(zone, day)
    # zoneinfo maps a skipped midnight before the skip: move on to the date's first real instant.
    while local(zone, start)[0] < day.isoformat():
        start += datetime.timedelta(minutes=1)
    return start


def main(args):
    lat, lon, zone_name, first, days, horizon = args[:6]
    zone = ZoneInfo(zone_name)
    observer = ephem.Observer()
    observer.lat = str(lat)
    observer.lon = str(lon)
    observer.elevation = 0
    observer.pressure = 0
    observer.horizon = str(float(horizon))
    sun = ephem.Sun()
    first_day = datetime.date.fromisoformat(first)
    result = {"days": [], "instants": {}}
    for k in range(int(days)):
        day = first_day + datetime.timedelta(days=k)
        start = first_instant(zone, day)
        end = first_instant(zone, day + datetime.timedelta(days=1))
        crossings = []
        for kind, finder in (("rise", observer.next_rising), ("set", observer.next_setting)):
            observer.date = to_date(start)
            while True:
                try:
                    found = finder(sun, use_center=True)
                except (ephem.AlwaysUpError, ephem.NeverUpError):
                    break
                moment = found.datetime().replace(tzinfo=UTC)
                if moment >= end:
                    break
                crossings.append((moment, kind))
                observer.date = ephem.Date(found + ephem.second)
        crossings.sort()
        observer.date = to_date(start)
        sun.compute(observer)
        up = sun.alt > float(horizon) * math.pi / 180
        up_seconds = 0.0
        since = start if up else None
        events = []
        for moment, kind in crossings:
            date, offset = local(zone, moment)
            events.append({"kind": kind, "instant": moment.timestamp(), "date": date, "offset": offset})
            if kind == "rise":
                since = moment
            elif since is not None:
                up_seconds += (moment - since).total_seconds()
                since = None
        if since is not None:
            up_seconds += (end - since).total_seconds()
        result["days"].append({"date": day.isoformat(), "events": events, "up_seconds": up_seconds})
    for text in args[6:]:
        date, offset = local(zone, datetime.datetime.fromtimestamp(int(text), UTC))
        result["instants"][text] = {"date": date, "offset": offset}
    print(json.dumps(result))


if __name__ == "__main__":
    main(sys.argv[1:])
