// Access to the Qt objects behind our handles, for the window tests.
#pragma once
#include "platform/platform.h"
#include <QFont>
#include <QImage>

class QWidget;

// The top-level or child widget of a window (the dialog for a dialog, the
// control itself for a dialog control or a push button); nullptr when unknown.
QWidget* qt_widget(PWnd w);
// The widget that shows a window's client area; nullptr when it has none.
QWidget* qt_client(PWnd w);
// A copy of the image behind a window's client area.
QImage qt_client_image(PWnd w);
// Number of PM_PAINT messages sent to a window so far.
int qt_paint_count(PWnd w);
// Number of PM_TIMER messages sent to a window so far.
int qt_tick_count(PWnd w);
// The font behind a font handle (the application font when unknown).
QFont qt_font(PFont f);
// Message boxes are written to standard error ("caption: text") and answered
// at once instead of shown: for a test that runs the window program itself.
void qt_boxes_to_stderr(bool on);
