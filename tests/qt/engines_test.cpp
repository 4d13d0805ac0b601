// GTP engines as players in the real window: whole games against GNU Go with
// a second GNU Go told the same moves as referee (its list_stones equal to
// the board after every move), the failures of a fake engine as the user
// meets them, and the engine list dialog with its settings file.
#include "board/ban.h"
#include "board/ban_check.h"
#include "board/legality.h"
#include "display/display.h"
#include "game/engine_list.h"
#include "game/game.h"
#include "game/gtp_client.h"
#include "game/gtp_player.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/settings.h"
#include "qt/menu.h"
#include "qt/wait.h"
#include "support/session.h"
#include "window/window.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QString qs(const char* s) {
    return QString::fromUtf8(s);
}

std::string gnugo() {
    return access("/usr/games/gnugo", X_OK) == 0 ? "/usr/games/gnugo" : "gnugo";
}

std::string fake(const std::string& args) {
    return std::string("python3 " IGO_TEST_SOURCE_DIR "/support/fake_gtp.py ") + args;
}

QPushButton* button(QWidget* w, const char* text) {
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == qs(text)) return b;
    return nullptr;
}

// A GNU Go told every move of the window's game.
struct Referee {
    GtpClient g;
    std::string ask(const std::string& command) {
        std::string answer;
        const int r = gtp_ask(g, command, answer, 60000);
        EXPECT_EQ(r, 1) << command << ": " << answer;
        return answer;
    }
    void start(int size, const char* komi) {
        ASSERT_EQ(gtp_start(g, (gnugo() + " --mode gtp --level 1 --seed 2").c_str()), 1)
            << g.failure;
        ask("boardsize " + std::to_string(size));
        ask("clear_board");
        ask(std::string("komi ") + komi);
    }
    void play(int x, int y, int c) {
        ask(std::string("play ") + (c == 1 ? "black " : "white ") + gtp_vertex(x, y));
    }
    // Its stones against the board's: "" when equal.
    std::string differences() {
        std::set<std::pair<int, int>> stones[3];
        for (int c = 1; c <= 2; c++) {
            std::istringstream s(ask(c == 1 ? "list_stones black" : "list_stones white"));
            for (std::string v; s >> v;) {
                int x = 0, y = 0;
                gtp_vertex_parse(v, x, y);
                stones[c].insert({x, y});
            }
        }
        std::string out;
        for (int x = 1; x <= banSize; x++)
            for (int y = 1; y <= banSize; y++) {
                const int gnu = stones[1].count({x, y}) ? 1 : stones[2].count({x, y}) ? 2 : 0;
                if (gnu != Ban[x][y].iro)
                    out += gtp_vertex(x, y) + " GNU Go " + std::to_string(gnu) + " board " +
                           std::to_string(Ban[x][y].iro) + "; ";
            }
        return out;
    }
    ~Referee() { gtp_quit(g); }
};

class QtEngines : public ::testing::Test {
  protected:
    QTimer watchdog;
    std::vector<std::string> boxes;
    qint64 longestPause = 0;

