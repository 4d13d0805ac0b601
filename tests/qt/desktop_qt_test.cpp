// The program as a desktop program on the real Qt backend: shortcuts, a
// whole game from the keyboard, Tab between the board and the buttons, the
// key cursor drawn over the picture, the question before unsaved moves are
// lost, the save dialog's empty name, the window's place across two starts
// and what a screen reader reads.
#include "board/ban.h"
#include "play/move.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/desktop.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/settings.h"
#include "support/session.h"
#include "window/desktop.h"
#include "window/window.h"
#include "qt/wait.h"
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <type_traits>
#include <gtest/gtest.h>

namespace {

QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Searches depth first, going into submenus, and returns the first action whose text matches, or
// null. The text has to match in full, with its "&" and any trailing dots. top must have a menu
// bar, because the result of findChild is used unchecked.
QAction* findAction(QWidget* top, const QString& text) {
    std::function<QAction*(const QList<QAction*>&)> search = [&](const QList<QAction*>& list) {
        for (QAction* a : list) {
            if (a->text() == text) return a;
            if (a->menu())
                if (QAction* f = search(a->menu()->actions())) return f;
        }
        // The return type is deduced, so each return must give QAction*; a bare nullptr would be a
        // different type and would not compile.
        return static_cast<QAction*>(nullptr);
    };
    return search(top->findChild<QMenuBar*>()->actions());
}

QWidget* modal() {
    return QApplication::activeModalWidget();
}

// Runs f on the next modal window of that type once it is open (never a
// message box for QDialog), looking from the event loop without blocking it:
// the window opens inside a later event.
template <class T> void whenModal(std::function<void(T*)> f, int tries = 250) {
    // Looks every 20 ms, at most 251 times with the default tries, so for about five seconds.
    // After that it gives up silently and f is not run; callers therefore set a variable in f and
    // check it afterwards. Arm it before the key or message that opens the dialog, and keep
    // whatever f captures by reference alive until then.
    QTimer::singleShot(20, [f, tries]() {
        T* m = qobject_cast<T*>(modal());
        if (m && (std::is_same<T, QMessageBox>::value || !qobject_cast<QMessageBox*>(m)))
            f(m);
        else if (tries > 0)
            whenModal<T>(f, tries - 1);
    });
}

// A widget without an accessible interface gives an empty string, so the tests count it as
// unnamed.
QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// Each test gets its own temporary folder, settings path and main window. A test that closes the
// window itself must set hWndMain to 0, or TearDown would destroy it a second time.
class QtDesktop : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString conf;
    // Both pointers belong to the current window: start() sets them again, and after quit() they
    // must not be used.
    QWidget* top = nullptr;
    QWidget* board = nullptr;

    QTimer watchdog;
    // Time since a watchdog tick first found a message box open; invalid while there is none.
    QElapsedTimer boxOpen;
    void SetUp() override {
        conf = dir.filePath("config/igo/igo.conf");
        // A box no test answers (the computer's pass, say) is answered after
        // a while.
        boxOpen.invalidate();
        QObject::connect(&watchdog, &QTimer::timeout, [this]() {
            auto* box = qobject_cast<QMessageBox*>(modal());
            if (!box) {
                boxOpen.invalidate();
                return;
            }
            if (!boxOpen.isValid()) boxOpen.start();
            // The limit is far above the 20 ms polling of whenModal, so a test that wants to
            // answer a box itself gets there first.
            if (boxOpen.elapsed() > 1500) answerBox(box);
        });
        watchdog.start(100);
        start();
    }
    void TearDown() override {
        // Stopped first, so that no tick runs while quit() processes events.
        watchdog.stop();
        if (hWndMain) quit();
        pf_settings_open(nullptr);
    }
    // Also called in mid-test to start the program again on the same conf. The settings are opened
    // before the window is created, so they are there when it is made.
    void start() {
        reset_session();
        pf_settings_open(conf.toUtf8().constData());
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
        top = qt_widget(hWndMain);
        board = qt_client(hWndMain);
        top->activateWindow();
        // Qt reports a focus widget only in an active window, and press() sends its keys to that
        // widget.
        ASSERT_TRUE(QTest::qWaitForWindowActive(top));
        QTest::qWait(20);
    }
    void quit() {
        pf_destroy_window(hWndMain);
        // TearDown takes a nonzero handle to mean that there is still a window to destroy.
        hWndMain = 0;
        QTest::qWait(5);
    }
    // The offscreen platform gives the window no activation back when a
    // dialog closes, as a desktop does.
    void activate() {
        // With a dialog open nothing is activated, so keys go on to the dialog and not to the main
        // window.
        if (modal() || QApplication::activeWindow() == top) return;
        top->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(top));
    }
    // A key to whatever has the focus, as the user presses it.
    void press(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        activate();
        QWidget* to = QApplication::focusWidget();
        QTest::keyClick(to ? to : top, k, m);
        QTest::qWait(5);
    }
};

