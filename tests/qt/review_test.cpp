// Reviewing a game in the real main window: move numbers on the stones, the
// lead graph and the jump to a move.
#include "board/ban.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "window/window.h"
#include "qt/wait.h"
#include <QImage>
#include <QTest>
#include <QWidget>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

struct QtReview : testing::Test {
    PWnd w = 0;
    void TearDown() override {
        tejun_F = 0;
        if (w) pf_destroy_window(w);
        hWndMain = 0;
        gameMode = 0;
        QTest::qWait(1);
    }

    // The main window with a game between two humans on the given board.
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
    void menu(int id) { pf_send_message(w, PM_COMMAND, id, 0); }
    QRect cell(int x, int y) const {
        return QRect(banLeft + (x - 1) * masuHaba, banTop + (y - 1) * masuHaba, masuHaba, masuHaba);
    }
    void click(int x, int y) {
        const int before = tesuu;
        QTest::mouseClick(qt_client(w), Qt::LeftButton, {}, cell(x, y).center());
        ASSERT_TRUE(waitFor([&] { return tesuu == before + 1; })) << x << "," << y;
    }
    // The window's image once the paints asked for have run.
    QImage painted() {
        const int before = qt_paint_count(w);
        pf_invalidate(w, 0);
        EXPECT_TRUE(waitFor([&] { return qt_paint_count(w) > before; }));
        return qt_client_image(w);
    }
};

// Pixels of exactly the colour inside the rectangle.
int count(const QImage& img, const QRect& r, uint32_t rgb) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y++)
        for (int x = r.left(); x <= r.right(); x++)
            if ((img.pixel(x, y) & 0xffffff) == rgb) n++;
    return n;
}

TEST_F(QtReview, MoveNumbersOnTheStonesOfEverySizeHiddenBySwitch) {
    for (int sel : {0, 1, 2}) {
        SCOPED_TRACE(sel);
        start(sel);
        const std::vector<std::pair<int, int>> moves = {{3, 3}, {5, 3}, {3, 5}, {5, 5}, {4, 4}};
        for (const auto& m : moves) click(m.first, m.second);
        const QRect board = cell(1, 1).united(cell(banSize, banSize));
        // Off: no pixel of either number colour anywhere on the board.
        QImage img = painted();
        EXPECT_EQ(count(img, board, TEJUN_IRO), 0);
        EXPECT_EQ(count(img, board, TEJUN_SAIGO_IRO), 0);

        menu(IDM_TEJUN_ON);
        img = painted();
        // The digits inside each stone, on black and on white stones; the
        // last move's in its own colour.
        for (int i = 0; i < 4; i++) {
            const QRect c = cell(moves[i].first, moves[i].second);
            EXPECT_GE(count(img, c, TEJUN_IRO), 6) << i;
            EXPECT_EQ(count(img, c, TEJUN_SAIGO_IRO), 0) << i;
            // no digit pixel spills out of the stone's cell
            EXPECT_EQ(count(img, c.adjusted(-3, -3, 3, 3), TEJUN_IRO), count(img, c, TEJUN_IRO));
        }
        EXPECT_GE(count(img, cell(4, 4), TEJUN_SAIGO_IRO), 6);
        EXPECT_EQ(count(img, cell(4, 4), TEJUN_IRO), 0);

        // A move played with the numbers on: the numbers follow.
        click(6, 6);
        ASSERT_TRUE(waitFor([&] {
            const QImage now = qt_client_image(w);
            return count(now, cell(6, 6), TEJUN_SAIGO_IRO) >= 6 &&
                   count(now, cell(4, 4), TEJUN_IRO) >= 6;
        }));

        menu(IDM_TEJUN_OFF);
        img = painted();
        EXPECT_EQ(count(img, board, TEJUN_IRO), 0);
        EXPECT_EQ(count(img, board, TEJUN_SAIGO_IRO), 0);
        pf_destroy_window(w);
        w = 0;
    }
}

} // namespace
