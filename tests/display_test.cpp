// Board and stone pictures, the status panel and the overlays, checked on
// the headless backend's log of what was drawn.
#include "board/ban.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "platform/sjis.h"
#include "records/records.h"
#include "support/diagram.h"
#include "support/session.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string pic(const char* file, int sx, int sy, int sw, int sh, int dx, int dy, int dw = -1,
                int dh = -1) {
    char buf[200];
    std::snprintf(buf, sizeof buf, "image %s %d %d %d %d -> %d %d %d %d", file, sx, sy, sw, sh, dx,
                  dy, dw < 0 ? sw : dw, dh < 0 ? sh : dh);
    return buf;
}

std::vector<std::string> images() {
    return headless_log_lines("image ");
}

// Pictures on the 19-line board: cell size 21, marks of 9 at offset 6.
int cx19(int x) {
    return 220 + (x - 1) * 21;
}
int cy19(int y) {
    return 21 + (y - 1) * 21;
}
std::string stone19(int x, int y, int c) {
    return pic("ISI19.BMP", 0, c == 2 ? 21 : 0, 21, 21, cx19(x), cy19(y));
}
std::string lastMark19(int x, int y, int c) {
    return pic("ISI19.BMP", 63 + 9, c == 1 ? 30 : 21, 9, 9, cx19(x) + 6, cy19(y) + 6);
}
std::string zoneMark19(int x, int y, int c) {
    return pic("ISI19.BMP", 63, c == 1 ? 30 : 21, 9, 9, cx19(x) + 6, cy19(y) + 6);
}

// The analysis of the moves played is replaced by what a test sets by hand.
void clearAnalysis() {
    for (int x = 1; x <= banSize; x++)
        for (int y = 1; y <= banSize; y++)
            Ban[x][y].zi = 0, Ban[x][y].G_rio = 0, Ban[x][y].seki_F = 0;
}

void play(int x, int y) {
    teX = x;
    teY = y;
    te_utu(x, y, teban);
}

class Display : public ::testing::Test {
  protected:
    void SetUp() override {
        headless_reset();
        reset_session();
        hdcMain = 0;
        pictureDir = nullptr;
        kuro_name[0] = siro_name[0] = 0;
        empty_board(19);
        gameMode = 1;
        teban = 1;
        hyouka = 0;
        ziKazu[1] = ziKazu[2] = siniKazu[1] = siniKazu[2] = 0;
        headless_clear_log();
    }
    void TearDown() override {
        gameMode = 0;
        zihyouziMode = 0;
    }
};

TEST_F(Display, FrameAndPanelOf19Lines) {
    banBMPput();
    const std::vector<std::string> v = images();
    ASSERT_EQ(v.size(), 4u + 3u + 19u + 9u);
    EXPECT_EQ(v[0], pic("WAKUYOKO.BMP", 0, 0, 419, 10, 210, 11));
    EXPECT_EQ(v[1], pic("WAKUYOKO.BMP", 0, 0, 419, 10, 210, 420));
    EXPECT_EQ(v[2], pic("WAKUTATE.BMP", 0, 0, 10, 419, 210, 11));
    EXPECT_EQ(v[3], pic("WAKUTATE.BMP", 0, 0, 10, 419, 619, 11));
    EXPECT_EQ(v[4], pic("BACK1.BMP", 0, 0, 190, 125, 10, 20));
    // ten rows of the picture stretched over 130 rows of the window
    EXPECT_EQ(v[5], pic("BACK1.BMP", 0, 125, 190, 10, 10, 150, 190, 130));
    EXPECT_EQ(v[6], pic("BACK1.BMP", 0, 125, 190, 65, 10, 280));
    EXPECT_EQ(v[7], pic("BAN19.BMP", 0, 0, 399, 21, 220, 21));
    EXPECT_EQ(v[8], pic("BAN19.BMP", 0, 42, 399, 21, 220, 399));
    for (int i = 1; i <= 17; i++)
        EXPECT_EQ(v[8 + i], pic("BAN19.BMP", 0, 21, 399, 21, 220, 21 + 21 * i));
    const int stars[9][2] = {{4, 4},   {4, 10}, {4, 16},  {10, 4}, {10, 10},
                             {10, 16}, {16, 4}, {16, 10}, {16, 16}};
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(v[26 + i], pic("ISI19.BMP", 63, 0, 21, 21, cx19(stars[i][0]), cy19(stars[i][1])));
}

