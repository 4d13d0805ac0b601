// libFuzzer target for the record and position readers.  The first byte picks
// the layout (.ban, .kf1, .kif); the rest is the file.  Whatever the bytes,
// the reader must stay inside its tables, and what it accepts must fit them.
#include "records/yomi.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int layout = data[0] % 3;
    // fmemopen wants at least one byte; an empty file is a file of one NUL.
    static uint8_t empty = 0;
    FILE* f = size > 1 ? fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb")
                       : fmemopen(&empty, 1, "rb");
    if (!f) return 0;
    const int ok = read_record(f, layout);
    std::fclose(f);
    if (!ok) return 0;
    const RecordBuf& b = recordBuf;
    if (b.banSize != 9 && b.banSize != 13 && b.banSize != 19) std::abort();
    if (b.kifuLen < 0 || b.kifuLen > TESUU_MAX) std::abort();
    if (!komi_ok(b.komi)) std::abort();
    for (int x = 0; x <= b.banSize + 1; x++)
        for (int y = 0; y <= b.banSize + 1; y++) {
            const bool border = x == 0 || y == 0 || x == b.banSize + 1 || y == b.banSize + 1;
            if (b.iro[x][y] < 0 || b.iro[x][y] > 3 || border != (b.iro[x][y] == 3)) std::abort();
        }
    for (int n = 1; n <= b.kifuLen; n++) {
        const KifuRec& r = b.kifu[n];
        if (r.iro < 0 || r.iro > 2 || r.toriKazu < 0 || r.toriKazu > TORI_KAZU_MAX) std::abort();
        if (!(r.x == 0 && r.y == 0) && (r.x < 1 || r.x > b.banSize || r.y < 1 || r.y > b.banSize))
            std::abort();
        for (int k = 1; k <= r.toriKazu; k++)
            if (r.toriX[k] < 1 || r.toriX[k] > b.banSize || r.toriY[k] < 1 ||
                r.toriY[k] > b.banSize)
                std::abort();
    }
    return 0;
}
