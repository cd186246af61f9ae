/*
 * Builds one table of topic generators on first use, answers lookups by id and gives a sorted id
 * list, and offers the helpers the generators share. Generators fill a Fact with a stem whose {}
 * marks each blank, plus the answer, wrong options and a hint. They write numbers through num, dec
 * and frac, so negatives use the full-width minus and fractions the ÷ form. Wrong options come
 * from nearWrongs or hand-picked slips and are cleaned by dropRepeatedWrongs, which also strips
 * the answer from among them. readNumber and chineseNumber spell numbers in Chinese characters.
 */
#include "TopicSupport.h"

#include <QHash>

namespace bank {
namespace {
// The lambda runs once, on the first call, as a function-local static; each add function inserts
// its ids into the same table in the order shown.
const TopicTable &registry()
{
    static const TopicTable table = [] {
        TopicTable t;
        addNumberTopics(t);
        addMulDivTopics(t);
        addFractionTopics(t);
        addMeasureTopics(t);
        addGeometryTopics(t);
        addStatsTopics(t);
        addReasoningTopics(t);
        addStrategyTopics(t);
        addMoreForms(t);
        return t;
    }();
    return table;
}
// This is a plain substring test: true on the first word found, false for an empty list.
bool containsAny(const QString &text, std::initializer_list<const char16_t *> words)
{
    for (const char16_t *w : words)
        if (text.contains(QString::fromUtf16(w)))
            return true;
    return false;
}
}

// Matches the section or the unit name; sectionAbout below checks the section alone, which is what
// steps uses to choose its hint.
bool TopicContext::about(std::initializer_list<const char16_t *> words) const
{
    return containsAny(sectionName, words) || containsAny(unitName, words);
}

bool TopicContext::sectionAbout(std::initializer_list<const char16_t *> words) const
{
    return containsAny(sectionName, words);
}

TopicGenerator topicGenerator(const QString &id)
{
    return registry().value(id);
}

QStringList topicIds()
{
    QStringList ids = registry().keys();
    // The ids are sorted so callers get the same order every run.
    ids.sort();
    return ids;
}

QString num(long long n)
{
    // Negatives carry a full-width minus: −5 becomes "－5".
    return n < 0 ? QStringLiteral("－") + QString::number(-n) : QString::number(n);
}

// scaled holds the value times 10^scale. The fraction digits are zero-padded to scale and their
// trailing zeros are cut: dec(2050, 3) gives "2.05", dec(24, 1) "2.4" and dec(30, 1) "3".
QString dec(long long scaled, int scale)
{
    const bool negative = scaled < 0;
    long long v = negative ? -scaled : scaled;
    long long p = 1;
    for (int i = 0; i < scale; ++i)
        p *= 10;
    QString s = QString::number(v / p);
    long long f = v % p;
    if (f != 0) {
        QString digits = QString::number(f).rightJustified(scale, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        s += QLatin1Char('.') + digits;
    }
    return negative ? QStringLiteral("－") + s : s;
}

// Euclid's algorithm on absolute values; gcd(0, 0) is 0.
long long gcd(long long a, long long b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b) {
        const long long t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// Reduces by the gcd; g > 1 skips dividing when both are 0, and a denominator of 1 prints a whole
// number: frac(6, 8) is "3÷4" and frac(8, 8) is "1".
QString frac(long long a, long long b)
{
    const long long g = gcd(a, b);
    if (g > 1) {
        a /= g;
        b /= g;
    }
    if (b == 1)
        return num(a);
    return num(a) + QStringLiteral("÷") + QString::number(b);
}

QString fracInline(long long a, long long b)
{
    QString s = frac(a, b);
    s.replace(QStringLiteral("÷"), QStringLiteral("/"));
    return s;
}

QStringList nearWrongs(Random &r, long long n, int count, long long minimum)
{
    // Small numbers get close neighbours only; larger ones also a slip of ten or a swapped digit.
    QList<long long> candidates{n + 1, n - 1, n + 2, n - 2};
    if (n >= 20)
        candidates << n + 10 << n - 10 << n * 10 << n + 100;
    else
        candidates << n + 3 << n - 3;
    // Two-digit numbers with different digits also get their reversal put first: 47 adds 74, while
    // 33 adds nothing.
    if (n >= 10 && n < 100 && n % 10 != n / 10)
        candidates.prepend((n % 10) * 10 + n / 10);
    QStringList out;
    // A few draws first so the options are not always the same neighbours.
    for (int i = 0; i < 8 && out.size() < count; ++i) {
        const long long c = candidates.at(r.below(int(candidates.size())));
        if (c != n && c >= minimum && !out.contains(num(c)))
            out << num(c);
    }
    for (long long c : candidates) {
        if (out.size() >= count)
            break;
        if (c != n && c >= minimum && !out.contains(num(c)))
            out << num(c);
    }
    // Counts up from n + 3 until count is met, so the list always reaches count even when
    // neighbours were rejected.
    for (long long c = n + 3; out.size() < count; ++c)
        if (!out.contains(num(c)))
            out << num(c);
    return out;
}

// Removes duplicates first, then any copy of the answer, then empty strings.
void dropRepeatedWrongs(Fact &f)
{
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    f.wrong.removeAll(QString());
}

Fact relationFact(const QString &left, const QString &right, long long l, long long r, int level, const QString &hint)
{
    const QString signs[] = {QStringLiteral("＞"), QStringLiteral("＜"), QStringLiteral("＝")};
    Fact f;
    f.stem = QStringLiteral("在（　　）里填上“＞”“＜”或“＝”：") + left + QStringLiteral("{}") + right;
    f.judgeStem = left + QStringLiteral("{}") + right;
    f.answer = l > r ? signs[0] : (l < r ? signs[1] : signs[2]);
    for (const QString &s : signs)
        if (s != f.answer)
            f.wrong << s;
    // A false claim between two different values turns the sign round ("63÷2.2＜63"), never "＝".
    if (l != r)
        f.judgeWrong = {l > r ? signs[1] : signs[0]};
    f.level = level;
    f.hint = hint;
    return f;
}

QString pickText(Random &r, const QStringList &list)
{
    // The list must not be empty.
    return list.at(r.below(int(list.size())));
}

// Below 20 the leading 一 is dropped (12 is 十二), 20 to 99 read tens then ones (40 is 四十), and from
// 100 up readNumber takes over.
QString chineseNumber(long long n)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    if (n < 0)
        return QStringLiteral("负") + chineseNumber(-n);
    if (n < 10)
        return digits.at(n);
    if (n < 20)
        return QStringLiteral("十") + (n % 10 ? QString(digits.at(n % 10)) : QString());
    if (n < 100)
        return QString(digits.at(n / 10)) + QStringLiteral("十") + (n % 10 ? QString(digits.at(n % 10)) : QString());
    return readNumber(n);
}

QString readNumber(long long n)
{
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    static const QString units[] = {QString(), QStringLiteral("十"), QStringLiteral("百"), QStringLiteral("千")};
    if (n == 0)
        return QStringLiteral("零");
    // Splits at 亿 and 万 and adds 零 when the lower group has fewer digits than it could: 10005
    // reads 一万零五 and 150000 reads 十五万.
    if (n >= 100000000)
        return readNumber(n / 100000000) + QStringLiteral("亿")
               + (n % 100000000 ? (n % 100000000 < 10000000 ? QStringLiteral("零") : QString()) + readNumber(n % 100000000) : QString());
    if (n >= 10000)
        return readNumber(n / 10000) + QStringLiteral("万")
               + (n % 10000 ? (n % 10000 < 1000 ? QStringLiteral("零") : QString()) + readNumber(n % 10000) : QString());
    QString s;
    bool zero = false;
    const QString text = QString::number(n);
    // Within four digits a run of zeros leaves one 零 before the next digit, and trailing zeros
    // leave nothing: 1005 is 一千零五 and 1050 is 一千零五十.
    for (int i = 0; i < text.size(); ++i) {
        const int d = text.at(i).digitValue();
        const int place = int(text.size()) - 1 - i;
        if (d == 0) {
            zero = true;
            continue;
        }
        if (zero && !s.isEmpty())
            s += digits.at(0);
        zero = false;
        // The leading 一 is dropped only when the whole number is 10 to 19 (15 is 十五), not inside
        // 115 (一百一十五).
        if (!(d == 1 && place == 1 && s.isEmpty() && text.size() == 2))
            s += digits.at(d);
        s += units[place];
    }
    return s;
}

QString childName(Random &r)
{
    static const QStringList names{QStringLiteral("小明"), QStringLiteral("小红"), QStringLiteral("小华"),
                                   QStringLiteral("小丽"), QStringLiteral("小军"), QStringLiteral("小芳"),
                                   QStringLiteral("小刚"), QStringLiteral("小兰"), QStringLiteral("乐乐"),
                                   QStringLiteral("欢欢"), QStringLiteral("笑笑"), QStringLiteral("淘气")};
    return pickText(r, names);
}

// Any remainder below the divisor fits the first question, so the wrongs b, b+1 and b+2 are all
// too large. In the second, the largest remainder is b−1 and the dividend is q·b + b−1: b=5, q=3
// gives "4，19".
Fact remainderAgainstDivisor(Random &r)
{
    const int b = r.rnd(3, 10), q = r.rnd(2, 10), rest = r.rnd(1, b);
    Fact f;
    f.level = 3;
    if (r.below(2)) {
        f.stem = QStringLiteral("除数是") + num(b) + QStringLiteral("，余数可能是{}。");
        f.answer = num(rest);
        f.wrong = {num(b), num(b + 1), num(b + 2)};
        f.forms = FormChoice | FormJudge;  // a blank to fill has more than one right answer
        f.hint = QStringLiteral("余数一定比除数小。");
    } else {
        f.stem = QStringLiteral("在□÷") + num(b) + QStringLiteral("＝") + num(q) + QStringLiteral("……△中，△最大是{}，这时□是{}。");
        f.answer = num(b - 1) + QStringLiteral("，") + num(b * q + b - 1);
        f.forms = FormFill;
        f.hint = QStringLiteral("余数最大比除数小1；被除数＝商×除数＋余数。两个空用逗号隔开。");
    }
    return f;
}

}
