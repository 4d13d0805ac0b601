// The computer player through igo-gtp: genmove plays its choice, reg_genmove
// only names it.
#include "gtp/gtp.h"

#include "board/ban.h"
#include "board/ban_check.h"
#include "engine/random.h"
#include "game/game.h"
#include "support/diagram.h"
#include "tactics/ladder.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

std::string okText(const std::string& line) {
    int quit = 0;
    const std::string a = gtp_line(line, &quit);
    EXPECT_EQ(a.substr(0, 1), "=") << line << " -> " << a;
    std::string t = a.substr(1, a.size() - 3);
    if (!t.empty() && (t[0] == ' ' || t[0] == '\n')) t.erase(0, 1);
    return t;
}

// A middle game on 13 lines from random moves of a fixed seed.
void middleGame() {
    gtp_init();
    okText("boardsize 13");
    std::mt19937 rng(13);
    const char* letters = "ABCDEFGHJKLMN";
    for (int m = 0; m < 60; m++) {
        const std::string c = m % 2 ? "w" : "b";
        for (int t = 0; t < 50; t++) {
            const std::string v =
                std::string(1, letters[rng() % 13]) + std::to_string(1 + rng() % 13);
            if (okText("is_legal " + c + " " + v) == "1") {
                okText("play " + c + " " + v);
                break;
            }
        }
    }
}

// The ladder reader's cache may give the analysis after a test move's
// take-back an answer found in the test position: the exact comparisons run
// without it, and with it only the position is compared.
TEST(GtpGenmove, RegGenmoveIsDeterministicAndMovesNothing) {
    middleGame();
    sityou_cache_F = 0;
    for (const char* c : {"b", "w"}) {
        okText("set_random_seed 99");
        Snapshot before, first, second;
        before.take();
        const std::string m1 = okText(std::string("reg_genmove ") + c);
        const std::string s1 = okText("igo_random_state");
        first.take();
        // Only what the generator carries on may differ: dame, the random state.
        EXPECT_EQ(before.diff(first, SNAP_DAME | SNAP_RANDOM), "") << c;
        okText("set_random_seed 99");
        const std::string m2 = okText(std::string("reg_genmove ") + c);
        second.take();
        EXPECT_EQ(m1, m2) << c;
        EXPECT_EQ(okText("igo_random_state"), s1) << c;
        EXPECT_EQ(first.diff(second), "") << c;
    }
    sityou_cache_F = 1;
    for (const char* c : {"b", "w"}) {
        Snapshot before, after;
        before.take();
        okText(std::string("reg_genmove ") + c);
        after.take();
        EXPECT_EQ(before.diff(after, SNAP_ANALYSIS | SNAP_RANDOM), "") << c;
    }
}

TEST(GtpGenmove, GenmovePlaysTheChoiceAndUndoTakesItBack) {
    gtp_init();
    okText("boardsize 9");
    okText("igo_level b 2");
    // White D5 is in atari and could escape to D4: black takes it there.
    for (const char* m : {"b D6", "w D5", "b C5", "w C3", "b E5", "w E3"})
        okText(std::string("play ") + m);
    Snapshot before, after;
    before.take();
    EXPECT_EQ(okText("reg_genmove b"), "D4");
    EXPECT_EQ(okText("genmove b"), "D4");
    EXPECT_EQ(agehama[1], 1);
    EXPECT_EQ(teban, 2);
    okText("undo");
    after.take();
    EXPECT_EQ(before.diff(after, SNAP_DAME), "");
    char why[200];
    EXPECT_TRUE(ban_check(why, sizeof why)) << why;
}

} // namespace