TEST_F(Display, StarPointsAndBarePointsOfEachSize) {
    struct Case {
        int size, m, left, top;
        std::vector<std::pair<int, int>> stars; // in drawing order
        std::pair<int, int> inner;              // a point that is no star here
    };
    const Case cases[] = {
        {9, 40, 230, 30, {{5, 5}}, {4, 4}},
        {13, 30, 220, 25, {{4, 4}, {4, 10}, {10, 4}, {7, 7}, {10, 10}}, {4, 7}},
        {19,
         21,
         220,
         21,
         {{4, 4}, {4, 10}, {4, 16}, {10, 4}, {10, 10}, {10, 16}, {16, 4}, {16, 10}, {16, 16}},
         {7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        empty_board(c.size);
        const std::string isi = "ISI" + std::to_string(c.size) + ".BMP";
        const std::string ban = "BAN" + std::to_string(c.size) + ".BMP";
        const int m = c.m, n = c.size;
        auto at = [&](const std::string& f, int sx, int sy, int x, int y) {
            return pic(f.c_str(), sx, sy, m, m, c.left + (x - 1) * m, c.top + (y - 1) * m);
        };
        headless_clear_log();
        banBMPput();
        std::vector<std::string> v = images();
        ASSERT_EQ(v.size(), 7u + n + c.stars.size());
        for (size_t i = 0; i < c.stars.size(); i++)
            EXPECT_EQ(v[7 + n + i], at(isi, 3 * m, 0, c.stars[i].first, c.stars[i].second));

        headless_clear_log();
        akiBMPput(c.inner.first, c.inner.second);
        akiBMPput(1, 1);
        akiBMPput(n, 1);
        akiBMPput(1, n);
        akiBMPput(n, n);
        akiBMPput(5, 1);
        akiBMPput(1, 5);
        akiBMPput(n, 5);
        akiBMPput(5, n);
        v = images();
        ASSERT_EQ(v.size(), 9u);
        EXPECT_EQ(v[0], at(ban, m, m, c.inner.first, c.inner.second));
        EXPECT_EQ(v[1], at(ban, 0, 0, 1, 1));
        EXPECT_EQ(v[2], at(ban, (n - 1) * m, 0, n, 1));
        EXPECT_EQ(v[3], at(ban, 0, 2 * m, 1, n));
        EXPECT_EQ(v[4], at(ban, (n - 1) * m, 2 * m, n, n));
        EXPECT_EQ(v[5], at(ban, m, 0, 5, 1));
        EXPECT_EQ(v[6], at(ban, 0, m, 1, 5));
        EXPECT_EQ(v[7], at(ban, (n - 1) * m, m, n, 5));
        EXPECT_EQ(v[8], at(ban, m, 2 * m, 5, n));
    }
}

TEST_F(Display, StoneSheetCodesOn13Lines) {
    empty_board(13); // cell 30, marks 11 at offset 10
    struct Case {
        int code, sx, sy, size, shift;
    };
    const Case cases[] = {{1, 0, 0, 30, 0},     {2, 0, 30, 30, 0},     {5, 30, 0, 30, 0},
                          {6, 30, 30, 30, 0},   {10, 90, 0, 30, 0},    {22, 90, 41, 11, 10},
                          {23, 90, 30, 11, 10}, {26, 101, 41, 11, 10}, {27, 101, 30, 11, 10},
                          {31, 60, 0, 30, 0},   {32, 60, 30, 30, 0},   {51, 0, 0, 390, 0}};
    for (const Case& c : cases) {
        headless_clear_log();
        ShowMyBMP(100, 200, c.code);
        const char* file = c.code > 50 ? "BAN13.BMP" : "ISI13.BMP";
        const int h = c.code > 50 ? 30 : c.size;
        EXPECT_EQ(images(), std::vector<std::string>{pic(file, c.sx, c.sy, c.size, h, 100 + c.shift,
                                                         200 + c.shift)})
            << "code " << c.code;
    }
    headless_clear_log();
    ShowMyBMP(0, 0, 99); // no such picture: nothing
    EXPECT_TRUE(images().empty());
}

TEST_F(Display, LastMoveMarkMovesToTheNewStone) {
    play(4, 4);
    EXPECT_EQ(images(), (std::vector<std::string>{stone19(4, 4, 1), lastMark19(4, 4, 1)}));
    headless_clear_log();
    play(16, 16);
    EXPECT_EQ(images(), (std::vector<std::string>{stone19(4, 4, 1), stone19(16, 16, 2),
                                                  lastMark19(16, 16, 2)}));
    // a pass draws nothing on the board; the next stone takes the mark off
    // the stone played before the pass
    headless_clear_log();
    te_utu(0, 0, teban);
    EXPECT_TRUE(images().empty());
    headless_clear_log();
    play(10, 10);
    EXPECT_EQ(images(), (std::vector<std::string>{stone19(16, 16, 2), stone19(10, 10, 2),
                                                  lastMark19(10, 10, 2)}));
}

TEST_F(Display, CapturedPreviousStoneIsNotDrawnAgain) {
    play(2, 1); // black
    play(1, 1); // white, in the corner
    headless_clear_log();
    play(1, 2); // black takes it
    EXPECT_EQ(images(), (std::vector<std::string>{pic("BAN19.BMP", 0, 0, 21, 21, 220, 21),
                                                  stone19(1, 2, 1), lastMark19(1, 2, 1)}));
    EXPECT_EQ(agehama[1], 1);
}

TEST_F(Display, AllStonesThenTheMarkOfTheLastRecord) {
    play(5, 3);
    play(3, 5);
    headless_clear_log();
    komasubeteput();
    // rows from the top, columns from the left
    EXPECT_EQ(images(),
              (std::vector<std::string>{stone19(5, 3, 1), stone19(3, 5, 2), lastMark19(3, 5, 2)}));
    te_utu(0, 0, teban);
    headless_clear_log();
    komasubeteput();
    EXPECT_EQ(images(), (std::vector<std::string>{stone19(5, 3, 1), stone19(3, 5, 2)}));
}

TEST_F(Display, OverlayRedrawsOnlyWhatChangedUnlessForced) {
    play(4, 4);   // black
    play(16, 16); // white
    clearAnalysis();
    Ban[1][1].zi = 1;
    Ban[19][19].zi = 2;
    Ban[2][2].zi = 1;
    headless_clear_log();
    zihyouziMode = 11;
    ZIPUT();
    zihyouziMode = 1;
    // forced: every mark and every stone, the last move with its mark, and the
    // previous move again without one
    EXPECT_EQ(images(),
              (std::vector<std::string>{zoneMark19(1, 1, 1), zoneMark19(2, 2, 1), stone19(4, 4, 1),
                                        stone19(4, 4, 1), stone19(16, 16, 2), lastMark19(16, 16, 2),
                                        zoneMark19(19, 19, 2)}));

    // nothing changed: only the previous move is drawn again
    headless_clear_log();
    ZIPUT();
    EXPECT_EQ(images(), std::vector<std::string>{stone19(4, 4, 1)});

    // a point that stops being territory is drawn bare; a new owner is marked
    Ban[2][2].zi = 0;
    Ban[19][19].zi = 1;
    Ban[3][3].zi = 0; // never marked: left alone
    headless_clear_log();
    ZIPUT();
    EXPECT_EQ(images(),
              (std::vector<std::string>{pic("BAN19.BMP", 21, 21, 21, 21, cx19(2), cy19(2)),
                                        stone19(4, 4, 1), zoneMark19(19, 19, 1)}));

    // a dead last move shows its dead picture and the mark; a seki stone its
    // own colour's small mark; value 3-4 its own picture
    Ban[16][16].G_rio = 5;
    Ban[4][4].seki_F = 1;
    headless_clear_log();
    ZIPUT();
    EXPECT_EQ(images(),
              (std::vector<std::string>{stone19(4, 4, 1), zoneMark19(4, 4, 1), zoneMark19(4, 4, 1),
                                        pic("ISI19.BMP", 21, 21, 21, 21, cx19(16), cy19(16)),
                                        lastMark19(16, 16, 2)}));
    Ban[4][4].seki_F = 0;
    Ban[4][4].G_rio = 3;
    headless_clear_log();
    ZIPUT();
    EXPECT_EQ(images(), (std::vector<std::string>{
                            stone19(4, 4, 1), pic("ISI19.BMP", 42, 0, 21, 21, cx19(4), cy19(4)),
                            pic("ISI19.BMP", 42, 0, 21, 21, cx19(4), cy19(4))}));
}

TEST_F(Display, MoveWithTheOverlayOnLeavesTheMarkToTheOverlay) {
    play(4, 4);
    zihyouziMode = 1;
    headless_clear_log();
    play(16, 16);
    // komaBMPput leaves the previous stone alone; the overlay's pass redraws it
    const std::vector<std::string> v = images();
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0], stone19(16, 16, 2));
    EXPECT_EQ(v[1], lastMark19(16, 16, 2));
    const std::string at44 =
        " -> " + std::to_string(cx19(4)) + " " + std::to_string(cy19(4)) + " 21 21";
    int redrawn = 0;
    for (size_t i = 2; i < v.size(); i++)
        if (v[i].find(at44) != std::string::npos) redrawn++;
    EXPECT_GE(redrawn, 1);
}

