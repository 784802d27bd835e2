/* tarvex-tight-filter DIRECTION: the tight filter over standard input, for timing whole
   processes beside tarvex-cli convert. */
#include <stdio.h>

#include "bench/tight_filter.h"

int main(int argc, char** argv) {
    int direction = argc == 2 ? tight_filter_direction(argv[1]) : -1;
    if (direction < 0) {
        fputs("usage: tarvex-tight-filter DIRECTION\n", stderr);
        return 2;
    }
    return tight_filter_run(stdin, stdout, direction) == 0 ? 0 : 1;
}
