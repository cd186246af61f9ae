/*
 * Checks that every figure drawing's counted answer matches its stored one. Then, for each archive
 * name, it writes that archive's pictures and a .qrc list into a fresh temporary folder and runs
 * rcc to pack them into a binary resource file in the Data folder. Any mismatch, write failure or
 * rcc failure stops the step.
 */
#include "BuildStep.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include "FigureDrawings.h"
#include "GamePictures.h"

// Writes the game screens' picture archives (Data/bgshow.dll, sys1..3.dll, cjpx.dll): each a Qt
// binary resource file made by rcc, holding the pictures as ":/<type>/<name>". Before writing,
// every figure drawing's own geometry is counted again and must give the answer the screen uses.
static bool buildGamePictures(const BuildContext &ctx)
{
    QTextStream err(stderr);
    // countedAnswer is computed a second time only to print the message when a figure fails.
    for (const FigureDrawing &d : figureDrawings()) {
        if (countedAnswer(d) != d.answer) {
            err << "figure " << d.pictureName() << " of level " << d.level << " counts " << countedAnswer(d)
                << ", not " << d.answer << '\n';
            return false;
        }
    }
    for (const QString &archive : gamepictures::archiveNames()) {
        QTemporaryDir work;
        if (!work.isValid()) {
            err << "no temporary folder for " << archive << '\n';
            return false;
        }
        // File entries are relative to the work folder, which becomes rcc's working directory, so
        // each picture gets the resource path /<type>/<name> under the "/" prefix.
        QString qrc = QStringLiteral("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
        for (const gamepictures::Picture &picture : gamepictures::archivePictures(archive)) {
            const QString relative = picture.type + QLatin1Char('/') + picture.name;
            // Creates the type sub-folder; repeated calls for the same type do nothing.
            QDir(work.path()).mkpath(picture.type);
            QFile file(work.filePath(relative));
            // A short write counts as a failure, just like a failed open.
            if (!file.open(QIODevice::WriteOnly) || file.write(picture.bytes) != picture.bytes.size()) {
                err << "cannot write picture " << relative << '\n';
                return false;
            }
            qrc += QStringLiteral("<file>%1</file>\n").arg(relative);
        }
        qrc += QStringLiteral("</qresource>\n</RCC>\n");
        QFile list(work.filePath(QStringLiteral("pictures.qrc")));
        if (!list.open(QIODevice::WriteOnly) || list.write(qrc.toUtf8()) < 0) {
            err << "cannot write the list of " << archive << '\n';
            return false;
        }
        // Closed before rcc runs so the list is fully on disk.
        list.close();
        const QString target = ctx.dataDir + QLatin1Char('/') + archive;
        // The old archive is removed first so a failed rcc run leaves no stale file behind.
        QFile::remove(target);
        QProcess rcc;
        rcc.setWorkingDirectory(work.path());
        rcc.start(QStringLiteral(QORIVO_RCC), {QStringLiteral("--binary"), QStringLiteral("--no-compress"), QStringLiteral("-o"), target,
                                               QStringLiteral("pictures.qrc")});
        // Waits up to 120 seconds. A timeout or a nonzero exit code fails the step, and the
        // temporary folder is removed when work goes out of scope.
        if (!rcc.waitForFinished(120000) || rcc.exitCode() != 0) {
            err << "rcc failed for " << archive << ": " << rcc.readAllStandardError() << '\n';
            return false;
        }
    }
    return true;
}

static BuildStepRegistration registration{{QStringLiteral("game pictures"), 40, &buildGamePictures}};
