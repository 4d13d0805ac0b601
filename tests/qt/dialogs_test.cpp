// The file dialogs and the program's own dialogs as a user meets them on the
// real Qt backend: nothing in a folder is opened to draw it, every text is
// Japanese, a record of another extension reaches the program's message, and
// the keyboard focus shows and follows the dialog's order.
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "support/session.h"
#include "window/window.h"
#include "qt/wait.h"
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Runs answer on the file dialog once it is open.
void onFileDialog(const std::function<void(QFileDialog*)>& answer) {
    QTimer::singleShot(20, [answer]() {
        QFileDialog* fd = nullptr;
        waitFor(
            [&] { return (fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); });
        ASSERT_NE(fd, nullptr);
        answer(fd);
    });
}

QPushButton* acceptButton(QFileDialog* fd) {
    auto* box = fd->findChild<QDialogButtonBox*>("buttonBox");
    if (!box) return nullptr;
    return box->button(fd->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                   : QDialogButtonBox::Open);
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The share, in percent, of a widget's outer two pixels in the highlight colour.
int framedShare(QWidget* w) {
    const QImage img = w->grab().toImage();
    const QRgb hl = w->palette().color(QPalette::Highlight).rgb() | 0xff000000;
    int ring = 0, lit = 0;
    for (int y = 0; y < img.height(); y++)
        for (int x = 0; x < img.width(); x++) {
            if (x > 1 && y > 1 && x < img.width() - 2 && y < img.height() - 2) continue;
            ring++;
            lit += (img.pixel(x, y) | 0xff000000) == hl;
        }
    return ring ? lit * 100 / ring : 0;
}

// Tab pressed where the focus is, once the dialog has given it out.
void tab(QWidget* dialog) {
    waitFor([] { return QApplication::focusWidget() != nullptr; });
    QWidget* at = QApplication::focusWidget();
    QTest::keyClick(at ? at : dialog, Qt::Key_Tab);
}

const PFileFilter kifuFilters[] = {{"棋譜ファイル (*.kf1)", "*.kf1"},
                                   {"前バージョンファイル (*.kif)", "*.kif"}};

// Guessing a type from a file's contents would open it; a file that never
// answers (/proc/kmsg) then holds the program for ever.  The folder is
// watched: its files are listed, completed and shown in detail, and none of
// them is opened.
TEST(QtFileDialog, NeverOpensAFileToDrawItsList) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write(dir.filePath("game.kf1"), "\r\n\r\n 9   0  0\r\n");
    write(dir.filePath("notes.txt"), "#!/bin/sh\n<html>\n");
    write(dir.filePath("noext"), "%PDF-1.4\n");
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN), 0);

    const QByteArray start = QFile::encodeName(dir.filePath("x.kf1"));
    char path[260];
    for (int save : {1, 0}) {
        onFileDialog([&](QFileDialog* fd) {
            fd->setViewMode(QFileDialog::Detail);
            if (!save) fd->selectNameFilter(qs("すべてのファイル (*)"));
            auto* edit = fd->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, "no"); // the completer lists noext and notes.txt
            QTest::qWait(400);
            fd->reject();
        });
        EXPECT_EQ(pf_file_dialog(0, save, kifuFilters, 2, "ファイル", "kf1", start.constData(),
                                 save ? PFD_OVERWRITE_PROMPT : PFD_MUST_EXIST, path, sizeof path),
                  0);
    }
    char events[4096];
    std::string opened;
    for (ssize_t n; (n = read(watch, events, sizeof events)) > 0;)
        for (char* p = events; p < events + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            if (!(e->mask & IN_ISDIR) && e->len > 0) opened += std::string(e->name) + " ";
            p += sizeof(inotify_event) + e->len;
        }
    close(watch);
    EXPECT_EQ(opened, "");
}

// Qt's own texts are Japanese whatever the locale: the labels and buttons of
// the file dialog and the question before a file is replaced.
TEST(QtFileDialog, SpeaksJapanese) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write(dir.filePath("game.kf1"), "x");
    const QByteArray start = QFile::encodeName(dir.filePath("game.kf1"));
    QStringList texts;
    QString question;
    onFileDialog([&](QFileDialog* fd) {
        for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (auto* l = fd->findChild<QLabel*>(name)) texts << l->text();
        auto* box = fd->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) texts << b->text();
        // The name is in the box: saving asks before it replaces the file.
        QTimer::singleShot(50, [&]() {
            auto* q = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(q, nullptr);
            question = q->text();
            for (QAbstractButton* b : q->buttons()) question += " [" + b->text() + "]";
            q->button(QMessageBox::Yes)->click();
        });
        acceptButton(fd)->click();
    });
    char path[260];
    EXPECT_EQ(pf_file_dialog(0, 1, kifuFilters, 2, "ファイル", "kf1", start.constData(),
                             PFD_OVERWRITE_PROMPT, path, sizeof path),
              1);
    EXPECT_EQ(texts, QStringList({qs("アドレス:"), qs("ファイル名(&N):"), qs("ファイルの種類:"),
                                  qs("保存(&S)"), qs("キャンセル")}));
    EXPECT_EQ(question, qs("game.kf1 は既に存在します。\n置き換えますか? [はい(&Y)] [いいえ(&N)]"));
}

