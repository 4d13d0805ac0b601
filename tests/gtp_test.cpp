// The GTP front end against the tables it reports on.
#include "gtp/gtp.h"

#include "board/ban.h"
#include "board/ban_check.h"
#include "game/game.h"
#include "support/diagram.h"

#include "display/display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string gtp(const std::string& line) {
    int quit = 0;
    return gtp_line(line, &quit);
}

// The answer's text, or a failure naming the answer.
std::string okText(const std::string& line) {
    const std::string a = gtp(line);
    EXPECT_EQ(a.substr(0, 1), "=") << line << " -> " << a;
    EXPECT_EQ(a.substr(a.size() - 2), "\n\n") << line;
    std::string t = a.substr(1, a.size() - 3);
    if (!t.empty() && (t[0] == ' ' || t[0] == '\n')) t.erase(0, 1);
    return t;
}

std::string check() {
    char why[256] = "";
    return ban_check(why, sizeof why) ? "" : why;
}

std::vector<std::vector<long>> parseBoard(const std::string& text) {
    std::vector<std::vector<long>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::vector<long> row;
        long v;
        while (ls >> v) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

void expectFieldMatches(const char* name, long (*table)(int x, int y)) {
    const auto rows = parseBoard(okText(std::string("igo_fields ") + name));
    ASSERT_EQ(static_cast<int>(rows.size()), banSize) << name;
    for (int y = 1; y <= banSize; y++) {
        ASSERT_EQ(static_cast<int>(rows[y - 1].size()), banSize) << name << " row " << y;
        for (int x = 1; x <= banSize; x++)
            EXPECT_EQ(rows[y - 1][x - 1], table(x, y)) << name << " at " << x << "," << y;
    }
}

TEST(Gtp, FieldsAndCountsAgreeWithTheTablesAfterCaptures) {
    gtp_init();
    okText("boardsize 9");
    // Black takes three white stones in the corner, white one black stone
    // in the other corner; then black takes a ko.
    for (const char* m : {"b B9", "w A9", "b C8", "w A8", "b A7", "w B8", "b B7", "w J2", "b J1",
                          "w H1", "b D5", "w E5", "b C4", "w F4", "b D3", "w E3", "w D4", "b E4"}) {
        okText(std::string("play ") + m);
        ASSERT_EQ(check(), std::string()) << m;
    }
    EXPECT_EQ(okText("list_stones w"), "E5 F4 E3 J2 H1");
    EXPECT_EQ(gtp("is_legal w D4"), "= 0\n\n"); // the ko

    expectFieldMatches("iro", [](int x, int y) -> long { return Ban[x][y].iro; });
    expectFieldMatches("zi", [](int x, int y) -> long { return Ban[x][y].zi; });
    expectFieldMatches("G_rio", [](int x, int y) -> long { return Ban[x][y].G_rio; });
    expectFieldMatches("seki_F", [](int x, int y) -> long { return Ban[x][y].seki_F; });
    expectFieldMatches("dame", [](int x, int y) -> long { return Ban[x][y].dame; });
    expectFieldMatches("seiryoku", [](int x, int y) -> long { return Ban[x][y].seiryoku; });
    expectFieldMatches("sei_aki", [](int x, int y) -> long { return Ban[x][y].sei_aki; });
    expectFieldMatches("aki", [](int x, int y) -> long { return Ban[x][y].aki; });
    expectFieldMatches("grupNo", [](int x, int y) -> long { return Ban[x][y].grupNo; });
    expectFieldMatches("G_mureNo", [](int x, int y) -> long {
        return Ban[x][y].iro == 0 ? 0 : Grup[Ban[x][y].grupNo].G_mureNo;
    });

    // The life-and-death view and the status lists read the same tables.
    std::string zi[3], dead, seki, listed[3];
    for (int y = 1; y <= banSize; y++)
        for (int x = 1; x <= banSize; x++) {
            const BanRec& b = Ban[x][y];
            const std::string v =
                " " + std::string(1, "ABCDEFGHJ"[x - 1]) + std::to_string(banSize + 1 - y);
            if (b.iro == 0 && b.zi != 0) zi[b.zi] += v;
            if (b.iro != 0 && b.G_rio >= 5) dead += v;
            if (b.iro != 0 && b.G_rio < 5 && (b.G_rio == 3 || b.seki_F)) seki += v;
        }
    std::string gfx;
    if (!zi[1].empty()) gfx += "BLACK" + zi[1] + "\n";
    if (!zi[2].empty()) gfx += "WHITE" + zi[2] + "\n";
    if (!dead.empty()) gfx += "MARK" + dead + "\n";
    if (!seki.empty()) gfx += "TRIANGLE" + seki + "\n";
    const std::string got = okText("igo_gfx_sikatu") + "\n";
    EXPECT_EQ(got.substr(0, gfx.size()), gfx);
    std::string deadListed;
    for (char ch : " " + okText("final_status_list dead")) deadListed += ch == '\n' ? ' ' : ch;
    if (deadListed == " ") deadListed.clear();
    // Lists are per string; the sets must agree.
    auto sorted = [](const std::string& t) {
        std::istringstream in(t);
        std::vector<std::string> v;
        std::string w;
        while (in >> w) v.push_back(w);
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(sorted(deadListed), sorted(dead));

    // The captured points are empty again with their liberties restored.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 2}, {9, 9}, {4, 6}})
        EXPECT_EQ(Ban[x][y].iro, 0) << x << "," << y;
    EXPECT_EQ(Ban[1][2].aki, 2); // A8: A9 and B8 empty again, A7 black

    char want[256];
    std::snprintf(want, sizeof want,
                  "tesuu 18 teban 2 hyouka %d ziKazu %d %d siniKazu %d %d agehama 4 1", hyouka,
                  ziKazu[1], ziKazu[2], siniKazu[1], siniKazu[2]);
    EXPECT_EQ(okText("igo_counts"), want);
    EXPECT_EQ(agehama[1], 4);
    EXPECT_EQ(agehama[2], 1);
    EXPECT_EQ(tesuu, 18);
    EXPECT_EQ(teban, 2);
}

TEST(Gtp, RefusedCommandsLeaveTheGameAsItWas) {
    gtp_init();
    okText("boardsize 9");
    okText("play b E5");
    okText("play w D5");
    const std::string before = okText("showboard");
    const int t = tesuu, c = teban;
    for (const char* bad :
         {"play b E5", "play w Z9", "play b", "play black E", "genmove", "undo 1", "boardsize 7",
          "fixed_handicap 3", "komi", "komi x", "play b E5 extra", "is_legal"}) {
        const std::string a = gtp(bad);
        EXPECT_EQ(a.substr(0, 1), "?") << bad << " -> " << a;
        EXPECT_EQ(okText("showboard"), before) << bad;
        EXPECT_EQ(tesuu, t) << bad;
        EXPECT_EQ(teban, c) << bad;
        EXPECT_EQ(check(), std::string()) << bad;
    }
}

TEST(Gtp, PlayGoesTheWayOfAClick) {
    gtp_init();
    okText("boardsize 13");
    EXPECT_EQ(gameMode, 1);
    okText("play w C3"); // white moves when told to, even as the first move
    EXPECT_EQ(teX, 3);
    EXPECT_EQ(teY, 11);
    EXPECT_EQ(kifu[1].iro, 2);
    EXPECT_EQ(teban, 1);
    okText("play b pass");
    EXPECT_EQ(teX, 0);
    EXPECT_EQ(teY, 0);
    EXPECT_EQ(kifu[2].x, 0);
    EXPECT_EQ(teban, 2);
    okText("undo");
    EXPECT_EQ(teban, 1);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(kifuLen, 1);
}

TEST(Gtp, UndoOfACaptureRestoresTheWholePosition) {
    gtp_init();
    okText("boardsize 9");
    for (const char* m : {"b D4", "w E4", "b C3", "w F3", "b D2", "w E2", "w D3"})
        okText(std::string("play ") + m);
    Snapshot before;
    before.take();
    okText("play b E3"); // takes D3: a ko
    EXPECT_EQ(agehama[1], 1);
    okText("undo");
    Snapshot after;
    after.take();
    EXPECT_EQ(before.diff(after), "");
    EXPECT_EQ(teban, 1);
    EXPECT_EQ(okText("is_legal w D3"), "0"); // occupied again
}

// level N chooses one computer player for both colours.
TEST(Gtp, LevelMapsOntoTheThreePlayers) {
    gtp_init();
    const struct { int n, player; } cases[] = {{1, 3}, {3, 3}, {4, 2}, {7, 2}, {8, 1}, {10, 1}};
    for (const auto& c : cases) {
        playerLevel[1] = playerLevel[2] = 0;
        okText("level " + std::to_string(c.n));
        EXPECT_EQ(playerLevel[1], c.player) << c.n;
        EXPECT_EQ(playerLevel[2], c.player) << c.n;
    }
    EXPECT_EQ(gtp("level 11"), "? level out of range (1 to 10)\n\n");
    EXPECT_EQ(playerLevel[1], 1);
}

// Seeded stress: commands with arguments good and bad, the board checked
// after every answer.
TEST(Gtp, RandomCommandsKeepTheTablesConsistent) {
    gtp_init();
    const char* names[] = {"play",
                           "play",
                           "play",
                           "play",
                           "genmove",
                           "undo",
                           "is_legal",
                           "list_stones",
                           "boardsize",
                           "clear_board",
                           "komi",
                           "fixed_handicap",
                           "final_score",
                           "final_status_list",
                           "showboard",
                           "igo_fields",
                           "igo_counts",
                           "reg_genmove",
                           "igo_level",
                           "nonsense",
                           "igo_gfx_sikatu",
                           "igo_load",
                           "time_left",
                           "set_free_handicap",
                           "place_free_handicap",
                           "captures",
                           "move_history",
                           "level",
                           "estimate_score"};
    const char* words[] = {
        "b",   "w",  "black",    "WHITE", "x",  "pass", "A1",  "T19", "J9",  "I5",
        "Z0",  "E5", "C3",       "9",     "13", "19",   "2",   "-1",  "5.5", "dead",
        "iro", "zi", "G_mureNo", "",      "A",  "1e99", "K10", "D4",  "nan", "no/such/file.kf1"};
    unsigned state = 12345;
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int i = 0; i < 3000; i++) {
        std::string line = names[next(sizeof names / sizeof *names)];
        const unsigned args = next(4);
        for (unsigned k = 0; k < args; k++) line += std::string(" ") + words[next(30)];
        // Plays are mostly well formed and new boards rare, so that games grow.
        const bool fresh = line.rfind("clear_board", 0) == 0 || line.rfind("boardsize", 0) == 0;
        if ((line.rfind("play", 0) == 0 && next(4) != 0) || (fresh && next(8) != 0)) {
            const char letters[] = "ABCDEFGHJKLMNOPQRST";
            line = std::string("play ") + (next(2) ? "b " : "w ") + letters[next(banSize)] +
                   std::to_string(1 + next(banSize));
        }
        const std::string a = gtp(line);
        ASSERT_TRUE(a.size() >= 3 && (a[0] == '=' || a[0] == '?')) << line << " -> " << a;
        ASSERT_EQ(check(), std::string()) << line;
        ASSERT_TRUE(tesuu >= 0 && tesuu <= 500) << line;
        ASSERT_TRUE(teban == 1 || teban == 2) << line;
    }
}

TEST(Gtp, KomiIsStoredInTenthsRoundedAndCountsAtOnce) {
    gtp_init();
    EXPECT_EQ(komi, 55);
    for (auto [arg, tenths] : std::vector<std::pair<const char*, int>>{{"6.5", 65},
                                                                       {"0", 0},
                                                                       {"-2.5", -25},
                                                                       {"7.24", 72},
                                                                       {"7.26", 73},
                                                                       {"100", 1000},
                                                                       {"-1000.04", -10000},
                                                                       {"1000", 10000}}) {
        okText(std::string("komi ") + arg);
        EXPECT_EQ(komi, tenths) << arg;
    }
    // With a stone on the board the evaluation is rebuilt with the new komi
    // before any move: one more tenth of komi, one more tenth for white.
    okText("play b E5");
    okText("komi 5.5");
    const int h55 = hyouka;
    okText("komi 6.5");
    EXPECT_EQ(hyouka, h55 + 10);
    char want[64];
    std::snprintf(want, sizeof want, "hyouka %d ", hyouka);
    EXPECT_NE(okText("igo_counts").find(want), std::string::npos);
}

TEST(Gtp, FinalScoreLeavesTheGameAsItWas) {
    gtp_init();
    okText("boardsize 9");
    // A small game with a capture and stones that may be judged dead.
    for (const char* m : {"b C3", "w G7", "b D3", "w G6", "b C4", "w F5", "b E7", "w B2", "b G3",
                          "w H3", "b B3", "w H2", "b A2", "w pass", "b B1"}) {
        okText(std::string("play ") + m);
    }
    Snapshot before;
    before.take();
    const int mode = gameMode;
    const std::string score = okText("final_score");
    EXPECT_TRUE(score == "0" || score[0] == 'B' || score[0] == 'W') << score;
    Snapshot after;
    after.take();
    EXPECT_EQ(before.diff(after), "");
    EXPECT_EQ(gameMode, mode);
    EXPECT_EQ(okText("final_score"), score); // asking twice gives the same
    okText("play w pass");                   // and play goes on
}

// The reports answer from the position alone: the same before and after a
// reg_genmove, whose test moves leave their ladder answers in the cache, and
// asking for them changes neither the next move nor what it carries.
TEST(Gtp, ReportsAreTheSameBeforeAndAfterRegGenmove) {
    const char* const reports[] = {
        "igo_counts",
        "estimate_score",
        "final_score",
        "final_status_list dead",
        "final_status_list seki",
        "igo_fields G_rio",
        "igo_fields dame",
        "igo_fields zi",
        "igo_fields seiryoku",
        "igo_gfx_sikatu",
    };
    auto all = [&] {
        std::string s;
        for (const char* r : reports) s += std::string(r) + ": " + okText(r) + "\n";
        return s;
    };
    for (int size : {9, 13}) {
        SCOPED_TRACE(size);
        // The same game twice, the second time with the reports asked
        // around every reg_genmove: the moves and the random state must
        // come the same.
        std::vector<std::string> moves;
        for (int pass = 0; pass < 2; pass++) {
            gtp_init();
            okText("boardsize " + std::to_string(size));
            okText("igo_random_state 11");
            for (int m = 0; m < 40; m++) {
                SCOPED_TRACE(m);
                const std::string colour = m % 2 ? "w" : "b";
                const std::string before = pass ? all() : "";
                okText("reg_genmove " + colour);
                if (pass) {
                    ASSERT_EQ(all(), before);
                }
                const std::string move =
                    okText("genmove " + colour) + " " + okText("igo_random_state");
                if (pass == 0)
                    moves.push_back(move);
                else
                    ASSERT_EQ(move, moves[m]);
            }
            ASSERT_EQ(check(), "");
        }
    }
}

// Commands that used to change the game when refused, take numbers GTP does
// not write, or stop the engine: each gives the answer stated, and a refusal
// leaves the game exactly as it was.
TEST(Gtp, HostileCommandsAreRefusedAndChangeNothing) {
    char tmpl[] = "/tmp/igo_gtp_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    const std::string zero = dir + "/zero.kf1", colour0 = dir + "/c0.kf1";
    const std::string bigKomi = dir + "/komi.kf1", suicide = dir + "/suicide.kf1";
    const std::string pipe = dir + "/pipe.kf1", sgfPipe = dir + "/pipe.sgf";
    ASSERT_EQ(symlink("/dev/zero", zero.c_str()), 0);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(sgfPipe.c_str(), 0644), 0);
    {
        std::string kf = "\r\n\r\n 9   2  0\r\n";
        for (int x = 0; x <= 10; x++) {
            for (int y = 0; y <= 10; y++)
                kf += x == 0 || y == 0 || x == 10 || y == 10 ? " 3" : " 0";
            kf += "\r\n";
        }
        const std::string board = kf.substr(kf.find(" 3"));
        kf += " 1  5, 5   0\r\n 0  6, 6   0\r\n";
        for (auto [path, text] :
             {std::pair{colour0, kf},
              std::pair{bigKomi, "\r\n\r\n 9   1 -2147483648\r\n" + board + " 1  5, 5   0\r\n"},
              std::pair{suicide, "\r\n\r\n 9   3  0\r\n" + board +
                                     " 1  1, 2   0\r\n 1  2, 1   0\r\n 2  1, 1   0\r\n"}}) {
            FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(text.c_str(), f);
            std::fclose(f);
        }
    }
    // Stones each in atari on 19 lines, more clusters than the table used to
    // hold: as a position, and as a record that plays them without a capture.
    const std::string many = dir + "/many.ban", manyMoves = dir + "/many.kf1";
    {
        auto section = [](bool stones) {
            std::string s;
            for (int x = 0; x <= 20; x++) {
                for (int y = 0; y <= 20; y++) {
                    const bool border = x == 0 || y == 0 || x == 20 || y == 20;
                    const bool hole = (x + 2 * y) % 5 == 0;
                    s += border ? " 3" : !stones || hole ? " 0" : (x + y) % 2 ? " 1" : " 2";
                }
                s += "\r\n";
            }
            return s;
        };
        std::vector<std::string> moves[3];
        for (int y = 1; y <= 19; y++)
            for (int x = 1; x <= 19; x++) {
                if ((x + 2 * y) % 5 == 0) continue;
                // Only stones whose one liberty is on the board.
                bool aki = false;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx, ny = y + dy;
                    aki |= nx >= 1 && nx <= 19 && ny >= 1 && ny <= 19 && (nx + 2 * ny) % 5 == 0;
                }
                if (!aki) continue;
                char m[32];
                std::snprintf(m, sizeof m, "%2d %2d,%2d   0\r\n", 2 - (x + y) % 2, x, y);
                moves[2 - (x + y) % 2].push_back(m);
            }
        std::string kf;
        size_t n = 0;
        for (size_t i = 0; i < std::max(moves[1].size(), moves[2].size()); i++)
            for (int c = 1; c <= 2; c++) {
                kf += i < moves[c].size() ? moves[c][i]
                                          : (c == 1 ? " 1  0, 0   0\r\n" : " 2  0, 0   0\r\n");
                n++;
            }
        char head[32];
        std::snprintf(head, sizeof head, "19 %3zu  0\r\n", n);
        for (auto [path, text] :
             {std::pair{many, "19\r\n" + section(true)},
              std::pair{manyMoves, "\r\n\r\n" + std::string(head) + section(false) + kf}}) {
            FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(text.c_str(), f);
            std::fclose(f);
        }
    }
    std::string longDir = dir;
    for (int i = 0; i < 3; i++) {
        longDir += "/" + std::string(120, 'a' + i);
        ASSERT_EQ(mkdir(longDir.c_str(), 0755), 0);
    }
    const std::string longPath = longDir + "/game.kf1";
    struct Case {
        const char* name;
        std::string command;
        std::string answer; // the whole answer, or its start when it ends in '*'
        const char* counts; // igo_counts after an accepted command
    } cases[] = {
        {"a refused play", "play b E5", "? illegal move", nullptr},
        {"a sign on a size", "boardsize +19", "? syntax error", nullptr},
        {"a leading zero on a size", "boardsize 019", "? syntax error", nullptr},
        {"a hexadecimal komi", "komi 0x1p3", "? syntax error", nullptr},
        {"an exponent in komi", "komi 1e1", "? syntax error", nullptr},
        {"a sign on komi", "komi +6.5", "? syntax error", nullptr},
        {"komi past the limit", "komi 1001", "? komi out of range", nullptr},
        {"komi past the limit once rounded", "komi 1000.05", "? komi out of range", nullptr},
        {"komi of twenty digits", "komi -99999999999999999999", "? komi out of range", nullptr},
        {"a record whose komi overflows", "igo_load " + bigKomi, "? *", nullptr},
        {"a record with a suicide", "igo_load " + suicide,
         "? ファイルを読み込めません。 17行目: 3手目 (1,1): 自殺手は打てません。", nullptr},
        {"a save to a named pipe without a reader", "igo_save " + pipe,
         "? ファイルに書き込めません。 ファイルではありません*", nullptr},
        {"printsgf to a named pipe without a reader", "printsgf " + sgfPipe,
         "? cannot write " + sgfPipe + ": not a regular file", nullptr},
        {"a point without digits", "komi 6.", "? syntax error", nullptr},
        {"a sign on a time", "time_left b +5 0", "? syntax error", nullptr},
        {"a leading zero on a level", "igo_level b 02", "? syntax error", nullptr},
        {"a link to an endless device", "igo_load " + zero, "? *", nullptr},
        {"a record ending in a move of colour 0", "igo_load " + colour0, "= 0",
         "tesuu 2 teban 2 *"},
        {"a position of more clusters than 159", "igo_load " + many, "=", "tesuu 0 teban 1 *"},
        {"a record of more clusters than 159", "igo_load " + manyMoves, "=", "tesuu 280 *"},
        {"a save to a path longer than 260 bytes", "igo_save " + longPath, "=",
         "tesuu 1 teban 2 *"},
        {"a save to a path too long for the system",
         "igo_save " + dir + std::string(5000, '/') + "x.kf1",
         "? ファイルに書き込めません。 ファイルの場所と名前が長すぎます。", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gtp_init();
        okText("boardsize 9");
        okText("play b E5");
        Snapshot before;
        before.take();
        const int x = teX, y = teY, k = komi, level = playerLevel[1];
        const std::string answer = gtp(c.command);
        const std::string want = c.answer;
        if (want.back() == '*')
            EXPECT_EQ(answer.substr(0, want.size() - 1), want.substr(0, want.size() - 1));
        else
            EXPECT_EQ(answer, want + "\n\n");
        if (c.counts) {
            const std::string counts = okText("igo_counts"), w = c.counts;
            EXPECT_EQ(counts.substr(0, w.size() - 1), w.substr(0, w.size() - 1)) << counts;
            if (c.command.rfind("igo_save ", 0) == 0) {
                // Written whole at the path given, not cut to another name.
                struct stat st;
                EXPECT_EQ(stat(c.command.substr(9).c_str(), &st), 0);
            }
            continue;
        }
        Snapshot after;
        after.take();
        EXPECT_EQ(before.diff(after), "");
        EXPECT_EQ(teX, x);
        EXPECT_EQ(teY, y);
        EXPECT_EQ(komi, k);
        EXPECT_EQ(playerLevel[1], level);
        EXPECT_EQ(banSize, 9);
    }
    EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

// printsgf FILE writes as the saves do: whole or not at all, never onto a
// pipe that has no reader.
TEST(Gtp, PrintsgfReplacesTheFileWholeOrNotAtAll) {
    char tmpl[] = "/tmp/igo_gtp_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl, file = dir + "/game.sgf", pipe = dir + "/pipe.sgf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    gtp_init();
    okText("boardsize 19");
    okText("printsgf " + file);
    auto bytes = [](const std::string& p) {
        std::string s;
        if (FILE* f = std::fopen(p.c_str(), "rb")) {
            for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
            std::fclose(f);
        }
        return s;
    };
    const std::string old = bytes(file);
    ASSERT_FALSE(old.empty());
    for (int m = 0; m < 30; m++) okText(std::string("genmove ") + (m % 2 ? "w" : "b"));
    // Writing stops a little past the old size: the new record is longer.
    struct rlimit was;
    getrlimit(RLIMIT_FSIZE, &was);
    // SIGXFSZ as a program starts with it: it would end the program.
    void (*prev)(int) = std::signal(SIGXFSZ, SIG_DFL);
    struct rlimit small = was;
    small.rlim_cur = old.size() + 10;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::string cut = gtp("printsgf " + file);
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, prev);
    EXPECT_EQ(cut.rfind("? cannot write " + file + ": ", 0), 0u) << cut;
    EXPECT_EQ(bytes(file), old);
    EXPECT_EQ(gtp("printsgf " + pipe), "? cannot write " + pipe + ": not a regular file\n\n");
    okText("printsgf " + file);
    EXPECT_EQ(bytes(file), okText("printsgf") + "\n");
    // No temporary file is left: the folder holds the record and the pipe.
    EXPECT_EQ(std::system(("test $(ls -A '" + dir + "' | wc -l) -eq 2").c_str()), 0);
    EXPECT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

// The engine never needs the pictures: a binary copied alone plays on.
TEST(GtpDeathTest, PlaysWithoutThePictures) {
    char tmpl[] = "/tmp/igo_gtp_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // The child ends with 7 after its last answer; a missing picture would
    // end it before that.
    EXPECT_EXIT(
        {
            pictureDir = "/nonexistent/";
            if (chdir(tmpl) != 0) std::exit(1);
            gtp_init();
            int quit = 0;
            std::string all;
            for (const char* line : {"boardsize 9", "play b E5", "play w D5", "undo", "showboard"})
                all += gtp_line(line, &quit);
            std::exit(all.find('?') == std::string::npos &&
                              gtp_line("list_stones b", &quit) == "= E5\n\n"
                          ? 7
                          : 1);
        },
        ::testing::ExitedWithCode(7), "");
    rmdir(tmpl);
}

} // namespace
