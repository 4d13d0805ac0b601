// Eye regions, eyes and potential eyes on small real shapes.
#include "analysis/bunseki.h"
#include "analysis/eyes.h"
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include "game/game.h"
#include "support/diagram.h"
#include <gtest/gtest.h>
#include <random>
#include <string>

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
        // clang-format off
        set_position({
            ".........",
            ".........",
            k.row3,
            "...X.X...",
            k.row5,
            ".........",
            ".........",
            ".........",
            ".........",
        });
        // clang-format on
        SCOPED_TRACE(board_diagram());
        EXPECT_EQ(kakeme_ten(5, 4, 1), 1 - k.eye);
        EXPECT_EQ(eyeF(5, 4, 1), k.eye);
        // Every black string next to the point has it in its eye list.
        const int r = at(5, 4).G_iromeNo[1];
        const int sides[4][2] = {{5, 3}, {4, 4}, {6, 4}, {5, 5}};
        for (const auto& n : sides) {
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
        // clang-format off
        set_position({
            "...X.X...",
            k.row2,
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
        });
        // clang-format on
        SCOPED_TRACE(board_diagram());
        EXPECT_EQ(eyeF(5, 1, 1), k.eye);
    }
}

TEST_F(Eyes, CentreAreaOfFourteenIsAnEyeTwentyOneIsNot) {
    // Interior of 2 x 7 and 3 x 7 points inside a black wall.
    // clang-format off
    set_position(0, R"(
        ...................
        ...................
        ...................
        ...XXXXXXXXX.......
        ...X.......X.......
        ...X.......X.......
        ...XXXXXXXXX.......
        ...................
        ...XXXXXXXXX.......
        ...X.......X.......
        ...X.......X.......
        ...X.......X.......
        ...XXXXXXXXX.......
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
    )");
    // clang-format on
    EXPECT_EQ(Irome[at(5, 5).G_iromeNo[1]].irome_kazu[1], 14);
    EXPECT_EQ(eyeF(5, 5, 1), 1);
    EXPECT_EQ(at(4, 4).G_mekazu, 1);
    EXPECT_EQ(Irome[at(5, 10).G_iromeNo[1]].irome_kazu[1], 21);
    EXPECT_EQ(eyeF(5, 10, 1), 0);
    EXPECT_EQ(at(4, 9).G_mekazu, 0);
}

// A black string in atari spoils the eye region it touches, also where it
// touches the region only at a white stone inside it: the corner area of
// four points and the white stone at (3,1) is one eye unless the black stone
// at (4,1), whose only liberty lies outside, is in atari.
TEST_F(Eyes, AStringInAtariBesideAStoneOfTheRegionSpoilsTheEye) {
    struct Case {
        const char* row1;
        int eye;
    } cases[] = {
        {"..OXO....", 0}, // (4,1) has one liberty, at (4,2)
        {"..OX.....", 1}, // (4,1) has two
    };
    for (const Case& k : cases) {
        // clang-format off
        set_position({
            k.row1,
            "..X......",
            "XXX......",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
        });
        // clang-format on
        SCOPED_TRACE(board_diagram());
        const int r = at(1, 1).G_iromeNo[1];
        ASSERT_EQ(at(3, 1).G_iromeNo[1], r);
        ASSERT_EQ(Irome[r].irome_kazu[1], 5);
        EXPECT_EQ(eyeF(1, 1, 1), k.eye);
        EXPECT_EQ(me_hantei(r, 5, 1), k.eye);
    }
}

