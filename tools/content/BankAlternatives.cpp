/*
 * Builds the other accepted spellings of a fill-in answer. Each comma-separated blank value is
 * expanded into its equivalent forms, the forms of all blanks are combined, and every combination
 * other than the given answer is merged into a row's newline-separated alternatives. Which forms
 * count depends on words found in the question text.
 */
#include "BankAlternatives.h"

#include <QRegularExpression>

#include <numeric>

namespace bank {

namespace {

// True when any of the words occurs anywhere in the text as a substring.
bool mentions(const QString &text, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *w : words)
        if (text.contains(QString::fromUtf16(w)))
            return true;
    return false;
}

QString signedText(bool negative, const QString &body)
{
    // The sign is the full-width minus used throughout the answers.
    return negative ? QStringLiteral("－") + body : body;
}

// The forms of one blank's value, the value itself first.
QStringList formsOf(const QString &question, const QString &value)
{
    QStringList forms{value};
    static const QRegularExpression fraction(QStringLiteral("^(－?)(\\d+)÷(\\d+)$"));
    static const QRegularExpression mixed(QStringLiteral("^(－?)(\\d+)又(\\d+)÷(\\d+)$"));
    static const QRegularExpression ratio(QStringLiteral("^(\\d+)∶(\\d+)$"));
    static const QRegularExpression pair(QStringLiteral("^([^＋－×÷＝，]+)([＋×])([^＋－×÷＝，]+)$"));
    // A question asking for an expression keeps "3÷4" as written, and one asking for a fraction
    // gets no decimal form.
    const bool asksExpression = mentions(question, {u"算式", u"列式", u"商", u"除法"});
    const bool asksFraction = mentions(question, {u"分数", u"分之"});
    // Example: "7÷4" with no key words gives "7÷4", "1.75" and "1又3/4".
    if (const auto m = fraction.match(value); m.hasMatch() && !asksExpression) {
        const bool negative = !m.captured(1).isEmpty();
        const long long p = m.captured(2).toLongLong(), q = m.captured(3).toLongLong();
        if (q > 0) {
            if (!asksFraction) {
                const QString d = exactDecimal(p, q);
                if (!d.isEmpty())
                    forms << signedText(negative, d);
            }
            if (p > q && p % q != 0 && !mentions(question, {u"假分数"}))
                // Written as the fraction entry types it ("2又2/3"), never "2又2÷3", which reads as a division.
                forms << signedText(negative, QString::number(p / q) + QStringLiteral("又") + QString::number(p % q)
                                                  + QStringLiteral("/") + QString::number(q));
        }
    } else if (const auto m = mixed.match(value); m.hasMatch()) {
        const bool negative = !m.captured(1).isEmpty();
        const long long w = m.captured(2).toLongLong(), r = m.captured(3).toLongLong(), q = m.captured(4).toLongLong();
        if (q > 0) {
            // Example: "2又1÷3" adds the improper "7/3" but no decimal, since 7/3 needs more than
            // six places.
            if (!mentions(question, {u"带分数"}))
                forms << signedText(negative, QString::number(w * q + r) + QStringLiteral("/") + QString::number(q));
            if (!asksFraction) {
                const QString d = exactDecimal(w * q + r, q);
                if (!d.isEmpty())
                    forms << signedText(negative, d);
            }
        }
    } else if (const auto m = ratio.match(value); m.hasMatch()) {
        // "15∶27" is the same ratio as "5∶9"; where the question does not ask for the numbers as
        // they stand, the simplest form counts too.
        const long long a = m.captured(1).toLongLong(), b = m.captured(2).toLongLong();
        // For 15 and 27 the gcd is 3, giving "5∶9"; a gcd of 1 adds nothing.
        const long long g = std::gcd(a, b);
        if (g > 1 && !mentions(question, {u"原来", u"不化简"}))
            forms << QString::number(a / g) + QStringLiteral("∶") + QString::number(b / g);
    } else if (const auto m = pair.match(value); m.hasMatch() && !mentions(question, {u"交换"})) {
        // "3＋5" adds "5＋3"; identical sides such as "2×2" add nothing.
        const QString swapped = m.captured(3) + m.captured(2) + m.captured(1);
        if (swapped != value)
            forms << swapped;
    }
    return forms;
}

}

// Multiplies p by powers of ten until q divides it, giving up past six places. For p=1 and q=8 the
// scale reaches 1000, so 125 is padded to "0125" and pointed as "0.125".
QString exactDecimal(long long p, long long q)
{
    if (q <= 0)
        return {};
    long long scale = 1;
    int places = 0;
    while ((p * scale) % q != 0) {
        if (++places > 6)
            return {};
        scale *= 10;
    }
    const long long scaled = p * scale / q;
    if (places == 0)
        return QString::number(scaled);
    QString digits = QString::number(scaled).rightJustified(places + 1, QLatin1Char('0'));
    digits.insert(digits.size() - places, QLatin1Char('.'));
    return digits;
}

QStringList alternativeAnswers(const QString &question, const QString &answer)
{
    if (answer.isEmpty())
        return {};
    // The blank count decides the split; if the pieces do not match it, the whole answer is
    // treated as one value.
    const int blanks = int(question.count(blank()));
    QStringList parts = blanks > 1 ? answer.split(QStringLiteral("，")) : QStringList{answer};
    if (parts.size() != qMax(blanks, 1))
        parts = QStringList{answer};
    // Starts from one empty prefix, and each blank multiplies the combinations by its forms. The
    // cap of 17 leaves sixteen once the answer itself is removed.
    QStringList combined{QString()};
    for (int i = 0; i < parts.size(); ++i) {
        const QStringList forms = formsOf(question, parts.at(i));
        QStringList next;
        for (const QString &head : std::as_const(combined))
            for (const QString &f : forms)
                if (next.size() < 17)
                    next << (i == 0 ? f : head + QStringLiteral("，") + f);
        combined = next;
    }
    combined.removeAll(answer);
    combined.removeDuplicates();
    // At most sixteen alternatives are returned.
    return combined.mid(0, 16);
}

// Acts only on fill-in rows; existing alternatives keep their order, and new forms are appended
// without duplicates.
void addAlternatives(BankRow &row)
{
    if (row.type != FillIn)
        return;
    QStringList forms = row.alternatives.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &f : alternativeAnswers(row.text, row.answer))
        if (!forms.contains(f))
            forms << f;
    row.alternatives = forms.join(QLatin1Char('\n'));
}

}
