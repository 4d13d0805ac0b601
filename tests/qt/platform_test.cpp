// The Qt backend of the platform layer: image-backed painting, posted paint
// messages, ticks inside nested loops, dialogs from resource tables, images
// and fonts.
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "qt/wait.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QDialog>
#include <QFileDialog>
#include <QFontInfo>
#include <QMenuBar>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

std::function<PParam(PWnd, int, PParam, PParam)> g_proc;

PParam testProc(PWnd w, int msg, PParam wp, PParam lp) {
    if (g_proc) return g_proc(w, msg, wp, lp);
    return pf_def_window_proc(w, msg, wp, lp);
}

// Waits, running the event loop, until done() holds or the time is up.
// Closes the next modal box or dialog that opens, after it has been open a while.
void answerModal(int afterMs, const std::function<void(QWidget*)>& answer) {
    QTimer::singleShot(afterMs, [answer]() {
        if (QWidget* m = QApplication::activeModalWidget()) answer(m);
    });
}

struct PlatformTest : testing::Test {
    PWnd w = 0;
    void SetUp() override {
        g_proc = nullptr;
        ASSERT_NE(pf_register_class("ptest", testProc, 107, PBRUSH_BLACK, nullptr), 0);
    }
    void TearDown() override {
        g_proc = nullptr;
        if (w) pf_destroy_window(w);
        QTest::qWait(1);
    }
};

TEST_F(PlatformTest, PaintRunsFromTheLoopAndDrawsIntoTheImage) {
    int paints = 0;
    g_proc = [&](PWnd h, int msg, PParam wp, PParam lp) -> PParam {
        if (msg != PM_PAINT) return pf_def_window_proc(h, msg, wp, lp);
        paints++;
        PDC dc = pf_begin_paint(h);
        PFont f = pf_create_font(-20, 700, "ＭＳ 明朝");
        pf_select_font(dc, f);
        pf_set_text_color(dc, 0xff0000);
        pf_set_bk_color(dc, 0x00ff00);
        pf_set_bk_mode(dc, PBK_OPAQUE);
        pf_text_out(dc, 10, 10, "碁天丸");
        pf_end_paint(h, dc);
        pf_delete_font(f);
        return 0;
    };
    w = pf_create_window("ptest", "title", PWS_CAPTION | PWS_SYSMENU, 0, 0, 200, 100, 0);
    ASSERT_NE(w, 0);
    pf_show_window(w, 1);
    pf_update_window(w);
    EXPECT_EQ(paints, 1);
    // Nothing happens until the loop delivers the posted paint.
    pf_invalidate(w, 1);
    pf_invalidate(w, 1);
    EXPECT_EQ(paints, 1);
    ASSERT_TRUE(waitFor([&] { return paints >= 2; }));
    QTest::qWait(20);
    EXPECT_EQ(paints, 2); // two invalidates, one paint

    const QImage img = qt_client_image(w);
    EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::black));   // the class background
    EXPECT_EQ(img.pixelColor(11, 11), QColor(0, 255, 0)); // opaque text background
    int red = 0;
    for (int y = 10; y < 34; y++)
        for (int x = 10; x < 80; x++)
            if (img.pixelColor(x, y).red() > 200 && img.pixelColor(x, y).green() < 60) red++;
    EXPECT_GT(red, 20);
    // The widget shows what the image holds.
    const QImage shown = qt_client(w)->grab().toImage();
    EXPECT_EQ(shown.pixelColor(11, 11), QColor(0, 255, 0));
}

// Text on a transparent background drawn again in another colour leaves the
// same pixels as drawing it once in that colour: no smear of earlier colours.
TEST_F(PlatformTest, TransparentTextDrawnAgainLeavesNoFringe) {
    w = pf_create_window("ptest", "title", PWS_CAPTION | PWS_SYSMENU, 0, 0, 200, 100, 0);
    ASSERT_NE(w, 0);
    auto draw = [&](std::initializer_list<uint32_t> colours) {
        PDC dc = pf_get_dc(w);
        pf_set_bk_mode(dc, PBK_OPAQUE);
        pf_set_bk_color(dc, 0xf0e8d8);
        pf_text_out(dc, 0, 0, "　　　　　　　　");
        PFont f = pf_create_font(19, 700, "ＭＳ 明朝");
        pf_select_font(dc, f);
        pf_set_bk_mode(dc, PBK_TRANSPARENT);
        for (uint32_t c : colours) {
            pf_set_text_color(dc, c);
            pf_text_out(dc, 10, 10, "碁天丸 Go");
        }
        pf_delete_font(f);
        pf_release_dc(w, dc);
        return qt_client_image(w).copy(0, 0, 120, 40);
    };
    const QImage once = draw({0x404040});
    const QImage again = draw({0xfa0000, 0x404040, 0xfa0000, 0x404040});
    EXPECT_EQ(once, again);
}