std::vector<std::string> panelText() {
    std::vector<std::string> out;
    for (const std::string& l : headless_log())
        if (l.rfind("text ", 0) == 0 || l.rfind("text-color ", 0) == 0) out.push_back(l);
    return out;
}

// The line drawn at (x, y), with the text colour in force.
std::string lineAt(int x, int y, std::string* colour = nullptr) {
    std::string col, found;
    const std::string key = "text " + std::to_string(x) + " " + std::to_string(y) + " ";
    for (const std::string& l : panelText()) {
        if (l.rfind("text-color ", 0) == 0) col = l.substr(11);
        if (l.rfind(key, 0) == 0) {
            found = l.substr(key.size());
            if (colour) *colour = col;
        }
    }
    return found;
}

TEST_F(Display, ResultLineFormats) {
    struct Case {
        int hyouka, hantei;
        const char* text;
        const char* colour;
    };
    const Case cases[] = {{0, 0, "黒 0目優勢    ", "ffff00"},
                          {-15, 0, "黒 1目半優勢    ", "ffff00"},
                          {5, 0, "白 0目半優勢    ", "ffff00"},
                          {65, 1, "白 6目半勝ち    ", "ff0000"},
                          {-120, 1, "黒 12目勝ち    ", "ff0000"}};
    for (const Case& c : cases) {
        hyouka = c.hyouka;
        hantei_F = c.hantei;
        headless_clear_log();
        textout(1);
        std::string colour;
        EXPECT_EQ(lineAt(30, 215, &colour), c.text) << c.hyouka;
        EXPECT_EQ(colour, c.colour) << c.hyouka;
        // the judgement leaves the last-move line out
        EXPECT_EQ(lineAt(90, 160).empty(), c.hantei == 1);
    }
}

