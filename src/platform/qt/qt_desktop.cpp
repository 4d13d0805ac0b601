// The desktop's part of the Qt backend: keys, the key cursor, shortcuts,
// menus filled at run time, questions, the window's place and the texts for
// screen readers.
#include "platform/desktop.h"
#include "platform/qt/qt_backend.h"
#include "platform/window_base.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWidget>
#include <map>
#include <vector>

namespace {

// Menu commands and shortcuts reach the window procedure from the event
// loop, after the menu has closed, as the menu's own commands do.
void postCommand(PWnd w, int id) {
    QTimer::singleShot(0, qApp, [w, id]() {
        PWinBase* p = pf_win_base(w);
        if (p && p->proc) p->proc(w, PM_COMMAND, id & 0xffff, 0);
    });
}

int keyOf(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
        return PK_LEFT;
    case Qt::Key_Right:
        return PK_RIGHT;
    case Qt::Key_Up:
        return PK_UP;
    case Qt::Key_Down:
        return PK_DOWN;
    case Qt::Key_Home:
        return PK_HOME;
    case Qt::Key_End:
        return PK_END;
    case Qt::Key_PageUp:
        return PK_PRIOR;
    case Qt::Key_PageDown:
        return PK_NEXT;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return PK_RETURN;
    case Qt::Key_Backspace:
        return PK_BACK;
    case Qt::Key_Space:
        return ' ';
    default:
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) return 'A' + (e->key() - Qt::Key_A);
        if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) return '0' + (e->key() - Qt::Key_0);
        return 0;
    }
}

// The frame of the key cursor, over the client widget.
class KeyCursor : public QWidget {
  public:
    KeyCursor(PWnd h, QWidget* client) : QWidget(client), handle(h) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(client->rect());
    }
    PWnd handle;
    QRect place; // in the client area's own coordinates; empty: none

  protected:
    void paintEvent(QPaintEvent*) override {
        QWidget* client = parentWidget();
        if (place.isEmpty() || !client || !client->hasFocus()) return;
        const QRect r = qt_to_widget(handle, place);
        QPainter p(this);
        // Two colours, so that it shows on the wood, on black and on white stones.
        p.setPen(QPen(QColor(0xff, 0x20, 0x20), 2));
        p.drawRect(r.adjusted(1, 1, -1, -1));
        p.setPen(QPen(QColor(0xff, 0xff, 0xff), 1));
        p.drawRect(r.adjusted(3, 3, -3, -3));
    }
};

// Keys of a client area to its window procedure.
class KeyFilter : public QObject {
  public:
    KeyFilter(PWnd h, QWidget* client) : QObject(client), handle(h) {}
    PWnd handle;
    QPointer<KeyCursor> cursor;

    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            const int key = keyOf(k);
            PWinBase* p = pf_win_base(handle);
            // Keys with Ctrl or Alt stay the menus' and the desktop's.
            if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
            if (!key || !p || !p->proc) break;
            int mods = 0;
            if (k->modifiers() & Qt::ShiftModifier) mods |= PKM_SHIFT;
            p->proc(handle, PM_KEYDOWN, key, mods);
            return true;
        }
        case QEvent::Resize:
            if (cursor) cursor->setGeometry(static_cast<QWidget*>(o)->rect());
            break;
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (cursor) cursor->update();
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }
};

std::map<PWnd, QPointer<KeyFilter>> g_keys;

KeyFilter* keyFilter(PWnd w) {
    auto it = g_keys.find(w);
    if (it != g_keys.end() && it->second) return it->second;
    QWidget* client = qt_client(w);
    if (!client) return nullptr;
    auto* f = new KeyFilter(w, client);
    client->installEventFilter(f);
    f->cursor = new KeyCursor(w, client);
    f->cursor->show();
    g_keys[w] = f;
    return f;
}

QMenuBar* menuBarOf(PWnd w) {
    auto* top = qobject_cast<QMainWindow*>(qt_widget(w));
    return top ? top->menuBar() : nullptr;
}

// The action of the menu with that data: a command, or a popup's id.
QAction* findAction(const QList<QAction*>& list, int id, bool popup) {
    for (QAction* a : list) {
        if (a->isSeparator()) continue;
        if (a->data().isValid() && a->data().toInt() == id && (a->menu() != nullptr) == popup)
            return a;
        if (a->menu())
            if (QAction* f = findAction(a->menu()->actions(), id, popup)) return f;
    }
    return nullptr;
}

} // namespace

void pf_take_keys(PWnd w) {
    QWidget* client = qt_client(w);
    if (!client || !keyFilter(w)) return;
    client->setFocusPolicy(Qt::StrongFocus);
}

