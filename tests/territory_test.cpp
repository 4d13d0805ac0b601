// The territory steps against the clearing around strong strings taken one
// legality test after another, as the rule reads: the same zi, and kou_F as
// the last of those tests leaves it.  The territory code answers the tests
// from bit sets and asks only the last one again, so a ko point among them
// is where a fault would show.
#include "analysis/territory.h"
#include "analysis/influence.h"
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include "game/game.h"
#include "support/diagram.h"
#include "support/session.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <limits>
#include <random>
#include <utility>

namespace {
void kesu(int x, int y, int c) {
    if (ban_naka(x, y, 1) && Ban[x][y].zi == 3 - c) Ban[x][y].zi = 0;
}

bool aki_ten(int x, int y) {
    return ban_naka(x, y, 1) && Ban[x][y].iro == 0;
}

// zi of every point from zi_hantei, then the clearing test by test.
void zi_tejun(int pass) {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            Ban[x][y].zi = static_cast<i8>(Ban[x][y].iro == 0 ? zi_hantei(x, y, pass) : 0);
    for (int g = 1; g < grupMax; g++) {
        const GrupRec& r = Grup[g];
        const int c = r.G_iro;
        if (!grupValid[g] || c == 0 || r.G_aki < 3) continue;
        for (int k = 1; k <= r.G_aki; k++) {
            const int lx = r.G_akiX[k], ly = r.G_akiY[k];
            for (int d = 0; d < 4; d++) {
                const int nx = lx + dirX[d], ny = ly + dirY[d];
                if (aki_ten(nx, ny)) kesu(nx, ny, c);
                if (Ban[nx][ny].iro != c) continue;
                for (int s = 0; s < 2; s++) {
                    const int px = lx + dirX[d + 4 + s], py = ly + dirY[d + 4 + s];
                    if (!aki_ten(px, py) || !utu_kanou(px, py, c)) continue;
                    const int e = s == 0 ? (d + 3) % 4 : (d + 1) % 4;
                    const int qx = lx + dirX[e], qy = ly + dirY[e];
                    if (!ban_naka(qx, qy, 1) || !utu_kanou(qx, qy, c)) continue;
                    kesu(qx, qy, c);
                    for (int f = 0; f < 4; f++)
                        if (aki_ten(qx + dirX[f], qy + dirY[f]))
                            kesu(qx + dirX[f], qy + dirY[f], c);
                }
                const int qx = lx + dirX[(d + 2) % 4], qy = ly + dirY[(d + 2) % 4];
                if (!aki_ten(qx, qy) || !utu_kanou(qx, qy, c)) continue;
                kesu(qx, qy, c);
                for (int f = 0; f < 4; f++) {
                    const int rx = qx + dirX[f], ry = qy + dirY[f];
                    if (aki_ten(rx, ry) && utu_kanou(rx, ry, c)) kesu(rx, ry, c);
                }
            }
        }
    }
}

// zi_set and the test-by-test clearing from the same start, kou_F
// included; returns the kou_F both leave.
int same_as_stepwise(int kou0, int pass = 0) {
    i8 tejun[BAN_DIM][BAN_DIM];
    kou_F = kou0;
    zi_tejun(pass);
    const int kou = kou_F;
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) tejun[x][y] = Ban[x][y].zi, Ban[x][y].zi = 3;
    kou_F = kou0;
    zi_set(pass);
    EXPECT_EQ(kou_F, kou) << "kou_F from " << kou0 << " pass " << pass << "\n" << board_diagram();
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            EXPECT_EQ(Ban[x][y].zi, tejun[x][y]) << x << "," << y << " pass " << pass << "\n"
                                                 << board_diagram();
    return kou;
}

// Influence of the side: black on the first columns, white on the rest, and
// none on the edge lines, where the edge weakness would ask the ladder
// reader.
void sei_aki_set(int kuroMade) {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            Ban[x][y].sei_aki = sen_ue(x, y, 1) ? 0 : x <= kuroMade ? -100 : 100;
}

class Territory : public ::testing::Test {
  protected:
    void SetUp() override { reset_session(); }
    void TearDown() override {
        KifuRec& r = *kifuPtr;
        r.x = r.y = r.iro = r.toriKazu = 0;
        r.toriX[1] = r.toriY[1] = 0;
        kou_F = 0;
    }
};

