/*
 * Runs the courseware check on the built data of one edition and expects no faults. It then
 * damages a copy of another edition in four ways and expects exactly four fault lines, in a fixed
 * order. Each line is tab separated: the edition code, the volume, the list entry index and then
 * the text. The index is -1 when the whole list fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>

#include "CoursewareCheck.h"
#include "CoursewareData.h"
#include "LessonList.h"
#include "TestSupport.h"
#include "TextbookCatalogue.h"

TEST(CoursewareCheck, TheBuiltCoursewareOfAnEditionPasses)
{
    testsupport::TempDataRoot root;
    copyBuiltCourseware(root);
    // The second argument names the edition codes to check. The catalogue supplies their volumes
    // and sections, and the files are read from the temporary copy made above.
    const CoursewareCheck::Result r = CoursewareCheck::run(TextbookCatalogue::instance(), {QStringLiteral("bsd")});
    QStringList lines;
    for (const CoursewareCheck::Fault &f : r.faults)
        lines << f.toLine();
    EXPECT_TRUE(lines.isEmpty()) << lines.join(QLatin1Char('\n')).toStdString();
    // Twelve lists match volumes 1 to 12. Every section of the edition's catalogue must be counted
    // once as a checked lesson.
    EXPECT_EQ(r.lists, 12);
    EXPECT_EQ(r.lessons, TextbookCatalogue::instance().edition(QStringLiteral("北京师范大学出版社"))->sectionCount());
}

TEST(CoursewareCheck, WrongEntriesBrokenAndMissingLessonsAreReported)
{
    testsupport::TempDataRoot root;
    copyBuiltCourseware(root);
    const CatalogueEdition *rj = TextbookCatalogue::instance().edition(QStringLiteral("人民教育出版社"));
    ASSERT_NE(rj, nullptr);
    QStringList entries = LessonList::entriesFor(*rj, 2);
    // Renaming entry 3 of volume 2's list makes it disagree with the lesson behind it. It comes
    // back as "rj 2 3 the list says '…'".
    entries[3] = QStringLiteral("走错的一课");
    root.writeFile(LessonList::listRelativePath(QStringLiteral("rj"), 2), LessonList::listXml(entries));
    // A binding to a name that does not exist warns; a lesson of volume 3 goes missing.
    root.writeFile(LessonList::lessonRelativePath(QStringLiteral("rj"), 1, 2),
                   "import QtQuick\nimport \"../systxt/qml\"\nItem { width: 640; height: 480\n"
                   " signal fsCommand(string command, string args)\n function frame0() {}\n"
                   " LessonBook { objectName: \"book\"; title: nothing.here; pages: [{ kind: \"try\", question: \"1\", answer: \"1\" }] } }\n");
    // Deleting lesson 2 of volume 3 must produce the bare text "missing" for that entry.
    QFile::remove(root.path(LessonList::lessonRelativePath(QStringLiteral("rj"), 3, 2)));
    // A list cut off inside an attribute cannot be parsed. Volume 4 is therefore reported once,
    // with index -1, instead of lesson by lesson.
    root.writeFile(LessonList::listRelativePath(QStringLiteral("rj"), 4), "<kejian><list ChineseName=");

    const CoursewareCheck::Result r = CoursewareCheck::run(TextbookCatalogue::instance(), {QStringLiteral("rj")});
    QStringList lines;
    for (const CoursewareCheck::Fault &f : r.faults)
        lines << f.toLine();
    const QString all = lines.join(QLatin1Char('\n'));
    // The lines come in volume order. The binding warning of volume 1 is first even though that
    // lesson was written after the list of volume 2 was edited.
    ASSERT_EQ(lines.size(), 4) << all.toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("rj\t1\t2\t"))) << all.toStdString();
    EXPECT_TRUE(lines.at(0).contains(QStringLiteral("nothing"))) << all.toStdString();
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("rj\t2\t3\tthe list says '走错的一课'"))) << all.toStdString();
    EXPECT_EQ(lines.at(2), QStringLiteral("rj\t3\t2\tmissing"));
    EXPECT_EQ(lines.at(3), QStringLiteral("rj\t4\t-1\tthe lesson list cannot be read"));
}