TEST_F(Display, StartUpPanel) {
    gameMode = 0;
    teban = 0;
    textout(teban);
    const std::vector<std::string> expected = {
        "text-color ffffff",       "text 20 160 0手目   ",
        "text 90 160  白 0 - 0  ", "text 20 190 黒地   0    白地   0",
        "text-color ffff00",       "text 30 215 黒 0目優勢    ",
        "text-color ffffff",       "text 30 240 白の番です",
        "text 32 280 ｼﾛｲｼ",        "text 135 280 ｸﾛｲｼ",
        "text 80 290 ｱｹﾞﾊﾏ",       "text-color 000000",
        "text 35 307   0",         "text-color ffffff",
        "text 135 307   0"};
    std::vector<std::string> v = panelText();
    // names are empty: after the two colour changes of the names nothing is drawn
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0], "text-color 000000");
    EXPECT_EQ(v[1], "text-color 404040");
    EXPECT_EQ(v[2], "text-color 404040");
    v.erase(v.begin(), v.begin() + 3);
    EXPECT_EQ(v, expected);
    // fonts: names, lines, prisoner counts
    std::vector<std::string> fonts = headless_log_lines("font ");
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_NE(fonts[0].find(" 19 700 ＭＳ 明朝"), std::string::npos);
    EXPECT_NE(fonts[1].find(" 16 500 ＭＳ 明朝"), std::string::npos);
    EXPECT_NE(fonts[2].find(" 20 500 ＭＳ 明朝"), std::string::npos);
}

