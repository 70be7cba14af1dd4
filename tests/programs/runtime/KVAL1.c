/* A library holding the entries of two programs, PAY-CALC and payslip. */
#include "kv_program.h"

KV_ENTRY int PAY__CALC(char *block) {
    block[0] = 'P';
    return 11;
}

KV_ENTRY int payslip(char *block) {
    block[0] = 'S';
    return 12;
}
