// The analysis pipeline: influence, territory, string features, evaluation.
#include "analysis/bunseki.h"
#include "analysis/influence.h"
#include "analysis/strings.h"
#include "analysis/territory.h"
#include "board/ban.h"
#include "board/legality.h"
#include "play/move.h"
#include "tactics/ladder.h"
#include "game/game.h"
#include "support/diagram.h"
#include "support/session.h"
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace {

class Analysis : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_session();
        komi = 55;
    }
};

// A 19-line board with the given stones, the rest empty.
using Stones = std::vector<std::pair<int, int>>;

void stones19(const Stones& kuro, const Stones& siro = {}) {
    empty_board(19);
    for (auto [x, y] : kuro) Ban[x][y].iro = Ban[x][y].iro_banmen = 1;
    for (auto [x, y] : siro) Ban[x][y].iro = Ban[x][y].iro_banmen = 2;
    ban_zenkousin();
}

// The second pass as if every stone were alive: lone stones facing each other
// are dead to the whole analysis, which would hide the shapes tested here.
void pass1_all_alive() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) Ban[x][y].G_rio = 0;
    seiryoku_set(1);
}

// Every empty board point gets the same first-pass influence v.
void flat_sei_aki(int v) {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) Ban[x][y].sei_aki = Ban[x][y].iro == 0 ? v : 0;
}

// ---- influence ----

TEST_F(Analysis, LoneStoneInfluenceInBothPasses) {
    stones19({{10, 10}});
    for (int pass : {0, 1}) {
        auto f = [pass](int x, int y) {
            return pass == 0 ? Ban[x][y].sei_aki : Ban[x][y].seiryoku;
        };
        SCOPED_TRACE(pass);
        EXPECT_EQ(f(11, 10), -45);
        EXPECT_EQ(f(11, 11), -30);
        EXPECT_EQ(f(12, 10), -33);
        EXPECT_EQ(f(14, 10), -14);
        EXPECT_EQ(f(15, 10), 0);
        EXPECT_EQ(f(10, 10), 0);
        // The table is symmetric in every direction.
        EXPECT_EQ(f(10, 6), -14);
        EXPECT_EQ(f(7, 12), -5);
        EXPECT_EQ(f(6, 6), -1);
        EXPECT_EQ(f(5, 10), 0);
    }
}

TEST_F(Analysis, EdgeStoneRadiatesNothingAndTheBorderStopsTheReach) {
    stones19({{1, 10}});
    for (int x = 0; x <= 20; x++)
        for (int y = 0; y <= 20; y++) {
            ASSERT_EQ(Ban[x][y].sei_aki, 0) << x << "," << y;
            ASSERT_EQ(Ban[x][y].seiryoku, 0) << x << "," << y;
        }
    stones19({{2, 10}}, {});
    EXPECT_EQ(Ban[1][10].sei_aki, -45);
    EXPECT_EQ(Ban[1][11].sei_aki, -30);
    EXPECT_EQ(Ban[0][10].sei_aki, 0);
    EXPECT_EQ(Ban[0][10].seiryoku, 0);
    EXPECT_EQ(Ban[3][10].sei_aki, -45);
    EXPECT_EQ(Ban[6][10].sei_aki, -14);
}

TEST_F(Analysis, TwoStonesFacingEachOther) {
    stones19({{10, 10}}, {{12, 10}});
    pass1_all_alive();
    // Pass 0: each colour's stone is next to the point between them.
    EXPECT_EQ(Ban[11][10].sei_aki, 0);
    EXPECT_EQ(Ban[11][10].seiryoku, -45 + 45);
    // Black stops at the white stone; white's own influence is all there is.
    EXPECT_EQ(Ban[13][10].seiryoku, 45);
    EXPECT_EQ(Ban[13][11].seiryoku, 30);
    EXPECT_EQ(Ban[9][10].seiryoku, -45);
    // White's reach to the left ends on the black stone's point.
    EXPECT_EQ(Ban[9][11].seiryoku, -30 + 0);
}

TEST_F(Analysis, DiagonalStoneBlocksNothingButExcludesInPassZero) {
    stones19({{10, 10}}, {{11, 11}});
    pass1_all_alive();
    // Black -18 reaches (12, 12) past the white stone; white adds 30.
    EXPECT_EQ(Ban[12][12].seiryoku, -18 + 30);
    // In pass 0 black gives nothing there: a white stone is next to it.
    EXPECT_EQ(Ban[12][12].sei_aki, 30);
    // Black still counts behind the white stone.
    EXPECT_EQ(Ban[13][13].seiryoku, -3 + 18);
    EXPECT_EQ(Ban[13][13].sei_aki, -3 + 18);
}

