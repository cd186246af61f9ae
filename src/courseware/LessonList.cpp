/*
 * Names and reads the courseware files, and builds lesson lists from the catalogue. Paths are
 * formed from an edition code, a volume and an entry index. ReadListNames reads the entries back
 * from a list file, and listXml writes them in the same element and attribute shape. entriesFor
 * builds the expected entries: the heading first, then each unit's "……" heading followed by its
 * sections.
 */
#include "LessonList.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "AppPaths.h"
#include "GradeTerm.h"
#include "TextbookCatalogue.h"

namespace LessonList {

QStringList ReadListNames(const QString &fileName, const QString &element, const QString &attribute, bool *ok)
{
    // ok is cleared first, so each early return reports failure.
    if (ok)
        *ok = false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList names;
    // Depth 1 is the document element, so only its direct children, at depth 2, are collected;
    // deeper elements of the same name are skipped.
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            // Only the document element's own children count.
            if (depth == 2 && xml.name() == element)
                names << xml.attributes().value(attribute).toString();
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    // A parse error discards any names already collected.
    if (xml.hasError())
        return {};
    if (ok)
        *ok = true;
    return names;
}

QString listName(const QString &code, int volume)
{
    return QStringLiteral("Kejian_") + code + QString::number(volume);
}

QString listRelativePath(const QString &code, int volume)
{
    return QStringLiteral("XML/") + listName(code, volume) + QStringLiteral(".xml");
}

QString lessonRelativePath(const QString &code, int volume, int entry)
{
    // Entries are 0-based but files are numbered from 1: code "rj", volume 3, entry 11 gives
    // "Lesson/rj3_12.less".
    return QStringLiteral("Lesson/%1%2_%3.less").arg(code).arg(volume).arg(entry + 1);
}

QString listFile(const QString &code, int volume)
{
    return AppPaths::dataFile(listRelativePath(code, volume));
}

QString lessonFile(const QString &code, int volume, int entry)
{
    return AppPaths::dataFile(lessonRelativePath(code, volume, entry));
}

bool isGroupHeading(const QString &entry)
{
    // The marker that unitHeading appends; headingFor's text has none, so entry 0 is not caught by
    // this test.
    return entry.contains(QStringLiteral("……"));
}

QString headingFor(const CatalogueEdition &edition, int volume)
{
    QString shortEdition = edition.branch;
    shortEdition.remove(QStringLiteral("题库"));
    return shortEdition + QStringLiteral(" ") + GradeTerm::longName(volume) + QStringLiteral(" 同步课件");
}

QString unitHeading(int unit, const QString &unitName)
{
    static const QStringList digits{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                    QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六"),
                                    QStringLiteral("七"), QStringLiteral("八"), QStringLiteral("九"),
                                    QStringLiteral("十")};
    QString number;
    // Units 1–10 take one digit and 11–19 take 十 plus a digit (13 → 十三); 20 and above are written
    // in Arabic numerals.
    if (unit <= 10)
        number = digits.at(unit - 1);
    else if (unit < 20)
        number = QStringLiteral("十") + digits.at(unit - 11);
    else
        number = QString::number(unit);
    return QStringLiteral("第") + number + QStringLiteral("单元 ") + unitName + QStringLiteral("……");
}

QStringList entriesFor(const CatalogueEdition &edition, int volume)
{
    // Volumes are 1-based; a volume the edition lacks gives an empty list.
    if (volume < 1 || volume > edition.volumes.size())
        return {};
    QStringList entries{headingFor(edition, volume)};
    const QList<CatalogueUnit> &units = edition.volumes.at(volume - 1);
    for (int u = 0; u < units.size(); ++u) {
        entries << unitHeading(u + 1, units.at(u).name);
        for (const CatalogueSection &section : units.at(u).sections)
            entries << section.name;
    }
    return entries;
}

// The root is kejian, with one empty list element per entry carrying ChineseName, which is the
// shape loadList asks ReadListNames to read.
QByteArray listXml(const QStringList &entries)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("kejian"));
    for (const QString &entry : entries) {
        xml.writeEmptyElement(QStringLiteral("list"));
        xml.writeAttribute(QStringLiteral("ChineseName"), entry);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

}
