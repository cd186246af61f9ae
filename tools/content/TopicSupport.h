#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "Random.h"

// What a topic generator hands the paper composer: one fact with a blank, its answer, wrong
// answers that look right, a hint and an optional picture. The composer turns a fact into a
// fill-in, choice or true/false question.
namespace bank {

enum FactForm { FormFill = 1, FormChoice = 2, FormJudge = 4, FormAll = 7 };

struct Fact
{
    // The question; each "{}" is a blank. Fill-in and choice show "（　　）" there; the true/false
    // form writes a value into the single blank and asks whether the sentence is right.
    QString stem;
    // The canonical fill-in answer; several blanks are answered in order, joined by "，".
    QString answer;
    // Plausible wrong answers, distinct from the answer (choice options, false statements).
    QStringList wrong;
    QString hint;
    int level = 1;         // 1 (easiest) .. 5, orders the questions of a paper
    int forms = FormAll;   // the forms the fact reads well in
    // The answers are fractions written "a÷b": options become stacked fractions with the bar "──",
    // a true/false sentence writes them "a/b".
    bool fraction = false;
    QByteArray picture;
    // Only for the choice form, when the question reads better asked differently.
    QString choiceStem;
    // Only for the true/false form: the sentence with "{}" where the value goes.
    QString judgeStem;
    // The wrong values a true/false sentence may state, when not every wrong choice reads naturally
    // as a claim ("135＝927"); empty: any of `wrong`.
    QStringList judgeWrong;
    bool valid() const { return !stem.isEmpty() && !answer.isEmpty(); }
};

// Where a generator is used: the volume (1..12) and the section it writes for.
struct TopicContext
{
    int volume = 1;
    // The section's name followed by the catalogue's words for its idea, when it has any.
    QString sectionName;
    QString unitName;
    // The section's name alone, when an idea follows it in sectionName.
    QString ownName = {};
    int grade() const { return (volume + 1) / 2; }
    // True when the section's own name is exactly this.
    bool named(const QString &name) const { return (ownName.isEmpty() ? sectionName : ownName) == name; }
    // True when the section's or unit's name contains any of the words.
    bool about(std::initializer_list<const char16_t *> words) const;
    bool sectionAbout(std::initializer_list<const char16_t *> words) const;
};

using TopicGenerator = std::function<Fact(Random &, const TopicContext &)>;

using TopicTable = QHash<QString, TopicGenerator>;

// The generator of a topic id; an empty function when there is none.
TopicGenerator topicGenerator(const QString &id);
QStringList topicIds();

// Each Topic*.cpp file adds its generators (called once, by topicGenerator()).
void addNumberTopics(TopicTable &t);
void addMulDivTopics(TopicTable &t);
void addFractionTopics(TopicTable &t);
void addMeasureTopics(TopicTable &t);
void addGeometryTopics(TopicTable &t);
void addStatsTopics(TopicTable &t);
void addReasoningTopics(TopicTable &t);
void addStrategyTopics(TopicTable &t);

// Questions in further forms for the topics whose sections need them (word problems, missing
// numbers, comparisons, the section's own rule), drawn beside the topic's own questions.
void addMoreForms(TopicTable &t);

// The numbers a section of sums and differences works with: its largest number, two addends
// (carrying as its name says) and a minuend with its subtrahend (borrowing as its name says).
int sectionNumberLimit(const TopicContext &c);
std::pair<int, int> sectionAddends(Random &r, const TopicContext &c);
std::pair<int, int> sectionSubtraction(Random &r, const TopicContext &c);

// Helpers shared by the generators.
// Drops wrong answers that are empty, repeat each other or repeat the answer.
void dropRepeatedWrongs(Fact &f);
// "在（　　）里填上“＞”“＜”或“＝”：left（　　）right" where left and right are worth l and r; the
// other two signs are the wrong answers, and true/false asks about "left sign right".
Fact relationFact(const QString &left, const QString &right, long long l, long long r, int level, const QString &hint);
QString num(long long n);          // "－5" for negatives, ASCII digits
// A decimal with `scale` digits after the point given as an integer count of 10^-scale
// (dec(325, 2) == "3.25"), trailing zeros dropped.
QString dec(long long scaled, int scale);
// A fraction answer "a÷b" in lowest terms; a whole number when b divides a.
QString frac(long long a, long long b);
// The same fraction as shown inside a sentence: "a/b" (or the whole number).
QString fracInline(long long a, long long b);
long long gcd(long long a, long long b);
// Distinct wrong integers near n (n ± small steps, n ± 10, swapped digits), all >= minimum.
QStringList nearWrongs(Random &r, long long n, int count = 3, long long minimum = 0);
// Picks one element.
template <typename T> const T &pick(Random &r, const QList<T> &list) { return list.at(r.below(int(list.size()))); }
QString pickText(Random &r, const QStringList &list);
// Chinese numerals for small numbers ("二十一") and for multiplication rhymes.
QString chineseNumber(long long n);
// Up to 4 digit numbers read aloud in Chinese, "3050" -> "三千零五十".
QString readNumber(long long n);
// A name for a child in a word problem.
QString childName(Random &r);
// The remainder against the divisor: what it can be, and the largest it can be.
Fact remainderAgainstDivisor(Random &r);

}
