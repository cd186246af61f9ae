#pragma once

#include <QString>

class QQuickItem;

// For scripted runs of the real program (the smoke test drives it with xdotool): when the
// environment names a file in QORIVO_UI_MAP, the program rewrites that file four times a second
// with what a pupil could click now, one line each, in screen pixels:
//     window <TAB> <class> <TAB> <title>
//     movie  <TAB> <command> <TAB> <x> <TAB> <y> <TAB> <window class> <TAB> <args>
//                                          a settled movie button's centre and the args it sends
//     button <TAB> <text> <TAB> <x> <TAB> <y> <TAB> <window class>      a button's centre, spaces removed
//     modal  <TAB> <class> <TAB> <title> <TAB> <text>  the modal window in front, if any
// Nothing is written, and no timer runs, when the variable is unset.
namespace UiMap {
// Starts the writer when QORIVO_UI_MAP is set; call once the application object exists.
void startFromEnvironment();
// The map as it would be written now (for tests).
QString snapshot();
// True when a movie button can be clicked where it stands: it and everything above it are
// visible, enabled, not faded and not scaled (its pop-in has ended); the movie's root is scaled
// to the window and does not count.
bool settled(const QQuickItem *item);
}
