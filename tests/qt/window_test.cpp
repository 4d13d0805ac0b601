// The program's own main window on the real Qt backend: its menu bar, the
// new-game dialog answered like a user, clicks on the board, ticks under a
// message box, and quitting with exit code 0.
#include "board/ban.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "window/window.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include "support/session.h"
#include "qt/menu.h"
#include "qt/wait.h"
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void resetGame() {
    reset_session();
}

// Answers the new-game dialog once it is open: both lists on row choice, OK.
void answerNewGame(int kuro, int siro, QString* caption) {
    QTimer::singleShot(20, [=]() {
        QWidget* m = nullptr;
        waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
        ASSERT_NE(m, nullptr);
        *caption = m->windowTitle();
        // Dialogs open centred on the desktop.
        const QPoint c = m->frameGeometry().center(),
                     d = QApplication::primaryScreen()->geometry().center();
        EXPECT_LE((c - d).manhattanLength(), 4);
        if (const char* shot = std::getenv("IGO_DIALOG_SHOT"))
            m->grab().save(QString::fromLocal8Bit(shot));
        const auto lists = m->findChildren<QListWidget*>();
        ASSERT_EQ(lists.size(), 4);
        lists[0]->setCurrentRow(kuro); // black
        lists[2]->setCurrentRow(siro); // white
        for (auto* b : m->findChildren<QPushButton*>())
            if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
    });
}

class QtWindow : public ::testing::Test {
  protected:
    QWidget* top = nullptr;
    QTimer watchdog;
    QElapsedTimer boxOpen;
    void SetUp() override {
        resetGame();
        // A box that no test answers (an end-of-game message from a tick,
        // say) is closed after a while instead of hanging the run.
        boxOpen.invalidate();
        QObject::connect(&watchdog, &QTimer::timeout, [this]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                boxOpen.invalidate();
                return;
            }
            if (!boxOpen.isValid()) boxOpen.start();
            if (boxOpen.elapsed() > 2000) answerBox(box);
        });
        watchdog.start(100);
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
        top = qt_widget(hWndMain);
        ASSERT_NE(top, nullptr);
        QTest::qWait(20);
    }
    void TearDown() override {
        watchdog.stop();
        pf_destroy_window(hWndMain);
        hWndMain = 0;
        QTest::qWait(5);
    }

    void startGame(int kuro, int siro) {
        QString caption;
        answerNewGame(kuro, siro, &caption);
        findAction(top, "新規対局(&N)")->trigger();
        ASSERT_TRUE(waitFor([] { return gameMode != 0; }));
        EXPECT_EQ(caption, qs("新規対局設定"));
    }
};

TEST_F(QtWindow, OpensWithTitleMenuAndHiddenControls) {
    EXPECT_EQ(top->windowTitle(), qs("碁天丸　Ver 2.96"));
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->size(), QSize(640, 480));
    EXPECT_FALSE(top->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(top->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QRect desk = QApplication::primaryScreen()->geometry();
    EXPECT_NEAR(top->frameGeometry().center().x(), desk.center().x(), 2);
    EXPECT_NEAR(top->frameGeometry().center().y(), desk.center().y(), 2);
    EXPECT_FALSE(pf_is_visible(hWndChild) || pf_is_visible(hWndChild2) ||
                 pf_is_visible(hWndChild3));

    auto* bar = top->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QStringList popups;
    for (QAction* a : bar->actions()) popups << a->text();
    EXPECT_EQ(popups, QStringList({qs("メニュー(&M)"), qs("ﾌｧｲﾙ(&F)"), qs("棋譜(&K)"),
                                   qs("局面編集(&E)"), qs("表示(&P)"), qs("ﾍﾙﾌﾟ(&H)")}));
    QStringList first;
    for (QAction* a : bar->actions()[0]->menu()->actions())
        first << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(first,
              QStringList({qs("新規対局(&N)"), qs("継続対局(&R)"), qs("対局相手の登録(&E)..."), "-",
                           qs("終局判定(&X)"), qs("投了(&T)"), qs("エンジンで死に石を判定"), "-",
                           qs("終了(&Q)")}));
    QMenu* file = bar->actions()[1]->menu();
    ASSERT_EQ(file->actions().size(), 4);
    EXPECT_TRUE(file->actions()[2]->isSeparator());
    EXPECT_EQ(file->actions()[3]->text(), qs("最近使ったファイル(&F)"));
    EXPECT_FALSE(file->actions()[3]->isEnabled()); // nothing opened yet
    EXPECT_EQ(file->actions()[0]->text(), qs("保存(&S)"));
    EXPECT_EQ(file->actions()[0]->menu()->actions()[1]->text(), qs("局面保存(&B)"));
    EXPECT_EQ(file->actions()[1]->menu()->actions()[0]->text(), qs("棋譜読み込み(&A)"));
    const char* items[] = {"初手にジャンプ(&S)", "最終手にジャンプ(&E)", "一手進む(&G)",
                           "一手戻る(&B)",       "黒石配置(&B)",         "白石配置(&H)",
                           "全ての石を消す(&C)", "地を表示(&T)",         "地を消去(&U)",
                           "座標を表示(&Z)",     "座標を消去(&X)",       "ﾊﾞｰｼﾞｮﾝ情報(&A) ..."};
    for (const char* t : items) EXPECT_NE(findAction(top, t), nullptr) << t;
}

TEST_F(QtWindow, NewGameDialogStartsAGameWithThePassControlAndClicksPlay) {
    startGame(0, 0);
    EXPECT_EQ(gameMode, 1);
    ASSERT_TRUE(pf_is_visible(hWndChild3));
    EXPECT_FALSE(pf_is_visible(hWndChild2));
    QWidget* child3 = qt_widget(hWndChild3);
    EXPECT_EQ(child3->geometry(), QRect(10, 360, 191, 60));
    EXPECT_EQ(child3->parentWidget(), qt_client(hWndMain));
    QStringList buttons;
    for (auto* b : child3->findChildren<QPushButton*>()) buttons << b->text();
    EXPECT_EQ(buttons, QStringList({qs("パス"), qs("まった!!")}));

    // A click in the band of column 4, row 3 plays there for black.
    QWidget* client = qt_client(hWndMain);
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(220 + 3 * 21 + 5, 21 + 2 * 21 + 7));
    EXPECT_EQ(teX, 4);
    EXPECT_EQ(teY, 3);
    EXPECT_EQ(Ban[4][3].iro, 1);
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(teban, 2);
    // Off the board nothing happens.
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(219, 30));
    EXPECT_EQ(tesuu, 1);

    // "まった!!" takes the move back.
    for (auto* b : child3->findChildren<QPushButton*>())
        if (b->text() == qs("まった!!")) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(tesuu, 0);
    EXPECT_EQ(Ban[4][3].iro, 0);

    if (const char* shot = std::getenv("IGO_WINDOW_SHOT")) {
        QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(220 + 3 * 21, 21 + 3 * 21));
        QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(220 + 15 * 21, 21 + 15 * 21));
        QTest::qWait(50);
        top->grab().save(QString::fromLocal8Bit(shot));
    }
}

