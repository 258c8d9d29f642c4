/* x^y correctly rounded by MPFR beside the C runtime's pow, printed exactly
   (%a) so runs on different systems can be compared bit for bit. */
#define __USE_MINGW_ANSI_STDIO 1  /* %a with every C runtime */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <mpfr.h>

int main(int argc, char **argv)
{
    double x = argc > 2 ? strtod(argv[1], NULL) : 10.0;
    double y = argc > 2 ? strtod(argv[2], NULL) : 0.1;
    mpfr_t a, b, r;
    mpfr_inits2(53, a, b, r, (mpfr_ptr)0);
    mpfr_set_d(a, x, MPFR_RNDN);
    mpfr_set_d(b, y, MPFR_RNDN);
    mpfr_pow(r, a, b, MPFR_RNDN);
    printf("%a ^ %a: mpfr %s %a, C runtime %a\n", x, y, mpfr_get_version(),
           mpfr_get_d(r, MPFR_RNDN), pow(x, y));
    mpfr_clears(a, b, r, (mpfr_ptr)0);
    return 0;
}