TEST_F(PlatformTest, MessageBoxInsidePaintIsSafe) {
    int boxes = 0;
    g_proc = [&](PWnd h, int msg, PParam wp, PParam lp) -> PParam {
        if (msg != PM_PAINT) return pf_def_window_proc(h, msg, wp, lp);
        PDC dc = pf_begin_paint(h);
        if (boxes == 0) {
            boxes++;
            answerModal(50, [](QWidget* m) { m->close(); });
            pf_message_box(h, "in paint", "t", PMB_WARNING);
        }
        pf_end_paint(h, dc);
        return 0;
    };
    w = pf_create_window("ptest", "t", PWS_CAPTION, 0, 0, 100, 100, 0);
    pf_show_window(w, 1);
    ASSERT_TRUE(waitFor([&] { return boxes == 1 && !QApplication::activeModalWidget(); }));
}

TEST_F(PlatformTest, TicksGoOnInsideAMessageBoxOpenedByATick) {
    int ticks = 0, ticksUnderBox = 0, depth = 0;
    bool boxShown = false;
    g_proc = [&](PWnd h, int msg, PParam wp, PParam lp) -> PParam {
        if (msg != PM_TIMER) return pf_def_window_proc(h, msg, wp, lp);
        EXPECT_EQ(wp, 7);
        ticks++;
        if (depth > 0) ticksUnderBox++;
        if (!boxShown) {
            boxShown = true;
            depth++;
            answerModal(50, [&](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                ASSERT_NE(box, nullptr);
                // Three ticks under the box, however busy the machine.
                waitFor([&] { return ticksUnderBox >= 3; });
                EXPECT_EQ(box->text(), QString::fromUtf8("パスします"));
                EXPECT_EQ(box->windowTitle(), QString::fromUtf8("碁天丸"));
                box->button(QMessageBox::Ok)->click();
            });
            EXPECT_EQ(pf_message_box(h, "パスします", "碁天丸", PMB_INFORMATION), 1);
            depth--;
        }
        return 0;
    };
    w = pf_create_window("ptest", "t", PWS_CAPTION, 0, 0, 100, 100, 0);
    ASSERT_EQ(pf_set_timer(w, 7, 20), 1);
    ASSERT_TRUE(waitFor([&] { return boxShown && depth == 0; }));
    EXPECT_GE(ticksUnderBox, 3);
    pf_kill_timer(w, 7);
    QTest::qWait(30);
    const int after = ticks;
    QTest::qWait(80);
    EXPECT_EQ(ticks, after);
}

TEST_F(PlatformTest, CloseBoxAsksTheProcedure) {
    int closes = 0, destroys = 0;
    g_proc = [&](PWnd h, int msg, PParam wp, PParam lp) -> PParam {
        if (msg == PM_CLOSE) closes++;
        if (msg == PM_DESTROY) destroys++;
        if (msg == PM_CLOSE && closes == 1) return 0; // refuse the first time
        return pf_def_window_proc(h, msg, wp, lp);
    };
    w = pf_create_window("ptest", "t", PWS_CAPTION | PWS_SYSMENU, 0, 0, 100, 100, 0);
    pf_show_window(w, 1);
    QWidget* top = qt_widget(w);
    top->close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(destroys, 0);
    EXPECT_EQ(pf_is_visible(w), 1);
    top->close();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(destroys, 1);
    EXPECT_EQ(pf_is_visible(w), 0);
    w = 0;
}

TEST_F(PlatformTest, ChildWindowsButtonsAndClicks) {
    std::vector<std::pair<int, PParam>> seen;
    g_proc = [&](PWnd h, int msg, PParam wp, PParam lp) -> PParam {
        if (msg == PM_COMMAND || msg == PM_LBUTTONDOWN)
            seen.emplace_back(msg, msg == PM_COMMAND ? wp : lp);
        return pf_def_window_proc(h, msg, wp, lp);
    };
    w = pf_create_window("ptest", "t", PWS_CAPTION, 0, 0, 300, 200, 0);
    PWnd child = pf_create_window("ptest", "c", PWS_CHILD | PWS_DLGFRAME, 10, 20, 191, 60, w);
    ASSERT_NE(child, 0);
    PWnd b = pf_create_button(child, 152, "パス", 20, 15, 70, 25);
    ASSERT_NE(b, 0);
    pf_show_window(w, 1);
    EXPECT_EQ(pf_is_visible(child), 0);
    pf_show_window(child, 1);
    EXPECT_EQ(pf_is_visible(child), 1);
    EXPECT_EQ(qt_widget(child)->geometry(), QRect(10, 20, 191, 60));
    QTest::mouseClick(qt_widget(b), Qt::LeftButton);
    QTest::mouseClick(qt_client(w), Qt::LeftButton, {}, QPoint(241, 30));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_pair(static_cast<int>(PM_COMMAND), static_cast<PParam>(152)));
    EXPECT_EQ(seen[1], std::make_pair(static_cast<int>(PM_LBUTTONDOWN),
                                      static_cast<PParam>(241 | (30 << 16))));
}