TEST_F(QtDesktop, MenusShowTheShortcutsAndTheyRunTheirCommands) {
    struct {
        const char* item;
        const char* keys;
    } shown[] = {{"新規対局(&N)", "Ctrl+N"},
                 {"棋譜読み込み(&A)", "Ctrl+O"},
                 {"棋譜保存(&A)", "Ctrl+S"},
                 {"終了(&Q)", "Ctrl+Q"},
                 {"ﾊﾞｰｼﾞｮﾝ情報(&A) ...", "F1"}};
    for (const auto& s : shown) {
        QAction* a = findAction(top, qs(s.item));
        ASSERT_NE(a, nullptr) << s.item;
        // PortableText spells the keys the same way in every locale, so the comparison with
        // "Ctrl+N" holds on a Japanese system too.
        EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText), qs(s.keys)) << s.item;
    }
    for (const char* t : {"地を表示(&T)", "地を消去(&U)", "座標を表示(&Z)", "座標を消去(&X)"})
        EXPECT_NE(findAction(top, qs(t)), nullptr) << t;

    // Each key opens what its menu item opens; the dialogs are cancelled.
    struct {
        Qt::Key key;
        const char* title;
    } opens[] = {{Qt::Key_N, "新規対局設定"}, {Qt::Key_O, "ファイル"}, {Qt::Key_S, "ファイル"}};
    for (const auto& o : opens) {
        QString title;
        whenModal<QDialog>([&](QDialog* d) {
            title = d->windowTitle();
            d->reject();
        });
        press(o.key, Qt::ControlModifier);
        // The title shows that the handler ran, and the second condition that the dialog is gone;
        // otherwise the next key would go to the old dialog.
        ASSERT_TRUE(waitFor([&] { return !title.isEmpty() && !modal(); })) << o.title;
        EXPECT_EQ(title, qs(o.title));
    }
    QString about;
    whenModal<QDialog>([&](QDialog* d) {
        about = d->windowTitle();
        for (auto* b : d->findChildren<QPushButton*>())
            if (b->text() == "OK") b->click();
    });
    press(Qt::Key_F1);
    ASSERT_TRUE(waitFor([&] { return !about.isEmpty() && !modal(); }));
    EXPECT_EQ(about, qs("ﾊﾞｰｼﾞｮﾝ情報"));

    // Ctrl+Z takes back in a game with a human, and does nothing else.
    kuroSel = siroSel = 0;
    banSel = 0;
    taikyoku_kaisi(0);
    pf_show_window(hWndChild3, 1);
    te_utu(3, 3, teban);
    te_utu(4, 4, teban);
    te_utu(5, 5, teban);
    press(Qt::Key_Z, Qt::ControlModifier);
    // Two moves go back at once: three were played, so tesuu falls from 3 to 1.
    ASSERT_TRUE(waitFor([] { return tesuu == 1; }));
    // Leaves no unsaved moves, so Ctrl+Q closes the window without asking.
    record_settled();
    press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([] { return !pf_is_visible(hWndMain); }));
    hWndMain = 0;
}

