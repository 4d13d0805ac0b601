// SGF records: the writer's text, the reader's cases and refusals, and the
// round trip between the program's own records and SGF.
#include "board/ban.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "records/records.h"
#include "records/sgf.h"
#include "records/yomi.h"
#include "support/diagram.h"
#include "support/game_record.h"
#include "support/session.h"
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Sgf : public ::testing::Test {
  protected:
    std::string dir;
    std::vector<std::string> boxes;

    void SetUp() override {
        headless_reset();
        reset_session();
        headless_on_message_box([this](const char* t, const char*, int) {
            boxes.push_back(t);
            return 1;
        });
        dir = temp_folder();
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << cmd;
    }
    std::string path(const char* name) { return dir + "/" + name; }
    void save(const std::string& p) {
        std::snprintf(fileName, sizeof fileName, "%s", p.c_str());
        ASSERT_EQ(fileSave(hWndMain, 2), 1);
    }
    int load(const std::string& p) {
        headless_on_file_dialog([p](int, const char*, std::string& out) {
            out = p;
            return true;
        });
        return kifuYomikomi(hWndMain);
    }
    std::string texts() const {
        std::string s;
        for (const std::string& b : boxes) s += b + "\n";
        return s;
    }
};

std::string pt(int x, int y) {
    return std::string{static_cast<char>('a' + x - 1), static_cast<char>('a' + y - 1)};
}

// What the reader made of a file: size, komi, names, the start position's
// stones, then the moves with their capture counts.
std::string summary() {
    const RecordBuf& b = recordBuf;
    std::string s = std::to_string(b.banSize) + " " + std::to_string(b.komi) + " " + b.kuro_name +
                    "|" + b.siro_name + " ";
    for (int c = 1; c <= 2; c++) {
        s += c == 1 ? "AB" : " AW";
        for (int y = 1; y <= b.banSize; y++)
            for (int x = 1; x <= b.banSize; x++)
                if (b.iro[x][y] == c) s += pt(x, y);
    }
    for (int n = 1; n <= b.kifuLen; n++) {
        const KifuRec& r = b.kifu[n];
        s += std::string(r.iro == 1 ? " B" : " W") + (r.x ? pt(r.x, r.y) : "--");
        if (r.toriKazu) {
            s += "x";
            for (int k = 1; k <= r.toriKazu; k++) s += pt(r.toriX[k], r.toriY[k]);
        }
    }
    return s;
}

// clang-format off
const char* const CORNER =
    "OX.......\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n"
    ".........\n";
// clang-format on

TEST_F(Sgf, WriterText) {
    set_position(9, CORNER);
    std::strcpy(kuro_name, "\x8d\x95");       // 黒
    std::strcpy(siro_name, "a]b\\c\x83\x5c"); // a]b\cソ
    komi = 65;
    te_utu(1, 2, 1); // takes (1, 1)
    te_utu(0, 0, 2);
    te_utu(5, 5, 1);
    EXPECT_EQ(std::string(sgf_text()), "(;GM[1]FF[4]CA[UTF-8]AP[碁天丸:2.96]\n"
                                       "SZ[9]KM[6.5]PB[黒]PW[a\\]b\\\\cソ]\n"
                                       "AB[ba]\n"
                                       "AW[aa]\n"
                                       ";B[ab];W[];B[ee])\n");

    // Handicap stones, a negative komi, the judged result, long lines.
    empty_board(19);
    for (auto [x, y] : {std::pair{4, 4}, {16, 4}, {4, 16}, {16, 16}}) {
        Ban[x][y].iro = Ban[x][y].iro_banmen = 1;
    }
    ban_zenkousin();
    komi = -5;
    play_game(30, 4);
    syuukyoku_hantei();
    const std::string t = sgf_text();
    EXPECT_NE(t.find("SZ[19]KM[-0.5]HA[4]"), std::string::npos) << t;
    EXPECT_NE(t.find("\nAB[dd][pd][dp][pp]\n"), std::string::npos) << t;
    char re[32];
    std::snprintf(re, sizeof re, "RE[%c+%d.%d]", hyouka > 0 ? 'W' : 'B', std::abs(hyouka) / 10,
                  std::abs(hyouka) % 10);
    EXPECT_NE(t.find(re), std::string::npos) << t;
    size_t start = 0, longest = 0;
    for (size_t i; (i = t.find('\n', start)) != std::string::npos; start = i + 1) {
        EXPECT_GT(i, start) << "an empty line";
        longest = std::max(longest, i - start);
    }
    EXPECT_LE(longest, 72u);
    // A move after the judgement: the result no longer holds.
    te_utu(0, 0, 1);
    EXPECT_EQ(std::string(sgf_text()).find("RE["), std::string::npos);
}

