// The main window on the desktop, on the headless backend: settings kept
// across two starts, recent files, the question before unsaved moves are
// lost, the save dialog's first name and the keyboard game.
#include "board/ban.h"
#include "display/display.h"
#include "game/game.h"
#include "game/gtp_player.h"
#include "platform/desktop.h"
#include "platform/headless/headless.h"
#include "platform/settings.h"
#include "platform/sjis.h"
#include "records/records.h"
#include "support/game_record.h"
#include "support/session.h"
#include "window/desktop.h"
#include "window/window.h"
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class Desktop : public ::testing::Test {
  protected:
    std::string dir = temp_folder();
    std::string conf = dir + "/config/igo/igo.conf";
    std::vector<std::string> boxes, questions;
    int answer = 1; // to the question: 0 保存, 1 保存しない, 2 キャンセル

    void SetUp() override { start(); }
    void TearDown() override { pf_settings_open(nullptr); }

    // One start of the program: the settings file read afresh, the window made.
    void start() {
        headless_reset();
        headless_on_message_box([this](const char* text, const char*, int) {
            boxes.push_back(text);
            return 1;
        });
        headless_on_question([this](const char* text, const char*, int) {
            questions.push_back(text);
            return answer;
        });
        reset_session();
        pf_settings_open(conf.c_str());
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
    }
    void quit() { pf_destroy_window(hWndMain); }

    void menu(int id) { pf_send_message(hWndMain, PM_COMMAND, id, 0); }
    void key(int k, int mods = 0) { pf_send_message(hWndMain, PM_KEYDOWN, k, mods); }

    void newGame(int kuro, int siro, int ban = 2, int teai = 0, const char* kuroName = nullptr) {
        headless_on_dialog([=](PWnd d, int) {
            headless_select(d, IDC_KURO, kuro);
            headless_select(d, IDC_SIRO, siro);
            headless_select(d, IDC_BAN, ban);
            headless_select(d, IDC_TEAI, teai);
            if (kuroName) pf_set_text(pf_dlg_item(d, IDC_KURO_NAME), kuroName);
            headless_press(d, 1);
        });
        menu(IDM_SINKI);
        headless_on_dialog(nullptr);
    }

    // Files chosen in the next file dialogs; an empty name cancels.
    void chooseFiles(std::vector<std::string> names) {
        auto queue = std::make_shared<std::vector<std::string>>(std::move(names));
        headless_on_file_dialog([queue](int, const char*, std::string& path) {
            if (queue->empty()) return false;
            path = queue->front();
            queue->erase(queue->begin());
            return !path.empty();
        });
    }

    // A click at the centre of a point, as the mouse makes it.
    void click(int x, int y) {
        const int px = banLeft + (x - 1) * masuHaba + masuHaba / 2,
                  py = banTop + (y - 1) * masuHaba + masuHaba / 2;
        pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, (py << 16) | px);
    }

    std::vector<std::string> recentItems() {
        const auto lines = headless_log_lines("menu-items " + std::to_string(hWndMain) + " " +
                                              std::to_string(IDM_RECENT) + " ");
        return lines.empty() ? std::vector<std::string>{"none"}
                             : std::vector<std::string>{lines.back()};
    }
};

