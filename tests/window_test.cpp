// The main window, its menu, the dialogs and the control windows on the
// headless backend: commands sent as the menu sends them, dialogs answered
// by a script that drives the real dialog procedures.
#include "board/ban.h"
#include "display/display.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "play/move.h"
#include "platform/headless/headless.h"
#include "platform/sjis.h"
#include "records/records.h"
#include "window/window.h"
#include <cstdio>
#include <cstring>
#include <functional>
#include "support/session.h"
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string text_of(PWnd w) {
    char buf[256];
    pf_get_text(w, buf, sizeof buf);
    return buf;
}

std::string utf8(const char* sjis) {
    char buf[256];
    sjis_to_utf8(sjis, buf, sizeof buf);
    return buf;
}

long pos(int px, int py) {
    return static_cast<long>((py & 0xffff) << 16 | (px & 0xffff));
}

class Window : public ::testing::Test {
  protected:
    std::vector<std::string> boxes; // "[caption] text"
    std::string tmpDir;

    void SetUp() override {
        headless_reset();
        reset_session();
        hdcMain = 0;
        std::strcpy(kuro_name, "x");
        std::strcpy(siro_name, "y");
        headless_on_message_box([this](const char* text, const char* caption, int) {
            boxes.push_back(std::string("[") + caption + "] " + text);
            return 1;
        });
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
        char dir[] = "/tmp/igo_window_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        tmpDir = dir;
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + tmpDir + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << cmd;
    }

    void menu(int id) { pf_send_message(hWndMain, PM_COMMAND, id, 0); }

    // A dialog answered by script; records the resource id of each dialog.
    void onDialog(std::function<void(PWnd, int)> f) { headless_on_dialog(std::move(f)); }

    // New game with the two players chosen in the dialog, OK pressed.
    void newGame(int kuro, int siro) {
        onDialog([=](PWnd d, int) {
            headless_select(d, IDC_KURO, kuro);
            headless_select(d, IDC_SIRO, siro);
            headless_press(d, 1);
        });
        menu(IDM_SINKI);
        onDialog(nullptr);
    }

    // 1 for the shown control window: "child", "child2", "child3" or none.
    std::string shownControl() {
        std::string s;
        if (pf_is_visible(hWndChild)) s += "child ";
        if (pf_is_visible(hWndChild2)) s += "child2 ";
        if (pf_is_visible(hWndChild3)) s += "child3 ";
        return s.empty() ? "none" : s.substr(0, s.size() - 1);
    }

    // Files chosen in the file dialogs, in order; an empty name cancels.
    void chooseFiles(std::vector<std::string> names) {
        auto queue = std::make_shared<std::vector<std::string>>(std::move(names));
        headless_on_file_dialog([queue](int, const char*, std::string& path) {
            if (queue->empty()) return false;
            path = queue->front();
            queue->erase(queue->begin());
            return !path.empty();
        });
    }
};

TEST_F(Window, StartUpOpensCentredWithHiddenControlsAndTheTimer) {
    EXPECT_STREQ(pf_window_title(hWndMain), "碁天丸　Ver 2.96");
    PRect r, d;
    pf_get_window_rect(hWndMain, &r);
    pf_get_desktop_rect(&d);
    EXPECT_EQ(r.right - r.left, 640);
    EXPECT_EQ(r.bottom - r.top, 480);
    EXPECT_EQ(r.left, (d.right - 640) / 2);
    EXPECT_EQ(r.top, (d.bottom - 480) / 2);
    EXPECT_EQ(pf_is_visible(hWndMain), 1);
    EXPECT_EQ(shownControl(), "none");
    const PWnd children[] = {hWndChild, hWndChild2, hWndChild3};
    const char* texts[] = {"棋譜再現", "ストップ", "ぱす・まった"};
    for (int i = 0; i < 3; i++) {
        EXPECT_STREQ(pf_window_title(children[i]), texts[i]);
        PRect c;
        pf_get_window_rect(children[i], &c);
        EXPECT_EQ(c.left, 10);
        EXPECT_EQ(c.top, 360);
        EXPECT_EQ(c.right - c.left, 191);
        EXPECT_EQ(c.bottom - c.top, 60);
    }
    EXPECT_EQ(kuro_name[0], 0);
    EXPECT_EQ(siro_name[0], 0);
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(headless_log_lines("timer " + std::to_string(hWndMain) + " 1 150").size(), 1u);
    // The buttons of the three control windows.
    const std::vector<std::string> buttons = headless_log_lines("button ");
    ASSERT_EQ(buttons.size(), 8u);
    const char* expect[] = {"id 151 \"■\" 110 5 60 20",    "id 157 \"<<-\" 5 30 42 20",
                            "id 155 \"<-\" 47 30 42 20",   "id 154 \"->\" 94 30 42 20",
                            "id 156 \"->>\" 136 30 42 20", "id 151 \"ストップ\" 50 15 80 25",
                            "id 152 \"パス\" 20 15 70 25", "id 153 \"まった!!\" 100 15 70 25"};
    for (int i = 0; i < 8; i++) EXPECT_NE(buttons[i].find(expect[i]), std::string::npos) << i;
}