    void SetUp() override {
        reset_session();
        pf_settings_open(nullptr);
        QObject::connect(&watchdog, &QTimer::timeout, [this]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back(box->text().toStdString());
                answerBox(box);
            }
        });
        watchdog.start(20);
    }
    void TearDown() override {
        watchdog.stop();
        if (hWndMain) pf_destroy_window(hWndMain);
        hWndMain = 0;
        QTest::qWait(5);
        EXPECT_EQ(pf_process_abandoned_count(), 0);
        pf_settings_open(nullptr);
        engineList.clear();
    }

    void openWindow(const std::string& settings) {
        pf_settings_load_text(settings.c_str());
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
        QTest::qWait(20);
    }

    // The new-game dialog with these choices, answered by OK; the white
    // list and name checked on the way.
    void newGame(int ban, int teai, int kuro, int siro, const char* siroName = nullptr) {
        banSel = ban;
        teaiSel = teai;
        kuroSel = kuro;
        siroSel = siro;
        gameMode = 0;
        std::string name = siroName ? siroName : "";
        QTimer::singleShot(20, [name]() {
            QWidget* m = nullptr;
            waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
            ASSERT_NE(m, nullptr);
            if (!name.empty()) {
                const auto lists = m->findChildren<QListWidget*>();
                ASSERT_EQ(lists.size(), 4);
                QListWidget* siroList = lists[2];
                EXPECT_EQ(siroList->count(), player_sel_count());
                EXPECT_EQ(siroList->currentItem()->text(), qs(name.c_str()));
                const auto edits = m->findChildren<QLineEdit*>();
                ASSERT_EQ(edits.size(), 3); // the names and the komi
                EXPECT_EQ(edits[1]->text(), qs(name.c_str()));
            }
            QTest::mouseClick(button(m, "OK"), Qt::LeftButton);
        });
        menuAction(qt_widget(hWndMain), qs("新規対局(&N)"))->trigger();
        ASSERT_TRUE(waitFor([] { return gameMode != 0; }));
    }

    void click(int x, int y) {
        QTest::mouseClick(qt_client(hWndMain), Qt::LeftButton, {},
                          QPoint(banLeft + (x - 1) * masuHaba + masuHaba / 2,
                                 banTop + (y - 1) * masuHaba + masuHaba / 2));
    }
    void pressPass() { QTest::mouseClick(button(qt_widget(hWndChild3), "パス"), Qt::LeftButton); }

    // Plays the game in the window to its end: the referee is told every
    // move and compared with the board after it; where the user is to move,
    // the referee's own move is clicked (or パス pressed).
    // With takeBackAt, the user presses まった!! once at that move: the two
    // moves go off the board, the engine's and the referee's.
    void playToTheEnd(Referee& ref, int userColour, int takeBackAt = 0) {
        int told = 0; // moves the referee has
        int single = 0;
        longestPause = 0;
        for (QElapsedTimer t; !t.isValid() || t.elapsed() < 600000;) {
            if (!t.isValid()) t.start();
            QElapsedTimer pause;
            pause.start();
            QTest::qWait(1);
            longestPause = std::max(longestPause, pause.elapsed());
            if (tesuu > told) {
                if (tesuu == told + 1) single++;
                for (; told < tesuu; told++)
                    ref.play(kifu[told + 1].x, kifu[told + 1].y, kifu[told + 1].iro);
                ASSERT_EQ(ref.differences(), "") << "move " << tesuu;
            }
            if (syuukyoku_F == 1) break;
            if (userColour != 0 && teban == userColour && tesuu == told &&
                QApplication::activeModalWidget() == nullptr && takeBackAt && tesuu >= takeBackAt) {
                QTest::mouseClick(button(qt_widget(hWndChild3), "まった!!"), Qt::LeftButton);
                ASSERT_EQ(tesuu, told - 2);
                ref.ask("undo");
                ref.ask("undo");
                told -= 2;
                ASSERT_EQ(ref.differences(), "") << "after the take-back at " << takeBackAt;
                ASSERT_EQ(teban, userColour);
                takeBackAt = 0;
                continue;
            }
            if (userColour != 0 && teban == userColour && tesuu == told &&
                QApplication::activeModalWidget() == nullptr) {
                const std::string v = ref.ask(userColour == 1 ? "genmove black" : "genmove white");
                ref.ask("undo"); // told again below, as the window records it
                int x = 0, y = 0;
                const int kind = gtp_vertex_parse(v, x, y);
                ASSERT_TRUE(kind == 1 || kind == 2) << v;
                const int before = tesuu;
                if (kind == 2)
                    pressPass();
                else
                    click(x, y);
                ASSERT_TRUE(syuukyoku_F == 1 || tesuu == before + 1) << "the user's " << v;
            }
        }
        ASSERT_EQ(syuukyoku_F, 1);
        std::printf("%d lines: %d moves, %d compared one by one; the longest the event loop "
                    "was away: %lld ms\n",
                    banSize, tesuu, single, static_cast<long long>(longestPause));
        char why[200];
        EXPECT_TRUE(ban_check(why, sizeof why)) << why;
    }
};

std::string oneEngine(const std::string& name, const std::string& command, const char* extra = "") {
    return "[engines]\nsize=1\n1\\name=" + name + "\n1\\command=" + command + "\n" + extra;
}

TEST_F(QtEngines, TheUserAgainstGnuGoOnNineLinesWithATakeBackToTwoPasses) {
    openWindow(oneEngine("GNU Go", gnugo() + " --mode gtp --level 1 --seed 1"));
    ASSERT_EQ(engineList.size(), 1u);
    newGame(0, 0, 0, ENGINE_SEL0, "GNU Go");
    ASSERT_EQ(gameMode, 2);
    EXPECT_STREQ(siro_name, "GNU Go");
    EXPECT_TRUE(pf_is_visible(hWndChild3));
    pf_set_timer(hWndMain, 1, 20);
    Referee ref;
    ref.start(9, "5.5");
    playToTheEnd(ref, 1, 12);
    if (HasFatalFailure()) return;
    EXPECT_EQ(boxes.back(), "お互いにパスしたので対局を終了します。");
    for (const std::string& b : boxes) EXPECT_EQ(b.find("対局相手"), std::string::npos) << b;
    EXPECT_EQ(kifu[tesuu].x, 0);
    // The engine is let go at the end of the game.
    ASSERT_TRUE(waitFor([] { return engine_player(2) == 0; }));
    ASSERT_TRUE(waitFor([] { return pf_process_abandoned_count() == 0; }, 5000));
}