TEST_F(Analysis, DeadStoneTakesTheOpponentsInfluenceAndRadiatesNothing) {
    // The dead stone's point gets what an empty point there would get.
    // clang-format off
    set_position(0, R"(
        .........
        .XXXXX...
        .X...X...
        .X...X...
        .X...X...
        .XXXXX...
        .........
        .........
        .........
    )");
    // clang-format on
    const int empty = Ban[4][4].seiryoku;
    ASSERT_LT(empty, 0);
    // clang-format off
    set_position(0, R"(
        .........
        .XXXXX...
        .X...X...
        .X.O.X...
        .X...X...
        .XXXXX...
        .........
        .........
        .........
    )");
    // clang-format on
    Ban[4][4].G_rio = 5;
    seiryoku_set(1);
    EXPECT_EQ(Ban[4][4].seiryoku, empty);
    // The dead stone gives nothing to its neighbours.
    Ban[4][4].G_rio = 0;
    seiryoku_set(1);
    const int alive = Ban[3][4].seiryoku;
    Ban[4][4].G_rio = 5;
    seiryoku_set(1);
    EXPECT_EQ(Ban[3][4].seiryoku, alive - 45);
    EXPECT_EQ(Ban[4][4].sei_aki, 0);
}

// ---- territory ----

TEST_F(Analysis, ThresholdsByLine) {
    struct Case {
        int size, x, y, v, owner;
    } cases[] = {
        {19, 1, 1, -5, 1},    {19, 1, 1, -4, 0},    {19, 19, 19, 5, 2}, {19, 1, 19, -5, 1},
        {19, 2, 1, -10, 1},   {19, 2, 1, -9, 0},    {19, 1, 18, 10, 2}, {19, 10, 10, -50, 1},
        {19, 10, 10, -49, 0}, {19, 10, 10, 50, 2},  {19, 3, 3, -30, 1}, {19, 3, 3, -29, 0},
        {19, 4, 3, -44, 1},   {19, 17, 16, -43, 0}, {19, 2, 2, 18, 2},  {19, 1, 10, -22, 1},
        {19, 1, 10, -21, 0},  {9, 5, 5, -50, 1},    {9, 5, 5, -49, 0},  {9, 9, 2, -10, 1},
        {13, 7, 11, 44, 2},   {13, 7, 11, 43, 0},   {19, 10, 10, 0, 0},
    };
    for (const Case& k : cases) {
        empty_board(k.size);
        Ban[k.x][k.y].sei_aki = k.v;
        Ban[k.x][k.y].seiryoku = k.v;
        EXPECT_EQ(zi_hantei(k.x, k.y, 0), k.owner) << k.size << " " << k.x << "," << k.y;
        EXPECT_EQ(zi_hantei(k.x, k.y, 1), k.owner) << k.size << " " << k.x << "," << k.y;
    }
}

TEST_F(Analysis, OpponentContactAndDeadStonesInTheFinalPass) {
    stones19({}, {{11, 10}});
    Ban[10][10].seiryoku = -60;
    Ban[10][10].sei_aki = -60;
    struct Case {
        int rio, owner;
    } cases[] = {{0, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}};
    for (const Case& k : cases) {
        Ban[11][10].G_rio = k.rio;
        EXPECT_EQ(zi_hantei(10, 10, 1), k.owner) << "G_rio " << k.rio;
        // The first pass counts every stone as alive.
        EXPECT_EQ(zi_hantei(10, 10, 0), 0) << "G_rio " << k.rio;
    }
    // A diagonal white stone does not spoil a point away from the edge.
    stones19({}, {{11, 11}});
    Ban[10][10].seiryoku = -60;
    EXPECT_EQ(zi_hantei(10, 10, 1), 1);
}