TEST_F(Window, TimerFailureIsReportedAndTheProgramGoesOn) {
    headless_reset();
    headless_fail_timers(true);
    headless_on_message_box([this](const char* text, const char* caption, int icon) {
        boxes.push_back(std::string("[") + caption + "] " + text);
        EXPECT_EQ(icon, PMB_WARNING);
        return 1;
    });
    ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
    ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
    EXPECT_EQ(boxes, std::vector<std::string>{"[失敗] タイマー失敗！"});
}

TEST_F(Window, WinMainFailsWithoutAClass) {
    headless_reset();
    EXPECT_EQ(CreateMainWindow(1, "no-such-class"), 0);
}

TEST_F(Window, MenuTableHoldsEveryCommand) {
    // Popups nest with ">", separators are "-".
    std::vector<std::string> seen;
    std::vector<std::string> path;
    for (const PMenuItem* it = igoMenu; it->kind != PMENU_DONE; it++) {
        std::string prefix;
        for (const auto& p : path) prefix += p + ">";
        if (it->kind == PMENU_POPUP) path.push_back(it->text);
        if (it->kind == PMENU_END) path.pop_back();
        if (it->kind == PMENU_SEPARATOR) seen.push_back(prefix + "-");
        if (it->kind == PMENU_ITEM)
            seen.push_back(prefix + it->text + "=" + std::to_string(it->id));
    }
    EXPECT_TRUE(path.empty());
    const std::vector<std::string> expect = {
        "メニュー(&M)>新規対局(&N)=32771",
        "メニュー(&M)>継続対局(&R)=32772",
        "メニュー(&M)>対局相手の登録(&E)...=32833",
        "メニュー(&M)>-",
        "メニュー(&M)>終局判定(&X)=32773",
        "メニュー(&M)>投了(&T)=32905",
        "メニュー(&M)>エンジンで死に石を判定=32907",
        "メニュー(&M)>-",
        "メニュー(&M)>終了(&Q)=105",
        "ﾌｧｲﾙ(&F)>保存(&S)>棋譜保存(&A)=32775",
        "ﾌｧｲﾙ(&F)>保存(&S)>局面保存(&B)=32776",
        "ﾌｧｲﾙ(&F)>読み込み(&R)>棋譜読み込み(&A)=32777",
        "ﾌｧｲﾙ(&F)>読み込み(&R)>局面読み込み(&B)=32778",
        "ﾌｧｲﾙ(&F)>-",
        "棋譜(&K)>初手にジャンプ(&S)=32779",
        "棋譜(&K)>最終手にジャンプ(&E)=32780",
        "棋譜(&K)>一手進む(&G)=32781",
        "棋譜(&K)>一手戻る(&B)=32782",
        "棋譜(&K)>-",
        "棋譜(&K)>手数を指定してジャンプ(&J)...=32904",
        "棋譜(&K)>対局情報(&I)...=32906",
        "局面編集(&E)>黒石配置(&B)=32783",
        "局面編集(&E)>白石配置(&H)=32784",
        "局面編集(&E)>-",
        "局面編集(&E)>全ての石を消す(&C)=32785",
        "表示(&P)>地を表示(&T)=32786",
        "表示(&P)>地を消去(&U)=32832",
        "表示(&P)>座標を表示(&Z)=32787",
        "表示(&P)>座標を消去(&X)=32789",
        "表示(&P)>-",
        "表示(&P)>手順を表示(&N)=32901",
        "表示(&P)>手順を消去(&M)=32902",
        "表示(&P)>形勢グラフ(&G)=32903",
        "ﾍﾙﾌﾟ(&H)>ﾊﾞｰｼﾞｮﾝ情報(&A) ...=104",
    };
    EXPECT_EQ(seen, expect);
}

