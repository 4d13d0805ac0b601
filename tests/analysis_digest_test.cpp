// Every output of the analysis over long seeded games, folded into one number
// per board size.  The constants were taken from the straightforward code
// before any speed-up: a faster analysis must give the very same numbers.
// The ladder reader is watched at every question, with its cache fields, so
// the order of its reads and the reuse of its one-entry cache are covered as
// well as its answers.
#include "board/ban.h"
#include "board/legality.h"
#include "board/move.h"
#include "analysis/connections.h"
#include "analysis/eyes.h"
#include "analysis/mure.h"
#include "tactics/ladder.h"
#include "game/game.h"
#include "support/diagram.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

uint64_t digest;
long questions, searches, deep;

void fold(int64_t v) {
    digest ^= static_cast<uint64_t>(v);
    digest *= 0x100000001b3ULL;
    digest ^= digest >> 29;
}

void ladderSeen(i8 tx, i8 ty, i8 x, i8 y, i8 c, int kekka) {
    questions++;
    if (sityou_kazu != 0) searches++;
    if (sityou_kazu >= 5) deep++;
    fold(tx), fold(ty), fold(x), fold(y), fold(c), fold(kekka), fold(sityou_kazu);
    for (int i = 1; i <= banSize; i++)
        for (int j = 1; j <= banSize; j++) fold(Ban[i][j].sityou_F * 8 + Ban[i][j].sityou_kekka);
}

// Off in the first test, whose constants predate it.
bool wholeLists = false;

// Every list the analysis leaves, in its order, and the fields the move
// generator reads besides the counts: the order of a list is as much a
// result as its length.
void foldLists() {
    for (int g = 1; g < grupMax; g++) {
        if (!grupValid[g]) continue;
        const GrupRec& r = Grup[g];
        fold(g), fold(r.G_iromeNo[1]), fold(r.G_iromeNo[2]);
        for (int c = 1; c <= 2; c++) {
            const IromeRec& e = Irome[r.G_iromeNo[c]];
            if (r.G_iromeNo[c] != 0) fold(e.irome_F[c]), fold(e.irome_kazu[c]);
        }
        if (r.G_iro == 0) continue;
        fold(r.G_meninaru_F), fold(r.G_renraku), fold(meninaruTen_C[g]);
        for (int i = 1; i <= r.G_zikazu; i++) fold(r.G_ziX[i] * 32 + r.G_ziY[i]);
        for (int i = 1; i <= r.G_mekazu; i++) fold(r.G_meGNo[i]);
        for (int i = 1; i <= r.G_aiteGkazu; i++) fold(r.G_aiteGNo[i]);
        for (int i = 1; i <= meninaruTen_C[g]; i++) fold(r.G_meninaruX[i] * 32 + r.G_meninaruY[i]);
        fold(renrakuGkazu[g]);
        for (int i = 1; i <= renrakuGkazu[g]; i++) fold(renrakuGNo[g][i]);
    }
    fold(mureMax);
    for (int m = 1; m <= mureMax; m++) {
        fold(mureValid[m]);
        if (!mureValid[m]) continue;
        const MureRec& u = Mure[m];
        fold(u.M_iro), fold(u.M_isikazu), fold(u.M_sikatuTen), fold(u.M_meninaru_C);
        for (int i = 1; i <= u.M_aki; i++) fold(u.M_akiX[i] * 32 + u.M_akiY[i]);
        fold(u.M_Gkazu);
        for (int i = 1; i <= u.M_Gkazu; i++) fold(u.M_GNo[i]);
        fold(u.M_aiteGkazu);
        for (int i = 1; i <= u.M_aiteGkazu; i++) fold(u.M_aiteGNo[i]);
        for (int i = 1; i <= u.M_zikazu; i++) fold(u.M_ziX[i] * 32 + u.M_ziY[i]);
        fold(u.M_mekazu);
        for (int i = 1; i <= u.M_mekazu; i++) fold(u.M_meGNo[i]);
        for (int i = 1; i <= u.M_meninaru_C; i++) fold(u.M_meninaruX[i] * 32 + u.M_meninaruY[i]);
        fold(u.M_iromeNo_kazu);
        for (int i = 1; i <= u.M_iromeNo_kazu; i++) fold(u.M_iromeNo[i]);
    }
}

