// Whole games between two computer players, started as the new-game dialog
// starts them and played as the computer's turn plays them, to two passes or
// the full record.  Before and after every move choice the whole state is
// compared, and the board tables are recounted after every move.
//
// One game per board size runs here; IGO_GAMES=all runs every pair of
// levels on every size (27 games), each also without the ladder cache.
#include "board/ban.h"
#include "board/ban_check.h"
#include "board/legality.h"
#include "play/move.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/fighting.h"
#include "support/session.h"
#include "tactics/ladder.h"
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

struct GameFacts {
    int moves = 0;
    int passes = 0;
    bool twoPasses = false;
    Fighting fight;
};

// Plays one game; the move choices are compared exactly without the ladder
// cache, and by position with it (see the invariant test of te_kime).
void playGame(int size, int kuro, int siro, bool cache, GameFacts& f) {
    headless_reset();
    reset_session();
    sityou_cache_F = cache;
    random_state = 1; // as at program start
    banSel = size == 9 ? 0 : size == 13 ? 1 : 2;
    teaiSel = 0;
    kuroSel = kuro;
    siroSel = siro;
    ASSERT_EQ(taikyoku_kaisi(0), 1);
    ASSERT_EQ(gameMode, 4);
    ASSERT_EQ(banSize, size);
    const int exact = SNAP_RANDOM | (cache ? SNAP_ANALYSIS : SNAP_DAME);
    char why[200];
    while (syuukyoku_F == 0) {
        ASSERT_LE(tesuu, TESUU_MAX);
        if (tesuu >= TESUU_MAX) {
            jougen_syuukyoku();
            break;
        }
        // A pass writes only the record, so the analysis on the board was made
        // while the move before it could not yet be answered at its ko point;
        // the first take-back analyses the position without that ko.
        const bool koLifted =
            tesuu >= 2 && kifu[tesuu].x == 0 && kifu[tesuu].y == 0 && kifu[tesuu - 1].toriKazu == 1;
        const int allow = koLifted ? exact | SNAP_ANALYSIS : exact;
        Snapshot before, after;
        before.take();
        const int mover = teban;
        const int chose = te_kime();
        after.take();
        ASSERT_EQ(before.diff(after, allow), "")
            << "te_kime for " << mover << " at move " << tesuu + 1 << "\n"
            << board_diagram();
        ASSERT_EQ(teban, mover);
        // The rest of the computer's turn, as it plays it.
        if (chose) {
            ASSERT_TRUE(ban_naka(teX, teY, 1)) << teX << "," << teY;
            ASSERT_EQ(Ban[teX][teY].iro, 0) << "move " << tesuu + 1 << " on a stone";
            te_utu(teX, teY, teban);
            if (tesuu >= TESUU_MAX) jougen_syuukyoku();
        } else {
            f.passes++;
            pass_syori();
            f.twoPasses = syuukyoku_F == 1 && jougen_F == 0;
        }
        // The pass that ends the game is not recorded and flips nothing.
        if (syuukyoku_F == 0) {
            ASSERT_NE(teban, mover) << "move " << tesuu;
        }
        ASSERT_TRUE(ban_check(why, sizeof why)) << "after move " << tesuu << ": " << why << "\n"
                                                << board_diagram();
    }
    f.moves = tesuu;
    f.fight = fighting_in_record();
    sityou_cache_F = 1;
}

struct Pairing {
    int size, kuro, siro;
};

// Plays the game and checks how it ended; the facts for the caller.
GameFacts playAndCheck(const Pairing& p, bool cache) {
    SCOPED_TRACE(testing::Message() << p.size << " lines, black level " << p.kuro
                                    << ", white level " << p.siro << (cache ? "" : ", no cache"));
    GameFacts f;
    playGame(p.size, p.kuro, p.siro, cache, f);
    if (testing::Test::HasFatalFailure()) return f;
    // The game ends by two passes in a row, or with the record full.
    EXPECT_TRUE(f.twoPasses || f.moves == TESUU_MAX) << f.moves << " moves";
    std::printf("%2d lines, levels %d-%d%s: %d moves, %d passes, %d captures, %d connections%s\n",
                p.size, p.kuro, p.siro, cache ? "" : " (no cache)", f.moves, f.passes,
                f.fight.captures, f.fight.connections, f.twoPasses ? "" : ", record full");
    return f;
}

// Stones are taken and strings joined: the fighting rules play.
void expectFighting(const Fighting& f, const char* what) {
    EXPECT_GE(f.captures, 1) << what;
    EXPECT_GE(f.connections, 1) << what;
}

bool allPairs() {
    const char* e = std::getenv("IGO_GAMES");
    return e && std::strcmp(e, "all") == 0;
}

TEST(ComputerGames, EachSizeToItsEndWithEveryChoiceLeavingTheGameAsItWas) {
    if (allPairs()) {
        // Short 9-line games may take nothing; every size as a whole fights.
        for (int size : {9, 13, 19}) {
            Fighting all;
            for (int kuro = 1; kuro <= 3; kuro++)
                for (int siro = 1; siro <= 3; siro++) {
                    const GameFacts f = playAndCheck({size, kuro, siro}, true);
                    if (HasFatalFailure()) return;
                    all.captures += f.fight.captures;
                    all.connections += f.fight.connections;
                    playAndCheck({size, kuro, siro}, false);
                    if (HasFatalFailure()) return;
                }
            expectFighting(all, "all pairs");
        }
        return;
    }
    // Every level plays on some size, as black and as white.
    for (const Pairing& p : {Pairing{9, 2, 1}, Pairing{13, 1, 3}, Pairing{19, 3, 2}}) {
        const GameFacts f = playAndCheck(p, true);
        if (HasFatalFailure()) return;
        expectFighting(f.fight, "");
    }
}

// Without the ladder cache every field must come back exactly.
TEST(ComputerGames, ANineLineGameWithoutTheLadderCacheComparesExactly) {
    const GameFacts f = playAndCheck({9, 3, 3}, false);
    expectFighting(f.fight, "");
}

} // namespace
