// The calls of the window layer that do the same on every backend.
#include "platform/window_base.h"

PWnd hWndMain;

PParam pf_send_message(PWnd w, int msg, PParam wParam, PParam lParam) {
    PWinBase* p = pf_win_base(w);
    if (!p || !p->proc) return 0;
    return p->proc(w, msg, wParam, lParam);
}

PParam pf_def_window_proc(PWnd w, int msg, PParam, PParam) {
    if (msg == PM_CLOSE) pf_destroy_window(w);
    return 0;
}

void pf_accept_files(PWnd w, int accept) {
    if (PWinBase* p = pf_win_base(w)) p->acceptFiles = accept != 0;
}

const char* pf_window_title(PWnd w) {
    PWinBase* p = pf_win_base(w);
    return p ? p->title.c_str() : "";
}
