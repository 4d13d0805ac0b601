// The status panel in the real main window on the Qt backend, read from the
// window's image: the colours of its lines, long names, and the panel after
// the board is cleared.
#include "board/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/sjis.h"
#include "support/session.h"
#include "window/window.h"
#include "qt/wait.h"
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>

namespace {

struct QtPanel : testing::Test {
    void SetUp() override {
        reset_session();
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
    }
    void TearDown() override {
        pf_destroy_window(hWndMain);
        hWndMain = 0;
        gameMode = 0;
        QTest::qWait(1);
    }
    // A game between two humans on 9 lines with these names.
    void start(const char* kuro, const char* siro) {
        kuroSel = siroSel = 0;
        banSel = 0;
        teaiSel = 0;
        taikyoku_kaisi(0);
        utf8_to_sjis(kuro, kuro_name, 21);
        utf8_to_sjis(siro, siro_name, 21);
        repaint();
    }
    void play(std::initializer_list<std::pair<int, int>> moves) {
        for (auto [x, y] : moves) te_utu(x, y, teban);
    }
    void repaint() {
        const int painted = qt_paint_count(hWndMain);
        pf_invalidate(hWndMain, 1);
        ASSERT_TRUE(waitFor([&] { return qt_paint_count(hWndMain) > painted; }));
    }
    // The panel's text lines, below the names.
    QImage lines() { return qt_client_image(hWndMain).copy(10, 155, 190, 110); }
};

// Clearing every stone shows the panel of the empty board: as it was when the
// game started, not the territory and lead of the stones cleared.
TEST_F(QtPanel, ClearingAllStonesRepaintsThePanelFromTheEmptyBoard) {
    start("黒", "白");
    const QImage atStart = lines();
    play({{3, 3}, {7, 7}, {3, 7}, {7, 3}, {5, 5}, {4, 6}});
    repaint();
    ASSERT_FALSE(lines() == atStart);
    pf_send_message(hWndMain, PM_COMMAND, IDM_KURO_HAITI, 0);
    pf_send_message(hWndMain, PM_COMMAND, IDM_ZENKESI, 0);
    EXPECT_TRUE(lines() == atStart); // at once, before the posted repaint
    repaint();
    EXPECT_TRUE(lines() == atStart);
}

} // namespace