TEST_F(QtWindow, TwoComputersShowTheStopControl) {
    startGame(1, 2);
    EXPECT_EQ(gameMode, 4);
    EXPECT_TRUE(pf_is_visible(hWndChild2));
    EXPECT_FALSE(pf_is_visible(hWndChild3));
    // Stop at once, so the computers stay quiet for the rest of the run.
    for (auto* b : qt_widget(hWndChild2)->findChildren<QPushButton*>())
        if (b->text() == qs("ストップ")) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(teisi_F, 1);
}

TEST_F(QtWindow, TicksGoOnUnderAMessageBoxWhileTheComputerWaits) {
    startGame(0, 1); // black human, white computer
    ASSERT_EQ(gameMode, 2);
    teisi_F = 1; // hold the computer while the human moves
    QTest::mouseClick(qt_client(hWndMain), Qt::LeftButton, {}, QPoint(225, 25));
    ASSERT_EQ(teban, 2);
    ASSERT_EQ(tesuu, 1);
    // The computer's pass: its box is open while ticks keep arriving.
    int ticksBefore = 0, ticksUnder = 0, tesuuUnder = -1, teisiUnder = -1;
    bool sawBox = false;
    QTimer::singleShot(0, [&]() {
        QTimer::singleShot(20, [&]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            sawBox = box->text() == qs("パスします");
            // Three ticks under the box, however slow the machine.
            waitFor([&] { return qt_tick_count(hWndMain) - ticksBefore >= 3; });
            ticksUnder = qt_tick_count(hWndMain) - ticksBefore;
            tesuuUnder = tesuu;
            teisiUnder = teisi_F;
            box->button(QMessageBox::Ok)->click();
        });
        ticksBefore = qt_tick_count(hWndMain);
        pass_syori();
    });
    ASSERT_TRUE(waitFor([&] { return tesuuUnder >= 0 && !QApplication::activeModalWidget(); }));
    EXPECT_TRUE(sawBox);
    EXPECT_GE(ticksUnder, 3);
    EXPECT_EQ(tesuuUnder, 1); // the computer did not move under the box
    EXPECT_EQ(teisiUnder, 1);
    EXPECT_EQ(tesuu, 2); // the pass, recorded after the box
    EXPECT_EQ(teban, 1);
    EXPECT_EQ(teisi_F, 0);
}

