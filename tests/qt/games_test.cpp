// Whole computer-against-computer games in the real window: started from the
// new-game dialog, played by the window's timer to two passes or the full
// record, with the stones painted and the end message shown.  The window's
// game must be the computer's own: the same moves as its choices replayed
// without the event loop.
//
// One game per board size runs here; IGO_GAMES=all runs every pair of
// levels on every size.  The tick runs every 5 ms instead of 150 ms to keep
// the games short; each tick still plays at most one move.
#include "board/ban.h"
#include "board/ban_check.h"
#include "play/move.h"
#include "display/display.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "window/window.h"
#include "support/fighting.h"
#include "support/session.h"
#include "qt/menu.h"
#include "qt/wait.h"
#include "window/desktop.h"
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Move {
    int x, y, iro, tori;
};

std::vector<Move> theRecord() {
    std::vector<Move> r;
    for (int m = 1; m <= tesuu; m++)
        r.push_back({kifu[m].x, kifu[m].y, kifu[m].iro, kifu[m].toriKazu});
    return r;
}

class QtGames : public ::testing::Test {
  protected:
    QTimer watchdog;
    int boxes = 0;
    void SetUp() override {
        reset_session();
        // The end-of-game message is answered after a short look.
        QObject::connect(&watchdog, &QTimer::timeout, [this]() {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes++;
                answerBox(box);
            }
        });
        watchdog.start(50);
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
        QTest::qWait(20);
    }
    void TearDown() override {
        watchdog.stop();
        pf_destroy_window(hWndMain);
        hWndMain = 0;
        QTest::qWait(5);
    }

    // The game of the dialog's choices, played by the window to its end.
    Fighting playInTheWindow(int size, int kuro, int siro) {
        Fighting f;
        play(size, kuro, siro, f);
        return f;
    }
    void play(int size, int kuro, int siro, Fighting& f) {
        SCOPED_TRACE(testing::Message()
                     << size << " lines, black level " << kuro << ", white level " << siro);
        // The dialog opens on these choices; OK takes them.
        banSel = size == 9 ? 0 : size == 13 ? 1 : 2;
        kuroSel = kuro;
        siroSel = siro;
        teaiSel = 0;
        random_state = 1;
        gameMode = 0; // the dialog's OK starts the game
        QTimer::singleShot(20, []() {
            QWidget* m = nullptr;
            waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
            ASSERT_NE(m, nullptr);
            for (auto* b : m->findChildren<QPushButton*>())
                if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
        });
        QWidget* top = qt_widget(hWndMain);
        record_settled(); // the last game is not to be kept: no question
        menuAction(top, QString::fromUtf8("新規対局(&N)"))->trigger();
        ASSERT_TRUE(waitFor([] { return gameMode == 4; }));
        ASSERT_EQ(banSize, size);
        pf_set_timer(hWndMain, 1, 5);
        boxes = 0;
        ASSERT_TRUE(waitFor([] { return syuukyoku_F == 1; }, 600000)) << "move " << tesuu;
        ASSERT_TRUE(waitFor([this] { return boxes >= 1; }));
        // Two passes, or the full record, ended it; the last pass is not
        // recorded.
        EXPECT_TRUE(tesuu == TESUU_MAX || (kifu[tesuu].x == 0 && kifu[tesuu].y == 0));
        char why[200];
        EXPECT_TRUE(ban_check(why, sizeof why)) << why;
        const std::vector<Move> window = theRecord();
        f = fighting_in_record();
        std::printf(
            "%2d lines, levels %d-%d in the window: %d moves, %d captures, %d connections\n", size,
            kuro, siro, tesuu, f.captures, f.connections);

        // The same game from the computer's choices alone, with no tick.
        pf_kill_timer(hWndMain, 1);
        random_state = 1;
        ASSERT_EQ(taikyoku_kaisi(0), 1);
        while (syuukyoku_F == 0 && tesuu < TESUU_MAX) {
            if (te_kime())
                te_utu(teX, teY, teban);
            else
                pass_syori();
        }
        const std::vector<Move> own = theRecord();
        ASSERT_EQ(window.size(), own.size());
        for (size_t i = 0; i < own.size(); i++) {
            ASSERT_EQ(window[i].x, own[i].x) << "move " << i + 1;
            ASSERT_EQ(window[i].y, own[i].y) << "move " << i + 1;
            ASSERT_EQ(window[i].iro, own[i].iro) << "move " << i + 1;
            ASSERT_EQ(window[i].tori, own[i].tori) << "move " << i + 1;
        }
    }
};

bool allPairs() {
    const char* e = std::getenv("IGO_GAMES");
    return e && std::strcmp(e, "all") == 0;
}

// Stones are taken and strings joined: the fighting rules play.
void expectFighting(const Fighting& f) {
    EXPECT_GE(f.captures, 1);
    EXPECT_GE(f.connections, 1);
}

TEST_F(QtGames, TwoComputersPlayAGameOnEachSizeToItsEnd) {
    if (allPairs()) {
        // A short 9-line game may take nothing; every size as a whole fights.
        for (int size : {9, 13, 19}) {
            Fighting all;
            for (int kuro = 1; kuro <= 3; kuro++)
                for (int siro = 1; siro <= 3; siro++) {
                    const Fighting f = playInTheWindow(size, kuro, siro);
                    if (HasFatalFailure()) return;
                    all.captures += f.captures;
                    all.connections += f.connections;
                }
            expectFighting(all);
        }
        return;
    }
    // The 9-line game of the window test has levels 1 and 2.
    expectFighting(playInTheWindow(13, 1, 3));
    if (HasFatalFailure()) return;
    expectFighting(playInTheWindow(19, 3, 2));
}

} // namespace
