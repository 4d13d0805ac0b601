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
