// Game set-up and the turn loop on the headless backend: message boxes are
// answered here and their texts and captions checked.
#include "board/ban.h"
#include "board/ban_check.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "support/diagram.h"
#include "support/session.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char* const kPassEnd = "お互いにパスしたので対局を終了します。";
const char* const kComPass = "パスします";
const char* const kKou = "コウです。\nそこには打てません。";
const char* const kNoRecord = "先に棋譜ファイルを読み込んで下さい。";
const char* const kLimit = "手数が上限の500手に達したので対局を終了します。";

struct Box {
    std::string text, caption;
    bool operator==(const Box& o) const { return text == o.text && caption == o.caption; }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.caption << "] " << b.text;
}

long pos(int px, int py) {
    return static_cast<long>((py & 0xffff) << 16 | (px & 0xffff));
}

class Game : public ::testing::Test {
  protected:
    std::vector<Box> boxes;
    // Runs inside every message box, after it has been logged in boxes.
    std::function<void()> underBox;

    void SetUp() override {
        headless_reset();
        reset_session();
        ban_reset();
        headless_on_message_box([this](const char* text, const char* caption, int) {
            boxes.push_back({text, caption});
            if (underBox) underBox();
            return 1;
        });
    }

    // A new game from the dialog choices.
    void newGame(int ban, int teai, int kuro = 0, int siro = 0) {
        banSel = ban;
        teaiSel = teai;
        kuroSel = kuro;
        siroSel = siro;
        ASSERT_EQ(taikyoku_kaisi(0), 1);
    }

    // Pixel inside the band of point (x, y).
    long pointPos(int x, int y) const {
        return pos(banLeft + (x - 1) * masuHaba + masuHaba / 2,
                   banTop + (y - 1) * masuHaba + masuHaba / 2);
    }

    int blackStones() const {
        int n = 0;
        for (int x = 1; x <= banSize; x++)
            for (int y = 1; y <= banSize; y++) n += Ban[x][y].iro == 1;
        return n;
    }

    // The record as if n - 1 moves had been played, the last a pass; then
    // move n is played for real at (1, 1).
    void playedUpTo(int n) {
        tesuu = kifuLen = n - 2;
        kifuPtr = &kifu[tesuu];
        te_utu(0, 0, teban);
        te_utu(1, 1, teban);
        ASSERT_EQ(tesuu, n);
    }

    void expectEnded() {
        EXPECT_EQ(syuukyoku_F, 1);
        EXPECT_EQ(teisi_F, 1);
        EXPECT_EQ(nyuuryoku_F, 0);
    }
};

struct Stone {
    int x, y;
};

TEST_F(Game, HandicapStonesStandOnTheirPoints) {
    struct Case {
        int banSel, teai;
        std::vector<Stone> stones;
    } cases[] = {
        {2,
         9,
         {{16, 4}, {4, 16}, {4, 4}, {16, 16}, {10, 10}, {4, 10}, {16, 10}, {10, 4}, {10, 16}}},
        {1, 4, {{10, 4}, {4, 10}, {4, 4}, {10, 10}}},
        {1, 5, {{10, 4}, {4, 10}, {4, 4}, {10, 10}, {7, 7}}},
        // 9 lines: the 3-3 points, then the sides and the centre of the third line.
        {0, 2, {{7, 3}, {3, 7}}},
        {0, 5, {{7, 3}, {3, 7}, {3, 3}, {7, 7}, {5, 5}}},
        {0, 9, {{7, 3}, {3, 7}, {3, 3}, {7, 7}, {5, 5}, {3, 5}, {7, 5}, {5, 3}, {5, 7}}},
        {2, 0, {}},
        {2, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "banSel " << c.banSel << " teaiSel " << c.teai);
        newGame(c.banSel, c.teai);
        EXPECT_EQ(blackStones(), static_cast<int>(c.stones.size()));
        for (const Stone& s : c.stones) {
            EXPECT_EQ(Ban[s.x][s.y].iro, 1) << s.x << "," << s.y;
            EXPECT_EQ(Ban[s.x][s.y].iro_banmen, 1) << s.x << "," << s.y;
        }
        char why[200];
        EXPECT_TRUE(ban_check(why, sizeof why)) << why;
        EXPECT_EQ(tesuu, 0);
    }
    // Every count from two to nine places exactly that many stones.
    for (int ban : {0, 1, 2})
        for (int n = 2; n <= 9; n++) {
            newGame(ban, n);
            EXPECT_EQ(blackStones(), n) << "banSel " << ban << " teaiSel " << n;
        }
}

