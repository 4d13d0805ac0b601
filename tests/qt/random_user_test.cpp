// A random user in the real window: a seeded sequence of menu commands,
// dialog answers (OK, cancel, list choices, typed names, overlong and not
// Japanese), clicks on and beside the board, control-window buttons, file
// dialogs answered with real, missing and bad files, and waits in which the
// timer ticks, for a bounded time.  After every event the board tables are
// checked, and at the end the window must still start a game and take a
// move.
//
//   IGO_RANDOM_USER_SEED     the seed (default: a new one for every run,
//                            printed first, so that the run can be replayed)
//   IGO_RANDOM_USER_SECONDS  how long the user goes on (default 90)
//   IGO_RANDOM_USER_VERBOSE  prints every event
//
// A failure, a crash or the program's own exit after an error message
// prints the seed and the number of the event.
#include "board/ban.h"
#include "board/ban_check.h"
#include "display/display.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "qt/wait.h"
#include "support/session.h"
#include "window/window.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

namespace {

unsigned long long g_seed = 1;
volatile long g_event = -1; // the event under way, for a crash report
bool g_verbose = false;

void say_where() {
    char buf[120];
    const int n = std::snprintf(buf, sizeof buf, "\nrandom user: seed %llu, event %ld\n", g_seed,
                                static_cast<long>(g_event));
    if (n > 0 && write(2, buf, static_cast<size_t>(n)) < 0) return;
}

void on_crash(int sig) {
    say_where();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Names as a user may type them: empty, short, Japanese, half-width kana,
// overlong, other scripts, emoji.
const char* const kNames[] = {
    "",
    "Alice",
    "碁天丸",
    "本因坊秀策",
    "ﾊﾝｶｸｶﾅ",
    "名前がとても長い人の名前ですよ",
    "an overlong name that does not fit in twenty bytes at all",
    "Ünïcødé 中文 한국어",
    "😀 smile 😀",
    "12345678901234567890",
    "１２３４５６７８９０１２",
    "  ",
};

// What the user does inside a dialog or a file dialog, decided when one is
// open.  In script mode the answers are fixed (the final new game).
struct User {
    std::mt19937_64 rng;
    std::string dir;
    bool script = false;
    int answers = 0;
    QString problem; // a message box that reports a broken invariant
    QPointer<QWidget> lastDialog;
    int tries = 0;

    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned long long>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    std::string path(const char* name) const { return dir + "/" + name; }

    // An answer to what is open now, if anything.
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (w != lastDialog) {
            lastDialog = w;
            tries = 0;
        }
        answers++;
        if (auto* box = qobject_cast<QMessageBox*>(w)) return answer_box(box);
        if (auto* fd = qobject_cast<QFileDialog*>(w)) return answer_file(fd);
        if (auto* d = qobject_cast<QDialog*>(w)) return answer_dialog(d);
    }

    void answer_box(QMessageBox* box) {
        const QString t = box->text(), c = box->windowTitle();
        // The program's consistency checks name themselves "... Error".
        if (t.contains("Error") || t.contains("ERROR") ||
            c.compare("error", Qt::CaseInsensitive) == 0 || c == qs("エラー")) {
            problem = c + ": " + t;
            say_where();
            std::fprintf(stderr, "random user: message box [%s] %s\n", c.toUtf8().constData(),
                         t.toUtf8().constData());
        }
        QAbstractButton* b = box->button(QMessageBox::Ok);
        // A question (replacing a file): either answer.
        if (!b) b = box->button(chance(50) ? QMessageBox::Yes : QMessageBox::No);
        if (!b) b = box->button(QMessageBox::Yes);
        // The question about unsaved moves: any of its three answers (in
        // script mode the moves are dropped).
        if (!b && script) {
            answerBox(box);
            return;
        }
        if (!b && !box->buttons().isEmpty())
            b = box->buttons()[pick(static_cast<int>(box->buttons().size()))];
        if (g_verbose) std::fprintf(stderr, "  box: %s\n", t.toUtf8().constData());
        if (b) b->click();
    }

    void answer_file(QFileDialog* fd) {
        const bool save = fd->acceptMode() == QFileDialog::AcceptSave;
        if (script || tries++ >= 2 || chance(15)) {
            if (g_verbose) std::fprintf(stderr, "  file dialog cancelled\n");
            fd->reject();
            return;
        }
        static const char* const opens[] = {
            "saved.kf1", "saved.ban",   "saved.sgf",   "名前.kf1",   "bad.kf1",
            "bad.ban",   "bad.sgf",     "short.kf1",   "empty.kf1",  "old.kif",
            "x.txt",     "missing.kf1", "missing.ban", "folder.kf1",
        };
        static const char* const saves[] = {
            "saved.kf1", "saved.ban", "saved.sgf", "名前.kf1", "no such folder/a.kf1",
            "folder.kf1"};
        const int nOpens = sizeof opens / sizeof opens[0], nSaves = sizeof saves / sizeof saves[0];
        std::string p = save ? path(saves[pick(nSaves)]) : path(opens[pick(nOpens)]);
        if (chance(5)) p = dir + "/" + std::string(300, 'n') + ".kf1"; // too long a name
        if (g_verbose)
            std::fprintf(stderr, "  file dialog (%s): %s\n", save ? "save" : "open", p.c_str());
        QLineEdit* edit = fd->findChild<QLineEdit*>("fileNameEdit");
        if (!edit) {
            fd->reject();
            return;
        }
        edit->setText(QString::fromLocal8Bit(p.c_str()));
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void answer_dialog(QDialog* d) {
        const auto lists = d->findChildren<QListWidget*>();
        if (script) {
            if (g_verbose)
                std::fprintf(stderr, "  dialog %s: the final new game\n",
                             d->windowTitle().toUtf8().constData());
            // The new game: two humans on 9 lines, even.
            if (lists.size() == 4) {
                lists[0]->setCurrentRow(0);
                lists[1]->setCurrentRow(0);
                lists[2]->setCurrentRow(0);
                lists[3]->setCurrentRow(0);
            }
            click(d, "OK");
            return;
        }
        for (QListWidget* l : lists)
            if (chance(60) && l->count() > 0) l->setCurrentRow(pick(l->count()));
        for (QLineEdit* e : d->findChildren<QLineEdit*>())
            if (chance(40)) {
                e->setFocus();
                e->clear();
                const QString name = qs(kNames[pick(sizeof kNames / sizeof kNames[0])]);
                // Typed key by key where there are keys for it, else as an
                // input method hands it over.
                bool ascii = true;
                for (QChar ch : name) ascii &= ch.unicode() < 128;
                if (ascii)
                    QTest::keyClicks(e, name);
                else
                    e->insert(name);
            }
        const auto radios = d->findChildren<QRadioButton*>();
        if (!radios.isEmpty() && chance(50))
            QTest::mouseClick(radios[pick(radios.size())], Qt::LeftButton);
        const int r = pick(10);
        if (g_verbose)
            std::fprintf(stderr, "  dialog %s: %d\n", d->windowTitle().toUtf8().constData(), r);
        if (r < 6)
            click(d, "OK");
        else if (r < 8)
            click(d, "ｷｬﾝｾﾙ");
        else if (r < 9)
            QTest::keyClick(d, Qt::Key_Escape);
        else
            d->close();
    }

    // The engine list has "閉じる" where the other dialogs have OK.
    static void click(QWidget* d, const char* text) {
        for (const char* t : {text, std::strcmp(text, "OK") == 0 ? "閉じる" : text})
            for (auto* b : d->findChildren<QPushButton*>())
                if (b->text() == qs(t)) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
    }
};

// Every action of the menu bar, in menu order, but quitting.
std::vector<QAction*> menu_actions(QWidget* top) {
    std::vector<QAction*> out;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& list) {
        for (QAction* a : list) {
            if (a->menu())
                walk(a->menu()->actions());
            else if (!a->isSeparator() && a->text() != qs("終了(&Q)"))
                out.push_back(a);
        }
    };
    walk(top->findChild<QMenuBar*>()->actions());
    return out;
}

// What must hold between events; empty when it does.
std::string consistency() {
    if (sakiyomi_F != 0 || hyouzi_F != 1) return "sakiyomi_F or hyouzi_F outside a test move";
    if (banSize != 9 && banSize != 13 && banSize != 19) return "banSize " + std::to_string(banSize);
    if (tesuu < 0 || tesuu > kifuLen || kifuLen > TESUU_MAX)
        return "tesuu " + std::to_string(tesuu) + " of " + std::to_string(kifuLen);
    if (kifuPtr != &kifu[tesuu]) return "kifuPtr is not on move " + std::to_string(tesuu);
    // In play and in replay the strings and the analysis describe the board;
    // editing and the judgement change the colours alone.
    if ((gameMode >= 1 && gameMode <= 4) || gameMode == 50) {
        char why[200];
        if (!ban_check(why, sizeof why)) return std::string("ban_check: ") + why;
    }
    return "";
}

void write_file(const std::string& path, const std::string& data) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

TEST(RandomUser, TheWindowSurvivesARandomUser) {
    if (const char* s = std::getenv("IGO_RANDOM_USER_SEED"))
        g_seed = std::strtoull(s, nullptr, 10);
    else
        g_seed = std::random_device{}();
    int seconds = 90;
    if (const char* s = std::getenv("IGO_RANDOM_USER_SECONDS")) seconds = std::atoi(s);
    g_verbose = std::getenv("IGO_RANDOM_USER_VERBOSE") != nullptr;
    std::fprintf(stderr, "random user: seed %llu, %d s (IGO_RANDOM_USER_SEED=%llu replays it)\n",
                 g_seed, seconds, g_seed);
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, on_crash);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(say_where);

