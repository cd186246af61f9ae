#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Random;

// The number rows of the find-the-pattern screen: five sequences per group, each with one visible
// term hidden for the pupil to fill in. Pure logic; the screen only shows what is built here.

enum class PatternRange { Within20 = 0, Within100 = 1, Over100 = 2 };
enum class PatternLevel { Normal = 0, Hard = 1 };

// The rule a row follows. Every row is one of these; the parameters a rule needs beyond its terms
// are kept in PatternRow::params (listed per rule).
enum class PatternRule {
    Arithmetic,          // equal differences
    Squares,             // e², (e+1)², ...
    Period,              // params: {period}; repeats every 2 or 3 terms
    PairedSum,           // params: {total}; t1 + t2 = t3 + t4 = ... = total
    FallThenOnes,        // one drop, then every term 1 less than the one before
    ChangingDifference,  // the differences themselves change by a fixed amount
    SquareSteps,         // t(i+1) - t(i) = i × i
    Geometric,           // params: {ratio, +1 rising / -1 falling}; each term ratio times (or a ratio-th of) the last
    SumRule,             // t(i) = t(i-1) + t(i-2)
    DifferenceRule,      // t(i) = t(i+1) + t(i+2): each term minus the next is the one after
    Interleaved,         // params: {step}; odd positions rise by step, even positions fall by step
    ConstantPairs,       // params: {gap}; t2 - t1 = t4 - t3 = ... = gap
    LinearRecurrence,    // params: {factor, addend}; t(i) = factor × t(i-1) + addend (addend may be negative)
};

struct PatternRow
{
    QChar role;                // 'A' .. 'E'
    PatternRule rule = PatternRule::Arithmetic;
    QList<qint64> params;
    QList<qint64> terms;       // the visible terms, positions 1 .. terms.size()
    int hidden = 1;            // 1-based position of the term hidden behind the answer box
    QString answer;            // the hidden term as text
    QString hint;              // "第n题：..." at 稍难, empty at 一般
};

struct PatternGroup
{
    PatternRange range = PatternRange::Within20;
    PatternLevel level = PatternLevel::Normal;
    std::array<PatternRow, 5> rows;   // rows 1 .. 5 from the top
};

// Draws the row roles and builds all five rows, hiding one visible term in each.
PatternGroup buildPatternGroup(Random &random, PatternRange range, PatternLevel level);

// Milliseconds per step of the progress bar: the whole bar takes 101 steps.
int patternTimerInterval(PatternRange range, PatternLevel level);

// "本组用时：00:mm:ss" followed by four spaces; minutes keep their last two digits.
QString patternClockLine(int seconds);

struct PatternMarking
{
    std::array<bool, 5> right{};
    std::array<QString, 5> results;   // "√ " for a right row, the hidden term for a wrong one
    int total = 0;                    // 20 points a right row
};

// Marks the five box texts (trimmed, compared as text: "07" is not 7).
PatternMarking markPatternAnswers(const PatternGroup &group, const QStringList &boxTexts);

// The effect played for a total, a name under Data/bgsnd/.
QString patternScoreSound(int total);

// The score pictures shown for a total: "img01", "img02" (0 at the middle and right places),
// "img1", "img2", "img4", "img6", "img8" (a digit at the left or middle place) and "imgdx" (the
// underline), in that naming.
QStringList patternScorePictures(int total);

QString patternRangeName(PatternRange range);   // "20以内", "100以内", "100以上"
QString patternLevelName(PatternLevel level);   // "一般", "稍难"