TEST_F(Analysis, EdgeWeakness) {
    // (10, 1) is black by influence; white stands diagonally next to it.
    struct Case {
        const char* what;
        Stones kuro, siro;
        int pass, rio, owner;
    } cases[] = {
        {"white may slide in", {}, {{11, 2}}, 0, 0, 0},
        {"white may slide in, final pass", {}, {{11, 2}}, 1, 3, 0},
        {"the diagonal stone is dead", {}, {{11, 2}}, 1, 4, 1},
        {"the first pass ignores death", {}, {{11, 2}}, 0, 5, 0},
        {"no stone diagonally", {}, {{12, 2}}, 0, 0, 1},
        {"white would commit suicide",
         {{9, 1}, {11, 1}, {10, 2}, {9, 2}, {12, 1}},
         {{11, 2}},
         0,
         0,
         1},
        {"a knight's move away", {}, {{11, 3}}, 0, 0, 1},
    };
    for (const Case& k : cases) {
        stones19(k.kuro, k.siro);
        for (auto [x, y] : k.siro) Ban[x][y].G_rio = k.rio;
        Ban[10][1].sei_aki = Ban[10][1].seiryoku = -100;
        EXPECT_EQ(zi_hantei(10, 1, k.pass), k.owner) << k.what;
    }
    // The rule holds on the left and bottom edges too.
    stones19({}, {{2, 9}});
    Ban[1][10].sei_aki = -100;
    EXPECT_EQ(zi_hantei(1, 10, 0), 0);
    stones19({}, {{9, 18}});
    Ban[10][19].sei_aki = -100;
    EXPECT_EQ(zi_hantei(10, 19, 0), 0);
}

// The legality test inside kiken_ten is the last thing asked, and only
// when the steps before it let the point through: kou_F shows the call.
TEST_F(Analysis, EdgeWeaknessAsksTheLadderOnlyWhereTheStepsReachIt) {
    struct Case {
        const char* what;
        Stones siro;
        int v, pass, rio;
        bool asked;
    } cases[] = {
        {"reached", {{11, 2}}, -100, 0, 0, true},
        {"below the threshold", {{11, 2}}, -21, 0, 0, false},
        {"spoilt by contact first", {{11, 2}, {11, 1}}, -100, 0, 0, false},
        {"dead diagonal stone", {{11, 2}}, -100, 1, 5, false},
    };
    for (const Case& k : cases) {
        stones19({}, k.siro);
        for (auto [x, y] : k.siro) Ban[x][y].G_rio = k.rio;
        Ban[10][1].sei_aki = Ban[10][1].seiryoku = k.v;
        kou_F = 1;
        zi_hantei(10, 1, k.pass);
        EXPECT_EQ(kou_F == 0, k.asked) << k.what;
    }
    kou_F = 0;
}

// A real ladder reader catches a stone with two liberties between two stones
// of the opponent.
bool ladder_reader_built() {
    stones19({{9, 10}, {10, 9}, {11, 9}});
    const int caught = sityou_yomi(1, 19, 10, 10, 2);
    empty_board(19);
    return caught == 1;
}

TEST_F(Analysis, EdgeWeaknessWithALadderLookingShape) {
    if (!ladder_reader_built()) GTEST_SKIP() << "the ladder reader is still a stub";
    // A white stone at (10, 1) would have two liberties beside a black
    // stone, yet the reader never catches a stone on the edge line (it needs
    // two attackers and two liberties on the board): the point is neutral.
    stones19({{9, 1}, {10, 3}}, {{11, 2}});
    Ban[10][1].sei_aki = -100;
    EXPECT_EQ(zi_hantei(10, 1, 0), 0);
    // In the centre the same reader does catch: the ladder answer is live.
    stones19({{9, 10}, {10, 9}, {11, 9}});
    EXPECT_EQ(sityou_yomi(1, 19, 10, 10, 2), 1);
}

TEST_F(Analysis, ClearingAroundStrongStrings) {
    // One black stone with three liberties (white below it) in a sea of
    // white influence.
    stones19({{10, 10}}, {{10, 11}});
    flat_sei_aki(100);
    zi_set(0);
    // Every orthogonal neighbour of a liberty is cleared.
    for (auto [x, y] : {std::pair{12, 10}, {11, 9}, {11, 11}, {10, 8}, {9, 9}, {9, 11}, {8, 10}})
        EXPECT_EQ(Ban[x][y].zi, 0) << x << "," << y;
    // Beside the stone: through (10, 9) to (11, 9) and its neighbours.
    EXPECT_EQ(Ban[12][9].zi, 0);
    EXPECT_EQ(Ban[11][8].zi, 0);
    // Straight out: beyond (12, 10).
    EXPECT_EQ(Ban[13][10].zi, 0);
    EXPECT_EQ(Ban[12][11].zi, 0);
    // Beyond the reach of the clearing.
    EXPECT_EQ(Ban[14][10].zi, 2);
    EXPECT_EQ(Ban[13][9].zi, 2);
    EXPECT_EQ(Ban[10][7].zi, 0); // straight out of (10, 9)
    EXPECT_EQ(Ban[10][6].zi, 2);

    // A white stone on the straight-out point keeps the clearing from going
    // through it.
    stones19({{10, 10}}, {{10, 11}, {12, 10}});
    flat_sei_aki(100);
    zi_set(0);
    EXPECT_EQ(Ban[13][10].zi, 2);
    EXPECT_EQ(Ban[12][11].zi, 2);
    EXPECT_EQ(Ban[12][9].zi, 0);

    // Two liberties clear nothing: zi is the plain verdict everywhere.
    stones19({{10, 10}}, {{10, 11}, {9, 10}});
    flat_sei_aki(100);
    zi_set(0);
    for (int x = 1; x <= 19; x++)
        for (int y = 1; y <= 19; y++)
            if (Ban[x][y].iro == 0) {
                ASSERT_EQ(Ban[x][y].zi, zi_hantei(x, y, 0)) << x << "," << y;
            }
    EXPECT_EQ(Ban[12][10].zi, 2);
}

