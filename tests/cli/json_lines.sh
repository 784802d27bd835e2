#!/bin/sh
# Every tarvex-cli command's --json output read by Python's JSON reader: each line one object.
# usage: json_lines.sh TARVEX_CLI PYTHON3
cli=$1
python=$2
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME TZ=Asia/Tehran
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
now=2024-03-20T08:30:00Z
tab=$(printf '\t')
{
  printf '1403/01/01\n1403/13/01\n\n%5000s\n' x | "$cli" convert shamsi-miladi --json
  "$cli" convert qamari-miladi 1445/09/11 --json --digits persian --format '%A "%B" \%j'
  "$cli" cross shamsi 1403/01/01 --json
  "$cli" daynum 738965 --json
  "$cli" day-of 2024/03/20 --json
  "$cli" iso 2024 3 20 --json --format iso
  "$cli" nth 1 5 3 2024 --json
  "$cli" --now $now world-clock --json
  "$cli" --now $now today --json
  "$cli" --now $now elapsed 1403/01/01 10:00:00 --json
  "$cli" --now $now future 3 --json
  "$cli" leap shamsi --json
  "$cli" year shamsi 1403 --json --lang 1
  "$cli" table 1403 --json
  "$cli" animal 1403 --json
  "$cli" zodiac --json
  "$cli" year-detail '25*' --json
  "$cli" rules-diff 1 400 --json
  "$cli" rules-diff qamari tabular umalqura 1440 1441 --json
  "$cli" --now $now month 1403 1 --json
  "$cli" --now $now month 1403 1 --json --lang 1
  "$cli" --now $now events 1403/01/01 1403/12/30 --json
  "$cli" diff 1403/01/01 1404/02/03 --json
  "$cli" add 1403/06/31 1 month --json
  "$cli" --now $now ics 1403/01/01 --years 2 --json --title "a \"b\" \\c${tab}d"
} 2>/dev/null | "$python" -c '
import json, sys
lines = sys.stdin.read().split("\n")
assert lines[-1] == "", "the output ends in a line end"
objects = [json.loads(line) for line in lines[:-1]]
assert all(isinstance(o, dict) and o for o in objects), "each line is an object"
assert objects[1] == {"error": "\u062a\u0627\u0631\u06cc\u062e \u0648\u0631\u0648\u062f\u06cc \u0635\u062d\u06cc\u062d \u0646\u0645\u06cc \u0628\u0627\u0634\u062f"}
assert objects[-1]["title"] == "a \"b\" \\c\td", objects[-1]
print("objects", len(objects))
'