TEST_F(Game, KomiAndFirstPlayer) {
    struct Case {
        int keizoku, teai, siroSente, komi, teban;
    } cases[] = {
        {0, 0, 0, 55, 1},
        {0, 1, 0, 0, 1},
        {0, 2, 0, 0, 2},
        {0, 9, 0, 0, 2},
        {0, 0, 1, 55, 1}, // the continue dialog's choice does not count for a new
                          // game
        {1, 0, 0, 55, 1},
        {1, 0, 1, 55, 2},
        {1, 1, 0, 0, 1},
        {1, 1, 1, 0, 2},
        {1, 2, 0, 0, 2},
        {1, 5, 1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keizoku " << c.keizoku << " teaiSel " << c.teai
                                        << " siroSente_F " << c.siroSente);
        teaiSel = c.teai;
        siroSente_F = c.siroSente;
        kuroSente_F = 1 - c.siroSente;
        ASSERT_EQ(taikyoku_kaisi(c.keizoku), 1);
        EXPECT_EQ(komi, c.komi);
        EXPECT_EQ(teban, c.teban);
        EXPECT_EQ(sente, c.teban);
    }
}

TEST_F(Game, ContinuedGameKeepsBoardAndRecord) {
    newGame(0, 0);
    ban_click(pointPos(3, 3));
    ban_click(pointPos(5, 5));
    pass_syori();
    pass_syori();
    expectEnded();
    // The size chosen now is not used: a continued game keeps the board.
    banSel = 2;
    ASSERT_EQ(taikyoku_kaisi(1), 1);
    EXPECT_EQ(banSize, 9);
    EXPECT_EQ(masuHaba, 40);
    EXPECT_EQ(tesuu, 3);
    EXPECT_EQ(Ban[3][3].iro, 1);
    EXPECT_EQ(Ban[5][5].iro, 2);
    EXPECT_EQ(syuukyoku_F, 0);
    EXPECT_EQ(nyuuryoku_F, 1);
    // The next move overwrites what followed the current move.
    ban_click(pointPos(7, 7));
    EXPECT_EQ(tesuu, 4);
    EXPECT_EQ(kifuLen, 4);
    EXPECT_EQ(Ban[7][7].iro, 1);
}

TEST_F(Game, NewGameStartsAnEmptyRecord) {
    newGame(0, 0);
    ban_click(pointPos(3, 3));
    ban_click(pointPos(5, 5));
    ASSERT_EQ(kifuLen, 2);
    newGame(0, 0);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(kifuLen, 0);
}

