// Answering modal windows in the Qt tests: steps run on each new modal window
// as it opens, and its buttons found by their text.
#pragma once
#include <QApplication>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

// Runs each step on the next modal window that opens.
struct ModalSteps {
    std::vector<std::function<void(QWidget*)>> steps;
    size_t next = 0;
    QWidget* last = nullptr;
    QTimer timer;
    explicit ModalSteps(std::vector<std::function<void(QWidget*)>> s) : steps(std::move(s)) {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || next >= steps.size()) return;
            // A message box over the dialog, or the dialog again after it.
            if (m == last) return;
            last = m;
            // Outside the timer's own call, which a nested loop would not
            // leave for the next tick.
            const size_t i = next++;
            QTimer::singleShot(0, &timer, [this, i, m]() { steps[i](m); });
        });
        timer.start(30);
    }
};

// The push button in w with that text, or null.
inline QPushButton* button(QWidget* w, const char* text) {
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8(text)) return b;
    return nullptr;
}
