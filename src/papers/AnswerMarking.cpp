/*
 * Turns typed answers into comparable forms and marks papers with them. canonicalFillIn normalises
 * characters; comparable further folds brackets, separators and mixed numbers; isAccepted compares
 * the typed answer, and its "、"-as-slash variant, with the stored answer and its alternatives in
 * that form; markPaper runs isAccepted per question and totals the counts, the score and the
 * wrong-number text. The remaining helpers convert between check states and stored answer text,
 * and decide when a fraction is shown with "/". The only shared state is the function-local static
 * table and regular expressions.
 */
#include "AnswerMarking.h"

#include <QRegularExpression>

QString ReplaceUpTo20(const QString &source, const QString &pattern, const QString &replacement)
{
    QString text = source;
    // An empty pattern would match at position 0 on every round, so the source is returned
    // unchanged.
    if (pattern.isEmpty())
        return text;
    // Because each round searches from the start again, a replacement that itself contains the
    // pattern is matched again; the cap stops that after 20 rounds.
    for (int i = 0; i < 20; ++i) {
        const qsizetype at = text.indexOf(pattern);
        if (at < 0)
            break;
        text.replace(at, pattern.size(), replacement);
    }
    return text;
}

namespace AnswerMarking {

bool isSingleLine(const QString &typed)
{
    return !typed.contains(QLatin1Char('\n')) && !typed.contains(QLatin1Char('\r'));
}

QString canonicalFillIn(const QString &typed)
{
    // The steps run in order, each on the previous result, so ASCII ":" and full-width "：" both
    // end as "∶". Each step inherits ReplaceUpTo20's cap, so a 21st comma stays ASCII.
    static const struct { const char16_t *from; const char16_t *to; } chain[] = {
        {u",", u"，"}, {u":", u"∶"}, {u"-", u"－"}, {u"+", u"＋"}, {u"=", u"＝"}, {u"*", u"×"},
        {u"：", u"∶"}, {u"/", u"÷"}, {u"％", u"%"}, {u">", u"＞"}, {u"<", u"＜"},
        {u"１", u"1"}, {u"２", u"2"}, {u"３", u"3"}, {u"４", u"4"}, {u"５", u"5"},
        {u"６", u"6"}, {u"７", u"7"}, {u"８", u"8"}, {u"９", u"9"}, {u"０", u"0"}, {u"。", u"."},
    };
    QString text = typed;
    for (const auto &step : chain)
        text = ReplaceUpTo20(text, QString::fromUtf16(step.from), QString::fromUtf16(step.to));
    if (isSingleLine(text)) {
        qsizetype begin = 0, end = text.size();
        // Only code points up to 32 are trimmed: ASCII spaces, tabs and control characters go,
        // while an ideographic space stays. Example: " 12\t" becomes "12".
        while (begin < end && text.at(begin).unicode() <= 32)
            ++begin;
        while (end > begin && text.at(end - 1).unicode() <= 32)
            --end;
        text = text.mid(begin, end - begin);
    }
    return text;
}

bool IsRight(const QString &stored, const QString &answer)
{
    return stored == answer;
}

QStringList alternativeForms(const QString &alternatives)
{
    QStringList forms;
    for (const QString &line : alternatives.split(QLatin1Char('\n'))) {
        const QString form = line.trimmed();
        // Blank lines and repeated forms are dropped, and the first order is kept.
        if (!form.isEmpty() && !forms.contains(form))
            forms << form;
    }
    return forms;
}

QString comparable(const QString &text)
{
    QString t = canonicalFillIn(text);
    // CR and LF become spaces here so that the separator pattern below folds line breaks like any
    // other gap.
    t.replace(u'（', u'(').replace(u'）', u')').replace(u'．', u'.').replace(u'\r', u' ').replace(u'\n', u' ');
    t.replace(u'\u3000', u' ');
    // Separators between blanks: any run of them counts as one "，".
    static const QRegularExpression separators(QStringLiteral("[，、；;,\\s]+"));
    // Example: "3 、 5" becomes "3，5"; an ASCII comma was already turned into "，" by the canonical
    // chain.
    t.replace(separators, QStringLiteral("，"));
    // A space inside a bracket separates nothing.
    t.replace(QStringLiteral("(，"), QStringLiteral("(")).replace(QStringLiteral("，)"), QStringLiteral(")"));
    while (t.startsWith(u'，'))
        t.remove(0, 1);
    while (t.endsWith(u'，'))
        t.chop(1);
    // A whole number and a fraction side by side: a mixed number.
    static const QRegularExpression mixed(QStringLiteral("^(－?\\d+)，(\\d+÷\\d+)$"));
    // Only a whole string of exactly two parts is joined. Example: "3 1÷2" becomes "3，1÷2" and
    // then "3又1÷2"; "1，2，1÷2" is left alone.
    t.replace(mixed, QStringLiteral("\\1又\\2"));
    return t;
}

bool isAccepted(const QString &typed, const QString &answer, const QString &alternatives)
{
    // The exact match runs before any trimming, so an empty typed answer passes only here, and
    // only against an empty solution.
    if (IsRight(typed, answer))
        return true;
    if (typed.trimmed().isEmpty() || answer.isEmpty())
        return false;
    QStringList typedForms{comparable(typed)};
    // "、" is what a Chinese input method types for "/" between two numbers.
    static const QRegularExpression slash(QStringLiteral("(\\d)\\s*、\\s*(\\d)"));
    QString asFraction = typed;
    // Example: "9、28" becomes "9÷28"; both it and the untouched form are tried against every
    // wanted form.
    asFraction.replace(slash, QStringLiteral("\\1÷\\2"));
    if (asFraction != typed)
        typedForms << comparable(asFraction);
    QStringList forms{answer};
    forms += alternativeForms(alternatives);
    for (const QString &form : std::as_const(forms)) {
        const QString want = comparable(form);
        // A form that folds to nothing is skipped, so an all-separator alternative cannot match an
        // empty typed form.
        if (!want.isEmpty() && typedForms.contains(want))
            return true;
    }
    return false;
}

namespace {
const QRegularExpression &fractionToken()
{
    // The look-arounds stop a token from starting or ending inside a longer number or decimal:
    // "1.5÷2" holds no token.
    static const QRegularExpression token(QStringLiteral("(?<![\\d.])(\\d+又)?\\d+÷\\d+(?![\\d.])"));
    return token;
}
}

bool isFractionAnswer(const QString &question, const QString &answer)
{
    // Any of these words in the question means a division is asked for, so the answer is never
    // treated as a fraction.
    for (const char16_t *word : {u"算式", u"列式", u"商", u"除法", u"余数"})
        if (question.contains(QString::fromUtf16(word)))
            return false;
    // Each "，"-separated part must be either a whole signed fraction or mixed number, or text with
    // no "÷": "1÷2，3" passes, while "6÷3＝2" fails.
    static const QRegularExpression whole(QStringLiteral("^(－?(\\d+又)?\\d+÷\\d+|[^÷]*)(，(－?(\\d+又)?\\d+÷\\d+|[^÷，]*))*$"));
    return answer.contains(fractionToken()) && whole.match(answer).hasMatch();
}

QString displayAnswer(const QString &question, const QString &answer)
{
    if (!isFractionAnswer(question, answer))
        return answer;
    QString shown = answer;
    // Every "÷" changes, including the one in a mixed number: "3又1÷2" shows as "3又1/2".
    return shown.replace(u'÷', u'/');
}

int scoreFixedPaper(int right, int total)
{
    // Integer division truncates: 2 right of 3 gives 66.
    return total > 0 ? right * 100 / total : 0;
}

QString choiceAnswer(int checkedOption)
{
    if (checkedOption < 0 || checkedOption > 3)
        return {};
    return QString(QChar(u'A' + checkedOption));
}

QString trueFalseAnswer(bool rightChecked, bool wrongChecked)
{
    // When both boxes are checked, "√" wins.
    if (rightChecked)
        return QStringLiteral("√");
    if (wrongChecked)
        return QStringLiteral("×");
    return {};
}

int choiceIndex(const QString &stored)
{
    if (stored.size() != 1)
        return -1;
    const char16_t c = stored.at(0).unicode();
    return c >= u'A' && c <= u'D' ? int(c - u'A') : -1;
}

void appendWrongNumber(QString &text, int wrongSoFar, int number)
{
    // A line break goes before the 7th, 13th, 19th and later such wrong numbers, never before the
    // first.
    if (wrongSoFar > 1 && wrongSoFar % 6 == 1)
        text += QLatin1Char('\r');
    if (number > 9)
        text += QString::number(number) + QLatin1Char(',');
    else
        text += QLatin1Char(' ') + QString::number(number) + QLatin1Char(',');
}

MarkedPaper markPaper(PaperKind kind, const QStringList &answers, const QStringList &solutions, const QList<int> &points,
                      const QStringList &alternatives)
{
    MarkedPaper out;
    // The solutions decide the question count; a missing answer or alternative reads as empty
    // through value(), and a missing point as 0.
    const qsizetype n = solutions.size();
    int pointSum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const bool ok = isAccepted(answers.value(i), solutions.at(i), alternatives.value(i));
        out.right.append(ok);
        if (ok) {
            ++out.rightCount;
            if (kind == PaperKind::WholeSection)
                pointSum += points.value(i);
        } else {
            ++out.wrongCount;
            // Question numbers are 1-based: index 0 is written as " 1,".
            appendWrongNumber(out.wrongNumbers, out.wrongCount, int(i + 1));
        }
    }
    out.score = kind == PaperKind::WholeSection ? pointSum : scoreFixedPaper(out.rightCount, int(n));
    return out;
}

}