TEST_F(QtEngines, TheSecondSonAgainstGnuGoOnThirteenLinesWithAHandicap) {
    openWindow(oneEngine("GNU Go", gnugo() + " --mode gtp --level 1 --seed 1"));
    newGame(1, 3, 2, ENGINE_SEL0, "GNU Go");
    ASSERT_EQ(gameMode, 4);
    EXPECT_TRUE(pf_is_visible(hWndChild2));
    pf_set_timer(hWndMain, 1, 20);
    Referee ref;
    ref.start(13, "0");
    for (int y = 1; y <= 13; y++)
        for (int x = 1; x <= 13; x++)
            if (Ban[x][y].iro == 1) ref.play(x, y, 1);
    ASSERT_EQ(ref.differences(), "");
    playToTheEnd(ref, 0);
}

// The failures as the user meets them: the box, the colour handed over,
// the board and the record kept, and the window still taking moves.
TEST_F(QtEngines, AFailingEngineHandsItsColourToTheUser) {
    struct Case {
        const char* name;
        std::string command;
        int kuro; // the engine plays black against the second son, else white against the user
        const char* message;
    } cases[] = {
        {"cannot start", "/nonexistent/engine", 0, "起動できません"},
        {"garbage", fake("--garbage 1"), 0, "GTP の答えではない出力"},
        {"silence", fake("--silent 1"), 0, "1 秒待っても「genmove white」に答えがありません"},
        {"dies beside a character", fake("--die-after 2"), 1, "fake: giving up after move 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        openWindow(oneEngine("Fake", c.command, "[General]\nengineTimeout=1\n"));
        if (c.kuro)
            newGame(0, 0, ENGINE_SEL0, 2);
        else
            newGame(0, 0, 0, ENGINE_SEL0, "Fake");
        const int engine = c.kuro ? 1 : 2;
        if (!c.kuro && boxes.empty()) click(5, 5);
        ASSERT_TRUE(waitFor([this] { return !boxes.empty(); }, 20000));
        const int moves = tesuu;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find(c.message), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find(c.kuro ? "黒は貴方が打ちます。" : "白は貴方が打ちます。"),
                  std::string::npos)
            << boxes[0];
        EXPECT_EQ(playerKind[engine], 0);
        EXPECT_EQ(gameMode, c.kuro ? 2 : 1);
        // Pass and take-back in place of the stop of two computers.
        ASSERT_TRUE(waitFor([] { return pf_is_visible(hWndChild3) != 0; }));
        EXPECT_FALSE(pf_is_visible(hWndChild2));
        EXPECT_EQ(tesuu, moves);
        // The user plays the engine's colour (after the other's move when
        // that one is to move: the second son's, or the user's own).
        if (teban != engine && c.kuro) {
            ASSERT_TRUE(waitFor([engine] { return teban == engine; }));
        }
        // A free point from the top right on.
        auto play = [this] {
            for (int y = 1; y <= banSize; y++)
                for (int x = banSize; x >= 1; x--)
                    if (Ban[x][y].iro == 0 && utu_kanou(x, y, teban)) {
                        const int n = tesuu, c = teban;
                        click(x, y);
                        EXPECT_EQ(tesuu, n + 1);
                        EXPECT_EQ(Ban[x][y].iro, c);
                        return;
                    }
        };
        if (teban != engine) play();
        ASSERT_EQ(teban, engine);
        play();
        QTest::qWait(300);
        EXPECT_EQ(boxes.size(), 1u);
        pf_destroy_window(hWndMain);
        hWndMain = 0;
        pf_settings_open(nullptr);
        reset_session();
    }
}

// While an engine thinks, the title says so and the window answers: the
// menu's dialog opens and ストップ works.
TEST_F(QtEngines, TheWindowGoesOnWhileTheEngineThinks) {
    openWindow(oneEngine("Slow", fake("--slow 1:5")));
    newGame(0, 0, ENGINE_SEL0, 1);
    ASSERT_TRUE(waitFor([] { return engineThinking == 1; }));
    EXPECT_NE(std::string(pf_window_title(hWndMain)).find("［黒 Slow が考えています］"),
              std::string::npos)
        << pf_window_title(hWndMain);
    // A dialog opens and closes meanwhile.
    QTimer::singleShot(50, [] {
        QWidget* m = nullptr;
        waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
        ASSERT_NE(m, nullptr);
        QTest::mouseClick(button(m, "OK"), Qt::LeftButton);
    });
    menuAction(qt_widget(hWndMain), qs("ﾊﾞｰｼﾞｮﾝ情報(&A) ..."))->trigger();
    QTest::qWait(200);
    EXPECT_EQ(engineThinking, 1);
    // What the user waits for at most while it thinks (printed, for the
    // notes: the answer of a running loop, not a limit tested here).
    pf_set_timer(hWndMain, 1, 150);
    qint64 longest = 0;
    for (int i = 0; i < 500; i++) {
        QElapsedTimer pause;
        pause.start();
        QTest::qWait(1);
        longest = std::max(longest, pause.elapsed());
    }
    std::printf("while the engine thinks, the longest the event loop was away: %lld ms\n",
                static_cast<long long>(longest));
    EXPECT_EQ(engineThinking, 1);
    QTest::mouseClick(button(qt_widget(hWndChild2), "ストップ"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return engineThinking == 0; }));
    EXPECT_EQ(std::string(pf_window_title(hWndMain)).find("考えています"), std::string::npos);
    QTest::qWait(4500); // the late answer comes and is not played
    EXPECT_EQ(tesuu, 0);
    EXPECT_TRUE(boxes.empty());
}