TEST_F(Display, NamesWithShadowAndHighlight) {
    std::strcpy(kuro_name, "\x8b\x4d\x95\xfb"); // 貴方 in Shift-JIS
    utf8_to_sjis("碁天丸", siro_name, 20);
    play(4, 4); // black played: white's turn
    const std::vector<std::string> v = panelText();
    ASSERT_GE(v.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 7),
              (std::vector<std::string>{
                  "text-color 000000", "text 52 83 貴方", "text 52 112 碁天丸", "text-color 404040",
                  "text 50 81 貴方", "text-color fa0000", "text 50 110 碁天丸"}));
    EXPECT_EQ(lineAt(20, 160), "1手目   ");
    EXPECT_EQ(lineAt(90, 160), " 白 4 - 4  ");
    EXPECT_EQ(lineAt(30, 240), "白の番です");
    gameMode = 50;
    headless_clear_log();
    textout(1);
    EXPECT_EQ(lineAt(30, 240), "棋譜再生");
    EXPECT_EQ(lineAt(90, 160), " 黒 4 - 4  ");
}

// A name kept from an SGF record is drawn whole, smaller when it is long.
TEST_F(Display, RecordNamesDrawnWhole) {
    utf8_to_sjis("이세돌", kuro_name, 20);
    std::strcpy(kuro_name_utf8, "이세돌");
    std::strcpy(siro_name_utf8, "古力古力古力古力古力古力古力");
    utf8_to_sjis(siro_name_utf8, siro_name, 20);
    textout(1);
    const std::vector<std::string> v = panelText();
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[1], "text 52 83 이세돌");
    EXPECT_EQ(v[2], "text 52 112 古力古力古力古力古力古力古力");
    const std::vector<std::string> fonts = headless_log_lines("font ");
    ASSERT_GE(fonts.size(), 2u);
    EXPECT_EQ(fonts[1].find(" 19 700 "), std::string::npos) << fonts[1];
}

TEST_F(Display, TerritoryLineSubtractsPrisonersAndDeadStones) {
    ziKazu[1] = 40, ziKazu[2] = 31;
    agehama[1] = 3, agehama[2] = 12;
    siniKazu[1] = 2, siniKazu[2] = 5;
    textout(1);
    EXPECT_EQ(lineAt(20, 190), "黒地  26    白地  23");
    EXPECT_EQ(lineAt(35, 307), "  3");
    EXPECT_EQ(lineAt(135, 307), " 12");
    EXPECT_EQ(lineAt(30, 240), "黒の番です");
    hyouzi_F = 0; // the look-ahead's take-back: nothing at all
    headless_clear_log();
    textout(1);
    EXPECT_TRUE(headless_log().empty());
}

TEST_F(Display, CoordinatesOn19Lines) {
    zahyouOUT();
    const std::vector<std::string> v = headless_log_lines("text ");
    ASSERT_EQ(v.size(), 38u);
    EXPECT_EQ(v[0], "text 215 3   1 ");
    EXPECT_EQ(v[18], "text 593 3  19 ");
    EXPECT_EQ(v[19], "text 195 21   1 ");
    EXPECT_EQ(v[37], "text 195 399  19 ");
    EXPECT_EQ(headless_log_lines("bk-mode "), std::vector<std::string>{"bk-mode 1"});
}

TEST_F(Display, PicturesAreFoundFromAnotherDirectory) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir("/"), 0);
    ShowMyBMP(10, 20, 85);
    ASSERT_EQ(chdir(cwd), 0);
    EXPECT_EQ(images(), std::vector<std::string>{pic("BACK1.BMP", 0, 0, 190, 125, 10, 20)});
}

// Message boxes print to stderr in a dying child, so the death tests can
// match them.
void printBoxes() {
    headless_on_message_box([](const char* text, const char* caption, int) {
        std::fprintf(stderr, "box caption=%s text=%s\n", caption, text);
        return 1;
    });
}

