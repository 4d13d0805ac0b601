// Stepping through a record, the jumps, and automatic replay on the tick.
#include "board/ban.h"
#include "board/ban_check.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/records.h"
#include "support/diagram.h"
#include "support/session.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const char* const NOT_LOADED = "棋譜を一手進めます\n先に棋譜ファイルを読み込んで下さい。";

class Replay : public ::testing::Test {
  protected:
    std::vector<std::string> boxes;
    void SetUp() override {
        headless_reset();
        reset_session();
        headless_on_message_box([this](const char* t, const char* c, int) {
            boxes.push_back(std::string("[") + c + "] " + t);
            return 1;
        });
    }
    void TearDown() override { gameMode = 0; }
    // A record played in mode 0, then shown as a loaded one.
    void record(std::initializer_list<std::pair<int, int>> moves) {
        int c = 1;
        for (auto [x, y] : moves) {
            te_utu(x, y, c);
            c = 3 - c;
        }
        gameMode = 50;
        headless_clear_log();
    }
};

// The last-move mark on the 19-line board (its picture's source column).
int marks() {
    int n = 0;
    for (const std::string& s : headless_log_lines("image ISI19.BMP 72 ")) n += !s.empty();
    return n;
}

void expectConsistent() {
    char why[200];
    EXPECT_TRUE(ban_check(why, sizeof why)) << why;
}

