/*
 * Checks courseware lessons against the textbook catalogue. run walks each edition profile and
 * volumes 1 to 12, compares each volume's lesson list with the catalogue's entries and loads every
 * lesson through lessonProblems. A lesson is loaded as a QML component in a shared engine,
 * created, has frame0 invoked and its book paged through, while a WarningCapture collects every
 * warning raised. Every problem becomes a Fault row; entry -1 marks a fault of the whole list,
 * volume 0 of the whole edition.
 */
#include "CoursewareCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "EditionProfile.h"
#include "LessonList.h"
#include "TextbookCatalogue.h"

namespace CoursewareCheck {
namespace {

// Gathers what Qt and QML report while it lives.
class WarningCapture
{
public:
    // Only one capture is current at a time; the previous handler is kept and restored on
    // destruction.
    WarningCapture() { s_current = this; m_previous = qInstallMessageHandler(&WarningCapture::handle); }
    ~WarningCapture() { qInstallMessageHandler(m_previous); s_current = nullptr; }
    QStringList warnings;

private:
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        // Debug and info messages are dropped; warnings and worse are kept.
        if (s_current && type != QtDebugMsg && type != QtInfoMsg)
            s_current->warnings.append(text);
    }
    static inline WarningCapture *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

QQmlEngine &engine()
{
    static QPointer<QQmlEngine> shared;
    if (!shared) {
        shared = new QQmlEngine(QCoreApplication::instance());
        // Engine warnings are resent through qWarning instead of being printed, so an active
        // WarningCapture collects them.
        shared->setOutputWarningsToStandardError(false);
        QObject::connect(shared, &QQmlEngine::warnings, shared, [](const QList<QQmlError> &errors) {
            for (const QQmlError &e : errors)
                qWarning("%s", qPrintable(e.toString()));
        });
    }
    return *shared;
}

}

QString Fault::toLine() const
{
    // One tab-separated line: edition, volume, entry, reason.
    return QStringList{edition, QString::number(volume), QString::number(entry), reason}.join(QLatin1Char('\t'));
}

QStringList lessonProblems(const QString &path)
{
    QFile file(path);
    // An unopenable file reports one problem and loads nothing.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("missing")};
    // Lives until the return, so warnings from loading, creating, paging and deleting the lesson
    // are all gathered.
    WarningCapture capture;
    const QFileInfo info(path);
    QQmlComponent component(&engine());
    // The URL names a file ending in _movie.qml beside the lesson, which sets the base against
    // which relative imports resolve.
    component.setData(file.readAll(), QUrl::fromLocalFile(info.absolutePath() + QLatin1Char('/')
                                                          + info.completeBaseName() + QStringLiteral("_movie.qml")));
    if (!component.isReady()) {
        QStringList out;
        for (const QQmlError &e : component.errors())
            out << e.toString();
        // A load failure without reported errors still yields one problem.
        return out.isEmpty() ? QStringList{QStringLiteral("does not load")} : out;
    }
    QObject *object = component.create();
    auto *root = qobject_cast<QQuickItem *>(object);
    if (!root) {
        delete object;
        return {QStringLiteral("the root is not an item")};
    }
    QStringList problems;
    if (root->metaObject()->indexOfSignal("fsCommand(QString,QString)") < 0
        || root->metaObject()->indexOfMethod("frame0()") < 0)
        problems << QStringLiteral("the root lacks fsCommand or frame0");
    // Runs even when frame0 is missing; the failed call is then only a warning.
    QMetaObject::invokeMethod(root, "frame0");
    if (auto *book = root->findChild<QObject *>(QStringLiteral("book"))) {
        const int pages = book->property("pageCount").toInt();
        if (pages < 2)
            problems << QStringLiteral("no pages");
        // Each page is visited, advanced twice and given a pass through the event loop, so errors
        // on any page surface as warnings.
        for (int page = 0; page < pages; ++page) {
            QMetaObject::invokeMethod(book, "goTo", Q_ARG(QVariant, page));
            QMetaObject::invokeMethod(book, "advance");
            QMetaObject::invokeMethod(book, "advance");
            QCoreApplication::processEvents();
        }
    } else {
        problems << QStringLiteral("no lesson book");
    }
    delete root;
    return problems + capture.warnings;
}

Result run(const TextbookCatalogue &catalogue, const QStringList &codes,
           const std::function<void(const QString &)> &progress)
{
    Result result;
    for (const EditionProfile &profile : EditionProfile::all()) {
        const QString code = profile.kejian.toLower();
        // An empty filter checks every edition; otherwise codes match regardless of case.
        if (!codes.isEmpty() && !codes.contains(code, Qt::CaseInsensitive))
            continue;
        const CatalogueEdition *edition = catalogue.edition(profile.name);
        if (!edition) {
            result.faults << Fault{code, 0, -1, QStringLiteral("the catalogue of %1 is missing").arg(profile.name)};
            continue;
        }
        for (int volume = 1; volume <= 12; ++volume) {
            // Every volume counts as a list, including those that cannot be read.
            ++result.lists;
            const QStringList expected = LessonList::entriesFor(*edition, volume);
            bool ok = false;
            const QStringList entries = LessonList::ReadListNames(LessonList::listFile(code, volume),
                                                                 QStringLiteral("list"), QStringLiteral("ChineseName"), &ok);
            if (!ok) {
                result.faults << Fault{code, volume, -1, QStringLiteral("the lesson list cannot be read")};
                continue;
            }
            if (entries != expected) {
                int at = 0;
                // Finds the first differing entry; when one list only extends the other, the index
                // is the shorter list's length and the missing side prints as nothing.
                while (at < entries.size() && at < expected.size() && entries.at(at) == expected.at(at))
                    ++at;
                result.faults << Fault{code, volume, at,
                                       QStringLiteral("the list says '%1' where the catalogue gives '%2'")
                                           .arg(entries.value(at), expected.value(at))};
            }
            // Entry 0 and group headings are not loaded as lessons.
            for (int i = 1; i < entries.size(); ++i) {
                if (LessonList::isGroupHeading(entries.at(i)))
                    continue;
                ++result.lessons;
                const QStringList problems = lessonProblems(LessonList::lessonFile(code, volume, i));
                if (!problems.isEmpty())
                    result.faults << Fault{code, volume, i, problems.join(QStringLiteral(" | "))};
            }
            if (progress)
                progress(QStringLiteral("%1%2: %3 entries").arg(code).arg(volume).arg(entries.size()));
        }
    }
    return result;
}

}