// The final pass run on its own, as the judgement does after lifting
// stones, sees the board as it is then, not as the last analysis saw it.
TEST_F(Analysis, FinalTerritoryPassAloneSeesTheChangedBoard) {
    stones19({{10, 10}}, {{10, 11}});
    for (int x = 1; x <= 19; x++)
        for (int y = 1; y <= 19; y++) Ban[x][y].seiryoku = Ban[x][y].iro == 0 ? 100 : 0;
    zi_set(1);
    ASSERT_EQ(Ban[12][10].zi, 0);
    grup_toru(Ban[10][10].grupNo);
    grup_set();
    for (int x = 1; x <= 19; x++)
        for (int y = 1; y <= 19; y++) Ban[x][y].seiryoku = Ban[x][y].iro == 0 ? 100 : 0;
    zi_set(1);
    EXPECT_EQ(Ban[12][10].zi, 2);
    EXPECT_EQ(Ban[11][10].zi, 2);
    kifu[0].toriKazu = 0;
    kifu[0].toriX[1] = 0;
    agehama[1] = agehama[2] = 0;
}

// A stone captured by a test move and put back keeps no territory.
TEST_F(Analysis, StonesCarryNoTerritoryAfterATestMoveIsTakenBack) {
    // clang-format off
    set_position(0, R"(
        .........
        ..O......
        .OXO.....
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    Snapshot before, after;
    before.take();
    ASSERT_EQ(test_move(3, 4, 2), 1);
    // The captured stone's point is white territory while the move stands.
    ASSERT_EQ(Ban[3][3].zi, 2);
    test_move_back();
    EXPECT_EQ(Ban[3][3].iro, 1);
    EXPECT_EQ(Ban[3][3].zi, 0);
    after.take();
    EXPECT_EQ(after.diff(before), "");
    for (int x = 1; x <= 9; x++)
        for (int y = 1; y <= 9; y++)
            if (Ban[x][y].iro != 0) {
                EXPECT_EQ(Ban[x][y].zi, 0) << x << "," << y;
            }
}

// ---- string features ----

void all_zi(int c) {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++) Ban[x][y].zi = Ban[x][y].iro == 0 ? c : 0;
}

TEST_F(Analysis, TerritoryNearAString) {
    stones19({{4, 4}});
    const GrupRec& g = Grup[Ban[4][4].grupNo];
    all_zi(1);
    grup_zi_set();
    EXPECT_EQ(g.G_zikazu, 20);
    // Direction 0 first: the diagonal, the neighbour, two steps, the knight's moves.
    const int order[][2] = {{5, 5}, {5, 4}, {6, 4}, {6, 5}, {6, 3}, {5, 3}, {4, 3}};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(g.G_ziX[i + 1], order[i][0]) << i;
        EXPECT_EQ(g.G_ziY[i + 1], order[i][1]) << i;
    }
    all_zi(2);
    grup_zi_set();
    EXPECT_EQ(g.G_zikazu, 0);
    all_zi(0);
    grup_zi_set();
    EXPECT_EQ(g.G_zikazu, 0);

    // Two stones of one string list a shared point once.
    stones19({{4, 4}, {5, 4}});
    all_zi(1);
    grup_zi_set();
    const GrupRec& h = Grup[Ban[4][4].grupNo];
    EXPECT_EQ(h.G_zikazu, 24);
    std::set<std::pair<int, int>> seen;
    for (int i = 1; i <= h.G_zikazu; i++) seen.insert({h.G_ziX[i], h.G_ziY[i]});
    EXPECT_EQ(static_cast<int>(seen.size()), h.G_zikazu);

    // At the corner nothing outside the board is listed.
    stones19({{1, 1}});
    all_zi(1);
    grup_zi_set();
    const GrupRec& k = Grup[Ban[1][1].grupNo];
    EXPECT_EQ(k.G_zikazu, 7);
    for (int i = 1; i <= k.G_zikazu; i++) {
        EXPECT_GE(k.G_ziX[i], 1);
        EXPECT_GE(k.G_ziY[i], 1);
    }
}