TEST_F(Window, FirstNewGameDialogOpensWithTheDefaults) {
    bool ran = false;
    onDialog([&](PWnd d, int id) {
        ran = true;
        EXPECT_EQ(id, IDD_SINKI);
        // The user and the characters, then the engines of the list.
        std::vector<std::string> players = {"貴方", "碁天丸長男", "碁天丸次男", "碁天丸三男"};
        for (const EngineEntry& e : engineList) players.push_back(e.name);
        EXPECT_EQ(headless_list_items(pf_dlg_item(d, IDC_KURO)), players);
        EXPECT_EQ(headless_list_items(pf_dlg_item(d, IDC_SIRO)), players);
        EXPECT_EQ(headless_list_items(pf_dlg_item(d, IDC_BAN)),
                  (std::vector<std::string>{"９路盤", "１３路盤", "１９路盤"}));
        const auto teai = headless_list_items(pf_dlg_item(d, IDC_TEAI));
        ASSERT_EQ(teai.size(), 10u);
        EXPECT_EQ(teai[0], "互先(コミ５目半)");
        EXPECT_EQ(teai[9], "置き碁(九子局)");
        EXPECT_EQ(pf_list_get_sel(pf_dlg_item(d, IDC_KURO)), 0);
        EXPECT_EQ(pf_list_get_sel(pf_dlg_item(d, IDC_SIRO)), 0);
        EXPECT_EQ(pf_list_get_sel(pf_dlg_item(d, IDC_BAN)), 2);
        EXPECT_EQ(pf_list_get_sel(pf_dlg_item(d, IDC_TEAI)), 0);
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_KURO_NAME)), "貴方");
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_SIRO_NAME)), "貴方");
        EXPECT_STREQ(pf_window_title(d), "新規対局設定");
        headless_press(d, 2);
    });
    menu(IDM_SINKI);
    EXPECT_TRUE(ran);
    EXPECT_EQ(gameMode, 0);
    // Opening the dialog put the labels in as the names, even when cancelled.
    EXPECT_EQ(utf8(kuro_name), "貴方");
    EXPECT_EQ(utf8(siro_name), "貴方");
}

TEST_F(Window, ListChangeReplacesBothNamesAndCancelKeepsIt) {
    onDialog([&](PWnd d, int) {
        pf_set_text(pf_dlg_item(d, IDC_KURO_NAME), "山田");
        pf_set_text(pf_dlg_item(d, IDC_SIRO_NAME), "佐藤");
        headless_select(d, IDC_TEAI, 3);
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_KURO_NAME)), "貴方");
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_SIRO_NAME)), "貴方");
        headless_select(d, IDC_SIRO, 2);
        headless_select(d, IDC_BAN, 0);
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_SIRO_NAME)), "碁天丸次男");
        headless_press(d, 2);
    });
    menu(IDM_SINKI);
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(teaiSel, 3);
    EXPECT_EQ(siroSel, 2);
    EXPECT_EQ(banSel, 0);
    EXPECT_EQ(kuroSel, 0);
    // The next dialog opens with the changes selected.
    onDialog([&](PWnd d, int) {
        EXPECT_EQ(pf_list_get_sel(pf_dlg_item(d, IDC_SIRO)), 2);
        EXPECT_EQ(pf_list_get_sel(pf_dlg_item(d, IDC_BAN)), 0);
        EXPECT_EQ(pf_list_get_sel(pf_dlg_item(d, IDC_TEAI)), 3);
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_SIRO_NAME)), "碁天丸次男");
        headless_press(d, 2);
    });
    menu(IDM_SINKI);
}

TEST_F(Window, TypedNamesAreShiftJisOfAtMostTwentyBytes) {
    // 30 bytes in Shift-JIS: the cut at 20 would split a character.
    const std::string longName = "A碁碁碁碁碁碁碁碁碁碁碁碁碁碁B";
    onDialog([&](PWnd d, int) {
        pf_set_text(pf_dlg_item(d, IDC_KURO_NAME), longName.c_str());
        pf_set_text(pf_dlg_item(d, IDC_SIRO_NAME), "ｱﾙﾌｧ太郎");
        headless_press(d, 1);
    });
    menu(IDM_SINKI);
    EXPECT_EQ(std::strlen(kuro_name), 19u);
    EXPECT_EQ(utf8(kuro_name), "A碁碁碁碁碁碁碁碁碁");
    EXPECT_EQ(std::strlen(siro_name), 8u); // four half-width kana, two kanji
    EXPECT_EQ(utf8(siro_name), "ｱﾙﾌｧ太郎");
    EXPECT_EQ(gameMode, 1);
}

