// The board, the stones and the panel in the real main window on the Qt
// backend: moves played by clicks, then pixels of the window's image checked.
#include "board/ban.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/sjis.h"
#include "window/window.h"
#include "qt/main_window.h"
#include "qt/wait.h"
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

int lightness(QRgb c) {
    return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
}
// Wood: warm, clearly redder than blue, neither dark nor white.
bool isWood(QRgb c) {
    return qRed(c) > 150 && qRed(c) - qBlue(c) > 60 && lightness(c) < 235;
}

struct QtDisplay : MainWindowTest {
    void menu(int id) { pf_send_message(w, PM_COMMAND, id, 0); }
    QPoint centre(int x, int y) const {
        return QPoint(banLeft + (x - 1) * masuHaba + masuHaba / 2,
                      banTop + (y - 1) * masuHaba + masuHaba / 2);
    }
    void click(int x, int y) {
        const int before = tesuu;
        QTest::mouseClick(qt_client(w), Qt::LeftButton, {}, centre(x, y));
        ASSERT_TRUE(waitFor([&] { return tesuu == before + 1; })) << x << "," << y;
    }
    QImage shown() {
        QTest::qWait(20);
        return qt_client_image(w);
    }
};

TEST_F(QtDisplay, MovesByClicksShowStonesOnWood) {
    for (int sel : {2, 0}) {
        SCOPED_TRACE(sel);
        start(sel);
        click(4, 4); // black
        click(6, 4); // white
        click(4, 6); // black
        const QImage img = shown();
        ASSERT_EQ(img.width(), 640);
        const QPoint b = centre(4, 4), wt = centre(6, 4), b2 = centre(4, 6);
        // the last move carries its mark at the centre: look beside it
        const int off = masuHaba / 3;
        EXPECT_LT(lightness(img.pixel(b)), 70);
        EXPECT_LT(lightness(img.pixel(b2 + QPoint(off, off))), 90);
        EXPECT_GT(lightness(img.pixel(wt)), 170);
        // between the stones, off the lines: wood
        const QPoint between = centre(5, 5) + QPoint(masuHaba / 4, masuHaba / 4);
        EXPECT_TRUE(isWood(img.pixel(between))) << std::hex << img.pixel(between);
        // the frame is darker wood than the board
        const QRgb frame = img.pixel(banLeft - 5, banTop + 50);
        EXPECT_LT(lightness(frame), lightness(img.pixel(between)));
        // the panel shows white text on its green: count white pixels where
        // the move number is written
        int white = 0;
        for (int y = 158; y < 180; y++)
            for (int x = 20; x < 90; x++)
                if (lightness(img.pixel(x, y)) > 150) white++;
        EXPECT_GT(white, 20);
        EXPECT_EQ(tesuu, 3);
        pf_destroy_window(w);
        w = 0;
    }
}

// An enlarged window shows the whole picture drawn again at twice the size,
// and a click still lands on the point under it; the control window and its
// buttons scale with it.
TEST_F(QtDisplay, AnEnlargedWindowDrawsThePictureLargerAndClicksLandOnTheirPoints) {
    start(2);
    QWidget* client = qt_client(w);
    const QSize logical = qt_client_image(w).size();
    ASSERT_EQ(client->size(), logical);
    qt_widget(w)->resize(qt_widget(w)->size() + logical + QSize(40, 0));
    ASSERT_TRUE(waitFor([&] { return client->width() >= 2 * logical.width(); }));
    ASSERT_DOUBLE_EQ(qt_client_scale(w), 2.0);
    const QPoint origin((client->width() - 2 * logical.width()) / 2,
                        (client->height() - 2 * logical.height()) / 2);
    auto onScreen = [&](QPoint p) { return origin + p * 2; };

    // In the margin beside the picture nothing happens.
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(origin.x() / 2, client->height() / 2));
    EXPECT_EQ(tesuu, 0);
    QTest::mouseClick(client, Qt::LeftButton, {}, onScreen(centre(4, 4)));
    EXPECT_EQ(tesuu, 1);
    EXPECT_EQ(Ban[4][4].iro, 1);
    QTest::mouseClick(client, Qt::LeftButton, {},
                      onScreen(centre(16, 17)) + QPoint(masuHaba - 3, masuHaba - 3));
    EXPECT_EQ(Ban[16][17].iro, 2);

    QTest::qWait(20);
    const QImage img = qt_client_image(w);
    EXPECT_EQ(img.size(), logical * 2);
    // What the widget shows is the image, pixel for pixel, on the board side
    // where no control window covers it.
    const QRect board(420, 0, img.width() - 420, img.height());
    const QImage shown = client->grab(board.translated(origin)).toImage();
    EXPECT_TRUE(shown.convertToFormat(QImage::Format_RGB32) ==
                img.copy(board).convertToFormat(QImage::Format_RGB32));

    EXPECT_EQ(qt_widget(hWndChild3)->geometry(),
              QRect(onScreen(QPoint(10, 360)), QSize(191, 60) * 2));
    for (auto* b : qt_widget(hWndChild3)->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8("パス")) QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(tesuu, 3);
}

