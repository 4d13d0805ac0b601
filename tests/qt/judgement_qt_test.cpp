// The end of a game in the real window: the judgement from the menu, the
// players' corrections of the dead stones by clicks, the panel after each,
// the record saved with its result, and a game continued after it.
#include "board/ban.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "play/move.h"
#include "window/window.h"
#include "support/session.h"
#include "qt/menu.h"
#include "qt/wait.h"
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Types path into the next file dialog.
void answerFileDialog(const std::string& path, bool* done) {
    *done = false;
    QTimer::singleShot(20, [path, done]() {
        QFileDialog* fd = nullptr;
        waitFor(
            [&] { return (fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); });
        ASSERT_NE(fd, nullptr);
        QLineEdit* edit = fd->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->setText(QString::fromLocal8Bit(path.c_str()));
        QTest::keyClick(edit, Qt::Key_Return);
        *done = true;
    });
}

class QtJudgement : public ::testing::Test {
  protected:
    QWidget* top = nullptr;
    char folder[32] = "/tmp/igo_qt_judgement_XXXXXX";
    void SetUp() override {
        reset_session();
        ASSERT_NE(mkdtemp(folder), nullptr);
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
        top = qt_widget(hWndMain);
        QTest::qWait(20);
    }
    void TearDown() override {
        pf_destroy_window(hWndMain);
        hWndMain = 0;
        gameMode = 0;
        seiti_F = 0;
        QTest::qWait(5);
        EXPECT_EQ(std::system(("rm -rf '" + std::string(folder) + "'").c_str()), 0);
    }
    void clickPoint(int x, int y) {
        QTest::mouseClick(qt_client(hWndMain), Qt::LeftButton, {},
                          QPoint(banLeft + (x - 1) * masuHaba + masuHaba / 2,
                                 banTop + (y - 1) * masuHaba + masuHaba / 2));
        QTest::qWait(10);
    }
    // The panel's result line as the window shows it.
    QImage resultLine() {
        return qt_client_image(hWndMain).copy(qt_device_rect(hWndMain, QRect(30, 215, 170, 18)));
    }
    static int reds(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); y++)
            for (int x = 0; x < img.width(); x++) {
                const QRgb c = img.pixel(x, y);
                n += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
            }
        return n;
    }
    // A game between two humans on 9 lines from the new-game dialog, with
    // the komi typed into it.
    void newGame(const char* komiText) {
        kuroSel = siroSel = 0;
        banSel = 0;
        teaiSel = 0;
        QTimer::singleShot(20, [komiText]() {
            QWidget* m = nullptr;
            waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
            ASSERT_NE(m, nullptr);
            const auto edits = m->findChildren<QLineEdit*>();
            ASSERT_EQ(edits.size(), 3);
            QLineEdit* komiEdit = edits[0];
            for (QLineEdit* e : edits)
                if (e->y() > komiEdit->y()) komiEdit = e; // the komi is the lowest
            EXPECT_EQ(komiEdit->text(), "5.5");
            komiEdit->setText(komiText);
            for (auto* b : m->findChildren<QPushButton*>())
                if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
        });
        findAction(top, "新規対局(&N)")->trigger();
        ASSERT_TRUE(waitFor([] { return gameMode == 1; }));
    }
    QByteArray fileText(const std::string& path) {
        QFile f(QString::fromLocal8Bit(path.c_str()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
};

// A black wall on the fourth column, a white one on the sixth, a white stone
// inside black's side: the analysis gives up the black wall.
TEST_F(QtJudgement, CorrectionsCountAtOnceAndTheRecordKeepsTheResult) {
    newGame("6.5");
    EXPECT_EQ(komi, 65);
    for (int y = 1; y <= 9; y++) te_utu(4, y, 1), te_utu(6, y, 2);
    te_utu(0, 0, 1);
    te_utu(2, 5, 2);
    ASSERT_EQ(tesuu, 20);

    findAction(top, "終局判定(&X)")->trigger();
    QTest::qWait(20);
    EXPECT_EQ(seiti_F, 1);
    EXPECT_EQ(Ban[4][5].iro, 0);
    EXPECT_EQ(hantei_hyouka, 865);
    const QImage judged = resultLine();
    EXPECT_GT(reds(judged), 20); // the result in its red "勝ち" form

    // The black wall put back: 27 points each, one prisoner; W+5.5.
    clickPoint(4, 5);
    EXPECT_EQ(Ban[4][1].iro, 1);
    EXPECT_EQ(hantei_hyouka, 55);
    const QImage wallBack = resultLine();
    EXPECT_GT(reds(wallBack), 20);
    EXPECT_NE(wallBack, judged);
    // The white wall, alive, lifted: black owns the board.
    clickPoint(6, 9);
    EXPECT_EQ(Ban[6][9].iro, 0);
    EXPECT_EQ(hantei_hyouka, -755);
    EXPECT_NE(resultLine(), wallBack);
    // The black wall lifted again: nothing is left on the board.
    clickPoint(4, 2);
    EXPECT_EQ(Ban[4][2].iro, 0);
    EXPECT_EQ(hantei_hyouka, 55);
    EXPECT_EQ(resultLine(), wallBack); // the same result, "白 5目半勝ち"
    // Back to the count a player makes.
    clickPoint(4, 2);
    clickPoint(6, 2);
    EXPECT_EQ(hantei_hyouka, 55);
    EXPECT_EQ(tesuu, 20);

    // Saved as SGF: the game as played, with the result.
    const std::string sgf = std::string(folder) + "/game.sgf";
    bool done;
    answerFileDialog(sgf, &done);
    findAction(top, "棋譜保存(&A)")->trigger();
    ASSERT_TRUE(waitFor([&] { return done && !QApplication::activeModalWidget(); }));
    const QByteArray text = fileText(sgf);
    EXPECT_TRUE(text.contains("RE[W+5.5]")) << text.toStdString();
    EXPECT_TRUE(text.contains(";B[];W[be])")) << text.toStdString(); // as played
    EXPECT_EQ(seiti_F, 0);
    clickPoint(6, 2); // no correction after saving
    EXPECT_EQ(Ban[6][2].iro, 2);
    EXPECT_EQ(Ban[2][5].iro, 0);

    // Continued: every lifted stone back, the prisoners as before.
    QTimer::singleShot(20, []() {
        QWidget* m = nullptr;
        waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
        ASSERT_NE(m, nullptr);
        for (auto* b : m->findChildren<QPushButton*>())
            if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
    });
    findAction(top, "継続対局(&R)")->trigger();
    ASSERT_TRUE(waitFor([] { return gameMode == 1; }));
    EXPECT_EQ(Ban[2][5].iro, 2);
    EXPECT_EQ(Ban[4][5].iro, 1);
    EXPECT_EQ(agehama[1], 0);
    EXPECT_EQ(agehama[2], 0);
    // The next move is a move again, and the record saved now has no result.
    clickPoint(3, 5);
    EXPECT_EQ(Ban[3][5].iro, 1);
    EXPECT_EQ(tesuu, 21);
    answerFileDialog(sgf, &done);
    // Replacing the file asks first.
    QTimer::singleShot(200, []() {
        waitFor([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); });
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
    findAction(top, "棋譜保存(&A)")->trigger();
    ASSERT_TRUE(waitFor([&] { return done && !QApplication::activeModalWidget(); }));
    QTest::qWait(50);
    EXPECT_FALSE(fileText(sgf).contains("RE[")) << fileText(sgf).toStdString();
    EXPECT_TRUE(fileText(sgf).contains(";B[ce])"));
}

TEST_F(QtJudgement, ResigningEndsTheGameAndTheRecordSaysSo) {
    newGame("0.5");
    clickPoint(5, 5);
    clickPoint(3, 3);
    clickPoint(7, 7);
    ASSERT_EQ(tesuu, 3);
    ASSERT_EQ(teban, 2);
    QString shown;
    QTimer::singleShot(20, [&shown]() {
        QMessageBox* box = nullptr;
        waitFor(
            [&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); });
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    findAction(top, "投了(&T)")->trigger();
    ASSERT_TRUE(waitFor([&] { return !shown.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(shown, qs("白が投了しました。黒の中押し勝ちです。"));
    EXPECT_EQ(syuukyoku_F, 1);
    EXPECT_GT(reds(resultLine()), 20);
    clickPoint(1, 1); // the game is over
    EXPECT_EQ(tesuu, 3);

    const std::string sgf = std::string(folder) + "/resigned.sgf";
    bool done;
    answerFileDialog(sgf, &done);
    findAction(top, "棋譜保存(&A)")->trigger();
    ASSERT_TRUE(waitFor([&] { return done && !QApplication::activeModalWidget(); }));
    const QByteArray text = fileText(sgf);
    EXPECT_TRUE(text.contains("KM[0.5]") && text.contains("RE[B+R]")) << text.toStdString();
}

} // namespace
