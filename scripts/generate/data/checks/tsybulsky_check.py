#!/usr/bin/env python3
"""Cross-checks the table against Tsybulsky's month lengths: for
every month whose compilation entry cites tsybulsky, the month start implied
by Tsybulsky (anchored at the first month start he shares with the table)
must equal the table's date."""
import datetime as dt
import pathlib
HERE = pathlib.Path(__file__).resolve().parent
table, cites = {}, set()
for line in (HERE.parent / "iran_hijri_months.tsv").read_text().splitlines()[1:]:
    y, m, d, source, note = line.split("\t")
    table[(int(y), int(m))] = dt.date.fromisoformat(d)
    if "tsybulsky" in note:
        cites.add((int(y), int(m)))
lengths = {}
for line in (HERE / "tsybulsky_lengths.txt").read_text().splitlines():
    if line.startswith("#") or not line.strip():
        continue
    f = list(map(int, line.split()))
    lengths[f[0]] = f[1:13]
# Tsybulsky's own month starts, accumulated from one anchor month.
anchor = min(cites)
start = table[anchor]
ts = {}
y, m = anchor
while y in lengths:
    ts[(y, m)] = start
    start += dt.timedelta(days=lengths[y][m - 1])
    y, m = (y, m + 1) if m < 12 else (y + 1, 1)
ok = bad = 0
for k in sorted(cites):
    if k not in ts:
        continue
    if ts[k] == table[k]:
        ok += 1
    else:
        bad += 1
        print("DIFF", k, "table", table[k], "tsybulsky", ts[k])
print(f"anchor {anchor}: {ok} agree, {bad} differ")
