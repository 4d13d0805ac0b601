// The connection rules asked one at a time, outside the cluster build.
#include "analysis/connections.h"
#include "board/ban.h"
#include "play/move.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

class ConnectionRules : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
    }
};

int gno(int x, int y) {
    return Ban[x][y].grupNo;
}

// Black stones on an empty 19-line board, lists and meeting counts cleared.
void black19(std::initializer_list<std::pair<int, int>> b) {
    empty_board(19);
    for (auto [x, y] : b) Ban[x][y].iro = Ban[x][y].iro_banmen = 1;
    ban_zenkousin();
    for (int g = 0; g < GRUP_MAX; g++) renrakuGkazu[g] = 0;
    std::memset(deaiKazu, 0, sizeof deaiKazu);
}

int entries(int g, int h) {
    int n = 0;
    for (int i = 1; i <= renrakuGkazu[g]; i++) n += renrakuGNo[g][i] == h;
    return n;
}

TEST_F(ConnectionRules, EachRuleAloneFindsItsPartner) {
    // From the stone at (10,10); d = 0 steps right, d = 3 down.
    struct Case {
        const char* name;
        std::pair<int, int> partner;
        std::function<void(int g)> ask;
    } cases[] = {
        {"one-point jump", {10, 12}, [](int g) { ikken_renraku(10, 10, 3, g); }},
        {"one-point jump through aki_renraku",
         {10, 12},
         [](int g) { aki_renraku(10, 10, 10, 11, 3, g); }},
        {"knight's move", {12, 11}, [](int g) { keima_renraku(10, 10, 0, 1, g); }},
        {"two-point jump", {10, 13}, [](int g) { niken_renraku(10, 10, 3, g); }},
        {"large knight's move", {13, 11}, [](int g) { ogeima_renraku(10, 10, 0, g); }},
        {"diagonal with a ladder", {11, 11}, [](int g) { kosumi_sityou(10, 10, 0, g); }},
    };
    for (const Case& k : cases) {
        black19({{10, 10}, k.partner});
        SCOPED_TRACE(std::string(k.name) + "\n" + board_diagram());
        const int g = gno(10, 10), h = gno(k.partner.first, k.partner.second);
        k.ask(g);
        EXPECT_EQ(entries(g, h), 1);
        EXPECT_EQ(renrakuGkazu[g], 1);
    }
}

TEST_F(ConnectionRules, DiagonalAloneJoinsOnTheSecondMeeting) {
    // Neither cutting point is on the first line and the other one is empty,
    // so one meeting does not link; meeting again through (10,11) does.
    black19({{10, 10}, {11, 11}});
    const int g = gno(10, 10), h = gno(11, 11);
    kosumi_renraku(10, 10, 0, g);
    EXPECT_EQ(renrakuGkazu[g], 0);
    EXPECT_EQ(deaiKazu[h], 1);
    kosumi_renraku(10, 10, 3, g);
    EXPECT_EQ(entries(g, h), 1);
}

TEST_F(ConnectionRules, OpponentInAtariAloneNamesEveryNeighbour) {
    // clang-format off
    set_position(0, R"(
        .........
        .........
        .........
        ....X....
        ...XOX...
        ...X.X...
        ....X....
        .........
        .........
    )");
    // clang-format on
    for (int g = 0; g < GRUP_MAX; g++) renrakuGkazu[g] = 0;
    const int g = gno(5, 4);
    tori_renraku(gno(5, 5), g);
    EXPECT_EQ(entries(g, g), 1);
    EXPECT_EQ(entries(g, gno(4, 5)), 1);
    EXPECT_EQ(entries(g, gno(6, 5)), 1);
}

TEST_F(ConnectionRules, RulesTowardsTheEdgeLookOutsideNothing) {
    // Every frame from a corner stone towards the border: nothing to link and
    // nothing read outside the tables.
    // clang-format off
    set_position(0, R"(
        X........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        ........X
    )");
    // clang-format on
    for (auto [x, y] : {std::pair{1, 1}, std::pair{9, 9}}) {
        const int g = gno(x, y);
        renrakuGkazu[g] = 0;
        for (int d = 0; d < 4; d++) {
            aki_renraku(x, y, x + dirX[d], y + dirY[d], d, g);
            ikken_renraku(x, y, d, g);
            keima_renraku(x, y, d, 1, g);
            keima_renraku(x, y, d, 2, g);
            niken_renraku(x, y, d, g);
            ogeima_renraku(x, y, d, g);
            kosumi_renraku(x, y, d, g);
            kosumi_sityou(x, y, d, g);
        }
        EXPECT_EQ(renrakuGkazu[g], 0);
    }
}

} // namespace