TEST_F(Eyes, SecondLineWallListsFirstLinePotentialEyes) {
    // clang-format off
    set_position(0, R"(
        .........
        XXXXXX...
        .........
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    const GrupRec& s = at(1, 2);
    ASSERT_EQ(s.G_meninaru_C, 2);
    EXPECT_EQ(meninaruTen_C[Ban[1][2].grupNo], 2);
    EXPECT_EQ(s.G_meninaruX[1], 1);
    EXPECT_EQ(s.G_meninaruY[1], 1);
    EXPECT_EQ(s.G_meninaruX[2], 3);
    EXPECT_EQ(s.G_meninaruY[2], 1);
}

// The same wall along each edge, each time right after a 19-line board: the
// far lines of the small board must not see anything of the larger one.
TEST_F(Eyes, WallOnEveryEdgeListsItsFirstLinePotentialEyes) {
    struct Case {
        int x, y;           // a stone of the wall
        int x1, y1, x2, y2; // the points listed, in order
        const char* rows[9];
    } cases[] = {
        {1,
         8,
         1,
         9,
         3,
         9,
         {".........", ".........", ".........", ".........", ".........", ".........", ".........",
          "XXXXXX...", "........."}},
        {2,
         1,
         1,
         1,
         1,
         3,
         {".X.......", ".X.......", ".X.......", ".X.......", ".X.......", ".X.......", ".........",
          ".........", "........."}},
        {8,
         1,
         9,
         1,
         9,
         3,
         {".......X.", ".......X.", ".......X.", ".......X.", ".......X.", ".......X.", ".........",
          ".........", "........."}},
    };
    std::string large, small;
    for (int y = 0; y < 19; y++) large += std::string(19, '.') + "\n";
    for (const Case& k : cases) {
        set_position(19, large);
        small.clear();
        for (const char* row : k.rows) small += std::string(row) + "\n";
        set_position(9, small);
        SCOPED_TRACE(board_diagram());
        const int g = Ban[k.x][k.y].grupNo;
        const GrupRec& s = Grup[g];
        ASSERT_EQ(meninaruTen_C[g], 2);
        EXPECT_EQ(s.G_meninaru_C, 2);
        EXPECT_EQ(s.G_meninaruX[1], k.x1);
        EXPECT_EQ(s.G_meninaruY[1], k.y1);
        EXPECT_EQ(s.G_meninaruX[2], k.x2);
        EXPECT_EQ(s.G_meninaruY[2], k.y2);
    }
}

// A white stone in atari between two black columns: its only liberty has one
// empty neighbour and touches no other white string.
void setCapturable() {
    // clang-format off
    set_position(0, R"(
        ..XOX....
        ..X.X....
        ..X.X....
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
}

TEST_F(Eyes, CapturableStringCountedOnceForTheFirstString) {
    setCapturable();
    SCOPED_TRACE(board_diagram());
    const int a = Ban[3][1].grupNo, b = Ban[5][1].grupNo, w = Ban[4][1].grupNo;
    ASSERT_LT(a, b);
    ASSERT_EQ(Grup[w].G_aki, 1);
    ASSERT_GE(Grup[a].G_aki, 3);
    ASSERT_GE(Grup[b].G_aki, 3);
    EXPECT_EQ(Grup[w].G_meninaru_F, 1);
    // Counted, but no point is listed for it.
    EXPECT_EQ(Grup[a].G_meninaru_C, meninaruTen_C[a] + 1);
    EXPECT_EQ(Grup[b].G_meninaru_C, meninaruTen_C[b]);
}

TEST_F(Eyes, StringWithTwoLibertiesGetsOnlyEyes) {
    // The left string has two liberties, its eye and the white string's last
    // liberty, and white can play at neither: the white string is capturable,
    // but only the right string, numbered later, counts it.
    // clang-format off
    set_position(0, R"(
        X.XOX....
        XXXOX....
        XXXOX....
        XXXOX....
        XXX.X....
        OOOXX....
        .........
        .........
        .........
    )");
    // clang-format on
    SCOPED_TRACE(board_diagram());
    const int a = Ban[1][1].grupNo, b = Ban[5][1].grupNo, w = Ban[4][1].grupNo;
    ASSERT_LT(a, b);
    ASSERT_EQ(Grup[a].G_aki, 2);
    ASSERT_EQ(Grup[w].G_aki, 1);
    EXPECT_EQ(Grup[a].G_mekazu, 2); // its eye, and the area round the white string
    EXPECT_EQ(Grup[a].G_meninaru_C, 0);
    EXPECT_EQ(Grup[w].G_meninaru_F, 1);
    EXPECT_EQ(Grup[b].G_meninaru_C, meninaruTen_C[b] + 1);
}

} // namespace

namespace {

// Regions of one to three points ask the legality tests, which leave the ko
// flag behind: they are judged in the order a scan of the board meets them.
TEST_F(Eyes, SmallRegionsAreJudgedInBoardOrder) {
    // Black's capture at (6,5) leaves a ko at (5,5).  The corner point (1,1),
    // met first, asks about (2,2), which has an empty neighbour (kou_F 0);
    // the eye at (4,6), met later, asks about the ko point last (kou_F 1).
    // clang-format off
    set_position(0, R"(
        .X.......
        X........
        .........
        ....XO...
        ..XXO.O..
        ..X.XO...
        ..XXX....
        .........
        .........
    )");
    // clang-format on
    te_utu(6, 5, 1);
    SCOPED_TRACE(board_diagram());
    ASSERT_EQ(Ban[5][5].iro, 0);
    kou_F = 0;
    irome_F_set(1);
    EXPECT_EQ(eyeF(1, 1, 1), 0);
    EXPECT_EQ(eyeF(4, 6, 1), 1);
    EXPECT_EQ(kou_F, 1);
}

// me_set asks the false-eye test only where a liberty could be eye space
// otherwise, yet the ko flag must end as the whole sequence of legality tests
// leaves it.
// The legality tests of me_set in their plain order, for the ko flag they
// leave: per string of 3 or more liberties the false-eye test of every
// liberty that is not beside a point listed before it, has no opponent stone
// beside it and is not in an eye, then the capture tests of its opponent
// strings of fewer than 3 liberties.  The lists are the ones me_set made.
void plainKouOfMeSet() {
    for (int g = 1; g <= grupMax; g++) {
        const GrupRec& s = Grup[g];
        if (!grupValid[g] || s.G_iro == 0 || s.G_aki < 3) continue;
        const int c = s.G_iro, o = 3 - c;
        int k = 0;
        for (int i = 1; i <= s.G_aki; i++) {
            const int x = s.G_akiX[i], y = s.G_akiY[i];
            bool near = false;
            for (int m = 1; m <= k; m++) {
                const int dx = s.G_meninaruX[m] - x, dy = s.G_meninaruY[m] - y;
                near |= dx * dx + dy * dy <= 1;
            }
            if (near || Ban[x][y].yosumi_iroC[o] != 0 || eyeF(x, y, c) != 0) continue;
            kakeme_ten(x, y, c);
            if (k < meninaruTen_C[g] && s.G_meninaruX[k + 1] == x && s.G_meninaruY[k + 1] == y) k++;
        }
        for (int i = 1; i <= s.G_aiteGkazu; i++) {
            const GrupRec& t = Grup[s.G_aiteGNo[i]];
            const IromeRec& r = Irome[t.G_iromeNo[c]];
            if (t.G_aki >= 3 || (r.irome_F[c] != 0 && r.irome_kazu[c] < 5)) continue;
            bool refused = false;
            for (int j = 1; j <= t.G_aiteGkazu && !refused; j++) {
                const GrupRec& h = Grup[t.G_aiteGNo[j]];
                if (h.G_aki >= 3) continue;
                for (int l = 1; l <= h.G_aki && !refused; l++)
                    refused = utu_kanou(h.G_akiX[l], h.G_akiY[l], o);
            }
        }
    }
}

// Random games of every size, move by move: me_set leaves the ko flag the
// plain order of its tests leaves, whatever the flag was before.
TEST_F(Eyes, MeSetKoFlagFollowsThePlainOrderOfItsTests) {
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 6; seed++) {
            random_position(size, static_cast<int>(seed) * size * size / 10, seed * 7 + 1);
            std::mt19937 rng(seed);
            for (int t = 0; t < 40; t++) {
                const int c = 1 + t % 2;
                int x, y;
                randomPoint(rng, c, x, y, false, 100);
                if (x == 0) continue;
                te_utu(x, y, c);
                for (int before : {0, 1}) {
                    kou_F = before;
                    me_set();
                    const int got = kou_F;
                    kou_F = before;
                    plainKouOfMeSet();
                    ASSERT_EQ(got, kou_F) << size << " lines, seed " << seed << ", move " << t
                                          << ", flag before " << before << "\n"
                                          << board_diagram();
                }
            }
        }
}

TEST_F(Eyes, MeSetLeavesTheKoFlagOfItsLastLegalityTest) {
    // Black's capture at (5,7) leaves a ko at (5,8); the verdicts are taken
    // again with the ko known.
    struct Case {
        const char *row6, *row8, *row9;
    } cases[] = {
        // The last liberty tested, (4,9) of the string at (5,9), has no empty
        // neighbour, so it is never eye space, but its diagonal test asks
        // about the ko point last; the test of the ko point just before it
        // asks about (4,9).
        {"....OO...", ".OOXOX.OX", "..X.XX.O."},
        // (4,9) is an eye.  The ko point's diagonal test asks about (4,9),
        // but then the white string at (6,7) is tested for capture, which
        // asks about the ko point last.
        {"....O....", ".OXXOX.OX", ".OX.XX.O."},
    };
    for (const Case& k : cases) {
        // clang-format off
        set_position({
            ".........",
            ".........",
            ".........",
            ".........",
            ".........",
            k.row6,
            "...O.O.X.",
            k.row8,
            k.row9,
        });
        // clang-format on
        te_utu(5, 7, 1);
        SCOPED_TRACE(board_diagram());
        ASSERT_EQ(Ban[5][8].iro, 0);
        irome_set();
        for (int before : {0, 1}) {
            kou_F = before;
            me_set();
            EXPECT_EQ(kou_F, 1) << before;
        }
    }
    // Where no test meets a ko, the flag an earlier test left is cleared.
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        .........
        ....X....
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    kou_F = 1;
    me_set();
    EXPECT_EQ(kou_F, 0);
}

TEST_F(Eyes, MeSetAskingNoLegalityTestLeavesTheKoFlag) {
    // Every liberty of every string touches an opponent stone, so no point
    // can become an eye and no test is asked, down to the string at (1,1),
    // the first one.
    // clang-format off
    set_position({
        "XXXXXXXXX",
        ".........",
        "OOOOOOOOO",
        ".........",
        "XXXXXXXXX",
        ".........",
        "OOOOOOOOO",
        ".........",
        "XXXXXXXXX",
    });
    // clang-format on
    ASSERT_EQ(Ban[1][1].grupNo, 1);
    for (int before : {0, 1}) {
        kou_F = before;
        me_set();
        EXPECT_EQ(kou_F, before);
    }
}

} // namespace

