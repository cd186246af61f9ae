#pragma once

#include <QString>
#include <QStringList>

struct CatalogueEdition;

// The courseware's files: a lesson list per volume, Data/XML/Kejian_<code><volume>.xml, whose
// root's <list ChineseName="..."/> children are the entries (entry 0 the heading, an entry with
// "……" a unit heading that plays nothing), and a lesson movie per entry,
// Data/Lesson/<code><volume>_<entry + 1>.less. The underscore keeps volume 1 entry 11 apart from
// volume 11 entry 1.
namespace LessonList {

// The values of `attribute` of the document element's children named `element`, in document
// order (empty for a child without it). `ok` is false when the file cannot be read or parsed.
QStringList ReadListNames(const QString &fileName, const QString &element, const QString &attribute,
                          bool *ok = nullptr);

QString listName(const QString &code, int volume);                 // "Kejian_rj3"
QString listRelativePath(const QString &code, int volume);         // "XML/Kejian_rj3.xml"
QString lessonRelativePath(const QString &code, int volume, int entry);  // "Lesson/rj3_12.less"
QString listFile(const QString &code, int volume);                 // under the Data root
QString lessonFile(const QString &code, int volume, int entry);

bool isGroupHeading(const QString &entry);

// The entries a volume's list holds for the catalogue: the heading, then per unit its heading
// and one entry per section.
QStringList entriesFor(const CatalogueEdition &edition, int volume);
QString headingFor(const CatalogueEdition &edition, int volume);
QString unitHeading(int unit, const QString &unitName);

// The XML text of a list.
QByteArray listXml(const QStringList &entries);

}
