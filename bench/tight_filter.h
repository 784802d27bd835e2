/* The tight filter tarvex-cli convert is measured against: the same six conversions over lines
   of dates, written plainly in C, the result date alone on each line. */
#ifndef TARVEX_BENCH_TIGHT_FILTER_H
#define TARVEX_BENCH_TIGHT_FILTER_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The directions in tarvex-cli's order: shamsi-miladi, miladi-shamsi, shamsi-qamari,
   miladi-qamari, qamari-shamsi, qamari-miladi. */
enum { TIGHT_FILTER_DIRECTIONS = 6 };

/* The direction of a name, or -1. */
int tight_filter_direction(const char* name);

/* Converts every line of in to a line of out; returns 0, or -1 when out could not be written. */
int tight_filter_run(FILE* in, FILE* out, int direction);

#ifdef __cplusplus
}
#endif

#endif