TEST_F(Window, NewGameStartsAndShowsTheRightControl) {
    struct Case {
        int kuro, siro, mode;
        const char* shown;
    } cases[] = {
        {0, 0, 1, "child3"}, {0, 1, 2, "child3"}, {2, 0, 3, "child3"}, {1, 3, 4, "child2"}};
    for (const Case& c : cases) {
        newGame(c.kuro, c.siro);
        EXPECT_EQ(gameMode, c.mode);
        EXPECT_EQ(shownControl(), c.shown) << c.mode;
        EXPECT_EQ(nyuuryoku_F, c.mode == 4 ? 0 : 1);
        EXPECT_EQ(teisi_F, c.mode == 1 ? 1 : 0);
        EXPECT_EQ(syuukyoku_F, 0);
        EXPECT_EQ(tesuu, 0);
        EXPECT_EQ(teban, 1);
    }
}

TEST_F(Window, ContinueDialogRadiosAndPlayers) {
    newGame(0, 0);
    banSel = 1;
    teaiSel = 1;
    onDialog([&](PWnd d, int id) {
        EXPECT_EQ(id, IDD_KEIZOKU);
        EXPECT_EQ(pf_dlg_item(d, IDC_BAN), 0);
        EXPECT_EQ(pf_get_check(pf_dlg_item(d, IDC_KURO_SENTE)), 1);
        EXPECT_EQ(pf_get_check(pf_dlg_item(d, IDC_SIRO_SENTE)), 0);
        headless_select(d, IDC_SIRO, 1);
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_SIRO_NAME)), "碁天丸長男");
        headless_press(d, IDC_SIRO_SENTE);
        EXPECT_EQ(pf_get_check(pf_dlg_item(d, IDC_KURO_SENTE)), 0);
        headless_press(d, 1);
    });
    menu(IDM_KEIZOKU);
    EXPECT_EQ(kuroSente_F, 0);
    EXPECT_EQ(siroSente_F, 1);
    EXPECT_EQ(siroSel, 1);
    EXPECT_EQ(banSel, 1); // the board and handicap choices are not touched
    EXPECT_EQ(teaiSel, 1);
    EXPECT_EQ(gameMode, 2);
    EXPECT_EQ(teban, 2);
    EXPECT_EQ(shownControl(), "child3");
    EXPECT_FALSE(headless_log_lines("invalidate " + std::to_string(hWndMain) + " 1").empty());
    // The next continue dialog shows the stored radio state.
    onDialog([&](PWnd d, int) {
        EXPECT_EQ(pf_get_check(pf_dlg_item(d, IDC_SIRO_SENTE)), 1);
        headless_press(d, 2);
    });
    menu(IDM_KEIZOKU);
    EXPECT_EQ(siroSente_F, 1);
}

TEST_F(Window, AboutDialogShowsIconTitleAndOk) {
    bool ran = false;
    onDialog([&](PWnd d, int id) {
        ran = true;
        EXPECT_EQ(id, IDD_ABOUT);
        headless_press(d, 2); // only OK ends it
        headless_press(d, 1);
    });
    menu(IDM_ABOUT);
    EXPECT_TRUE(ran);
    EXPECT_EQ(headless_log_lines("dialog-end 103 1").size(), 1u);
    int icons = 0, titles = 0, oks = 0;
    for (int i = 0; i < aboutDialog.itemCount; i++) {
        const PDlgItem& it = aboutDialog.items[i];
        icons += it.kind == PCTL_ICON;
        titles += it.text && std::strcmp(it.text, "碁天丸　Ver 2.96") == 0;
        oks += it.id == 1 && it.kind == PCTL_DEFPUSHBUTTON;
    }
    EXPECT_EQ(icons + titles + oks, 3);
    headless_fail_dialogs(true);
    menu(IDM_ABOUT);
    EXPECT_EQ(boxes, std::vector<std::string>{"[メッセージ] ABOUT DialogBox Error"});
}

