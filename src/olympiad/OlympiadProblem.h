#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the olympiad problems, free of widgets: how a blank is written, how the answers
// are kept, which sets a grade has and how a typed answer is marked.
namespace olympiad {

// Every blank of a problem text starts with this: a full-width left parenthesis and two spaces;
// more spaces and a full-width right parenthesis follow ("（    ）").
QString blankMarker();
// The blank as the content builder writes it.
QString blankText();

int blankCount(const QString &problemText);
// The answers of the blanks in order, from the 说明 field ("8|12").
QStringList splitAnswers(const QString &answers);
// A typed answer is right when it equals the expected one, spaces around either ignored.
bool answerMatches(const QString &typed, const QString &expected);

// One grade of training papers: its title and number of sets of twenty.
struct GradeSets
{
    int grade = 0;      // 1..6
    QString title;      // "三年级奥数综合训练"
    int sets = 0;       // 5, 5, 6, 5, 4, 4
};
const QList<GradeSets> &gradeSets();
// The grade whose title equals `caption` ("三年级奥数综合训练"); 0 when none does.
int gradeForTitle(const QString &caption);
// "一".."六" for 1..6; empty outside.
QString gradeNumeral(int grade);
// The number of problems a grade's table holds: 20 per set.
int problemCount(int grade);
// The first and last problem numbers of set k (1-based): 20k - 19 .. 20k.
int setFirst(int set);
int setLast(int set);

// The grade folder "book1".."book6" of a caption ("三年级奥数试卷" with suffix "年级奥数试卷");
// empty when the caption names no grade.
QString bookDirFor(const QString &caption, const QString &suffix);

}
