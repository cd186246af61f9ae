#pragma once

#include <QString>
#include <QStringList>

class QmlMovie;
class QObject;

namespace gamestest {

// Points the program at the built Data folder while it lives.
class BuiltData
{
public:
    BuiltData();
    ~BuiltData();
};

// Clicks the centre of the movie item named `objectName` with a real mouse click on the movie's
// QQuickWidget, then lets the queued command reach the screen. False when there is no such item.
bool clickMovieItem(QmlMovie *movie, const QString &objectName);

// Lets queued events run (commands from movies, deferred deletes); no waiting on a clock.
void settle(int rounds = 20);

// Closes the next real modal message box by a click on its button: Yes when `yes`, else the
// first button (OK / No). The texts of every box closed are appended to `seen`.
class ModalCloser
{
public:
    explicit ModalCloser(bool yes = false);
    ~ModalCloser();
    QStringList seen;

private:
    QObject *m_timer;
};

}
