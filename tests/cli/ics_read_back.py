"""tarvex-cli ics read back by a real iCalendar parser (python3-icalendar).

Each year's DTSTART must be the Miladi date `tarvex-cli convert` gives for that year's day (the
30th where the year has it, else the month's 29th), under two sets of rules; every event is one
all-day day with no repeat rule and the title as typed; the lines are CR LF and at most 75 octets;
and a year's holidays are the days `tarvex-cli events` marks 1.
Usage: ics_read_back.py PATH-TO-TARVEX-CLI
"""

import datetime
import subprocess
import sys

import icalendar

CLI = sys.argv[1]
NOW = ["--now", "2025-01-01T00:00:00Z"]
# Long enough to fold, with a Persian letter, a zero-width non-joiner and the escaped marks.
TITLE = "سالگرد ازدواج، جشن\u200cخانوادگی; a, b \\ c " + "نوروز " * 12
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(args, refusals=False):
    done = subprocess.run([CLI] + args, capture_output=True, check=False)
    check(done.returncode in ((0, 1) if refusals else (0,)),
          f"{args}: status {done.returncode}: {done.stderr!r}")
    return done.stdout


def converted(rules, direction, dates):
    """The Miladi date of each date by convert, or None where it refused the date."""
    lines = run(rules + ["convert", direction] + dates, refusals=True).decode().splitlines()
    result = []
    for line in lines:
        field = line.split("\t")[0]
        result.append(None if field == "error" else datetime.date(*map(int, field.split("/"))))
    return result


def raw_lines_ok(raw, what):
    check(raw.endswith(b"\r\n"), f"{what}: the last line has no CR LF")
    for number, line in enumerate(raw.split(b"\r\n")[:-1], 1):
        check(b"\n" not in line and b"\r" not in line, f"{what}: line {number} has a bare line end")
        check(len(line) <= 75, f"{what}: line {number} is {len(line)} octets")
        if line.startswith(b" "):
            check((line[1] & 0xC0) != 0x80, f"{what}: line {number} begins inside a character")


def events_of(raw, what):
    calendar = icalendar.Calendar.from_ical(raw)
    check(str(calendar["VERSION"]) == "2.0", f"{what}: VERSION")
    check(str(calendar["CALSCALE"]) == "GREGORIAN", f"{what}: CALSCALE")
    check("PRODID" in calendar, f"{what}: no PRODID")
    events = calendar.walk("VEVENT")
    uids = [str(event["UID"]) for event in events]
    check(len(set(uids)) == len(uids), f"{what}: identifiers repeat")
    for event in events:
        start = event["DTSTART"].dt
        check(type(start) is datetime.date, f"{what}: {start!r} is not a DATE")
        check(event["DTEND"].dt == start + datetime.timedelta(days=1), f"{what}: DTEND of {start}")
        check("RRULE" not in event, f"{what}: an RRULE")
        check(event["DTSTAMP"].dt == datetime.datetime(2025, 1, 1, tzinfo=datetime.timezone.utc),
              f"{what}: DTSTAMP {event['DTSTAMP'].dt}")
    return events


def yearly(rules, date, month, day, direction, first, years=50):
    what = f"{' '.join(rules)} ics {date}"
    raw = run(NOW + rules + ["ics", date, "--years", str(years), "--title", TITLE])
    raw_lines_ok(raw, what)
    events = events_of(raw, what)
    check(len(events) == years, f"{what}: {len(events)} events")
    for event in events:
        check(str(event["SUMMARY"]) == TITLE, f"{what}: title {str(event['SUMMARY'])!r}")
    asked = [f"{first + k:04d}/{month:02d}/{day:02d}" for k in range(years)]
    short = [f"{first + k:04d}/{month:02d}/29" for k in range(years)]
    exact = converted(rules, direction, asked)
    fallback = converted(rules, direction, short)
    if direction.startswith("qamari"):
        # convert reads the 30th of a 29-day month as the next month's first: a 30th is real when
        # its Miladi date reads back as the 30th.
        back = run(rules + ["convert", "miladi-qamari"] +
                   [f"{e.year:04d}/{e.month:02d}/{e.day:02d}" for e in exact]).decode().splitlines()
        exact = [e if b.split("\t")[0].endswith(f"/{day:02d}") else None
                 for e, b in zip(exact, back)]
    moved = 0
    for k, event in enumerate(events):
        wanted = exact[k] or fallback[k]
        moved += exact[k] is None
        check(event["DTSTART"].dt == wanted, f"{what}: year {first + k}: {event['DTSTART'].dt} "
              f"where convert gives {wanted}")
    return moved


moved = yearly([], "1403/12/30", 12, 30, "shamsi-miladi", 1403)
check(30 <= moved <= 40, f"30 Esfand moved in {moved} of 50 years")
moved = yearly(["--shamsi", "official"], "1403/12/30", 12, 30, "shamsi-miladi", 1403)
check(30 <= moved <= 40, f"30 Esfand (official) moved in {moved} of 50 years")
yearly([], "1370/06/31", 6, 31, "shamsi-miladi", 1370)
for rules in ([], ["--qamari", "umalqura", "--qamari-offset", "1"], ["--qamari", "iran"]):
    moved = yearly(rules, "qamari:1446/02/30", 2, 30, "qamari-miladi", 1446)
    check(0 < moved, f"{rules}: 30 Safar never moved")
    yearly(rules, "qamari:1446/09/01", 9, 1, "qamari-miladi", 1446)

# Titles whose folds fall at each place of a two- and a three-octet character, read back whole;
# the marks RFC 5545 escapes are escaped in the bytes, as a lenient parser would not tell.
for pad in range(4):
    for letter in ("ن", "\u200c", "🌙"):
        title = "x" * pad + letter * 70 + ", ; \\"
        raw = run(NOW + ["ics", "1403/01/01", "--years", "1", "--title", title])
        raw_lines_ok(raw, f"title {pad} {letter!r}")
        events = events_of(raw, f"title {pad} {letter!r}")
        check(len(events) == 1 and str(events[0]["SUMMARY"]) == title, f"title {pad} {letter!r}")
        check(b"\\, \\; \\\\\r\n" in raw.replace(b"\r\n ", b""), f"title {pad}: escapes")

# A year's holidays: the days and titles events marks 1, the Persian titles whole.
for rules in ([], ["--shamsi", "official", "--qamari", "iran"]):
    raw = run(NOW + rules + ["ics", "--holidays", "1404"])
    raw_lines_ok(raw, f"{rules} holidays")
    events = events_of(raw, f"{rules} holidays")
    listed = []
    # events without a span lists the whole Shamsi year of the moment.
    for line in run(rules + ["--now", "2025-06-01T00:00:00Z", "events"]).decode().splitlines():
        fields = line.split("\t")
        if fields[3] == "1":
            listed.append((datetime.date(*map(int, fields[1].split("/"))), fields[4]))
    got = [(event["DTSTART"].dt, str(event["SUMMARY"])) for event in events]
    check(got == listed, f"{rules}: holidays {got} differ from events {listed}")
    check(len(got) >= 25, f"{rules}: only {len(got)} holidays")

for failure in failures[:40]:
    print(failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
