// The real main window in the Qt tests, opened on a game between two humans.
#pragma once
#include "board/ban.h"
#include "game/game.h"
#include "platform/platform.h"
#include "window/window.h"
#include <QTest>
#include <gtest/gtest.h>

// A test with the main window in w, closed again after the test.
struct MainWindowTest : testing::Test {
    PWnd w = 0;
    void TearDown() override {
        if (w) pf_destroy_window(w);
        hWndMain = 0;
        gameMode = 0;
        QTest::qWait(1);
    }

    // The main window with a game between two humans on the given board,
    // as after the new-game command: the pass and take-back buttons shown.
    void start(int sel) {
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
        w = hWndMain;
        kuroSel = siroSel = 0;
        banSel = sel;
        teaiSel = 0;
        taikyoku_kaisi(0);
        pf_show_window(hWndChild3, 1);
        pf_update_window(w);
    }
};
