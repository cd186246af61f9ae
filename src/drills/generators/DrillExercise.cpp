/*
 * Expands number-sentence templates into exercise text: fill swaps each □ for the blank and each
 * %n for the n-th value, and make pairs that text with the answer and an empty hint.
 */
#include "DrillExercise.h"

namespace drilltext {

QString fill(QStringView tmpl, const QStringList &values)
{
    QString out;
    out.reserve(tmpl.size() + 16);
    for (qsizetype i = 0; i < tmpl.size(); ++i) {
        const QChar c = tmpl.at(i);
        if (c == QChar(u'□')) {
            out += kBlank;
        } else if (c == QLatin1Char('%') && i + 1 < tmpl.size() && tmpl.at(i + 1).isDigit()
                   && tmpl.at(i + 1) != QLatin1Char('0')) {
            // "%1" maps to index 0; "%0" and a trailing "%" are copied as plain text, and an index
            // past the list gives an empty string where the assert is compiled out.
            const int index = tmpl.at(i + 1).digitValue() - 1;
            Q_ASSERT(index < values.size());
            out += values.value(index);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

QString fill(QStringView tmpl, std::initializer_list<long long> values)
{
    QStringList texts;
    texts.reserve(qsizetype(values.size()));
    for (long long v : values)
        texts.append(QString::number(v));
    return fill(tmpl, texts);
}

DrillExercise make(QStringView tmpl, std::initializer_list<long long> values, long long answer)
{
    return {fill(tmpl, values), QString::number(answer), {}};
}

DrillExercise make(QStringView tmpl, const QStringList &values, const QString &answer)
{
    return {fill(tmpl, values), answer, {}};
}

}
