"""Prints the markdown section of docs/accuracy.md that holds the place mode
against PyEphem (Debian's python3-ephem): the sun's centre, pressure 0, an
observer at sea level, by band of latitude. For each band, random places
(both hemispheres, any longitude) and dates from 1970 to 2026, where PyEphem
agrees with a precise ephemeris to about an arcsecond: tavrel-cli's risings
and settings of five days from 0 h UTC and its altitude and azimuth at a
random instant of each day, beside PyEphem's. The seed is fixed.

accuracy_ephem.py TAVREL_CLI"""
import datetime
import json
import math
import random
import subprocess
import sys

import ephem

BANDS = [(0, 60), (60, 70), (70, 80), (80, 90)]
PLACES = 80
DAYS = 5
HORIZON = -0.833
# Within the last tenth of a degree the sun's path is the same at any longitude.
NEAREST_POLE = 89.9
UTC = datetime.timezone.utc


def run(cli, args):
    done = subprocess.run([cli] + args, capture_output=True, text=True, check=True)
    return json.loads(done.stdout)


def reference_events(lat, lon, start):
    """PyEphem's altitude every two minutes of the days, each change of side refined by bisection to a
    tenth of a second: its own rising and setting search misses days near the poles."""
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.pressure, observer.elevation = 0, 0
    sun = ephem.Sun()

    def above(instant):
        observer.date = ephem.Date(datetime.datetime.fromtimestamp(instant, UTC).replace(tzinfo=None))
        sun.compute(observer)
        return math.degrees(sun.alt) > HORIZON

    first = start.timestamp()
    found, was = [], above(first)
    for step in range(1, DAYS * 720 + 1):
        at = first + step * 120
        now = above(at)
        if now != was:
            low, high = at - 120, at
            while high - low > 0.1:
                middle = (low + high) / 2
                if above(middle) == was:
                    low = middle
                else:
                    high = middle
            found.append(("rise" if now else "set", (low + high) / 2))
        was = now
    return found


def reference_sky(lat, lon, instant):
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.pressure, observer.elevation = 0, 0
    observer.date = ephem.Date(datetime.datetime.fromtimestamp(instant, UTC).replace(tzinfo=None))
    sun = ephem.Sun(observer)
    return math.degrees(sun.alt), math.degrees(sun.az)


def pair(ours, theirs):
    """Nearest first within three hours, kind with kind: the differences in seconds and the events left over."""
    differences = []
    remaining = list(theirs)
    only_ours = 0
    for kind, at in ours:
        same = [t for t in remaining if t[0] == kind and abs(t[1] - at) <= 3 * 3600]
        if not same:
            only_ours += 1
            continue
        best = min(same, key=lambda t: abs(t[1] - at))
        remaining.remove(best)
        differences.append(at - best[1])
    return differences, only_ours, len(remaining)


def percentile(values, share):
    if not values:
        return float("nan")
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, max(0, math.ceil(share * len(ordered)) - 1))]


def main(cli):
    rows = []
    for number, (low, high) in enumerate(BANDS):
        chance = random.Random(27 * 100 + number)
        differences, only_ours, only_theirs, events, altitude, arc = [], 0, 0, 0, [], []
        for _ in range(PLACES):
            lat = chance.uniform(low, min(high, NEAREST_POLE)) * chance.choice((1, -1))
            lon = chance.uniform(-180, 180)
            first = datetime.date(1970, 1, 1) + datetime.timedelta(days=chance.randrange(0, 20454))
            start = datetime.datetime(first.year, first.month, first.day, tzinfo=UTC)
            days = run(cli, ["--lat", f"{lat:.4f}", "--lon", f"{lon:.4f}", "--utc-offset", "+00:00",
                             "--date", first.isoformat(), "--days", str(DAYS), "--format", "json"])
            ours = [("rise" if e["kind"] == "rise" else "set",
                     datetime.datetime.fromisoformat(e["time"]).timestamp())
                    for day in days for e in day["events"] if e["kind"] in ("rise", "set")]
            theirs = reference_events(round(lat, 4), round(lon, 4), start)
            found, mine, left = pair(ours, theirs)
            differences += found
            only_ours += mine
            only_theirs += left
            events += len(ours) + left
            for day in range(DAYS):
                instant = int(start.timestamp()) + day * 86400 + chance.randrange(0, 86400)
                now = run(cli, ["now", "--lat", f"{lat:.4f}", "--lon", f"{lon:.4f}", "--utc-offset", "+00:00",
                                "--at", datetime.datetime.fromtimestamp(instant, UTC).strftime("%Y-%m-%dT%H:%M:%SZ"),
                                "--format", "json"])
                alt, az = reference_sky(round(lat, 4), round(lon, 4), instant)
                altitude.append(abs(now["altitude"] - alt))
                arc.append(abs(math.remainder(now["azimuth"] - az, 360)) * math.cos(math.radians(alt)))
        sizes = [abs(d) for d in differences]
        rows.append((f"{low}-{high} deg", PLACES * DAYS, events, len(differences),
                     sum(differences) / max(1, len(differences)), percentile(sizes, 0.5), percentile(sizes, 0.95),
                     max(sizes, default=float("nan")), 100 * only_ours / max(1, events),
                     100 * only_theirs / max(1, events), max(altitude), max(arc)))
    print("## The place mode against PyEphem\n")
    print("`tavrel-cli --lat --lon --utc-offset +00:00` beside PyEphem (Debian's `python3-ephem`, the sun's")
    print("centre, pressure 0, sea level) for random places of each band of latitude, both hemispheres, any")
    print(f"longitude, {PLACES} places a band, {DAYS} days each from 0 h UTC of a random date from 1970 to 2026")
    print("(the years in which PyEphem agrees with a precise ephemeris to about an arcsecond; outside them")
    print("the two differ by their models of Delta T). PyEphem's crossings are those of its altitude, taken")
    print("every two minutes and refined by bisection, since its own search misses some near the poles.")
    print("Latitudes stop at 89.9 degrees. Events are paired kind with kind, nearest first, within three hours; times")
    print("are tavrel-cli's printed minute against PyEphem's instant, so up to 30 s of each is the minute's")
    print("rounding. Position: `now` at a random instant of each day, its three decimals against PyEphem's;")
    print("the azimuth as an arc of the sky. Made by `bench/accuracy_ephem.py` through `tools/accuracy`.\n")
    print("| latitude | days | events | paired | mean, s | median, s | 95th percentile, s | maximum, s |"
          " only Tavrel | only PyEphem | altitude, max deg | azimuth arc, max deg |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for row in rows:
        print("| %s | %d | %d | %d | %+.1f | %.1f | %.1f | %.1f | %.2f %% | %.2f %% | %.4f | %.4f |" % row)


if __name__ == "__main__":
    main(sys.argv[1])