TEST_F(PlatformTest, MenuCommandsArePosted) {
    static const PMenuItem menu[] = {{PMENU_POPUP, "メニュー(&M)", 0}, {PMENU_ITEM, "新規(&N)", 11},
                                     {PMENU_SEPARATOR, nullptr, 0},    {PMENU_POPUP, "保存(&S)", 0},
                                     {PMENU_ITEM, "棋譜(&A)", 12},     {PMENU_END, nullptr, 0},
                                     {PMENU_END, nullptr, 0},          {PMENU_DONE, nullptr, 0}};
    ASSERT_NE(pf_register_class("ptestm", testProc, 107, PBRUSH_BLACK, menu), 0);
    std::vector<PParam> ids;
    g_proc = [&](PWnd h, int msg, PParam wp, PParam lp) -> PParam {
        if (msg == PM_COMMAND) ids.push_back(wp);
        return pf_def_window_proc(h, msg, wp, lp);
    };
    w = pf_create_window("ptestm", "t", PWS_CAPTION, 0, 0, 300, 200, 0);
    auto* bar = qt_widget(w)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* m = bar->actions()[0]->menu();
    ASSERT_EQ(m->actions().size(), 3);
    EXPECT_EQ(m->actions()[0]->text(), QString::fromUtf8("新規(&N)"));
    EXPECT_TRUE(m->actions()[1]->isSeparator());
    QAction* sub = m->actions()[2]->menu()->actions()[0];
    sub->trigger();
    EXPECT_TRUE(ids.empty());
    ASSERT_TRUE(waitFor([&] { return !ids.empty(); }));
    EXPECT_EQ(ids[0], 12);
}

const PDlgItem kItems[] = {
    {1, PCTL_DEFPUSHBUTTON, 0, 114, 199, 50, 14, "OK"},
    {2, PCTL_PUSHBUTTON, 0, 31, 199, 50, 14, "ｷｬﾝｾﾙ"},
    {1000, PCTL_LISTBOX, PDS_NOTIFY | PDS_BORDER | PDS_VSCROLL, 13, 20, 70, 46, nullptr},
    {1004, PCTL_EDIT, PDS_BORDER | PDS_AUTOHSCROLL, 51, 150, 112, 16, nullptr},
    {1011, PCTL_RADIO, PDS_GROUP, 22, 110, 56, 10, "黒先手"},
    {1012, PCTL_RADIO, 0, 22, 124, 56, 10, "白先手"},
    {-1, PCTL_STATIC, PDS_CENTER, 13, 9, 66, 11, "黒"},
};
const PDlgTemplate kDialog = {129,
                              "新規対局設定",
                              "ＭＳ Ｐゴシック",
                              10,
                              198,
                              227,
                              kItems,
                              static_cast<int>(sizeof kItems / sizeof kItems[0])};

