/*
 * Prepares olympiad test data and answers real modal message boxes. copyOlympiadData copies three
 * fixed files and every file under the ASLiti and ASTest folders of the built data root into a
 * test's data root. closingMessageBoxes runs an action while a zero-interval timer presses the
 * first button of each visible modal message box and keeps its text.
 */
#include "OlympiadFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"

namespace olympiadtest {

bool copyOlympiadData(const QString &dataRoot)
{
    const QString built = testsupport::builtDataRoot();
    QStringList files{QStringLiteral("zstz.mth"), QStringLiteral("dsmall.png"), QStringLiteral("csmall.png")};
    for (const QString &folder : {QStringLiteral("ASLiti"), QStringLiteral("ASTest")}) {
        QDirIterator it(built + QLatin1Char('/') + folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(built).relativeFilePath(it.next());
    }
    for (const QString &f : std::as_const(files)) {
        const QString to = dataRoot + QLatin1Char('/') + f;
        QDir().mkpath(QFileInfo(to).absolutePath());
        // QFile::copy does not overwrite, so any earlier copy is removed first.
        QFile::remove(to);
        if (!QFile::copy(built + QLatin1Char('/') + f, to))
            return false;
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    // The three fixed names alone give 3, so true needs at least one file from the two folders.
    return files.size() > 3;
}

QStringList closingMessageBoxes(const std::function<void()> &action)
{
    QStringList texts;
    QTimer timer;
    // Interval 0 fires on every pass of the event loop, including the loop that a modal box runs.
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->buttons().isEmpty())
            return;
        texts << box->text();
        QAbstractButton *button = box->buttons().first();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    });
    timer.start();
    action();
    timer.stop();
    return texts;
}

}
