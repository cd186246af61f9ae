/*
 * Implements the widget-free rules for olympiad problems: counting blanks by occurrences of the
 * marker, splitting the answer field on '|', comparing trimmed answers, and a per-grade table that
 * maps titles, numerals, set counts and book folders. The grade table is built once, on first use,
 * and gradeForTitle and problemCount read the same rows.
 */
#include "OlympiadProblem.h"

namespace olympiad {

QString blankMarker()
{
    return QStringLiteral("（  ");
}

QString blankText()
{
    return QStringLiteral("（    ）");
}

int blankCount(const QString &problemText)
{
    return problemText.count(blankMarker());
}

QStringList splitAnswers(const QString &answers)
{
    // A field of only spaces yields no answers rather than one empty answer; "8|12" yields two.
    if (answers.trimmed().isEmpty())
        return {};
    return answers.split(QLatin1Char('|'));
}

bool answerMatches(const QString &typed, const QString &expected)
{
    return typed.trimmed() == expected.trimmed();
}

const QList<GradeSets> &gradeSets()
{
    static const QList<GradeSets> rows{
        {1, QStringLiteral("一年级奥数综合训练"), 5}, {2, QStringLiteral("二年级奥数综合训练"), 5},
        {3, QStringLiteral("三年级奥数综合训练"), 6}, {4, QStringLiteral("四年级奥数综合训练"), 5},
        {5, QStringLiteral("五年级奥数综合训练"), 4}, {6, QStringLiteral("六年级奥数综合训练"), 4},
    };
    return rows;
}

int gradeForTitle(const QString &caption)
{
    for (const GradeSets &g : gradeSets())
        if (g.title == caption)
            return g.grade;
    return 0;
}

QString gradeNumeral(int grade)
{
    static const QStringList numerals{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                      QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
    // Any grade outside 1..6 returns an empty string, so bookDirFor never matches on it.
    return grade >= 1 && grade <= 6 ? numerals.at(grade - 1) : QString();
}

int problemCount(int grade)
{
    for (const GradeSets &g : gradeSets())
        if (g.grade == grade)
            return 20 * g.sets;
    return 0;
}

int setFirst(int set)
{
    // Sets are numbered from 1, so set 3 covers problems 41..60.
    return 20 * set - 19;
}

int setLast(int set)
{
    return 20 * set;
}

QString bookDirFor(const QString &caption, const QString &suffix)
{
    // The caption is rebuilt for each grade: "三" + "年级奥数试卷" matches at g = 3 and gives "book3".
    for (int g = 1; g <= 6; ++g)
        if (caption == gradeNumeral(g) + suffix)
            return QStringLiteral("book%1").arg(g);
    return {};
}

}