// Every string's territory list, the string named by its first point.
std::vector<std::vector<int>> territory_lists() {
    std::vector<std::vector<int>> all;
    for (int g = 1; g < grupMax; g++) {
        const GrupRec& r = Grup[g];
        if (!grupValid[g] || r.G_iro == 0) continue;
        std::vector<int> l{r.G_isiX[1] * 32 + r.G_isiY[1]};
        for (int i = 1; i <= r.G_zikazu; i++) l.push_back(r.G_ziX[i] * 32 + r.G_ziY[i]);
        all.push_back(l);
    }
    return all;
}

TEST_F(Analysis, TerritoryListsAreTheSameThirtyTwoOrSixteenPointsAtATime) {
    const bool has32 = grupZi32_F;
    for (int size : {9, 13, 19}) {
        empty_board(size);
        uint32_t r = 777u + static_cast<uint32_t>(size);
        // Sparse stones, black's mostly on the left and white's on the
        // right, so that both have territory beside their strings.
        const uint32_t half = static_cast<uint32_t>(size / 2 + 2);
        for (int m = 0; m < size * size / 5; m++) {
            r = r * 1103515245u + 12345u;
            const int c = 1 + m % 2;
            const int dx = static_cast<int>((r >> 8) % half);
            const int x = c == 1 ? 1 + dx : size - dx;
            const int y = 1 + static_cast<int>((r >> 20) % static_cast<uint32_t>(size));
            if (utu_kanou(x, y, c)) te_utu(x, y, c);
        }
        bunseki();
        grupZi32_F = false;
        grup_zi_set();
        const std::vector<std::vector<int>> sixteen = territory_lists();
        grupZi32_F = has32;
        grup_zi_set();
        EXPECT_EQ(territory_lists(), sixteen) << size;
        size_t listed = 0;
        for (const auto& l : sixteen) listed += l.size() - 1;
        EXPECT_GT(listed, 10u) << size;
    }
}

TEST_F(Analysis, OpponentStringsListedOnceInTheOrderMet) {
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        ...OO....
        ...OXO...
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    const GrupRec& g = Grup[Ban[5][5].grupNo];
    ASSERT_EQ(g.G_aiteGkazu, 2);
    EXPECT_EQ(g.G_aiteGNo[1], Ban[6][5].grupNo);
    EXPECT_EQ(g.G_aiteGNo[2], Ban[5][4].grupNo);
    const GrupRec& w = Grup[Ban[4][4].grupNo];
    ASSERT_EQ(w.G_aiteGkazu, 1);
    EXPECT_EQ(w.G_aiteGNo[1], Ban[5][5].grupNo);
}

// Every string's opponent list, each string named by its first point.
std::vector<std::vector<int>> opponent_lists() {
    std::vector<std::vector<int>> all;
    for (int g = 1; g < grupMax; g++) {
        const GrupRec& r = Grup[g];
        if (!grupValid[g] || r.G_iro == 0) continue;
        std::vector<int> l{r.G_isiX[1] * 32 + r.G_isiY[1]};
        for (int i = 1; i <= r.G_aiteGkazu; i++) {
            const GrupRec& t = Grup[r.G_aiteGNo[i]];
            l.push_back(t.G_isiX[1] * 32 + t.G_isiY[1]);
        }
        all.push_back(l);
    }
    return all;
}

