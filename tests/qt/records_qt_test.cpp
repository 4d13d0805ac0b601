// Saving and loading a record through the real file dialogs, answered by the
// test, on the real Qt backend.
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "window/window.h"
#include "qt/wait.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

// Answers the next file dialog by typing path into its name field, and any
// question that follows (replacing a file) with Yes.
struct Answerer {
    std::string path;
    bool typed = false, asked = false, done = false;
    QStringList filters; // of the last file dialog
    int filterDown = 0;  // filters to step down, as the user does, before typing
    QObject alive;       // its looks end with it, not in a later test
    void arm() {
        typed = asked = done = false;
        QTimer::singleShot(20, &alive, [this] { step(); });
    }
    void step() {
        if (done) return;
        // The next look is due before typing: a question about replacing the
        // file opens inside the key press.
        QTimer::singleShot(20, &alive, [this] { step(); });
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            asked = true;
            if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
        } else if (auto* fd = qobject_cast<QFileDialog*>(w); fd && !typed) {
            QLineEdit* edit = fd->findChild<QLineEdit*>("fileNameEdit");
            if (edit) {
                filters = fd->nameFilters();
                if (auto* combo = fd->findChild<QComboBox*>("fileTypeCombo"))
                    for (int i = 0; i < filterDown; i++) QTest::keyClick(combo, Qt::Key_Down);
                edit->setFocus();
                edit->setText(QString::fromLocal8Bit(path.c_str()));
                QTest::keyClick(edit, Qt::Key_Return);
                typed = true;
            }
        } else if (typed && !w) {
            done = true;
        }
    }
};

int lightness(QRgb c) {
    return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
}

TEST(QtRecords, SaveAndLoadThroughTheRealDialogs) {
    char folder[] = "/tmp/igo_qt_records_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/game.kf1";

    ASSERT_NE(RegisterIgoClass(0, WndProc, "igo", 0), 0);
    ASSERT_NE(CreateMainWindow(0, "igo"), 0);
    kuroSel = siroSel = 0;
    banSel = 0;
    teaiSel = 1;
    taikyoku_kaisi(0);
    for (auto [x, y] : {std::pair{3, 3}, {7, 7}, {5, 5}}) te_utu(x, y, teban);
    ASSERT_EQ(tesuu, 3);

    Answerer a;
    a.path = path;
    a.arm();
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_SAVE, 0);
    ASSERT_TRUE(waitFor([&] { return a.done; }));
    EXPECT_FALSE(a.asked); // a new file
    EXPECT_EQ(gameMode, 0);
    QFile f(QString::fromLocal8Bit(path.c_str()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    f.close();
    EXPECT_TRUE(text.startsWith("\r\n\r\n 9   3  0\r\n")) << text.left(20).toStdString();
    EXPECT_TRUE(text.endsWith(" 1  5, 5   0\r\n"));

    // Saving again over it asks first.
    a.arm();
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_SAVE, 0);
    ASSERT_TRUE(waitFor([&] { return a.done; }));
    EXPECT_TRUE(a.asked);

    banSize = 19;
    ban_reset();
    kifuLen = 0;
    a.arm();
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_LOAD, 0);
    ASSERT_TRUE(waitFor([&] { return a.done; }));
    EXPECT_EQ(gameMode, 50);
    EXPECT_EQ(banSize, 9);
    EXPECT_EQ(tesuu, 3);
    EXPECT_TRUE(pf_is_visible(hWndChild));
    EXPECT_FALSE(pf_is_visible(hWndChild3));

    // The last move carries the mark: its centre differs from that of the
    // earlier black stone, which is dark.
    QTest::qWait(100);
    const QImage img = qt_client_image(hWndMain);
    auto centre = [&](int x, int y) {
        return img.pixel(banLeft + (x - 1) * masuHaba + masuHaba / 2,
                         banTop + (y - 1) * masuHaba + masuHaba / 2);
    };
    EXPECT_LT(lightness(centre(3, 3)), 80);
    EXPECT_NE(centre(5, 5), centre(3, 3));

    pf_destroy_window(hWndMain);
    hWndMain = 0;
    gameMode = 0;
    EXPECT_EQ(std::system(("rm -rf '" + std::string(folder) + "'").c_str()), 0);
}

QByteArray fileBytes(const std::string& path) {
    QFile f(QString::fromLocal8Bit(path.c_str()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A handicap record jumped to its first move shows the handicap stones under
// it, replays onto them, and saves the same record again.
TEST(QtRecords, FirstMoveJumpKeepsTheHandicapStones) {
    char folder[] = "/tmp/igo_qt_records_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string first = std::string(folder) + "/first.kf1",
                      again = std::string(folder) + "/again.kf1";

    ASSERT_NE(RegisterIgoClass(0, WndProc, "igo", 0), 0);
    ASSERT_NE(CreateMainWindow(0, "igo"), 0);
    kuroSel = siroSel = 0;
    banSel = 1;  // 13 lines
    teaiSel = 3; // three stones
    taikyoku_kaisi(0);
    ASSERT_EQ(Ban[10][4].iro_banmen, 1);
    for (auto [x, y] : {std::pair{7, 7}, {3, 10}, {10, 10}}) te_utu(x, y, teban);

    Answerer a;
    a.path = first;
    a.arm();
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_SAVE, 0);
    ASSERT_TRUE(waitFor([&] { return a.done; }));
    a.arm();
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_LOAD, 0);
    ASSERT_TRUE(waitFor([&] { return a.done; }));
    ASSERT_EQ(gameMode, 50);

    pf_send_message(hWndMain, PM_COMMAND, IDM_SYOTE, 0);
    EXPECT_EQ(tesuu, 1);
    const int painted = qt_paint_count(hWndMain);
    ASSERT_TRUE(waitFor([&] { return qt_paint_count(hWndMain) > painted; }));
    // The three black stones, and white's first move (7, 7) beside them.
    const QImage img = qt_client_image(hWndMain);
    for (auto [x, y, c] : {std::tuple{10, 4, 1}, {4, 10, 1}, {4, 4, 1}, {7, 7, 2}}) {
        EXPECT_EQ(Ban[x][y].iro, c) << x << "," << y;
        const QRgb px = img.pixel(banLeft + (x - 1) * masuHaba + masuHaba / 4,
                                  banTop + (y - 1) * masuHaba + masuHaba / 2);
        EXPECT_EQ(lightness(px) < 80, c == 1) << x << "," << y;
    }
    EXPECT_EQ(Ban[10][10].iro, 0);

    pf_send_message(hWndMain, PM_COMMAND, IDM_SAIGO, 0);
    EXPECT_EQ(tesuu, 3);
    a.path = again;
    a.arm();
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_SAVE, 0);
    ASSERT_TRUE(waitFor([&] { return a.done; }));
    EXPECT_FALSE(fileBytes(first).isEmpty());
    EXPECT_EQ(fileBytes(again), fileBytes(first));

    pf_destroy_window(hWndMain);
    hWndMain = 0;
    gameMode = 0;
    EXPECT_EQ(std::system(("rm -rf '" + std::string(folder) + "'").c_str()), 0);
}

