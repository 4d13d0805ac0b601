// The window program: the Qt backend of the platform layer and the shell.
#include "platform/platform.h"
#include "platform/qt/qt_backend.h"
#include "platform/settings.h"
#include "window/window.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char* const usage =
    "使い方: igo [ファイル]\n"
    "碁天丸: 囲碁の対局、棋譜の再現、局面の編集をするプログラムです。\n"
    "\n"
    "ファイルを渡すと、起動してすぐにそのファイルを開きます。\n"
    "  棋譜ファイル (.kf1, .kif, .sgf)  メニューの「棋譜読み込み」と同じ\n"
    "  盤面ファイル (.ban)              メニューの「局面読み込み」と同じ\n"
    "\n"
    "設定は $XDG_CONFIG_HOME/igo/igo.conf（既定は ~/.config/igo/igo.conf）に\n"
    "保存されます。\n"
    "\n"
    "  -h, --help     この説明を表示して終わります\n"
    "  -V, --version  版を表示して終わります\n";

bool is(const char* arg, const char* a, const char* b) {
    return std::strcmp(arg, a) == 0 || std::strcmp(arg, b) == 0;
}

int wrongUse(const char* what, const char* arg) {
    std::fprintf(stderr, "igo: %s: %s\n「igo --help」で使い方を表示します。\n", what, arg);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Answered before the window system starts, so they work without a display.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; i++) {
        if (is(argv[i], "-h", "--help")) {
            std::fputs(usage, stdout);
            return 0;
        }
        if (is(argv[i], "-V", "--version")) {
            std::printf("碁天丸 (igo) %s\n", IGO_VERSION);
            return 0;
        }
    }
    pf_init(&argc, argv);
    bool options = true;
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        if (options && std::strcmp(a, "--") == 0) {
            options = false;
        } else if (options && a[0] == '-' && a[1] != 0) {
            return wrongUse("知らないオプションです", a);
        } else if (startFile) {
            return wrongUse("開けるファイルは一つだけです", a);
        } else {
            startFile = a;
        }
    }
    // Used only by the test of an installed tree: the program opens its file,
    // paints, prints its state and quits, with message boxes on standard error.
    const char* check = std::getenv("IGO_START_CHECK");
    if (check && *check) {
        startCheck = 1;
        qt_boxes_to_stderr(true);
    }
    // The user's remembered settings; a damaged file is said once, then the
    // program goes on with what could be read.
    pf_settings_open_default();
    const std::string damage = pf_settings_take_damage();
    if (!damage.empty()) pf_message_box(0, damage.c_str(), "碁天丸", PMB_WARNING);
    return WinMain(1);
}
