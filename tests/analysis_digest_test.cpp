// Every output of the analysis over long seeded games, folded into one number
// per board size.  The constants were taken from the straightforward code
// before any speed-up: a faster analysis must give the very same numbers.
// The ladder reader is watched at every question, with its cache fields, so
// the order of its reads and the reuse of its one-entry cache are covered as
// well as its answers.
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include "analysis/connections.h"
#include "analysis/eyes.h"
#include "analysis/mure.h"
#include "tactics/ladder.h"
#include "game/game.h"
#include "support/analysis_fold.h"
#include "support/diagram.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

// Off in the first test, whose constants predate it.
bool wholeLists = false;

void foldAnalysis() {
    fold_analysis(wholeLists);
}

long questions, searches, deep;

void ladderSeen(i8 tx, i8 ty, i8 x, i8 y, i8 c, int kekka) {
    questions++;
    if (sityou_kazu != 0) searches++;
    if (sityou_kazu >= 5) deep++;
    fold(tx), fold(ty), fold(x), fold(y), fold(c), fold(kekka), fold(sityou_kazu);
    for (int i = 1; i <= banSize; i++)
        for (int j = 1; j <= banSize; j++) fold(Ban[i][j].sityou_F * 8 + Ban[i][j].sityou_kekka);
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
        fold_reset();
        questions = searches = deep = 0;
        for (int g = 0; g < k.games; g++)
            playGame(k.size, k.moves, static_cast<unsigned>(1000 * k.size + g));
        fold(questions), fold(searches), fold(deep);
        const uint64_t d = fold_digest;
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
