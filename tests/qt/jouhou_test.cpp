// The record's game information and comments in the real window: the
// comment window that follows the move shown and the "対局情報" dialog.
#include "board/ban.h"
#include "game/game.h"
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "records/jouhou.h"
#include "records/records.h"
#include "window/window.h"
#include "qt/modal.h"
#include "qt/wait.h"
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

// Drives the record viewer through the real main window, using small SGF records written to a
// temporary directory. The fixture builds the window and a 9-line game before each test and takes
// them down afterwards. One test opens a record, steps through its moves by menu command and
// compares the comment window with the text stored for each move. The other edits the game
// information in its modal dialog, saves, and looks for the new values in the written file. Both
// work on the program's global state, so a window has to exist before a record is opened.
struct QtJouhou : testing::Test {
    // Stays 0 when SetUp stops at a failed assertion; TearDown still runs then and must not
    // destroy a window.
    PWnd w = 0;
    void SetUp() override {
        ASSERT_NE(RegisterIgoClass(1, WndProc, "igo", 0), 0);
        ASSERT_EQ(CreateMainWindow(1, "igo"), 1);
        w = hWndMain;
        kuroSel = siroSel = 0;
        banSel = 0;
        teaiSel = 0;
        // Reads the selections set just above, so they come first; no new-game dialog opens.
        taikyoku_kaisi(0);
        pf_update_window(w);
    }
    void TearDown() override {
        if (w) pf_destroy_window(w);
        hWndMain = 0;
        gameMode = 0;
        QTest::qWait(1);
    }
    void menu(int id) { pf_send_message(w, PM_COMMAND, id, 0); }
};

void write_bytes(const std::string& path, const std::string& data) {
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // caller opens it.
    std::ofstream(path, std::ios::binary) << data;
}

std::string read_bytes(const std::string& path) {
    std::ostringstream s;
    // An empty or unopened file adds nothing and the result is "".
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
}

// The comment's text area in the comment window.
QPlainTextEdit* komentoRan() {
    return qobject_cast<QPlainTextEdit*>(qt_widget(hWndKomentoRan));
}

std::string ranText() {
    // 65536 bytes, far above the longest comment used here (1671 bytes); the return copies it, so
    // a later call cannot change an earlier result.
    static char buf[1 << 16];
    pf_get_text(hWndKomentoRan, buf, sizeof buf);
    return buf;
}

