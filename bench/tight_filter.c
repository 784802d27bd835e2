/* The tight filter: reads blocks, parses the digits by hand, goes through the day count by plain
   arithmetic (the Gregorian rule, the 2820-year Shamsi cycle, the 30-year Qamari cycle) and
   writes "%d/%.2d/%.2d" by hand into a large buffer. A line that is not a date of the form
   Y/MM/DD gives "error". */
#include "bench/tight_filter.h"

#include <string.h>

enum { BLOCK_BYTES = 1 << 20, OUT_BYTES = 1 << 20, LONGEST_LINE_OUT = 32 };

static const char* const direction_names[TIGHT_FILTER_DIRECTIONS] = {
    "shamsi-miladi", "miladi-shamsi", "shamsi-qamari",
    "miladi-qamari", "qamari-shamsi", "qamari-miladi",
};

enum calendar { SHAMSI, MILADI, QAMARI };
static const enum calendar input_of[TIGHT_FILTER_DIRECTIONS] = {SHAMSI, MILADI, SHAMSI,
                                                                MILADI, QAMARI, QAMARI};
static const enum calendar result_of[TIGHT_FILTER_DIRECTIONS] = {MILADI, SHAMSI, QAMARI,
                                                                 QAMARI, SHAMSI, MILADI};

static long long floor_div(long long a, long long b) {
    long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

static long long floor_mod(long long a, long long b) {
    return a - b * floor_div(a, b);
}

/* Days are counted from 1 January of year 1 (day 1). */
static long long miladi_days(long long y, long long m, long long d) {
    y -= m <= 2;
    long long era = floor_div(y, 400);
    long long yoe = y - era * 400;
    long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;
}

static void miladi_date(long long days, long long* y, long long* m, long long* d) {
    long long z = days + 306;
    long long era = floor_div(z, 146097);
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = yoe + era * 400 + (*m <= 2);
}

/* 1 Farvardin 1 is 22 March 622; years in the 2820-year cycle anchored at 474. */
static long long shamsi_days(long long y, long long m, long long d) {
    long long y0 = y > 0 ? y - 474 : y - 473;
    long long year = floor_mod(y0, 2820) + 474;
    return miladi_days(622, 3, 22) - 1 + 1029983 * floor_div(y0, 2820) + 365 * (year - 1) +
           floor_div(682 * year - 110, 2816) + (m <= 7 ? 31 * (m - 1) : 30 * (m - 1) + 6) + d;
}

static void shamsi_date(long long days, long long* y, long long* m, long long* d) {
    long long d0 = days - shamsi_days(475, 1, 1);
    long long cycles = floor_div(d0, 1029983);
    long long d1 = floor_mod(d0, 1029983);
    long long in_cycle = d1 == 1029982 ? 2820 : (2816 * d1 + 1031337) / 1028522;
    long long year = 474 + 2820 * cycles + in_cycle;
    if (year <= 0)
        --year;
    long long doy = days - shamsi_days(year, 1, 1) + 1;
    *y = year;
    *m = doy <= 186 ? (doy + 30) / 31 : (doy - 6 + 29) / 30;
    *d = days - shamsi_days(year, *m, 1) + 1;
}

/* 1 Muharram 1 is 18 July 622; eleven leap days in 30 years, (11y + 4) / 30 before year y. */
static long long qamari_days(long long y, long long m, long long d) {
    return miladi_days(622, 7, 18) - 1 + 354 * (y - 1) + floor_div(11 * y + 4, 30) + 29 * (m - 1) +
           m / 2 + d;
}

static void qamari_date(long long days, long long* y, long long* m, long long* d) {
    long long k = days - (miladi_days(622, 7, 18) - 1);
    long long year = floor_div(30 * k + 10615, 10631);
    long long prior = days - qamari_days(year, 1, 1);
    *y = year;
    *m = (11 * prior + 330) / 325;
    *d = days - qamari_days(year, *m, 1) + 1;
}

static long long days_of(enum calendar c, long long y, long long m, long long d) {
    return c == SHAMSI   ? shamsi_days(y, m, d)
           : c == MILADI ? miladi_days(y, m, d)
                         : qamari_days(y, m, d);
}

static void date_of(enum calendar c, long long days, long long* y, long long* m, long long* d) {
    if (c == SHAMSI)
        shamsi_date(days, y, m, d);
    else if (c == MILADI)
        miladi_date(days, y, m, d);
    else
        qamari_date(days, y, m, d);
}

static char* write_two(char* out, long long value) {
    out[0] = (char)('0' + value / 10);
    out[1] = (char)('0' + value % 10);
    return out + 2;
}

static char* convert_line(const char* line, size_t n, int direction, char* out) {
    long long y = 0, m, d;
    size_t i;
    if (n < 7 || n > 15 || line[n - 3] != '/' || line[n - 6] != '/')
        goto bad;
    for (i = 0; i < n - 6; ++i) {
        if (line[i] < '0' || line[i] > '9')
            goto bad;
        y = y * 10 + (line[i] - '0');
    }
    m = (line[n - 5] - '0') * 10 + (line[n - 4] - '0');
    d = (line[n - 2] - '0') * 10 + (line[n - 1] - '0');
    if (m < 1 || m > 12 || d < 1 || d > 31)
        goto bad;
    {
        long long days = days_of(input_of[direction], y, m, d);
        char digits[24];
        int count = 0;
        date_of(result_of[direction], days, &y, &m, &d);
        do {
            digits[count++] = (char)('0' + y % 10);
            y /= 10;
        } while (y > 0);
        while (count > 0) *out++ = digits[--count];
        *out++ = '/';
        out = write_two(out, m);
        *out++ = '/';
        out = write_two(out, d);
        *out++ = '\n';
        return out;
    }
bad:
    memcpy(out, "error\n", 6);
    return out + 6;
}

int tight_filter_direction(const char* name) {
    int i;
    for (i = 0; i < TIGHT_FILTER_DIRECTIONS; ++i) {
        if (strcmp(name, direction_names[i]) == 0)
            return i;
    }
    return -1;
}

int tight_filter_run(FILE* in, FILE* out, int direction) {
    static char block[BLOCK_BYTES];
    static char written[OUT_BYTES];
    size_t kept = 0, got, used = 0;
    while ((got = fread(block + kept, 1, sizeof block - kept, in)) > 0) {
        const char* end = block + kept + got;
        const char* line = block;
        const char* newline;
        while ((newline = memchr(line, '\n', (size_t)(end - line))) != NULL) {
            if (used > OUT_BYTES - LONGEST_LINE_OUT) {
                if (fwrite(written, 1, used, out) != used)
                    return -1;
                used = 0;
            }
            used =
                (size_t)(convert_line(line, (size_t)(newline - line), direction, written + used) -
                         written);
            line = newline + 1;
        }
        kept = (size_t)(end - line);
        memmove(block, line, kept);
    }
    if (kept > 0) {
        if (used > OUT_BYTES - LONGEST_LINE_OUT) {
            if (fwrite(written, 1, used, out) != used)
                return -1;
            used = 0;
        }
        used = (size_t)(convert_line(block, kept, direction, written + used) - written);
    }
    return fwrite(written, 1, used, out) == used ? 0 : -1;
}
