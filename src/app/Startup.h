#pragma once

#include <QList>
#include <QString>

// The long-lived screens in the order start-up creates them, with the splash's progress mark
// reached after each group. The main window comes first and is created by the program itself.
namespace Startup {
struct Step
{
    QString screen;
    int progressAfter;  // 0: no mark after this screen
};
const QList<Step> &creationOrder();
}