TEST_F(QtJouhou, CommentWindowFollowsTheMoveShown) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("c.sgf").toStdString();
    // The last comment: many lines, then one line far wider than the window.
    std::string lang;
    for (int i = 1; i <= 60; i++) lang += "line " + std::to_string(i) + "\n";
    // Even i adds "word ", odd i adds 碁: 300 pieces with no newline, so they form one single last
    // line.
    for (int i = 0; i < 300; i++) lang += i % 2 ? "碁" : "word ";
    write_bytes(file,
                "(;SZ[9]C[the start];B[ee]C[first move\nsecond line];W[cc];B[gg]C[" + lang + "])");
    ASSERT_EQ(openNamedFile(file.c_str()), 1);
    menu(IDM_SAIGO);
    ASSERT_NE(hWndKomento, 0);
    EXPECT_TRUE(pf_is_visible(hWndKomento));
    EXPECT_EQ(tesuu, 3);
    QPlainTextEdit* ran = komentoRan();
    ASSERT_NE(ran, nullptr);
    EXPECT_TRUE(ran->isVisible());
    EXPECT_TRUE(ran->isReadOnly());
    EXPECT_TRUE(ran->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(ran->accessibleName(), QString::fromUtf8("コメント"));
    // Shown whole: every line, the wide one wrapped onto many lines.
    EXPECT_EQ(ranText(), lang);
    EXPECT_EQ(ran->toPlainText().toStdString(), lang);
    // The scroll range follows from the text layout, which may need the event loop to run first.
    ASSERT_TRUE(waitFor([&] { return ran->verticalScrollBar()->maximum() > 0; }));
    EXPECT_TRUE(waitFor([&] { return ran->verticalScrollBar()->isVisible(); }));
    // A range of 0 means that no line sticks out sideways, so the wide one was wrapped.
    EXPECT_EQ(ran->horizontalScrollBar()->maximum(), 0);
    const QTextBlock wide = ran->document()->lastBlock();
    ASSERT_NE(wide.layout(), nullptr);
    EXPECT_GT(wide.layout()->lineCount(), 5);
    // The keys scroll it.
    ran->setFocus();
    // Page Down comes first: it moves the view off 0, without which the check after Ctrl+Home
    // would prove nothing.
    QTest::keyClick(ran, Qt::Key_PageDown);
    EXPECT_GT(ran->verticalScrollBar()->value(), 0);
    QTest::keyClick(ran, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(ran->verticalScrollBar()->value(), 0);

    // From move 3 to move 2 the long text must go, not linger from the move before.
    menu(IDM_MODORU); // move 2 has none
    EXPECT_EQ(ranText(), "");
    EXPECT_TRUE(ran->toPlainText().isEmpty());
    EXPECT_TRUE(waitFor([&] { return ran->verticalScrollBar()->maximum() == 0; }));
    menu(IDM_MODORU);
    EXPECT_EQ(ran->toPlainText(), "first move\nsecond line");

    // Larger with its window: the text too.
    QWidget* top = qt_widget(hWndKomento);
    // Taken before the resize, as the font is expected to grow by the same factor of 2 as the
    // window.
    const int px = ran->font().pixelSize();
    const QSize made = top->size();
    top->resize(made * 2);
    EXPECT_TRUE(waitFor([&] { return ran->font().pixelSize() == 2 * px; }));
    EXPECT_GE(ran->width(), 2 * made.width() - 4);
    top->resize(made);

    // A record without comments shows no window; a new game none either.
    write_bytes(file, "(;SZ[9];B[ee];W[cc])");
    ASSERT_EQ(openNamedFile(file.c_str()), 1);
    menu(IDM_SAIGO);
    EXPECT_FALSE(pf_is_visible(hWndKomento));
    EXPECT_EQ(ranText(), "");
}

TEST_F(QtJouhou, GameInformationDialogEditsWhatTheRecordWrites) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("i.sgf").toStdString();
    write_bytes(file, "(;SZ[9]PB[이세돌]PW[b]DT[2016]EV[Match]RE[W+R];B[ee];W[cc])");
    ASSERT_EQ(openNamedFile(file.c_str()), 1);
    QStringList shown;
    {
        // Set up before the menu command, because that returns only after the dialog has closed.
        ModalSteps s({[&](QWidget* m) {
            EXPECT_EQ(m->windowTitle(), QString::fromUtf8("対局情報"));
            // The fields are used by position: black, white, date, event, result. Black and event
            // are left alone and must come through the save unchanged.
            const auto edits = m->findChildren<QLineEdit*>();
            ASSERT_EQ(edits.size(), 5);
            for (auto* e : edits) shown << e->text();
            edits[1]->setText(QString::fromUtf8("古力古力古力古力古力古力古力"));
            edits[2]->setText("2016-03-09");
            edits[4]->setText("B+3.5");
            button(m, "OK")->click();
        }});
        menu(IDM_JOUHOU);
    }
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8("이세돌"), "b", "2016", "Match", "W+R"}));
    EXPECT_STREQ(siro_name_utf8, "古力古力古力古力古力古力古力");
    EXPECT_STREQ(kuro_name_utf8, "이세돌");
    const std::string out = dir.filePath("o.sgf").toStdString();
    // fileSave writes to this global name; a second path keeps the output apart from the record
    // that was read.
    std::snprintf(fileName, sizeof fileName, "%s", out.c_str());
    ASSERT_EQ(fileSave(hWndMain, 2), 1);
    const std::string text = read_bytes(out);
    // Each property is sought with its closing bracket, so a shortened name would not match.
    for (const char* p : {"PB[이세돌]", "PW[古力古力古力古力古力古力古力]", "DT[2016-03-09]",
                          "EV[Match]", "RE[B+3.5]"})
        EXPECT_NE(text.find(p), std::string::npos) << p << "\n" << text;

    // Cancel changes nothing.
    {
        // The field is changed before cancelling, so the check below shows that typed text reaches
        // the record only through OK.
        ModalSteps s({[&](QWidget* m) {
            m->findChildren<QLineEdit*>()[0]->setText("x");
            button(m, "ｷｬﾝｾﾙ")->click();
        }});
        menu(IDM_JOUHOU);
    }
    EXPECT_STREQ(kuro_name_utf8, "이세돌");
}

} // namespace
