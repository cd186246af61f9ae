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

}
