// The lead over the moves: the evaluation after every move of the record,
// kept as the game goes, and computed for a loaded record by replaying it
// with the analysis.
#include "analysis/bunseki.h"
#include "play/move.h"
#include "engine/random.h"
#include "game/game.h"
#include "tactics/ladder.h"
#include <cstring>

namespace {

// The values and the record they belong to: its start position, komi and
// moves.  A value holds while the record up to its move is still the same.
struct KeiseiKiroku {
    i32 banSize;                                 // of the record's start
    i32 komi;                                    // in tenths, as the values count it
    i8 banmen[BAN_DIM][BAN_DIM];                 // the start position's colours (iro_banmen)
    i32 kazu;                                    // moves stored below
    i32 x[KIFU_MAX], y[KIFU_MAX], iro[KIFU_MAX]; // move t's point and colour, from 1
    i32 hyouka[KIFU_MAX];                        // white's lead in tenths after move t
    i8 aru[KIFU_MAX];                            // 1 where hyouka[t] was recorded
};
KeiseiKiroku kk;

bool kaisi_onaji() {
    if (kk.banSize != banSize || kk.komi != komi) return false;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            if (kk.banmen[x][y] != Ban[x][y].iro_banmen) return false;
    return true;
}

bool te_onaji(int t) {
    return kk.x[t] == kifu[t].x && kk.y[t] == kifu[t].y && kk.iro[t] == kifu[t].iro;
}

// The moves of the record, from move 1, that the stored ones still match;
// -1 when the start differs.
int itti() {
    if (!kaisi_onaji()) return -1;
    const int len = keisei_nagasa();
    const int n = kk.kazu < len ? kk.kazu : len;
    int t = 0;
    while (t < n && te_onaji(t + 1)) t++;
    return t;
}

// Takes the record up to move t as the one the values belong to: values of
// another start or another line are forgotten.
void kiroku_awase(int t) {
    const int l = itti();
    if (l < 0) {
        kk.banSize = banSize;
        kk.komi = komi;
        for (int x = 0; x < BAN_DIM; x++)
            for (int y = 0; y < BAN_DIM; y++) kk.banmen[x][y] = Ban[x][y].iro_banmen;
        std::memset(kk.aru, 0, sizeof kk.aru);
        kk.kazu = 0;
    }
    const int from = l < 0 ? 1 : l + 1;
    if (from > t) return;
    for (int s = from; s < KIFU_MAX; s++) kk.aru[s] = 0;
    for (int s = from; s <= t; s++) {
        kk.x[s] = kifu[s].x;
        kk.y[s] = kifu[s].y;
        kk.iro[s] = kifu[s].iro;
    }
    kk.kazu = t;
}

void kiroku(int t, i32 v) {
    if (t < 0 || t > TESUU_MAX) return;
    kiroku_awase(t);
    kk.hyouka[t] = v;
    kk.aru[t] = 1;
}

// Everything a replay from the start changes and the game goes on from:
// the board and its analysis, the record's position, the counters, the
// flags of the session, the random state and the ladder reader's memory.
struct Hozon {
    BunsekiHozon bunseki;
    KifuRec kifu0;
    int kifuSlot, sakiyomiSlot;
    i32 tesuu, kifuLen, teX, teY, komi, syuukyoku, jougen, seiti, hosiX[4], hosiY[4];
    uint32_t random;
};
Hozon hozon;

// A move the board in front of it can take: its point empty, the stones it
// captured there in the other colour.  A record that does not fit the start
// position (an edited board under an old record) is replayed no further.
bool te_ataru(const KifuRec& r) {
    if (r.x == 0 || r.y == 0 || (r.iro != 1 && r.iro != 2)) return true; // stepped over
    auto ban_ue = [](int x, int y) { return x >= 1 && x <= banSize && y >= 1 && y <= banSize; };
    if (!ban_ue(r.x, r.y) || Ban[r.x][r.y].iro != 0) return false;
    if (r.toriKazu < 0 || r.toriKazu >= TORI_MAX) return false;
    for (int i = 1; i <= r.toriKazu; i++)
        if (!ban_ue(r.toriX[i], r.toriY[i]) || Ban[r.toriX[i]][r.toriY[i]].iro != 3 - r.iro)
            return false;
    return true;
}

template <typename T> void utusu(T& to, const T& from) {
    std::memcpy(&to, &from, sizeof to);
}

void hozon_suru() {
    Hozon& h = hozon;
    bunseki_hozon(h.bunseki);
    utusu(h.kifu0, kifu[0]);
    h.kifuSlot = kifuSlot(kifuPtr);
    h.sakiyomiSlot = static_cast<int>(sakiyomiPtr - sakiyomiKifu);
    h.tesuu = tesuu, h.kifuLen = kifuLen, h.teX = teX, h.teY = teY, h.komi = komi;
    h.syuukyoku = syuukyoku_F, h.jougen = jougen_F, h.seiti = seiti_F;
    utusu(h.hosiX, hosiX);
    utusu(h.hosiY, hosiY);
    h.random = random_state;
    sityou_cache_keep();
}

void modosu() {
    const Hozon& h = hozon;
    bunseki_modosu(h.bunseki);
    utusu(kifu[0], h.kifu0);
    kifuPtr = &kifu[h.kifuSlot];
    sakiyomiPtr = &sakiyomiKifu[h.sakiyomiSlot];
    tesuu = h.tesuu, kifuLen = h.kifuLen, teX = h.teX, teY = h.teY, komi = h.komi;
    syuukyoku_F = h.syuukyoku, jougen_F = h.jougen, seiti_F = h.seiti;
    utusu(hosiX, h.hosiX);
    utusu(hosiY, h.hosiY);
    random_state = h.random;
    sityou_cache_back();
}

} // namespace

void keisei_reset() {
    std::memset(&kk, 0, sizeof kk);
}

int keisei_nagasa() {
    // Editing starts a new record on the board; the old one's length stays
    // until a move is played.
    if (gameMode == 10) return 0;
    return kifuLen < TESUU_MAX ? kifuLen : TESUU_MAX;
}

int keisei_aru(int t) {
    if (t < 0 || t > keisei_nagasa()) return 0;
    return kk.aru[t] && t <= itti();
}

i32 keisei_hyouka(int t) {
    return keisei_aru(t) ? kk.hyouka[t] : 0;
}

void keisei_kiroku() {
    kiroku(tesuu, hyouka);
}

int keisei_kesson() {
    const int l = itti();
    int n = 0;
    for (int t = 0; t <= keisei_nagasa(); t++)
        if (t > l || !kk.aru[t]) n++;
    return n;
}

void keisei_saigen() {
    if (sakiyomi_F != 0 || keisei_kesson() == 0) return;
    hozon_suru();
    const i32 kazu = keisei_nagasa();
    // From the record's start position, as the first move is replayed from.
    kaisi_kyokumen();
    kifuLen = hozon.kifuLen;
    ban_zenkousin();
    // Values kept from the game stand; only the missing ones are filled.
    const int l = itti();
    if (l < 0 || !kk.aru[0]) kiroku(0, hyouka);
    while (tesuu < kazu && te_ataru(kifu[tesuu + 1])) {
        kifuSaisei(1, 0, 1);
        if (tesuu > itti() || !kk.aru[tesuu]) kiroku(tesuu, hyouka);
    }
    modosu();
}
