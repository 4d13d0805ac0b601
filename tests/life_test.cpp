// Life and death of clusters on small real shapes.
#include "analysis/life.h"
#include "analysis/mure.h"
#include "board/ban.h"
#include "play/move.h"
#include "game/game.h"
#include "support/diagram.h"
#include "support/session.h"
#include <gtest/gtest.h>

namespace {

const MureRec& mureAt(int x, int y) {
    return Mure[Grup[Ban[x][y].grupNo].G_mureNo];
}

class Life : public ::testing::Test {
  protected:
    void SetUp() override { reset_session(); }
};

TEST_F(Life, TwoEyesAliveWhateverTheTerritory) {
    // Shut in by white: too little territory and no open space, two real eyes.
    // clang-format off
    set_position(0, R"(
        .X.X.O...
        XXXXXO...
        OOOOOO...
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    SCOPED_TRACE(board_diagram());
    const MureRec& m = mureAt(2, 2);
    EXPECT_EQ(m.M_mekazu, 2);
    EXPECT_LT(8 * m.M_zikazu, 100);
    EXPECT_GE(m.M_sikatuTen, 100);
    EXPECT_EQ(m.M_sikatu, 0);
    EXPECT_EQ(Ban[2][2].G_rio, 0);
    EXPECT_EQ(Ban[1][1].G_rio, 0); // empty points carry no value
}

TEST_F(Life, SekiMarksBothStrings) {
    // The inner black pair and the white string share (1,1) and (1,3), their
    // only liberties.
    // clang-format off
    set_position(0, R"(
        .OOX.....
        XXOX.....
        .OOX.....
        XXX......
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    SCOPED_TRACE(board_diagram());
    ASSERT_EQ(Grup[Ban[1][2].grupNo].G_aki, 2);
    ASSERT_EQ(Grup[Ban[2][1].grupNo].G_aki, 2);
    EXPECT_EQ(mureAt(1, 2).M_sikatu, 3);
    EXPECT_EQ(mureAt(2, 1).M_sikatu, 3);
    for (int x = 1; x <= 9; x++)
        for (int y = 1; y <= 9; y++) {
            const int g = Ban[x][y].grupNo;
            const bool pair = g == Ban[1][2].grupNo || g == Ban[2][1].grupNo;
            EXPECT_EQ(Ban[x][y].seki_F, pair ? 1 : 0) << x << "," << y;
        }
    EXPECT_EQ(Ban[1][2].G_rio, 3);
    EXPECT_EQ(Ban[3][2].G_rio, 3);
}

TEST_F(Life, LoneCentreStoneLivesByExactlyTwelveOpenPoints) {
    struct Case {
        int wx, wy; // a white stone, 0 for none
        int expect;
    } cases[] = {
        {0, 0, 0}, {10, 13, 5}, // (10,12) is no longer open: eleven points
    };
    for (const Case& k : cases) {
        empty_board(19);
        Ban[10][10].iro = Ban[10][10].iro_banmen = 1;
        if (k.wx) Ban[k.wx][k.wy].iro = Ban[k.wx][k.wy].iro_banmen = 2;
        ban_zenkousin();
        SCOPED_TRACE(k.wx);
        const int m = Grup[Ban[10][10].grupNo].G_mureNo;
        EXPECT_LT(Mure[m].M_sikatuTen, 100);
        EXPECT_EQ(hiroi_check(m), k.expect == 0 ? 1 : 0);
        EXPECT_EQ(Mure[m].M_sikatu, k.expect);
        EXPECT_EQ(siniKazu[1], k.expect > 4 ? 1 : 0);
    }
}

TEST_F(Life, TerritoryPointValues) {
    // A black string of two liberties shut in by white, not in seki, with
    // no opponent string in atari; its eye and territory counts are set to
    // the values under test and the judgement is run again.
    // clang-format off
    set_position(0, R"(
        X.X.O....
        XXXO.....
        OOOO.....
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    SCOPED_TRACE(board_diagram());
    const int m = Grup[Ban[1][1].grupNo].G_mureNo;
    ASSERT_EQ(Mure[m].M_aki, 2);
    ASSERT_EQ(Mure[m].M_meninaru_C, 0);
    ASSERT_EQ(hiroi_check(m), 0);
    struct Case {
        int eyes, zi, expect;
    } cases[] = {
        {1, 6, 5},  // 50 + 48: dead
        {0, 7, 2},  // 56: weak
        {0, 8, 1},  // 64: alive by territory
        {0, 13, 0}, // 104: alive
    };
    for (const Case& k : cases) {
        for (int c = 1; c <= mureMax; c++) Mure[c].M_sikatuTen = 0;
        Mure[m].M_mekazu = k.eyes;
        Mure[m].M_zikazu = k.zi;
        sikatu_set();
        SCOPED_TRACE(k.zi);
        EXPECT_EQ(Mure[m].M_sikatuTen, 50 * k.eyes + 8 * k.zi);
        EXPECT_EQ(Mure[m].M_sikatu, k.expect);
        EXPECT_EQ(siniKazu[1], k.expect > 4 ? Mure[m].M_isikazu : 0);
    }
}

TEST_F(Life, DeadStonesCountUntilCapturedThenOnlyAsPrisoners) {
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        ....O....
        ...OXO...
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    EXPECT_EQ(Ban[5][5].G_rio, 5);
    EXPECT_EQ(siniKazu[1], 1);
    EXPECT_EQ(agehama[2], 0);
    te_utu(5, 6, 2);
    EXPECT_EQ(Ban[5][5].iro, 0);
    EXPECT_EQ(agehama[2], 1);
    EXPECT_EQ(siniKazu[1], 0);
}

} // namespace
