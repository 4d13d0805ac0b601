// Life and death of clusters on small real shapes.
#include "analysis/life.h"
#include "analysis/mure.h"
#include "board/ban.h"
#include "game/game.h"
#include "support/diagram.h"
#include <gtest/gtest.h>

namespace {

const MureRec& mureAt(int x, int y) {
    return Mure[Grup[Ban[x][y].grupNo].G_mureNo];
}

class Life : public ::testing::Test {
  protected:
    void SetUp() override {
        gameMode = 0;
        sakiyomi_F = 0;
    }
};

TEST_F(Life, TwoEyesAliveWhateverTheTerritory) {
    // Shut in by white: too little territory and no open space, two real eyes.
    set_position({".X.X.O...", "XXXXXO...", "OOOOOO...", ".........", ".........", ".........",
                  ".........", ".........", "........."});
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
    set_position({".OOX.....", "XXOX.....", ".OOX.....", "XXX......", ".........", ".........",
                  ".........", ".........", "........."});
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

} // namespace
