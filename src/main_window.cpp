// The window program: the Qt backend of the platform layer and the shell.
#include "platform/platform.h"
#include "window/window.h"

int main(int argc, char** argv) {
    pf_init(&argc, argv);
    return WinMain(1);
}