TEST_F(Sgf, ReaderCases) {
    struct Case {
        const char* name;
        std::string text;
        const char* expect;
    } cases[] = {
        {"minimal", "(;)", "19 0 | AB AW"},
        {"moves, komi, names", "(;GM[1]FF[4]SZ[9]KM[5.5]PB[a]PW[b];B[ee];W[ce];B[])",
         "9 55 a|b AB AW Bee Wce B--"},
        {"pass as tt, on every size", "(;SZ[13];B[tt];W[tt])", "13 0 | AB AW B-- W--"},
        {"properties in any order, whitespace anywhere",
         " \r\n( ; PW [b] SZ\n[9]\tKM[ 6.5 ] ;\nB [aa]\n)\n", "9 65 |b AB AW Baa"},
        {"komi rounded to tenths, whole, negative, empty", "(;KM[7.25])", "19 73 | AB AW"},
        {"komi whole", "(;KM[7])", "19 70 | AB AW"},
        {"komi negative", "(;KM[-3.5])", "19 -35 | AB AW"},
        {"komi at the limit once rounded", "(;KM[-1000.04])", "19 -10000 | AB AW"},
        {"komi empty", "(;KM[])", "19 0 | AB AW"},
        {"size as columns:rows", "(;SZ[9:9])", "9 0 | AB AW"},
        {"compressed point lists and AE", "(;SZ[9]AB[aa:cb][ii]AW[ga:gc]AE[bb];W[ic])",
         "9 0 | ABaabacaabcbii AWgagbgc Wic"},
        {"compressed list corners in either order", "(;SZ[9]AW[cb:aa])", "9 0 | AB AWaabacaabbbcb"},
        {"setup in a node before the first move", "(;SZ[9];AB[ee];W[aa])", "9 0 | ABee AW Waa"},
        {"escapes", "(;PB[a\\]b\\\\c]PW[x\\\ny\\:z])", "19 0 a]b\\c|xy:z AB AW"},
        {"line breaks in a name become blanks", "(;PB[a\nb])", "19 0 a b| AB AW"},
        {"a collection: the first game", "(;SZ[9];B[aa])(;SZ[13];B[bb])", "9 0 | AB AW Baa"},
        {"variations: the first at every fork",
         "(;SZ[9];B[aa](;W[bb](;B[cc])(;B[dd]))(;W[ee];B[ff]))", "9 0 | AB AW Baa Wbb Bcc"},
        {"brackets inside skipped variations", "(;SZ[9];B[aa](;W[bb])(;W[cc]C[)(\\]]))",
         "9 0 | AB AW Baa Wbb"},
        {"older property names in mixed case", "(;SiZe[9];Black[aa];White[bb])",
         "9 0 | AB AW Baa Wbb"},
        {"comments and unknown properties", "(;SZ[9]C[a comment ; ( ) ]XY[1][2];B[aa]C[x])",
         "9 0 | AB AW Baa"},
        {"a capture lists the stones by rows, the sides in turn",
         "(;SZ[9]AW[ba][ab:bb]AB[ca][cb][ac][bc];B[aa])", "9 0 | ABcacbacbc AWbaabbb Baaxbaabbb"},
        {"a start position with a stone without liberties, as editing makes one",
         "(;SZ[9]AB[aa]AW[ba][ab];B[cb])", "9 0 | ABaa AWbaab Bcb"},
        {"a ko retaken after a move elsewhere",
         "(;SZ[9]AB[ba][ab][bc]AW[ca][bb][db][cc];B[cb];W[ii];B[hh];W[bb])",
         "9 0 | ABbaabbc AWcabbdbcc Bcbxbb Wii Bhh Wbbxcb"},
        {"a long name is cut on a character boundary", "(;CA[UTF-8]PB[1234567890123456789黒])",
         "19 0 1234567890123456789| AB AW"},
        {"UTF-8 with CA", "(;CA[UTF-8]PB[黒]PW[ソ])", "19 0 \x8d\x95|\x83\x5c AB AW"},
        {"UTF-8 without CA", "(;PB[黒]PW[表])", "19 0 \x8d\x95|\x95\x5c AB AW"},
        {"Shift-JIS with CA, a trail byte that is a backslash",
         "(;CA[Shift_JIS]PB[\x8d\x95]PW[\x83\x5c\x95\x5c])",
         "19 0 \x8d\x95|\x83\x5c\x95\x5c AB AW"},
        {"Shift-JIS under its other names", "(;CA[cp932]PB[\x8d\x95]PW[\x94\x92])",
         "19 0 \x8d\x95|\x94\x92 AB AW"},
        {"Shift-JIS without CA", "(;PB[\x8d\x95]PW[\x83\x5c])", "19 0 \x8d\x95|\x83\x5c AB AW"},
        {"Shift-JIS with a trail byte that is a bracket", "(;PB[\x83\x5d]PW[x])",
         "19 0 \x83\x5d|x AB AW"},
        {"EUC-JP", "(;CA[EUC-JP]PB[\xb9\xf5]PW[\xc7\xf2])", "19 0 \x8d\x95|\x94\x92 AB AW"},
        // A character without a Shift-JIS form (é) is left out.
        {"ISO-8859-1", "(;CA[ISO-8859-1]PB[caf\xe9 \xd7])", "19 0 caf \x81\x7e| AB AW"},
        {"an unknown CA: the bytes decide", "(;CA[no-such-charset]PB[\x8d\x95])",
         "19 0 \x8d\x95| AB AW"},
        {"a byte order mark", "\xEF\xBB\xBF(;PB[黒])", "19 0 \x8d\x95| AB AW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(read_sgf_text(c.text.data(), c.text.size()), 1) << recordBuf.msg;
        EXPECT_EQ(recordBuf.layout, LAYOUT_SGF);
        EXPECT_EQ(summary(), c.expect);
    }
}

// Everything a load may change.
struct State {
    Snapshot snap;
    std::string kuro, siro;
    int mode, komi_, size;
    void take() {
        snap.take();
        kuro = kuro_name, siro = siro_name;
        mode = gameMode, komi_ = komi, size = banSize;
    }
    std::string diff() const {
        State now;
        now.take();
        std::string d = snap.diff(now.snap);
        if (kuro != now.kuro || siro != now.siro) d += " names";
        if (mode != now.mode || komi_ != now.komi_ || size != now.size) d += " mode/komi/size";
        return d;
    }
};

TEST_F(Sgf, RefusalsChangeNothing) {
    const std::string ko = "(;SZ[9]AB[ba][ab][bc]AW[ca][bb][db][cc];B[cb];W[bb])";
    std::string tooLong = "(;SZ[9]";
    for (int n = 0; n < 501; n++) tooLong += n % 2 ? ";W[]" : ";B[]";
    tooLong += ")";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"size", "(;SZ[10])", "SZ[10]: 盤の大きさは 9, 13, 19"},
        {"size not square", "(;SZ[9:13])", "SZ[9:13]: 盤の大きさ"},
        {"size 25", "(;SZ[25];B[yy])", "SZ[25]"},
        {"not Go", "(;GM[2])", "GM[2]: 囲碁の棋譜ではありません"},
        {"komi", "(;KM[five])", "KM[five]: コミが数ではありません"},
        {"komi past the limit once rounded", "(;KM[-1000.99])", "KM[-1000.99]: コミが大きすぎます"},
        {"komi past the limit", "(;KM[1000.05])", "KM[1000.05]: コミが大きすぎます"},
        {"komi of many digits", "(;KM[99999999999])", "KM[99999999999]: コミが大きすぎます"},
        {"off the board", "(;SZ[9];B[aa];W[ja])", "2手目 W[ja] (1行目): 盤の上の点ではありません"},
        {"not a point", "(;SZ[9];B[a])", "1手目 B[a]"},
        {"tt off the board for a set-up", "(;SZ[9]AB[tt])", "AB[tt]: 盤の上の点ではありません"},
        {"on a stone", "(;SZ[9];B[ee]\n;W[ee])", "2手目 W[ee] (2行目): そこには石があります"},
        {"suicide", "(;SZ[9]AW[ba][ab];B[aa])", "1手目 B[aa] (1行目): 自殺手は打てません"},
        {"ko", ko, "2手目 W[bb] (1行目): コウはすぐには取り返せません"},
        {"more than 500 moves", tooLong, "着手が 500 手を超えています"},
        {"two moves in a node", "(;SZ[9];B[aa]W[bb])", "一つの節に着手が二つあります"},
        {"set-up after a move", "(;SZ[9];B[aa];AW[bb])", "AW: 1手目の後の石の配置は読み込めません"},
        {"not SGF", "kuro\r\nsiro\r\n", "SGF ファイルではありません"},
        {"empty", "", "SGF ファイルではありません"},
        {"no node", "()", "SGF ファイルではありません"},
        {"unclosed value", "(;SZ[9]\n;C[abc",
         "2行目: SGF の書式が壊れています（「]」がありません）"},
        {"unclosed tree", "(;SZ[9];B[aa]", "「)」が足りません"},
        {"unclosed variation", "(;SZ[9](;B[aa])(;B[bb]", "「)」が足りません"},
        {"no property name", "(;SZ[9];[aa])", "プロパティの名前がありません"},
        {"no value", "(;SZ[9];B)", "プロパティの値「[」がありません"},
        {"a tree without a node", "(;SZ[9]())", "節の「;」がありません"},
        {"junk after the tree", "(;SZ[9];B[aa] x)", "プロパティの名前"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty_board(13);
        play_game(20, 7);
        std::strcpy(kuro_name, "kuro");
        komi = 55;
        gameMode = 1;
        write_bytes(path("bad.sgf"), c.text);
        State before;
        before.take();
        boxes.clear();
        EXPECT_EQ(load(path("bad.sgf")), 0);
        ASSERT_EQ(boxes.size(), 1u) << texts();
        EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
        EXPECT_EQ(boxes[0].find("ファイルを読み込めません。\n"), 0u) << boxes[0];
        EXPECT_EQ(before.diff(), "");
    }
}