// The new-game dialog from the keyboard: Tab to a list, arrows to a row.
void chooseRow(QWidget* dlg, int list, int row) {
    const auto lists = dlg->findChildren<QListWidget*>();
    // The limit of 12 Tabs ends the loop when the list cannot be reached; the assertion below then
    // fails.
    for (int i = 0; i < 12 && QApplication::focusWidget() != lists[list]; i++)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dlg,
                        Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), lists[list]);
    // Home makes the result independent of the row selected before: for row 1, Home goes to row 0
    // and one Down to row 1.
    QTest::keyClick(lists[list], Qt::Key_Home);
    for (int i = 0; i < row; i++) QTest::keyClick(lists[list], Qt::Key_Down);
    ASSERT_EQ(lists[list]->currentRow(), row);
}

TEST_F(QtDesktop, AWholeNineLineGameAgainstTheFirstSonFromTheKeyboard) {
    // Ctrl+N, black 貴方, white 碁天丸長男, 9 lines, Enter.
    bool chosen = false;
    whenModal<QDialog>([&](QDialog* d) {
        chooseRow(d, 0, 0);
        chooseRow(d, 1, 0); // the board list: ９路盤
        chooseRow(d, 2, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        chosen = true;
    });
    press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return chosen && gameMode == 2 && !modal(); }));
    ASSERT_EQ(banSize, 9);
    activate();
    ASSERT_EQ(QApplication::focusWidget(), board);

    // Black's moves by the cursor; each time the computer answers.
    press(Qt::Key_Space); // shows the cursor at the centre
    // The first Space must not play a move.
    EXPECT_EQ(tesuu, 0);
    press(Qt::Key_Return);
    ASSERT_EQ(Ban[5][5].iro, 1);
    // Black's stone is there as soon as the key returns, but the computer's move comes later.
    // tesuu 2 with teban 1 means it has answered and black is to play again.
    ASSERT_TRUE(waitFor([] { return tesuu == 2 && teban == 1; }));
    // The cursor is drawn over the picture, not into it.
    const QImage shot = top->grab().toImage();
    // Point 5 is the fifth cell, so its left and top edges lie 4 * masuHaba from the board's
    // origin. qt_to_widget turns picture coordinates into widget coordinates.
    const QRect cell = qt_to_widget(
        hWndMain, QRect(banLeft + 4 * masuHaba, banTop + 4 * masuHaba, masuHaba, masuHaba));
    const QPoint at = board->mapTo(top, cell.topLeft() + QPoint(1, masuHaba / 2));
    // The grabbed image is in device pixels: at a ratio of 2, widget point (100, 60) is pixel
    // (200, 120).
    const QColor c = shot.pixelColor(at * shot.devicePixelRatio());
    EXPECT_GT(c.red(), 200);
    EXPECT_LT(c.green(), 80);
    // The same spot in the stored picture must have another colour, which shows that the red was
    // added on the way to the screen.
    EXPECT_NE(qt_client_image(hWndMain).pixelColor(banLeft + 4 * masuHaba + 1,
                                                   banTop + 4 * masuHaba + masuHaba / 2),
              c);

    // Walk to a free point near the corner and play there.
    press(Qt::Key_Home);
    press(Qt::Key_PageUp);
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // The keys above lead to (3, 3). White has a single stone so far, so if it stands there, (3,
    // 4) below is free.
    if (Ban[3][3].iro != 0) press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return tesuu == 4 && teban == 1; }));
    // P passes; the computer answers.
    press(Qt::Key_P);
    // Black's pass alone makes tesuu 5, so teban has to be checked as well. If the computer passes
    // with a message box, the watchdog closes it, and the wait lasts until it is gone.
    ASSERT_TRUE(waitFor([] { return tesuu >= 5 && teban == 1 && !modal(); }));
    const int beforeMatta = tesuu;
    // Backspace takes back black's pass and the computer's answer.
    press(Qt::Key_Backspace);
    ASSERT_TRUE(waitFor([&] { return tesuu == beforeMatta - 2; }));

    // Ctrl+S, a name typed, Enter: the record is saved (in the folder the
    // last record came from).
    const QString path = dir.filePath("keys.kf1");
    // Must be set before Ctrl+S, since only "keys" is typed, without a folder. The extension .kf1
    // is added by the dialog.
    pf_settings_set_string("folders/kifu", dir.path().toUtf8().constData());
    bool typed = false;
    whenModal<QFileDialog>([&](QFileDialog* fd) {
        QLineEdit* edit = fd->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->text().isEmpty());
        QTest::keyClicks(edit, QStringLiteral("keys"));
        QTest::keyClick(edit, Qt::Key_Return);
        typed = true;
    });
    // Read before saving, because the save ends the game.
    const int saved = tesuu;
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(waitFor([&] { return typed && !modal() && QFile::exists(path); }));
    EXPECT_EQ(gameMode, 0); // a save ends the game
    EXPECT_GE(saved, 2);
    EXPECT_TRUE(QFile(path).size() > 0);
}