// The engine list: seeded by hand, changed through its dialog, read back
// after the window starts again.
TEST_F(QtEngines, TheEngineListDialogEditsTheSettingsFile) {
    const std::string dir = "/tmp/igo_engines_" + std::to_string(getpid());
    const std::string file = dir + "/igo.conf";
    std::system(("mkdir -p " + dir).c_str());
    {
        std::ofstream f(file);
        f << "[engines]\nsize=1\n1\\name=GNU Go\n1\\command=gnugo --mode gtp --level 10\n";
    }
    pf_settings_open(file.c_str());
    openWindow("");
    ASSERT_EQ(engineList.size(), 1u);
    bool done = false;
    QTimer::singleShot(50, [this, &done] {
        QWidget* m = nullptr;
        waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
        ASSERT_NE(m, nullptr);
        if (const char* shot = std::getenv("IGO_AITE_SHOT"))
            m->grab().save(QString::fromLocal8Bit(shot));
        auto* list = m->findChild<QListWidget*>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), "GNU Go");
        const auto edits = m->findChildren<QLineEdit*>();
        ASSERT_EQ(edits.size(), 2);
        EXPECT_EQ(edits[1]->text(), "gnugo --mode gtp --level 10");
        // A new entry, tried.
        edits[0]->setText(qs("偽物"));
        edits[1]->setText(qs(fake("").c_str()));
        QTest::mouseClick(button(m, "追加(&A)"), Qt::LeftButton);
        ASSERT_EQ(list->count(), 2);
        QTest::mouseClick(button(m, "試す(&T)"), Qt::LeftButton);
        ASSERT_TRUE(waitFor([this] { return !boxes.empty(); }));
        EXPECT_EQ(boxes.back(), "名前: Fake\n版: 0.1");
        // A command that cannot start, tried: the reason.
        edits[1]->setText("/nonexistent/engine");
        QTest::mouseClick(button(m, "試す(&T)"), Qt::LeftButton);
        ASSERT_TRUE(waitFor([this] { return boxes.size() == 2; }));
        EXPECT_NE(boxes.back().find("起動できません"), std::string::npos) << boxes.back();
        // The first entry changed, then removed.
        list->setCurrentRow(0);
        EXPECT_EQ(edits[1]->text(), "gnugo --mode gtp --level 10");
        edits[1]->setText("gnugo --mode gtp --level 3");
        QTest::mouseClick(button(m, "変更(&M)"), Qt::LeftButton);
        EXPECT_EQ(engineList[0].command, "gnugo --mode gtp --level 3");
        list->setCurrentRow(0);
        QTest::mouseClick(button(m, "削除(&D)"), Qt::LeftButton);
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), qs("偽物"));
        // An entry without a name is refused.
        edits[0]->setText("");
        QTest::mouseClick(button(m, "追加(&A)"), Qt::LeftButton);
        ASSERT_TRUE(waitFor([this] { return boxes.size() == 3; }));
        EXPECT_EQ(boxes.back(), "名前を入力して下さい。");
        EXPECT_EQ(list->count(), 1);
        QTest::mouseClick(button(m, "閉じる"), Qt::LeftButton);
        done = true;
    });
    menuAction(qt_widget(hWndMain), qs("対局相手の登録(&E)..."))->trigger();
    ASSERT_TRUE(waitFor([&] { return done && !QApplication::activeModalWidget(); }, 20000));
    // The new-game dialog offers it after the characters.
    EXPECT_EQ(player_sel_count(), ENGINE_SEL0 + 1);

    // Started again: the list as the dialog left it.
    pf_destroy_window(hWndMain);
    hWndMain = 0;
    engineList.clear();
    pf_settings_open(file.c_str());
    openWindow("");
    ASSERT_EQ(engineList.size(), 1u);
    EXPECT_EQ(engineList[0].name, "偽物");
    EXPECT_EQ(engineList[0].command, fake(""));
    std::remove(file.c_str());
    rmdir(dir.c_str());
}

} // namespace