// Saving a record as SGF and loading it gives back the same record, byte for
// byte in the program's own layout: handicap and edited start positions,
// captures, passes, komi and Shift-JIS names.
TEST_F(Sgf, RoundTripThroughSgfGivesTheSameRecord) {
    struct Game {
        int size, moves, passAt;
        unsigned seed;
        const char *kuro, *siro;
        int komi;
    } games[] = {
        {19, 300, 40, 11, "\x8d\x95\x93\x63\x81\x40\x83\x5c", "12345678901234567890", 0},
        {13, 150, 0, 5, "", "a]b\\c", 55},
        {9, 80, 7, 3, "\x94\x92", "", 65},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.size);
        if (g.size == 19) {
            empty_board(19);
            for (auto [x, y] : {std::pair{16, 4}, {4, 16}, {4, 4}, {16, 16}})
                Ban[x][y].iro = Ban[x][y].iro_banmen = 1;
            ban_zenkousin();
        } else {
            // An edited start position of both colours.
            random_position(g.size, 12, g.seed);
        }
        std::strcpy(kuro_name, g.kuro);
        std::strcpy(siro_name, g.siro);
        komi = g.komi;
        play_game(g.moves, g.seed, g.passAt);
        int captures = 0;
        for (int n = 1; n <= tesuu; n++) captures += kifu[n].toriKazu;
        EXPECT_GT(captures, 0);
        save(path("a.kf1"));
        const std::string kf1 = read_bytes(path("a.kf1"));
        ASSERT_EQ(load(path("a.kf1")), 1) << texts();
        save(path("b.sgf"));

        empty_board(9);
        kuro_name[0] = siro_name[0] = 0;
        komi = 0;
        ASSERT_EQ(load(path("b.sgf")), 1) << texts() << read_bytes(path("b.sgf"));
        EXPECT_EQ(gameMode, 50);
        EXPECT_EQ(tesuu, g.moves);
        save(path("c.kf1"));
        EXPECT_EQ(read_bytes(path("c.kf1")), kf1);
        EXPECT_TRUE(boxes.empty()) << texts();
    }

    // An edited start position may hold a stone without a liberty.
    // clang-format off
    set_position(9, "XO.......\n"
                    "O........\n"
                    ".........\n"
                    ".........\n"
                    ".........\n"
                    ".........\n"
                    ".........\n"
                    ".........\n"
                    ".........\n");
    // clang-format on
    play_game(10, 2);
    save(path("e.kf1"));
    save(path("e.sgf"));
    empty_board(19);
    ASSERT_EQ(load(path("e.sgf")), 1) << texts();
    save(path("e2.kf1"));
    EXPECT_EQ(read_bytes(path("e2.kf1")), read_bytes(path("e.kf1")));
}

