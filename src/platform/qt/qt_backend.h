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
// A rectangle of a window's client area in its own coordinates, as it is
// shown in the client widget.
QRect qt_to_widget(PWnd w, const QRect& r);
// A copy of the image behind a window's client area, in device pixels: the
// layout's size times the scale it is shown at.
QImage qt_client_image(PWnd w);
// Device pixels per layout pixel of a window's client image (1 at the
// layout's own size on a screen of scale 1).
double qt_client_scale(PWnd w);
// The device pixels of the client image that a rectangle of the layout covers.
QRect qt_device_rect(PWnd w, const QRect& layout);
// The point of the client widget, in its own units, where a device pixel of
// the client image is shown.
QPointF qt_widget_point(PWnd w, QPoint device);
// Number of PM_PAINT messages sent to a window so far.
int qt_paint_count(PWnd w);
// Number of PM_TIMER messages sent to a window so far.
int qt_tick_count(PWnd w);
// The font behind a font handle (the application font when unknown).
QFont qt_font(PFont f);
// Message boxes are written to standard error ("caption: text") and answered
// at once instead of shown: for a test that runs the window program itself.
void qt_boxes_to_stderr(bool on);