// The numbers written, in drawing order: colour and text.
std::vector<std::string> numbers() {
    std::vector<std::string> out;
    std::string colour;
    for (const std::string& l : headless_log()) {
        if (l.rfind("text-color ", 0) == 0) colour = l.substr(11);
        if (l.rfind("text ", 0) == 0) out.push_back(colour + " " + l.substr(l.rfind(' ') + 1));
    }
    return out;
}

TEST_F(Display, MoveNumbersOnTheStonesOfTheMovesShown) {
    // a stone of the start position carries no number
    Ban[10][10].iro = Ban[10][10].iro_banmen = 1;
    ban_zenkousin();
    play(2, 1);   // 1 black
    play(1, 1);   // 2 white
    play(1, 2);   // 3 black takes it
    play(3, 1);   // 4 white
    play(1, 1);   // 5 black plays the point again
    play(15, 15); // 6 white
    headless_clear_log();
    tejunOUT();
    const std::string n = "ff2020 ", last = "0080ff ";
    EXPECT_EQ(numbers(),
              (std::vector<std::string>{n + "5", n + "1", n + "4", n + "3", last + "6"}));
    // each number inside its stone's cell
    const std::vector<std::string> texts = headless_log_lines("text ");
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(texts[0].c_str(), "text %d %d", &x, &y), 2);
    EXPECT_GE(x, cx19(1));
    EXPECT_LT(x + 5, cx19(2));
    EXPECT_GE(y, cy19(1));
    EXPECT_LT(y + 10, cy19(2));

    // a record stepped back shows the numbers up to the move shown; a pass
    // highlights none
    gameMode = 50;
    kifuSaisei(0, 1, 1);
    headless_clear_log();
    tejunOUT();
    EXPECT_EQ(numbers(), (std::vector<std::string>{last + "5", n + "1", n + "4", n + "3"}));
    kifuSaisei(1, 1, 1);
    te_utu(0, 0, 2);
    headless_clear_log();
    tejunOUT();
    EXPECT_EQ(numbers(), (std::vector<std::string>{n + "5", n + "1", n + "4", n + "3", n + "6"}));
}

TEST_F(Display, GuardsEndTheProgram) {
    struct Case {
        void (*draw)();
        const char* message;
    };
    const Case lookAhead[] = {
        {[] { ShowMyBMP(0, 0, 1); }, "caption=Error text=ShowMyBMP sakiyomi_F Error"},
        {[] { isiBMPput(1, 1, 1); }, "caption=Error text=ShowMyBMP sakiyomi_F Error"},
        {[] { komasubeteput(); }, "caption=Error text=komasubeteput sakiyomi_F Error"},
        {[] { textout(1); }, "caption=Error text=textout sakiyomi_F Error"},
        {[] { hyouziOUT(); }, "caption=Error text=hyouziOUT sakiyomi_F Error"},
        {[] { ZIPUT(); }, "caption=Error text=ZIPUT sakiyomi_F Error"},
        {[] { tejunOUT(); }, "caption=Error text=tejunOUT sakiyomi_F Error"},
    };
    for (const Case& c : lookAhead)
        EXPECT_EXIT(
            {
                printBoxes();
                sakiyomi_F = 1;
                c.draw();
            },
            ::testing::ExitedWithCode(255), c.message);

    // with the display flag off the panel and the overlay stay silent
    sakiyomi_F = 1;
    hyouzi_F = 0;
    textout(1);
    ZIPUT();
    sakiyomi_F = 0;
    hyouzi_F = 1;
    EXPECT_TRUE(headless_log().empty());

    EXPECT_EXIT(
        {
            printBoxes();
            if (chdir("/") != 0) std::exit(3);
            pictureDir = "/nonexistent/";
            ShowMyBMP(0, 0, 1);
        },
        ::testing::ExitedWithCode(0), "caption=メッセージ text=LoadBitmap Error");

    EXPECT_EXIT(
        {
            printBoxes();
            play(4, 4);
            kifu[1].x = 20; // a broken record
            play(5, 5);
        },
        ::testing::ExitedWithCode(255), "caption=メッセージ text=komaBMPputエラー");
}

} // namespace