namespace {

struct IromeState {
    int no[GRUP_MAX][3], F[GRUP_MAX][3], kazu[GRUP_MAX][3], kou;
    void take() {
        for (int g = 0; g <= grupMax; g++)
            for (int c = 1; c <= 2; c++) {
                no[g][c] = Grup[g].G_iromeNo[c];
                F[g][c] = Irome[g].irome_F[c];
                kazu[g][c] = Irome[g].irome_kazu[c];
            }
        kou = kou_F;
    }
};

// irome_set does both colours at once; the steps it stands for, called one
// by one, must leave the very same numbers, sums, verdicts and ko flag, and
// me_hantei must give every judged region its verdict.
TEST_F(Eyes, StepsOneByOneLeaveWhatIromeSetLeaves) {
    static IromeState whole, steps;
    int eyes = 0, small = 0;
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 4; seed++) {
            random_position(size, size * size * static_cast<int>(seed) / 6, seed);
            SCOPED_TRACE(board_diagram());
            irome_set();
            whole.take();
            iromeNo_set(1);
            irome_kazu_set(1);
            iromeNo_set(2);
            irome_kazu_set(2);
            irome_F_set(1);
            irome_F_set(2);
            steps.take();
            EXPECT_EQ(steps.kou, whole.kou);
            for (int g = 0; g <= grupMax; g++)
                for (int c = 1; c <= 2; c++) {
                    ASSERT_EQ(steps.no[g][c], whole.no[g][c]) << g << " " << c;
                    ASSERT_EQ(steps.F[g][c], whole.F[g][c]) << g << " " << c;
                    ASSERT_EQ(steps.kazu[g][c], whole.kazu[g][c]) << g << " " << c;
                }
            for (int x = 1; x <= banSize; x++)
                for (int y = 1; y <= banSize; y++) {
                    if (Ban[x][y].iro != 0) continue;
                    for (int c = 1; c <= 2; c++) {
                        const int r = at(x, y).G_iromeNo[c];
                        if (r == 0) continue;
                        ASSERT_EQ(me_hantei(r, Irome[r].irome_kazu[c], c), Irome[r].irome_F[c])
                            << x << "," << y << " " << c;
                        eyes += Irome[r].irome_F[c];
                        small += Irome[r].irome_kazu[c] <= 3;
                    }
                }
        }
    // The positions must hold eyes and small regions, or the comparison shows little.
    EXPECT_GT(eyes, 20);
    EXPECT_GT(small, 20);
}

