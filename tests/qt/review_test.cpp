// Reviewing a game in the real main window: move numbers on the stones, the
// lead graph and the jump to a move.
#include "board/ban.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/settings.h"
#include "records/records.h"
#include "support/session.h"
#include "support/snapshot.h"
#include "window/window.h"
#include "qt/main_window.h"
#include "qt/modal.h"
#include "qt/wait.h"
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

struct QtReview : MainWindowTest {
    void TearDown() override {
        tejun_F = 0;
        keisei_graph_hyouzi(0);
        MainWindowTest::TearDown();
    }

    // The main window with a game between two humans on the given board;
    // the settings from that file when one is named.
    void start(int sel, const char* conf = nullptr) {
        reset_session();
        if (conf) pf_settings_open(conf);
        MainWindowTest::start(sel);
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

// After a judgement the numbers stay on the stones left and the panel keeps
// the result, in its red.
TEST_F(QtReview, MoveNumbersAfterAJudgementLeaveTheResultOnThePanel) {
    start(0);
    menu(IDM_TEJUN_ON);
    const int moves[][2] = {{4, 1}, {6, 1}, {4, 2}, {6, 2}, {4, 3}, {6, 3}, {4, 4}, {6, 4}};
    for (const auto& m : moves) click(m[0], m[1]);
    menu(IDM_HANTEI);
    QImage img;
    ASSERT_TRUE(waitFor([&] {
        img = qt_client_image(w);
        return count(img, cell(4, 1), TEJUN_IRO) >= 6;
    }));
    QTest::qWait(50);
    img = qt_client_image(w);
    EXPECT_GE(count(img, cell(6, 1), TEJUN_IRO), 6);
    EXPECT_GE(count(img, QRect(30, 215, 170, 20), 0xff0000), 20);
}

// A short game on 9 lines with the lead after every move as the analysis
// gave it, saved as a record in dir.
std::vector<i32> shortGame(QtReview& r, const QString& file) {
    std::vector<i32> lead = {hyouka};
    const int moves[][2] = {{3, 3}, {7, 7}, {3, 7}, {5, 5}, {7, 3}, {6, 4},
                            {4, 6}, {2, 5}, {5, 2}, {8, 5}, {5, 8}, {6, 6}};
    for (const auto& m : moves) {
        r.click(m[0], m[1]);
        lead.push_back(hyouka);
    }
    std::snprintf(fileName, sizeof fileName, "%s", file.toLocal8Bit().constData());
    EXPECT_EQ(fileSave(hWndMain, 2), 1);
    return lead;
}

QImage graphImage() {
    const int before = qt_paint_count(hWndKeisei);
    pf_invalidate(hWndKeisei, 0);
    EXPECT_TRUE(waitFor([&] { return qt_paint_count(hWndKeisei) > before; }));
    return qt_client_image(hWndKeisei);
}

TEST_F(QtReview, LeadGraphBarsAtTheHeightsOfTheEvaluations) {
    start(0);
    QTemporaryDir dir;
    const std::vector<i32> lead = shortGame(*this, dir.filePath("g.kf1"));
    menu(IDM_KEISEI);
    ASSERT_NE(hWndKeisei, 0);
    EXPECT_TRUE(pf_is_visible(hWndKeisei));
    EXPECT_STREQ(pf_window_title(hWndKeisei), "形勢グラフ");
    // A window of its own that the main window keeps in front.
    EXPECT_TRUE(qt_widget(hWndKeisei)->isWindow());
    EXPECT_EQ(qt_widget(hWndKeisei)->parentWidget(), qt_widget(w));
    const QImage img = graphImage();
    ASSERT_EQ(img.size(), QSize(KEISEI_W, KEISEI_H));

    // The scale: the largest lead in whole points, up to the next ten.
    int most = 0;
    for (i32 v : lead) most = std::max(most, std::abs(static_cast<int>(v)));
    const int haba = std::max(10, ((most + 9) / 10 + 9) / 10 * 10);
    EXPECT_EQ(keisei_haba(), haba);
    const int half = KEISEI_JIKU - KEISEI_TOP;
    int up = 0, down = 0;
    for (int t = 0; t < static_cast<int>(lead.size()); t++) {
        SCOPED_TRACE(t);
        const i32 v = lead[t];
        const int h = (std::abs(static_cast<int>(v)) * half + haba * 5) / (haba * 10);
        const int x = keisei_retu(t) + 1;
        auto at = [&](int y) { return img.pixel(x, y) & 0xffffff; };
        if (v > 0) {
            up++;
            EXPECT_EQ(at(KEISEI_JIKU - h), KEISEI_SIRO);
            EXPECT_EQ(at(KEISEI_JIKU - 1), KEISEI_SIRO);
            EXPECT_NE(at(KEISEI_JIKU - h - 1), KEISEI_SIRO);
            EXPECT_NE(at(KEISEI_JIKU + 1), KEISEI_KURO);
        } else {
            down += h > 0;
            if (h > 0) {
                EXPECT_EQ(at(KEISEI_JIKU + h), KEISEI_KURO);
            }
            EXPECT_NE(at(KEISEI_JIKU + h + 1), KEISEI_KURO);
            EXPECT_NE(at(KEISEI_JIKU - 1), KEISEI_SIRO);
        }
    }
    EXPECT_GT(up + down, 6);
    // The move on the board is marked; no bar past the last move.
    const int mid = (keisei_retu(tesuu) + keisei_retu(tesuu + 1) - 1) / 2;
    EXPECT_EQ(img.pixel(mid, KEISEI_TOP + 1) & 0xffffff, KEISEI_IMA);
    const int after = keisei_retu(tesuu + 1) + 1;
    for (int y = KEISEI_TOP; y < KEISEI_BOTTOM; y++) {
        EXPECT_NE(img.pixel(after, y) & 0xffffff, KEISEI_SIRO) << y;
        EXPECT_NE(img.pixel(after, y) & 0xffffff, KEISEI_KURO) << y;
    }

    // It grows with the game; a click in play only shows a value.
    const int painted = qt_paint_count(hWndKeisei);
    click(1, 1);
    EXPECT_TRUE(waitFor([&] { return qt_paint_count(hWndKeisei) > painted; }));
    EXPECT_TRUE(keisei_aru(tesuu));
    QTest::mouseClick(qt_client(hWndKeisei), Qt::LeftButton, {},
                      QPoint(keisei_retu(2) + 2, KEISEI_JIKU));
    EXPECT_EQ(tesuu, static_cast<int>(lead.size()));

    // Closed by its close box; the menu opens it again.
    qt_widget(hWndKeisei)->close();
    EXPECT_FALSE(pf_is_visible(hWndKeisei));
    menu(IDM_KEISEI);
    EXPECT_TRUE(pf_is_visible(hWndKeisei));
}

// With the settings in a file, the next start opens the graph again and
// shows the numbers; closing the graph is remembered too.
TEST_F(QtReview, GraphAndNumbersRememberedInTheSettingsFile) {
    QTemporaryDir dir;
    const QByteArray conf = dir.filePath("igo.conf").toLocal8Bit();
    start(0, conf.constData());
    EXPECT_EQ(hWndKeisei, 0);
    menu(IDM_KEISEI);
    menu(IDM_TEJUN_ON);
    pf_destroy_window(w);
    w = 0;
    EXPECT_EQ(hWndKeisei, 0);

    // The next run.
    start(0, conf.constData());
    ASSERT_NE(hWndKeisei, 0);
    EXPECT_TRUE(pf_is_visible(hWndKeisei));
    EXPECT_EQ(tejun_F, 1);
    qt_widget(hWndKeisei)->close();
    menu(IDM_TEJUN_OFF);
    pf_settings_open(conf.constData());
    EXPECT_EQ(pf_settings_get_int("review/graph", -1), 0);
    EXPECT_EQ(pf_settings_get_int("view/moveNumbers", -1), 0);
    pf_settings_open(nullptr);
}

TEST_F(QtReview, AClickOnTheGraphStepsALoadedRecordToThatMove) {
    start(0);
    QTemporaryDir dir;
    const QString file = dir.filePath("g.kf1");
    const std::vector<i32> lead = shortGame(*this, file);
    const int len = static_cast<int>(lead.size()) - 1;
    ASSERT_EQ(openNamedFile(file.toLocal8Bit().constData()), 1);
    ASSERT_EQ(gameMode, 50);
    ASSERT_EQ(tesuu, len);
    menu(IDM_KEISEI);
    graphImage();
    // The values come from replaying the record.
    EXPECT_EQ(keisei_kesson(), 0);

    const int k = 5;
    QTest::mouseClick(qt_client(hWndKeisei), Qt::LeftButton, {},
                      QPoint(keisei_retu(k) + 2, KEISEI_TOP + 10));
    EXPECT_EQ(tesuu, k);
    Snapshot byGraph;
    byGraph.take();
    const QImage img = graphImage();
    const int mid = (keisei_retu(k) + keisei_retu(k + 1) - 1) / 2;
    EXPECT_EQ(img.pixel(mid, KEISEI_TOP + 1) & 0xffffff, KEISEI_IMA);

    // The same as the step buttons from the end.
    ASSERT_EQ(openNamedFile(file.toLocal8Bit().constData()), 1);
    for (int i = 0; i < len - k; i++) kifuItte(0);
    Snapshot byButtons;
    byButtons.take();
    EXPECT_EQ(byGraph.diff(byButtons), "");

    // Outside the moves of the record nothing happens.
    QTest::mouseClick(qt_client(hWndKeisei), Qt::LeftButton, {},
                      QPoint(keisei_retu(len + 2) + 2, KEISEI_TOP + 10));
    EXPECT_EQ(tesuu, k);
}

// Answers the modal windows one after the other: each step runs on the next
// modal window that is not the one the step before it answered.
TEST_F(QtReview, JumpDialogRefusesANumberOutsideTheRecord) {
    start(0);
    QTemporaryDir dir;
    const QString file = dir.filePath("g.kf1");
    const int len = static_cast<int>(shortGame(*this, file).size()) - 1;

    // Outside replay only a message.
    QString message, title;
    {
        ModalSteps s({[&](QWidget* m) {
            message = static_cast<QMessageBox*>(m)->text();
            static_cast<QMessageBox*>(m)->button(QMessageBox::Ok)->click();
        }});
        menu(IDM_JUMP);
    }
    EXPECT_EQ(message, QString::fromUtf8("先に棋譜ファイルを読み込んで下さい。"));

    ASSERT_EQ(openNamedFile(file.toLocal8Bit().constData()), 1);
    QString shown;
    {
        ModalSteps s({[&](QWidget* m) {
                          title = m->windowTitle();
                          auto* edit = m->findChild<QLineEdit*>();
                          ASSERT_NE(edit, nullptr);
                          shown = edit->text();
                          edit->setText("99");
                          button(m, "OK")->click();
                      },
                      [&](QWidget* m) {
                          auto* box = qobject_cast<QMessageBox*>(m);
                          ASSERT_NE(box, nullptr);
                          message = box->text();
                          box->button(QMessageBox::Ok)->click();
                      },
                      [&](QWidget* m) {
                          auto* edit = m->findChild<QLineEdit*>();
                          ASSERT_NE(edit, nullptr);
                          edit->setText(QString::fromUtf8("３"));
                          button(m, "OK")->click();
                      }});
        menu(IDM_JUMP);
    }
    EXPECT_EQ(title, QString::fromUtf8("手数を指定"));
    EXPECT_EQ(shown, QString::number(len));
    EXPECT_EQ(message, QString::fromUtf8("手数は 0 から %1 までの数で指定して下さい。").arg(len));
    EXPECT_EQ(tesuu, 3);
    EXPECT_EQ(gameMode, 50);
}

// Pictures of the graph and of a record under review with its move numbers
// for the documentation (tools/screenshots.sh sets IGO_SCREENSHOTS).
TEST_F(QtReview, ScreenshotOfTheGraphAndTheNumberedStones) {
    const char* env = std::getenv("IGO_SCREENSHOTS");
    const QString out = QString::fromLocal8Bit(env && *env ? env : "screenshots");
    ASSERT_TRUE(QDir().mkpath(out));
    start(1);
    // The computer against itself on 13 lines, then the record reviewed.
    playerKind[1] = playerKind[2] = 1;
    playerLevel[1] = 3, playerLevel[2] = 2;
    gameMode = 4;
    teisi_F = 0;
    while (tesuu < 110 && syuukyoku_F == 0) com_utu();
    QTemporaryDir dir;
    const QString file = dir.filePath("review.kf1");
    std::snprintf(fileName, sizeof fileName, "%s", file.toLocal8Bit().constData());
    ASSERT_EQ(fileSave(hWndMain, 2), 1);
    playerKind[1] = playerKind[2] = 0;
    ASSERT_EQ(openNamedFile(file.toLocal8Bit().constData()), 1);
    menu(IDM_KEISEI);
    menu(IDM_TEJUN_ON);
    kifuJump(kifuLen * 2 / 3);
    graphImage();
    painted();
    // on a screen of another scale, graph13@2x.png beside graph13.png
    const double ratio = qt_widget(w)->devicePixelRatioF();
    const QString at = ratio != 1.0 ? QStringLiteral("@%1x").arg(ratio) : QString();
    EXPECT_TRUE(qt_widget(hWndKeisei)->grab().toImage().save(out + "/graph13" + at + ".png"));
    EXPECT_TRUE(qt_widget(w)->grab().toImage().save(out + "/review13" + at + ".png"));
}

} // namespace