TEST_F(Game, PlayersDecideModeAndFlags) {
    struct Case {
        int kuro, siro, mode, teisi, nyuuryoku;
    } cases[] = {
        {0, 0, 1, 1, 1},
        {0, 2, 2, 0, 1},
        {3, 0, 3, 0, 1},
        {1, 3, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kuroSel " << c.kuro << " siroSel " << c.siro);
        playerLevel[1] = playerLevel[2] = 7;
        saisei_F = 1;
        newGame(2, 0, c.kuro, c.siro);
        EXPECT_EQ(gameMode, c.mode);
        EXPECT_EQ(teisi_F, c.teisi);
        EXPECT_EQ(nyuuryoku_F, c.nyuuryoku);
        EXPECT_EQ(syuukyoku_F, 0);
        EXPECT_EQ(saisei_F, 0);
        EXPECT_EQ(playerKind[1], c.kuro ? 1 : 0);
        EXPECT_EQ(playerKind[2], c.siro ? 1 : 0);
        // A human colour keeps the level it had.
        EXPECT_EQ(playerLevel[1], c.kuro ? c.kuro : 7);
        EXPECT_EQ(playerLevel[2], c.siro ? c.siro : 7);
    }
}

TEST_F(Game, StartUpValuesAndStarPoints) {
    // The values a fresh run starts with (the fixture sets the same).
    EXPECT_EQ(banSel, 2);
    EXPECT_EQ(kuroSente_F, 1);
    EXPECT_EQ(siroSente_F, 0);
    for (int n : {9, 13, 19}) {
        banSize = n;
        kifu_reset();
        const int f = n - 3;
        EXPECT_EQ(hosiX[0], 4);
        EXPECT_EQ(hosiY[0], 4);
        EXPECT_EQ(hosiX[1], f);
        EXPECT_EQ(hosiY[1], 4);
        EXPECT_EQ(hosiX[2], 4);
        EXPECT_EQ(hosiY[2], f);
        EXPECT_EQ(hosiX[3], f);
        EXPECT_EQ(hosiY[3], f);
    }
}

TEST_F(Game, ClickBandsOfEveryBoardSize) {
    struct Case {
        int size, px, py, x, y; // x == 0: off the board
    } cases[] = {
        {19, 220, 21, 1, 1},  {19, 240, 41, 1, 1},    {19, 241, 42, 2, 2},  {19, 618, 419, 19, 19},
        {19, 619, 100, 0, 0}, {19, 219, 100, 0, 0},   {19, 300, 20, 0, 0},  {19, 300, 420, 0, 0},
        {19, -5, 100, 0, 0},  {19, 300, -3, 0, 0},    {13, 220, 25, 1, 1},  {13, 249, 54, 1, 1},
        {13, 250, 55, 2, 2},  {13, 609, 414, 13, 13}, {13, 610, 100, 0, 0}, {13, 300, 415, 0, 0},
        {9, 230, 30, 1, 1},   {9, 269, 69, 1, 1},     {9, 270, 70, 2, 2},   {9, 589, 389, 9, 9},
        {9, 590, 100, 0, 0},  {9, 229, 100, 0, 0},    {9, 300, 29, 0, 0},   {9, 300, 390, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " lines, pixel " << c.px << "," << c.py);
        banSize = c.size;
        layout_set();
        teX = teY = 77;
        const int r = click_ban(pos(c.px, c.py));
        if (c.x == 0) {
            EXPECT_EQ(r, 0);
            EXPECT_EQ(teX, 77);
            EXPECT_EQ(teY, 77);
        } else {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(teX, c.x);
            EXPECT_EQ(teY, c.y);
        }
    }
}

TEST_F(Game, LayoutNumbers) {
    struct Case {
        int size, left, top, masu, haba;
    } cases[] = {{19, 220, 21, 21, 378}, {13, 220, 25, 30, 360}, {9, 230, 30, 40, 320}};
    for (const Case& c : cases) {
        banSize = c.size;
        layout_set();
        EXPECT_EQ(banLeft, c.left);
        EXPECT_EQ(banTop, c.top);
        EXPECT_EQ(masuHaba, c.masu);
        EXPECT_EQ(banHaba, c.haba);
    }
    // Any other size leaves the numbers alone.
    banSize = 11;
    layout_set();
    EXPECT_EQ(banLeft, 230);
    EXPECT_EQ(masuHaba, 40);
}

TEST_F(Game, KoRetakeIsRefusedWithAMessage) {
    newGame(0, 1);
    // clang-format off
    set_position(0, R"(
        .........
        ..XO.....
        .X.XO....
        ..XO.....
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    teban = 2;
    ban_click(pointPos(3, 3)); // white takes the ko
    ASSERT_EQ(Ban[4][3].iro, 0);
    ASSERT_EQ(tesuu, 1);
    ASSERT_EQ(teban, 1);
    EXPECT_TRUE(boxes.empty());

    EXPECT_EQ(hito_utu(pointPos(4, 3)), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{kKou, "メッセージ"}));
    EXPECT_EQ(kou_F, 0);

    // Through the click handler: nothing is played.
    ban_click(pointPos(4, 3));
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(teban, 1);

    // An occupied point and a click off the board are ignored in silence.
    ban_click(pointPos(3, 2));
    ban_click(pos(5, 5));
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(tesuu, 1);

    // Elsewhere the move is played, and then the ko may be taken back.
    ban_click(pointPos(8, 8));
    ban_click(pointPos(8, 7));
    ban_click(pointPos(4, 3));
    EXPECT_EQ(Ban[4][3].iro, 1);
    EXPECT_EQ(Ban[3][3].iro, 0);
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(Game, ClicksTakenOnlyWhileInputIsOpen) {
    newGame(0, 0);
    nyuuryoku_F = 0;
    ban_click(pointPos(5, 5));
    EXPECT_EQ(tesuu, 0);
    nyuuryoku_F = 1;
    syuukyoku_F = 1;
    ban_click(pointPos(5, 5));
    EXPECT_EQ(tesuu, 0);
    syuukyoku_F = 0;
    ban_click(pointPos(5, 5));
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(Ban[5][5].iro, 1);
    // In position editing the click goes to the editor and plays nothing.
    gameMode = 10;
    ban_click(pointPos(6, 6));
    EXPECT_EQ(tesuu, 1);
}

TEST_F(Game, PassThenPassEndsTheGame) {
    newGame(2, 0);
    ASSERT_EQ(gameMode, 1);
    pass_syori(); // a first pass is recorded and ends nothing
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(kifu[1].x, 0);
    EXPECT_EQ(kifu[1].y, 0);
    EXPECT_EQ(kifu[1].iro, 1);
    EXPECT_EQ(teban, 2);
    EXPECT_EQ(syuukyoku_F, 0);
    EXPECT_EQ(teisi_F, 0);

    // The box of the second pass comes with the computer already paused and
    // the board still open; it closes input after the box.
    underBox = [] {
        EXPECT_EQ(teisi_F, 1);
        EXPECT_EQ(syuukyoku_F, 1);
        EXPECT_EQ(nyuuryoku_F, 1);
    };
    pass_syori();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{kPassEnd, "碁天丸"}));
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(kifuLen, 1);
    EXPECT_EQ(teban, 2);
    expectEnded();

    // A third press shows the message again and records nothing.
    underBox = nullptr;
    pass_syori();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], (Box{kPassEnd, "碁天丸"}));
    EXPECT_EQ(tesuu, 1);
    expectEnded();
    ban_click(pointPos(4, 4));
    EXPECT_EQ(tesuu, 1);
}