TEST_F(Window, ContinueDialogThatCannotOpenEndsTheProgram) {
    headless_fail_dialogs(true);
    EXPECT_EXIT(
        {
            headless_on_message_box([](const char* text, const char* caption, int) {
                std::fprintf(stderr, "[%s] %s\n", caption, text);
                return 1;
            });
            menu(IDM_KEIZOKU);
        },
        testing::ExitedWithCode(255), "\\[Error\\] Dialog Box\\(KEIZOKU\\) Error");
}

TEST_F(Window, NewGameDialogWithoutNameBoxesEndsTheProgram) {
    static const PDlgItem items[] = {{1, PCTL_DEFPUSHBUTTON, 0, 0, 0, 10, 10, "OK"}};
    static const PDlgTemplate t = {IDD_SINKI, "x", "ＭＳ Ｐゴシック", 10, 50, 50, items, 1};
    EXPECT_EXIT(
        {
            headless_on_message_box([](const char* text, const char* caption, int) {
                std::fprintf(stderr, "[%s] %s\n", caption, text);
                return 1;
            });
            pf_dialog_box(&t, hWndMain, SINKIDlgProc);
        },
        testing::ExitedWithCode(255), "\\[ERROR\\] SINKIDlgProc GetDlgItem Error");
}

TEST_F(Window, CommandsSetTheStateOfTheGame) {
    newGame(0, 1);
    // Judgement.
    saisei_F = 1;
    menu(IDM_HANTEI);
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(nyuuryoku_F, 0);
    EXPECT_EQ(saisei_F, 0);
    EXPECT_EQ(shownControl(), "child3"); // judging leaves the controls as they were

    // Editing.
    for (int c = 1; c <= 2; c++) {
        menu(c == 1 ? IDM_KURO_HAITI : IDM_SIRO_HAITI);
        EXPECT_EQ(gameMode, 10);
        EXPECT_EQ(teban, c);
        EXPECT_EQ(nyuuryoku_F, 1);
        EXPECT_EQ(teisi_F, 1);
        EXPECT_EQ(syuukyoku_F, 0);
        EXPECT_EQ(saisei_F, 0);
        EXPECT_EQ(playerKind[2], 0);
    }
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(220 + 21 * 3, 21 + 21 * 4));
    EXPECT_EQ(Ban[4][5].iro, 2);
    menu(IDM_ZENKESI);
    EXPECT_EQ(gameMode, 10);
    EXPECT_EQ(Ban[4][5].iro, 0);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(kifuLen, 0);
    EXPECT_EQ(shownControl(), "child3");

    // Overlays.
    menu(IDM_ZAHYOU_ON);
    EXPECT_EQ(zahyou_F, 1);
    menu(IDM_ZAHYOU_OFF);
    EXPECT_EQ(zahyou_F, 0);
    menu(IDM_ZI_ON);
    EXPECT_EQ(zihyouziMode, 1);
    menu(IDM_ZI_OFF);
    EXPECT_EQ(zihyouziMode, 0);

    // Unknown commands are ignored.
    const int mode = gameMode;
    menu(4242);
    EXPECT_EQ(gameMode, mode);
}

TEST_F(Window, FileCommandsChangeNothingWhenCancelled) {
    newGame(0, 0);
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(225, 25));
    ASSERT_EQ(tesuu, 1);
    chooseFiles({"", "", "", ""});
    for (int id : {IDM_KIF_SAVE, IDM_BAN_SAVE, IDM_KIF_LOAD, IDM_BAN_LOAD}) {
        menu(id);
        EXPECT_EQ(gameMode, 1) << id;
        EXPECT_EQ(nyuuryoku_F, 1) << id;
        EXPECT_EQ(tesuu, 1) << id;
        EXPECT_EQ(Ban[1][1].iro, 1) << id;
    }
    EXPECT_EQ(headless_log_lines("filedialog ").size(), 4u);
    EXPECT_EQ(shownControl(), "child3");
}

