// The status panel in the real main window on the Qt backend, read from the
// window's image: the colours of its lines, long names, and the panel after
// the board is cleared.
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/sjis.h"
#include "support/session.h"
#include "window/window.h"
#include "qt/wait.h"
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <string>
#include <gtest/gtest.h>
#include <utility>

namespace {

const QRgb GREEN = qRgb(0, 128, 0);

// The colour of most pixels in the rectangle that differ from the background.
QRgb mostCommon(const QImage& img, const QRect& r, QRgb background, int* count = nullptr) {
    QHash<QRgb, int> n;
    for (int y = r.top(); y <= r.bottom(); y++)
        for (int x = r.left(); x <= r.right(); x++) {
            const QRgb c = img.pixel(x, y) | 0xff000000;
            if (c != (background | 0xff000000)) n[c]++;
        }
    QRgb best = 0;
    int most = 0;
    for (auto it = n.cbegin(); it != n.cend(); ++it)
        if (it.value() > most) best = it.key(), most = it.value();
    if (count) *count = most;
    return best;
}

std::string hex(QRgb c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06x", c & 0xffffff);
    return buf;
}

// Of the pixels of that colour, the share (in percent) beside a pixel that
// is neither that colour nor black: letters whose shadow does not close them up.
int openShare(const QImage& img, const QRect& r, QRgb colour) {
    colour |= 0xff000000;
    int n = 0, open = 0;
    for (int y = r.top(); y <= r.bottom(); y++)
        for (int x = r.left(); x <= r.right(); x++) {
            if ((img.pixel(x, y) | 0xff000000) != colour) continue;
            n++;
            for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QRgb c = img.pixel(QPoint(x, y) + d) | 0xff000000;
                if (c != colour && c != 0xff000000) {
                    open++;
                    break;
                }
            }
        }
    return n ? open * 100 / n : 0;
}

int pixelsOf(const QImage& img, const QRect& r, QRgb colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); y++)
        for (int x = r.left(); x <= r.right(); x++)
            n += (img.pixel(x, y) | 0xff000000) == (colour | 0xff000000);
    return n;
}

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

// Every line shows the colour it is written in, the result after the
// judgement in red included; both names show their own colour beside the
// shadow.
TEST_F(QtPanel, LinesShowTheirColoursAfterAJudgement) {
    start("貴方", "碁天丸長男");
    play({{3, 3}, {7, 7}, {3, 7}, {7, 3}, {5, 5}, {4, 6}, {6, 4}});
    repaint();
    QImage img = qt_client_image(hWndMain);
    EXPECT_EQ(hex(mostCommon(img, QRect(30, 215, 170, 18), GREEN)), "#ffff00"); // the lead
    pf_send_message(hWndMain, PM_COMMAND, IDM_HANTEI, 0);
    img = qt_client_image(hWndMain);
    struct Line {
        int y;
        QRgb colour;
    };
    for (const Line& l : {Line{160, qRgb(255, 255, 255)}, Line{190, qRgb(255, 255, 255)},
                          Line{215, qRgb(255, 0, 0)}, Line{240, qRgb(255, 255, 255)}}) {
        int n = 0;
        EXPECT_EQ(hex(mostCommon(img, QRect(20, l.y, 178, 18), GREEN, &n)), hex(l.colour)) << l.y;
        EXPECT_GT(n, 60) << l.y;
    }
    // White to move after black's last stone: white's name in red, black's in grey.
    const QRect kuro(50, 81, 150, 22), siro(50, 110, 150, 22);
    EXPECT_GT(pixelsOf(img, kuro, qRgb(64, 64, 64)), 100);
    EXPECT_GT(pixelsOf(img, siro, qRgb(250, 0, 0)), 250);
    EXPECT_GE(openShare(img, kuro, qRgb(64, 64, 64)), 50);
    EXPECT_GE(openShare(img, siro, qRgb(250, 0, 0)), 50);
}

// A name of 20 bytes stays inside the panel: nothing is drawn between the
// panel and the board frame.
TEST_F(QtPanel, LongNamesStayInsideThePanel) {
    for (const char* name : {"ShiroHanakoLongName1", "碁天丸碁天丸碁天丸碁"}) {
        SCOPED_TRACE(name);
        start(name, name);
        play({{3, 3}});
        const QImage img = qt_client_image(hWndMain);
        EXPECT_EQ(pixelsOf(img, QRect(200, 70, 10, 70), qRgb(0, 0, 0)), 10 * 70);
        // still there, and in full: its last letter ends near the panel's edge
        EXPECT_GT(pixelsOf(img, QRect(170, 81, 30, 22), qRgb(64, 64, 64)), 10);
    }
}

// The names and comments of Korean and Chinese records are drawn, not shown
// as empty boxes: some installed font has every character of each.
TEST(QtFonts, KoreanAndChineseNamesHaveAFont) {
    const QStringList families = QFontDatabase::families();
    for (const char* name :
         {"이세돌", "박정환", "聂卫平", "马晓春", "聶衛平", "馬曉春", "本因坊秀策"}) {
        SCOPED_TRACE(name);
        bool found = false;
        for (const QString& family : families) {
            const QFontMetrics m{QFont(family)};
            bool all = true;
            for (const char32_t c : QString::fromUtf8(name).toUcs4()) all = all && m.inFontUcs4(c);
            if (all) {
                found = true;
                break;
            }
        }
        EXPECT_TRUE(found);
    }
}

} // namespace