// A string lists the eyes of its colour next to its stones in the order a
// walk of its stones, each looked at in the order of the directions, meets
// them; it matters where a string touches two or more.
TEST_F(Eyes, EyesOfAStringInTheOrderItsStonesMeetThem) {
    int several = 0;
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 6; seed++) {
            random_position(size, size * size * static_cast<int>(seed + 2) / 8, seed);
            SCOPED_TRACE(board_diagram());
            bunseki();
            for (int g = 1; g <= grupMax; g++) {
                const GrupRec& s = Grup[g];
                const int c = s.G_iro;
                if (!grupValid[g] || (c != 1 && c != 2)) continue;
                int want[GLIST], n = 0;
                for (int i = 1; i <= s.G_kazu; i++)
                    for (int d = 0; d < 4; d++) {
                        const BanRec& b = Ban[s.G_isiX[i] + dirX[d]][s.G_isiY[i] + dirY[d]];
                        const int r = Grup[b.grupNo].G_iromeNo[c];
                        if ((b.iro != 0 && b.iro != 3 - c) || Irome[r].irome_F[c] != 1) continue;
                        bool seen = false;
                        for (int j = 0; j < n; j++) seen |= want[j] == r;
                        if (!seen) want[n++] = r;
                    }
                ASSERT_EQ(s.G_mekazu, n) << "string " << g;
                for (int j = 0; j < n; j++) ASSERT_EQ(s.G_meGNo[j + 1], want[j]) << "string " << g;
                several += n >= 2;
            }
        }
    EXPECT_GT(several, 5);
}

} // namespace