TEST_F(Window, SavingAndLoadingRecordsAndPositions) {
    newGame(0, 0);
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(225, 25));          // black (1, 1)
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(225 + 21 * 2, 25)); // white (3, 1)
    ASSERT_EQ(tesuu, 2);
    const std::string kf1 = tmpDir + "/game.kf1", ban = tmpDir + "/pos.ban";
    chooseFiles({kf1, ban});
    menu(IDM_KIF_SAVE);
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(nyuuryoku_F, 0);
    newGame(0, 0);
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(225, 25));
    menu(IDM_BAN_SAVE);
    EXPECT_EQ(gameMode, 0);
    ASSERT_EQ(access(kf1.c_str(), R_OK), 0);
    ASSERT_EQ(access(ban.c_str(), R_OK), 0);

    // Loading a record: replay mode and the replay control.
    chooseFiles({kf1});
    menu(IDM_KIF_LOAD);
    EXPECT_EQ(gameMode, 50);
    EXPECT_EQ(nyuuryoku_F, 0);
    EXPECT_EQ(syuukyoku_F, 0);
    EXPECT_EQ(shownControl(), "child");

    // Loading a position: the controls stay as they were.
    chooseFiles({ban});
    menu(IDM_BAN_LOAD);
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(kifuLen, 0);
    EXPECT_EQ(Ban[1][1].iro, 1);
    EXPECT_EQ(Ban[1][1].iro_banmen, 1);
    EXPECT_EQ(shownControl(), "child");
}

// A file dropped onto the window opens as its menu command opens it.
TEST_F(Window, DroppedFilesOpenAsTheirMenuCommands) {
    newGame(0, 0);
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(225, 25)); // black (1, 1)
    const std::string sgf = tmpDir + "/game.sgf", ban = tmpDir + "/pos.ban";
    chooseFiles({sgf, ban});
    menu(IDM_KIF_SAVE);
    menu(IDM_BAN_SAVE);
    newGame(0, 0);
    ASSERT_EQ(shownControl(), "child3");

    ASSERT_TRUE(headless_drop_files(hWndMain, {sgf, ban}));
    EXPECT_EQ(gameMode, 50);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(shownControl(), "child");
    ASSERT_TRUE(headless_drop_files(hWndMain, {ban}));
    EXPECT_EQ(gameMode, 0);
    EXPECT_EQ(kifuLen, 0);
    EXPECT_EQ(Ban[1][1].iro_banmen, 1);
    EXPECT_TRUE(boxes.empty());

    // Any other file: the message, and nothing changes.
    ASSERT_TRUE(headless_drop_files(hWndMain, {tmpDir + "/notes.txt"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(".kf1、.kif、.sgf、.ban のどれでも"), std::string::npos) << boxes[0];
    EXPECT_EQ(Ban[1][1].iro, 1);

    // A window that does not take files gets none.
    pf_accept_files(hWndMain, 0);
    EXPECT_FALSE(headless_drop_files(hWndMain, {sgf}));
}

TEST_F(Window, CommentAreaHoldsTheCommentOfTheMoveShown) {
    const std::string sgf = tmpDir + "/c.sgf";
    std::FILE* f = std::fopen(sgf.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("(;SZ[9];B[ee]C[one\ntwo];W[cc];B[gg]C[last])", f);
    std::fclose(f);
    ASSERT_TRUE(headless_drop_files(hWndMain, {sgf}));
    menu(IDM_SAIGO);
    ASSERT_NE(hWndKomentoRan, 0);
    EXPECT_EQ(headless_log_lines("text-view " + std::to_string(hWndKomentoRan) + " parent " +
                                 std::to_string(hWndKomento) + " ")
                  .size(),
              1u);
    EXPECT_EQ(headless_accessible_name(hWndKomentoRan), "コメント");
    EXPECT_EQ(text_of(hWndKomentoRan), "last");
    menu(IDM_MODORU);
    EXPECT_EQ(text_of(hWndKomentoRan), "");
    menu(IDM_MODORU);
    EXPECT_EQ(text_of(hWndKomentoRan), "one\ntwo");
    pf_destroy_window(hWndKomento);
    EXPECT_EQ(hWndKomentoRan, 0);
}

TEST_F(Window, ControlWindowButtons) {
    newGame(0, 0);
    // "パス" twice ends the game.
    pf_send_message(hWndChild3, PM_COMMAND, IDB_PASS, 0);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(teban, 2);
    pf_send_message(hWndChild3, PM_COMMAND, IDB_PASS, 0);
    EXPECT_EQ(syuukyoku_F, 1);
    EXPECT_EQ(boxes, std::vector<std::string>{"[碁天丸] お互いにパスしたので対局を終了します。"});

    // "まった!!" in play takes back two moves.
    newGame(0, 0);
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(225, 25));
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(267, 25));
    ASSERT_EQ(tesuu, 2);
    pf_send_message(hWndChild3, PM_COMMAND, IDB_MATTA, 0);
    EXPECT_EQ(tesuu, 0);

    // "ストップ" stops the computers and the replay.
    newGame(1, 1);
    EXPECT_EQ(teisi_F, 0);
    saisei_F = 1;
    pf_send_message(hWndChild2, PM_COMMAND, IDB_TEISI, 0);
    EXPECT_EQ(teisi_F, 1);
    EXPECT_EQ(saisei_F, 0);

    // The replay control's automatic replay buttons.
    pf_send_message(hWndChild, PM_COMMAND, IDB_SAISEI_MAE, 0);
    EXPECT_EQ(saisei_F, 1);
    EXPECT_EQ(saisei_houkou, 1);
    pf_send_message(hWndChild, PM_COMMAND, IDB_TEISI, 0);
    EXPECT_EQ(saisei_F, 0);
    pf_send_message(hWndChild, PM_COMMAND, IDB_SAISEI_USIRO, 0);
    EXPECT_EQ(saisei_F, 1);
    EXPECT_EQ(saisei_houkou, 0);
}

