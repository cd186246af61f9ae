/*
 * Builds each edition's per-volume lesson lists and lesson movies from the catalogue and the
 * courseware topic files. Every topic file is loaded and checked for arithmetic faults first, and
 * any loading or arithmetic problem stops the step before a file is written. One LessonPlanner,
 * built from all the topic files, then plans each section in catalogue order, and each plan is
 * rendered to a numbered lesson file. The entry number starts after the list heading's overview
 * and also steps past each unit heading. A summary counts the plans by the level that supplied
 * their examples.
 */
#include "BuildStep.h"

#include <QDir>
#include <QMap>
#include <QTextStream>

#include "ContentPaths.h"
#include "LessonList.h"
#include "LessonText.h"
#include "TextbookCatalogue.h"

// The courseware: per edition and volume the lesson list (Data/XML/Kejian_<code><volume>.xml)
// and a lesson movie for every section (Data/Lesson/<code><volume>_<entry>.less), written from the
// topic files of content/courseware/, plus an overview movie for each list's heading.
static bool buildCourseware(const BuildContext &ctx)
{
    QTextStream err(stderr);
    QStringList errors;
    // Catalogue and topic loading errors share one list, so either kind stops the step.
    const TextbookCatalogue catalogue =
        TextbookCatalogue::loadFromFolder(ctx.contentDir + QStringLiteral("/catalogue"), &errors);
    const QList<lessons::TopicFile> files =
        lessons::loadTopicFolder(ctx.contentDir + QStringLiteral("/courseware"), errors);
    for (const lessons::TopicFile &f : files)
        errors << lessons::arithmeticFaults(f);
    if (!errors.isEmpty()) {
        for (const QString &e : std::as_const(errors))
            err << "courseware: " << e << '\n';
        return false;
    }

    // Both folders are made before any write; mkpath does nothing when they already exist.
    QDir().mkpath(ctx.dataDir + QStringLiteral("/XML"));
    QDir().mkpath(ctx.dataDir + QStringLiteral("/Lesson"));
    lessons::LessonPlanner planner(files);
    QMap<QString, int> matched;
    int lessonCount = 0;
    for (const CatalogueEdition &edition : catalogue.editions()) {
        // Volumes are numbered from 1 in the file names, so volume - 1 indexes edition.volumes.
        for (int volume = 1; volume <= edition.volumes.size(); ++volume) {
            const QStringList entries = LessonList::entriesFor(edition, volume);
            bool ok = content::writeFile(ctx.dataDir + QLatin1Char('/') + LessonList::listRelativePath(edition.code, volume),
                                         LessonList::listXml(entries));
            QStringList unitNames;
            for (const CatalogueUnit &u : edition.volumes.at(volume - 1))
                unitNames << u.name;
            // Entry 0 is the overview movie, titled from the list's first entry, so entriesFor
            // must return at least one entry.
            ok = ok && content::writeFile(ctx.dataDir + QLatin1Char('/') + LessonList::lessonRelativePath(edition.code, volume, 0),
                                          lessons::overviewQml(entries.first(), unitNames));
            // Numbering trace: a unit A with two sections and a unit B with one give A's heading
            // 1, its sections 2 and 3, B's heading 4 and its section 5.
            int entry = 1;
            for (const CatalogueUnit &unit : edition.volumes.at(volume - 1)) {
                ++entry;  // the unit's heading plays nothing
                for (const CatalogueSection &section : unit.sections) {
                    const lessons::SectionPlace place{edition.name, volume, unit.name, section.name};
                    lessons::LessonPlan plan;
                    QString why;
                    // A section the planner cannot place stops the whole step at once, even though
                    // earlier volumes' files are already written.
                    if (!planner.plan(place, plan, &why)) {
                        err << "courseware: " << edition.code << volume << ' ' << unit.name << " / " << section.name
                            << ": " << why << '\n';
                        return false;
                    }
                    // Tallied for the closing summary, which reports only the six keys it names.
                    ++matched[plan.matchedBy];
                    // Because of ok &&, writes after the first failure in a volume are skipped
                    // while planning continues; the failure is reported once per volume below.
                    ok = ok && content::writeFile(ctx.dataDir + QLatin1Char('/')
                                                      + LessonList::lessonRelativePath(edition.code, volume, entry),
                                                  lessons::lessonQml(place, plan));
                    ++entry;
                    ++lessonCount;
                }
            }
            if (!ok) {
                err << "courseware: cannot write the files of " << edition.code << volume << '\n';
                return false;
            }
        }
    }
    err << "  courseware: " << lessonCount << " lessons (examples by section " << matched.value(QStringLiteral("section"))
        << ", unit " << matched.value(QStringLiteral("unit")) << ", topic " << matched.value(QStringLiteral("topic"))
        << ", file " << matched.value(QStringLiteral("file")) << ", other " << matched.value(QStringLiteral("other"))
        << ", volume " << matched.value(QStringLiteral("volume")) << ")\n";
    return true;
}

static BuildStepRegistration registration{{QStringLiteral("courseware"), 45, &buildCourseware}};