TEST_F(Analysis, OpponentStringsFollowACaptureAndItsTakeBack) {
    // clang-format off
    set_position(0, R"(
        .........
        .X.......
        XOX......
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    const int c = Ban[2][2].iro;
    const std::vector<std::vector<int>> before = opponent_lists();
    EXPECT_EQ(Grup[Ban[2][2].grupNo].G_aiteGkazu, 1);
    ASSERT_EQ(test_move(2, 4, c), 1);
    // Nothing is left beside the four stones.
    for (const auto& l : opponent_lists()) EXPECT_EQ(l.size(), 1u) << l[0];
    test_move_back();
    EXPECT_EQ(opponent_lists(), before);
}

// ---- the pipeline and the evaluation ----

TEST_F(Analysis, EmptyBoardHasNothingAndKomi) {
    for (int size : {9, 13, 19}) {
        empty_board(size);
        for (int x = 1; x <= size; x++)
            for (int y = 1; y <= size; y++) {
                const BanRec& p = Ban[x][y];
                ASSERT_EQ(p.sei_aki | p.seiryoku | p.dame | p.zi | p.G_rio | p.seki_F, 0)
                    << size << " " << x << "," << y;
            }
        EXPECT_EQ(ziKazu[1] | ziKazu[2] | siniKazu[1] | siniKazu[2], 0);
        EXPECT_EQ(hyouka, 55);
    }
}

TEST_F(Analysis, LoneCentreStoneMakesNoTerritory) {
    stones19({{10, 10}});
    EXPECT_EQ(ziKazu[1], 0);
    EXPECT_EQ(ziKazu[2], 0);
    EXPECT_EQ(hyouka, 55);
    komi = 0;
    stones19({{10, 10}});
    EXPECT_EQ(hyouka, 0);
}

// A pass changes nothing on the board, so nothing is analysed again.
TEST_F(Analysis, PassKeepsTheEvaluation) {
    stones19({{10, 10}});
    hyouka = 12345;
    te_utu(0, 0, 2);
    EXPECT_EQ(hyouka, 12345);
    EXPECT_EQ(tesuu, 1);
}

TEST_F(Analysis, EvaluationFormula) {
    empty_board(9);
    struct Case {
        int zk, zs, ageK, ageS, siniK, siniS, komi, hyouka;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 55, 55}, {10, 0, 0, 0, 0, 0, 55, -45},  {0, 10, 0, 0, 0, 0, 0, 100},
        {0, 0, 1, 0, 0, 0, 55, 45}, {0, 0, 0, 1, 0, 0, 55, 65},    {0, 0, 0, 0, 0, 1, 55, 35},
        {0, 0, 0, 0, 1, 0, 55, 75}, {12, 20, 3, 5, 2, 1, 55, 175},
    };
    for (const Case& k : cases) {
        ziKazu[1] = k.zk, ziKazu[2] = k.zs;
        agehama[1] = k.ageK, agehama[2] = k.ageS;
        siniKazu[1] = k.siniK, siniKazu[2] = k.siniS;
        komi = k.komi;
        hyouka_set();
        EXPECT_EQ(hyouka, k.hyouka) << k.zk << " " << k.zs << " " << k.ageK << " " << k.ageS << " "
                                    << k.siniK << " " << k.siniS;
    }
    agehama[1] = agehama[2] = siniKazu[1] = siniKazu[2] = 0;
}

TEST_F(Analysis, TerritoryCountsMatchTheBoard) {
    // clang-format off
    set_position(0, R"(
        .........
        ..X...O..
        .........
        ..X...O..
        .........
        ..X...O..
        .........
        ..X...O..
        .........
    )");
    // clang-format on
    int n[3] = {0, 0, 0};
    for (int x = 1; x <= 9; x++)
        for (int y = 1; y <= 9; y++) {
            n[Ban[x][y].zi]++;
            if (Ban[x][y].iro != 0) {
                EXPECT_EQ(Ban[x][y].zi, 0);
            }
        }
    EXPECT_GT(n[1], 0);
    EXPECT_GT(n[2], 0);
    EXPECT_EQ(ziKazu[1], n[1]);
    EXPECT_EQ(ziKazu[2], n[2]);
}

TEST_F(Analysis, DameReadsTheLifeAndDeathOfThePreviousAnalysis) {
    stones19({{9, 10}}, {{11, 10}});
    EXPECT_EQ(Ban[10][10].dame, 1);
    EXPECT_EQ(Ban[10][9].dame, 0);
    EXPECT_EQ(Ban[9][10].dame, 0);
    // A dead stone (as the last analysis left it) does not make a point neutral.
    Ban[11][10].G_rio = 5;
    dame_set();
    EXPECT_EQ(Ban[10][10].dame, 0);
    Ban[11][10].G_rio = 0;
    Ban[9][10].G_rio = 5;
    bunseki();
    EXPECT_EQ(Ban[10][10].dame, 0);
    Ban[9][10].G_rio = 0;
    Ban[11][10].G_rio = 0; // the analysis holds both lone stones dead
    dame_set();
    EXPECT_EQ(Ban[10][10].dame, 1);
}

} // namespace