TEST_F(Window, TakeBackDoesNothingInEditingAndReplay) {
    for (int mode : {10, 50}) {
        newGame(0, 0);
        pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(225, 25));
        pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(267, 25));
        ASSERT_EQ(tesuu, 2);
        gameMode = mode;
        const int before = teban;
        pf_send_message(hWndChild3, PM_COMMAND, IDB_MATTA, 0);
        EXPECT_EQ(tesuu, 2) << mode;
        EXPECT_EQ(kifuLen, 2) << mode;
        EXPECT_EQ(teban, before) << mode;
        EXPECT_EQ(Ban[3][1].iro, 2) << mode;
    }
}

TEST_F(Window, PaintAndTimerAndQuit) {
    // A paint goes through the painters inside one begin/end pair.
    headless_clear_log();
    pf_invalidate(hWndMain, 1);
    headless_flush_paints();
    EXPECT_EQ(headless_log_lines("begin-paint " + std::to_string(hWndMain)).size(), 1u);
    EXPECT_EQ(headless_log_lines("end-paint " + std::to_string(hWndMain)).size(), 1u);

    // A tick lets the computer play when it is its turn.
    newGame(0, 1);
    pf_send_message(hWndMain, PM_LBUTTONDOWN, 0, pos(225, 25));
    ASSERT_EQ(teban, 2);
    headless_tick();
    EXPECT_EQ(teban, 1); // the computer moved or passed

    // "終了(&Q)": the window closes and the loop ends with 0.
    headless_clear_log();
    menu(IDM_EXIT);
    EXPECT_EQ(pf_is_visible(hWndMain), 0);
    EXPECT_EQ(headless_log_lines("quit 0").size(), 1u);
    EXPECT_EQ(pf_message_loop(), 0);
}

// The panel's result line of the last paint.
std::string resultLine() {
    std::string s;
    for (const std::string& t : headless_log_lines("text "))
        if (t.find("勝ち") != std::string::npos || t.find("優勢") != std::string::npos ||
            t.find("持碁") != std::string::npos)
            s = t.substr(t.find(' ', t.find(' ', 5) + 1) + 1);
    return s;
}

TEST_F(Window, KomiFieldFollowsTheHandicapAndTakesATypedValue) {
    onDialog([&](PWnd d, int) {
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_KOMI)), "5.5");
        headless_select(d, IDC_TEAI, 1);
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_KOMI)), "0");
        headless_select(d, IDC_TEAI, 0);
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_KOMI)), "5.5");
        pf_set_text(pf_dlg_item(d, IDC_KOMI), "6.5");
        headless_select(d, IDC_KURO, 0); // another list keeps the typed komi
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_KOMI)), "6.5");
        headless_press(d, 1);
    });
    menu(IDM_SINKI);
    EXPECT_EQ(gameMode, 1);
    EXPECT_EQ(komi, 65);
    // The next dialog shows it, and the count uses it.
    onDialog([&](PWnd d, int) {
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_KOMI)), "6.5");
        headless_press(d, 2);
    });
    menu(IDM_SINKI);

    struct Case {
        const char* typed;
        i32 komi; // 9999: refused
    } cases[] = {{"-50", -500},  {"50", 500},   {" 0.5 ", 5},   {"+7", 70}, {"-0.5", -5},
                 {"50.1", 9999}, {"-51", 9999}, {"6.55", 9999}, {"", 9999}, {"1e1", 9999},
                 {"abc", 9999},  {"6.", 9999},  {"100", 9999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        komi = 1;
        boxes.clear();
        gameMode = 0;
        onDialog([&](PWnd d, int) {
            pf_set_text(pf_dlg_item(d, IDC_KOMI), c.typed);
            headless_press(d, 1);
        });
        menu(IDM_SINKI);
        if (c.komi == 9999) {
            // Refused: a message, the dialog not ended by OK, no game.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find("コミは -50 から 50"), std::string::npos) << boxes[0];
            EXPECT_EQ(gameMode, 0);
            EXPECT_EQ(komi, 1);
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(komi, c.komi);
        }
    }
    // A handicap game keeps its komi of 0 unless one is typed.
    onDialog([&](PWnd d, int) {
        headless_select(d, IDC_TEAI, 2);
        EXPECT_EQ(text_of(pf_dlg_item(d, IDC_KOMI)), "0");
        headless_press(d, 1);
    });
    menu(IDM_SINKI);
    EXPECT_EQ(komi, 0);
    EXPECT_EQ(komiSel, KOMI_TEAI);
}

