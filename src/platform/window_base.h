// What both backends keep of a window in the same way, for the part of the
// window layer they share (window_proc.cpp).
#pragma once
#include "platform/platform.h"
#include <string>

struct PWinBase {
    std::string title;
    PWndProc proc = nullptr;
    bool acceptFiles = false; // pf_accept_files
};

// The backend's record of a live window; nullptr when there is none.
PWinBase* pf_win_base(PWnd w);
