#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace olympiadtest {

// Copies the built olympiad content (database, marks, lessons, stored papers) into a test's
// Data folder; false when the build has not written it.
bool copyOlympiadData(const QString &dataRoot);

// Runs `action`, which opens a real modal message box; a timer clicks the box's first button
// as soon as it shows. Returns the texts of the boxes closed that way.
QStringList closingMessageBoxes(const std::function<void()> &action);

}