// The game information, the result and the comments of a record come back
// with it: every root property kept, KM exactly as written while the komi
// stands, each comment with its move; a move played in a comment's place
// does not take the comment, and a move played clears the result.
TEST_F(Sgf, GameInformationAndCommentsRoundTrip) {
    const std::string text =
        "(;GM[1]FF[4]CA[UTF-8]SZ[9]KM[6.50]HA[0]PB[이세돌]PW[柯洁]DT[2016-03-09]"
        "RE[W+R]RU[Japanese]EV[Match]PC[Seoul]GN[Game 1]BR[9p]WR[9p]GC[two\nlines]"
        "SO[src]US[me]C[at the start]\n;B[ee]C[first \\]move];W[ce];B[cc]C[main]"
        ";W[dd]C[second]C[third])";
    write_bytes(path("i.sgf"), text);
    ASSERT_EQ(load(path("i.sgf")), 1) << texts();
    EXPECT_TRUE(boxes.empty()) << texts();
    EXPECT_STREQ(jouhou("DT"), "2016-03-09");
    EXPECT_STREQ(jouhou("GC"), "two\nlines");
    EXPECT_STREQ(kifuKekka, "W+R");
    EXPECT_STREQ(komento(0), "at the start");
    EXPECT_STREQ(komento(1), "first ]move");
    EXPECT_STREQ(komento(2), "");
    EXPECT_STREQ(komento(4), "second\nthird");
    save(path("j.sgf"));
    const std::string out = read_bytes(path("j.sgf"));
    for (const char* p : {"KM[6.50]", "HA[0]", "PB[이세돌]", "PW[柯洁]", "DT[2016-03-09]",
                          "RE[W+R]", "RU[Japanese]", "EV[Match]", "PC[Seoul]", "GN[Game 1]",
                          "BR[9p]", "WR[9p]", "GC[two\nlines]", "SO[src]", "US[me]",
                          "C[at the start]", ";B[ee]C[first \\]move]", ";W[dd]C[second\nthird]"})
        EXPECT_NE(out.find(p), std::string::npos) << p << "\n" << out;
    // Read again, the same.
    ASSERT_EQ(load(path("j.sgf")), 1) << texts();
    save(path("k.sgf"));
    EXPECT_EQ(read_bytes(path("k.sgf")), out);

    // Numbers read with blanks around them are written without.
    write_bytes(path("b.sgf"), "(;SZ[ 9 ]KM[ 6.5\n]HA[ 2 ]AB[cc][gg])");
    ASSERT_EQ(load(path("b.sgf")), 1) << texts();
    save(path("b2.sgf"));
    const std::string bare = read_bytes(path("b2.sgf"));
    for (const char* p : {"SZ[9]", "KM[6.5]", "HA[2]"})
        EXPECT_NE(bare.find(p), std::string::npos) << p << "\n" << bare;
    ASSERT_EQ(load(path("j.sgf")), 1) << texts();

    // Another komi is written as the program writes komi.
    komi = 55;
    save(path("l.sgf"));
    EXPECT_NE(read_bytes(path("l.sgf")).find("KM[5.5]"), std::string::npos);

    // Back two moves and on with other moves: the comment of move 4 stays
    // with the move it was written for, and the result goes.
    ASSERT_EQ(load(path("j.sgf")), 1);
    kifuSaisei(0, 0, 0);
    kifuSaisei(0, 0, 0);
    ban_zenkousin();
    te_utu(1, 1, 1);
    te_utu(9, 9, 2);
    EXPECT_STREQ(komento(4), "");
    EXPECT_STREQ(kifuKekka, "");
    save(path("m.sgf"));
    const std::string cut = read_bytes(path("m.sgf"));
    EXPECT_EQ(cut.find("RE["), std::string::npos) << cut;
    EXPECT_EQ(cut.find("second"), std::string::npos) << cut;
    EXPECT_NE(cut.find("C[first \\]move]"), std::string::npos) << cut;
}