// An SGF record through the real dialogs: offered beside the program's own
// layouts, written by its name, loaded into replay as a ".kf1" is.
TEST(QtRecords, SgfThroughTheRealDialogs) {
    char folder[] = "/tmp/igo_qt_records_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/game.sgf";

    ASSERT_NE(RegisterIgoClass(0, WndProc, "igo", 0), 0);
    ASSERT_NE(CreateMainWindow(0, "igo"), 0);
    kuroSel = siroSel = 0;
    banSel = 1; // 13 lines
    teaiSel = 2;
    taikyoku_kaisi(0);
    std::strcpy(kuro_name, "\x8d\x95"); // 黒
    for (auto [x, y] : {std::pair{7, 7}, {3, 10}, {10, 10}}) te_utu(x, y, teban);

    // The SGF filter chosen, the name typed without an extension.
    Answerer a;
    a.path = std::string(folder) + "/game";
    a.filterDown = 2;
    a.arm();
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_SAVE, 0);
    ASSERT_TRUE(waitFor([&] { return a.done; }));
    a.filterDown = 0;
    a.path = path;
    // Else the open dialog below would wait for a file that is not there.
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(path.c_str())));
    EXPECT_TRUE(a.filters.contains(QString::fromUtf8("SGF 棋譜 (*.sgf)")))
        << a.filters.join("|").toStdString();
    const QByteArray text = fileBytes(path);
    EXPECT_TRUE(text.startsWith("(;GM[1]FF[4]CA[UTF-8]")) << text.toStdString();
    EXPECT_TRUE(text.contains("SZ[13]KM[0.0]HA[2]PB[黒]")) << text.toStdString();
    EXPECT_TRUE(text.contains("AB[jd][dj]\n;W[gg];B[cj];W[jj])")) << text.toStdString();

    banSize = 19;
    ban_reset();
    kifuLen = 0;
    kuro_name[0] = 0;
    a.arm();
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_LOAD, 0);
    ASSERT_TRUE(waitFor([&] { return a.done; }));
    EXPECT_TRUE(a.filters.contains(QString::fromUtf8("SGF 棋譜 (*.sgf)")));
    EXPECT_EQ(gameMode, 50);
    EXPECT_EQ(banSize, 13);
    EXPECT_EQ(tesuu, 3);
    EXPECT_EQ(Ban[10][4].iro, 1);
    EXPECT_STREQ(kuro_name, "\x8d\x95");
    EXPECT_TRUE(pf_is_visible(hWndChild));
    EXPECT_FALSE(pf_is_visible(hWndChild3));

    pf_destroy_window(hWndMain);
    hWndMain = 0;
    gameMode = 0;
    EXPECT_EQ(std::system(("rm -rf '" + std::string(folder) + "'").c_str()), 0);
}

// A file dropped onto the window from the desktop opens once the drop is
// over, as its menu command opens it.
TEST(QtRecords, DroppedFileOpens) {
    char folder[] = "/tmp/igo_qt_records_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/game.sgf";
    {
        QFile f(QString::fromLocal8Bit(path.c_str()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("(;GM[1]FF[4]SZ[9];B[ee];W[cc])");
    }
    ASSERT_NE(RegisterIgoClass(0, WndProc, "igo", 0), 0);
    ASSERT_NE(CreateMainWindow(0, "igo"), 0);
    ASSERT_EQ(gameMode, 0);

    QWidget* top = qt_widget(hWndMain);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->acceptDrops());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromLocal8Bit(path.c_str()))});
    const QPointF at(top->width() / 2, top->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(gameMode, 0); // not inside the drop
    ASSERT_TRUE(waitFor([] { return gameMode == 50; }));
    EXPECT_EQ(banSize, 9);
    EXPECT_EQ(tesuu, 2);
    EXPECT_EQ(Ban[3][3].iro, 2);
    EXPECT_TRUE(pf_is_visible(hWndChild));

    // Text without a file is not taken.
    QMimeData words;
    words.setText("game.sgf");
    QDragEnterEvent other(at.toPoint(), Qt::CopyAction, &words, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(top, &other);
    EXPECT_FALSE(other.isAccepted());

    pf_destroy_window(hWndMain);
    hWndMain = 0;
    gameMode = 0;
    EXPECT_EQ(std::system(("rm -rf '" + std::string(folder) + "'").c_str()), 0);
}

} // namespace
