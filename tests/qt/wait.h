// Waiting in the Qt tests: the event loop runs until a condition holds.
#pragma once
#include <QElapsedTimer>
#include <QTest>
#include <functional>

// Runs the events until done() holds or ms milliseconds have passed;
// whether it holds.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(5);
    return done();
}

#include <QAbstractButton>
#include <QMessageBox>

// Answers a message box: OK, or for the question about unsaved moves the
// answer given (保存しない by default, so the test goes on as it was).
inline void answerBox(QMessageBox* box, const char* question = "保存しない") {
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
        return;
    }
    for (QAbstractButton* b : box->buttons())
        if (b->text() == QString::fromUtf8(question)) {
            b->click();
            return;
        }
}
