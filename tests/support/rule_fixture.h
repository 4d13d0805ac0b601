// A fixture for the rules of the computer player on diagram positions: the
// position with the side to move, a rule run under a whole-state comparison,
// and the point it chose.
#pragma once
#include "board/ban.h"
#include "game/game.h"
#include "support/diagram.h"
#include "support/snapshot.h"
#include <gtest/gtest.h>

class RuleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gameMode = 0;
        sakiyomi_F = 0;
        kifuLen = 0;
    }
    void pos(const char* rows, int toMove = 1) {
        set_position(0, rows);
        teban = toMove;
    }
    // Runs a rule and checks that every test move it made was taken back
    // (dame reads the life and death of the analysis before, which was the
    // test position's).
    template <class Rule> int run(Rule rule) {
        Snapshot before, after;
        before.take();
        const int r = rule();
        after.take();
        EXPECT_EQ(after.diff(before, SNAP_DAME), "") << board_diagram();
        return r;
    }
    void expectMove(int r, int x, int y) {
        EXPECT_EQ(r, 1) << board_diagram();
        if (r == 1) {
            EXPECT_EQ(teX, x) << board_diagram();
            EXPECT_EQ(teY, y) << board_diagram();
        }
    }
};
