// Finding the main window's menu items in the Qt tests.
#pragma once
#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QWidget>
#include <functional>

// The item with that text in one of the menu bar's popups, or null.
inline QAction* menuAction(QWidget* top, const QString& text) {
    for (QAction* popup : top->findChild<QMenuBar*>()->actions())
        if (popup->menu())
            for (QAction* a : popup->menu()->actions())
                if (a->text() == text) return a;
    return nullptr;
}

// The action of the menu bar with that text, searched through every popup.
inline QAction* findAction(QWidget* top, const char* text) {
    auto* bar = top->findChild<QMenuBar*>();
    if (!bar) return nullptr;
    std::function<QAction*(const QList<QAction*>&)> search = [&](const QList<QAction*>& list) {
        for (QAction* a : list) {
            if (a->text() == QString::fromUtf8(text)) return a;
            if (a->menu())
                if (QAction* f = search(a->menu()->actions())) return f;
        }
        return static_cast<QAction*>(nullptr);
    };
    return search(bar->actions());
}
