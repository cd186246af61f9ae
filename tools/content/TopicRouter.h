#pragma once

#include <QString>
#include <QStringList>

// Which topic generators write the questions of a section: chosen from the words of the
// section's name, then of its unit's name, then by the volume alone.
namespace bank {

struct TopicChoice
{
    QStringList topics;   // topic ids, drawn from in turn
    QString matchedBy;    // "table", "section", "unit" or "volume": how the choice was made
};

TopicChoice topicsFor(int volume, const QString &unitName, const QString &sectionName);
struct SectionInfo;
// The catalogue's own topics for the section when it names them ("table"); else by the name and
// idea of the section, then its unit's name, then the volume.
TopicChoice topicsFor(const SectionInfo &section);

// The mixed topics of a volume, used where a section's name says nothing more specific
// (reviews, playful titles) and to fill papers whose own topics run short.
QStringList volumeTopics(int volume);

}