// Pictures of the window after a few moves on each board size and after a
// judgement, for the documentation (tools/screenshots.sh sets IGO_SCREENSHOTS
// to docs/screenshots, at scale 1 and at scale 2).
TEST_F(QtDisplay, ScreenshotOfEachSize) {
    const char* env = std::getenv("IGO_SCREENSHOTS");
    const QString dir = QString::fromLocal8Bit(env && *env ? env : "screenshots");
    ASSERT_TRUE(QDir().mkpath(dir));
    struct Shot {
        int sel;
        const char* file;
        std::vector<std::pair<int, int>> moves;
        bool territory, coordinates;
        bool judged = false;
        bool numbered = false;
    };
    const Shot shots[] = {
        {2,
         "board19.png",
         {{16, 4},
          {4, 16},
          {16, 16},
          {4, 4},
          {3, 14},
          {6, 17},
          {17, 10},
          {14, 3},
          {16, 6},
          {10, 3},
          {3, 6},
          {6, 3},
          {10, 16},
          {3, 10},
          {17, 14},
          {14, 17}},
         false,
         false},
        {1,
         "board13.png",
         {{10, 4}, {4, 10}, {10, 10}, {4, 4}, {7, 11}, {3, 7}, {11, 7}, {7, 3}, {7, 7}},
         true,
         false},
        {0,
         "board9.png",
         {{5, 5}, {3, 4}, {7, 4}, {4, 6}, {5, 7}, {6, 3}, {6, 4}, {4, 3}, {5, 3}, {3, 7}},
         false,
         true},
        // two walls, then 終局判定
        {0,
         "judgement9.png",
         {{4, 1},
          {6, 1},
          {4, 2},
          {6, 2},
          {4, 3},
          {6, 3},
          {4, 4},
          {6, 4},
          {4, 5},
          {6, 5},
          {4, 6},
          {6, 6},
          {4, 7},
          {6, 7},
          {4, 8},
          {6, 8},
          {4, 9},
          {6, 9}},
         false,
         false,
         true},
        // move numbers on the stones, a capture among them
        {0,
         "numbers9.png",
         {{5, 5},
          {3, 4},
          {7, 4},
          {4, 6},
          {5, 7},
          {6, 3},
          {6, 4},
          {4, 3},
          {5, 3},
          {3, 7},
          {5, 4},
          {7, 6},
          {6, 6},
          {7, 7},
          {6, 7},
          {8, 5},
          {8, 4},
          {2, 5}},
         false,
         false,
         false,
         true},
        {2,
         "numbers19.png",
         {{16, 4}, {4, 16}, {16, 16}, {4, 4},   {3, 14},  {6, 17}, {17, 10}, {14, 3},
          {16, 6}, {10, 3}, {3, 6},   {6, 3},   {10, 16}, {3, 10}, {17, 14}, {14, 17},
          {5, 15}, {3, 17}, {16, 12}, {12, 16}, {7, 4},   {4, 7},  {17, 3},  {3, 3}},
         false,
         false,
         false,
         true},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.file);
        start(s.sel);
        utf8_to_sjis("貴方", kuro_name, 20);
        utf8_to_sjis("碁天丸長男", siro_name, 20);
        for (const auto& m : s.moves) click(m.first, m.second);
        const int painted = qt_paint_count(w);
        if (s.territory) menu(IDM_ZI_ON);
        if (s.coordinates) menu(IDM_ZAHYOU_ON);
        if (s.numbered) menu(IDM_TEJUN_ON);
        pf_invalidate(w, 1);
        ASSERT_TRUE(waitFor([&] { return qt_paint_count(w) > painted; }));
        if (s.judged) menu(IDM_HANTEI);
        QTest::qWait(20);
        const QImage img = qt_widget(w)->grab().toImage();
        EXPECT_GE(img.width(), 640);
        // on a screen of another scale, board19@2x.png beside board19.png
        const double ratio = qt_widget(w)->devicePixelRatioF();
        QString file = QString::fromLatin1(s.file);
        if (ratio != 1.0)
            file.replace(QStringLiteral(".png"), QStringLiteral("@%1x.png").arg(ratio));
        EXPECT_TRUE(img.save(dir + "/" + file)) << (dir + "/" + file).toStdString();
        menu(IDM_ZI_OFF);
        menu(IDM_ZAHYOU_OFF);
        menu(IDM_TEJUN_OFF);
        pf_destroy_window(w);
        w = 0;
    }
}

} // namespace