TEST_F(Replay, MarksFollowTheMoveShownAndPassesHoldNone) {
    empty_board(19);
    record({{4, 4}, {0, 0}, {16, 16}});
    while (tesuu > 1) kifuItte(0);
    headless_clear_log();

    kifuItte(1); // onto the pass
    EXPECT_EQ(tesuu, 2);
    EXPECT_EQ(marks(), 0);
    headless_clear_log();
    kifuItte(0); // back from the pass: the stone before it is marked
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(marks(), 1);
    headless_clear_log();
    kifuItte(0); // back from move 1: empty, no mark
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(Ban[4][4].iro, 0);
    EXPECT_EQ(marks(), 0);
    EXPECT_EQ(kifuPtr, &kifu[0]);
    expectConsistent();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Replay, BackOverACaptureRestoresStonesAndPrisoners) {
    // clang-format off
    set_position(0, R"(
        OX.......
        .........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    record({{1, 2}, {5, 5}}); // black takes the corner stone
    ASSERT_EQ(kifu[1].toriKazu, 1);
    kifuItte(0);
    kifuItte(0);
    EXPECT_EQ(Ban[1][1].iro, 2);
    EXPECT_EQ(Ban[1][2].iro, 0);
    EXPECT_EQ(agehama[1], 0);
    expectConsistent();
    kifuItte(1);
    EXPECT_EQ(Ban[1][1].iro, 0);
    EXPECT_EQ(Ban[1][2].iro, 1);
    EXPECT_EQ(agehama[1], 1);
    expectConsistent();
}

TEST_F(Replay, AutomaticReplayStopsAtEitherEnd) {
    empty_board(9);
    record({{3, 3}, {4, 4}, {5, 5}});
    kifuItte(0);
    saisei_F = 1;
    saisei_houkou = 1;
    for (int i = 0; i < 5; i++) tick();
    EXPECT_EQ(tesuu, 3);
    EXPECT_EQ(saisei_F, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{"[メッセージ] 棋譜終了"});

    boxes.clear();
    saisei_F = 1;
    saisei_houkou = 0;
    for (int i = 0; i < 3; i++) tick();
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(saisei_F, 1); // the step after move 1 ends it, silently
    tick();
    EXPECT_EQ(saisei_F, 0);
    for (int i = 0; i < 3; i++) tick();
    EXPECT_EQ(tesuu, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(board_diagram().find_first_of("XO"), std::string::npos);
}

// The start position (handicap stones here) is shown under move 1 and kept
// for the replay and for saving.
TEST_F(Replay, FirstMoveJumpKeepsTheStartPosition) {
    // clang-format off
    set_position({
        ".........",
        ".........",
        "..X...X..",
        ".........",
        ".........",
        ".........",
        "..X...X..",
        ".........",
        ".........",
    });
    // clang-format on
    const std::string start = board_diagram();
    record({{5, 5}, {4, 5}, {5, 4}});
    const std::string end = board_diagram();
    kifuSyote();
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(kifuLen, 3);
    EXPECT_EQ(Ban[5][5].iro, 1);
    int stones = 0, kept = 0;
    for (int x = 1; x <= 9; x++)
        for (int y = 1; y <= 9; y++) {
            stones += Ban[x][y].iro != 0;
            kept += Ban[x][y].iro_banmen == 1;
        }
    EXPECT_EQ(stones, 5);
    EXPECT_EQ(kept, 4);
    EXPECT_EQ(Ban[3][3].iro, 1);
    expectConsistent();
    while (tesuu > 0) kifuItte(0);
    EXPECT_EQ(board_diagram(), start);
    kifuSaigo(); // the record is kept
    EXPECT_EQ(tesuu, 3);
    EXPECT_EQ(board_diagram(), end);
    expectConsistent();

    // Outside replay the board shows the start position, with no move.
    gameMode = 0;
    kifuSyote();
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(board_diagram(), start);
}

TEST_F(Replay, StepsOutsideReplayOnlyShowTheMessage) {
    empty_board(9);
    te_utu(3, 3, 1);
    te_utu(4, 4, 2);
    gameMode = 1;
    Snapshot before;
    before.take();
    kifuItte(0);
    kifuItte(1);
    EXPECT_EQ(boxes, (std::vector<std::string>{std::string("[OK] ") + NOT_LOADED,
                                               std::string("[OK] ") + NOT_LOADED}));
    Snapshot after;
    after.take();
    EXPECT_EQ(before.diff(after), "");
}

TEST_F(Replay, ARecordWithoutMoves) {
    empty_board(9);
    record({});
    kifuSaigo();
    EXPECT_EQ(tesuu, 0);
    EXPECT_TRUE(boxes.empty());
    kifuItte(1);
    EXPECT_EQ(boxes, std::vector<std::string>{"[メッセージ] 棋譜終了"});
    kifuItte(0);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(Replay, TakeBackStepsTwoMovesBack) {
    empty_board(9);
    gameMode = 1;
    teban = 1;
    for (auto [x, y] : {std::pair{3, 3}, {4, 4}, {5, 5}}) te_utu(x, y, teban);
    matta();
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(kifuLen, 1);
    EXPECT_EQ(teban, 2);
    EXPECT_EQ(Ban[4][4].iro, 0);
    EXPECT_EQ(Ban[5][5].iro, 0);
    expectConsistent();
}

// White's two corner stones are dead in black's corner; black takes them
// with (3,1), and (2,3) is black territory.
void deadCorner() {
    // clang-format off
    set_position(0, R"(
        OO.X...............
        XX.X...............
        ...X...............
        XXXX...............
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
        ...................
    )");
    // clang-format on
}

// An image drawn over the cell of (x, y) on the 19-line board: a whole
// stone picture from (sx, sy), or a mark of 9 from there.
std::string cell19(int x, int y, int sx, int sy, bool mark) {
    const int px = 220 + (x - 1) * 21 + (mark ? 6 : 0), py = 21 + (y - 1) * 21 + (mark ? 6 : 0);
    const int w = mark ? 9 : 21;
    return "image ISI19.BMP " + std::to_string(sx) + " " + std::to_string(sy) + " " +
           std::to_string(w) + " " + std::to_string(w) + " -> " + std::to_string(px) + " " +
           std::to_string(py) + " " + std::to_string(w) + " " + std::to_string(w);
}

bool drawn(const std::string& image) {
    for (const std::string& l : headless_log_lines("image "))
        if (l == image) return true;
    return false;
}

// The overlay draws a stone's mark only when it differs from the one it drew
// there last: a captured stone takes its mark with it, so a stone played
// later on the point is marked afresh.
TEST_F(Replay, OverlayForgetsTheMarksOfStonesCapturedOnTheWayForward) {
    deadCorner();
    zihyouziMode = 1;
    record({{3, 1}, {10, 10}, {16, 16}, {1, 1}}); // white plays into the corner again
    while (tesuu > 0) kifuItte(0);
    ASSERT_EQ(Ban[1][1].isiHyouzi, 1); // shown dead
    kifuItte(1);                       // the capture
    EXPECT_EQ(Ban[1][1].isiHyouzi, 0);
    EXPECT_EQ(Ban[2][1].isiHyouzi, 0);
    kifuItte(1);
    kifuItte(1);
    headless_clear_log();
    kifuItte(1);
    ASSERT_GE(Ban[1][1].G_rio, 5);
    EXPECT_TRUE(drawn(cell19(1, 1, 21, 21, false))) << "the new white stone is not shown dead";
    EXPECT_EQ(Ban[1][1].isiHyouzi, 1);
}

// Likewise a stone played on a marked territory point takes the point's mark
// with it, so that taking the stone back shows the mark again.
TEST_F(Replay, TerritoryMarkReturnsWhenTheStoneOnItIsTakenBack) {
    deadCorner();
    zihyouziMode = 1;
    te_utu(16, 16, 1);
    te_utu(10, 10, 2);
    ASSERT_EQ(Ban[2][3].zi, 1);
    ASSERT_EQ(Ban[2][3].ziHyouzi, 1);
    te_utu(2, 3, 1); // black fills its own territory
    EXPECT_EQ(Ban[2][3].ziHyouzi, 0);
    gameMode = 50;
    headless_clear_log();
    kifuItte(0);
    ASSERT_EQ(Ban[2][3].zi, 1);
    EXPECT_TRUE(drawn(cell19(2, 3, 63, 30, true))) << "the territory mark is not drawn again";
}

TEST_F(Replay, ADirectionOtherThanZeroOrOneEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    empty_board(9);
    EXPECT_EXIT(kifuSaisei(2, 1, 1), ::testing::ExitedWithCode(255), "");
}

} // namespace
