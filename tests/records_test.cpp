// Record and position files: layouts byte for byte, the readers' checks, the
// file menu commands.
#include "board/ban.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/records.h"
#include "support/diagram.h"
#include "support/game_record.h"
#include "support/session.h"
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {

struct Box {
    std::string text, caption;
};

class Records : public ::testing::Test {
  protected:
    std::string dir;
    std::vector<Box> boxes;

    void SetUp() override {
        headless_reset();
        reset_session();
        headless_on_message_box([this](const char* t, const char* c, int) {
            boxes.push_back({t, c});
            return 1;
        });
        dir = temp_folder();
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << cmd;
    }
    std::string path(const char* name) { return dir + "/" + name; }
    // The file dialogs of the headless backend choose this path.
    void choose(const std::string& p) {
        headless_on_file_dialog([p](int, const char*, std::string& out) {
            out = p;
            return true;
        });
    }
    void save(const std::string& p, int kind) {
        std::snprintf(fileName, sizeof fileName, "%s", p.c_str());
        ASSERT_EQ(fileSave(hWndMain, kind), 1);
    }
    // The game's record as a save writes it, to compare the whole of it.
    std::string resaved() {
        const std::string p = path("resaved.kf1");
        char keep[sizeof fileName];
        std::memcpy(keep, fileName, sizeof keep);
        std::snprintf(fileName, sizeof fileName, "%s", p.c_str());
        const int ok = fileSave(hWndMain, 2);
        std::memcpy(fileName, keep, sizeof keep);
        EXPECT_EQ(ok, 1);
        return read_bytes(p);
    }
    std::string texts() const {
        std::string s;
        for (const Box& b : boxes) s += "[" + b.caption + "] " + b.text + "\n";
        return s;
    }
};

// Everything a load may change.
struct State {
    Snapshot snap;
    std::string kuro, siro;
    int mode, komi_, nyuuryoku, saisei, syuukyoku;
    State() { take(); }
    void take() {
        snap.take();
        kuro = kuro_name, siro = siro_name;
        mode = gameMode, komi_ = komi, nyuuryoku = nyuuryoku_F, saisei = saisei_F;
        syuukyoku = syuukyoku_F;
    }
    std::string diff() const {
        State now;
        std::string d = snap.diff(now.snap);
        if (kuro != now.kuro || siro != now.siro) d += " names";
        if (mode != now.mode) d += " gameMode";
        if (komi_ != now.komi_) d += " komi";
        if (nyuuryoku != now.nyuuryoku || saisei != now.saisei || syuukyoku != now.syuukyoku)
            d += " flags";
        return d;
    }
};

// A game in progress that a bad file must not disturb.
void some_game() {
    empty_board(9);
    play_game(20, 7);
    std::strcpy(kuro_name, "kuro");
    std::strcpy(siro_name, "siro");
    komi = 55;
    gameMode = 1;
    nyuuryoku_F = 1;
}

std::string board_section(int n, const std::vector<std::string>& rows = {}) {
    std::string s;
    for (int x = 0; x <= n + 1; x++) {
        for (int y = 0; y <= n + 1; y++) {
            int v = (x == 0 || y == 0 || x == n + 1 || y == n + 1) ? 3 : 0;
            if (v == 0 && !rows.empty()) {
                const char ch = rows[y - 1][x - 1];
                v = ch == 'X' ? 1 : ch == 'O' ? 2 : 0;
            }
            char f[8];
            std::snprintf(f, sizeof f, "%2d", v);
            s += f;
        }
        s += "\r\n";
    }
    return s;
}

const std::vector<std::string> CAPTURE = {"OX.......", "X........", ".........",
                                          ".........", ".........", ".........",
                                          ".........", ".........", "........."};

TEST_F(Records, RecordLayoutByteForByte) {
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
    std::strcpy(kuro_name, "黒");
    te_utu(1, 2, 1); // captures (1, 1)
    te_utu(0, 0, 2);
    save(path("a.kf1"), 2);
    std::string expect = "黒\r\n\r\n 9   2  0\r\n";
    expect += board_section(9, {"OX.......", ".........", ".........", ".........", ".........",
                                ".........", ".........", ".........", "........."});
    expect += " 1  1, 2   1\r\n  1, 1\r\n 2  0, 0   0\r\n";
    EXPECT_EQ(read_bytes(path("a.kf1")), expect);
    EXPECT_EQ(kifuPtr, &kifu[2]);
}

TEST_F(Records, PositionLayoutByteForByte) {
    // clang-format off
    set_position(0, R"(
        .X.......
        O........
        .........
        .........
        .........
        .........
        .........
        .........
        .........
    )");
    // clang-format on
    save(path("p.ban"), 1);
    const std::string got = read_bytes(path("p.ban"));
    EXPECT_EQ(got, " 9\r\n" + board_section(9, {".X.......", "O........", ".........", ".........",
                                                ".........", ".........", ".........", ".........",
                                                "........."}));
    // 12 lines: the size, then 11 lines of 22 characters.
    EXPECT_EQ(got.size(), 4u + 11u * 24u);
}

TEST_F(Records, HeaderLines) {
    empty_board(9);
    save(path("e.kf1"), 2);
    const std::string e = read_bytes(path("e.kf1"));
    EXPECT_EQ(e.substr(0, 15), "\r\n\r\n 9   0  0\r\n");
    // Move 0: the header and the board section only.
    EXPECT_EQ(e.size(), 4u + 11u + 11u * 24u);

    empty_board(19);
    play_game(52, 3);
    komi = 55;
    save(path("f.kf1"), 2);
    EXPECT_EQ(read_bytes(path("f.kf1")).substr(4, 11), "19  52 55\r\n");
}

TEST_F(Records, HandicapGameRoundTripsByteForByte) {
    std::vector<std::string> rows(19, std::string(19, '.'));
    for (auto [x, y] : {std::pair{16, 4}, {4, 16}, {4, 4}, {16, 16}}) rows[y - 1][x - 1] = 'X';
    std::string text;
    for (auto& r : rows) text += r + "\n";
    set_position(19, text);
    std::strcpy(kuro_name, "12345678901234567890"); // 20 bytes survive whole
    play_game(300, 11, 40);
    int captures = 0;
    for (int n = 1; n <= tesuu; n++) captures += kifu[n].toriKazu;
    ASSERT_GT(captures, 0);
    const std::string diagram = board_diagram();
    const int age1 = agehama[1], age2 = agehama[2];

    save(path("h.kf1"), 2);
    const std::string first = read_bytes(path("h.kf1"));
    // The handicap stones are in the board section (line x = 4, field y = 4),
    // not among the moves.
    EXPECT_EQ(first.substr(22 + 2 + 11 + 4 * 44 + 4 * 2, 2), " 1");
    EXPECT_EQ(first.find(" 1  4, 4"), std::string::npos);

    choose(path("h.kf1"));
    empty_board(9);
    kuro_name[0] = 0;
    ASSERT_EQ(kifuYomikomi(hWndMain), 1) << texts();
    EXPECT_EQ(gameMode, 50);
    EXPECT_EQ(tesuu, 300);
    EXPECT_EQ(std::string(kuro_name), "12345678901234567890");
    EXPECT_EQ(std::string(siro_name), "");
    EXPECT_EQ(board_diagram(), diagram);
    EXPECT_EQ(agehama[1], age1);
    EXPECT_EQ(agehama[2], age2);
    save(path("h2.kf1"), 2);
    EXPECT_EQ(read_bytes(path("h2.kf1")), first);
    EXPECT_TRUE(boxes.empty()) << texts();
}

TEST_F(Records, LoadedRecordReachesTheSameBoard) {
    empty_board(13);
    play_game(100, 5);
    std::string boardAt100 = board_diagram();
    const int age1 = agehama[1], age2 = agehama[2];
    save(path("g.kf1"), 2);
    ban_reset();
    choose(path("g.kf1"));
    ASSERT_EQ(kifuYomikomi(hWndMain), 1) << texts();
    EXPECT_EQ(board_diagram(), boardAt100);
    EXPECT_EQ(agehama[1], age1);
    EXPECT_EQ(agehama[2], age2);
}

TEST_F(Records, SavedAfterSteppingBackHoldsTheMovesUpToThere) {
    empty_board(9);
    play_game(100, 9);
    gameMode = 50;
    while (tesuu > 30) kifuSaisei(0, 0, 1);
    const std::string boardAt30 = board_diagram();
    save(path("b.kf1"), 2);
    const std::string text = read_bytes(path("b.kf1"));
    EXPECT_EQ(text.substr(4, 11), " 9  30  0\r\n");

    empty_board(19);
    choose(path("b.kf1"));
    ASSERT_EQ(kifuYomikomi(hWndMain), 1) << texts();
    EXPECT_EQ(tesuu, 30);
    EXPECT_EQ(kifuLen, 30);
    EXPECT_EQ(board_diagram(), boardAt30);
}

TEST_F(Records, ReadsTheOlderLayoutAndLooseFields) {
    // Two header lines, the second in force; LF alone; fields not aligned.
    std::string kif = "a\nb\n19 100\n9 40\n" + board_section(9);
    for (size_t i; (i = kif.find("\r\n")) != std::string::npos;) kif.replace(i, 2, "\n");
    for (int n = 1; n <= 40; n++) {
        // Every other row, so that no move captures.
        const int x = 1 + (n - 1) % 9, y = 1 + 2 * ((n - 1) / 9);
        kif += std::to_string(1 + (n - 1) % 2) + " " + std::to_string(x) + "," + std::to_string(y) +
               "\t0\n";
    }
    write_bytes(path("old.d.kif"), kif);
    komi = 55;
    choose(path("old.d.kif"));
    ASSERT_EQ(kifuYomikomi(hWndMain), 1) << texts();
    EXPECT_EQ(banSize, 9);
    EXPECT_EQ(kifuLen, 40);
    EXPECT_EQ(tesuu, 40);
    EXPECT_EQ(komi, 55); // not stored in the older layout
    EXPECT_EQ(std::string(kuro_name), "a");
    EXPECT_EQ(Ban[4][5].iro, 2);
}

TEST_F(Records, ExtensionIsTheLastOneOfTheFileName) {
    empty_board(9);
    play_game(5, 1);
    std::string folder = path("x.kif.d");
    ASSERT_EQ(std::system(("mkdir '" + folder + "'").c_str()), 0);
    save(folder + "/game.v2.KF1", 2);
    choose(folder + "/game.v2.KF1");
    ASSERT_EQ(kifuYomikomi(hWndMain), 1) << texts();
    EXPECT_EQ(kifuLen, 5);
}

TEST_F(Records, LongNamesAreCutOnACharacterBoundary) {
    // 19 bytes, then a double-byte character that would end at byte 21.
    std::string name = "1234567890123456789\x88\x9f"
                       "xyz";
    std::string text =
        name + "\r\n" + std::string(30, 'a') + "\r\n 9   0  0\r\n" + board_section(9);
    write_bytes(path("n.kf1"), text);
    std::snprintf(fileName, sizeof fileName, "%s", path("n.kf1").c_str());
    ASSERT_EQ(fileLoad(hWndMain, 2), 1) << texts();
    EXPECT_EQ(std::string(kuro_name), "1234567890123456789");
    EXPECT_EQ(std::string(siro_name), std::string(20, 'a'));
}

TEST_F(Records, PositionLoadMakesTheStartOfAnEmptyRecord) {
    // clang-format off
    set_position(0, R"(
        XO.......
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
    save(path("q.ban"), 1);
    empty_board(19);
    play_game(10, 2);
    gameMode = 1;
    choose(path("q.ban"));
    banYomikomi(hWndMain);
    EXPECT_EQ(banSize, 9);
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(kifuLen, 0);
    EXPECT_EQ(Ban[1][1].iro, 1);
    EXPECT_EQ(Ban[2][1].iro_banmen, 2);
    EXPECT_EQ(Grup[Ban[2][1].grupNo].G_kazu, 1); // rebuilt
    EXPECT_EQ(hosiX[1], 6);                      // star points of the loaded size
    EXPECT_TRUE(boxes.empty()) << texts();
}

TEST_F(Records, MinusOneEndsTheBoardSection) {
    // Position: the cells before the -1 keep their values, the rest is empty.
    std::string ban = " 9\r\n" + board_section(9, CAPTURE);
    ban.replace(4 + 24 * 2 + 2, 2, "-1"); // cell (2, 1)
    write_bytes(path("m.ban"), ban);
    choose(path("m.ban"));
    banYomikomi(hWndMain);
    EXPECT_TRUE(boxes.empty()) << texts();
    EXPECT_EQ(Ban[1][1].iro, 2);
    EXPECT_EQ(Ban[1][2].iro, 1);
    EXPECT_EQ(Ban[2][1].iro, 0);
    EXPECT_EQ(Ban[10][5].iro, 3);

    // Record: its start position with no moves, and the user is told.
    std::string kf = "a\r\nb\r\n 9   3  0\r\n" + board_section(9, CAPTURE) +
                     " 1  5, 5   0\r\n 2  6, 6   0\r\n 1  7, 7   0\r\n";
    kf.replace(17 + 24 + 2, 2, "-1"); // cell (1, 1)
    write_bytes(path("m.kf1"), kf);
    choose(path("m.kf1"));
    ASSERT_EQ(kifuYomikomi(hWndMain), 1);
    EXPECT_EQ(kifuLen, 0);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(Ban[1][1].iro, 0);
    EXPECT_EQ(Ban[2][1].iro, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("5行目"), std::string::npos) << texts();
    EXPECT_EQ(boxes[0].caption, "メッセージ");
}

TEST_F(Records, AMoveOfColourZeroIsReportedAndKept) {
    std::string kf =
        "\r\n\r\n 9   2  0\r\n" + board_section(9) + " 0  5, 5   0\r\n 2  6, 6   0\r\n";
    write_bytes(path("z.kf1"), kf);
    choose(path("z.kf1"));
    ASSERT_EQ(kifuYomikomi(hWndMain), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "0");
    EXPECT_EQ(kifu[1].iro, 0);
    EXPECT_EQ(tesuu, 2);
    EXPECT_EQ(Ban[5][5].iro, 0); // no stone of colour 0 is put down
    EXPECT_EQ(Ban[6][6].iro, 2);
}

// Files the layouts do not allow: each is refused with its message and
// changes nothing.
TEST_F(Records, MalformedFilesChangeNothing) {
    const std::string head = "a\r\nb\r\n 9   1  0\r\n";
    const std::string board = board_section(9);
    std::string borderBad = board;
    borderBad.replace(24 * 3, 2, " 0"); // cell (3, 0)
    // Black at A2 (1, 2) takes both white stones.
    // clang-format off
    const std::string TWO_IN_ATARI = board_section(9, {
        "OX.......",
        ".........",
        "OX.......",
        "X........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // clang-format on
    std::string colourBad = board;
    colourBad.replace(24 * 3 + 2 * 4, 2, " 4");
    struct Case {
        const char* name;
        const char* file;
        std::string text;
        const char* message;
    } cases[] = {
        {"size", "s.kf1", "a\r\nb\r\n10   0  0\r\n" + board_section(9), "3行目: 盤の大きさ 10"},
        {"size ban", "s.ban", " 7\r\n" + board, "1行目: 盤の大きさ 7"},
        {"colour", "c.kf1", head + colourBad + " 1  5, 5   0\r\n", "7行目: 盤面の値 4"},
        {"colour ban", "c.ban", " 9\r\n" + colourBad, "5行目: 盤面の値 4"},
        {"border", "b.kf1", head + borderBad + " 1  5, 5   0\r\n", "7行目: 盤の外枠 (3,0)"},
        {"move colour", "m.kf1", head + board + " 3  5, 5   0\r\n", "15行目: 着手の色 3"},
        {"move colour -1", "n.kf1", head + board + "-1  5, 5   0\r\n", "15行目: 着手の色 -1"},
        {"point", "p.kf1", head + board + " 1 10, 5   0\r\n", "15行目: 着手の位置 (10,5)"},
        {"half pass", "h.kf1", head + board + " 1  0, 5   0\r\n", "15行目: 着手の位置 (0,5)"},
        {"too many moves", "t.kf1", "a\r\nb\r\n 9 501  0\r\n" + board, "3行目: 手数 501"},
        {"too many kif", "t.kif", "a\r\nb\r\n 9 1\r\n 9 501\r\n" + board, "4行目: 手数 501"},
        {"captures", "k.kf1", head + board + " 1  5, 5 361\r\n", "15行目: 取った石の数 361"},
        {"negative captures", "k2.kf1", head + board + " 1  5, 5  -1\r\n",
         "15行目: 取った石の数 -1"},
        {"capture point", "q.kf1", head + board + " 1  5, 5   1\r\n  0, 3\r\n",
         "16行目: 取った石の位置 (0,3)"},
        {"comma", "cm.kf1", head + board + " 1  5  5   0\r\n", "15行目: 「,」がありません"},
        {"capture comma", "cc.kf1", head + board + " 1  5, 5   1\r\n  4 3\r\n",
         "16行目: 「,」がありません"},
        {"ends early", "e.kf1", head + board, "15行目: ファイルが途中で終わっています"},
        {"ends in captures", "e2.kf1", head + TWO_IN_ATARI + " 1  1, 2   2\r\n  1, 1\r\n",
         "17行目: ファイルが途中で終わっています"},
        {"no number", "x.kf1", head + board.substr(0, 30) + " x", "5行目: 数値がありません"},
        {"huge number", "u.kf1", "a\r\nb\r\n 9   0 99999999999\r\n" + board,
         "3行目: 数値が大きすぎます"},
        {"no header", "y.kf1", "only one line\r\n", "ファイルが途中で終わっています"},
        {"empty", "empty.ban", "", "1行目: ファイルが途中で終わっています"},
        {"extension", "r.txt", head + board + " 1  5, 5   0\r\n", ".kf1 でも .kif でも"},
        {"no extension", "kf1", head + board + " 1  5, 5   0\r\n", ".kf1 でも .kif でも"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        some_game();
        write_bytes(path(c.file), c.text);
        const bool ban = std::strstr(c.file, ".ban") != nullptr;
        const int kind = ban ? 1 : 2;
        State before;

        // Through fileLoad itself ...
        boxes.clear();
        std::snprintf(fileName, sizeof fileName, "%s", path(c.file).c_str());
        EXPECT_EQ(fileLoad(hWndMain, kind), 0);
        ASSERT_EQ(boxes.size(), 1u) << texts();
        EXPECT_NE(boxes[0].text.find(c.message), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].caption, "メッセージ");
        EXPECT_EQ(before.diff(), "");

        // ... and through the menu command: no reset, no mode change.
        boxes.clear();
        choose(path(c.file));
        if (ban)
            banYomikomi(hWndMain);
        else
            EXPECT_EQ(kifuYomikomi(hWndMain), 0);
        EXPECT_EQ(boxes.size(), 1u) << texts();
        EXPECT_EQ(before.diff(), "");
    }
}

TEST_F(Records, TruncatedAndRandomFilesChangeNothing) {
    empty_board(9);
    play_game(40, 21, 12);
    save(path("full.kf1"), 2);
    save(path("full.ban"), 1);
    const std::string files[2] = {read_bytes(path("full.kf1")), read_bytes(path("full.ban"))};
    std::mt19937 rng(5);
    for (int kind = 1; kind <= 2; kind++) {
        const std::string& full = files[2 - kind];
        const std::string name = path(kind == 2 ? "cut.kf1" : "cut.ban");
        std::vector<std::string> inputs;
        for (size_t i = 0; (i = full.find('\n', i)) != std::string::npos; i++)
            if (i + 1 < full.size()) inputs.push_back(full.substr(0, i + 1));
        inputs.push_back(full.substr(0, full.size() / 2)); // inside a line
        for (int r = 0; r < 200; r++) {
            std::string junk(rng() % 600, ' ');
            for (char& ch : junk) ch = static_cast<char>(rng());
            // Some noise made only of the characters a file holds.
            if (r % 2)
                for (char& ch : junk) ch = " 0123-,\r\n"[rng() % 9];
            inputs.push_back(junk);
        }
        int refused = 0;
        some_game();
        State before;
        for (const std::string& in : inputs) {
            write_bytes(name, in);
            std::snprintf(fileName, sizeof fileName, "%s", name.c_str());
            boxes.clear();
            if (fileLoad(hWndMain, kind) == 0) {
                refused++;
                ASSERT_EQ(boxes.size(), 1u);
                ASSERT_EQ(before.diff(), "") << boxes[0].text;
            } else {
                some_game();
                before.take();
            }
        }
        // Every truncation at a line is refused.
        EXPECT_GE(refused, static_cast<int>(inputs.size()) - 200);
    }
}

TEST_F(Records, AFileThatCannotBeOpenedChangesNothing) {
    some_game();
    State before;
    std::snprintf(fileName, sizeof fileName, "%s", path("missing.kf1").c_str());
    EXPECT_EQ(fileLoad(hWndMain, 2), 0);
    choose(path("missing.kf1"));
    EXPECT_EQ(kifuYomikomi(hWndMain), 0);
    choose(path("missing.ban"));
    banYomikomi(hWndMain);
    ASSERT_EQ(boxes.size(), 3u);
    for (const Box& b : boxes) {
        EXPECT_EQ(b.text, "ファイルが見つかりません");
        EXPECT_EQ(b.caption, "メッセージ");
    }
    EXPECT_EQ(before.diff(), "");
}

// A save that fails while writing leaves the file that was there untouched,
// keeps its permissions when it succeeds, and leaves no temporary file.
TEST_F(Records, AFailedSaveKeepsTheOldFile) {
    some_game();
    const std::string p = path("game.kf1");
    save(p, 2);
    chmod(p.c_str(), 0640);
    const std::string old = read_bytes(p);
    play_game(60, 11);
    // Writing stops after 200 bytes: the new record is longer.
    struct rlimit was;
    getrlimit(RLIMIT_FSIZE, &was);
    // SIGXFSZ as a program starts with it: it would end the program.
    void (*prev)(int) = std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small = was;
    small.rlim_cur = 200;
    setrlimit(RLIMIT_FSIZE, &small);
    std::snprintf(fileName, sizeof fileName, "%s", p.c_str());
    const int saved = fileSave(hWndMain, 2);
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, prev);
    EXPECT_EQ(saved, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ファイルに書き込めません。\nファイルの大きさの上限を超えました。");
    EXPECT_EQ(read_bytes(p), old);
    // A save that works replaces the file and keeps its mode.
    save(p, 2);
    EXPECT_NE(read_bytes(p), old);
    struct stat st;
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    const std::string ls = "ls -A '" + dir + "' | grep -v '^game.kf1$' | wc -l";
    FILE* out = popen(ls.c_str(), "r");
    int others = -1;
    ASSERT_TRUE(out);
    EXPECT_EQ(std::fscanf(out, "%d", &others), 1);
    pclose(out);
    EXPECT_EQ(others, 0);
}

// The older layout is read, never written: a save by such a name says so,
// writes nothing and leaves the game in play.
TEST_F(Records, ARecordIsNotSavedUnderTheOlderLayoutsName) {
    some_game();
    choose(path("game.KIF"));
    State before;
    EXPECT_EQ(kifuHozon(hWndMain), 0);
    EXPECT_EQ(before.diff(), "");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "ファイルに書き込めません。\n.kif は前バージョンの棋譜で、"
                             "読み込みだけができます。名前を .kf1 か .sgf にして保存して下さい。");
    EXPECT_EQ(access(path("game.KIF").c_str(), F_OK), -1);
    // The same record by a .kf1 name opens again.
    choose(path("game.kf1"));
    ASSERT_EQ(kifuHozon(hWndMain), 1);
    ASSERT_EQ(kifuYomikomi(hWndMain), 1) << texts();
    EXPECT_EQ(tesuu, 20);
}

TEST_F(Records, SavingEndsTheGameAndACancelChangesNothing) {
    some_game();
    saisei_F = 1;
    headless_on_file_dialog([](int, const char*, std::string&) { return false; });
    State before;
    kifuHozon(hWndMain);
    banHozon(hWndMain);
    EXPECT_EQ(kifuYomikomi(hWndMain), 0);
    banYomikomi(hWndMain);
    EXPECT_EQ(before.diff(), "");
    EXPECT_EQ(kifuFileDlg(hWndMain, 3), 0);
    EXPECT_EQ(banFileDlg(hWndMain, 0), 0);
    EXPECT_EQ(headless_log_lines("filedialog 1 \"ファイル\"").size(), 2u);
    EXPECT_EQ(headless_log_lines("filedialog 0 \"ファイル\"").size(), 2u);

    choose(path("s.kf1"));
    kifuHozon(hWndMain);
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(nyuuryoku_F, 0);
    EXPECT_EQ(saisei_F, 0);
    EXPECT_FALSE(read_bytes(path("s.kf1")).empty());
}

} // namespace

namespace {

// Records whose moves make no sense on the board (stones onto stones,
// captures of empty points or of own stones) are refused, with the number
// of the first move that cannot be replayed, and change nothing.
TEST_F(Records, NonsenseMovesAreRefused) {
    std::mt19937 rng(17);
    some_game();
    const std::string record = resaved();
    State before;
    for (int r = 0; r < 20; r++) {
        const int n = r % 2 ? 9 : 19;
        std::string kf = "a\r\nb\r\n" + std::to_string(n) + "  60  0\r\n";
        std::vector<std::string> rows(n, std::string(n, '.'));
        for (auto& row : rows)
            for (char& ch : row) ch = ".XO"[rng() % 3];
        kf += board_section(n, rows);
        for (int m = 0; m < 60; m++) {
            const int k = static_cast<int>(rng() % 4);
            char line[64];
            std::snprintf(line, sizeof line, "%2d %2d,%2d %3d\r\n", 1 + m % 2,
                          1 + static_cast<int>(rng() % n), 1 + static_cast<int>(rng() % n), k);
            kf += line;
            for (int t = 0; t < k; t++) {
                std::snprintf(line, sizeof line, " %2d,%2d\r\n", 1 + static_cast<int>(rng() % n),
                              1 + static_cast<int>(rng() % n));
                kf += line;
            }
        }
        write_bytes(path("w.kf1"), kf);
        choose(path("w.kf1"));
        boxes.clear();
        ASSERT_EQ(kifuYomikomi(hWndMain), 0) << texts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("手目"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(before.diff(), "");
        EXPECT_EQ(resaved(), record);
    }
}

// Files the readers used to take and should not: a border colour on the
// board, moves that cannot be replayed, a folder, lone CR line ends, a header
// without komi, endless input, names too long.  Each is refused with what is
// wrong and leaves the game as it was, down to the bytes of its record.
TEST_F(Records, UnreadableFilesAreRefusedAndChangeNothing) {
    const std::string board = board_section(9);
    std::string inner3 = board;
    inner3.replace(24 * 5 + 2 * 5, 2, " 3"); // cell (5, 5)
    // Black at A8 (1, 2) takes the white stone at A9 (1, 1).
    // clang-format off
    const std::string atari = board_section(9, {
        "OX.......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    const std::string stones = board_section(9, {
        ".........",
        ".........",
        ".........",
        ".........",
        "...OX....",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // White at A9 (1, 1) between two black stones takes nothing.
    const std::string corner = board_section(9, {
        ".X.......",
        "X........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // Black at C8 (3, 2) takes the white stone at B8 (2, 2), which white
    // would take back at once.
    const std::string ko = board_section(9, {
        ".XO......",
        "XO.O.....",
        ".XO......",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // clang-format on
    const std::string one = "a\r\nb\r\n 9   1  0\r\n", two = "a\r\nb\r\n 9   2  0\r\n";
    std::string crOnly = "a\rb\r 9   0  0\r" + board;
    for (size_t i; (i = crOnly.find("\r\n")) != std::string::npos;) crOnly.replace(i, 2, "\r");
    enum { TEXT, FOLDER, DEV_ZERO, LOOP };
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        const char* message;
        int kind;
    } cases[] = {
        {"border colour on the board", "b3.ban", " 9\r\n" + inner3, "7行目: 盤の中 (5,5)", TEXT},
        {"border colour in a start position", "b3.kf1", one + inner3 + " 1  1, 1   0\r\n",
         "9行目: 盤の中 (5,5)", TEXT},
        {"onto a stone", "s.kf1", one + stones + " 1  5, 5   0\r\n",
         "15行目: 1手目の位置 (5,5) には石があります", TEXT},
        {"onto an earlier move", "s2.kf1", two + board + " 1  5, 5   0\r\n 2  5, 5   0\r\n",
         "16行目: 2手目の位置 (5,5) には石があります", TEXT},
        {"captures an empty point", "e.kf1", one + board + " 1  5, 5   1\r\n  4, 4\r\n",
         "16行目: 1手目は (4,4) の石を取りません", TEXT},
        {"captures its own stone", "o.kf1", one + stones + " 1  6, 5   1\r\n  5, 5\r\n",
         "16行目: 1手目は (5,5) の石を取りません", TEXT},
        {"captures a stone with liberties", "l.kf1", one + stones + " 1  3, 5   1\r\n  4, 5\r\n",
         "16行目: 1手目は (4,5) の石を取りません", TEXT},
        {"the same capture twice", "d.kf1", one + atari + " 1  1, 2   2\r\n  1, 1\r\n  1, 1\r\n",
         "17行目: 1手目の取った石 (1,1) が二度あります", TEXT},
        {"a capture left out", "m.kf1", one + atari + " 1  1, 2   0\r\n",
         "15行目: 1手目の取った石は 0 個ではなく 1 個です", TEXT},
        {"a capture after a capture", "c2.kf1",
         two + atari + " 1  1, 2   1\r\n  1, 1\r\n 2  9, 9   1\r\n  1, 1\r\n",
         "18行目: 2手目は (1,1) の石を取りません", TEXT},
        {"colour 0 captures", "z.kf1", one + atari + " 0  1, 2   1\r\n  1, 1\r\n",
         "16行目: 1手目は (1,1) の石を取りません", TEXT},
        {"colour 0 onto a stone", "z2.kf1", one + atari + " 0  2, 1   0\r\n",
         "15行目: 1手目の位置 (2,1) には石があります", TEXT},
        {"a pass captures", "p.kf1", one + atari + " 1  0, 0   1\r\n  1, 1\r\n",
         "16行目: 1手目は (1,1) の石を取りません", TEXT},
        {"suicide", "su.kf1", one + corner + " 2  1, 1   0\r\n",
         "15行目: 1手目 (1,1): 自殺手は打てません", TEXT},
        {"a ko taken back at once", "ko.kf1",
         two + ko + " 1  3, 2   1\r\n  2, 2\r\n 2  2, 2   1\r\n  3, 2\r\n",
         "17行目: 2手目 (2,2): コウはすぐには取り返せません", TEXT},
        {"a ko taken back after a move of colour 0, which the SGF form has not", "ko0.kf1",
         "a\r\nb\r\n 9   3  0\r\n" + ko +
             " 1  3, 2   1\r\n  2, 2\r\n 0  9, 9   0\r\n 2  2, 2   1\r\n  3, 2\r\n",
         "18行目: 3手目 (2,2): コウはすぐには取り返せません", TEXT},
        {"a ko taken back at once in the older layout", "ko.kif",
         "a\nb\n 9 2\n 9 2\n" + ko + " 1  3, 2   1\r\n  2, 2\r\n 2  2, 2   1\r\n  3, 2\r\n",
         "18行目: 2手目 (2,2): コウはすぐには取り返せません", TEXT},
        {"komi past the limit", "k1.kf1", "a\r\nb\r\n 9   0 10001\r\n" + board,
         "3行目: コミ 10001 は", TEXT},
        {"komi of 9999 points", "k2.kf1", "a\r\nb\r\n 9   0 99990\r\n" + board,
         "3行目: コミ 99990 は", TEXT},
        {"the largest komi a number holds", "k3.kf1", "a\r\nb\r\n 9   0 2147483647\r\n" + board,
         "3行目: コミ 2147483647 は", TEXT},
        {"the smallest komi a number holds", "k4.kf1", "a\r\nb\r\n 9   0 -2147483648\r\n" + board,
         "3行目: コミ -2147483648 は", TEXT},
        {"a folder", "dir.kf1", "", "フォルダです", FOLDER},
        {"a folder for a position", "dir.ban", "", "フォルダです", FOLDER},
        {"CR alone ends the lines", "cr.kf1", crOnly, "1行目: 行の終わりが CR だけです", TEXT},
        {"no komi", "k.kf1", "a\r\nb\r\n 9   0\r\n" + board, "3行目: コミがありません", TEXT},
        {"no move count", "n.kf1", "a\r\nb\r\n 9\r\n" + board, "3行目: 手数がありません", TEXT},
        {"one endless line", "big.kf1", std::string(3 << 20, 'a'), "1024 KB を超える", TEXT},
        {"a link to an endless device", "zero.kf1", "", "1024 KB を超える", DEV_ZERO},
        {"a link in a loop", "loop.kf1", "",
         "ファイルを開けません。\nシンボリックリンクが輪になっています", LOOP},
        {"a position through a link in a loop", "loop.ban", "",
         "ファイルを開けません。\nシンボリックリンクが輪になっています", LOOP},
        {"a name too long for a folder", std::string(300, 'n') + ".kf1", "",
         "ファイルの場所と名前が長すぎます", TEXT},
        {"a path too long for the system", std::string(5000, '/') + "x.kf1", "",
         "ファイルの場所と名前が長すぎます", TEXT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        some_game();
        const std::string p = c.file[0] == '/' ? dir + c.file : path(c.file.c_str());
        if (c.kind == TEXT && !c.text.empty()) write_bytes(p, c.text);
        if (c.kind == FOLDER) {
            ASSERT_EQ(mkdir(p.c_str(), 0755), 0);
        }
        if (c.kind == DEV_ZERO) {
            ASSERT_EQ(symlink("/dev/zero", p.c_str()), 0);
        }
        if (c.kind == LOOP) {
            ASSERT_EQ(symlink(c.file.c_str(), p.c_str()), 0);
        }
        const std::string record = resaved();
        State before;
        boxes.clear();
        choose(p);
        if (c.file.find(".ban") != std::string::npos)
            banYomikomi(hWndMain);
        else
            EXPECT_EQ(kifuYomikomi(hWndMain), 0);
        EXPECT_EQ(boxes.size(), 1u) << texts();
        EXPECT_NE(texts().find(c.message), std::string::npos) << texts();
        EXPECT_EQ(texts().rfind("[メッセージ] ", 0), 0u) << texts();
        EXPECT_EQ(before.diff(), "");
        EXPECT_EQ(resaved(), record);
    }
}

// What the checks must let through: the stones of a capture in any order,
// a move of colour 0 on an empty point, a record at a path longer than the
// old 260 bytes.
TEST_F(Records, ReplayableRecordsLoadWhereverTheyAre) {
    // clang-format off
    const std::string two = board_section(9, {
        "OX.......",
        "O........",
        "X........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
    });
    // clang-format on
    std::string folder = dir;
    for (int i = 0; i < 4; i++) {
        folder += "/" + std::string(100, 'a' + i);
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    }
    const std::string p = folder + "/record.kf1";
    write_bytes(p, "a\r\nb\r\n 9   3  0\r\n" + two +
                       " 1  2, 2   2\r\n  1, 2\r\n  1, 1\r\n 0  5, 5   0\r\n 2  1, 1   0\r\n");
    choose(p);
    ASSERT_EQ(kifuYomikomi(hWndMain), 1) << texts();
    EXPECT_EQ(tesuu, 3);
    EXPECT_EQ(agehama[1], 2);
    EXPECT_EQ(Ban[1][2].iro, 0);
    EXPECT_EQ(Ban[1][1].iro, 2);
    ASSERT_EQ(boxes.size(), 1u); // the colour-0 move, reported as ever
    EXPECT_EQ(boxes[0].text, "0");
}

// Saves that used to replace what they should not, or failed without saying
// why: each either writes the record where the user meant it, or says what
// went wrong and leaves the game and the file system's files as they were.
TEST_F(Records, SavesWriteThroughLinksOrSayWhatFailed) {
    std::string deep = dir;
    for (int i = 0; i < 3; i++) {
        deep += "/" + std::string(120, 'd' + i);
        ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    }
    ASSERT_EQ(mkdir(path("t").c_str(), 0755), 0);
    write_bytes(path("t/real.kf1"), "old");
    write_bytes(path("locked.kf1"), "old");
    chmod(path("locked.kf1").c_str(), 0444);
    ASSERT_EQ(symlink("t/real.kf1", path("link.kf1").c_str()), 0);
    ASSERT_EQ(symlink("t/new.kf1", path("dangling.kf1").c_str()), 0);
    ASSERT_EQ(symlink("locked.kf1", path("tolocked.kf1").c_str()), 0);
    ASSERT_EQ(mkdir(path("folder.kf1").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(path("pipe.kf1").c_str(), 0644), 0);
    ASSERT_EQ(symlink("pipe.kf1", path("topipe.kf1").c_str()), 0);
    ASSERT_EQ(symlink("self.kf1", path("self.kf1").c_str()), 0);
    struct Case {
        const char* name;
        std::string chosen;  // the path the dialog gives
        std::string written; // where the record must be, or "" when refused
        const char* message;
    } cases[] = {
        {"a write-protected file", path("locked.kf1"), "", "書き込みが許されていません"},
        {"a link to a write-protected file", path("tolocked.kf1"), "",
         "書き込みが許されていません"},
        {"through a link", path("link.kf1"), path("t/real.kf1"), nullptr},
        {"through a link to nothing yet", path("dangling.kf1"), path("t/new.kf1"), nullptr},
        {"onto a folder", path("folder.kf1"), "", "ファイルに書き込めません。\n同じ名前のフォルダ"},
        {"into a missing folder", path("no/such/x.kf1"), "",
         "ファイルに書き込めません。\n保存先のフォルダがありません"},
        {"onto a device", "/dev/full", "", "ファイルに書き込めません。\nファイルではありません"},
        {"onto a named pipe without a reader", path("pipe.kf1"), "",
         "ファイルに書き込めません。\nファイルではありません"},
        {"through a link to a named pipe", path("topipe.kf1"), "",
         "ファイルに書き込めません。\nファイルではありません"},
        {"through a link in a loop", path("self.kf1"), "",
         "ファイルに書き込めません。\nシンボリックリンクが輪になっています"},
        {"a path longer than 260 bytes", deep + "/game.kf1", deep + "/game.kf1", nullptr},
        {"a name too long for a folder", path((std::string(300, 'n') + ".kf1").c_str()), "",
         "ファイルの場所と名前が長すぎます"},
        {"a path too long for the system", dir + std::string(5000, '/') + "x.kf1", "",
         "ファイルの場所と名前が長すぎます"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.chosen == "/dev/full" && access("/dev/full", W_OK) != 0) continue;
        some_game();
        const std::string record = resaved();
        State before;
        boxes.clear();
        choose(c.chosen);
        kifuHozon(hWndMain);
        if (!c.message) {
            EXPECT_TRUE(boxes.empty()) << texts();
            EXPECT_EQ(read_bytes(c.written), record);
            EXPECT_EQ(gameMode, 0); // saving ends the game
            continue;
        }
        EXPECT_EQ(boxes.size(), 1u) << texts();
        EXPECT_NE(texts().find(c.message), std::string::npos) << texts();
        EXPECT_EQ(texts().rfind("[メッセージ] ", 0), 0u) << texts();
        EXPECT_EQ(before.diff(), "");
        EXPECT_EQ(resaved(), record);
    }
    // The links are still links, the protected file as it was.
    struct stat st;
    for (const char* link :
         {"link.kf1", "dangling.kf1", "tolocked.kf1", "topipe.kf1", "self.kf1"}) {
        ASSERT_EQ(lstat(path(link).c_str(), &st), 0) << link;
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
    }
    EXPECT_EQ(read_bytes(path("locked.kf1")), "old");
    ASSERT_EQ(stat(path("locked.kf1").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    // Nothing was written under a shortened name, no temporary file is left.
    auto entries = [](const std::string& folder) {
        FILE* out = popen(("ls -A '" + folder + "' | wc -l").c_str(), "r");
        int n = -1;
        if (out && std::fscanf(out, "%d", &n) != 1) n = -1;
        if (out) pclose(out);
        return n;
    };
    // d..., t, locked, five links, folder.kf1, pipe.kf1, resaved.kf1
    EXPECT_EQ(entries(dir), 11);
    EXPECT_EQ(entries(path("t")), 2);
}

} // namespace

namespace {

// What the system refuses to a user who is not root: a file of mode 000
// cannot be read, a folder without write permission takes no new file.  Run
// in a child that is such a user (root drops to nobody), each named for what
// it is rather than "not found" or a file that may not be written.
using RecordsDeathTest = Records;
TEST_F(RecordsDeathTest, FilesAndFoldersThatMayNotBeUsedAreNamed) {
    some_game();
    save(path("locked.kf1"), 2);
    chmod(path("locked.kf1").c_str(), 0);
    ASSERT_EQ(mkdir(path("ro").c_str(), 0755), 0);
    save(path("ro/game.kf1"), 2);
    chmod(path("ro/game.kf1").c_str(), 0666);
    chmod(path("ro").c_str(), 0555);
    chmod(dir.c_str(), 0755);
    auto child = [&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::exit(2);
        State before;
        int bad = 0;
        auto expect = [&](bool ok, const char* what) {
            if (!ok) std::fprintf(stderr, "%s: %s\n", what, texts().c_str()), bad++;
        };
        boxes.clear();
        choose(path("locked.kf1"));
        expect(kifuYomikomi(hWndMain) == 0 && boxes.size() == 1 &&
                   boxes[0].text == "ファイルを開けません。\n読み込みが許されていません。",
               "a file of mode 000");
        expect(before.diff().empty(), "state after the refused load");
        boxes.clear();
        choose(path("ro/game.kf1"));
        kifuHozon(hWndMain);
        expect(boxes.size() == 1 && boxes[0].text ==
                                        "ファイルに書き込めません。\n"
                                        "保存先のフォルダに書き込みが許されていません。",
               "a writable file in a read-only folder");
        expect(before.diff().empty(), "state after the refused save");
        std::exit(bad);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    chmod(path("ro").c_str(), 0755);
}

// A save that was killed half-way leaves its temporary file behind; the next
// save into that folder removes ours once they are a day old, and nothing else.
TEST_F(Records, OldTemporaryFilesOfKilledSavesAreRemoved) {
    some_game();
    const char* const names[] = {".igo-save-AAAAAA", ".igo-save-BBBBBB", "x.igo-save-CCCCCC",
                                 ".igo-save-DDDDDDD"};
    for (const char* n : names) write_bytes(path(n), "half");
    ASSERT_EQ(mkdir(path(".igo-save-EEEEEE").c_str(), 0755), 0);
    const time_t twoDays = time(nullptr) - 2 * 24 * 60 * 60;
    for (const char* n :
         {".igo-save-AAAAAA", "x.igo-save-CCCCCC", ".igo-save-DDDDDDD", ".igo-save-EEEEEE"}) {
        const struct timeval old[2] = {{twoDays, 0}, {twoDays, 0}};
        ASSERT_EQ(utimes(path(n).c_str(), old), 0);
    }
    save(path("game.kf1"), 2);
    EXPECT_NE(access(path(".igo-save-AAAAAA").c_str(), F_OK), 0);  // ours, old: gone
    EXPECT_EQ(access(path(".igo-save-BBBBBB").c_str(), F_OK), 0);  // a save going on now
    EXPECT_EQ(access(path("x.igo-save-CCCCCC").c_str(), F_OK), 0); // not our names
    EXPECT_EQ(access(path(".igo-save-DDDDDDD").c_str(), F_OK), 0);
    EXPECT_EQ(access(path(".igo-save-EEEEEE").c_str(), F_OK), 0); // a folder
    // A file named without its folder is saved into the current one.
    write_bytes(path(".igo-save-FFFFFF"), "half");
    const struct timeval old[2] = {{twoDays, 0}, {twoDays, 0}};
    ASSERT_EQ(utimes(path(".igo-save-FFFFFF").c_str(), old), 0);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    save("here.kf1", 2);
    EXPECT_NE(access(".igo-save-FFFFFF", F_OK), 0);
    ASSERT_EQ(chdir(cwd), 0);
}

} // namespace

// Opening a file by name (the command line) goes by the extension at the end
// of the last path component, in either case.
TEST(FileKind, ByTheExtensionOfTheFileName) {
    struct Case {
        const char* path;
        int kind;
    };
    const Case cases[] = {
        {"game.kf1", 2},    {"/a/b/GAME.KIF", 2}, {"old.Kif", 2},   {"pos.ban", 1},
        {"POS.BAN", 1},     {"x.sgf", 3},         {"X.SGF", 3},     {"notes.txt", 0},
        {"noextension", 0}, {"game.kf1.bak", 0},  {"dir.kf1/x", 0}, {"v1.2/pos.ban", 1},
        {"my.game.kf1", 2}, {".kf1", 2},          {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(fileKind(c.path), c.kind) << c.path;
}