    char folder[] = "/tmp/igo_random_user_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    User user;
    user.rng.seed(g_seed * 2 + 1);
    user.dir = folder;
    // Files to open besides those the user saves: damaged, cut short, empty,
    // of the older layout, misnamed, a folder.
    write_file(user.path("bad.kf1"), "\x82\xa0\r\n\xff\r\n19 12 x\r\n 3 3 3\r\n");
    write_file(user.path("bad.ban"), " 9\r\n 3 3 3 3 1 2 9 9\r\n");
    write_file(user.path("bad.sgf"), "(;SZ[9]AB[aa:ii];B[ee](;W[");
    write_file(user.path("empty.kf1"), "");
    std::string board;
    for (int x = 0; x <= 10; x++) {
        for (int y = 0; y <= 10; y++) board += x == 0 || y == 0 || x == 10 || y == 10 ? " 3" : " 0";
        board += "\r\n";
    }
    write_file(user.path("short.kf1"), "a\r\nb\r\n 9   3  0\r\n" + board + " 1  5, 5   0\r\n");
    write_file(user.path("old.kif"),
               "a\r\nb\r\n 9 2\r\n 9 2\r\n" + board + " 1  5, 5   0\r\n 2  3, 3   0\r\n");
    write_file(user.path("x.txt"), "a\r\nb\r\n 9   0  0\r\n" + board);
    QDir().mkdir(QString::fromLocal8Bit(user.path("folder.kf1").c_str()));

