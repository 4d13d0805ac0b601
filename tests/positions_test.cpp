// The fixed positions of the benchmarks are real positions.
#include "board/ban.h"
#include "board/ban_check.h"
#include "game/game.h"
#include "support/diagram.h"
#include "support/positions.h"
#include <gtest/gtest.h>

TEST(Positions, EveryStringHasALibertyAndTheTablesAgree) {
    gameMode = 0;
    sakiyomi_F = 0;
    for (int i = 0; i < testPositionCount; i++) {
        const TestPosition& p = testPositions[i];
        set_test_position(p);
        char why[200];
        EXPECT_TRUE(ban_check(why, sizeof why)) << p.name << ": " << why;
        for (int g = 1; g < grupMax; g++)
            if (grupValid[g] && Grup[g].G_iro != 0) {
                EXPECT_GT(Grup[g].G_aki, 0) << p.name;
            }
    }
}
