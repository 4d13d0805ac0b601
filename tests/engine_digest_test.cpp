// The computer player over seeded games of computer against computer, on
// every board size and level, folded into one number per case: the move
// chosen at every position and the random state after it, every test move
// and the whole analysis of its position, every ladder question with its
// answer, and every analysis field after every move.  The constants were
// taken from the code before any speed-up: a faster look-ahead, region
// rebuild or analysis must choose the very same moves through the very same
// test moves.
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "engine/sakiyomi.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/analysis_fold.h"
#include "support/diagram.h"
#include "support/session.h"
#include "tactics/ladder.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

long testMoves, questions;

// The position of every test move, as the rule that played it reads it.
void testMoveSeen(i8 x, i8 y, i8 c) {
    testMoves++;
    fold(x), fold(y), fold(c), fold(teban);
    fold_analysis(true);
}

// Every ladder question, in order, with what the reader's cache made of it.
void ladderSeen(i8 tx, i8 ty, i8 x, i8 y, i8 c, int kekka) {
    questions++;
    fold(tx), fold(ty), fold(x), fold(y), fold(c), fold(kekka), fold(sityou_kazu);
}

// What carries from one analysis to the next: the ladder reader's cache.
void foldCarried() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) fold(Ban[x][y].sityou_F * 8 + Ban[x][y].sityou_kekka);
}

// A few random moves open the game, so that the seeds lead to different
// games; then the computer plays both colours at the level.  When it passes,
// or names a point it may not play, a random move keeps the game going.
void playGame(int size, int level, int opening, int moves, unsigned seed) {
    headless_reset();
    // The point under consideration carries over from the last game, as in
    // the window program, whose new game leaves it; the digests count it in
    // every ladder question.
    const i32 tx = teX, ty = teY;
    reset_session();
    teX = tx, teY = ty;
    empty_board(size);
    gameMode = 0;
    komi = 55;
    playerLevel[1] = playerLevel[2] = level;
    random_state = seed;
    std::mt19937 rng(seed);
    teban = 1;
    for (int m = 0; m < moves; m++) {
        int x = 0, y = 0;
        if (m >= opening) {
            const int chose = te_kime();
            fold(chose), fold(teX), fold(teY), fold(random_state);
            if (chose) x = teX, y = teY;
        }
        if (x == 0 || !utu_kanou(x, y, teban)) randomPoint(rng, teban, x, y);
        kou_F = 0;
        te_utu(x, y, teban);
        teban = 3 - teban;
        fold(x), fold(y), fold(agehama[1]), fold(agehama[2]);
        fold_analysis(true);
        foldCarried();
    }
}

TEST(EngineDigest, SeededComputerGamesGiveTheRecordedResults) {
    struct Case {
        int size, level, games, opening, moves;
        uint64_t digest;
    } cases[] = {
        {9, 1, 3, 4, 70, 0x4a2b3c3c2a490312ULL},   {9, 2, 3, 4, 70, 0x97ae651c13b41e3cULL},
        {9, 3, 3, 4, 70, 0xdc59065229ab8743ULL},   {13, 1, 2, 6, 100, 0x9830e5baf7cb2ca2ULL},
        {13, 2, 2, 6, 100, 0x471f9fb94f787dd3ULL}, {13, 3, 2, 6, 100, 0xce708b760ad26843ULL},
        {19, 1, 2, 8, 130, 0xaa10e83faca7df29ULL}, {19, 2, 2, 8, 130, 0x3d7b4fb9303d0c93ULL},
        {19, 3, 2, 8, 130, 0x4fcb06b2428aba7dULL},
    };
    sakiyomi_hook = testMoveSeen;
    sityou_hook = ladderSeen;
    teX = teY = 0; // as at start-up
    for (const Case& k : cases) {
        fold_reset();
        testMoves = questions = 0;
        for (int g = 0; g < k.games; g++)
            playGame(k.size, k.level, k.opening, k.moves,
                     static_cast<unsigned>(1000 * k.size + 10 * k.level + g));
        fold(testMoves), fold(questions);
        // Games in which the computer hardly tests or reads show little.
        EXPECT_GT(testMoves, 2L * k.games * k.moves) << k.size << " lines, level " << k.level;
        EXPECT_EQ(fold_digest, k.digest) << k.size << " lines, level " << k.level << ": 0x"
                                         << std::hex << fold_digest << std::dec << ", " << testMoves
                                         << " test moves, " << questions << " ladder questions\n"
                                         << board_diagram();
    }
    sakiyomi_hook = nullptr;
    sityou_hook = nullptr;
}

} // namespace
