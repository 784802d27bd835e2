#!/bin/sh
# Runs $TARVEX_CLI for help2man, the two usage lines joined into the one "Usage:" line it reads
# as the synopsis; everything else as the program writes it.
"$TARVEX_CLI" "$@" | sed '1{N;s/^usage:\(.*\)\n */Usage:\1 /;}'
