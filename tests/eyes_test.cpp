// Eye regions, eyes and potential eyes on small real shapes.
#include "analysis/eyes.h"
#include "board/ban.h"
#include "game/game.h"
#include "support/diagram.h"
#include <gtest/gtest.h>

namespace {

GrupRec& at(int x, int y) {
    return Grup[Ban[x][y].grupNo];
}
int eyeF(int x, int y, int c) {
    return Irome[at(x, y).G_iromeNo[c]].irome_F[c];
}

class Eyes : public ::testing::Test {
  protected:
    void SetUp() override {
        gameMode = 0;
        sakiyomi_F = 0;
    }
};

TEST_F(Eyes, OnePointEyeAndTheSamePointMadeFalse) {
    struct Case {
        const char* row3;
        const char* row5;
        int eye;
    } cases[] = {
        {"...XXX...", "...XXX...", 1}, // solid ring
        {"...OXX...", "...XXX...", 1}, // one white stone on a diagonal
        {"...OXX...", "...XXO...", 0}, // two: false eye
    };
    for (const Case& k : cases) {
        set_position({".........", ".........", k.row3, "...X.X...", k.row5, ".........",
                      ".........", ".........", "........."});
        SCOPED_TRACE(board_diagram());
        EXPECT_EQ(kakeme_ten(5, 4, 1), 1 - k.eye);
        EXPECT_EQ(eyeF(5, 4, 1), k.eye);
        // Every black string next to the point has it in its eye list.
        const int r = at(5, 4).G_iromeNo[1];
        for (const int* n :
             {(const int[]){5, 3}, (const int[]){4, 4}, (const int[]){6, 4}, (const int[]){5, 5}}) {
            const GrupRec& s = at(n[0], n[1]);
            bool listed = false;
            for (int i = 1; i <= s.G_mekazu; i++) listed |= s.G_meGNo[i] == r;
            EXPECT_EQ(listed, k.eye == 1);
        }
    }
}

TEST_F(Eyes, EdgeEyeIsFalseWithOneWhiteOrOpenDiagonal) {
    struct Case {
        const char* row2;
        int eye;
    } cases[] = {
        {"...XXX...", 1},
        {"...XXO...", 0}, // a white stone of two liberties on the diagonal
        {"...XX....", 0}, // the diagonal is empty and white may play there
    };
    for (const Case& k : cases) {
        set_position({"...X.X...", k.row2, ".........", ".........", ".........", ".........",
                      ".........", ".........", "........."});
        SCOPED_TRACE(board_diagram());
        EXPECT_EQ(eyeF(5, 1, 1), k.eye);
    }
}

TEST_F(Eyes, CentreAreaOfFourteenIsAnEyeTwentyOneIsNot) {
    // Interior of 2 x 7 and 3 x 7 points inside a black wall.
    set_position(19, "...................\n"
                     "...................\n"
                     "...................\n"
                     "...XXXXXXXXX.......\n"
                     "...X.......X.......\n"
                     "...X.......X.......\n"
                     "...XXXXXXXXX.......\n"
                     "...................\n"
                     "...XXXXXXXXX.......\n"
                     "...X.......X.......\n"
                     "...X.......X.......\n"
                     "...X.......X.......\n"
                     "...XXXXXXXXX.......\n"
                     "...................\n"
                     "...................\n"
                     "...................\n"
                     "...................\n"
                     "...................\n"
                     "...................\n");
    EXPECT_EQ(Irome[at(5, 5).G_iromeNo[1]].irome_kazu[1], 14);
    EXPECT_EQ(eyeF(5, 5, 1), 1);
    EXPECT_EQ(at(4, 4).G_mekazu, 1);
    EXPECT_EQ(Irome[at(5, 10).G_iromeNo[1]].irome_kazu[1], 21);
    EXPECT_EQ(eyeF(5, 10, 1), 0);
    EXPECT_EQ(at(4, 9).G_mekazu, 0);
}

TEST_F(Eyes, SecondLineWallListsFirstLinePotentialEyes) {
    set_position({".........", "XXXXXX...", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........."});
    const GrupRec& s = at(1, 2);
    ASSERT_EQ(s.G_meninaru_C, 2);
    EXPECT_EQ(meninaruTen_C[Ban[1][2].grupNo], 2);
    EXPECT_EQ(s.G_meninaruX[1], 1);
    EXPECT_EQ(s.G_meninaruY[1], 1);
    EXPECT_EQ(s.G_meninaruX[2], 3);
    EXPECT_EQ(s.G_meninaruY[2], 1);
}

} // namespace