TEST_F(QtDesktop, TabGoesFromTheBoardToTheButtonsAndSpacePressesThem) {
    kuroSel = siroSel = 0;
    banSel = 0;
    taikyoku_kaisi(0);
    pf_show_window(hWndChild3, 1);
    // Focus on the main window lands on its client widget, the board, which is where the Tab
    // sequence has to begin.
    pf_set_focus(hWndMain);
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == board; }));
    press(Qt::Key_Tab);
    auto* pass = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->text(), qs("パス"));
    press(Qt::Key_Tab);
    ASSERT_NE(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(static_cast<QPushButton*>(QApplication::focusWidget())->text(), qs("まった!!"));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), pass);
    press(Qt::Key_Space);
    ASSERT_TRUE(waitFor([] { return tesuu == 1 && !modal(); }));
    // A pass is recorded as a move with x 0; the record counts from 1.
    EXPECT_EQ(kifu[1].x, 0);
    // A click on a button leaves the focus where it was.
    top->activateWindow();
    pf_set_focus(hWndMain);
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == board; }));
    for (QPushButton* b : qt_widget(hWndChild3)->findChildren<QPushButton*>())
        if (b->text() == qs("まった!!")) QTest::mouseClick(b, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), board);
}

// The order of the answers matters: キャンセル leaves the window open, so it can be closed a second
// time, and 保存しない then really closes it.
TEST_F(QtDesktop, TheCloseQuestionAndEachAnswer) {
    kuroSel = siroSel = 0;
    banSel = 0;
    taikyoku_kaisi(0);
    // Called before the move, so that this one move is what the question is about.
    record_settled();
    te_utu(3, 3, teban);
    struct {
        const char* answer;
        bool open;
    } answers[] = {{"キャンセル", true}, {"保存しない", false}};
    for (const auto& a : answers) {
        QStringList buttons;
        QString text;
        whenModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            answerBox(box, a.answer);
        });
        top->close();
        ASSERT_TRUE(waitFor([&] { return !text.isEmpty() && !modal(); }));
        EXPECT_EQ(text, qs("対局を保存しますか?"));
        EXPECT_EQ(buttons.size(), 3);
        for (const char* b : {"保存", "保存しない", "キャンセル"})
            EXPECT_TRUE(buttons.contains(qs(b)));
        QTest::qWait(20);
        EXPECT_EQ(pf_is_visible(hWndMain) == 1, a.open) << a.answer;
        if (a.open) {
            // The settings file does not exist until something is written, so its absence shows
            // that the cancelled close saved no settings.
            EXPECT_FALSE(QFile::exists(conf)) << "nothing written on キャンセル";
        }
    }
    hWndMain = 0;
}

TEST_F(QtDesktop, TheSaveDialogStartsEmptyAndEnterOnNoNameDoesNothing) {
    kuroSel = siroSel = 0;
    taikyoku_kaisi(0);
    te_utu(4, 4, teban);
    bool stayed = false, empty = false;
    whenModal<QFileDialog>([&](QFileDialog* fd) {
        QLineEdit* edit = fd->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        empty = edit->text().isEmpty();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        // Gives a dialog that was going to close the time to do so before its visibility is read.
        QTest::qWait(50);
        stayed = fd->isVisible();
        fd->reject();
    });
    const QString cwd = QDir::currentPath();
    // A file saved under a relative name would land in the temporary folder, where the check of
    // its entries below finds it. The old folder is restored once the dialog is closed.
    QDir::setCurrent(dir.path());
    pf_send_message(hWndMain, PM_COMMAND, IDM_KIF_SAVE, 0);
    QDir::setCurrent(cwd);
    EXPECT_TRUE(empty);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(tesuu, 1);
}

