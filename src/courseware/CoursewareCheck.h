#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TextbookCatalogue;

// Checks the courseware of the Data folder against the textbook catalogue: every volume's lesson
// list must hold the entries the catalogue gives, and every lesson movie must load, with each of
// its pages, in an offscreen QML engine without a warning. Needs a QGuiApplication.
namespace CoursewareCheck {

struct Fault
{
    QString edition;   // courseware code: rj, sj, bsd
    int volume = 0;
    int entry = -1;    // -1 for a fault of the whole list
    QString reason;

    QString toLine() const;  // tab-separated: edition, volume, entry, reason
};

struct Result
{
    int lists = 0;
    int lessons = 0;
    QList<Fault> faults;
};

// `codes` limits the check to those editions (all three when empty).
Result run(const TextbookCatalogue &catalogue, const QStringList &codes = {},
           const std::function<void(const QString &)> &progress = {});

// Loads one lesson movie and turns each of its pages; the warnings and errors it gave.
QStringList lessonProblems(const QString &path);

}
