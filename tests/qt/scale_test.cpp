// The main window drawn at the screen's own resolution: at the scale the
// process runs at (ctest runs this suite again with QT_SCALE_FACTOR 1.25, 1.5, 2
// and 3) and, on a screen of scale 1, in windows two and three times the
// layout.  Grid lines, stone rims, the panel's text and clicks are read from
// the window's image in device pixels.
#include "board/ban.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/desktop.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "window/window.h"
#include "qt/main_window.h"
#include "qt/wait.h"
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

int lightness(QRgb c) {
    return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
}

// The line colour as the board picture has it.
QRgb lineColour() {
    const QImage ban(QStringLiteral("BAN19.BMP"));
    return ban.pixel(21 * 9 + 10, 21 + 3) | 0xff000000;
}

struct QtScale : MainWindowTest {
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
        return qApp->devicePixelRatio() == 1.0 ? std::vector<int>{1, 2, 3} : std::vector<int>{1};
    }
};

// Across every inner line of an empty board, between the points: only wood
// and whole pixels of the line colour, as many of them on every line.
TEST_F(QtScale, GridLinesAreWholeDevicePixelsOfTheLineColour) {
    const QRgb ink = lineColour();
    for (int sel : {0, 1, 2}) {
        start(sel);
        for (int times : sizes()) {
            SCOPED_TRACE(testing::Message() << "size " << banSize << " window x" << times);
            if (times > 1) enlarge(times);
            const QImage img = qt_client_image(w);
            int width = -1;
            for (int i = 2; i < banSize; i++)
                for (int vertical : {0, 1}) {
                    // across line i, halfway between two points on it
                    int runs = 0, n = 0, blended = 0;
                    bool in = false;
                    const int c = vertical ? point(i, 1).x() : point(1, i).y();
                    const int across = vertical ? (point(1, 3).y() + point(1, 4).y()) / 2
                                                : (point(3, 1).x() + point(4, 1).x()) / 2;
                    for (int d = dev(c - masuHaba / 3); d <= dev(c + masuHaba / 3); d++) {
                        const QPoint at =
                            vertical ? QPoint(d, dev(across)) : QPoint(dev(across), d);
                        const QRgb px = img.pixel(at) | 0xff000000;
                        const bool line = px == ink;
                        if (line) n++;
                        if (line && !in) runs++;
                        in = line;
                        if (!line && lightness(px) < 140) blended++;
                    }
                    EXPECT_EQ(runs, 1) << "line " << i << (vertical ? " down" : " across");
                    EXPECT_EQ(blended, 0) << "line " << i << (vertical ? " down" : " across");
                    if (width < 0) width = n;
                    EXPECT_EQ(n, width) << "line " << i << (vertical ? " down" : " across");
                }
            EXPECT_GE(width, static_cast<int>(std::floor(scale())));
        }
        pf_destroy_window(w);
        w = 0;
    }
}

// Along the edge of a stone, the pixels it covers in part change from one to
// the next: the edge is smoothed, not a picture's pixels made larger.
TEST_F(QtScale, StoneRimsAreSmooth) {
    for (int sel : {0, 2}) {
        for (int times : sizes()) {
            start(sel);
            SCOPED_TRACE(testing::Message() << "size " << banSize << " window x" << times);
            if (times > 1) enlarge(times);
            const double s = scale();
            if (s == 1.0) {
                pf_destroy_window(w);
                w = 0;
                continue; // the picture itself
            }
            const QImage empty = qt_client_image(w);
            clickAt(point(3, 3));
            clickAt(point(5, 3));
            ASSERT_TRUE(waitFor([] { return tesuu == 2; }));
            repainted();
            const QImage img = qt_client_image(w);
            // the middle of a line: a run of whole pixels about where its centre falls
            const int lw = std::max(1, static_cast<int>(std::lround(s)));
            auto middle = [&](int x) {
                return std::floor((x + 0.5) * s - lw / 2.0 + 0.5) + lw / 2.0;
            };
            for (int x : {3, 5}) {
                const QPoint c = point(x, 3);
                const double cx = middle(c.x()), cy = middle(c.y());
                const double r = (masuHaba / 2.0 - 0.25) * s;
                // the pixels the circle of the edge runs through, in turn;
                // those the stone leaves as they were are no part of it
                std::vector<QRgb> rim;
                QPoint last(-1, -1);
                const int steps = static_cast<int>(16 * r);
                for (int k = 0; k < steps; k++) {
                    const double a = 6.283185307 * k / steps;
                    const QPoint p(static_cast<int>(std::floor(cx + r * std::cos(a))),
                                   static_cast<int>(std::floor(cy + r * std::sin(a))));
                    if (p == last) continue;
                    last = p;
                    if (img.pixel(p) != empty.pixel(p)) rim.push_back(img.pixel(p));
                }
                ASSERT_GT(rim.size(), 4 * r);
                int longest = 1, run = 1;
                for (size_t k = 1; k < rim.size(); k++) {
                    run = rim[k] == rim[k - 1] ? run + 1 : 1;
                    longest = std::max(longest, run);
                }
                EXPECT_LE(longest, static_cast<int>(std::ceil(s))) << (x == 3 ? "black" : "white");
            }
            pf_destroy_window(w);
            w = 0;
        }
    }
}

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
        // strokes thinner than a device pixel have few pixels of their own
        EXPECT_GT(white, scale() >= 1.5 ? 20 : 0);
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