    // The window starts as the program does, from the start-up state: a
    // test before this one in the same process may have left a game in play
    // (a new window's board reset then leaves that game without its analysis).
    reset_session();
    ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
    ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
    QWidget* top = qt_widget(hWndMain);
    QWidget* client = qt_client(hWndMain);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(client, nullptr);
    const std::vector<QAction*> actions = menu_actions(top);
    ASSERT_GE(actions.size(), 19u);

    // The user answers whatever is open, every few milliseconds, also inside
    // the nested loops of dialogs and boxes.  The answer runs from a timer of
    // its own: a box it opens (replacing a file) needs this one to answer it,
    // and a timer does not fire inside its own handler.
    QTimer answerer;
    QPointer<QWidget> acted;
    QElapsedTimer sinceActed;
    sinceActed.start();
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || (w == acted && sinceActed.elapsed() < 300)) return;
        acted = w;
        sinceActed.restart();
        QTimer::singleShot(0, [&] { user.answer(); });
    });
    answerer.start(30);

    std::mt19937_64 rng(g_seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned long long>(n)); };
    QElapsedTimer clock;
    clock.start();
    std::string failure;
    long events = 0;
    for (g_event = 0; clock.elapsed() < seconds * 1000L && failure.empty(); g_event++) {
        const int r = pick(100);
        std::string what;
        if (r < 40) {
            QAction* a = actions[static_cast<size_t>(pick(static_cast<int>(actions.size())))];
            what = "menu " + a->text().toStdString();
            if (g_verbose)
                std::fprintf(stderr, "event %ld: %s\n", static_cast<long>(g_event), what.c_str());
            a->trigger();
            // The command runs from the event loop once the menu has closed.
            QTest::qWait(20);
        } else if (r < 70) {
            int px, py;
            if (pick(100) < 85) {
                px = banLeft + pick(banSize * masuHaba);
                py = banTop + pick(banSize * masuHaba);
            } else {
                px = pick(640);
                py = pick(460);
            }
            what = "click " + std::to_string(px) + "," + std::to_string(py);
            if (g_verbose)
                std::fprintf(stderr, "event %ld: %s\n", static_cast<long>(g_event), what.c_str());
            QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(px, py));
        } else if (r < 85) {
            std::vector<QPushButton*> buttons;
            for (PWnd c : {hWndChild, hWndChild2, hWndChild3})
                if (pf_is_visible(c))
                    for (auto* b : qt_widget(c)->findChildren<QPushButton*>()) buttons.push_back(b);
            if (buttons.empty()) continue;
            QPushButton* b = buttons[static_cast<size_t>(pick(static_cast<int>(buttons.size())))];
            what = "button " + b->text().toStdString();
            if (g_verbose)
                std::fprintf(stderr, "event %ld: %s\n", static_cast<long>(g_event), what.c_str());
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            const int ms = pick(600);
            what = "wait " + std::to_string(ms) + " ms";
            QTest::qWait(ms);
        }
        events++;
        QTest::qWait(1);
        if (!user.problem.isEmpty()) failure = "message box " + user.problem.toStdString();
        if (failure.empty()) failure = consistency();
        if (!failure.empty()) failure += " (after " + what + ")";
    }
    EXPECT_EQ(failure, "") << "random user: seed " << g_seed << ", event " << g_event - 1;

    // Afterwards the window must still start a game and take a move: two
    // humans on 9 lines, a click on the centre.
    user.script = true;
    ASSERT_TRUE(waitFor([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    for (QAction* a : actions)
        if (a->text() == qs("新規対局(&N)")) {
            if (g_verbose) std::fprintf(stderr, "the final new game\n");
            a->trigger();
        }
    // The command runs from the event loop once the menu has closed.
    waitFor([] { return gameMode == 1 && QApplication::activeModalWidget() == nullptr; }, 30000);
    EXPECT_EQ(gameMode, 1) << "random user: seed " << g_seed << ", the final new game";
    EXPECT_EQ(banSize, 9);
    EXPECT_EQ(tesuu, 0);
    EXPECT_TRUE(pf_is_visible(hWndChild3));
    QTest::mouseClick(client, Qt::LeftButton, {},
                      QPoint(banLeft + 4 * masuHaba + masuHaba / 2, banTop + 4 * masuHaba + 3));
    EXPECT_EQ(tesuu, 1) << "random user: seed " << g_seed << ", the click after the final new game";
    EXPECT_EQ(Ban[5][5].iro, 1);
    EXPECT_EQ(consistency(), "");
    std::fprintf(stderr, "random user: %ld events, %d answers to dialogs and boxes in %lld ms\n",
                 events, user.answers, static_cast<long long>(clock.elapsed()));

    answerer.stop();
    g_event = -1;
    // What the user switched on stays behind for no later test: the lead
    // graph's remembered state would open it with every window.
    keisei_graph_hyouzi(0);
    pf_destroy_window(hWndMain);
    hWndMain = 0;
    reset_session();
    QTest::qWait(5);
    EXPECT_EQ(std::system(("rm -rf '" + std::string(folder) + "'").c_str()), 0);
}

} // namespace