TEST_F(Game, ComputerPassMessageOnlyAgainstAHuman) {
    struct Case {
        int mode, teban;
        bool box;
    } cases[] = {{1, 1, false}, {1, 2, false}, {2, 1, false}, {2, 2, true},
                 {3, 1, true},  {3, 2, false}, {4, 1, false}, {4, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " teban " << c.teban);
        empty_board(9);
        boxes.clear();
        gameMode = c.mode;
        teban = c.teban;
        teisi_F = 1;
        // Shown before the pass is recorded, with the computer paused.
        underBox = [] {
            EXPECT_EQ(tesuu, 0);
            EXPECT_EQ(teisi_F, 1);
        };
        pass_syori();
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0], (Box{kComPass, "碁天丸"}));
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(tesuu, 1);
        EXPECT_EQ(teban, 3 - c.teban);
        EXPECT_EQ(teisi_F, 0);
    }
}

// Black everywhere but nine single-point eyes of one string: white has no
// legal move, so whatever the move generator knows, a white computer passes.
void whiteCannotMove() {
    // clang-format off
    set_position(0, R"(
        XXXXXXXXX
        X.XX.XX.X
        XXXXXXXXX
        XXXXXXXXX
        X.XX.XX.X
        XXXXXXXXX
        XXXXXXXXX
        X.XX.XX.X
        XXXXXXXXX
    )");
    // clang-format on
}