TEST_F(Desktop, SettingsComeBackAtTheNextStart) {
    PRect place{30, 40, 30 + 800, 40 + 600};
    pf_set_window_place(hWndMain, &place);
    newGame(1, 0, 0, 2, "田中");
    menu(IDM_ZI_ON);
    menu(IDM_ZAHYOU_ON);
    chooseFiles({dir + "/one.kf1"});
    menu(IDM_KIF_SAVE);
    quit();

    start();
    PRect r;
    pf_get_window_place(hWndMain, &r);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.top, 40);
    EXPECT_EQ(r.right - r.left, 800);
    EXPECT_EQ(r.bottom - r.top, 600);
    EXPECT_EQ(zihyouziMode, 1);
    EXPECT_EQ(zahyou_F, 1);
    EXPECT_EQ(kuroSel, 1);
    EXPECT_EQ(siroSel, 0);
    EXPECT_EQ(banSel, 0);
    EXPECT_EQ(teaiSel, 2);
    // The first new-game dialog shows the names of the last run.
    std::string kuro, siro;
    headless_on_dialog([&](PWnd d, int) {
        char buf[64];
        pf_get_text(pf_dlg_item(d, IDC_KURO_NAME), buf, sizeof buf);
        kuro = buf;
        pf_get_text(pf_dlg_item(d, IDC_SIRO_NAME), buf, sizeof buf);
        siro = buf;
    });
    menu(IDM_SINKI);
    EXPECT_EQ(kuro, "田中");
    EXPECT_EQ(siro, "貴方");
    // The record dialog opens in the folder of the last record.
    chooseFiles({""});
    headless_clear_log();
    menu(IDM_KIF_LOAD);
    EXPECT_EQ(headless_log_lines("filedialog 0 \"ファイル\" initial \"" + dir + "/\"").size(), 1u);
    EXPECT_EQ(boxes, std::vector<std::string>{});
}

