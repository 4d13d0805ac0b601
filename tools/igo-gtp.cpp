// igo-gtp: the program's game logic as a Go Text Protocol engine on standard
// input and output, for GoGui, Sabaki and match referees.
#include "gtp/gtp.h"
#include <cstdio>
#include <cstring>

namespace {

const char* const usage =
    "Usage: igo-gtp [--help] [--version]\n"
    "The game logic of 碁天丸 (igo) as a Go Text Protocol (version 2) engine:\n"
    "commands on standard input, answers on standard output.  'list_commands'\n"
    "names every command it knows; see igo-gtp(6).\n";

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "-V") == 0 || std::strcmp(argv[i], "--version") == 0) {
            std::printf("igo-gtp (碁天丸) %s\n", IGO_VERSION);
            return 0;
        }
        std::fprintf(stderr, "igo-gtp: unknown argument: %s\n%s", argv[i], usage);
        return 2;
    }
    gtp_init();
    return gtp_run(stdin, stdout);
}