TEST_F(QtWindow, ContinueDialogWithWhiteToMove) {
    startGame(0, 0);
    QTest::mouseClick(qt_client(hWndMain), Qt::LeftButton, {}, QPoint(225, 25));
    ASSERT_EQ(tesuu, 1);
    bool blackChecked = false;
    QTimer::singleShot(20, [&]() {
        QWidget* m = nullptr;
        waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->windowTitle(), qs("継続対局設定"));
        if (const char* shot = std::getenv("IGO_KEIZOKU_SHOT"))
            m->grab().save(QString::fromLocal8Bit(shot));
        EXPECT_EQ(m->findChildren<QListWidget*>().size(), 2);
        for (auto* r : m->findChildren<QRadioButton*>()) {
            if (r->text() == qs("黒先手")) blackChecked = r->isChecked();
            if (r->text() == qs("白先手")) QTest::mouseClick(r, Qt::LeftButton);
        }
        for (auto* b : m->findChildren<QPushButton*>())
            if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
    });
    findAction(top, "継続対局(&R)")->trigger();
    ASSERT_TRUE(waitFor([] { return siroSente_F == 1; }));
    EXPECT_TRUE(blackChecked);
    EXPECT_EQ(kuroSente_F, 0);
    EXPECT_EQ(gameMode, 1);
    EXPECT_EQ(tesuu, 1); // the board and the record go on
    EXPECT_EQ(Ban[1][1].iro, 1);
    EXPECT_EQ(teban, 2);
    EXPECT_TRUE(pf_is_visible(hWndChild3));
}

TEST_F(QtWindow, AboutDialogShowsTheTitle) {
    QString label;
    QTimer::singleShot(20, [&]() {
        QWidget* m = nullptr;
        waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
        ASSERT_NE(m, nullptr);
        if (const char* shot = std::getenv("IGO_ABOUT_SHOT"))
            m->grab().save(QString::fromLocal8Bit(shot));
        for (auto* l : m->findChildren<QLabel*>())
            if (!l->text().isEmpty()) label = l->text();
        for (auto* b : m->findChildren<QPushButton*>())
            if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
    });
    findAction(top, "ﾊﾞｰｼﾞｮﾝ情報(&A) ...")->trigger();
    ASSERT_TRUE(waitFor([&] { return !label.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(label, qs("碁天丸　Ver 2.96"));
}

TEST_F(QtWindow, TheComputerAnswersAClickOnTheNextTicks) {
    startGame(0, 3); // black human, white 碁天丸三男
    ASSERT_EQ(gameMode, 2);
    // Stones set down while the computer is held: black to move.
    teisi_F = 1;
    const int moves[][3] = {{2, 5, 1}, {4, 3, 2}, {6, 5, 1}, {3, 4, 2}, {4, 7, 1}, {5, 4, 2}};
    for (const auto& m : moves) te_utu(m[0], m[1], m[2]);
    ASSERT_EQ(teban, 1);
    teisi_F = 0;
    // Black (4,4) puts itself in atari.
    const int ticks = qt_tick_count(hWndMain);
    QTest::mouseClick(qt_client(hWndMain), Qt::LeftButton, {},
                      QPoint(220 + 3 * 21 + 5, 21 + 3 * 21 + 7));
    ASSERT_EQ(tesuu, 7);
    ASSERT_TRUE(waitFor([] { return tesuu == 8; }));
    // The answer came on the first tick after the click, within that tick.
    EXPECT_LE(qt_tick_count(hWndMain) - ticks, 2);
    EXPECT_EQ(kifu[8].iro, 2);
    EXPECT_NE(kifu[8].x, 0) << "a pass";
    EXPECT_EQ(Ban[kifu[8].x][kifu[8].y].iro, 2);
    EXPECT_EQ(teban, 1);
}

TEST_F(QtWindow, TwoComputersPlayANineLineGameToItsEnd) {
    banSel = 0; // the dialog opens on 9 lines
    startGame(1, 2);
    ASSERT_EQ(gameMode, 4);
    ASSERT_EQ(banSize, 9);
    // Two passes in a row, or the full record, end it (the second pass is
    // not recorded); its box is closed by the watchdog.
    ASSERT_TRUE(waitFor([] { return syuukyoku_F == 1; }, 300000)) << "move " << tesuu;
    EXPECT_GE(tesuu, 1);
    EXPECT_TRUE(tesuu == TESUU_MAX || kifu[tesuu].x == 0);
    EXPECT_EQ(teisi_F, 1);
    const int end = tesuu;
    QTest::qWait(400); // no computer turn after the end
    EXPECT_EQ(tesuu, end);
}

// The whole program in a child process, quit one way or the other.
void runProgramAndQuit(bool closeBox) {
    QTimer::singleShot(300, [closeBox]() {
        QWidget* top = qt_widget(hWndMain);
        if (!top) std::_Exit(3);
        if (closeBox)
            top->close();
        else
            findAction(top, "終了(&Q)")->trigger();
    });
    std::_Exit(WinMain(1));
}

TEST(QtProgram, QuitFromTheMenuEndsWithZero) {
    EXPECT_EXIT(runProgramAndQuit(false), testing::ExitedWithCode(0), "");
}

TEST(QtProgram, CloseBoxEndsWithZero) {
    EXPECT_EXIT(runProgramAndQuit(true), testing::ExitedWithCode(0), "");
}

} // namespace