// A board picture of the user's own, in the current folder, is the one shown
// at every scale: made larger smoothly, since it is there at scale 1 only.
TEST_F(QtScale, APictureOfTheUsersOwnIsShownAtEveryScale) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage own(399, 63, QImage::Format_RGB32);
    own.fill(qRgb(40, 90, 200));
    ASSERT_TRUE(own.save(dir.filePath(QStringLiteral("BAN19.BMP")), "BMP"));
    const QString was = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    start(2);
    const QImage img = qt_client_image(w);
    QDir::setCurrent(was);
    // short of the star point at 4-4
    const QRect inside = qt_device_rect(w, QRect(banLeft + 5, banTop + 5, 50, 50));
    int mine = 0;
    for (int y = inside.top(); y <= inside.bottom(); y++)
        for (int x = inside.left(); x <= inside.right(); x++)
            if ((img.pixel(x, y) & 0xffffff) == 0x285ac8) mine++;
    EXPECT_EQ(mine, inside.width() * inside.height());
}

// A filled rectangle covers the device pixels of its place in the layout,
// no more and no fewer.
TEST_F(QtScale, AFilledRectangleCoversItsPlace) {
    start(2);
    const PDC dc = pf_get_dc(w);
    pf_fill_rect(dc, 301, 203, 31, 7, 0x123456);
    pf_release_dc(w, dc);
    const QImage img = qt_client_image(w);
    const QRect dev = qt_device_rect(w, QRect(301, 203, 31, 7));
    EXPECT_EQ(dev, qt_device_rect(w, QRect(300, 200, 40, 20)) & dev);
    for (int y = dev.top() - 1; y <= dev.bottom() + 1; y++)
        for (int x = dev.left() - 1; x <= dev.right() + 1; x++)
            ASSERT_EQ((img.pixel(x, y) & 0xffffff) == 0x123456, dev.contains(x, y))
                << x << "," << y;
}

// The window's place as the settings give it back at start-up, twice the
// size it is made: drawn at twice the scale.
TEST_F(QtScale, APlaceFromTheSettingsIsDrawnAtItsSize) {
    start(2);
    const double before = scale();
    QWidget* top = qt_widget(w);
    const PRect r{20, 20, 20 + 2 * top->width(), 20 + 2 * top->height()};
    pf_set_window_place(w, &r);
    ASSERT_TRUE(waitFor([&] { return scale() == 2 * before; }));
    repainted();
    EXPECT_EQ(qt_client_image(w).width(), dev(qt_client(w)->width() / 2));
}

// Maximised and full screen, the layout fills what it can and is drawn at
// that size; a click still plays where it lands.
TEST_F(QtScale, MaximisedAndFullScreenDrawAtTheirSize) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "maximised");
        start(2);
        QWidget* top = qt_widget(w);
        QWidget* client = qt_client(w);
        const QSize layout = client->size();
        if (full)
            top->showFullScreen();
        else
            top->showMaximized();
        ASSERT_TRUE(waitFor([&] { return client->size() != layout; }));
        repainted();
        const double r = client->devicePixelRatioF();
        const double fit =
            std::min(client->width() * r / layout.width(), client->height() * r / layout.height());
        EXPECT_EQ(scale(), std::floor(fit * 256 + 1e-6) / 256);
        EXPECT_EQ(qt_client_image(w).size(), qt_device_rect(w, QRect(QPoint(0, 0), layout)).size());
        clickAt(point(10, 10));
        ASSERT_TRUE(waitFor([] { return tesuu == 1; }));
        EXPECT_EQ(Ban[10][10].iro, 1);
        pf_destroy_window(w);
        w = 0;
    }
}

// The dialogs follow the screen's scale as the main window does.
TEST_F(QtScale, DialogsAtTheScreensScale) {
    start(2);
    double ratio = 0;
    QSize size, grabbed;
    QTimer::singleShot(20, [&]() {
        QWidget* box = nullptr;
        waitFor([&] { return (box = QApplication::activeModalWidget()) != nullptr; });
        if (!box) return;
        ratio = box->devicePixelRatioF();
        size = box->size();
        grabbed = box->grab().size();
        for (auto* b : box->findChildren<QPushButton*>()) b->click(); // its one button
    });
    pf_send_message(w, PM_COMMAND, IDM_ABOUT, 0);
    EXPECT_EQ(ratio, qt_client(w)->devicePixelRatioF());
    EXPECT_EQ(grabbed, size * ratio);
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