TEST_F(PlatformTest, DialogFromATableAnsweredLikeAUser) {
    std::vector<PParam> commands;
    int selAtInit = -2;
    g_proc = [&](PWnd d, int msg, PParam wp, PParam) -> PParam {
        if (msg == PM_INITDIALOG) {
            PWnd list = pf_dlg_item(d, 1000);
            for (int i = 0; i < 3; i++) pf_list_insert(list, i, i == 0 ? "貴方" : "碁天丸長男");
            pf_list_insert(list, 0, "先頭");
            pf_list_set_sel(list, 1);
            selAtInit = pf_list_get_sel(list);
            pf_set_text(pf_dlg_item(d, 1004), "名前");
            pf_set_check(pf_dlg_item(d, 1011), 1);
            EXPECT_EQ(pf_dlg_item(d, 999), 0);
            return 1;
        }
        if (msg == PM_COMMAND) {
            commands.push_back(wp);
            const int id = static_cast<int>(wp & 0xffff);
            if (id == 1) {
                char buf[64];
                pf_get_text(pf_dlg_item(d, 1004), buf, sizeof buf);
                EXPECT_STREQ(buf, "新しい名前");
                EXPECT_EQ(pf_list_get_sel(pf_dlg_item(d, 1000)), 3);
                EXPECT_EQ(pf_get_check(pf_dlg_item(d, 1011)), 0);
                EXPECT_EQ(pf_get_check(pf_dlg_item(d, 1012)), 1);
                pf_end_dialog(d, 1);
            }
            if (id == 2) pf_end_dialog(d, 2);
            return 1;
        }
        return 0;
    };
    answerModal(50, [](QWidget* m) {
        auto* list = m->findChild<QListWidget*>();
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(0)->text(), QString::fromUtf8("先頭"));
        list->setCurrentRow(3); // as a click on the last item would
        m->findChild<QLineEdit*>()->setText(QString::fromUtf8("新しい名前"));
        for (auto* r : m->findChildren<QRadioButton*>())
            if (r->text() == QString::fromUtf8("白先手")) QTest::mouseClick(r, Qt::LeftButton);
        for (auto* b : m->findChildren<QPushButton*>())
            if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
    });
    EXPECT_EQ(pf_dialog_box(&kDialog, 0, testProc), 1);
    EXPECT_EQ(selAtInit, 1);
    // The program's own insert and selection sent nothing; the user's did.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0], 1000 | (PN_SELCHANGE << 16));
    EXPECT_EQ(commands[1], 1012);
    EXPECT_EQ(commands[2], 1);
}

TEST_F(PlatformTest, DialogSizeInDialogUnitsAndEscapeCancels) {
    QSize size;
    g_proc = [&](PWnd d, int msg, PParam wp, PParam) -> PParam {
        if (msg == PM_INITDIALOG) {
            size = qt_widget(d)->size();
            return 1;
        }
        if (msg == PM_COMMAND && (wp & 0xffff) == 2) pf_end_dialog(d, 2);
        return msg == PM_COMMAND ? 1 : 0;
    };
    answerModal(50, [](QWidget* m) { QTest::keyClick(m, Qt::Key_Escape); });
    EXPECT_EQ(pf_dialog_box(&kDialog, 0, testProc), 2);
    // 198 x 227 units of a 13-pixel font: wider than high in pixels per unit.
    EXPECT_GT(size.width(), 198);
    EXPECT_GT(size.height(), 227);
    EXPECT_LT(size.width(), 198 * 3);
    EXPECT_LT(size.height(), 227 * 3);
    EXPECT_EQ(pf_dialog_box(nullptr, 0, testProc), -1);
}

TEST_F(PlatformTest, ImagesStretchedFromFilesAndFonts) {
    QTemporaryDir dir;
    QImage src(4, 2, QImage::Format_RGB32);
    src.fill(Qt::blue);
    for (int y = 0; y < 2; y++) src.setPixelColor(2, y, Qt::red), src.setPixelColor(3, y, Qt::red);
    const QString path = dir.filePath("TEST.BMP");
    ASSERT_TRUE(src.save(path, "BMP"));
    w = pf_create_window("ptest", "t", PWS_CAPTION, 0, 0, 200, 100, 0);
    pf_show_window(w, 1);
    QTest::qWait(10);
    PDC dc = pf_get_dc(w);
    const QByteArray p = path.toLocal8Bit();
    // The right half of the picture, stretched to 40 x 20.
    EXPECT_EQ(pf_draw_image(dc, p.constData(), 2, 0, 2, 2, 50, 30, 40, 20), 1);
    EXPECT_EQ(pf_draw_image(dc, p.constData(), 0, 0, 2, 2, 100, 30, 10, 10), 1); // from the cache
    EXPECT_EQ(pf_draw_image(dc, "/no/such/BACK1.BMP", 0, 0, 1, 1, 0, 0, 1, 1), 0);
    pf_release_dc(w, dc);
    const QImage img = qt_client_image(w);
    EXPECT_EQ(img.pixelColor(50, 30), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(89, 49), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(90, 50), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(105, 35), QColor(Qt::blue));

    // The program's faces, drawn with the free faces where they are missing.
    PFont mincho = pf_create_font(-16, 400, "ＭＳ 明朝");
    PFont gothic = pf_create_font(20, 700, "ＭＳ Ｐゴシック");
    const QFontInfo mi(qt_font(mincho)), gi(qt_font(gothic));
    if (!QFontDatabase::families().contains(QString::fromUtf8("ＭＳ 明朝"))) {
        EXPECT_EQ(mi.family(), "IPAMincho");
    }
    if (!QFontDatabase::families().contains(QString::fromUtf8("ＭＳ Ｐゴシック"))) {
        EXPECT_EQ(gi.family(), "IPAPGothic");
    }
    EXPECT_EQ(mi.pixelSize(), 16);
    EXPECT_TRUE(gi.bold());
    EXPECT_NEAR(QFontMetrics(qt_font(gothic)).height(), 20, 1); // a cell height
    pf_delete_font(mincho);
    pf_delete_font(gothic);
}

