#!/usr/bin/env python3
"""Checks ../iran_hijri_months.tsv: months consecutive, every month 29 or 30
days long, dates valid. Prints each fault; exit status 1 if any."""
import datetime as dt
import pathlib
import sys

path = pathlib.Path(__file__).resolve().parent.parent / "iran_hijri_months.tsv"
lines = path.read_text().splitlines()[1:]
faults = 0
prev = None
for n, line in enumerate(lines, start=2):
    f = line.split("\t")
    if len(f) != 5:
        print(f"line {n}: expected 5 fields, got {len(f)}")
        faults += 1
        continue
    y, m, d = int(f[0]), int(f[1]), dt.date.fromisoformat(f[2])
    if prev:
        py, pm, pd = prev
        want = (py, pm + 1) if pm < 12 else (py + 1, 1)
        if (y, m) != want:
            print(f"line {n}: {y}/{m} does not follow {py}/{pm} (gap)")
            faults += 1
        elif (d - pd).days not in (29, 30):
            print(f"line {n}: {py}/{pm} is {(d - pd).days} days long")
            faults += 1
    prev = (y, m, d)
print(f"{len(lines)} months checked, {faults} faults")
sys.exit(1 if faults else 0)
