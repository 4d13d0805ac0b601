// The main window drawn at the screen's own resolution: at the scale the
// process runs at (ctest runs this suite again with QT_SCALE_FACTOR 1.5, 2
// and 3) and, on a screen of scale 1, in windows two and three times the
// layout.  Grid lines, stone rims, the panel's text and clicks are read from
// the window's image in device pixels.
#include "board/ban.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "window/window.h"
#include "qt/wait.h"
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

struct QtScale : testing::Test {
    PWnd w = 0;
    void TearDown() override {
        if (w) pf_destroy_window(w);
        hWndMain = 0;
        gameMode = 0;
        QTest::qWait(1);
    }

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
    // The window made `times` times the layout; the picture redrawn at that size.
    void enlarge(int times) {
        QWidget* client = qt_client(w);
        const QSize layout = client->size();
        const double before = qt_client_scale(w);
        QWidget* top = qt_widget(w);
        top->resize(top->size() + layout * (times - 1));
        ASSERT_TRUE(waitFor([&] { return client->size() == layout * times; }));
        ASSERT_DOUBLE_EQ(qt_client_scale(w), before * times);
        repainted();
    }
    void repainted() {
        const int painted = qt_paint_count(w);
        pf_invalidate(w, 1);
        ASSERT_TRUE(waitFor([&] { return qt_paint_count(w) > painted; }));
        QTest::qWait(10);
    }
    double scale() const { return qt_client_scale(w); }
    // Device pixel of a layout position.
    int dev(int x) const { return qt_device_rect(w, QRect(x, 0, 1, 1)).x(); }
    // Layout pixel at the centre of a board point, where its line crosses.
    QPoint point(int x, int y) const {
        const int line = masuHaba / 2;
        return QPoint(banLeft + (x - 1) * masuHaba + line, banTop + (y - 1) * masuHaba + line);
    }
    // A click on a layout position, through the widget at its own units.
    void clickAt(QPoint layout) {
        const QRect d = qt_device_rect(w, QRect(layout, QSize(1, 1)));
        const QPointF at = qt_widget_point(w, d.center());
        QTest::mouseClick(qt_client(w), Qt::LeftButton, {}, at.toPoint());
    }
    // The window sizes to try: the layout, and twice and three times it on a
    // screen of scale 1.
    std::vector<int> sizes() const {
        return qt_client(w)->devicePixelRatioF() == 1.0 ? std::vector<int>{1, 2, 3}
                                                        : std::vector<int>{1};
    }
};

// The move number, white on the panel's green: pixels of exactly the two
// colours, and above scale 1 smoothed edges between them and nothing else
// (no colour fringes).
TEST_F(QtScale, PanelTextIsInItsColourWithSmoothEdges) {
    start(2);
    for (int times : sizes()) {
        SCOPED_TRACE(testing::Message() << "window x" << times);
        if (times > 1) enlarge(times);
        const QImage img = qt_client_image(w);
        const QRect box = qt_device_rect(w, QRect(20, 161, 60, 14));
        int white = 0, green = 0, between = 0, off = 0;
        for (int y = box.top(); y <= box.bottom(); y++)
            for (int x = box.left(); x <= box.right(); x++) {
                const QRgb c = img.pixel(x, y);
                if ((c & 0xffffff) == 0xffffff)
                    white++;
                else if ((c & 0xffffff) == 0x008000)
                    green++;
                else {
                    between++;
                    // on the way from green to white
                    const int t = qRed(c);
                    if (std::abs(qBlue(c) - t) > 4 ||
                        std::abs(qGreen(c) - (128 + t * 127 / 255)) > 4)
                        off++;
                }
            }
        EXPECT_GT(white, 20);
        EXPECT_GT(green, white);
        EXPECT_EQ(off, 0);
        if (scale() > 1)
            EXPECT_GT(between, white / 10);
        else
            EXPECT_EQ(between, 0);
    }
}

// A click anywhere inside a point's cell plays there, at every scale.
TEST_F(QtScale, ClicksLandOnTheirPoints) {
    start(2);
    for (int times : sizes()) {
        SCOPED_TRACE(testing::Message() << "window x" << times);
        if (times > 1) enlarge(times);
        const int near = masuHaba / 2 - 2;
        struct Case {
            int x, y, dx, dy;
        };
        const Case cases[] = {{1, 1, -near, -near}, {19, 19, near, near}, {4, 16, near, -near},
                              {10, 10, 0, 0},       {16, 4, -near, near}, {7 + times, 12, 0, near}};
        for (const Case& c : cases) {
            if (Ban[c.x][c.y].iro != 0) continue;
            const int before = tesuu;
            clickAt(point(c.x, c.y) + QPoint(c.dx, c.dy));
            ASSERT_TRUE(waitFor([&] { return tesuu == before + 1; })) << c.x << "," << c.y;
            EXPECT_NE(Ban[c.x][c.y].iro, 0) << c.x << "," << c.y;
        }
        // outside the board nothing is played
        const int before = tesuu;
        clickAt(QPoint(banLeft - 5, banTop + 40));
        QTest::qWait(20);
        EXPECT_EQ(tesuu, before);
    }
}

// At scale 1 the picture is the layout itself, the board's pictures copied
// pixel for pixel.
TEST_F(QtScale, AtScaleOneTheBoardIsItsPictureCopied) {
    start(2);
    if (scale() != 1.0) GTEST_SKIP() << "scale " << scale();
    const QImage img = qt_client_image(w);
    EXPECT_EQ(img.size(), qt_client(w)->size());
    const QImage ban = QImage(QStringLiteral("BAN19.BMP")).convertToFormat(QImage::Format_RGB32);
    const QImage top = QImage(QStringLiteral("WAKUYOKO.BMP")).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(img.copy(banLeft, banTop, banHaba, masuHaba) == ban.copy(0, 0, banHaba, masuHaba));
    // the upright bars cover the corners
    EXPECT_TRUE(img.copy(banLeft, banTop - 10, banHaba, 10) == top.copy(10, 0, banHaba, 10));
}

// Never smaller than the layout; the menu bar and the client area at the
// same resolution.
TEST_F(QtScale, TheWindowKeepsTheLayoutAsItsSmallestSize) {
    start(2);
    auto* top = qobject_cast<QMainWindow*>(qt_widget(w));
    ASSERT_NE(top, nullptr);
    const QSize made = top->size();
    top->resize(300, 200);
    QTest::qWait(20);
    EXPECT_GE(top->width(), made.width());
    EXPECT_GE(top->height(), made.height());
    EXPECT_EQ(top->menuBar()->devicePixelRatioF(), qt_client(w)->devicePixelRatioF());
    EXPECT_EQ(qt_client_image(w).width(), dev(qt_client(w)->width()));
}

} // namespace
