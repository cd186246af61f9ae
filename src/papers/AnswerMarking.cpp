#include "AnswerMarking.h"

QString ReplaceUpTo20(const QString &source, const QString &pattern, const QString &replacement)
{
    QString text = source;
    if (pattern.isEmpty())
        return text;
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

int scoreFixedPaper(int right, int total)
{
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
    if (wrongSoFar > 1 && wrongSoFar % 6 == 1)
        text += QLatin1Char('\r');
    if (number > 9)
        text += QString::number(number) + QLatin1Char(',');
    else
        text += QLatin1Char(' ') + QString::number(number) + QLatin1Char(',');
}

MarkedPaper markPaper(PaperKind kind, const QStringList &answers, const QStringList &solutions, const QList<int> &points)
{
    MarkedPaper out;
    const qsizetype n = solutions.size();
    int pointSum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const bool ok = IsRight(answers.value(i), solutions.at(i));
        out.right.append(ok);
        if (ok) {
            ++out.rightCount;
            if (kind == PaperKind::WholeSection)
                pointSum += points.value(i);
        } else {
            ++out.wrongCount;
            appendWrongNumber(out.wrongNumbers, out.wrongCount, int(i + 1));
        }
    }
    out.score = kind == PaperKind::WholeSection ? pointSum : scoreFixedPaper(out.rightCount, int(n));
    return out;
}

}
