"""Answers questions about the sun with PyEphem, the reference the almanac is held to: the sun's
centre, pressure 0 (no refraction), an observer at sea level. Reads one JSON array of questions from
the file named on the command line and prints one JSON array of answers in the same order:
  {"sky": UNIX_SECONDS, "lat": DEG, "lon": DEG}            -> {"altitude": DEG, "azimuth": DEG}
  {"crossings": UNIX_SECONDS, "lat": DEG, "lon": DEG, "altitude": DEG, "hours": H}
      -> {"rise": [UNIX_SECONDS...], "set": [...]}: the sun's centre crossing that altitude
         upward and downward within H hours of the start
  {"transits": UNIX_SECONDS, "lat": DEG, "lon": DEG, "hours": H}
      -> {"transits": [UNIX_SECONDS...]}: the sun's upper transits within H hours of the start
Exits 77 when the ephem module is missing."""
import json
import math
import sys

try:
    import ephem
except ImportError:
    sys.exit(77)

# ephem's dates count days from 1899-12-31 12:00 UT; the Unix epoch is 25567.5 days later.
UNIX_EPOCH = 25567.5


def observer(question):
    place = ephem.Observer()
    place.lat = str(question["lat"])
    place.lon = str(question["lon"])
    place.pressure = 0
    place.elevation = 0
    return place


def sky(question):
    place = observer(question)
    place.date = ephem.Date(question["sky"] / 86400 + UNIX_EPOCH)
    sun = ephem.Sun(place)
    return {"altitude": math.degrees(sun.alt), "azimuth": math.degrees(sun.az)}


def crossings(question):
    place = observer(question)
    place.horizon = str(question["altitude"])
    start = question["crossings"] / 86400 + UNIX_EPOCH
    end = start + question["hours"] / 24
    answer = {}
    for kind, method in (("rise", place.next_rising), ("set", place.next_setting)):
        found = []
        place.date = ephem.Date(start)
        while True:
            try:
                moment = method(ephem.Sun(), use_center=True)
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            if moment > end:
                break
            found.append(round((moment - UNIX_EPOCH) * 86400))
            place.date = ephem.Date(moment + 1 / 1440)
        answer[kind] = found
    return answer


def transits(question):
    place = observer(question)
    start = question["transits"] / 86400 + UNIX_EPOCH
    end = start + question["hours"] / 24
    found = []
    place.date = ephem.Date(start)
    while True:
        moment = place.next_transit(ephem.Sun())
        if moment > end:
            break
        found.append(round((moment - UNIX_EPOCH) * 86400))
        place.date = ephem.Date(moment + 1 / 1440)
    return {"transits": found}


def answer(question):
    if "sky" in question:
        return sky(question)
    return transits(question) if "transits" in question else crossings(question)


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        questions = json.load(file)
    print(json.dumps([answer(q) for q in questions]))


main()