TEST_F(Game, TickLetsTheComputerMove) {
    newGame(0, 0, 1, 2); // computer against computer
    ASSERT_EQ(gameMode, 4);
    tick(); // black's turn: a move or a pass, recorded for black
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(kifu[1].iro, 1);
    EXPECT_EQ(teban, 2);
    // Stopped: no tick moves again.
    com_teisi();
    EXPECT_EQ(teisi_F, 1);
    EXPECT_EQ(saisei_F, 0);
    tick();
    EXPECT_EQ(tesuu, 1);

    // A human to move: the tick waits.
    newGame(0, 0, 0, 1);
    tick();
    EXPECT_EQ(tesuu, 0);
    ban_click(pointPos(3, 3));
    ASSERT_EQ(teban, 2);
    tick();
    EXPECT_EQ(tesuu, 2);
    EXPECT_EQ(kifu[2].iro, 2);
    EXPECT_EQ(teban, 1);
    // The tick does not look at the mode: a computer colour with the
    // computer running moves in any mode, and the turn stays with it.
    ban_click(pointPos(7, 7));
    ASSERT_EQ(tesuu, 3);
    gameMode = 0;
    tick();
    EXPECT_EQ(tesuu, 4);
    EXPECT_EQ(kifu[4].iro, 2);
    EXPECT_EQ(teban, 2);
}

TEST_F(Game, TickUnderAMessageBoxStartsNoComputerTurn) {
    newGame(0, 0, 0, 3); // white is the computer
    whiteCannotMove();
    teban = 2;
    int nested = 0;
    underBox = [&] {
        nested++;
        EXPECT_EQ(tesuu, 0);
        tick();
    };
    tick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{kComPass, "碁天丸"}));
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(kifu[1].x, 0);
    EXPECT_EQ(teban, 1);
    EXPECT_EQ(teisi_F, 0);

    // Black passes first, then the computer's pass ends the game under its box.
    whiteCannotMove();
    teban = 1;
    pass_syori();
    ASSERT_EQ(tesuu, 1);
    ASSERT_EQ(boxes.size(), 1u);
    underBox = [&] {
        nested++;
        tick();
    };
    tick();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], (Box{kPassEnd, "碁天丸"}));
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(tesuu, 1);
    expectEnded();
    tick();
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(Game, ReplayTickOutsideReplayMode) {
    newGame(0, 0);
    saisei_F = 1;
    underBox = [&] {
        EXPECT_EQ(saisei_F, 0);
        tick();
    };
    tick();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{kNoRecord, "OK"}));
    EXPECT_EQ(saisei_F, 0);
    // In replay mode it steps and shows nothing.
    gameMode = 50;
    saisei_F = 1;
    tick();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(saisei_F, 0); // at the end of an empty record
}

TEST_F(Game, TakeBackAtMoveOne) {
    newGame(0, 0);
    ban_click(pointPos(5, 5));
    ASSERT_EQ(teban, 2);
    matta();
    EXPECT_EQ(teban, 2);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(kifuLen, 0);
    EXPECT_EQ(Ban[5][5].iro, 0);
    EXPECT_EQ(kifuLen, 0);
    EXPECT_EQ(syuukyoku_F, 0);
    EXPECT_EQ(nyuuryoku_F, 1);
}

TEST_F(Game, TakeBackAfterTwoPassesKeepsTheGameEnded) {
    newGame(0, 0);
    ban_click(pointPos(5, 5));
    ban_click(pointPos(6, 6));
    pass_syori();
    pass_syori();
    expectEnded();
    ASSERT_EQ(tesuu, 3);
    matta();
    expectEnded();
    EXPECT_EQ(teban, 2);
    EXPECT_EQ(kifuLen, tesuu);
    ban_click(pointPos(4, 4));
    tick();
    EXPECT_EQ(kifuLen, tesuu);
    EXPECT_EQ(Ban[4][4].iro, 0);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(Ban[5][5].iro, 1);
    EXPECT_EQ(Ban[6][6].iro, 0);
}