TEST_F(QtDesktop, TheWindowsPlaceComesBackAtTheNextStart) {
    top->resize(700, 520);
    top->move(40, 30);
    QTest::qWait(20);
    // The position is read back, not taken as (40, 30), because the platform may place the window
    // elsewhere.
    const QPoint at = top->pos();
    quit();
    start();
    EXPECT_EQ(top->size(), QSize(700, 520));
    EXPECT_EQ(top->pos(), at);
}

// A procedure that only closes its dialog: the controls as the template makes them.
PParam closingProc(PWnd dlg, int msg, PParam wParam, PParam) {
    // The low 16 bits of wParam hold the command. Rejecting the dialog arrives as command 2, and
    // pf_dialog_box returns the 2 passed here.
    if (msg == PM_COMMAND && (wParam & 0xffff) == 2) pf_end_dialog(dlg, 2);
    return msg == PM_INITDIALOG || msg == PM_COMMAND;
}

TEST_F(QtDesktop, EveryListAndEditBoxOfEveryDialogIsNamedByItsLabel) {
    for (const PDlgTemplate* t :
         {&sinkiDialog, &keizokuDialog, &aiteDialog, &aboutDialog, &jumpDialog, &jouhouDialog}) {
        SCOPED_TRACE(t->caption);
        QStringList unnamed;
        int controls = 0;
        whenModal<QDialog>([&](QDialog* d) {
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (!qobject_cast<QListWidget*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
                controls++;
                // Collects class names, so a failure tells whether a list or an edit box lacks its
                // name.
                if (accessibleName(w).isEmpty()) unnamed << w->metaObject()->className();
            }
            d->reject();
        });
        EXPECT_EQ(pf_dialog_box(t, hWndMain, closingProc), 2);
        EXPECT_EQ(unnamed, QStringList()) << controls << " controls";
    }
}

TEST_F(QtDesktop, EveryDialogControlAndTheBoardHaveAName) {
    for (int id : {IDM_SINKI, IDM_KEIZOKU}) {
        QStringList names;
        int controls = 0;
        whenModal<QDialog>([&](QDialog* d) {
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (!qobject_cast<QListWidget*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
                controls++;
                names << accessibleName(w);
            }
            d->reject();
        });
        pf_send_message(hWndMain, PM_COMMAND, id, 0);
        ASSERT_TRUE(waitFor([] { return !modal(); }));
        // Without a minimum, a dialog in which no controls were found would pass the loop below.
        EXPECT_GE(controls, id == IDM_SINKI ? 6 : 4);
        for (const QString& n : names) EXPECT_FALSE(n.isEmpty()) << id;
        if (id == IDM_SINKI) {
            EXPECT_EQ(names.mid(0, 4),
                      QStringList({qs("黒"), qs("路盤"), qs("白"), qs("手合割り")}));
        }
    }

    kuroSel = siroSel = 0;
    banSel = 0;
    taikyoku_kaisi(0);
    te_utu(3, 4, teban);
    // Repaints at once, so the name is read from a board that already shows the move.
    pf_invalidate(hWndMain, 1);
    pf_update_window(hWndMain);
    const QString after = accessibleName(board);
    // The parts are looked for one by one, so their order and the text between them may change.
    for (const char* part : {"9路盤", "1手目", "白の番です", "最後の手 黒 3 - 4"})
        EXPECT_TRUE(after.contains(qs(part))) << part << " in " << after.toStdString();
    pf_send_message(hWndMain, PM_COMMAND, IDM_HANTEI, 0);
    // After the judgement the name must also tell the result.
    EXPECT_TRUE(accessibleName(board).contains(qs("勝ち"))) << accessibleName(board).toStdString();
}

} // namespace
