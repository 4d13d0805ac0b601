// Where the program's data files are: beside the program, or in the share
// folder of an installed tree.  Both are found from the program's own path, so
// an installed tree still works after it has been moved.
#include "platform/platform.h"
#include <cstdio>
#include <cstring>
#include <unistd.h>

const char* pf_program_dir() {
    static char dir[4096];
    if (!dir[0]) {
        ssize_t n = readlink("/proc/self/exe", dir, sizeof dir - 1);
        if (n <= 0) return "./";
        dir[n] = 0;
        char* slash = std::strrchr(dir, '/');
        if (slash) slash[1] = 0;
    }
    return dir;
}

const char* pf_data_dir() {
    static char dir[4096 + 16];
    if (!dir[0]) std::snprintf(dir, sizeof dir, "%s../share/igo/", pf_program_dir());
    return dir;
}
