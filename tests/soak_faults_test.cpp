// Faults the soak (tools/soak.cpp) found, each shown where it lives.
#include "board/ban.h"
#include "board/ban_check.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/records.h"
#include "support/diagram.h"
#include "support/game_record.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A position or record whose board section holds the border's 3 on a board
// point: the string analysis took it for a stone of a third colour and read
// before its tables (a crash when the position was loaded).
TEST(SoakFaults, ABorderValueOnABoardPointIsRefused) {
    headless_reset();
    std::vector<std::string> boxes;
    headless_on_message_box([&](const char* text, const char*, int) {
        boxes.push_back(text);
        return 1;
    });
    const std::string dir = temp_folder();
    std::string board;
    for (int x = 0; x <= 10; x++) {
        for (int y = 0; y <= 10; y++) {
            const bool waku = x == 0 || y == 0 || x == 10 || y == 10;
            board += waku || (x == 4 && y == 6) ? " 3" : " 0";
        }
        board += "\r\n";
    }
    const struct {
        const char* name;
        std::string text;
        int kind;
    } files[] = {{"/p.ban", " 9\r\n" + board, 1}, {"/r.kf1", "a\r\nb\r\n 9   0  0\r\n" + board, 2}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        empty_board(9);
        play_game(10, 3);
        Snapshot before, after;
        before.take();
        write_bytes(dir + f.name, f.text);
        boxes.clear();
        headless_on_file_dialog([&](int, const char*, std::string& path) {
            path = dir + f.name;
            return true;
        });
        if (f.kind == 1)
            banYomikomi(hWndMain);
        else
            EXPECT_EQ(kifuYomikomi(hWndMain), 0);
        after.take();
        EXPECT_EQ(before.diff(after), "");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("(4,6)"), std::string::npos) << boxes[0];
        char why[200];
        EXPECT_TRUE(ban_check(why, sizeof why)) << why;
    }
    std::remove((dir + "/p.ban").c_str());
    std::remove((dir + "/r.kf1").c_str());
    std::remove(dir.c_str());
}

} // namespace