TEST_F(Window, ResignationEndsTheGameWithTheResultInTheRecord) {
    // Only a human to move in a game may resign.
    menu(IDM_TOURYOU);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "[メッセージ] 投了できるのは、対局中の貴方の手番だけです。");
    newGame(0, 1); // black human, white 碁天丸長男
    teisi_F = 1;
    te_utu(5, 5, 1);
    ASSERT_EQ(teban, 2);
    boxes.clear();
    menu(IDM_TOURYOU); // the computer is to move
    EXPECT_EQ(syuukyoku_F, 0);
    EXPECT_EQ(boxes.size(), 1u);
    te_utu(3, 3, 2);
    boxes.clear();
    headless_clear_log();
    menu(IDM_TOURYOU);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "[碁天丸] 黒が投了しました。白の中押し勝ちです。");
    EXPECT_EQ(syuukyoku_F, 1);
    EXPECT_EQ(teisi_F, 1);
    EXPECT_EQ(nyuuryoku_F, 0);
    EXPECT_EQ(tesuu, 2); // nothing recorded
    EXPECT_EQ(resultLine(), "白 中押し勝ち    ");
    boxes.clear();
    menu(IDM_TOURYOU); // over already
    EXPECT_EQ(boxes.size(), 1u);

    // Saved as SGF with RE; loaded, the result shows at the last move only.
    const std::string p = tmpDir + "/resigned.sgf";
    chooseFiles({p, p});
    menu(IDM_KIF_SAVE);
    FILE* f = std::fopen(p.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char text[512] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    EXPECT_NE(std::string(text, n).find("RE[W+R]"), std::string::npos) << text;
    headless_clear_log();
    menu(IDM_KIF_LOAD);
    ASSERT_EQ(gameMode, 50);
    EXPECT_EQ(tesuu, 2);
    pf_update_window(hWndMain);
    EXPECT_EQ(resultLine(), "白 中押し勝ち    ");
    headless_clear_log();
    menu(IDM_MODORU);
    EXPECT_NE(resultLine().find("優勢"), std::string::npos) << resultLine();
    headless_clear_log();
    menu(IDM_SUSUMU);
    EXPECT_EQ(resultLine(), "白 中押し勝ち    ");
}

TEST(Panel, ResultTextsOfARecord) {
    struct Case {
        const char* re;
        const char* shown; // nullptr: none
    } cases[] = {
        {"B+12.5", "黒 12目半勝ち    "},
        {"W+0.5", "白 0目半勝ち    "},
        {"W+3", "白 3目勝ち    "},
        {"B+R", "黒 中押し勝ち    "},
        {"w+Resign", "白 中押し勝ち    "},
        {"B+T", "黒 時間切れ勝ち    "},
        {"W+F", "白 反則勝ち    "},
        {"B+", "黒 勝ち    "},
        {"0", "持碁    "},
        {"Draw", "持碁    "},
        {"Void", "無勝負    "},
        {"?", nullptr},
        {"B+x", nullptr},
        {"B+12.5x", nullptr},
        {"X+1", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.re);
        char buf[64] = "untouched";
        const int r = kekka_moji(c.re, buf, sizeof buf);
        EXPECT_EQ(r, c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_STREQ(buf, c.shown);
        }
    }
}

} // namespace