// A player from the engine list is remembered as well, and stays the same
// engine when one before it leaves the list.
TEST_F(Desktop, AnEnginePlayerComesBackAndFollowsTheList) {
    quit();
    FILE* f = std::fopen(conf.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("[engines]\n1\\name=A\n1\\command=/bin/true a\n2\\name=B\n"
               "2\\command=/bin/true b\nsize=2\n\n[newgame]\nblack=5\nwhite=4\n",
               f);
    std::fclose(f);
    start();
    EXPECT_EQ(kuroSel, ENGINE_SEL0 + 1);
    EXPECT_EQ(siroSel, ENGINE_SEL0);

    // 対局相手の登録: A deleted; B is now the first engine.
    headless_on_dialog([](PWnd d, int) {
        headless_select(d, IDC_AITE_LIST, 0);
        headless_press(d, IDC_AITE_DELETE);
        headless_press(d, 2);
    });
    menu(IDM_TAIKYOKU_AITE);
    headless_on_dialog(nullptr);
    EXPECT_EQ(kuroSel, ENGINE_SEL0);
    quit();

    start();
    EXPECT_EQ(kuroSel, ENGINE_SEL0) << "still B";
    EXPECT_EQ(siroSel, 0) << "A is gone";
}

TEST_F(Desktop, APlaceOffEveryScreenIsNotTaken) {
    quit();
    write_bytes(conf, "[window]\nx=5000\ny=5000\nwidth=640\nheight=480\n"
                      "[view]\nterritory=7\n[newgame]\nboard=9\n");
    start();
    PRect r, d;
    pf_get_window_place(hWndMain, &r);
    pf_get_desktop_rect(&d);
    EXPECT_EQ(r.left, (d.right - 640) / 2);
    EXPECT_EQ(zihyouziMode, 0);
    EXPECT_EQ(banSel, 2);
}

TEST_F(Desktop, SaveDialogsNeverStartWithThePattern) {
    newGame(0, 0);
    click(4, 4);
    chooseFiles({""});
    menu(IDM_KIF_SAVE);
    chooseFiles({""});
    menu(IDM_BAN_SAVE);
    for (const std::string& l : headless_log_lines("filedialog 1 "))
        EXPECT_EQ(l.find('*'), std::string::npos) << l;
    // After a save the dialog opens in the folder of the file, with no name.
    chooseFiles({dir + "/a.kf1"});
    menu(IDM_KIF_SAVE);
    headless_clear_log();
    chooseFiles({""});
    menu(IDM_KIF_SAVE);
    EXPECT_EQ(headless_log_lines("filedialog 1 \"ファイル\" initial \"" + dir + "/\"").size(), 1u);
}

TEST_F(Desktop, RecentFilesOpenAsTheirCommandsAndForgetWhatIsGone) {
    newGame(0, 0, 0);
    click(3, 3);
    chooseFiles({dir + "/a.kf1", dir + "/p.ban"});
    menu(IDM_KIF_SAVE);
    menu(IDM_BAN_SAVE);
    ASSERT_EQ(recentItems().size(), 1u);
    EXPECT_NE(recentItems()[0].find(" 2 33001 [&1 p.ban (" + dir + ")] [&2 a.kf1"),
              std::string::npos)
        << recentItems()[0];
    // Kept for the next start; the record opens into replay as 棋譜読み込み does.
    quit();
    start();
    EXPECT_NE(recentItems()[0].find(" 2 33001 "), std::string::npos);
    menu(IDM_RECENT_FIRST + 1);
    EXPECT_EQ(gameMode, 50);
    EXPECT_EQ(tesuu, 1);
    EXPECT_TRUE(pf_is_visible(hWndChild));
    // Opened last, first in the list.
    EXPECT_NE(recentItems()[0].find("[&1 a.kf1"), std::string::npos);
    // A file gone since: the usual message, and it leaves the list.
    ASSERT_EQ(unlink((dir + "/p.ban").c_str()), 0);
    boxes.clear();
    menu(IDM_RECENT_FIRST + 1);
    EXPECT_EQ(boxes, std::vector<std::string>{"ファイルが見つかりません"});
    EXPECT_NE(recentItems()[0].find(" 1 33001 [&1 a.kf1"), std::string::npos);
    EXPECT_EQ(pf_settings_array_size("recent"), 1);
    // At most eight, the newest first.
    for (int i = 0; i < 10; i++) {
        chooseFiles({dir + "/r" + std::to_string(i) + ".ban"});
        menu(IDM_BAN_SAVE);
    }
    EXPECT_EQ(pf_settings_array_size("recent"), RECENT_MAX);
    EXPECT_EQ(pf_settings_array_get("recent", 1, "path"), dir + "/r9.ban");
}

TEST_F(Desktop, UnsavedMovesAreAskedAboutBeforeTheyAreLost) {
    const std::string ask = "対局を保存しますか?";
    // Nothing played: no question anywhere.
    newGame(0, 0);
    quit();
    EXPECT_TRUE(questions.empty());

    struct {
        int answer;
        bool closes;
        bool saves;
    } cases[] = {{2, false, false}, {1, true, false}, {0, true, true}};
    for (const auto& c : cases) {
        start();
        newGame(0, 0);
        click(4, 4);
        questions.clear();
        answer = c.answer;
        const std::string file = dir + "/close" + std::to_string(c.answer) + ".kf1";
        chooseFiles({file});
        pf_send_message(hWndMain, PM_CLOSE, 0, 0);
        EXPECT_EQ(questions, std::vector<std::string>{ask}) << c.answer;
        EXPECT_EQ(pf_is_visible(hWndMain) == 0, c.closes) << c.answer;
        EXPECT_EQ(access(file.c_str(), F_OK) == 0, c.saves) << c.answer;
        if (!c.closes) quit();
    }

    // 終了, 新規対局 and loading over the game ask too; キャンセル keeps all.
    answer = 2;
    start();
    newGame(0, 0);
    click(4, 4);
    questions.clear();
    menu(IDM_EXIT);
    menu(IDM_SINKI);
    menu(IDM_KIF_LOAD);
    menu(IDM_BAN_LOAD);
    EXPECT_EQ(questions.size(), 4u);
    EXPECT_EQ(pf_is_visible(hWndMain), 1);
    EXPECT_EQ(tesuu, 1);
    EXPECT_TRUE(headless_log_lines("filedialog ").empty());
    // A save dialog cancelled under 保存 keeps the program open as well.
    answer = 0;
    chooseFiles({""});
    pf_send_message(hWndMain, PM_CLOSE, 0, 0);
    EXPECT_EQ(pf_is_visible(hWndMain), 1);
    // Once saved, nothing is asked.
    chooseFiles({dir + "/saved.kf1"});
    menu(IDM_KIF_SAVE);
    questions.clear();
    menu(IDM_EXIT);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(pf_is_visible(hWndMain), 0);
}

TEST_F(Desktop, ShortcutsNameTheirCommands) {
    const auto lines = headless_log_lines("shortcut " + std::to_string(hWndMain) + " ");
    std::vector<std::string> got;
    for (const auto& l : lines) got.push_back(l.substr(l.find(' ', 9) + 1));
    const std::vector<std::string> want = {"32771 Ctrl+N", "32777 Ctrl+O", "32775 Ctrl+S",
                                           "105 Ctrl+Q",   "104 F1",       "153 Ctrl+Z"};
    EXPECT_EQ(got, want);
}

TEST_F(Desktop, AGameFromTheKeyboard) {
    newGame(0, 0, 0); // 9 lines, two humans
    ASSERT_EQ(banSize, 9);
    PRect r;
    EXPECT_FALSE(headless_key_cursor(hWndMain, &r));
    key(PK_RETURN); // shows the cursor at the centre, plays nothing
    ASSERT_TRUE(headless_key_cursor(hWndMain, &r));
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(r.left, banLeft + 4 * masuHaba);
    EXPECT_EQ(r.right - r.left, masuHaba);
    key(PK_HOME);
    key(PK_PRIOR);
    key(PK_RIGHT);
    key(PK_DOWN);
    key(PK_UP);
    key(PK_UP); // stays on the edge
    EXPECT_NE(headless_accessible_description(hWndMain).find("カーソル 2 - 1 空き"),
              std::string::npos);
    key(PK_RETURN);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(Ban[2][1].iro, 1);
    key(PK_END);
    key(PK_NEXT);
    key(' ');
    EXPECT_EQ(Ban[9][9].iro, 2);
    key('P');
    EXPECT_EQ(tesuu, 3);
    EXPECT_EQ(kifu[3].x, 0);
    key(PK_BACK); // take-back: two moves
    EXPECT_EQ(tesuu, 1);
    // A click hides the cursor; a key brings it back where it was.
    click(5, 5);
    EXPECT_FALSE(headless_key_cursor(hWndMain, &r));
    EXPECT_EQ(Ban[5][5].iro, 2);
    key(PK_LEFT);
    ASSERT_TRUE(headless_key_cursor(hWndMain, &r));
    EXPECT_EQ(r.left, banLeft + 7 * masuHaba);

    key(PK_RETURN);
    EXPECT_EQ(Ban[8][9].iro, 1);

    // Replay: the arrows step through the record, Home and End jump to the
    // first and the last move.
    chooseFiles({dir + "/k.kf1", dir + "/k.kf1"});
    menu(IDM_KIF_SAVE);
    menu(IDM_KIF_LOAD);
    ASSERT_EQ(gameMode, 50);
    ASSERT_EQ(tesuu, 3);
    key(PK_LEFT);
    EXPECT_EQ(tesuu, 2);
    key(PK_HOME);
    EXPECT_EQ(tesuu, 1);
    key(PK_RIGHT);
    EXPECT_EQ(tesuu, 2);
    key(PK_END);
    EXPECT_EQ(tesuu, 3);
}

TEST_F(Desktop, TheBoardTellsAScreenReaderWhatItShows) {
    newGame(0, 0, 0);
    click(3, 4);
    pf_invalidate(hWndMain, 1);
    headless_flush_paints();
    const std::string text = headless_accessible_name(hWndMain);
    for (const char* part : {"9路盤", "1手目", "白の番です", "最後の手 黒 3 - 4", "アゲハマ"})
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    menu(IDM_HANTEI);
    EXPECT_NE(headless_accessible_name(hWndMain).find("判定 "), std::string::npos)
        << headless_accessible_name(hWndMain);
    EXPECT_NE(headless_accessible_name(hWndMain).find("勝ち"), std::string::npos);
}

} // namespace