void foldAnalysis() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) {
            const BanRec& b = Ban[x][y];
            fold(b.sei_aki), fold(b.seiryoku), fold(b.dame), fold(b.zi), fold(b.G_rio);
            fold(b.seki_F);
        }
    for (int g = 1; g <= grupMax; g++) {
        if (!grupValid[g] || Grup[g].G_iro == 0) continue;
        const GrupRec& r = Grup[g];
        fold(g), fold(r.G_zikazu), fold(r.G_aiteGkazu), fold(r.G_mekazu);
        fold(r.G_meninaru_C), fold(r.G_mureNo);
    }
    for (int m = 1; m <= mureMax; m++) {
        if (!mureValid[m]) continue;
        fold(m), fold(Mure[m].M_sikatu), fold(Mure[m].M_aki), fold(Mure[m].M_zikazu);
    }
    fold(ziKazu[1]), fold(ziKazu[2]), fold(siniKazu[1]), fold(siniKazu[2]), fold(hyouka);
    // The analysis asks utu_kanou, which leaves its ko flag behind.
    fold(kou_F);
    if (wholeLists) foldLists();
}

// A legal move of c that does not fill one of c's own eyes, or (0, 0).  Most
// moves are played near (nx, ny), so that fights and ladders arise.
void randomMove(std::mt19937& rng, int c, int nx, int ny, int& px, int& py) {
    px = py = 0;
    for (int tries = 0; tries < 200; tries++) {
        int x = 1 + static_cast<int>(rng() % static_cast<unsigned>(banSize));
        int y = 1 + static_cast<int>(rng() % static_cast<unsigned>(banSize));
        if (nx != 0 && tries < 100 && rng() % 4 != 0) {
            x = nx + static_cast<int>(rng() % 5) - 2;
            y = ny + static_cast<int>(rng() % 5) - 2;
        }
        if (!utu_kanou(x, y, c)) continue;
        const BanRec& b = Ban[x][y];
        if (b.aki == 0 && b.yosumi_iroC[c] > 0 && b.yosumi_iroC[3 - c] == 0) continue;
        px = x, py = y;
        return;
    }
}

// A test move as the look-ahead plays it: on its own stack, analysed, then
// taken back and analysed again.
void testMove(int x, int y, int c) {
    teX = x, teY = y;
    test_move(x, y, c);
    foldAnalysis();
    test_move_back();
    foldAnalysis();
}

void playGame(int size, int moves, unsigned seed) {
    gameMode = 0;
    sakiyomi_F = 0;
    komi = 55;
    teX = teY = 0;
    empty_board(size);
    sityou_hook = ladderSeen;
    std::mt19937 rng(seed);
    int c = 1, lx = 0, ly = 0;
    for (int m = 0; m < moves; m++) {
        for (int t = 0; t < 2; t++) {
            int tx, ty;
            randomMove(rng, c, lx, ly, tx, ty);
            if (tx != 0) testMove(tx, ty, c);
        }
        int x, y;
        randomMove(rng, c, lx, ly, x, y);
        lx = x, ly = y;
        teX = x, teY = y;
        te_utu(x, y, c);
        fold(x), fold(y), fold(agehama[1]), fold(agehama[2]);
        foldAnalysis();
        c = 3 - c;
    }
    sityou_hook = nullptr;
}

struct DigestCase {
    int size, games, moves;
    uint64_t digest;
};

// Plays the games of each case and compares what they fold to with the
// recorded number; `lists` folds every list as well.
void expectDigests(const DigestCase (&cases)[3], bool lists) {
    for (const DigestCase& k : cases) {
        wholeLists = lists;
        digest = 0xcbf29ce484222325ULL;
        questions = searches = deep = 0;
        for (int g = 0; g < k.games; g++)
            playGame(k.size, k.moves, static_cast<unsigned>(1000 * k.size + g));
        fold(questions), fold(searches), fold(deep);
        const uint64_t d = digest;
        // The games must keep the ladder reader busy, or the digest shows little.
        EXPECT_GT(searches, 10L * k.size) << k.size;
        EXPECT_EQ(d, k.digest) << k.size << " lines: 0x" << std::hex << d << std::dec << ", "
                               << questions << " ladder questions, " << searches << " searches, "
                               << deep << " deep\n"
                               << board_diagram();
    }
    wholeLists = false;
}

TEST(AnalysisDigest, SeededGamesGiveTheRecordedResults) {
    const DigestCase cases[] = {
        {9, 8, 50, 0x45cb34c7b3c398ffULL},
        {13, 4, 120, 0x434df4506dcbccf5ULL},
        {19, 2, 220, 0x5d38da4d82f5c59bULL},
    };
    expectDigests(cases, false);
}

// The same games with every list of the analysis folded in as well, taken
// from the code the test above had already proved equal to the
// straightforward one.
TEST(AnalysisDigest, EveryListKeepsItsOrder) {
    const DigestCase cases[] = {
        {9, 8, 50, 0x0acc078c32ba712dULL},
        {13, 4, 120, 0xd836457a8dd202a0ULL},
        {19, 2, 220, 0xe703653306fe5c1bULL},
    };
    expectDigests(cases, true);
}

} // namespace
