// libFuzzer target for the SGF reader.  Whatever the bytes, the reader must
// stay inside its tables, and what it accepts must fit them; a game it
// accepts, written out again by the writer, must read back the same.
#include "board/ban.h"
#include "game/game.h"
#include "platform/sjis.h"
#include "records/sgf.h"
#include "records/yomi.h"
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

RecordBuf first; // large: static

void check(const RecordBuf& b) {
    if (b.banSize != 9 && b.banSize != 13 && b.banSize != 19) std::abort();
    if (b.kifuLen < 0 || b.kifuLen > TESUU_MAX) std::abort();
    if (!komi_ok(b.komi)) std::abort();
    for (const char* name : {b.kuro_name, b.siro_name})
        if (std::strlen(name) > 20 || sjis_fit(name, 20) != std::strlen(name)) std::abort();
    for (int x = 0; x <= b.banSize + 1; x++)
        for (int y = 0; y <= b.banSize + 1; y++) {
            const bool border = x == 0 || y == 0 || x == b.banSize + 1 || y == b.banSize + 1;
            if (border ? b.iro[x][y] != 3 : b.iro[x][y] < 0 || b.iro[x][y] > 2) std::abort();
        }
    auto on = [&](int x, int y) { return x >= 1 && x <= b.banSize && y >= 1 && y <= b.banSize; };
    for (int n = 1; n <= b.kifuLen; n++) {
        const KifuRec& r = b.kifu[n];
        if (r.iro != 1 && r.iro != 2) std::abort();
        if (!(r.x == 0 && r.y == 0) && !on(r.x, r.y)) std::abort();
        if (r.toriKazu < 0 || r.toriKazu > TORI_KAZU_MAX) std::abort();
        for (int k = 1; k <= r.toriKazu; k++)
            if (!on(r.toriX[k], r.toriY[k])) std::abort();
    }
}

bool same_moves(const RecordBuf& a, const RecordBuf& b) {
    for (int n = 1; n <= a.kifuLen; n++) {
        const KifuRec &p = a.kifu[n], &q = b.kifu[n];
        if (p.iro != q.iro || p.x != q.x || p.y != q.y || p.toriKazu != q.toriKazu) return false;
        for (int k = 1; k <= p.toriKazu; k++)
            if (p.toriX[k] != q.toriX[k] || p.toriY[k] != q.toriY[k]) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!read_sgf_text(reinterpret_cast<const char*>(data), size)) return 0;
    check(recordBuf);
    std::memcpy(&first, &recordBuf, sizeof first);

    // The accepted game as the game would hold it, written and read again.
    banSize = first.banSize;
    for (int x = 0; x < BAN_DIM; x++)
        for (int y = 0; y < BAN_DIM; y++) Ban[x][y].iro = Ban[x][y].iro_banmen = first.iro[x][y];
    for (int n = 1; n <= first.kifuLen; n++) kifu[n] = first.kifu[n];
    tesuu = kifuLen = first.kifuLen;
    komi = first.komi;
    std::memcpy(kuro_name, first.kuro_name, sizeof kuro_name);
    std::memcpy(siro_name, first.siro_name, sizeof siro_name);
    const char* text = sgf_text();
    if (!read_sgf_text(text, std::strlen(text))) std::abort();
    const RecordBuf& b = recordBuf;
    if (b.banSize != first.banSize || b.komi != first.komi || b.kifuLen != first.kifuLen ||
        std::strcmp(b.kuro_name, first.kuro_name) != 0 ||
        std::strcmp(b.siro_name, first.siro_name) != 0 ||
        std::memcmp(b.iro, first.iro, sizeof b.iro) != 0 || !same_moves(first, b))
        std::abort();
    return 0;
}