TEST_F(PlatformTest, FilledRectanglesHaveSharpEdges) {
    w = pf_create_window("ptest", "t", PWS_CAPTION, 0, 0, 200, 100, 0);
    pf_show_window(w, 1);
    QTest::qWait(10);
    PDC dc = pf_get_dc(w);
    pf_fill_rect(dc, 10, 20, 30, 5, 0x123456);
    pf_fill_rect(dc, 60, 20, 0, 5, 0xff0000); // nothing
    pf_fill_rect(dc, 60, 20, 5, -1, 0xff0000);
    pf_release_dc(w, dc);
    const QImage img = qt_client_image(w);
    const QColor c(0x12, 0x34, 0x56);
    EXPECT_EQ(img.pixelColor(10, 20), c);
    EXPECT_EQ(img.pixelColor(39, 24), c);
    EXPECT_NE(img.pixelColor(40, 24), c);
    EXPECT_NE(img.pixelColor(39, 25), c);
    EXPECT_NE(img.pixelColor(9, 20), c);
    EXPECT_NE(img.pixelColor(60, 20), QColor(Qt::red));
}

} // namespace

namespace {

// Types a name into the file dialog's name box and presses Enter.
void typeName(QFileDialog* fd, const QString& dir, const char* name) {
    fd->setDirectory(dir);
    auto* edit = fd->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromUtf8(name));
    QTest::keyClick(edit, Qt::Key_Return);
}

TEST(QtFileDialog, ChosenPathWithTheDefaultExtensionOrCancel) {
    QTemporaryDir dir;
    const PFileFilter filters[] = {{"棋譜ファイル (*.kf1)", "*.kf1"}, {"すべて", "*.*"}};
    QStringList seenFilters;
    QString seenTitle;
    QTimer::singleShot(50, [&]() {
        QFileDialog* fd = nullptr;
        waitFor(
            [&] { return (fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); });
        ASSERT_NE(fd, nullptr);
        seenFilters = fd->nameFilters();
        seenTitle = fd->windowTitle();
        typeName(fd, dir.path(), "game");
    });
    char path[4096];
    ASSERT_EQ(pf_file_dialog(0, 1, filters, 2, "棋譜保存", "kf1", "", PFD_OVERWRITE_PROMPT, path,
                             sizeof path),
              1);
    EXPECT_EQ(QString::fromLocal8Bit(path), dir.filePath("game.kf1"));
    EXPECT_EQ(seenTitle, QString::fromUtf8("棋譜保存"));
    EXPECT_EQ(seenFilters, QStringList({QString::fromUtf8("棋譜ファイル (*.kf1)"),
                                        QString::fromUtf8("すべて (*.*)")}));

    QTimer::singleShot(50, []() {
        if (QWidget* m = QApplication::activeModalWidget()) QTest::keyClick(m, Qt::Key_Escape);
    });
    EXPECT_EQ(pf_file_dialog(0, 0, filters, 2, "棋譜読み込み", "kf1", "", PFD_MUST_EXIST, path,
                             sizeof path),
              0);
    // A name proposed by the program is in the name box when the dialog opens.
    QTimer::singleShot(50, [&]() {
        QFileDialog* fd = nullptr;
        waitFor(
            [&] { return (fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); });
        ASSERT_NE(fd, nullptr);
        auto* edit = fd->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "proposed.kf1");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    const QByteArray proposed = QFile::encodeName(dir.filePath("proposed.kf1"));
    ASSERT_EQ(
        pf_file_dialog(0, 1, filters, 2, "t", "kf1", proposed.constData(), 0, path, sizeof path),
        1);
    EXPECT_EQ(QString::fromLocal8Bit(path), dir.filePath("proposed.kf1"));

    // A path longer than the caller's room is never cut: the caller is told.
    QTimer::singleShot(50, [&]() {
        QFileDialog* fd = nullptr;
        waitFor(
            [&] { return (fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())); });
        fprintf(stderr, "fd=%p active=%p\n", (void*)fd, (void*)QApplication::activeModalWidget());
        ASSERT_NE(fd, nullptr);
        typeName(fd, dir.path(), "a-rather-long-file-name");
    });
    char small[8];
    EXPECT_EQ(pf_file_dialog(0, 1, filters, 2, "t", "kf1", "", 0, small, sizeof small), -1);
}

} // namespace
