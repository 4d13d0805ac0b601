// igo-gtp: the program's game logic as a Go Text Protocol engine on standard
// input and output, for GoGui, Sabaki and match referees.
#include "gtp/gtp.h"

int main() {
    gtp_init();
    return gtp_run(stdin, stdout);
}