void pf_set_focus(PWnd w) {
    QWidget* wdg = qt_client(w);
    if (!wdg) wdg = qt_widget(w);
    if (wdg) wdg->setFocus(Qt::OtherFocusReason);
}

void pf_set_key_cursor(PWnd w, const PRect* r) {
    KeyFilter* f = keyFilter(w);
    if (!f || !f->cursor) return;
    const QRect place =
        r ? QRect(r->left, r->top, r->right - r->left, r->bottom - r->top) : QRect();
    if (place == f->cursor->place) return;
    f->cursor->place = place;
    f->cursor->update();
}

void pf_set_shortcut(PWnd w, int id, const char* keys) {
    QWidget* top = qt_widget(w);
    if (!top || !keys) return;
    const QKeySequence seq(QString::fromUtf8(keys), QKeySequence::PortableText);
    if (QMenuBar* bar = menuBarOf(w))
        if (QAction* a = findAction(bar->actions(), id, false)) {
            a->setShortcut(seq);
            return;
        }
    auto* s = new QShortcut(seq, top);
    QObject::connect(s, &QShortcut::activated, [w, id]() { postCommand(w, id); });
}

void pf_set_menu_items(PWnd w, int popupId, const char* const* texts, int count, int firstId) {
    QMenuBar* bar = menuBarOf(w);
    QAction* popup = bar ? findAction(bar->actions(), popupId, true) : nullptr;
    if (!popup) return;
    QMenu* menu = popup->menu();
    menu->clear();
    for (int i = 0; i < count; i++) {
        QAction* a = menu->addAction(QString::fromUtf8(texts[i] ? texts[i] : ""));
        const int id = firstId + i;
        a->setData(id);
        QObject::connect(a, &QAction::triggered, [w, id]() { postCommand(w, id); });
    }
    popup->setEnabled(count > 0);
}

int pf_question_box(PWnd owner, const char* text, const char* caption, const char* const* buttons,
                    int count) {
    if (count <= 0) return -1;
    QWidget* parent = qt_widget(owner);
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(caption ? caption : ""),
                    QString::fromUtf8(text ? text : ""), QMessageBox::NoButton,
                    parent && parent->isWindow() ? parent : nullptr);
    box.setTextFormat(Qt::PlainText);
    std::vector<QAbstractButton*> made;
    for (int i = 0; i < count; i++) {
        const QMessageBox::ButtonRole role = i == 0           ? QMessageBox::AcceptRole
                                             : i == count - 1 ? QMessageBox::RejectRole
                                                              : QMessageBox::DestructiveRole;
        made.push_back(box.addButton(QString::fromUtf8(buttons[i] ? buttons[i] : ""), role));
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(made.front()));
    box.setEscapeButton(made.back());
    box.exec();
    for (int i = 0; i < count; i++)
        if (box.clickedButton() == made[static_cast<size_t>(i)]) return i;
    return count - 1;
}

void pf_get_window_place(PWnd w, PRect* r) {
    *r = PRect{0, 0, 0, 0};
    QWidget* top = qt_widget(w);
    if (!top) return;
    // Maximised or full screen, the place to come back to is the one before.
    if (top->isMaximized() || top->isFullScreen()) {
        const QRect g = top->normalGeometry();
        if (g.isValid()) *r = PRect{g.x(), g.y(), g.right() + 1, g.bottom() + 1};
        return;
    }
    // The client area, not the frame: the frame is the window manager's and
    // not yet known when the place is restored, so a frame position saved
    // here would come back one title bar higher at every start.
    const QRect g = top->geometry();
    *r = PRect{g.x(), g.y(), g.right() + 1, g.bottom() + 1};
}

void pf_set_window_place(PWnd w, const PRect* r) {
    QWidget* top = qt_widget(w);
    if (!top || !r) return;
    top->setGeometry(r->left, r->top, qMax(1, r->right - r->left), qMax(1, r->bottom - r->top));
}

int pf_point_on_screen(int x, int y) {
    return QGuiApplication::screenAt(QPoint(x, y)) ? 1 : 0;
}

void pf_set_accessible_text(PWnd w, const char* name, const char* description) {
    QWidget* wdg = qt_client(w);
    if (!wdg) wdg = qt_widget(w);
    if (!wdg) return;
    // Set only on a change: each change is announced.
    if (name && wdg->accessibleName() != QString::fromUtf8(name))
        wdg->setAccessibleName(QString::fromUtf8(name));
    if (description && wdg->accessibleDescription() != QString::fromUtf8(description))
        wdg->setAccessibleDescription(QString::fromUtf8(description));
}
