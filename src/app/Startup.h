#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;

// What start-up creates right after the main window has painted, in this order, with the progress
// mark reached after each. The main window comes first and is created by the program itself; the
// other long-lived screens are created when they are first opened.
namespace Startup {
struct Step
{
    QString screen;
    int progressAfter;  // 0: no mark after this screen
};
const QList<Step> &creationOrder();

// Creates the screens of creationOrder() one per turn of the event loop, so the window in view
// keeps painting and answering between them; a screen asked for earlier is created on demand
// and skipped here. `progress` hears each mark, `done` runs after the last screen. Nothing more
// happens once `context` is gone.
void createScreensInTurn(QObject *context, std::function<void(int mark)> progress, std::function<void()> done);
}
