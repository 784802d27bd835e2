#!/bin/sh
# Runs the generator of Iran's month table ($1) on a good file and on three faulty ones (a month
# of 31 days, a missing month, a malformed date) in a folder of its own; after each, its status
# and whether it wrote the table.
set -u
generator=$1
cd "$(mktemp -d)" || exit 1
header='hijri_year\tmonth\tgregorian_day1\tsource\tnote\n'
run() {
    printf "$header$1" >months.tsv
    "$generator" months.tsv table.h 2>&1
    status=$?
    if [ -e table.h ]; then written=table; else written=none; fi
    echo "status $status $written"
    rm -f table.h
}
printf "$header"'1300\t1\t1882-11-11\tx\n1300\t2\t1882-12-11\tx\n' >months.tsv
"$generator" months.tsv table.h
echo "good $? $( [ -s table.h ] && echo table)"
rm -f table.h
run '1300\t1\t1882-11-11\tx\n1300\t2\t1882-12-11\tx\n1300\t3\t1883-01-11\tx\n'
run '1300\t1\t1882-11-11\tx\n1300\t2\t1882-12-11\tx\n1300\t4\t1883-02-08\tx\n'
run '1300\t1\t1882-11-11\tx\n1300\t2\t1882-13-11\tx\n'
rm -f months.tsv
rmdir "$PWD"