// Tab reaches the file dialog's lists, and the one with the focus is framed.
TEST(QtFileDialog, TheFocusedListIsFramed) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray start = QFile::encodeName(dir.filePath("x.kf1"));
    int views = 0, framedViews = 0; // focused lists, and those framed alone
    onFileDialog([&](QFileDialog* fd) {
        const auto lists = fd->findChildren<QAbstractItemView*>();
        for (int i = 0; i < 20; i++) {
            tab(fd);
            auto* f = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
            if (!f) continue;
            views++;
            bool right = true;
            for (QAbstractItemView* l : lists)
                if (l->isVisible() && (framedShare(l) > 80) != (l == f)) right = false;
            framedViews += right;
        }
        fd->reject();
    });
    char path[260];
    pf_file_dialog(0, 0, kifuFilters, 2, "ファイル", "kf1", start.constData(), PFD_MUST_EXIST, path,
                   sizeof path);
    EXPECT_GE(views, 2); // the places beside and the files
    EXPECT_EQ(framedViews, views);
}

// A record named game1.txt can be chosen in the open dialog, and the program
// then says why it cannot be loaded.
TEST(QtFileDialog, AnotherExtensionReachesTheProgramsMessage) {
    reset_session();
    ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
    ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write(dir.filePath("game1.txt"), "\r\n\r\n 9   0  0\r\n");
    bool enabled = false;
    QString message;
    onFileDialog([&](QFileDialog* fd) {
        EXPECT_EQ(fd->nameFilters().last(), qs("すべてのファイル (*)"));
        fd->setDirectory(dir.path());
        fd->selectNameFilter(qs("すべてのファイル (*)"));
        auto* edit = fd->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        edit->setText("game1.txt");
        enabled = waitFor([&] { return acceptButton(fd)->isEnabled(); });
        QTimer::singleShot(50, [&]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            message = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        acceptButton(fd)->click();
    });
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_LOAD, 0);
    EXPECT_TRUE(enabled);
    EXPECT_EQ(message, qs("ファイルを読み込めません。\n棋譜ファイルの名前が .kf1 でも .kif "
                          "でも .sgf でも終わっていません。"));
    EXPECT_EQ(gameMode, 0);
    pf_destroy_window(hWndMain);
    hWndMain = 0;
}

// Tab goes through the new-game dialog as it is read, row by row, and the
// list or edit box that has the focus is framed in the highlight colour.
TEST(QtDialogs, TabFollowsTheLayoutAndTheFocusShows) {
    reset_session();
    ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
    ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
    QStringList order;
    QTimer::singleShot(20, [&]() {
        QWidget* m = nullptr;
        waitFor([&] { return (m = QApplication::activeModalWidget()) != nullptr; });
        ASSERT_NE(m, nullptr);
        // The dialog takes the focus a little after it shows, later on a busy machine.
        waitFor([&] { return QApplication::focusWidget() != nullptr; });
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        const auto boxes = m->findChildren<QListWidget*>();
        const auto edits = m->findChildren<QLineEdit*>();
        for (int i = 0; i < 9; i++) {
            tab(m);
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            if (auto* l = qobject_cast<QListWidget*>(f))
                order << l->item(0)->text();
            else if (auto* b = qobject_cast<QPushButton*>(f))
                order << b->text();
            else if (qobject_cast<QLineEdit*>(f))
                order << QStringLiteral("edit %1").arg(f->y());
            for (QWidget* w : boxes) EXPECT_EQ(framedShare(w) > 80, w == f) << i;
            for (QWidget* w : edits) EXPECT_EQ(framedShare(w) > 80, w == f) << i;
        }
        static_cast<QDialog*>(m)->reject();
    });
    pf_dialog_box(&sinkiDialog, hWndMain, SINKIDlgProc);
    ASSERT_EQ(order.size(), 9);
    EXPECT_EQ(order.mid(0, 4),
              QStringList({qs("貴方"), qs("９路盤"), qs("貴方"), qs("互先(コミ５目半)")}));
    // The two names, then the komi.
    for (int i = 4; i <= 6; i++) EXPECT_TRUE(order[i].startsWith("edit")) << i;
    EXPECT_TRUE(order[4] < order[5] && order[5] < order[6]);
    EXPECT_EQ(order.mid(7), QStringList({qs("ｷｬﾝｾﾙ"), qs("OK")}));
    pf_destroy_window(hWndMain);
    hWndMain = 0;
}

} // namespace
