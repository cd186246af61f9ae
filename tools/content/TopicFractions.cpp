// Decimals, fractions, percentages, ratio and proportion, negative numbers, letters and simple
// equations. Decimals are kept as scaled integers so that every answer is exact.
#include <QRegularExpression>

#include <algorithm>

#include "TopicSupport.h"

#include "Picture.h"

namespace bank {
namespace {

QStringList decWrongs(Random &r, long long v, int scale)
{
    QStringList out;
    for (long long d : {v * 10, v + 1, v - 1, v / 10, v + 10, v - 10}) {
        if (d > 0 && d != v && !out.contains(dec(d, scale)))
            out << dec(d, scale);
    }
    QStringList picked;
    while (picked.size() < 3 && !out.isEmpty())
        picked << out.takeAt(r.below(int(out.size())));
    return picked;
}

Fact decimalIntro(Random &r, const TopicContext &c)
{
    // The Fact is filled with a stem whose {} marks the blank, the answer, wrong options, a hint
    // and a level; the comparison case returns a Fact from relationFact instead.
    Fact f;
    // Comparing and adding decimals have sections of their own; the first one reads prices.
    int kind = r.below(5);
    // Addition and subtraction sections ask a price story (sum or change) when the title also has
    // 解决问题, and otherwise pick from {2, 2, 5, 6}, so a bare tenths sum or difference half the
    // time. Comparing sections ask kind 3 unless r.below(3) gives 0, then money or the picture;
    // 认识小数 picks money, length or the picture. Elsewhere kind stays the r.below(5) draw, so the
    // price stories 5 and 6 only appear in addition and subtraction sections.
    if (c.sectionAbout({u"加减", u"加、减", u"加法", u"减法"}))
        kind = c.sectionAbout({u"解决问题"}) ? 5 + r.below(2) : pick(r, QList<int>{2, 2, 5, 6});
    else if (c.sectionAbout({u"大小比较"}))
        kind = r.below(3) ? 3 : pick(r, QList<int>{0, 4});
    else if (c.sectionAbout({u"认识小数"}))
        kind = pick(r, QList<int>{0, 1, 4});
    // Every case except the comparison sets its fields and breaks to the shared hundredths filter
    // below; case 3 returns directly and skips it.
    switch (kind) {
    case 5:
    case 6: {
        // Prices in yuan with one decimal place: a shopping sum or the change.
        const int a = r.rnd(11, 60), b = r.rnd(5, 40);
        // Both prices need a non-zero tenths digit to be one-decimal prices; a draw such as a = 30
        // (3.0 yuan) throws the question away and draws a new one with the same context.
        if (a % 10 == 0 || b % 10 == 0)
            return decimalIntro(r, c);
        // Four items, indexed by r.below(4) on the next line, so the table and that bound must
        // change together.
        static const char16_t *things[] = {u"一个笔记本", u"一支钢笔", u"一盒彩笔", u"一本故事书"};
        const QString thing = QString::fromUtf16(things[r.below(4)]);
        if (kind == 5) {
            // With a = 37 and b = 12 the stem shows 3.7 and 1.2 yuan and the answer is dec(49, 1),
            // 4.9.
            f.stem = thing + dec(a, 1) + QStringLiteral("元，一块橡皮") + dec(b, 1) + QStringLiteral("元，两样一共{}元。");
            f.answer = dec(a + b, 1);
            f.hint = QStringLiteral("求一共多少钱用加法：") + dec(a, 1) + QStringLiteral("＋") + dec(b, 1) + QStringLiteral("，小数点要对齐。");
        } else {
            // The payment is the next whole yuan above the price, kept in tenths: a = 37 gives
            // paid = 40, shown as num(4) yuan, and the change is dec(3, 1), 0.3. Because a never
            // ends in 0 here, paid is always above a and the change is positive.
            const int paid = (a / 10 + 1) * 10;
            f.stem = thing + dec(a, 1) + QStringLiteral("元，妈妈付了") + num(paid / 10) + QStringLiteral("元，应找回{}元。");
            f.answer = dec(paid - a, 1);
            f.hint = QStringLiteral("求找回多少钱用减法：") + num(paid / 10) + QStringLiteral("－") + dec(a, 1) + QStringLiteral("。");
        }
        // Both distractors are the true result shifted by one yuan (+10 tenths) and by one jiao
        // (+1), recomputed from a, b and kind rather than read back from the answer text.
        f.wrong = {dec((kind == 5 ? a + b : (a / 10 + 1) * 10 - a) + 10, 1), dec((kind == 5 ? a + b : (a / 10 + 1) * 10 - a) + 1, 1)};
        f.wrong.removeAll(f.answer);
        f.level = 3;
        break;
    }
    case 0: {
        // jiao is a count of tenths of a yuan.
        const int yuan = r.rnd(1, 20), jiao = r.rnd(1, 10);
        f.stem = num(yuan) + QStringLiteral("元") + num(jiao) + QStringLiteral("角＝{}元");
        // 3元5角 becomes the scaled integer 35, shown as 3.5.
        f.answer = dec(yuan * 10 + jiao, 1);
        // Typical slips: a 0 put in front of the jiao (3.05), the scaled integer read as yuan
        // (35), and yuan and jiao swapped (5.3).
        f.wrong = {num(yuan) + QStringLiteral(".0") + num(jiao), num(yuan * 10 + jiao), dec(jiao * 10 + yuan, 1)};
        // When yuan equals jiao, e.g. 4元4角, the swapped value is the answer itself and is removed
        // here.
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("1角是十分之一元，写成0.1元。");
        f.level = 2;
        break;
    }
    case 1: {
        // A count of decimetres, each a tenth of a metre.
        const int dm = r.rnd(1, 10);
        f.stem = num(dm) + QStringLiteral("分米＝{}米");
        // 7 decimetres is dec(7, 1), 0.7 metre; the distractors are the hundredths reading 0.07,
        // then 70 and 7.
        f.answer = dec(dm, 1);
        f.wrong = {dec(dm, 2), num(dm * 10), num(dm)};
        f.hint = QStringLiteral("1分米是十分之一米，也就是0.1米。");
        f.level = 2;
        break;
    }
    case 2: {
        const int a = r.rnd(1, 10), b = r.rnd(1, 10);
        // Addition only when the two tenths together stay below one whole, and then only on a coin
        // draw; otherwise the larger minus the smaller, so the result is never negative.
        if (a + b < 10 && r.below(2)) {
            f.stem = QStringLiteral("0.") + num(a) + QStringLiteral("＋0.") + num(b) + QStringLiteral("＝{}");
            f.answer = dec(a + b, 1);
        } else {
            const int hi = qMax(a, b), lo = qMin(a, b);
            f.stem = QStringLiteral("0.") + num(hi) + QStringLiteral("－0.") + num(lo) + QStringLiteral("＝{}");
            f.answer = dec(hi - lo, 1);
        }
        // Distractors: a digit 1 glued onto the end of the answer text, a whole 1 written in front
        // of a's digit, and the tenths added as whole numbers.
        f.wrong = {f.answer + QStringLiteral("1"), QStringLiteral("1.") + num(a), num(a + b)};
        // Removes any distractor that reads the same as the answer.
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("想一想几个0.1加减几个0.1。");
        f.level = 3;
        break;
    }
    case 3: {
        // Both are decimals: neither has 0 tenths.
        int a = r.rnd(1, 100), b = r.rnd(1, 100);
        // A whole-number a is moved up within its ten (90 becomes 91 to 99), and below a
        // whole-number b is moved down (10 becomes 1 to 9, i.e. 0.1 to 0.9), so both shown values
        // have tenths.
        if (a % 10 == 0)
            a += r.rnd(1, 10);
        if (b % 10 == 0)
            b -= r.rnd(1, 10);
        // relationFact gets the two decimal texts together with their tenths counts as the values
        // compared, level 2 and the hint.
        return relationFact(dec(a, 1), dec(b, 1), a, b, 2, QStringLiteral("先比整数部分，整数部分相同再比十分位。"));
    }
    default: {
        const int tenths = r.rnd(1, 10);
        // A rectangle split into ten parts with `tenths` of them shaded.
        f.picture = picture::fractionShape(10, tenths, false);
        f.stem = QStringLiteral("把一个长方形平均分成10份，涂色部分用小数表示是{}。");
        f.answer = dec(tenths, 1);
        // Distractors: the shaded count as a whole number, the unshaded part (10 − tenths) and the
        // count read as hundredths; with tenths = 5 the unshaded part equals the answer and
        // removeAll drops it.
        f.wrong = {num(tenths), dec(10 - tenths, 1), dec(tenths, 2)};
        f.wrong.removeAll(f.answer);
        f.wrong.removeDuplicates();
        f.hint = QStringLiteral("十分之几可以写成零点几。");
        f.level = 1;
    }
    }
    // Hundredths come with the meaning of decimals: a first look offers none, even as a wrong answer.
    static const QRegularExpression hundredths(QStringLiteral("\\d\\.\\d\\d"));
    // Up to volume 6, any distractor with a digit, a point and two digits is removed, e.g. 3.05 or
    // 0.07; the filter only runs when there was more than one distractor to begin with.
    if (c.volume <= 6 && f.wrong.size() > 1)
        f.wrong.removeIf([](const QString &w) { return w.contains(hundredths); });
    return f;
}

// Builds a question on what decimals mean and how they behave: moving the point, rounding,
// comparing, composing from counting units, changing units, trailing zeros, reading and writing.
// Section titles force a kind or a small set; without a match the kind comes from {0, 1, 2, 4, 5,
// 6}. The comparing section may instead return a largest-or-smallest-of-three question on the
// spot. Several cases only check their draw after filling the Fact, and then draw the whole
// question anew by calling the function again.
Fact decimalMeaning(Random &r, const TopicContext &c)
{
    Fact f;
    // v is read as hundredths (1234 is 12.34) and is used only by kind 0.
    long long v = r.rnd(1001, 99999);  // hundredths or thousandths
    // A decimal that is a decimal: its last place is never 0.
    if (v % 10 == 0)
        v += r.rnd(1, 10);
    // A section of the unit asks its own idea: moving the point, rounding, comparing, the meaning,
    // changing units or dropping zeros.
    // Composing a decimal from ones, tenths and hundredths belongs to the sections about its meaning.
    int kind = pick(r, QList<int>{0, 1, 2, 4, 5, 6});
    // The title tests run in this order: moving the point, approximate numbers, comparing, unit
    // changes (单位/名数/改写), simplifying (性质/化简), then meaning and reading (意义/读/写/计数单位); a title
    // matching several takes the first.
    if (c.sectionAbout({u"小数点移动", u"小数点位置", u"小数点搬家"}))
        kind = 0;
    else if (c.sectionAbout({u"近似数"}))
        kind = 1;
    else if (c.sectionAbout({u"大小比较", u"比较"})) {
        // Comparing also picks the largest or smallest of three decimals with the same digits.
        if (r.below(3) == 0) {
            // One whole part and two digits t and h give three numbers in hundredths: whole.th,
            // whole.ht and whole.t0; with whole = 3, t = 4 and h = 7 they are 347, 374 and 340.
            const long long whole = r.rnd(0, 10), t = r.rnd(1, 10), h = r.rnd(1, 10);
            QList<long long> three{whole * 100 + t * 10 + h, whole * 100 + h * 10 + t, whole * 100 + t * 10};
            // Equal digits would make the first two numbers the same, so the question is drawn
            // anew.
            if (t == h)
                return decimalMeaning(r, c);
            const bool largest = r.below(2);
            // The answer is the largest or smallest scaled value, chosen by a coin draw; the other
            // two values become the distractors in the loop below.
            const long long answer = largest ? *std::max_element(three.begin(), three.end()) : *std::min_element(three.begin(), three.end());
            f.stem = dec(three[0], 2) + QStringLiteral("、") + dec(three[1], 2) + QStringLiteral("、") + dec(three[2], 2)
                     + (largest ? QStringLiteral("中，最大的数是{}。") : QStringLiteral("中，最小的数是{}。"));
            f.answer = dec(answer, 2);
            for (long long x : three)
                if (x != answer)
                    f.wrong << dec(x, 2);
            f.hint = QStringLiteral("先比整数部分，再依次比十分位、百分位上的数。");
            f.level = 3;
            return f;
        }
        // Otherwise a comparing section compares two decimals (kind 2) unless r.below(4) gives 0,
        // then it counts hundredths (kind 6).
        kind = r.below(4) ? 2 : 6;
    }
    else if (c.sectionAbout({u"单位", u"名数", u"改写"}))
        kind = 4;
    else if (c.sectionAbout({u"性质", u"化简"}))
        kind = 5;
    else if (c.sectionAbout({u"意义", u"读", u"写", u"计数单位"}))
        kind = pick(r, QList<int>{3, 6, 8});
    switch (kind) {
    case 8: {
        // Reading and writing a decimal: the whole part as a number, then each digit after the point.
        const long long w = r.rnd(1, 100) * 1000 + r.rnd(1, 1000);
        // w holds a whole part times 1000 plus three decimal places; w = 12050 gives whole 12 and
        // the places 050.
        const long long whole = w / 1000;
        // The places are zero-padded to three digits and trailing zeros chopped, so 050 becomes 05
        // and the number is written 12.05.
        QString digits = QString::number(w % 1000).rightJustified(3, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        // The reading is the whole part read as a number, then 点, then each remaining digit read
        // on its own.
        QString reading = readNumber(whole) + QStringLiteral("点");
        for (QChar d : digits)
            reading += chineseNumber(d.digitValue());
        const QString value = num(whole) + QStringLiteral(".") + digits;
        if (r.below(2)) {
            f.stem = value + QStringLiteral("读作{}。");
            f.answer = reading;
            // QString::replace changes `reading` itself; the answer was copied on the line before,
            // so it keeps its 点. The second distractor reads the digits after the point as one
            // whole number rather than digit by digit.
            f.wrong = {reading.replace(QStringLiteral("点"), QStringLiteral("")), readNumber(whole) + QStringLiteral("点") + readNumber(digits.toLongLong())};
            // Readings are only picked or judged, not typed.
            f.forms = FormChoice | FormJudge;
        } else {
            f.stem = reading + QStringLiteral("写作{}。");
            f.answer = value;
            // Writing slips: a 0 put straight after the point, and the point left out.
            f.wrong = {num(whole) + QStringLiteral(".0") + digits, num(whole) + digits};
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("整数部分按整数的读法读，小数点读作“点”，小数部分依次读出每一个数字。");
        f.level = 1;
        return f;
    }
    case 7: {
        // The largest or smallest of three decimals with the same digits in other places.
        const long long a = r.rnd(11, 99);
        QList<long long> thousandths{a * 10, a * 10 + r.rnd(1, 10), (a % 10) * 100 + (a / 10) * 10};
        if (thousandths[2] == thousandths[0] || thousandths[2] == thousandths[1] || thousandths[2] <= 0)
            return decimalMeaning(r, c);
        const bool largest = r.below(2);
        QList<long long> sorted = thousandths;
        std::sort(sorted.begin(), sorted.end());
        const bool middle = r.below(3) == 0;
        const long long answer = middle ? sorted[1] : largest ? sorted[2] : sorted[0];
        const QString three = dec(thousandths[0], 3) + QStringLiteral("、") + dec(thousandths[1], 3) + QStringLiteral("、") + dec(thousandths[2], 3);
        f.stem = middle ? QStringLiteral("把") + three + QStringLiteral("按从小到大的顺序排列，排在中间的是{}。")
                        : QStringLiteral("在") + three + QStringLiteral("中，最") + (largest ? QStringLiteral("大") : QStringLiteral("小")) + QStringLiteral("的数是{}。");
        f.answer = dec(answer, 3);
        for (long long t : thousandths)
            if (t != answer)
                f.wrong << dec(t, 3);
        f.hint = QStringLiteral("先比整数部分，再依次比十分位、百分位、千分位。");
        f.level = 3;
        return f;
    }
    case 6: {
        // How many of the smallest counting unit a decimal holds.
        const long long w = r.rnd(11, 1000);
        // w hundredths hold w units of 0.01, so 3.45 (w = 345) holds 345 of them.
        f.stem = dec(w, 2) + QStringLiteral("里面有{}个0.01。");
        f.answer = num(w);
        // Distractors: the count in tenths (w / 10), ten times too many, and the decimal itself
        // with the point one place off.
        f.wrong = {num(w / 10 == 0 ? w * 10 : w / 10), num(w * 10), dec(w, 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("0.01是百分之一，1里面有100个0.01，0.1里面有10个0.01。");
        f.level = 2;
        // A w ending in 0 is rejected after the Fact is built, and a new question is drawn.
        if (w % 10 == 0)
            return decimalMeaning(r, c);
        break;
    }
    case 0: {
        // Multiplying or dividing by 10, 100 or 1000 moves the point `shift` places.
        const int k = pick(r, QList<int>{10, 100, 1000});
        const bool up = r.below(2);
        const int shift = k == 10 ? 1 : (k == 100 ? 2 : 3);
        f.stem = dec(v, 2) + (up ? QStringLiteral("×") : QStringLiteral("÷")) + num(k) + QStringLiteral("＝{}");
        // Multiplying takes shift places from v's two, not below 0; dividing adds them. For v =
        // 1234 (12.34): ×10 gives dec(1234, 1), 123.4; ×100 gives 1234; ÷1000 gives dec(1234, 5),
        // 0.01234.
        f.answer = up ? dec(v, 2 - shift < 0 ? 0 : 2 - shift) : dec(v, 2 + shift);
        // For ×1000 the point passes the last digit, so a zero is appended: 12.34 × 1000 is v ×
        // 10, 12340.
        if (up && shift > 2)
            f.answer = num(v * 10);
        // Distractors: the point moved the wrong way, moved by one place only (dec(v, 1) or dec(v,
        // 3)), and the digits shifted by a factor of ten.
        f.wrong = {up ? dec(v, 2 + shift) : dec(v, qMax(0, 2 - shift)), dec(v, up ? 1 : 3), dec(v * 10, 2)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("乘") + num(k) + QStringLiteral("，小数点向右移动") + num(shift) + QStringLiteral("位；除以") + num(k) + QStringLiteral("，小数点向左移动") + num(shift) + QStringLiteral("位。");
        f.level = 3;
        break;
    }
    case 1: {
        // w is read as thousandths; rounded = (w + 5) / 10 rounds half up to hundredths, so 3.476
        // (3476) gives 348, i.e. 3.48.
        long long w = r.rnd(100, 100000);
        // Three places to round from: the thousandths digit is never 0.
        if (w % 10 == 0)
            w += r.rnd(1, 10);
        const long long rounded = (w + 5) / 10;
        // On a coin draw a two-place number is rounded to one place instead.
        if (r.below(2)) {
            // One place kept from two.
            const long long h = w / 10 % 10 == 0 ? w / 10 + 3 : w / 10;
            // h is w cut to hundredths, with 3 added when its last digit is 0 so the hundredths
            // digit has something to decide; (h + 5) / 10 then rounds to tenths, so 3.47 (347)
            // gives 35, i.e. 3.5.
            const long long one = (h + 5) / 10;
            f.stem = dec(h, 2) + (r.below(2) ? QStringLiteral("保留一位小数约是{}。") : QStringLiteral("精确到十分位约是{}。"));
            // A result whose tenths are 0 keeps its .0 in the text: 3.96 rounds to 40 tenths and
            // the answer reads 4.0.
            f.answer = one % 10 == 0 ? num(one / 10) + QStringLiteral(".0") : dec(one, 1);
            // Distractors: the value cut off instead of rounded (or one tenth above it when
            // cutting gives the answer), the rounded tenths read as hundredths, and the nearest
            // whole number.
            f.wrong = {dec(h / 10, 1) == f.answer ? dec(h / 10 + 1, 1) : dec(h / 10, 1), dec(one, 2), num((h + 50) / 100)};
            f.wrong.removeAll(f.answer);
            f.wrong.removeDuplicates();
            f.hint = QStringLiteral("看百分位上的数，用“四舍五入”法；末尾的0要保留。");
            f.level = 3;
            break;
        }
        f.stem = dec(w, 3) + (r.below(2) ? QStringLiteral("保留两位小数约是{}。") : QStringLiteral("精确到百分位约是{}。"));
        // When the rounded hundredths end in 0, a 0 (or .00 for a whole number) is appended to the
        // text so the answer keeps the two places the question asks for.
        QString a = dec(rounded, 2);
        if (rounded % 10 == 0)
            a += rounded % 100 == 0 ? QStringLiteral(".00") : QStringLiteral("0");
        f.answer = a;
        // Distractors: truncation instead of rounding, and the rounded value with the point one
        // place off.
        f.wrong = {dec(w / 10, 2), dec(rounded, 1)};
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("看千分位上的数，用“四舍五入”法；末尾的0要保留。");
        f.level = 4;
        // A rounded result that is a whole number is rejected and the question is drawn anew.
        if (rounded % 100 == 0)
            return decimalMeaning(r, c);
        break;
    }
    case 2: {
        // Two three-place decimals in thousandths, b a small offset above or below a; relationFact
        // compares them at level 2.
        const long long a = r.rnd(100, 1000), b = a + (r.below(2) ? 1 : -1) * r.rnd(1, 50);
        return relationFact(dec(a, 3), dec(b, 3), a, b, 2, QStringLiteral("从高位起，依次比较相同数位上的数。"));
    }
    case 3: {
        const int ones = r.rnd(1, 10), t = r.rnd(1, 10), h = r.rnd(1, 10);
        f.stem = num(ones) + QStringLiteral("个一、") + num(t) + QStringLiteral("个0.1和") + num(h) + QStringLiteral("个0.01组成的数是{}。");
        // Ones, tenths and hundredths make ones·100 + t·10 + h hundredths: 3, 4 and 7 make 347,
        // i.e. 3.47.
        f.answer = dec(ones * 100 + t * 10 + h, 2);
        // Slips: tenths and hundredths swapped (3.74), a 0 put after the point (3.047), ones and
        // tenths swapped (4.37); removeAll drops the first when t equals h.
        f.wrong = {dec(ones * 100 + h * 10 + t, 2), dec(ones * 1000 + t * 10 + h, 3), dec(t * 100 + ones * 10 + h, 2)};
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("0.1在十分位，0.01在百分位。");
        f.level = 2;
        break;
    }
    case 4: {
        // g and kg are the two counts used by all three unit stories below.
        const int g = r.rnd(1, 100), kg = r.rnd(1, 10);
        if (r.below(3) == 0) {
            f.stem = num(kg) + QStringLiteral("米") + num(g) + QStringLiteral("厘米＝{}米");
            // 3米45厘米 is kg·100 + g = 345 hundredths, 3.45 metres.
            f.answer = dec(kg * 100 + g, 2);
            f.wrong = {dec(kg * 10 + g, 1), dec(kg * 1000 + g, 3), num(kg * 100 + g)};
        } else if (r.below(2)) {
            // The grams shown are g·10, so 3千克450克 is again 345 hundredths, 3.45 kilograms.
            f.stem = num(kg) + QStringLiteral("千克") + num(g * 10) + QStringLiteral("克＝{}千克");
            f.answer = dec(kg * 100 + g, 2);
            // The first distractor uses three places, or one place when that three-place text
            // equals the answer.
            f.wrong = {dec(kg * 1000 + g, 3) == f.answer ? dec(kg * 10 + g, 1) : dec(kg * 1000 + g, 3), dec(kg * 100 + g, 3), num(kg * 1000 + g * 10)};
        } else {
            f.stem = num(g) + QStringLiteral("厘米＝{}米");
            // A bare centimetre count: 45厘米 is dec(45, 2), 0.45 metre.
            f.answer = dec(g, 2);
            f.wrong = {dec(g, 1), dec(g, 3), num(g * 100)};
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("低级单位换成高级单位，除以进率。");
        f.level = 3;
        break;
    }
    default: {
        // a is read as hundredths; zero questions need its last digit to be non-zero, checked in
        // each branch.
        const long long a = r.rnd(11, 999);
        if (r.below(3) == 0 && a % 10 != 0) {
            // Zeros at the end change nothing: the two are equal.
            const bool same = r.below(2);
            // For the unequal case a 0 is slipped between the tenths and hundredths digits: a = 47
            // (0.47) becomes 407, 0.407; with a non-zero last digit the slipped 0 really changes
            // the value.
            f.stem = dec(a, 2) + QStringLiteral("和") + (same ? dec(a, 2) + QStringLiteral("0") : dec(a / 10 * 100 + a % 10, 3))
                     + QStringLiteral("的大小{}。");
            f.answer = same ? QStringLiteral("相等") : QStringLiteral("不相等");
            // The single wrong option is the opposite verdict.
            f.wrong = {same ? QStringLiteral("不相等") : QStringLiteral("相等")};
            f.hint = QStringLiteral("小数的末尾添上0或者去掉0，小数的大小不变；中间的0不能去掉。");
            f.level = 2;
            break;
        }
        if (r.below(2) && a % 10 != 0) {
            // The other way round: zeros added without changing the number.
            f.stem = QStringLiteral("不改变数的大小，把") + dec(a, 2) + QStringLiteral("改写成三位小数是{}。");
            // Three places are made by appending a 0 to the two-place text.
            f.answer = dec(a, 2) + QStringLiteral("0");
            // The first distractor is a·10 at three places, or a at three places when that equals
            // the answer.
            f.wrong = {dec(a * 10, 3) == f.answer ? dec(a, 3) : dec(a * 10, 3), dec(a, 3), dec(a * 10, 2)};
            f.wrong.removeDuplicates();
            f.wrong.removeAll(f.answer);
            f.hint = QStringLiteral("在小数的末尾添上0，小数的大小不变。");
            f.level = 2;
            break;
        }
        // Written with its zero at the end, so there is something to simplify.
        f.stem = QStringLiteral("把") + dec(a, 2) + QStringLiteral("0化简后是{}。");
        // The stem shows the number with a 0 appended; the answer is the two-place text without
        // it.
        f.answer = dec(a, 2);
        f.wrong = {dec(a, 3), dec(a * 10, 2), dec(a, 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("小数的末尾去掉0，小数的大小不变。");
        f.level = 1;
        // An a ending in 0 is rejected after the build and the question drawn anew.
        if (a % 10 == 0)
            return decimalMeaning(r, c);
    }
    }
    return f;
}

// Builds decimal addition and subtraction: three-number chains in 混合运算 sections, rope stories
// where the section fixes the operation, an occasional price sum, and otherwise a bare sum or
// difference. Every value is a scaled integer at `scale` places, so each result is exact, and
// decWrongs supplies the distractors.
Fact decimalAddSub(Random &r, const TopicContext &c)
{
    // Volumes up to 6 work in tenths, later ones in hundredths.
    const int scale = c.volume <= 6 ? 1 : 2;
    const long long a = r.rnd(10, scale == 1 ? 200 : 2000), b = r.rnd(10, scale == 1 ? 200 : 2000);
    // On a coin draw a is written with one place (sa = 1) while b has `scale`, so at scale 2 the
    // two numbers have different place counts and the points must be lined up; the next line
    // multiplies a by 10 in that case to bring it to hundredths.
    const int sa = r.below(2) ? scale : 1, sb = scale;
    // a has sa decimals, b has sb: bring both to `scale` digits.
    const long long av = sa == scale ? a : a * (scale == 2 ? 10 : 1);
    // A section of decimal addition adds, one of subtraction takes away.
    const bool adding = c.sectionAbout({u"小数加法"}) && !c.sectionAbout({u"减"});
    // A title naming 小数减法 without 加 forces subtraction, just as 小数加法 without 减 forces addition on
    // the line above.
    const bool subtracting = c.sectionAbout({u"小数减法"}) && !c.sectionAbout({u"加"});
    // Outside those sections addition comes on a coin draw and also whenever av < b, so a freely
    // chosen difference never goes below zero.
    const bool plus = adding || (!subtracting && (r.below(2) || av < b));
    Fact f;
    // A section of mixed additions and subtractions asks three numbers, left to right.
    if (c.sectionAbout({u"混合运算"}) && r.below(3) != 0) {
        // The third operand comes from a smaller range than a and b.
        const long long d = r.rnd(10, scale == 1 ? 100 : 1000);
        const bool plusFirst = r.below(2);
        // Worked left to right: av + b − d, or av − b + d.
        const long long v = plusFirst ? av + b - d : av - b + d;
        // Drawn anew when av + b − d would be zero or less, or when the first step av − b would
        // be, so no step of the chain leaves zero or less.
        if ((plusFirst && av + b <= d) || (!plusFirst && av <= b))
            return decimalAddSub(r, c);
        f.stem = dec(av, scale) + (plusFirst ? QStringLiteral("＋") : QStringLiteral("－")) + dec(b, sb) + (plusFirst ? QStringLiteral("－") : QStringLiteral("＋"))
                 + dec(d, scale) + QStringLiteral("＝{}");
        f.answer = dec(v, scale);
        f.wrong = decWrongs(r, v, scale);
        f.hint = QStringLiteral("没有括号，从左往右依次计算；小数点要对齐。");
        f.level = 3;
        return f;
    }
    // Rope stories come when r.below(3) gives 0, and only in sections that fix the operation.
    if ((adding || subtracting) && r.below(3) == 0) {
        // The rope starts at 3.00 m or more and the part used is below 2.90 m, so the remainder is
        // positive.
        const long long whole = r.rnd(300, 2000), part = r.rnd(50, 290);
        f.stem = adding ? QStringLiteral("一根绳子，第一次用去") + dec(whole, 2) + QStringLiteral("米，第二次用去") + dec(part, 2) + QStringLiteral("米，两次一共用去{}米。")
                        : QStringLiteral("一根绳子长") + dec(whole, 2) + QStringLiteral("米，用去") + dec(part, 2) + QStringLiteral("米，还剩{}米。");
        f.answer = dec(adding ? whole + part : whole - part, 2);
        f.wrong = decWrongs(r, adding ? whole + part : whole - part, 2);
        f.hint = QStringLiteral("小数点对齐，再从最低位") + (adding ? QStringLiteral("加起。") : QStringLiteral("减起。"));
        f.level = 4;
        return f;
    }
    // Outside subtraction sections a price sum is asked when r.below(6) gives 0.
    if (!subtracting && r.below(6) == 0) {
        const long long price1 = r.rnd(150, 2000), price2 = r.rnd(150, 2000);
        f.stem = QStringLiteral("一本笔记本") + dec(price1, 2) + QStringLiteral("元，一支钢笔") + dec(price2, 2) + QStringLiteral("元，买这两样一共要{}元。");
        f.answer = dec(price1 + price2, 2);
        f.wrong = decWrongs(r, price1 + price2, 2);
        f.hint = QStringLiteral("小数点对齐，再从最低位加起。");
        f.level = 4;
        return f;
    }
    f.stem = dec(av, scale) + (plus ? QStringLiteral("＋") : QStringLiteral("－")) + dec(b, sb) + QStringLiteral("＝{}");
    const long long v = plus ? av + b : av - b;
    f.answer = dec(v, scale);
    f.wrong = decWrongs(r, v, scale);
    f.hint = QStringLiteral("小数加减法：小数点对齐（相同数位对齐），再按整数加减法计算，得数末尾的0可以去掉。");
    // Subtraction counts one level harder than addition.
    f.level = plus ? 2 : 3;
    return f;
}

// Builds decimal multiplication as an integer product: the digits multiply as whole numbers and
// the places add, so a·b at sa + sb places is exact. Kinds 0 and 1 are a decimal times a whole
// number, 2 to 4 a decimal times a decimal; 乘整数 sections keep to 0 and 1, 小数乘小数 sections to 2 to
// 4, and others draw any of the five.
Fact decimalMultiply(Random &r, const TopicContext &c)
{
    Fact f;
    // A decimal times a whole number first; a decimal times a decimal in its own section.
    const bool wholeOnly = c.sectionAbout({u"乘整数"}) && !c.sectionAbout({u"小数乘小数"});
    const int kind = wholeOnly ? r.below(2) : c.sectionAbout({u"小数乘小数"}) ? 2 + r.below(3) : r.below(5);
    long long a, b;
    int sa, sb;
    if (kind == 0) {
        // Kind 0: tenths times a whole number, e.g. 2.3 × 4.
        a = r.rnd(11, 100); sa = 1; b = r.rnd(2, 10); sb = 0;
    } else if (kind == 1) {
        // Kind 1: a multiple of 0.25 times 4, a product that ends in zeros, e.g. 0.75 × 4 is 300
        // hundredths.
        a = r.rnd(1, 10) * 25; sa = 2; b = 4; sb = 0;
    } else {
        // Kinds 2 to 4: tenths times a factor with one or two places.
        a = r.rnd(11, 100); sa = 1; b = r.rnd(2, 100); sb = r.below(2) ? 1 : 2;
    }
    // 1.00 and 2.00 would be shown as 1 and 2: no decimal left to multiply.
    if (kind == 1 && a % 100 == 0)
        return decimalMultiply(r, c);
    // Example: 2.3 × 0.45 is a = 23, b = 45, sa = 1, sb = 2, so v = 1035 and the answer is
    // dec(1035, 3), 1.035.
    const long long v = a * b;
    const QString left = dec(a, sa), right = dec(b, sb);
    // Kind 4 with a second factor above 10 in its scaled digits becomes a price per kilogram story
    // at level 4.
    if (kind == 4 && b > 10) {
        f.stem = QStringLiteral("每千克苹果") + left + QStringLiteral("元，买") + dec(b, sb) + QStringLiteral("千克需要{}元。");
        f.hint = QStringLiteral("单价×数量＝总价，积的小数位数等于两个因数小数位数之和。");
        f.level = 4;
    } else {
        f.stem = left + QStringLiteral("×") + right + QStringLiteral("＝{}");
        f.hint = QStringLiteral("先按整数乘法算出积，再看因数中一共有几位小数，就从积的右边起数出几位点上小数点。");
        // The level grows with a decimal second factor and with more than two places in all: 2.3 ×
        // 4 is level 2, 2.3 × 0.4 level 3, 2.3 × 0.45 level 4.
        f.level = 2 + (sb > 0) + (sa + sb > 2);
    }
    f.answer = dec(v, sa + sb);
    f.wrong = decWrongs(r, v, sa + sb);
    // When the answer has a point, on a coin draw the slip of counting one place too many is put
    // first.
    if (f.answer.contains(QLatin1Char('.')) && r.below(2))
        f.wrong.prepend(dec(v, sa + sb + 1));
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    // After duplicates and the answer are removed, the list is cut to three from the end, so a
    // prepended slip survives and the last decWrongs entry falls off.
    while (f.wrong.size() > 3)
        f.wrong.removeLast();
    return f;
}

// Builds decimal division backwards: a quotient q and a divisor d are drawn and the dividend is
// their product, so the division comes out exact at the quotient's places. 除以整数 sections keep
// whole divisors, 除以小数 sections decimal ones, and a coin draw decides elsewhere.
Fact decimalDivide(Random &r, const TopicContext &c)
{
    Fact f;
    // quotient q (tenths or hundredths) times divisor d gives the dividend.
    const long long q = r.rnd(11, 400);
    // The quotient has one or two decimal places.
    const int sq = r.below(2) ? 1 : 2;
    long long d;
    int sd;
    // A section dividing by a whole number keeps to whole divisors, one dividing by a decimal to decimal ones.
    const bool wholeDivisor = c.sectionAbout({u"除以整数", u"除数是整数"}) || (r.below(2) && !c.sectionAbout({u"除以小数", u"除数是小数"}));
    if (wholeDivisor) {
        d = r.rnd(2, 13); sd = 0;
    } else {
        // A tenths divisor that is a multiple of 10 would be a whole number, so it is raised by
        // one: 20 becomes 21, i.e. 2.1.
        d = r.rnd(2, 40); sd = 1;
        if (d % 10 == 0)
            ++d;
    }
    // Example: q = 36 (3.6) and d = 25 (2.5) give 900 at two places (9.00), so the stem is 9.00 ÷
    // 2.5 and the answer 3.6.
    const long long product = q * d;  // scale sq + sd
    f.stem = dec(product, sq + sd) + QStringLiteral("÷") + dec(d, sd) + QStringLiteral("＝{}");
    f.answer = dec(q, sq);
    f.wrong = decWrongs(r, q, sq);
    f.hint = sd ? QStringLiteral("除数是小数的，先把除数变成整数，被除数的小数点也向右移动相同的位数。")
                : QStringLiteral("商的小数点要和被除数的小数点对齐。");
    // A decimal divisor makes it one level harder.
    f.level = 3 + sd;
    // A price a kilogram of oranges really has: from 2 to 30 yuan.
    const bool fairPrice = q >= 2 * (sq == 1 ? 10 : 100) && q <= 30 * (sq == 1 ? 10 : 100);
    // Money has two decimal places at most.
    if (fairPrice && sq + sd <= 2 && r.below(5) == 0) {
        // When q is a fair price, the dividend has at most two places and r.below(5) gives 0, the
        // same numbers are told as buying oranges.
        f.stem = QStringLiteral("妈妈用") + dec(product, sq + sd) + QStringLiteral("元买了") + dec(d, sd) + QStringLiteral("千克橘子，每千克{}元。");
        f.level = 4;
    }
    return f;
}

// A fraction option or value is written a÷b in answers; pictures show parts of a whole.
// A fraction of a set of things ("把12个桃平均分成4份，每份是这些桃的（　　）"), and in the
// section that finds a fraction of a number, "12个桃的3/4是（　　）个".
Fact fractionOfSet(Random &r, const TopicContext &c)
{
    // total is parts × each, so each share is a whole count: 4 parts of 3 make 12.
    const int parts = r.rnd(2, 7), each = r.rnd(2, 6), total = parts * each;
    const bool unitOnly = c.sectionAbout({u"几分之一"});
    // taken is the number of shares asked about; it is 1 in unit-fraction sections and also
    // whenever there are only two parts.
    int taken = unitOnly ? 1 : (parts > 2 ? r.rnd(2, parts) : 1);
    // taken is lowered until coprime with parts, so the fraction is in lowest terms; it stops at 1
    // at worst. With parts = 6, a draw of 4 steps down through 3 and 2 to 1.
    while (gcd(taken, parts) != 1)
        --taken;
    const QString thing = pickText(r, {QStringLiteral("个桃"), QStringLiteral("个苹果"), QStringLiteral("支铅笔"), QStringLiteral("个气球"), QStringLiteral("本书")});
    // The first character is the measure word and the rest the thing: 个桃 splits into 个 and 桃.
    const QString name = thing.mid(1), measure = thing.left(1);
    Fact f;
    // 几分之几是多少 sections ask how many things the fraction is, in one of three stories; other
    // sections ask what fraction the shares are.
    if (c.sectionAbout({u"几分之几是多少"})) {
        switch (r.below(3)) {
        case 0:
            f.stem = num(total) + thing + QStringLiteral("的") + fracInline(taken, parts) + QStringLiteral("是{}") + measure + QStringLiteral("。");
            break;
        case 1:
            f.stem = QStringLiteral("一盒彩笔有") + num(total) + QStringLiteral("支，用去了这盒彩笔的") + fracInline(taken, parts) + QStringLiteral("，用去了{}支。");
            break;
        default:
            f.stem = QStringLiteral("一个小组有") + num(total) + QStringLiteral("名同学，其中") + fracInline(taken, parts) + QStringLiteral("是女生，女生有{}人。");
        }
        // taken shares of `each` things: 3/4 of 12 with each = 3 is 9.
        f.answer = num(taken * each);
        // Distractors: one share only, the rest of the set, and total / taken + taken.
        f.wrong = {num(each), num(total - taken * each), num(total / taken + taken)};
        // The hint shows the way, not the number: for one part the share is the answer itself.
        f.hint = QStringLiteral("先求1份是多少：") + num(total) + QStringLiteral("÷") + num(parts)
                 + (taken == 1 ? QStringLiteral("。") : QStringLiteral("，再求") + num(taken) + QStringLiteral("份是多少。"));
        f.level = 3;
    } else {
        switch (r.below(3)) {
        case 0:
            f.stem = QStringLiteral("把") + num(total) + thing + QStringLiteral("平均分成") + num(parts) + QStringLiteral("份，")
                     + (taken == 1 ? QStringLiteral("每份") : QStringLiteral("其中") + num(taken) + QStringLiteral("份")) + QStringLiteral("是这些") + name + QStringLiteral("的{}。");
            break;
        case 1:
            f.stem = num(total) + thing + QStringLiteral("，每") + num(each) + measure + QStringLiteral("一份，") + num(taken) + QStringLiteral("份是这些") + name + QStringLiteral("的{}。");
            break;
        default:
            f.stem = QStringLiteral("把一盒") + num(total) + QStringLiteral("块糖平均分给") + num(parts) + QStringLiteral("个小朋友，")
                     + (taken == 1 ? QStringLiteral("每人分得") : num(taken) + QStringLiteral("个小朋友一共分得")) + QStringLiteral("这盒糖的{}。");
        }
        // The fraction is taken over parts, not over total: the whole set is the unit.
        f.answer = frac(taken, parts);
        // Distractors: taken over the number of things, each over total (replaced by (taken +
        // 1)/(parts + 1) when it comes out equal to the answer), and one part too many in the
        // denominator.
        f.wrong = {frac(taken, total), frac(each, total) == f.answer ? frac(taken + 1, parts + 1) : frac(each, total), frac(taken, parts + 1)};
        f.fraction = true;
        // The candy story names 糖 in the hint; the others name the thing.
        f.hint = QStringLiteral("把这些") + (f.stem.contains(QStringLiteral("块糖")) ? QStringLiteral("糖") : name)
                 + QStringLiteral("看作一个整体，平均分成几份，分母就是几；取几份，分子就是几。分数用“/”输入。");
        f.level = 2;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Builds a third-grade fraction question. 几分之几是多少 and 一个整体 sections go to fractionOfSet;
// comparing, applied and simple-computation sections take their own early branches; the rest draw
// a kind for shaded pictures, same-denominator sums, unit-fraction comparisons or a cake story. A
// draw that breaks a rule (equal numbers, a result not in lowest terms) calls the function again
// for a new question.
Fact fractionIntro(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"几分之几是多少"}))
        return fractionOfSet(r, c);
    if (c.sectionAbout({u"一个整体"}))
        return fractionOfSet(r, c);
    // Comparing: fractions of one unit, or of one denominator, side by side.
    if (c.sectionAbout({u"分数的大小比较"}) && r.below(5) < 3) {
        // The comparing branch runs when r.below(5) is below 3.
        const int d = r.rnd(3, 10), a = r.rnd(1, d), b = r.rnd(1, d);
        // On a coin draw with a ≠ b, two fractions of one denominator are compared by their
        // numerators.
        if (r.below(2) && a != b)
            return relationFact(fracInline(a, d), fracInline(b, d), a, b, 2, QStringLiteral("分母相同的分数，分子大的分数就大。"));
        const int d1 = r.rnd(2, 10), d2 = r.rnd(2, 10);
        if (d1 == d2)
            return fractionIntro(r, c);
        // Unit fractions compare the other way round to their denominators, so relationFact gets
        // d2 as the value of 1/d1 and d1 as that of 1/d2: 1/3 against 1/5 is compared as 5 against
        // 3, and 1/3 comes out larger.
        return relationFact(QStringLiteral("1/") + num(d1), QStringLiteral("1/") + num(d2), d2, d1, 2,
                            QStringLiteral("分子都是1的分数，分母越大，分数反而越小。"));
    }
    Fact f;
    // 认识几分之一 shades and eats one part; the sums of fractions wait for their own section.
    const bool unitOnly = c.sectionAbout({u"几分之一"}) && !c.sectionAbout({u"几分之几"});
    // shaded is 1 in unit-fraction sections (几分之一 without 几分之几) and otherwise any count up to
    // parts.
    const int parts = r.rnd(2, 10), shaded = unitOnly ? 1 : r.rnd(1, parts);
    // Comparing unit fractions is the idea of the sections that compare or first meet 几分之一.
    const bool compares = c.sectionAbout({u"比较", u"大小", u"认识几分之一"}) || c.named(QStringLiteral("几分之一"));
    // Using fractions: a fraction of a number of things (12个桃的1/3), told as a story or asked bare.
    if (c.sectionAbout({u"简单应用", u"简单的应用", u"几分之几是多少", u"几分之一是多少"})) {
        // A set of n = d × k things, so 1/d of it is k and a/d of it is a × k.
        const int d = r.rnd(2, 7), k = r.rnd(2, 6), n = d * k;
        const int a = r.rnd(1, d);
        const QString who = childName(r);
        switch (r.below(4)) {
        case 0:
            // 12 peaches with d = 3 give k = 4.
            f.stem = num(n) + QStringLiteral("个桃的1/") + num(d) + QStringLiteral("是{}个。");
            f.answer = num(k);
            // Distractors: the rest after one share, the denominator, and one more than the share.
            f.wrong = {num(n - k), num(d), num(k + 1)};
            f.hint = QStringLiteral("把") + num(n) + QStringLiteral("个桃平均分成") + num(d) + QStringLiteral("份，1份是几个？");
            f.level = 2;
            break;
        case 1:
            f.stem = QStringLiteral("有") + num(n) + QStringLiteral("个苹果，平均分成") + num(d) + QStringLiteral("份，每份是这些苹果的{}。");
            f.answer = frac(1, d);
            // Distractors: one over the number of apples, k over n + 1, and the size of one share
            // instead of its fraction.
            f.wrong = {frac(1, n), frac(k, n + 1), num(k)};
            f.fraction = true;
            f.hint = QStringLiteral("把这些苹果看作一个整体，平均分成几份，每份就是它的几分之一。分数用“/”输入。");
            f.level = 2;
            break;
        case 2:
            // The gift and rope stories need a numerator above 1 and in lowest terms; otherwise a
            // new question is drawn.
            if (a == 1 || gcd(a, d) != 1)
                return fractionIntro(r, c);
            f.stem = who + QStringLiteral("有") + num(n) + QStringLiteral("张画片，送给同学其中的") + fracInline(a, d) + QStringLiteral("，送了{}张。");
            // a shares of k: 2/3 of 15 is 5 × 2 = 10.
            f.answer = num(k * a);
            f.wrong = {num(k), num(n - k * a), num(k * a + a)};
            f.hint = QStringLiteral("先求") + num(n) + QStringLiteral("张的1/") + num(d) + QStringLiteral("是几张，再求这样的") + num(a) + QStringLiteral("份。");
            f.level = 4;
            break;
        default:
            if (a == 1 || gcd(a, d) != 1)
                return fractionIntro(r, c);
            f.stem = QStringLiteral("一根绳子长") + num(n) + QStringLiteral("米，用去了它的") + fracInline(a, d) + QStringLiteral("，用去了{}米。");
            f.answer = num(k * a);
            f.wrong = {num(n - k * a), num(k), num(a * d)};
            f.hint = QStringLiteral("把") + num(n) + QStringLiteral("米平均分成") + num(d) + QStringLiteral("份，用去了其中的") + num(a) + QStringLiteral("份。");
            f.level = 3;
        }
        // Shared cleanup for the four applied stories before the early return.
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        return f;
    }
    // Adding and subtracting fractions of one denominator, and taking a part from the whole.
    if (c.sectionAbout({u"简单计算", u"简单的计算", u"分数的加减"}) && r.below(3) != 0) {
        const int d = r.rnd(3, 10), a = r.rnd(1, d), b = r.rnd(1, d);
        // Equal numerators would give a zero difference, so a new question is drawn.
        if (a == b)
            return fractionIntro(r, c);
        // When r.below(3) gives 0 the fraction is taken from 1 instead of from another fraction.
        const bool whole = r.below(3) == 0;
        const int hi = qMax(a, b), lo = qMin(a, b);
        // Third-graders do not simplify yet: the difference stays in lowest terms.
        if (gcd(whole ? d - lo : hi - lo, d) != 1)
            return fractionIntro(r, c);
        // 1 − lo/d is (d − lo)/d, e.g. 1 − 3/8 = 5/8. The gcd test above draws anew for any result
        // not in lowest terms, e.g. 5/8 − 1/8 = 4/8.
        if (whole) {
            f.stem = QStringLiteral("1－") + num(lo) + QStringLiteral("/") + num(d) + QStringLiteral("＝{}");
            f.answer = frac(d - lo, d);
            f.wrong = {frac(d - lo, 1 + d), frac(1, d)};
            f.hint = QStringLiteral("把1看作") + num(d) + QStringLiteral("/") + num(d) + QStringLiteral("，再用分子相减。分数用“/”输入。");
        } else {
            f.stem = num(hi) + QStringLiteral("/") + num(d) + QStringLiteral("－") + num(lo) + QStringLiteral("/") + num(d) + QStringLiteral("＝{}");
            f.answer = frac(hi - lo, d);
            f.wrong = {frac(hi - lo, 2 * d), frac(hi + lo, d)};
            f.hint = QStringLiteral("分母相同的分数相减，分母不变，分子相减。分数用“/”输入。");
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.fraction = true;
        f.level = 3;
        return f;
    }
    // Sums of fractions wait for their own lesson where the unit only shares and compares.
    const bool adds = !c.sectionAbout({u"分一分", u"分数的大小比较"}) && (!c.sectionAbout({u"认识几分之"}) || c.sectionAbout({u"加", u"减"}));
    // Comparing sections draw kinds 0 to 4, others from {0, 1, 2, 4}, so the unit-fraction
    // comparison (kind 3) only appears where comparing is taught.
    int kind = compares ? r.below(5) : pick(r, QList<int>{0, 1, 2, 4});
    // adds is false in 分一分 and 大小比较 sections and in 认识几分之 sections whose title has neither 加 nor
    // 减; there kind 2 becomes a comparison (comparing sections) or a picture.
    if (kind == 2 && !adds)
        kind = compares ? 3 : 0;
    switch (kind) {
    case 0:
    case 1: {
        f.picture = picture::fractionShape(parts, shaded, r.below(2));
        f.stem = QStringLiteral("图中涂色部分占整个图形的{}。");
        f.answer = frac(shaded, parts);
        // A shaded share not in lowest terms, e.g. 2 of 4, is rejected after the answer is set and
        // a new question drawn.
        if (gcd(shaded, parts) != 1)
            return fractionIntro(r, c);
        // Distractors: the unshaded part, one part too many in the denominator, and parts over
        // shaded + parts.
        f.wrong = {frac(parts - shaded, parts), frac(shaded, parts + 1), frac(parts, shaded + parts)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.fraction = true;
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("平均分成几份，分母就是几；涂色的有几份，分子就是几。");
        f.level = 1;
        break;
    }
    case 2: {
        const int d = r.rnd(3, 10), a = r.rnd(1, d), b = r.rnd(1, d);
        // Drawn anew unless the sum stays within one whole, is in lowest terms and uses two
        // different numerators; a + b = d is excluded too, since gcd(d, d) = d is at least 3.
        if (a + b > d || gcd(a + b, d) != 1 || a == b)
            return fractionIntro(r, c);
        f.stem = fracInline(a, d) + QStringLiteral("＋") + fracInline(b, d) + QStringLiteral("＝{}");
        f.answer = frac(a + b, d);
        // Distractors: the denominators added as well, and a numerator one too large.
        f.wrong = {frac(a + b, d + d), frac(a + b + 1, d)};
        f.wrong.removeAll(f.answer);
        f.fraction = true;
        f.hint = QStringLiteral("同分母分数相加，分母不变，分子相加。分数用“/”输入，如3/5。");
        f.level = 3;
        break;
    }
    case 3: {
        const int d1 = r.rnd(2, 10), d2 = r.rnd(2, 10);
        if (d1 == d2)
            return fractionIntro(r, c);
        return relationFact(QStringLiteral("1/") + num(d1), QStringLiteral("1/") + num(d2), d2, d1, 2,
                           QStringLiteral("分子都是1的分数，分母越大，分数反而越小。"));
    }
    default: {
        const int d = r.rnd(3, 10), eaten = unitOnly ? 1 : r.rnd(1, d);
        // The eaten share must be in lowest terms.
        if (gcd(eaten, d) != 1)
            return fractionIntro(r, c);
        f.stem = QStringLiteral("把一个蛋糕平均分成") + num(d) + QStringLiteral("块，") + childName(r) + QStringLiteral("吃了") + num(eaten)
                 + QStringLiteral("块，吃了这个蛋糕的{}。");
        f.answer = frac(eaten, d);
        // Distractors: the uneaten part, and one piece too many in the denominator.
        f.wrong = {frac(d - eaten, d), frac(eaten, d + 1)};
        f.wrong.removeAll(f.answer);
        f.wrong.removeDuplicates();
        f.fraction = true;
        f.hint = QStringLiteral("平均分成") + num(d) + QStringLiteral("份，每份是它的几分之一。分数用“/”输入。");
        f.level = 2;
    }
    }
    return f;
}

// Reducing a fraction: the greatest common factor it is divided by, whether a fraction is in
// lowest terms, a part of a class in lowest terms.
Fact reducing(Random &r)
{
    // Builds a lowest-terms question from a proper fraction a/b already in lowest terms and a
    // multiplier k, so a·k/b·k has greatest common factor exactly k. The four forms ask that
    // factor, whether a fraction is in lowest terms, which of four fractions is, and a class share
    // reduced.
    Fact f;
    f.level = 3;
    // b is drawn above a, so a/b is below 1.
    const int a = r.rnd(1, 9), b = r.rnd(a + 1, 13), k = r.rnd(2, 7);
    // a/b must be in lowest terms, or a·k/b·k would have a common factor larger than k.
    if (gcd(a, b) != 1)
        return reducing(r);
    switch (r.below(4)) {
    case 0:
        // 3/5 with k = 4 is shown as 12/20, and the answer is 4.
        f.stem = QStringLiteral("把") + num(a * k) + QStringLiteral("/") + num(b * k) + QStringLiteral("约分成最简分数，分子和分母要同时除以{}。");
        f.answer = num(k);
        // Distractors: the numerator itself, the reduced denominator, and twice the factor.
        f.wrong = {num(a * k), num(b), num(k * 2)};
        f.hint = QStringLiteral("分子和分母同时除以它们的最大公因数，一次就能约成最简分数。");
        break;
    case 1: {
        // In lowest terms or not: a fraction written as it stands.
        const bool lowest = r.below(2);
        // m = 1 shows a/b as drawn, which is in lowest terms; m = k shows a multiple that is not.
        const int m = lowest ? 1 : k;
        f.stem = num(a * m) + QStringLiteral("/") + num(b * m) + QStringLiteral("{}最简分数。");
        f.answer = lowest ? QStringLiteral("是") : QStringLiteral("不是");
        f.wrong = {lowest ? QStringLiteral("不是") : QStringLiteral("是")};
        // Typed or picked, 是 or 不是.
        f.forms = FormFill | FormChoice;
        f.hint = QStringLiteral("分子和分母只有公因数1的分数是最简分数。");
        f.level = 2;
        break;
    }
    case 2: {
        // Which of four fractions is in lowest terms.
        f.stem = QStringLiteral("下面的分数中，{}是最简分数。");
        f.answer = fracInline(a, b);
        // The distractors are built as text rather than through fracInline, so they show
        // unreduced: multiples by k, 2 and 3.
        f.wrong = {num(a * k) + QStringLiteral("/") + num(b * k), num(a * 2) + QStringLiteral("/") + num(b * 2),
                   num(a * 3) + QStringLiteral("/") + num(b * 3)};
        f.forms = FormChoice;
        f.hint = QStringLiteral("看分子和分母除了1还有没有别的公因数。");
        break;
    }
    default: {
        // A part of a class, told in lowest terms.
        const int boys = a * k, all = b * k;
        f.stem = QStringLiteral("一个班有") + num(all) + QStringLiteral("人，其中男生") + num(boys) + QStringLiteral("人，男生占全班人数的{}。（用最简分数表示）");
        f.answer = frac(a, b);
        // Distractors: the unreduced share, a over b − a (over b + 1 when that difference is not
        // positive), and the girls' share (b − a)/b; any that equals the answer is dropped below.
        f.wrong = {frac(boys, all), frac(a, b - a > 0 ? b - a : b + 1), frac(b - a, b)};
        f.fraction = true;
        f.hint = QStringLiteral("男生人数÷全班人数，再约分成最简分数。");
        f.level = 4;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Builds a question on the meaning and transformations of fractions: fraction units, reducing, the
// basic property, fractions and decimals both ways, comparing, fractions as quotients and one
// number as a fraction of another. f.fraction starts true, and kinds whose answer is a whole
// number, a decimal or two blanks set it to false. The section title narrows the kind in several
// tests; later tests override earlier ones, so a 分数单位 or 小数的互化 title decides last.
Fact fractionMeaning(Random &r, const TopicContext &c)
{
    Fact f;
    f.fraction = true;
    // Comparing two fractions belongs to the sections that compare them.
    int kind = pick(r, QList<int>{0, 1, 2, 4, 5});
    // The meaning of a fraction again: the unit 1, fraction units, a share of a whole.
    if (c.sectionAbout({u"分数单位"}) && !c.sectionAbout({u"约分", u"通分", u"分数与除法"})) {
        // 分数单位 sections (not about 约分, 通分 or 分数与除法) ask one of four unit questions and return
        // here. a/d must be in lowest terms; a = d is drawn anew as well, since gcd(d, d) = d is
        // at least 3, so d − a is never 0.
        const int d = r.rnd(3, 13), a = r.rnd(1, d);
        if (gcd(a, d) != 1)
            return fractionMeaning(r, c);
        switch (r.below(4)) {
        case 0:
            f.stem = QStringLiteral("把一堆苹果平均分成") + num(d) + QStringLiteral("份，每份是这堆苹果的{}。");
            f.answer = frac(1, d);
            f.wrong = {frac(1, d + 1), num(d), frac(d - 1, d)};
            f.hint = QStringLiteral("把这堆苹果看作单位“1”，平均分成几份，每份就是它的几分之一。分数用“/”输入。");
            break;
        case 1:
            f.stem = fracInline(a, d) + QStringLiteral("的分数单位是{}。");
            f.answer = frac(1, d);
            // When a is 1 the slip of taking the numerator as the unit would give the answer
            // itself, so d + 1 is used instead.
            f.wrong = {frac(1, a == 1 ? d + 1 : a), frac(a, d + 1), frac(d - 1, d)};
            f.hint = QStringLiteral("分母是几，分数单位就是几分之一。分数用“/”输入。");
            break;
        case 2:
            f.stem = num(a) + QStringLiteral("个") + fracInline(1, d) + QStringLiteral("是{}。");
            f.answer = frac(a, d);
            f.wrong = {frac(1, a * d), frac(a + 1, d), frac(1, d)};
            f.hint = QStringLiteral("几个几分之一就是几分之几。分数用“/”输入。");
            break;
        default:
            f.stem = QStringLiteral("把全班同学的人数看作单位“1”，女生占全班的") + fracInline(a, d) + QStringLiteral("，男生占全班的{}。");
            f.answer = frac(d - a, d);
            // Distractors: the girls' share, d − a over a + d, and one unit.
            f.wrong = {frac(a, d), frac(d - a, a == 0 ? 1 : a + d), frac(1, d)};
            f.hint = QStringLiteral("女生和男生合起来是全班，也就是单位“1”。分数用“/”输入。");
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.level = 2;
        return f;
    }
    // A section about one idea asks mostly about it; 分数的意义 and 互化 ask nothing else.
    if (c.sectionAbout({u"分数的意义"}) && !c.sectionAbout({u"性质"}))
        kind = r.below(2) ? 4 : 5;
    else if (c.sectionAbout({u"小数的互化"}))
        kind = 2;
    else if (r.below(10) < 7 || c.sectionAbout({u"分数与除法"})) {
        // This block is reached when r.below(10) is below 7 or the title has 分数与除法; 约分 or 最简分数
        // sections then go to reducing on a coin draw and otherwise reduce a given fraction (kind
        // 0).
        if (c.sectionAbout({u"约分", u"最简分数"})) {
            if (r.below(2))
                return reducing(r);
            kind = 0;
        }
        else if (c.sectionAbout({u"基本性质"}))
            kind = 1;
        else if (c.sectionAbout({u"小数的互化", u"分数和小数", u"分数与小数"}))
            kind = 2;
        else if (c.sectionAbout({u"通分", u"分数的大小", u"比较"}))
            kind = 3;
        else if (c.sectionAbout({u"分数与除法", u"分饼", u"真分数", u"假分数"}))
            kind = 4;
    }
    // The meaning of a fraction: the unit "1", fraction units, a quotient, one number as a fraction of another.
    if (c.sectionAbout({u"分数单位"}))
        kind = pick(r, QList<int>{4, 5, 6});
    // Fractions and decimals changed into each other, both ways.
    if (c.sectionAbout({u"小数的互化", u"分数和小数", u"分数与小数"}))
        kind = pick(r, QList<int>{2, 7});
    switch (kind) {
    case 7: {
        // Denominators that divide 1000, so n·1000/d is a whole number of thousandths: 3/8 is 375,
        // i.e. 0.375.
        const int d = pick(r, QList<int>{2, 4, 5, 8, 10, 20, 25});
        int n = r.rnd(1, d);
        // n is lowered until coprime with d.
        while (gcd(n, d) != 1)
            --n;
        const long long thousandths = n * 1000LL / d;
        // Also asked the other way round: which decimal is equal to the fraction.
        const bool pickEqual = r.below(3) == 0;
        f.stem = pickEqual ? QStringLiteral("下面的小数中，和") + fracInline(n, d) + QStringLiteral("相等的是{}。")
                           : QStringLiteral("把") + fracInline(n, d) + QStringLiteral("化成小数是{}。");
        if (pickEqual)
            f.forms = FormChoice;
        f.answer = dec(thousandths, 3);
        // Distractors: the thousandths read as hundredths, numerator and denominator written
        // either side of a point, and ten thousandths more.
        f.wrong = {dec(thousandths, 2), num(n) + QStringLiteral(".") + num(d), dec(thousandths + 10, 3)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.fraction = false;
        f.hint = QStringLiteral("用分子除以分母，或先化成分母是10、100、1000的分数。");
        f.level = 3;
        // When r.below(3) gives 0 the question becomes a comparison between a nearby decimal and
        // the fraction, both in thousandths.
        if (r.below(3) == 0) {
            // A decimal and a fraction compared.
            const long long other = thousandths + (r.below(2) ? 1 : -1) * 10 * r.rnd(0, 3);
            // other differs from the fraction's value by a whole number of hundredths (possibly
            // none) and is clamped to at least one thousandth.
            return relationFact(dec(qMax(1LL, other), 3), fracInline(n, d), qMax(1LL, other), thousandths, 3,
                                QStringLiteral("先把分数化成小数，再比较。"));
        }
        break;
    }
    case 6: {
        // Kind 6: a fraction of the unit 1, or one measure as a fraction of another.
        const int d = r.rnd(3, 13);
        int n = r.rnd(1, d);
        while (gcd(n, d) != 1)
            --n;
        if (r.below(2)) {
            f.stem = QStringLiteral("把单位“1”平均分成") + num(d) + QStringLiteral("份，表示这样的") + num(n) + QStringLiteral("份的数是{}。");
            f.hint = QStringLiteral("平均分成几份，分母就是几；表示这样的几份，分子就是几。分数用“/”输入。");
        } else {
            const QString unit = pickText(r, {QStringLiteral("米"), QStringLiteral("千克"), QStringLiteral("小时")});
            f.stem = num(n) + unit + QStringLiteral("是") + num(d) + unit + QStringLiteral("的{}。");
            f.hint = QStringLiteral("求一个数是另一个数的几分之几，用除法：") + num(n) + QStringLiteral("÷") + num(d) + QStringLiteral("。分数用“/”输入。");
        }
        f.answer = frac(n, d);
        // Distractors: the complement (d − n)/d, d over n + d, and one more in the denominator.
        f.wrong = {frac(d - n == 0 ? 1 : d - n, d), frac(d, n + d), frac(n, d + 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.level = 2;
        break;
    }
    case 0: {
        // Kind 0: reduce a·k/b·k to a/b, with a/b drawn in lowest terms.
        const int a = r.rnd(1, 9), b = r.rnd(a + 1, 13), k = r.rnd(2, 7);
        if (gcd(a, b) != 1)
            return fractionMeaning(r, c);
        // Written out as it stands: fracInline would show it already in lowest terms.
        f.stem = QStringLiteral("把") + num(a * k) + QStringLiteral("/") + num(b * k) + QStringLiteral("化成最简分数是{}。");
        f.answer = frac(a, b);
        // The first distractor is the numerator and denominator divided by 2 (by 1 when k is 2),
        // written with ÷.
        f.wrong = {QString(num(a * k / (k > 2 ? 2 : 1)) + QStringLiteral("÷") + num(b * k / (k > 2 ? 2 : 1))), frac(a + 1, b), frac(b - a, b)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("分子和分母同时除以它们的最大公因数。分数用“/”输入。");
        f.level = 3;
        // With k = 2 that first distractor just repeats the stem's own numbers, so it is taken
        // out.
        if (k == 2)
            f.wrong.removeAt(0);
        break;
    }
    case 1: {
        // Kind 1: a/b = a·k/b·k with the numerator blank; the answer is a whole number, so
        // fraction is false.
        const int a = r.rnd(1, 9), b = r.rnd(a + 1, 13), k = r.rnd(2, 8);
        f.stem = fracInline(a, b) + QStringLiteral("＝{}/") + num(b * k);
        f.fraction = false;
        f.answer = num(a * k);
        f.wrong = {num(a + k), num(a * k + 1), num(b * k)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("分数的基本性质：分子、分母同时乘相同的数（0除外），分数大小不变。");
        f.level = 2;
        break;
    }
    case 2: {
        const int n = r.rnd(1, 20);
        // Denominators that divide 100, so n/d is a whole number of hundredths: 3/4 is 75, i.e.
        // 0.75.
        const int d = pick(r, QList<int>{2, 4, 5, 10, 20, 25});
        // Only proper fractions in lowest terms are kept.
        if (gcd(n, d) != 1 || n >= d)
            return fractionMeaning(r, c);
        const long long scaled = n * (100 / d);
        // Both ways between fractions and decimals.
        if (r.below(2)) {
            // Also told with a measure: a rope 3/4 metre long is 0.75 metre long.
            f.stem = r.below(3) == 0 ? QStringLiteral("一根绳子长") + fracInline(n, d) + QStringLiteral("米，写成小数是{}米。")
                                     : QStringLiteral("把") + fracInline(n, d) + QStringLiteral("化成小数是{}。");
            f.answer = dec(scaled, 2);
            // First distractor: numerator and denominator run together as tenths (3/4 gives 3.4),
            // or one tenth above the answer when that text equals it.
            f.wrong = {dec(n * 10 + d, 1) == f.answer ? dec(scaled + 10, 2) : dec(n * 10 + d, 1), dec(scaled, 3), dec(scaled * 10, 2)};
            f.wrong.removeDuplicates();
            f.wrong.removeAll(f.answer);
            f.fraction = false;
            f.hint = QStringLiteral("分数化成小数，用分子除以分母。");
            f.level = 3;
            break;
        }
        f.stem = dec(scaled, 2) + QStringLiteral("化成分数是{}。");
        f.answer = frac(n, d);
        // Distractors: the hundredths over 10 (over 1000 when that equals the answer), and one
        // more in the numerator.
        f.wrong = {frac(scaled, 10) == f.answer ? frac(scaled, 1000) : frac(scaled, 10), frac(n + 1, d)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("两位小数就是百分之几，再约分成最简分数。");
        f.level = 3;
        break;
    }
    case 3: {
        // Kind 3: two fractions with different denominators compared by cross-multiplying, a1·d2
        // against a2·d1; 2/3 against 3/5 compares 10 with 9. Equal values are drawn anew.
        const int d1 = r.rnd(3, 10), d2 = r.rnd(3, 10), a1 = r.rnd(1, d1), a2 = r.rnd(1, d2);
        if (d1 == d2 || a1 * d2 == a2 * d1)
            return fractionMeaning(r, c);
        f.fraction = false;
        return relationFact(fracInline(a1, d1), fracInline(a2, d2), a1 * d2, a2 * d1, 4, QStringLiteral("先通分，再比较分子的大小。"));
    }
    case 4: {
        // Kind 4: whole·d + a cakes shared by d people give (whole·d + a)/d each: 11 cakes among 4
        // give 11/4.
        const int d = r.rnd(2, 10), whole = r.rnd(1, 5), a = r.rnd(1, d);
        f.stem = QStringLiteral("把") + num(whole * d + a) + QStringLiteral("个饼平均分给") + num(d) + QStringLiteral("个人，每人分到{}个饼。");
        // The same quotient written as a division, or a length shared out.
        if (c.sectionAbout({u"分数与除法"}) && r.below(2)) {
            const int m = r.rnd(1, 10), k = r.rnd(2, 10);
            // In 分数与除法 sections, on a coin draw, m ÷ k is asked instead; a division that comes out
            // whole is drawn anew.
            if (m % k == 0)
                return fractionMeaning(r, c);
            f.stem = r.below(2) ? num(m) + QStringLiteral("÷") + num(k) + QStringLiteral("＝{}（用分数表示）。")
                                : QStringLiteral("把") + num(m) + QStringLiteral("米长的绳子平均分成") + num(k) + QStringLiteral("段，每段长{}米。");
            f.answer = frac(m, k);
            f.wrong = {frac(k, m), frac(1, k), frac(m, k + 1)};
            f.wrong.removeDuplicates();
            f.wrong.removeAll(f.answer);
            f.hint = QStringLiteral("被除数÷除数＝被除数/除数。分数用“/”输入。");
            f.level = 3;
            break;
        }
        f.answer = frac(whole * d + a, d);
        // Distractors: the reciprocal, the fractional part alone and the whole part alone.
        f.wrong = {frac(d, whole * d + a), frac(a, d), num(whole)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("每人分到的饼数＝饼的个数÷人数，商可以用分数表示：被除数作分子，除数作分母。");
        f.level = 4;
        break;
    }
    default: {
        // A fraction in lowest terms below 1: 2/10 would be shown as 1/5 and its unit is no longer 1/10.
        const int d = r.rnd(5, 13);
        int a = r.rnd(1, d);
        while (gcd(a, d) != 1)
            --a;
        f.stem = fracInline(a, d) + QStringLiteral("的分数单位是{}，它有{}个这样的分数单位。");
        // Two blanks, the unit and the count, joined by the comma the hint asks for; d starts at
        // 5.
        f.answer = frac(1, d) + QStringLiteral("，") + num(a);
        // Only typed, since the answer has two parts.
        f.forms = FormFill;
        f.fraction = false;
        f.hint = QStringLiteral("分母是几，分数单位就是几分之一。两个空用逗号隔开，分数用“/”输入。");
        f.level = 2;
    }
    }
    return f;
}

// A fraction as numerator n over denominator d.
struct Fr { long long n, d; };
// Divides both by their greatest common divisor: 10/12 becomes 5/6.
Fr reduce(long long n, long long d) { const long long g = gcd(n, d); return {n / g, d / g}; }

// Reciprocals: of a fraction, of a whole number, the numbers that are their own and 0 that has none.
Fact reciprocals(Random &r)
{
    // Builds a reciprocal question: of a fraction, of a whole number, the number that is its own
    // reciprocal, and 0, which has none. The last two answers are a word or a whole number, so
    // they turn f.fraction off and drop to level 1.
    Fact f;
    f.fraction = true;
    f.level = 2;
    const int a = r.rnd(2, 10), b = r.rnd(2, 12);
    switch (r.below(4)) {
    case 0:
        // a/b must be in lowest terms and not equal to 1.
        if (gcd(a, b) != 1 || a == b)
            return reciprocals(r);
        f.stem = fracInline(a, b) + QStringLiteral("和{}互为倒数。");
        // Swapping numerator and denominator: 3/4 goes with 4/3.
        f.answer = frac(b, a);
        f.wrong = {frac(a, b), frac(1, b), frac(b, a * 2)};
        f.hint = QStringLiteral("乘积是1的两个数互为倒数：把分子和分母交换位置。");
        break;
    case 1:
        f.stem = num(a) + QStringLiteral("×{}＝1");
        f.answer = frac(1, a);
        // Distractors: the number itself, a/(2a + 1), and 1/(a + 1).
        f.wrong = {num(a), frac(a, 2 * a + 1), frac(1, a + 1)};
        f.hint = QStringLiteral("整数a（0除外）的倒数是1/a。");
        break;
    case 2:
        f.stem = QStringLiteral("{}的倒数是它本身。");
        f.answer = QStringLiteral("1");
        f.wrong = {QStringLiteral("0"), QStringLiteral("2")};
        f.fraction = false;
        f.hint = QStringLiteral("1×1＝1。");
        f.level = 1;
        break;
    default:
        f.stem = QStringLiteral("0{}倒数。");
        f.answer = QStringLiteral("没有");
        f.wrong = {QStringLiteral("有")};
        f.fraction = false;
        f.hint = QStringLiteral("0乘任何数都得0，不会得1。");
        f.level = 1;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Builds fraction arithmetic. The topic title chooses multiplication, division or addition and
// subtraction; section titles then pick special forms: reciprocals, mixed-operation stories from
// volume 11, a fraction times or divided by a whole number, and same-denominator sums. Everything
// else is a fraction with a fraction through the shared tail, whose result is held reduced in an
// Fr.
Fact fractionArithmetic(Random &r, const TopicContext &c)
{
    // In 倒数 sections half the questions are about reciprocals.
    if (c.sectionAbout({u"倒数"}) && r.below(2))
        return reciprocals(r);
    Fact f;
    f.fraction = true;
    // mul holds when the topic is about multiplication but not division; div, on the next line,
    // when it is about division and the section is not 倒数.
    const bool mul = c.about({u"分数乘法", u"分数乘", u"连乘"}) && !c.about({u"除法"});
    // 倒数的认识 comes before dividing by a fraction.
    const bool div = c.about({u"分数除法", u"分数除"}) && !c.sectionAbout({u"倒数"});
    const int d1 = r.rnd(2, 10), d2 = r.rnd(2, 10), a1 = r.rnd(1, d1), a2 = r.rnd(1, d2);
    // Both operands must be in lowest terms, or a new question is drawn.
    if (gcd(a1, d1) != 1 || gcd(a2, d2) != 1)
        return fractionArithmetic(r, c);
    // Mixed operations on fractions after multiplication: stories of parts of a whole.
    if (c.volume >= 11 && c.sectionAbout({u"混合运算"}) && r.below(2)) {
        f.fraction = false;
        if (r.below(2)) {
            // The book has a multiple of the lowest common multiple of d1 and d2 pages, so both
            // parts are whole: d1 = 3, d2 = 4 and a factor of 5 give 60 pages, of which 1/3 and
            // 1/4 are 20 and 15.
            const int whole = d1 * d2 / int(gcd(d1, d2)) * r.rnd(2, 6);
            // Drawn anew when the two fractions together reach the whole book, i.e. a1/d1 + a2/d2
            // ≥ 1.
            if (a1 * d2 + a2 * d1 >= d1 * d2)
                return fractionArithmetic(r, c);
            f.stem = QStringLiteral("一本书有") + num(whole) + QStringLiteral("页，第一天看了全书的") + fracInline(a1, d1) + QStringLiteral("，第二天看了全书的")
                     + fracInline(a2, d2) + QStringLiteral("，两天一共看了{}页。");
            f.answer = num(whole / d1 * a1 + whole / d2 * a2);
            // Distractors: the first day alone, the pages left unread, and the second day alone.
            f.wrong = {num(whole / d1 * a1), num(whole - whole / d1 * a1 - whole / d2 * a2), num(whole / d2 * a2)};
            f.hint = QStringLiteral("先分别求出两天看的页数，再相加；也可以先把两个分率相加，再乘全书的页数。");
        } else {
            // The oil weight is a multiple of d1, so whole / d1 · a1 is exact.
            const int whole = d1 * r.rnd(2, 12);
            f.stem = QStringLiteral("一桶油有") + num(whole) + QStringLiteral("千克，用去了它的") + fracInline(a1, d1) + QStringLiteral("，还剩{}千克。");
            f.answer = num(whole - whole / d1 * a1);
            // Distractors: the part used, one share, and a1 taken as kilograms.
            f.wrong = {num(whole / d1 * a1), num(whole / d1), num(whole - a1)};
            f.hint = QStringLiteral("把这桶油的重量看作单位“1”，剩下的是它的（1－用去的分率）。");
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.level = 4;
        if (f.answer == QStringLiteral("0"))
            return fractionArithmetic(r, c);
        return f;
    }
    Fr v;
    QString op;
    if (mul && c.sectionAbout({u"分数乘整数"})) {
        // A fraction times a whole number, written either way round.
        const int n = r.rnd(2, 10);
        const bool first = r.below(2);
        // The whole number sits on either side of the fraction.
        f.stem = (first ? fracInline(a1, d1) + QStringLiteral("×") + num(n) : num(n) + QStringLiteral("×") + fracInline(a1, d1)) + QStringLiteral("＝{}");
        f.answer = frac(a1 * n, d1);
        // Distractors: both terms multiplied, only the denominator multiplied, and n added to the
        // numerator.
        f.wrong = {frac(a1 * n, d1 * n), frac(a1, d1 * n), frac(a1 + n, d1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("分数乘整数，用分子和整数相乘的积作分子，分母不变；能约分的先约分。");
        // One level more when n and d1 share a factor, so cancelling first is possible: 3/4 × 6 is
        // level 3.
        f.level = 2 + (gcd(n, d1) > 1);
        return f;
    }
    if (div && c.sectionAbout({u"分数除以整数"})) {
        // A fraction divided by a whole number: times its reciprocal.
        const int n = r.rnd(2, 10);
        f.stem = fracInline(a1, d1) + QStringLiteral("÷") + num(n) + QStringLiteral("＝{}");
        // Dividing by n multiplies the denominator: 2/3 ÷ 4 is 2 over 12.
        f.answer = frac(a1, d1 * n);
        // Distractors: n multiplied into the numerator, n added to the denominator, and both terms
        // multiplied.
        f.wrong = {frac(a1 * n, d1), frac(a1, d1 + n), frac(a1 * n, d1 * n)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("分数除以整数（0除外），等于乘这个整数的倒数。");
        f.level = 3;
        return f;
    }
    if (mul) {
        if (r.below(3) == 0) {
            // When r.below(3) gives 0 a fraction of a whole number is asked; whole is a multiple
            // of d1, so 3/4 of 20 is exactly 15.
            const int whole = d1 * r.rnd(2, 12);
            f.stem = num(whole) + QStringLiteral("的") + fracInline(a1, d1) + QStringLiteral("是{}。");
            f.answer = num(whole / d1 * a1);
            f.wrong = {num(whole / d1), num(whole * d1 / a1 > 0 ? whole * d1 / qMax(1, a1) : 1), num(whole / d1 * a1 + d1)};
            f.wrong.removeDuplicates();
            f.wrong.removeAll(f.answer);
            f.fraction = false;
            f.hint = QStringLiteral("求一个数的几分之几是多少，用乘法。");
            f.level = 3;
            return f;
        }
        // Numerators times numerators over denominators times denominators, reduced: 2/3 × 3/4 =
        // 6/12 = 1/2.
        v = reduce(a1 * a2, d1 * d2);
        op = QStringLiteral("×");
        f.hint = QStringLiteral("分数乘分数，分子相乘的积作分子，分母相乘的积作分母，能约分的先约分。");
    } else if (div) {
        // Dividing multiplies by the reciprocal: 2/3 ÷ 4/5 = 10/12 = 5/6.
        v = reduce(a1 * d2, d1 * a2);
        op = QStringLiteral("÷");
        f.hint = QStringLiteral("除以一个不为0的数，等于乘这个数的倒数。");
    } else if (c.sectionAbout({u"同分母"}) || c.volume <= 6) {
        // Third grade adds and subtracts fractions of one denominator only.
        // Fractions of one denominator: add or subtract the numerators.
        const int d = r.rnd(3, 13), x = r.rnd(1, d), y = r.rnd(1, d);
        // Subtraction is chosen only on a coin draw with x > y, so the difference is positive.
        const bool plus = r.below(2) || x <= y;
        // Up to volume 6 a sum above one whole is drawn anew.
        if ((plus && x + y > d && c.volume <= 6) || (!plus && x == y))
            return fractionArithmetic(r, c);
        // Both fractions in lowest terms, so they are seen to share their denominator; in the
        // third grade (before 约分) the result is in lowest terms too, or a whole 1.
        const int v = plus ? x + y : x - y;
        // Both fractions must be in lowest terms; up to volume 6 the result must be too, unless it
        // is exactly d/d, one whole.
        if (gcd(x, d) != 1 || gcd(y, d) != 1 || (c.volume <= 6 && v != d && gcd(v, d) != 1))
            return fractionArithmetic(r, c);
        // Later volumes reduce the result: 1/8 + 3/8 = 4/8 gives 1/2.
        const Fr w = reduce(plus ? x + y : x - y, d);
        f.stem = fracInline(x, d) + (plus ? QStringLiteral("＋") : QStringLiteral("－")) + fracInline(y, d) + QStringLiteral("＝{}");
        f.answer = frac(w.n, w.d);
        // Distractors: the denominators added as well (d + 1 for a difference), the reduced
        // numerator plus one, and the unreduced numerator plus one.
        f.wrong = {frac(plus ? x + y : x - y, plus ? 2 * d : d + 1), frac(w.n + 1, w.d), frac(plus ? x + y + 1 : x - y + 1, d)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("同分母分数相加减，分母不变，只把分子相加减；结果能约分的要约分。");
        f.level = 2;
        return f;
    } else {
        // Addition is forced when a1/d1 ≤ a2/d2 (a1·d2 ≤ a2·d1), so a difference is never zero or
        // negative.
        const bool plus = r.below(2) || a1 * d2 <= a2 * d1;
        if (plus) {
            // Over the common denominator d1·d2, then reduced: 1/2 + 1/3 = 5/6, and 3/4 − 1/6 =
            // 14/24 = 7/12.
            v = reduce(a1 * d2 + a2 * d1, d1 * d2);
            op = QStringLiteral("＋");
        } else {
            v = reduce(a1 * d2 - a2 * d1, d1 * d2);
            op = QStringLiteral("－");
        }
        f.hint = d1 == d2 ? QStringLiteral("同分母分数相加减，分母不变，只把分子相加减；结果化成最简分数。")
                          : QStringLiteral("异分母分数相加减，先通分，再按同分母分数加减；结果化成最简分数。");
    }
    f.stem = fracInline(a1, d1) + op + fracInline(a2, d2) + QStringLiteral("＝{}");
    f.answer = frac(v.n, v.d);
    // Shared distractors: numerator or denominator one too large; for sums also the slip of adding
    // tops and bottoms, 1/2 + 1/3 as 2/5.
    f.wrong = {frac(v.n + 1, v.d), frac(v.n, v.d + 1)};
    if (op == QStringLiteral("＋"))
        f.wrong << frac(a1 + a2, d1 + d2);
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    // Level 2, one more for unlike denominators and one more for division.
    f.level = 2 + (d1 != d2) + (op == QStringLiteral("÷"));
    return f;
}

// Percentages of change: by how much a number grew or fell, the new number, or the old one.
Fact percentChange(Random &r, int mode /* 0 the percentage, 1 the new number, 2 the old number */)
{
    // Builds a percentage-change story from an old number a, a percentage p and a direction; mode
    // picks what is asked: 0 the percentage, 1 the new number b, 2 the old number a. The level
    // rises with mode, from 3 to 5.
    Fact f;
    const int a = pick(r, QList<int>{20, 40, 50, 80, 100, 200, 300, 400, 500, 600, 800});
    const int p = pick(r, QList<int>{10, 20, 25, 30, 40, 50, 60, 75});
    const bool up = r.below(2);
    // b = a × (100 ± p) / 100: 80 up 25% gives 100.
    const int b = a * (up ? 100 + p : 100 - p) / 100;
    // Drawn anew when the new number is not whole, e.g. 50 up 25% is 62.5.
    if (a * (up ? 100 + p : 100 - p) % 100 != 0)
        return percentChange(r, mode);
    f.level = 3 + mode;
    switch (mode) {
    case 0:
        f.stem = QStringLiteral("学校去年植树") + num(a) + QStringLiteral("棵，今年植树") + num(b) + QStringLiteral("棵，今年比去年")
                 + (up ? QStringLiteral("增加") : QStringLiteral("减少")) + QStringLiteral("了{}%。");
        if (r.below(2))
            f.stem = QStringLiteral("一件衣服原价") + num(a) + QStringLiteral("元，现价") + num(b) + QStringLiteral("元，现价比原价")
                     + (up ? QStringLiteral("提高") : QStringLiteral("降低")) + QStringLiteral("了{}%。");
        f.answer = num(p);
        // First distractor: the change over the new number instead of the old, e.g. 80 to 100
        // gives 20 instead of 25 (p + 5 when that equals p); then 100 − p and p + 10.
        f.wrong = {num(p * 100 / (up ? 100 + p : 100 - p) == p ? p + 5 : p * 100 / (up ? 100 + p : 100 - p)), num(100 - p), num(p + 10)};
        f.hint = QStringLiteral("先求") + (up ? QStringLiteral("增加") : QStringLiteral("减少")) + QStringLiteral("了多少，再除以原来的数，乘100%。");
        break;
    case 1:
        f.stem = r.below(2) ? QStringLiteral("一种书包原价") + num(a) + QStringLiteral("元，现在") + (up ? QStringLiteral("提价") : QStringLiteral("降价")) + num(p)
                                  + QStringLiteral("%，现价是{}元。")
                            : QStringLiteral("某村去年种小麦") + num(a) + QStringLiteral("亩，今年比去年") + (up ? QStringLiteral("多种") : QStringLiteral("少种"))
                                  + num(p) + QStringLiteral("%，今年种小麦{}亩。");
        f.answer = num(b);
        // Distractors: the change alone, the change applied the other way, and b + 10.
        f.wrong = {num(a * p / 100), num(up ? a - (b - a) : a + (a - b)), num(b + 10)};
        f.hint = QStringLiteral("现在的数是原来的（1") + (up ? QStringLiteral("＋") : QStringLiteral("－")) + num(p) + QStringLiteral("%），用乘法。");
        break;
    default:
        f.stem = r.below(2) ? QStringLiteral("一种书包") + (up ? QStringLiteral("提价") : QStringLiteral("降价")) + num(p) + QStringLiteral("%后是") + num(b)
                                  + QStringLiteral("元，原价是{}元。")
                            : QStringLiteral("某村今年种小麦") + num(b) + QStringLiteral("亩，比去年") + (up ? QStringLiteral("多种") : QStringLiteral("少种")) + num(p)
                                  + QStringLiteral("%，去年种小麦{}亩。");
        f.answer = num(a);
        // First distractor applies p to the new number the opposite way: b = 100 after a 25% rise
        // gives 75 instead of 80.
        f.wrong = {num(b * (up ? 100 - p : 100 + p) / 100), num(b + 10), num(a + 20)};
        f.hint = QStringLiteral("把原来的数看作单位“1”，设它是x，x×（1") + (up ? QStringLiteral("＋") : QStringLiteral("－")) + num(p) + QStringLiteral("%）＝")
                 + num(b) + QStringLiteral("。");
        break;
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// A percentage changed back into a decimal or a fraction, and the three compared.
Fact percentBack(Random &r)
{
    // Builds a question turning a percentage back into a decimal or a fraction, or picking the
    // largest of a decimal, a percentage and a fraction. p is a multiple of 5.
    Fact f;
    f.level = 2;
    const int p = r.rnd(1, 20) * 5;
    switch (r.below(3)) {
    case 0:
        f.stem = QStringLiteral("把") + num(p) + QStringLiteral("%化成小数是{}。");
        // 35% is dec(35, 2), 0.35.
        f.answer = dec(p, 2);
        f.wrong = {dec(p, 1), num(p), dec(p, 3)};
        f.hint = QStringLiteral("去掉百分号，把小数点向左移动两位。");
        break;
    case 1: {
        // Dividing p and 100 by their greatest common divisor reduces the fraction: 35% is 7/20.
        const long long g = gcd(p, 100);
        f.stem = QStringLiteral("把") + num(p) + QStringLiteral("%化成最简分数是{}。");
        f.answer = frac(p / g, 100 / g);
        // Distractors: the unreduced form over 100 (over 1000 when that equals the answer), the
        // reciprocal, and the reduced numerator over 10.
        f.wrong = {frac(p, 100) == f.answer ? frac(p, 1000) : frac(p, 100), frac(100 / g, p / g), frac(p / g, 10)};
        f.fraction = true;
        f.hint = QStringLiteral("先写成分母是100的分数，再约分。");
        break;
    }
    default: {
        // A decimal, a percentage and a fraction, one of them largest.
        const int d = pick(r, QList<int>{4, 5, 8}), n = r.rnd(1, d);
        // All three values are held in percent: the fraction as asPercent, a percentage 5 away,
        // and a decimal 3 away written in hundredths, so its value in percent is dec2.
        const int asPercent = n * 100 / d;
        const int other = asPercent + (r.below(2) ? 5 : -5);
        const int dec2 = asPercent + (r.below(2) ? 3 : -3);
        // Drawn anew when n/d is not a whole percentage (3/8 is 37.5%) or a value would not be
        // positive; the ±5 and ±3 offsets keep all three values different.
        if (n * 100 % d || other <= 0 || dec2 <= 0 || other == dec2)
            return percentBack(r);
        const QString items[] = {dec(dec2, 2), num(other) + QStringLiteral("%"), fracInline(n, d)};
        const int values[] = {dec2, other, asPercent};
        // The largest value decides the answer: 3/4 (75) with 80% and 0.72 gives 80%.
        int best = 0;
        for (int i = 1; i < 3; ++i)
            if (values[i] > values[best])
                best = i;
        f.stem = QStringLiteral("在") + items[0] + QStringLiteral("、") + items[1] + QStringLiteral("和") + items[2] + QStringLiteral("中，最大的数是{}。");
        f.answer = items[best];
        for (int i = 0; i < 3; ++i)
            if (i != best)
                f.wrong << items[i];
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("先都化成百分数（或小数），再比较。");
        f.level = 3;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Builds a percentage question. Sections on percentage change go to percentChange; the meaning
// section asks reading, writing and the hundred-square; other sections pick their kind, with
// discounts, interest, tax and 成数 (kinds 4 to 7) drawn freely only in topics about them. Kinds 8
// to 11 are reached only through section titles.
Fact percent(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"已知比一个数多百分之几"}))
        return percentChange(r, 2);
    if (c.sectionAbout({u"比一个数多百分之几的数"}))
        return percentChange(r, 1);
    if (c.sectionAbout({u"增加百分之几"}))
        return percentChange(r, 0);
    Fact f;
    // money is true when the topic title names the second percentage unit or any of these
    // applications.
    const bool money = c.about({u"百分数（二）", u"折扣", u"成数", u"税率", u"利率", u"百分数(二)", u"纳税", u"利息", u"应用（"});
    // Interest, tax, discounts and 成数 wait for their own sections.
    // A rate such as 优秀率 waits for the sections that use percentages in problems.
    const bool rates = c.sectionAbout({u"百分率", u"合格率", u"应用", u"解决问题", u"问题"});
    // Money topics draw kinds 4 to 7; others draw 0 to 2, or 0 to 3 where the section uses rates.
    int kind = money ? 4 + r.below(4) : r.below(rates ? 4 : 3);
    // A section about one kind of problem asks that kind, or the percentage of a number it rests on.
    const int own = c.sectionAbout({u"折扣"}) ? 4 : c.sectionAbout({u"利率", u"利息"}) ? 5
                  : c.sectionAbout({u"税率", u"纳税"}) ? 6 : c.sectionAbout({u"成数"}) ? 7 : -1;
    // The meaning of a percentage: reading and writing it, and what it stands for, before
    // converting and using it.
    if (own < 0 && c.sectionAbout({u"百分数的意义", u"百分数的认识"}) && !c.sectionAbout({u"互化", u"应用", u"解决问题"})) {
        // Shown with one place, p counts tenths of a percent; mostly it stays below 300 and
        // sometimes goes up to 1000.
        const int p = r.below(4) ? r.rnd(1, 300) : r.rnd(1, 1000);
        const QString shown = r.below(4) ? num(p) : dec(p, 1);
        const bool tenth = !shown.contains(QLatin1Char('.')) ? false : true;
        // With a tenth, p / 10 is read, then 点, then the digit p % 10: p = 125 shown as 12.5 is
        // read as 百分之, twelve, 点, five.
        const QString spoken = QStringLiteral("百分之") + (tenth ? chineseNumber(p / 10) + QStringLiteral("点") + chineseNumber(p % 10) : chineseNumber(p));
        switch (r.below(3)) {
        case 0:
            f.stem = shown + QStringLiteral("%读作{}。");
            f.answer = spoken;
            // Distractors: the reading without its tenth (or one too many), and the number read
            // plainly with a % sign.
            f.wrong = {QStringLiteral("百分之") + (tenth ? chineseNumber(p / 10) : chineseNumber(p + 1)), chineseNumber(tenth ? p / 10 : p) + QStringLiteral("%")};
            f.forms = FormChoice | FormJudge;
            break;
        case 1:
            f.stem = spoken + QStringLiteral("写作{}。");
            f.answer = shown + QStringLiteral("%");
            // Distractors: the number without %, ten times the number with %, and 1/ in front of
            // it.
            f.wrong = {shown, num(tenth ? p : p * 10) + QStringLiteral("%"), QStringLiteral("1/") + shown};
            break;
        default: {
            const int part = r.rnd(1, 100);
            f.stem = QStringLiteral("把一个正方形平均分成100个小格，涂色的有") + num(part) + QStringLiteral("格，涂色部分占整个正方形的{}%。");
            // On a square of 100 cells, the shaded count is the percentage itself.
            f.answer = num(part);
            f.wrong = {num(100 - part), num(part * 10), dec(part, 2)};
            f.hint = QStringLiteral("百分数表示一个数是另一个数的百分之几：100格里的几格，就是百分之几。");
            f.level = 1;
            f.wrong.removeDuplicates();
            f.wrong.removeAll(f.answer);
            return f;
        }
        }
        f.hint = QStringLiteral("百分数的读法和写法：先读“百分之”，再读百分号前面的数；写时在数后面加上“%”。");
        f.level = 1;
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        return f;
    }
    // A section on one application asks it on seven draws of ten and otherwise the percentage of a
    // number (kind 2) it rests on.
    if (own >= 0)
        kind = r.below(10) < 7 ? own : 2;
    else if (c.sectionAbout({u"互化"})) {
        if (r.below(2))
            return percentBack(r);
        // 互化 sections go to percentBack on a coin draw; otherwise decimal to percent (0) or
        // fraction to percent (1).
        kind = r.below(2);
    }
    else if (c.sectionAbout({u"合格率", u"百分率"}))
        kind = pick(r, QList<int>{3, 3, 3, 0, 1});
    else if (c.sectionAbout({u"百分数的意义"}))
        kind = r.below(2);
    else if (c.sectionAbout({u"一个数的百分之几是多少"}))
        kind = 2;
    else if (c.sectionAbout({u"意义和读写", u"读写"}))
        kind = pick(r, QList<int>{8, 9, 10});
    else if (c.sectionAbout({u"是另一个数的百分之几"}))
        kind = pick(r, QList<int>{3, 11});
    switch (kind) {
    case 8: {
        // p mostly runs up to 100, sometimes 100 more.
        const int p = r.rnd(1, 100) + (r.below(4) ? 0 : 100);
        if (r.below(2)) {
            f.stem = QStringLiteral("百分之") + readNumber(p) + QStringLiteral("写作{}。");
            f.answer = num(p) + QStringLiteral("%");
            // Distractors: the percentage as a decimal, as a fraction over 100, and a ten-times
            // slip.
            f.wrong = {dec(p, 2), num(p) + QStringLiteral("/100"), num(p * 10) + QStringLiteral("%")};
            f.hint = QStringLiteral("先写百分号前面的数，再写百分号。百分号可以用“%”输入。");
        } else {
            f.stem = num(p) + QStringLiteral("%读作{}。");
            f.answer = QStringLiteral("百分之") + readNumber(p);
            f.wrong = {readNumber(p) + QStringLiteral("百分"), QStringLiteral("一百分之") + readNumber(p), readNumber(p)};
            f.hint = QStringLiteral("百分数先读“百分之”，再读百分号前面的数。");
        }
        f.level = 1;
        break;
    }
    case 9: {
        static const char16_t *const things[] = {u"一本书，已经看了全书的", u"一块地，已经种了这块地的", u"一项工程，已经完成了全部工程的", u"全班同学中，近视的占"};
        const int p = r.rnd(11, 100);
        // p% means p of the 100 parts the whole is taken as.
        f.stem = QString::fromUtf16(things[r.below(4)]) + num(p) + QStringLiteral("%，这里是把总数看作100份，占了其中的{}份。");
        f.answer = num(p);
        f.wrong = {num(100 - p), num(p * 10), QStringLiteral("100")};
        f.hint = num(p) + QStringLiteral("%表示一个数是另一个数的百分之") + readNumber(p) + QStringLiteral("。");
        f.level = 2;
        break;
    }
    case 10: {
        // Which sentence a percentage cannot describe: a count of things is never a percentage.
        const int p = r.rnd(2, 10) * 10 + r.below(10);
        // Only the rope has a unit after the fraction, so it alone cannot become a percentage; the
        // other three are shares.
        const QString right = QStringLiteral("一条绳子长") + num(p) + QStringLiteral("/100米");
        f.stem = QStringLiteral("下面的分数中，不能写成百分数的是{}。");
        f.answer = right;
        f.wrong = {QStringLiteral("男生人数占全班的") + num(p) + QStringLiteral("/100"), QStringLiteral("用去了这桶油的") + num(p) + QStringLiteral("/100"),
                   QStringLiteral("种子的发芽数占总数的") + num(p) + QStringLiteral("/100")};
        f.forms = FormChoice;
        f.hint = QStringLiteral("百分数只表示两个数之间的倍比关系，后面不能带单位。");
        f.level = 3;
        break;
    }
    case 11: {
        // One number as a percentage of another, told plainly or as a story.
        const int whole = pick(r, QList<int>{20, 25, 40, 50, 80, 200}), p = r.rnd(1, 20) * 5;
        // Drawn anew when p% of whole is not whole: 25 at 35% is 8.75.
        if ((whole * p) % 100 != 0)
            return percent(r, c);
        const int part = whole * p / 100;
        // A class has a few dozen pupils, a grade a few hundred; at most half of them sing in the choir.
        if (r.below(2) || p > 50)
            f.stem = num(part) + QStringLiteral("是") + num(whole) + QStringLiteral("的{}。");
        else if (whole <= 50)
            f.stem = QStringLiteral("六（1）班有学生") + num(whole) + QStringLiteral("人，其中参加合唱队的有") + num(part) + QStringLiteral("人，参加合唱队的人数占全班的{}。");
        else
            f.stem = QStringLiteral("六年级有学生") + num(whole) + QStringLiteral("人，其中参加合唱队的有") + num(part) + QStringLiteral("人，参加合唱队的人数占全年级的{}。");
        f.answer = num(p) + QStringLiteral("%");
        // Distractors: the complement, the part with a % sign, and whole over part as a
        // percentage, guarded against a zero part.
        f.wrong = {num(100 - p) + QStringLiteral("%"), num(part) + QStringLiteral("%"), num(whole * 100 / qMax(1, part)) + QStringLiteral("%")};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("求一个数是另一个数的百分之几，用这个数除以另一个数，再化成百分数。");
        f.level = 3;
        break;
    }
    case 0: {
        // p hundredths as p percent: 0.35 is 35%.
        const int p = r.rnd(1, 200);
        f.stem = dec(p, 2) + QStringLiteral("＝{}%");
        f.answer = num(p);
        f.wrong = {dec(p, 1) == num(p) ? num(p * 10) : dec(p, 1), num(p * 10), dec(p, 2)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("小数化成百分数，把小数点向右移动两位，添上百分号。");
        f.level = 1;
        break;
    }
    case 1: {
        // Denominators that divide 100, so a·100/d is whole: 3/4 is 75%. Fractions not in lowest
        // terms are drawn anew.
        const int d = pick(r, QList<int>{2, 4, 5, 10, 20, 25, 50}), a = r.rnd(1, d);
        if (gcd(a, d) != 1)
            return percent(r, c);
        f.stem = QStringLiteral("把") + fracInline(a, d) + QStringLiteral("化成百分数是{}。");
        f.answer = num(a * 100 / d) + QStringLiteral("%");
        f.wrong = {num(a * 10 / qMax(1, d)) + QStringLiteral("%"), dec(a * 100 / d, 2), num(a * 100 / d + 10) + QStringLiteral("%")};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("先把分数化成分母是100的分数（或先化成小数），再写成百分数。");
        f.level = 2;
        break;
    }
    case 2: {
        // base is a multiple of 20 and every p a multiple of 5, so base × p / 100 is whole: 40 at
        // 25% is 10.
        const int p = pick(r, QList<int>{10, 20, 25, 30, 40, 50, 60, 75, 80}), base = r.rnd(1, 20) * 20;
        f.stem = num(base) + QStringLiteral("的") + num(p) + QStringLiteral("%是{}。");
        // A household's budget tells the same question as a story.
        if (c.sectionAbout({u"解决问题"}) || (c.sectionAbout({u"一个数的百分之几是多少"}) && r.below(2))) {
            static const char16_t *uses[] = {u"买食品", u"交水电费", u"买书和文具", u"存入银行"};
            // The stories use ten times base, so their answer base × p / 10 is whole too.
            f.stem = QStringLiteral("笑笑家这个月的收入是") + num(base * 10) + QStringLiteral("元，其中") + num(p) + QStringLiteral("%用于")
                     + QString::fromUtf16(uses[r.below(4)]) + QStringLiteral("，这部分是{}元。");
            if (r.below(2))
                f.stem = QStringLiteral("学校有学生") + num(base * 10) + QStringLiteral("人，其中") + num(p) + QStringLiteral("%参加了兴趣小组，参加兴趣小组的有{}人。");
            f.answer = num(base * p / 10);
            f.wrong = nearWrongs(r, base * p / 10, 2, 1);
            // Besides nearWrongs, the part left over after the share is offered.
            f.wrong << num(base * 10 - base * p / 10);
            f.wrong.removeDuplicates();
            f.wrong.removeAll(f.answer);
            f.hint = QStringLiteral("求一个数的百分之几是多少，用乘法：") + num(base * 10) + QStringLiteral("×") + num(p) + QStringLiteral("%。");
            f.level = 3;
            break;
        }
        f.answer = num(base * p / 100);
        f.wrong = nearWrongs(r, base * p / 100, 2, 1);
        // The extra distractor divides by the percentage instead of multiplying.
        f.wrong << num(base * 100 / p);
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("求一个数的百分之几是多少，用乘法。");
        f.level = 3;
        break;
    }
    case 3: {
        // Class sizes of 20, 25, 40 or 50 give whole percentages for many counts.
        const int total = pick(r, QList<int>{20, 25, 40, 50});
        // passed is lowered until passed/total is a whole percentage; with 40 an odd count such as
        // 33 becomes 32, 80%. 20, 25 and 50 divide 100, so any count works for them.
        int passed = r.rnd(total / 2, total + 1);
        while ((passed * 100) % total != 0)
            --passed;
        f.stem = QStringLiteral("一次测验，全班") + num(total) + QStringLiteral("人中有") + num(passed) + QStringLiteral("人得了优秀，优秀率是{}。");
        // A section on rates meets them in the workshop and the garden too.
        if (c.sectionAbout({u"合格率", u"百分率"}) && r.below(3)) {
            // The factory counts scale both numbers by ten, so the rate is the same.
            f.stem = r.below(2) ? QStringLiteral("工厂检验了") + num(total * 10) + QStringLiteral("个零件，有") + num(passed * 10) + QStringLiteral("个合格，合格率是{}。")
                                : QStringLiteral("做发芽试验，种了") + num(total) + QStringLiteral("粒种子，发芽了") + num(passed) + QStringLiteral("粒，发芽率是{}。");
            f.answer = num(passed * 100 / total) + QStringLiteral("%");
            f.wrong = {num((total - passed) * 100 / total) + QStringLiteral("%"), num(passed * 100 / total + 5) + QStringLiteral("%"),
                       num(passed) + QStringLiteral("%")};
            f.wrong.removeDuplicates();
            f.wrong.removeAll(f.answer);
            f.hint = QStringLiteral("合格率（发芽率）＝合格（发芽）的数量÷总数量×100%。");
            f.level = 4;
            break;
        }
        f.answer = num(passed * 100 / total) + QStringLiteral("%");
        f.wrong = {num(passed) + QStringLiteral("%"), num((total - passed) * 100 / total) + QStringLiteral("%"), num(passed * 100 / total + 5) + QStringLiteral("%")};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("优秀率＝优秀人数÷总人数×100%。");
        f.level = 4;
        break;
    }
    case 4: {
        // price is a multiple of 10 and off a count of tenths, so price × off / 10 is whole: 120
        // at 八折 is 96.
        const int price = r.rnd(2, 50) * 10, off = r.rnd(5, 10);
        f.stem = QStringLiteral("一件衣服原价") + num(price) + QStringLiteral("元，打") + chineseNumber(off) + QStringLiteral("折出售，现价是{}元。");
        f.answer = num(price * off / 10);
        f.wrong = {num(price - price * off / 10), num(price - off), num(price * off / 100)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("打") + chineseNumber(off) + QStringLiteral("折就是按原价的") + num(off * 10) + QStringLiteral("%出售。");
        f.level = 3;
        break;
    }
    case 5: {
        // rate holds hundredths of a percent (175 is 1.75%), so money × rate × years is the
        // interest times 10000.
        const int money = r.rnd(1, 11) * 1000, rate = pick(r, QList<int>{150, 175, 200, 225, 275}), years = r.rnd(1, 4);
        const long long interest = static_cast<long long>(money) * rate * years;  // scaled by 10000
        if (interest % 100 != 0)
            return percent(r, c);
        f.stem = QStringLiteral("把") + num(money) + QStringLiteral("元存入银行，定期") + chineseNumber(years) + QStringLiteral("年，年利率是") + dec(rate, 2)
                 + QStringLiteral("%，到期可得利息{}元。");
        // Dividing by 100 leaves hundredths of a yuan: 2000 yuan at 1.75% for 3 years gives
        // 1050000, then 10500, i.e. 105 yuan.
        f.answer = dec(interest / 100, 2);
        // Distractors: one year's interest, principal plus interest (the principal is money × 100
        // in hundredths), and a tenfold slip.
        f.wrong = {dec(interest / 100 / years, 2), dec(interest / 100 + static_cast<long long>(money) * 100, 2), dec(interest / 10, 2)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("利息＝本金×利率×存期。");
        f.level = 5;
        break;
    }
    case 6: {
        // income is a multiple of 1000, so income × rate / 100 is whole.
        const int income = r.rnd(1, 10) * 1000 + 5000, rate = pick(r, QList<int>{3, 5, 10});
        f.stem = QStringLiteral("某商店一个月的营业额是") + num(income) + QStringLiteral("元，按营业额的") + num(rate) + QStringLiteral("%缴纳税款，应缴税{}元。");
        f.answer = num(income * rate / 100);
        // Distractors: ten times the tax, what is left after tax, and a tenth of the tax (at least
        // 1).
        f.wrong = {num(income * rate / 10), num(income - income * rate / 100), num(income * rate / 1000 > 0 ? income * rate / 1000 : 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("应纳税额＝营业额×税率。");
        f.level = 4;
        break;
    }
    default: {
        // 成数 are tenths of last year's amount; last is a multiple of 10, so 200 tons up 三成 gives
        // exactly 260.
        const int last = r.rnd(5, 50) * 10, tenths = r.rnd(1, 4);
        f.stem = QStringLiteral("去年收小麦") + num(last) + QStringLiteral("吨，今年比去年增产") + chineseNumber(tenths) + QStringLiteral("成，今年收小麦{}吨。");
        f.answer = num(last + last * tenths / 10);
        // Distractors: the rise alone, the tenths added as tons, and a fall instead of a rise.
        f.wrong = {num(last * tenths / 10), num(last + tenths), num(last * (10 - tenths) / 10)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("几成就是十分之几，也就是百分之几十。");
        f.level = 4;
    }
    }
    return f;
}

// Builds a ratio question from a ratio a∶b in lowest terms and a multiplier k. The section title
// chooses meaning (kinds 1, 4, 5), simplifying (0, 0, 3, 1), sharing (2, 6, 7), or any of 0 to 3
// elsewhere. The first switch returns kinds 4 to 7; the second fills kinds 0 to 3 and leaves
// through the shared return.
Fact ratio(Random &r, const TopicContext &c)
{
    Fact f;
    int a = r.rnd(1, 10), b = r.rnd(1, 10);
    // b is redrawn until a∶b is in lowest terms and not 1∶1.
    while (gcd(a, b) != 1 || a == b)
        b = r.rnd(1, 10);
    const int k = r.rnd(2, 13);
    // Each section its own idea: what a ratio is, simplifying it, sharing by it.
    const bool meaning = c.sectionAbout({u"比的意义", u"比的认识", u"生活中的比"}) && !c.sectionAbout({u"基本性质", u"化简", u"应用"});
    const bool simplify = c.sectionAbout({u"比的基本性质", u"比的化简"}) && !c.sectionAbout({u"应用"});
    const bool sharing = c.sectionAbout({u"比的应用", u"按比分配", u"按比例分配"});
    const int kind = meaning ? pick(r, QList<int>{1, 4, 5}) : simplify ? pick(r, QList<int>{0, 0, 3, 1}) : sharing ? pick(r, QList<int>{2, 6, 7}) : r.below(4);
    switch (kind) {
    case 4: {
        static const char16_t *pairs[][3] = {{u"男生", u"女生", u"人"}, {u"红花", u"黄花", u"朵"}, {u"故事书", u"科技书", u"本"}};
        const auto &p = pairs[r.below(3)];
        const QString x = QString::fromUtf16(p[0]), y = QString::fromUtf16(p[1]), unit = QString::fromUtf16(p[2]);
        f.stem = QStringLiteral("有") + x + num(a * k) + unit + QStringLiteral("，") + y + num(b * k) + unit + QStringLiteral("，") + x + QStringLiteral("和")
                 + y + QStringLiteral("数量的比是{}。");
        // The answer keeps the unreduced counts with the full-width ratio sign: 12 boys and 18
        // girls give 12∶18.
        f.answer = num(a * k) + QStringLiteral("∶") + num(b * k);
        // Distractors: the terms reversed, and the first against the total.
        f.wrong = {num(b * k) + QStringLiteral("∶") + num(a * k), num(a * k) + QStringLiteral("∶") + num((a + b) * k)};
        f.hint = QStringLiteral("谁在前，谁就作比的前项。比号可以用英文冒号“:”输入。");
        f.level = 2;
        return f;
    }
    case 5: {
        const bool front = r.below(2);
        f.stem = QStringLiteral("在") + num(a * k) + QStringLiteral("∶") + num(b * k) + (front ? QStringLiteral("中，前项是{}。") : QStringLiteral("中，后项是{}。"));
        f.answer = num(front ? a * k : b * k);
        f.wrong = {num(front ? b * k : a * k), num((a + b) * k)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("比号前面的数叫前项，比号后面的数叫后项。");
        f.level = 1;
        return f;
    }
    case 6: {
        // The total is (a + b)·k, so each share is whole: 2∶3 of 25 gives 乙 15.
        const int total = (a + b) * k;
        f.stem = QStringLiteral("一批零件共") + num(total) + QStringLiteral("个，按") + num(a) + QStringLiteral("∶") + num(b)
                 + QStringLiteral("分给甲、乙两个车间，乙车间分到{}个。");
        f.answer = num(b * k);
        f.wrong = {num(a * k), num(b * k + k), num(total - a)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("乙车间分到总数的") + fracInline(b, a + b) + QStringLiteral("。");
        f.level = 4;
        return f;
    }
    case 7: {
        // Length and width take the larger and smaller of a and b.
        const int l = qMax(a, b), w = qMin(a, b);
        // Half the perimeter is shared by l∶w: 3∶2 with k = 4 gives a perimeter of 40 cm and a
        // length of 12.
        const int perimeter = 2 * (l + w) * k;
        f.stem = QStringLiteral("一个长方形的周长是") + num(perimeter) + QStringLiteral("厘米，长和宽的比是") + num(l) + QStringLiteral("∶") + num(w)
                 + QStringLiteral("，长是{}厘米。");
        f.answer = num(l * k);
        f.wrong = {num(w * k), num(2 * l * k), num(perimeter / (l + w) * l)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("先求长与宽的和：") + num(perimeter) + QStringLiteral("÷2，再按比分配。");
        f.level = 5;
        return f;
    }
    default:
        break;
    }
    switch (kind) {
    case 0:
        // a·k∶b·k reduces to a∶b because a and b are coprime.
        f.stem = num(a * k) + QStringLiteral("∶") + num(b * k) + QStringLiteral("化成最简整数比是{}。");
        f.answer = num(a) + QStringLiteral("∶") + num(b);
        // Distractors: the terms reversed, the ratio's value as a fraction, and a doubled form
        // that is not in lowest terms.
        f.wrong = {num(b) + QStringLiteral("∶") + num(a), frac(a, b), num(a * 2) + QStringLiteral("∶") + num(b * 2)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("比的前项和后项同时除以它们的最大公因数。比号可以用英文冒号“:”输入。");
        f.level = 2;
        break;
    case 1:
        f.stem = num(a * k) + QStringLiteral("∶") + num(b * k) + QStringLiteral("的比值是{}。");
        // The value of a∶b is the fraction a/b.
        f.answer = frac(a, b);
        f.wrong = {frac(b, a), num(a) + QStringLiteral("∶") + num(b)};
        f.wrong.removeAll(f.answer);
        f.fraction = true;
        f.hint = QStringLiteral("比值＝前项÷后项，结果可以是整数、分数或小数。分数用“/”输入。");
        f.level = 3;
        break;
    case 2: {
        const int total = (a + b) * k;
        f.stem = QStringLiteral("把") + num(total) + QStringLiteral("本书按") + num(a) + QStringLiteral("∶") + num(b)
                 + QStringLiteral("分给甲、乙两个班，甲班分到{}本。");
        // 甲 gets a of the a + b shares, a·k.
        f.answer = num(a * k);
        f.wrong = {num(b * k), num(total / qMax(1, a)), num(a * k + k)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("先求一共有几份：") + num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("＝") + num(a + b) + QStringLiteral("份，再求每份是多少。");
        f.level = 4;
        break;
    }
    default:
        // The missing second term of a∶b = a·k∶? is b·k.
        f.stem = num(a) + QStringLiteral("∶") + num(b) + QStringLiteral("＝") + num(a * k) + QStringLiteral("∶{}");
        f.answer = num(b * k);
        f.wrong = {num(b + k), num(b * k + 1), num(a * k)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("比的基本性质：前项和后项同时乘相同的数（0除外），比值不变。");
        f.level = 2;
    }
    return f;
}

// Two quantities whose product stays the same, asked as a story: work done at a new daily rate,
// a trip at a new speed, a class lined up in new rows.
Fact inverseProportion(Random &r)
{
    // Builds an inverse-proportion story: a fixed total a × d at a new rate b, asking total / b.
    Fact f;
    f.level = 3;
    const int a = r.rnd(2, 12), d = r.rnd(2, 12), b = r.rnd(2, 12);
    const int total = a * d;
    // Drawn anew when the rate is unchanged or the new count would not be whole: a = 6, d = 4, b =
    // 8 gives 24 / 8 = 3.
    if (b == a || total % b != 0)
        return inverseProportion(r);
    switch (r.below(3)) {
    case 0:
        // The road and car stories show the rates times ten; the factor cancels, so the answer is
        // still total / b.
        f.stem = QStringLiteral("修一条路，每天修") + num(a * 10) + QStringLiteral("米，") + num(d) + QStringLiteral("天修完。如果每天修") + num(b * 10)
                 + QStringLiteral("米，{}天修完。");
        f.hint = QStringLiteral("路的总长度一定，每天修的米数和天数成反比例。");
        break;
    case 1:
        f.stem = QStringLiteral("一辆汽车从甲地到乙地，每小时行") + num(a * 10) + QStringLiteral("千米，要行") + num(d) + QStringLiteral("小时。如果每小时行")
                 + num(b * 10) + QStringLiteral("千米，要行{}小时。");
        f.hint = QStringLiteral("路程一定，速度和时间成反比例。");
        break;
    default:
        f.stem = QStringLiteral("同学们做操，每排") + num(a) + QStringLiteral("人，正好站") + num(d) + QStringLiteral("排。如果每排站") + num(b)
                 + QStringLiteral("人，可以站{}排。");
        f.hint = QStringLiteral("总人数一定，每排人数和排数成反比例。");
    }
    f.answer = num(total / b);
    // Distractors: the direct-proportion slip d·b/a, the product instead of the quotient, and one
    // more.
    f.wrong = {num(d * b / qMax(1, a)), num(total * b), num(total / b + 1)};
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Whether two quantities are in direct or inverse proportion when a third stays the same.
// `directOnly`: a section of direct proportion before the inverse one is taught asks only
// whether two quantities are in direct proportion.
Fact proportionKind(Random &r, bool directOnly = false)
{
    // A row: the quantity held fixed, the two that vary, and whether those two are in inverse
    // proportion.
    struct Kind
    {
        const char16_t *fixed, *one, *other;
        bool inverse;
    };
    // The four inverse rows come first and the four direct rows after; directOnly relies on this
    // order and draws from rows 4 to 7.
    static const Kind kinds[] = {
        {u"路程", u"速度", u"时间", true},      {u"总价", u"单价", u"数量", true},     {u"长方形的面积", u"长", u"宽", true},
        {u"总人数", u"每排人数", u"排数", true}, {u"单价", u"总价", u"数量", false},   {u"速度", u"路程", u"时间", false},
        {u"每袋大米的质量", u"大米的总质量", u"袋数", false}, {u"圆周率", u"圆的周长", u"直径", false},
    };
    const Kind &k = kinds[directOnly ? 4 + r.below(4) : r.below(int(std::size(kinds)))];
    Fact f;
    f.stem = QString::fromUtf16(k.fixed) + QStringLiteral("一定，") + QString::fromUtf16(k.one) + QStringLiteral("和") + QString::fromUtf16(k.other)
             + QStringLiteral("{}。");
    f.answer = k.inverse ? QStringLiteral("成反比例") : QStringLiteral("成正比例");
    f.wrong = {k.inverse ? QStringLiteral("成正比例") : QStringLiteral("成反比例"), QStringLiteral("不成比例")};
    // A directOnly question has a single distractor, 不成正比例.
    if (directOnly)
        f.wrong = {QStringLiteral("不成正比例")};
    f.forms = FormChoice | FormJudge;
    // The hint writes the product (inverse) or the quotient (direct) of the two varying quantities
    // as equal to the fixed one.
    f.hint = k.inverse ? QString::fromUtf16(k.one) + QStringLiteral("×") + QString::fromUtf16(k.other) + QStringLiteral("＝") + QString::fromUtf16(k.fixed)
                             + QStringLiteral("（一定），积一定就成反比例。")
                       : QString::fromUtf16(k.one) + QStringLiteral("÷") + QString::fromUtf16(k.other) + QStringLiteral("＝") + QString::fromUtf16(k.fixed)
                             + QStringLiteral("（一定），比值一定就成正比例。");
    f.level = 2;
    return f;
}

// Builds a proportion question. 变化的量 sections ask which way a quantity changes; sections named 反比例
// or 正比例 mostly go to inverseProportion or proportionKind; the rest fill a proportion, solve one
// for x, read a map scale or buy at a fixed price, chosen by the section title.
Fact proportion(Random &r, const TopicContext &c)
{
    // 变化的量 meets two quantities that change together, before any proportion is named.
    if (c.sectionAbout({u"变化的量"})) {
        // Each row: the sentence with its blank, the answer, and the distractors joined by | and
        // split apart below.
        static const char16_t *const together[][3] = {
            {u"汽车的速度不变，行驶的时间越长，行驶的路程越{}。", u"长", u"短|不变"},
            {u"一本书的页数一定，每天看的页数越多，看完需要的天数越{}。", u"少", u"多|不变"},
            {u"铅笔的单价一定，买的支数越多，总价越{}。", u"高", u"低|不变"},
            {u"从家到学校的路程一定，走得越快，用的时间越{}。", u"短", u"长|不变"},
            {u"一个正方形的边长增加，它的周长随着{}。", u"增加", u"减少|不变"},
            {u"一杯水越喝越少，喝掉的水越多，杯里剩下的水越{}。", u"少", u"多|不变"},
            {u"长方形的面积一定，长越长，宽就越{}。", u"短", u"长|不变"},
            {u"圆的半径越大，圆的面积越{}。", u"大", u"小|不变"},
            {u"用同样大的方砖铺地面，地面越大，需要的方砖越{}。", u"多", u"少|不变"},
            {u"一辆汽车从甲地开往乙地，已经行驶的路程越多，离乙地就越{}。", u"近", u"远|不变"},
            {u"小明长高了，他的年龄也随着{}。", u"增加", u"减少|不变"},
            {u"一根蜡烛点燃后，燃烧的时间越长，剩下的蜡烛越{}。", u"短", u"长|不变"},
        };
        const auto &one = together[r.below(int(std::size(together)))];
        Fact f;
        f.stem = QString::fromUtf16(one[0]);
        f.answer = QString::fromUtf16(one[1]);
        f.wrong = QString::fromUtf16(one[2]).split(QLatin1Char('|'));
        f.hint = QStringLiteral("想一想：一个量变化时，另一个量怎样随着变化。");
        f.level = 2;
        // Picked or judged, not typed: 路程越长 or 越远, 总价越高 or 越贵 are all right.
        f.forms = FormChoice | FormJudge;
        return f;
    }
    // A section named 反比例 hands over on two draws in three, split evenly between a story and a
    // kind question.
    if (c.sectionName.contains(QStringLiteral("反比例")) && r.below(3) > 0)
        return r.below(2) ? inverseProportion(r) : proportionKind(r);
    // A section named 正比例 hands over when r.below(3) gives 0; the question keeps to direct
    // proportion unless the topic is about 反比例 and the section is not named 正比例.
    if (c.sectionName.contains(QStringLiteral("正比例")) && r.below(3) == 0)
        return proportionKind(r, !c.about({u"反比例"}) || c.named(QStringLiteral("正比例")));
    Fact f;
    // Scale sections read maps, solving sections fill a proportion; buying at the same price is a
    // story of direct proportion, told only where direct proportion is taught or applied.
    int kind = r.below(2);
    // Map-scale sections read a scale on three draws in four; solving and meaning sections fill a
    // proportion; sections applying direct proportion draw any of the three kinds; elsewhere kind
    // is 0 or 1.
    if (c.sectionAbout({u"比例尺"}))
        kind = r.below(4) ? 1 : 0;
    else if (c.sectionAbout({u"解比例", u"比例的意义", u"比例的基本性质"}))
        kind = 0;
    else if (c.sectionAbout({u"正比例", u"比例的应用", u"用比例解决", u"解决问题"}))
        kind = r.below(3);
    switch (kind) {
    case 0: {
        int a = r.rnd(1, 10), b = r.rnd(2, 10);
        const int k = r.rnd(2, 9);
        // a∶b = ?∶b·k, answered by a·k.
        f.stem = num(a) + QStringLiteral("∶") + num(b) + QStringLiteral("＝{}∶") + num(b * k);
        f.answer = num(a * k);
        f.wrong = {num(a + k), num(b * k), num(a * k + 1)};
        f.hint = QStringLiteral("比例中，两个外项的积等于两个内项的积。");
        // Solving sections write the unknown as x, in any of the four terms.
        if (c.sectionAbout({u"解比例"})) {
            // In 解比例 sections x replaces one of the four terms at random, and the answer is that
            // term's value.
            const QString terms[4] = {num(a), num(b), num(a * k), num(b * k)};
            const int at = r.below(4);
            QStringList shown;
            for (int i = 0; i < 4; ++i)
                shown << (i == at ? QStringLiteral("x") : terms[i]);
            f.stem = QStringLiteral("解比例：") + shown[0] + QStringLiteral("∶") + shown[1] + QStringLiteral("＝") + shown[2] + QStringLiteral("∶") + shown[3]
                     + QStringLiteral("，x＝{}");
            f.answer = terms[at];
            // Distractors: the next term round, the answer plus one, and the answer doubled.
            f.wrong = {terms[(at + 1) % 4], num(terms[at].toInt() + 1), num(terms[at].toInt() * 2)};
            f.wrong.removeDuplicates();
            f.wrong.removeAll(f.answer);
            f.hint = QStringLiteral("根据比例的基本性质，把比例改写成两个外项的积等于两个内项的积，再解方程。");
            f.forms = FormFill | FormChoice;
        }
        f.level = 2;
        break;
    }
    case 1: {
        const int scale = pick(r, QList<int>{1000, 10000, 100000, 1000000, 2000000, 5000000}), cm = r.rnd(1, 20);
        // Ground distance in metres: the scale times the centimetres, over 100 cm per metre;
        // 1∶2000000 and 3 cm give 60000 m.
        const long long metres = static_cast<long long>(scale) * cm / 100;
        // Whole kilometres are asked in kilometres (60000 m as 60 km); otherwise in metres, e.g.
        // 1∶1000 and 7 cm give 70 m.
        if (metres >= 1000 && metres % 1000 == 0) {
            f.stem = QStringLiteral("在比例尺是1∶") + num(scale) + QStringLiteral("的地图上，量得两地相距") + num(cm) + QStringLiteral("厘米，两地实际相距{}千米。");
            f.answer = num(metres / 1000);
            // Distractors: a factor of ten off either way, and the metres themselves.
            f.wrong = {num(metres / 100), num(metres), num(metres / 10000 > 0 ? metres / 10000 : metres / 1000 + 1)};
        } else {
            f.stem = QStringLiteral("在比例尺是1∶") + num(scale) + QStringLiteral("的平面图上，量得一段距离是") + num(cm) + QStringLiteral("厘米，实际距离是{}米。");
            f.answer = num(metres);
            f.wrong = {num(metres * 10), num(metres / 10 > 0 ? metres / 10 : metres + 1), num(scale * cm)};
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        // The unit step the hint names is the one this answer needs.
        f.hint = QStringLiteral("实际距离＝图上距离÷比例尺，注意换算单位：")
                 + (f.stem.contains(QStringLiteral("千米。")) ? QStringLiteral("1千米＝100000厘米。") : QStringLiteral("1米＝100厘米。"));
        f.level = 4;
        break;
    }
    default: {
        // A price per notebook times two different counts.
        const int per = r.rnd(2, 20), n1 = r.rnd(2, 9), n2 = r.rnd(2, 15);
        if (n1 == n2)
            return proportion(r, c);
        f.stem = QStringLiteral("买") + num(n1) + QStringLiteral("本同样的笔记本用了") + num(per * n1) + QStringLiteral("元，照这样计算，买") + num(n2)
                 + QStringLiteral("本需要{}元。");
        f.answer = num(per * n2);
        // Distractors: the second count added to the first total, one notebook's price too many,
        // and the unit price.
        f.wrong = {num(per * n1 + n2), num(per * n2 + per), num(per)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        // Where direct proportion is not yet taught, the same thought without its name.
        f.hint = c.sectionAbout({u"正比例", u"反比例"}) ? QStringLiteral("单价一定，总价和数量成正比例。")
                                                     : QStringLiteral("单价一定，总价和数量的比值一定：可以先求单价，也可以列比例解答。");
        f.level = 3;
    }
    }
    return f;
}

// Builds a negative-number question: writing a temperature below zero, comparing two numbers,
// reading a number line, or a day's temperature range. The topic context is not used.
Fact negative(Random &r, const TopicContext &)
{
    Fact f;
    switch (r.below(4)) {
    case 0: {
        const int t = r.rnd(1, 20);
        f.stem = QStringLiteral("零下") + num(t) + QStringLiteral("摄氏度记作{}℃。");
        f.answer = num(-t);
        f.wrong = {num(t), QStringLiteral("＋") + num(t)};
        f.hint = QStringLiteral("零下的温度用负数表示，负号可以用“-”输入。");
        f.level = 1;
        break;
    }
    case 1: {
        // a is negative and b anywhere from −20 up; relationFact compares them as plain integers
        // at level 3.
        const int a = -r.rnd(1, 20), b = r.rnd(-20, 20);
        return relationFact(num(a), num(b), a, b, 3, QStringLiteral("在数轴上，右边的数总比左边的数大；负数都比0小。"));
    }
    case 2: {
        // The arrow points between the labelled ticks, never at one.
        const int v = pick(r, QList<int>{-5, -4, -2, -1, 1, 2, 4, 5});
        // The line runs from −6 to 6 with labels at −6, −3, 0, 3 and 6, and the arrow at v.
        f.picture = picture::numberLine(-6, 6, 1, {-6, -3, 0, 3, 6}, v);
        f.stem = QStringLiteral("数轴上箭头所指的点表示的数是{}。");
        f.answer = num(v);
        // Distractors: the opposite number and the neighbours on either side.
        f.wrong = {num(-v), num(v - 1), num(v + 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("0左边的点表示负数，离0有几格就是负几。负号可以用“-”输入。");
        f.level = 2;
        break;
    }
    default: {
        const int hi = r.rnd(1, 15), lo = -r.rnd(1, 15);
        f.stem = QStringLiteral("某地一天的最高气温是") + num(hi) + QStringLiteral("℃，最低气温是") + num(lo) + QStringLiteral("℃，这天的温差是{}℃。");
        // The range is the high minus the negative low: 8 and −5 give 13.
        f.answer = num(hi - lo);
        // Distractors: the two added as signed numbers, the high alone, and one more.
        f.wrong = {num(hi + lo), num(hi), num(hi - lo + 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("从") + num(lo) + QStringLiteral("℃到0℃相差") + num(-lo) + QStringLiteral("℃，再从0℃到") + num(hi) + QStringLiteral("℃。");
        f.level = 4;
    }
    }
    return f;
}

// What an equation is and the equal quantities it writes down, before any is solved.
Fact equationMeaning(Random &r, bool relations)
{
    // Builds a question on what an equation is and on writing one from equal quantities. With
    // `relations` set (等量关系 sections) only the balance and book stories are asked, written as
    // equalities; otherwise the kind is r.below(3) plus one when another r.below(3) gives 0, so
    // kinds 0 to 3 can all occur.
    Fact f;
    f.level = 2;
    const int a = r.rnd(2, 10), b = r.rnd(5, 40), x = r.rnd(2, 20);
    // ax + b equals a·x + b for the drawn x, so the equation shown holds.
    const QString eq = num(a) + QStringLiteral("x＋") + num(b) + QStringLiteral("＝") + num(a * x + b);
    switch (relations ? 2 + r.below(2) : r.below(3) + (r.below(3) == 0 ? 1 : 0)) {
    case 0:
        f.stem = QStringLiteral("下面各式中，是方程的是{}。");
        f.answer = eq;
        // Distractors: an inequality, an equality with no unknown, and an expression with no = at
        // all.
        f.wrong = {num(a) + QStringLiteral("x＋") + num(b) + QStringLiteral("＞") + num(a * x), num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("＝") + num(a + b),
                   num(a) + QStringLiteral("x＋") + num(b)};
        f.forms = FormChoice;
        f.hint = QStringLiteral("含有未知数的等式叫做方程：既要有未知数，又要是等式。");
        break;
    case 1: {
        // Eight fixed forms with their verdicts, indexed by r.below(8) below.
        static const char16_t *forms[][2] = {{u"x－7＝15", u"是"}, {u"x＋8", u"不是"}, {u"3x＞20", u"不是"}, {u"12＋5＝17", u"不是"},
                                             {u"4x＝36", u"是"}, {u"x÷3＝6", u"是"}, {u"2x＋1＜9", u"不是"}, {u"20－x＝11", u"是"}};
        const auto &one = forms[r.below(8)];
        f.stem = QStringLiteral("“") + QString::fromUtf16(one[0]) + QStringLiteral("”{}方程。");
        f.answer = QString::fromUtf16(one[1]);
        f.wrong = {f.answer == QStringLiteral("是") ? QStringLiteral("不是") : QStringLiteral("是")};
        f.hint = QStringLiteral("含有未知数的等式叫做方程：既要有未知数，又要是等式。");
        break;
    }
    case 2: {
        const int weight = r.rnd(1, 10) * 50, fruit = r.rnd(1, 8) * 50;
        // x grams of apple plus the weight balance fruit + weight, so x is fruit.
        f.stem = QStringLiteral("天平左边放一个x克的苹果和") + num(weight) + QStringLiteral("克的砝码，右边放") + num(fruit + weight)
                 + QStringLiteral("克的砝码，天平平衡，x＝{}。");
        f.answer = num(fruit);
        // Distractors: the weight added instead of subtracted, the weight itself, and the whole
        // right pan.
        f.wrong = {num(fruit + 2 * weight), num(weight), num(fruit + weight)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("天平平衡，左右两边一样重：x＋") + num(weight) + QStringLiteral("＝") + num(fruit + weight) + QStringLiteral("。");
        f.level = 3;
        // In 等量关系 sections the balance is only written as an equality, not solved.
        if (relations) {
            // Writing the balance down is the lesson here; solving it waits for 解方程.
            f.stem = QStringLiteral("天平左边放一个x克的苹果和") + num(weight) + QStringLiteral("克的砝码，右边放") + num(fruit + weight)
                     + QStringLiteral("克的砝码，天平平衡。用等式表示是{}。");  // the word 方程 comes with the next lesson
            f.answer = QStringLiteral("x＋") + num(weight) + QStringLiteral("＝") + num(fruit + weight);
            // Distractors: a wrong sign, x alone beside a sum, and the two sides' numbers swapped.
            f.wrong = {QStringLiteral("x－") + num(weight) + QStringLiteral("＝") + num(fruit + weight),
                       QStringLiteral("x＝") + num(weight) + QStringLiteral("＋") + num(fruit + weight),
                       QStringLiteral("x＋") + num(fruit + weight) + QStringLiteral("＝") + num(weight)};
            f.forms = FormChoice | FormJudge;
            f.hint = QStringLiteral("天平平衡，左边的重量＝右边的重量。");
        }
        break;
    }
    default: {
        // total exceeds have, so the unknown total − have is positive.
        const int have = r.rnd(5, 30), total = have + r.rnd(5, 30);
        f.stem = QStringLiteral("小明有x本书，小红有") + num(have) + QStringLiteral("本，两人一共有") + num(total)
                 + (relations ? QStringLiteral("本。用等式表示是{}。") : QStringLiteral("本。列出的方程是{}。"));
        f.answer = QStringLiteral("x＋") + num(have) + QStringLiteral("＝") + num(total);
        f.wrong = {QStringLiteral("x－") + num(have) + QStringLiteral("＝") + num(total), num(have) + QStringLiteral("－x＝") + num(total),
                   QStringLiteral("x＝") + num(total) + QStringLiteral("＋") + num(have)};
        f.forms = FormChoice;
        f.hint = QStringLiteral("等量关系：小明的本数＋小红的本数＝一共的本数。");
        f.level = 3;
    }
    }
    return f;
}

// What an equation is: an equality with an unknown, told apart from other expressions.
Fact equationMeaning(Random &r)
{
    // A simpler form: choosing the equation among four, judging one form, or completing the
    // definition.
    Fact f;
    f.level = 2;
    // n is a·m + b for a drawn m, so the equation has a whole solution.
    const int a = r.rnd(2, 10), b = r.rnd(2, 20), n = a * r.rnd(2, 10) + b;
    const QString equation = num(a) + QStringLiteral("x＋") + num(b) + QStringLiteral("＝") + num(n);
    // The three non-equations: an inequality, an equality without an unknown, and an expression.
    const QStringList others{num(a) + QStringLiteral("x＋") + num(b) + QStringLiteral("＞") + num(n), num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("＝") + num(a + b),
                             num(a) + QStringLiteral("x＋") + num(b)};
    switch (r.below(3)) {
    case 0:
        f.stem = QStringLiteral("下面的式子中，是方程的是{}。");
        f.answer = equation;
        f.wrong = others;
        f.forms = FormChoice;
        f.hint = QStringLiteral("方程要有未知数，而且是等式。");
        break;
    case 1: {
        // k = 0 shows the equation, 1 to 3 one of the others.
        const int k = r.below(4);
        const QString shown = k == 0 ? equation : others[k - 1];
        f.stem = shown + QStringLiteral("{}方程。（填“是”或“不是”）");
        // choiceStem drops the typing instruction that the filled-in stem carries.
        f.choiceStem = shown + QStringLiteral("{}方程。");
        f.answer = k == 0 ? QStringLiteral("是") : QStringLiteral("不是");
        f.wrong = {k == 0 ? QStringLiteral("不是") : QStringLiteral("是")};
        f.forms = FormFill | FormChoice;
        f.hint = QStringLiteral("看一看：有没有未知数？是不是等式？");
        break;
    }
    default:
        if (r.below(2)) {
            f.stem = QStringLiteral("含有未知数的{}叫做方程。");
            f.answer = QStringLiteral("等式");
            f.wrong = {QStringLiteral("式子"), QStringLiteral("算式")};
        } else {
            f.stem = QStringLiteral("方程一定是等式，等式{}是方程。");
            f.answer = QStringLiteral("不一定");
            f.wrong = {QStringLiteral("一定"), QStringLiteral("一定不")};
        }
        f.hint = QStringLiteral("方程是含有未知数的等式。");
        f.level = 1;
    }
    return f;
}

// Builds an equation question. 方程的意义 and 等量关系 sections (without 解方程) go to equationMeaning, with
// relations set for 等量关系; 等式与方程 sections mostly go to the simpler overload. Otherwise the section
// title picks among solving (0–3), letters (4–5), meeting stories (6, 10), a price story (7) and a
// stamp story (8); each story is built backwards from its answer.
Fact equation(Random &r, const TopicContext &c)
{
    // Meeting equations and their equal quantities comes before solving them.
    if (c.sectionAbout({u"方程的意义", u"等量关系"}) && !c.sectionAbout({u"解方程"}))
        return equationMeaning(r, c.sectionAbout({u"等量关系"}));
    // 等式与方程 sections ask what an equation is unless r.below(3) gives 0.
    if (c.sectionAbout({u"等式与方程"}) && r.below(3))
        return equationMeaning(r);
    Fact f;
    // x is the unknown of the solving kinds; from volume 10 its range is larger.
    const int x = r.rnd(2, c.volume >= 10 ? 60 : 30);
    // Topics about letters draw kind 4 or 5 before the section tests.
    const bool letters = c.about({u"字母"});
    int kind = letters ? 4 + r.below(2) : r.below(6);
    // A section asks its own idea: solving, letters, meeting, or a story told with an equation.
    if (c.sectionAbout({u"相遇"}))
        kind = r.below(3) ? 6 + 4 * r.below(2) : 7;
    else if (c.sectionAbout({u"邮票"}))
        kind = r.below(3) ? 8 : 7;
    else if (c.sectionAbout({u"问题", u"应用", u"列方程"}))
        kind = 6 + r.below(3);
    else if (c.sectionAbout({u"字母"}))
        kind = 4 + r.below(2);
    else if (c.sectionAbout({u"解", u"等式", u"方程"}))
        kind = r.below(4);
    switch (kind) {
    case 6: {
        const int a = r.rnd(4, 13) * 5, b = r.rnd(4, 13) * 5, t = r.rnd(2, 6);
        // The distance is (a + b)·t, so the meeting time is exactly t.
        f.stem = QStringLiteral("两辆汽车同时从相距") + num((a + b) * t) + QStringLiteral("千米的两地相对开出，一辆每小时行") + num(a)
                 + QStringLiteral("千米，另一辆每小时行") + num(b) + QStringLiteral("千米，{}小时后两车相遇。");
        f.answer = num(t);
        // Distractors: one hour more, one less (two more when t − 1 is not positive), and the
        // distance over the faster speed.
        f.wrong = {num(t + 1), num(t - 1 > 0 ? t - 1 : t + 2), num((a + b) * t / qMax(a, b))};
        f.hint = QStringLiteral("设x小时后相遇：两车每小时一共行的路程×x＝两地的距离。");
        f.level = 4;
        break;
    }
    case 10: {
        // Walking towards each other, the other's speed or the distance found by an equation.
        const int a = r.rnd(5, 10) * 10, b = r.rnd(5, 10) * 10, t = r.rnd(3, 15);
        const QString one = childName(r);
        QString other = childName(r);
        // Up to five redraws for two different names; if they still match, the 甲乙 version is used.
        for (int tries = 0; tries < 5 && other == one; ++tries)
            other = childName(r);
        if (r.below(2) && other != one) {
            f.stem = one + QStringLiteral("家和") + other + QStringLiteral("家相距") + num((a + b) * t) + QStringLiteral("米，两人同时从家出发相向而行，") + one
                     + QStringLiteral("每分走") + num(a) + QStringLiteral("米，") + num(t) + QStringLiteral("分后两人相遇，") + other + QStringLiteral("每分走{}米。");
            f.answer = num(b);
            f.wrong = {num(a + b), num(b + 10), num(a == b ? a + 20 : a)};
            f.hint = QStringLiteral("设") + other + QStringLiteral("每分走x米，列方程：（") + num(a) + QStringLiteral("＋x）×") + num(t) + QStringLiteral("＝两家的距离。");
        } else {
            f.stem = QStringLiteral("甲、乙两人同时从一条路的两端相向而行，甲每分走") + num(a) + QStringLiteral("米，乙每分走") + num(b) + QStringLiteral("米，")
                     + num(t) + QStringLiteral("分后相遇，这条路长{}米。");
            f.answer = num((a + b) * t);
            f.wrong = {num(a * t), num((a + b) * t + a), num(b * t)};
            f.hint = QStringLiteral("设这条路长x米，列方程：x＝（") + num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("）×") + num(t) + QStringLiteral("，也可以直接算。");
        }
        f.level = 4;
        break;
    }
    case 7: {
        const int kg = r.rnd(2, 6), price = r.rnd(3, 13), change = r.rnd(1, 10);
        // paid is the cost plus change rounded up to a multiple of 10: 3 kg at 7 yuan with change
        // = 4 gives 30, and the stem shows the actual change, 9.
        const int paid = ((kg * price + change) + 9) / 10 * 10;
        f.stem = QStringLiteral("妈妈买了") + num(kg) + QStringLiteral("千克苹果，付了") + num(paid) + QStringLiteral("元，找回")
                 + num(paid - kg * price) + QStringLiteral("元，每千克苹果{}元。");
        f.answer = num(price);
        // Distractors: one yuan off either way, and the payment over the kilograms.
        f.wrong = {num(price + 1), num(paid / kg), num(price - 1)};
        f.hint = QStringLiteral("设每千克x元，列方程：") + num(kg) + QStringLiteral("x＋找回的钱＝付的钱。");
        f.level = 3;
        break;
    }
    case 8: {
        const int small = r.rnd(8, 40), times = r.rnd(2, 5);
        const QString a = childName(r);
        QString b = childName(r);
        // Redraws until the second name differs from the first.
        while (b == a)
            b = childName(r);
        // The total is small·(times + 1), so the smaller holding x = small is whole.
        f.stem = a + QStringLiteral("的邮票张数是") + b + QStringLiteral("的") + num(times) + QStringLiteral("倍，两人一共有") + num(small * (times + 1))
                 + QStringLiteral("张邮票，") + b + QStringLiteral("有{}张。");
        f.answer = num(small);
        f.wrong = {num(small * times), num(small * (times + 1) / times), num(small + 1)};
        f.hint = QStringLiteral("设") + b + QStringLiteral("有x张，") + a + QStringLiteral("就有") + num(times) + QStringLiteral("x张，两人的张数加起来等于总数。");
        f.level = 4;
        break;
    }
    case 0: {
        const int a = r.rnd(2, 80);
        f.stem = QStringLiteral("x＋") + num(a) + QStringLiteral("＝") + num(x + a) + QStringLiteral("，x＝{}");
        f.answer = num(x);
        // Distractors: a added instead of subtracted, one more, and a itself.
        f.wrong = {num(x + 2 * a), num(x + 1), num(a)};
        f.hint = QStringLiteral("等式两边同时减去") + num(a) + QStringLiteral("，等式仍然成立。");
        f.level = 1;
        break;
    }
    case 1: {
        const int a = r.rnd(2, 10);
        f.stem = num(a) + QStringLiteral("x＝") + num(a * x) + QStringLiteral("，x＝{}");
        f.answer = num(x);
        // Distractors: a subtracted instead of divided, one more, and a multiplied in again.
        f.wrong = {num(a * x - a), num(x + 1), num(a * a * x)};
        f.hint = QStringLiteral("等式两边同时除以") + num(a) + QStringLiteral("。");
        f.level = 2;
        break;
    }
    case 2: {
        const int a = r.rnd(2, 10), b = r.rnd(1, 30);
        f.stem = num(a) + QStringLiteral("x＋") + num(b) + QStringLiteral("＝") + num(a * x + b) + QStringLiteral("，x＝{}");
        f.answer = num(x);
        // The second distractor adds b instead of subtracting it before dividing.
        f.wrong = {num(x + 1), num((a * x + b + b) / a), num(x - 1)};
        f.hint = QStringLiteral("先把") + num(a) + QStringLiteral("x看作一个整体，两边同时减去") + num(b) + QStringLiteral("，再同时除以") + num(a) + QStringLiteral("。");
        f.level = 4;
        break;
    }
    case 3: {
        const int a = r.rnd(2, 6), b = r.rnd(2, 6);
        f.stem = num(a) + QStringLiteral("x－") + num(b) + QStringLiteral("x＝") + num((a + b) * x) + QStringLiteral("，x＝{}");
        // The stem is rebuilt so x keeps a positive coefficient: when a ≤ b it reads (a + b)x − bx
        // = a·x, otherwise ax + bx = (a + b)x; either way the answer is x.
        if (a <= b)
            f.stem = num(a + b) + QStringLiteral("x－") + num(b) + QStringLiteral("x＝") + num(a * x) + QStringLiteral("，x＝{}");
        else
            f.stem = num(a) + QStringLiteral("x＋") + num(b) + QStringLiteral("x＝") + num((a + b) * x) + QStringLiteral("，x＝{}");
        f.answer = num(x);
        f.wrong = {num(x + 1), num(x * 2), num(x - 1)};
        f.hint = QStringLiteral("先合并含有x的项，再解方程。");
        f.level = 5;
        break;
    }
    case 4: {
        const int a = r.rnd(2, 10), b = r.rnd(1, 20), v = r.rnd(2, 12);
        f.stem = QStringLiteral("当a＝") + num(v) + QStringLiteral("时，") + num(a) + QStringLiteral("a＋") + num(b) + QStringLiteral("的值是{}。");
        f.answer = num(a * v + b);
        // Distractors: a added instead of multiplied, a and v written side by side as digits (a·10
        // + v) plus b, and b left out.
        f.wrong = {num(a + v + b), num(a * 10 + v + b), num(a * v)};
        f.hint = QStringLiteral("把a＝") + num(v) + QStringLiteral("代入式子，") + num(a) + QStringLiteral("a表示") + num(a) + QStringLiteral("×a。");
        f.level = 3;
        break;
    }
    default: {
        const int age = r.rnd(6, 13), diff = r.rnd(20, 35);
        f.stem = QStringLiteral("小明今年a岁，妈妈比他大") + num(diff) + QStringLiteral("岁。当a＝") + num(age) + QStringLiteral("时，妈妈今年{}岁。");
        f.answer = num(age + diff);
        // Distractors: the age gap alone, the product, and one more.
        f.wrong = {num(diff), num(age * diff), num(age + diff + 1)};
        f.hint = QStringLiteral("妈妈的年龄可以用a＋") + num(diff) + QStringLiteral("表示。");
        f.level = 3;
    }
    }
    // Shared cleanup: repeated distractors and any copy of the answer are dropped.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

}

// Registers the thirteen generators of this file in `t` under fixed keys; helpers such as
// fractionOfSet, reducing, reciprocals, percentChange, percentBack, inverseProportion,
// proportionKind and equationMeaning are reached only through them.
void addFractionTopics(TopicTable &t)
{
    t.insert(QStringLiteral("decintro"), decimalIntro);
    t.insert(QStringLiteral("decmeaning"), decimalMeaning);
    t.insert(QStringLiteral("decaddsub"), decimalAddSub);
    t.insert(QStringLiteral("decmul"), decimalMultiply);
    t.insert(QStringLiteral("decdiv"), decimalDivide);
    t.insert(QStringLiteral("fracintro"), fractionIntro);
    t.insert(QStringLiteral("fracmeaning"), fractionMeaning);
    t.insert(QStringLiteral("fracarith"), fractionArithmetic);
    t.insert(QStringLiteral("percent"), percent);
    t.insert(QStringLiteral("ratio"), ratio);
    t.insert(QStringLiteral("proportion"), proportion);
    t.insert(QStringLiteral("negative"), negative);
    t.insert(QStringLiteral("equation"), equation);
}

}
