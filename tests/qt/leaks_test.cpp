// The window tests run with leak detection on in the sanitized build: a
// window session that loses memory ends with the leak report, and the
// suppressions for the system's libraries do not hide it.
#include "display/display.h"
#include "platform/platform.h"
#include "support/session.h"
#include "window/window.h"
#include "qt/wait.h"
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define IGO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define IGO_ASAN 1
#endif
#endif

namespace {

#ifdef IGO_ASAN
__attribute__((noinline)) void lose(int n) {
    for (int i = 0; i < n; i++) {
        void* volatile p = std::malloc(48);
        p = nullptr;
        (void)p;
    }
}

void windowSessionThatLeaks() {
    reset_session();
    RegisterIgoClass(1, WndProc, "igo", 0);
    CreateMainWindow(1, "igo");
    QTest::qWait(50);
    pf_destroy_window(hWndMain);
    lose(8);
    std::exit(0); // the leak check runs at the exit
}

TEST(QtLeaks, ALostBlockEndsTheWindowTestWithTheReport) {
    EXPECT_EXIT(windowSessionThatLeaks(), testing::ExitedWithCode(1),
                "LeakSanitizer: detected memory leaks");
}
#endif

} // namespace