TEST_F(Game, TakeBackMarksTheLastStoneEvenBehindAPass) {
    newGame(2, 0);
    ban_click(pointPos(4, 4));
    ban_click(pointPos(16, 16));
    pass_syori();
    ban_click(pointPos(10, 10));
    ban_click(pointPos(3, 3));
    headless_clear_log();
    isiBMPput(16, 16, 2 + 25);
    const std::vector<std::string> mark = headless_log_lines("image ");
    ASSERT_FALSE(mark.empty());
    headless_clear_log();
    matta();
    EXPECT_EQ(tesuu, 3);
    EXPECT_EQ(kifuLen, 3);
    EXPECT_EQ(teban, 2);
    const std::vector<std::string> drawn = headless_log_lines("image ");
    ASSERT_GE(drawn.size(), mark.size());
    EXPECT_TRUE(std::equal(mark.begin(), mark.end(), drawn.end() - mark.size()))
        << "the mark of (16, 16) is not the last picture drawn";
}

TEST_F(Game, RecordLimitEndsTheGame) {
    newGame(0, 0);
    playedUpTo(499);
    ASSERT_EQ(teban, 1);
    underBox = [] { EXPECT_EQ(teisi_F, 1); };
    ban_click(pointPos(5, 5));
    EXPECT_EQ(tesuu, 500);
    EXPECT_EQ(Ban[5][5].iro, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{kLimit, "碁天丸"}));
    expectEnded();

    // Nothing more is recorded: a click, a pass (the message again).
    ban_click(pointPos(6, 6));
    EXPECT_EQ(boxes.size(), 1u);
    pass_syori();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], (Box{kLimit, "碁天丸"}));
    EXPECT_EQ(tesuu, 500);
    expectEnded();

    // Continuing at move 500 shows the message at once.
    ASSERT_EQ(taikyoku_kaisi(1), 1);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2], (Box{kLimit, "碁天丸"}));
    expectEnded();
    EXPECT_EQ(tesuu, 500);

    // A take-back keeps the game ended: no pass, click or computer move.
    matta();
    const int t = tesuu;
    expectEnded();
    pass_syori();
    EXPECT_EQ(tesuu, t);
    EXPECT_EQ(boxes.back(), (Box{kLimit, "碁天丸"}));
    ban_click(pointPos(7, 7));
    playerKind[teban] = 1;
    tick();
    EXPECT_EQ(tesuu, t);
    EXPECT_EQ(Ban[7][7].iro, 0);
}

TEST_F(Game, RecordLimitForComputerAndPass) {
    // The computer's pass as move 500.
    newGame(0, 0, 1, 1);
    playedUpTo(499);
    tick();
    EXPECT_EQ(tesuu, 500);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{kLimit, "碁天丸"}));
    expectEnded();
    tick();
    EXPECT_EQ(boxes.size(), 1u);

    // A human's pass as move 500, and a new game plays again.
    boxes.clear();
    newGame(0, 0);
    playedUpTo(499);
    pass_syori();
    EXPECT_EQ(tesuu, 500);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (Box{kLimit, "碁天丸"}));
    newGame(0, 0);
    EXPECT_EQ(jougen_F, 0);
    ban_click(pointPos(5, 5));
    pass_syori();
    EXPECT_EQ(tesuu, 2);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(Game, ContinuedGameBelowTheLimitPlaysOn) {
    newGame(0, 0);
    playedUpTo(500 - 2);
    pass_syori();
    pass_syori();
    expectEnded();
    ASSERT_EQ(taikyoku_kaisi(1), 1);
    EXPECT_EQ(syuukyoku_F, 0);
    EXPECT_EQ(nyuuryoku_F, 1);
    ban_click(pointPos(5, 5));
    EXPECT_EQ(tesuu, 500);
    EXPECT_EQ(boxes.back(), (Box{kLimit, "碁天丸"}));
}

} // namespace