// Variations and markup are not shown: the load says so once, and a save
// over the file it came from asks first; いいえ leaves the file as it was.
TEST_F(Sgf, WhatIsNotShownIsSaidAndNotOverwrittenSilently) {
    const std::string text = "(;SZ[9];B[ee]LB[aa:x](;W[cc])(;W[gg]))";
    write_bytes(path("v.sgf"), text);
    ASSERT_EQ(load(path("v.sgf")), 1);
    ASSERT_EQ(boxes.size(), 1u) << texts();
    EXPECT_NE(boxes[0].find("変化図"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("記号"), std::string::npos) << boxes[0];
    kifuSaigo();
    EXPECT_EQ(boxes.size(), 1u) << texts();

    boxes.clear();
    headless_on_message_box([this](const char* t, const char*, int icon) {
        boxes.push_back(t);
        return (icon & PMB_YESNO) ? 0 : 1;
    });
    std::snprintf(fileName, sizeof fileName, "%s", path("v.sgf").c_str());
    EXPECT_EQ(fileSave(hWndMain, 2), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("上書きしますか"), std::string::npos) << boxes[0];
    EXPECT_EQ(read_bytes(path("v.sgf")), text);
    // Another file: no question.
    boxes.clear();
    save(path("w.sgf"));
    EXPECT_TRUE(boxes.empty()) << texts();
    // はい: written.
    headless_on_message_box([this](const char* t, const char*, int) {
        boxes.push_back(t);
        return 1;
    });
    save(path("v.sgf"));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_NE(read_bytes(path("v.sgf")), text);

    // A record without either says nothing.
    boxes.clear();
    write_bytes(path("p.sgf"), "(;SZ[9];B[ee]C[x];W[cc])");
    ASSERT_EQ(load(path("p.sgf")), 1);
    save(path("p.sgf"));
    EXPECT_TRUE(boxes.empty()) << texts();
}

// A file without CA in another charset than UTF-8: the detector's guess
// among the charsets of Go records; a guess of none keeps Shift-JIS.  A
// trail byte that is a backslash or a bracket stays inside its character.
TEST_F(Sgf, CharsetsWithoutCaAreDetected) {
    const struct {
        const char* name;
        std::string text;
        const char *kuro, *siro, *comment;
    } cases[] = {
        {"EUC-KR", "(;SZ[19]PB[\xc0\xcc\xbc\xbc\xb5\xb9]PW[\xb9\xda\xc1\xa4\xc8\xaf];B[pd];W[dp])",
         "이세돌", "박정환", ""},
        {"GBK",
         "(;SZ[19]PB[\xb9\xc5\xc1\xa6]PW[\xbf\xc2\xbd\xe0]C[\xb5\xda\xd2\xbb\xbe\xd6 "
         "\xba\xda\xc6\xe5\xd6\xd0\xc5\xcc\xca\xa4];B[pd];W[dp])",
         "古力", "柯洁", "第一局 黑棋中盘胜"},
        {"GBK named by CA, a trail byte that is a backslash",
         "(;CA[GBK]PB[\xb9\xc5\x81\x5c]PW[\xbf\xc2\xbd\xe0])", "古乗", "柯洁", ""},
        {"Big5 named by CA", "(;CA[Big5]PB[\xa9P\xabT\xbe\xb1]PW[\xaaL\xae\xfc\xaep])", "周俊勳",
         "林海峰", ""},
        {"EUC-KR named by CA", "(;CA[EUC-KR]PB[\xc0\xcc\xbc\xbc\xb5\xb9])", "이세돌", "", ""},
        {"too short to tell: Shift-JIS", "(;PB[\x8d\x95]PW[\x83\x5c])", "黒", "ソ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_bytes(path("c.sgf"), c.text);
        ASSERT_EQ(load(path("c.sgf")), 1) << texts();
        char name[NAME_UTF8_MAX];
        name_utf8(1, name, sizeof name);
        EXPECT_STREQ(name, c.kuro);
        name_utf8(2, name, sizeof name);
        EXPECT_STREQ(name, c.siro);
        EXPECT_STREQ(komento(0), c.comment);
    }
}

// Names as the file has them: kept whole in UTF-8 beside the 20 Shift-JIS
// bytes, written back to SGF unchanged; a .kf1 save says which name loses
// what, and a name that fits loses nothing and says nothing.
TEST_F(Sgf, NamesKeptWholeBesideTheirShiftJis) {
    const struct {
        const char* name;
        std::string text;
        const char *kuro, *kuroSjis, *siro, *lost;
    } cases[] = {
        {"Korean with CA", "(;CA[UTF-8]PB[이세돌]PW[黒])", "이세돌", "", "黒", "이세돌"},
        {"Korean without CA", "(;PB[박정환]PW[b])", "박정환", "", "b", "박정환"},
        {"Chinese, longer than 10 kanji and with characters Shift-JIS lacks",
         "(;CA[UTF-8]PB[古力古力古力古力古力古力]PW[柯洁])", "古力古力古力古力古力古力",
         "\x8c\xc3\x97\xcd\x8c\xc3\x97\xcd\x8c\xc3\x97\xcd\x8c\xc3\x97\xcd\x8c\xc3\x97\xcd", "柯洁",
         "古力"},
        {"Japanese in Shift-JIS, whole", "(;CA[Shift_JIS]PB[\x8d\x95]PW[\x94\x92])", "黒",
         "\x8d\x95", "白", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string p = path("n.sgf");
        write_bytes(p, c.text);
        boxes.clear();
        ASSERT_EQ(load(p), 1) << texts();
        EXPECT_STREQ(kuro_name_utf8, c.kuro);
        EXPECT_STREQ(kuro_name, c.kuroSjis);
        EXPECT_STREQ(siro_name_utf8, c.siro);
        save(path("m.sgf"));
        const std::string out = read_bytes(path("m.sgf"));
        EXPECT_NE(out.find(std::string("PB[") + c.kuro + "]"), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("PW[") + c.siro + "]"), std::string::npos) << out;
        save(path("m.kf1"));
        if (!c.lost) {
            EXPECT_TRUE(boxes.empty()) << texts();
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(std::string("黒の名前「") + c.kuro + "」"), std::string::npos)
            << boxes[0];
        EXPECT_NE(boxes[0].find(std::string("失われる文字: ") + c.lost + "）"), std::string::npos)
            << boxes[0];
        // The record as .kf1 holds the Shift-JIS names; read back, they are all there is.
        ASSERT_EQ(load(path("m.kf1")), 1) << texts();
        EXPECT_STREQ(kuro_name, c.kuroSjis);
        EXPECT_STREQ(kuro_name_utf8, "");
    }
}

} // namespace