TEST_F(Territory, ClearingLeavesKouFAsItsLastLegalityTest) {
    // Black has just taken a white stone at (5, 8) with (5, 7), so a white
    // stone there is the ko retake.  The white stone (5, 9), the last string
    // numbered, has three liberties; the clearing around its last one, (4, 9),
    // asks about (5, 8) last, unless a point it asks about after that is
    // empty: (3, 9), or (3, 8) on the way from (4, 8).
    const std::pair<int, int> emptied[] = {{0, 0}, {3, 9}, {3, 8}, {7, 9}};
    int kouSeen = 0;
    for (auto [ex, ey] : emptied) {
        // Rows are y, columns x.
        // clang-format off
        set_position(0, R"(
            .........
            .........
            .........
            .........
            .........
            ....O....
            ...OXO...
            ..XO.OX..
            ..X.O.X..
        )");
        // clang-format on
        ASSERT_EQ(Ban[5][7].iro, 1);
        if (ex != 0) {
            Ban[ex][ey].iro = Ban[ex][ey].iro_banmen = 0;
            ban_zenkousin();
        }
        KifuRec& r = *kifuPtr;
        r.x = 5, r.y = 7, r.iro = 1, r.toriKazu = 1, r.toriX[1] = 5, r.toriY[1] = 8;
        ASSERT_EQ(utu_kanou(5, 8, 2), 0);
        ASSERT_EQ(kou_F, 1);
        sei_aki_set(3);
        for (int kou0 : {0, 1}) kouSeen |= 1 << same_as_stepwise(kou0);
    }
    // Both endings occur among the cases.
    EXPECT_EQ(kouSeen, 3);
}

TEST_F(Territory, ClearingOnPlayedPositions) {
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 6; seed++) {
            random_position(size, size * size / 3, seed * 7 + static_cast<unsigned>(size));
            sei_aki_set(banSize / 2);
            same_as_stepwise(1);
            if (HasFailure()) return;
        }
}

// In bunseki the first pass reads the rows the influence pass packed and
// takes the strong strings' liberties from the board's stones; the same as
// the rule read from Ban and the liberty lists, on the influence itself.
TEST_F(Territory, FirstPassInThePipeline) {
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 6; seed++) {
            random_position(size, size * size / 3, seed * 5 + static_cast<unsigned>(size));
            seiryoku_set(0);
            zi_kesu_F = 1;
            same_as_stepwise(seed % 2);
            zi_kesu_F = 0;
            if (HasFailure()) return;
        }
}

// An edited board may hold a string without a liberty (the black corner
// stone here, black's only string), and surrounded empty points (white's
// eye at (8, 8), black's at (2, 8)); in the pipeline the clearing gives what
// the rule gives, on either ko flag.
TEST_F(Territory, StringWithoutLibertyOnAnEditedBoard) {
    for (const char* b : {R"(
            XO.......
            O........
            .........
            .....OOO.
            .....O.O.
            .....OOO.
            .........
            .........
            .........
        )",
                          R"(
            XO.......
            O........
            .........
            .....OOO.
            .....O.O.
            .....OOO.
            XXX......
            X.X......
            XXX......
        )"}) {
        set_position(0, b);
        ASSERT_EQ(Ban[1][1].iro, 1);
        ASSERT_EQ(Grup[Ban[1][1].grupNo].G_aki, 0);
        seiryoku_set(0);
        zi_kesu_F = 1;
        for (int kou0 : {0, 1}) same_as_stepwise(kou0);
        zi_kesu_F = 0;
    }
}

// The verdict runs on packed rows, the influence cut to one byte: values on
// both sides of every threshold and far beyond the byte, on every board
// size, with dead, seki and live stones in the final pass.
TEST_F(Territory, VerdictOnAnyInfluence) {
    const i32 far[] = {0, 127, 128, 129, 255, 256, 1000, 40000, 2147483647};
    std::mt19937 rng(17);
    for (int size : {9, 13, 19})
        for (unsigned seed = 1; seed <= 3; seed++) {
            random_position(size, size * size / 3, seed * 11 + static_cast<unsigned>(size));
            for (int x = 1; x <= banSize; x++)
                for (int y = 1; y <= banSize; y++) {
                    BanRec& b = Ban[x][y];
                    const int lx = std::min({x, banSize + 1 - x, 4});
                    const int ly = std::min({y, banSize + 1 - y, 4});
                    const int t = zi_sikii[lx - 1][ly - 1];
                    i32 v[2];
                    for (i32& w : v) {
                        const int k = static_cast<int>(rng() % 4);
                        w = k == 0   ? t - 1 + static_cast<int>(rng() % 3)
                            : k == 1 ? far[rng() % 9]
                                     : static_cast<int>(rng() % 120);
                        if (rng() % 2) w = w == 0 ? 0 : -w;
                    }
                    b.sei_aki = v[0];
                    b.seiryoku = rng() % 16 == 0 ? std::numeric_limits<i32>::min() + 1 : v[1];
                    b.G_rio = b.iro == 0 ? 0 : static_cast<i32>(rng() % 7);
                }
            same_as_stepwise(0, 0);
            same_as_stepwise(0, 1);
            if (HasFailure()) return;
        }
}

} // namespace
