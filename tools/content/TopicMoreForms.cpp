// Further question forms for the arithmetic and strategy topics: the same idea asked as a word
// problem, a missing number, a comparison or the rule the section teaches, so that a section's
// papers do not repeat one pattern with new numbers.
#include "TopicSupport.h"

#include <QRegularExpression>

#include <algorithm>

namespace bank {
namespace {

// Wraps a UTF-16 literal as a QString. Every Chinese fragment below goes through it, so each stem
// is built by joining such pieces with num() values.
QString L(const char16_t *s) { return QString::fromUtf16(s); }

// Writes a product as text with the full-width "×" that the stems use. over() does the same with
// "÷". Neither computes anything.
QString times(long long a, long long b) { return num(a) + L(u"×") + num(b); }
QString over(long long a, long long b) { return num(a) + L(u"÷") + num(b); }

// A number near `v` to compare with: a little more, a little less or the same.
long long nearValue(Random &r, long long v, long long step)
{
    // The offset d is at least 1. rnd is used across this file with its upper bound excluded
    // (rnd(1, b) gives a remainder below b), so d runs from 1 to step.
    const long long d = r.rnd(1, int(step) + 1);
    // Three cases of equal chance give a number above, below or equal to v, so a comparison
    // question can have any of the three relations as its answer.
    switch (r.below(3)) {
    case 0: return v + d;
    // A value that would drop below zero is moved up instead: v = 2 with d = 3 gives 5, not -1, so
    // compared numbers stay non-negative.
    case 1: return v - d < 0 ? v + d : v - d;
    default: return v;
    }
}

// ---- sums and differences ----------------------------------------------------------------

// Wrong results of the same kind as the operands: whole tens give whole tens ("660－160" is not
// 499 but 400 or 510), whole hundreds give whole hundreds.
QStringList wrongsInSteps(Random &r, long long value, long long a, long long b, int count)
{
    // The step is the largest of 100, 10 and 1 that divides both operands and the result.
    // 300＋200＝500 gives step 100. 350＋150＝500 gives step 10, because 350 is not a whole hundred.
    const long long step = (a % 100 == 0 && b % 100 == 0 && value % 100 == 0) ? 100 : (a % 10 == 0 && b % 10 == 0 && value % 10 == 0) ? 10 : 1;
    QStringList out;
    // The value is divided by the step, near wrongs are made for that smaller number, and each is
    // scaled back. For 500 with step 100 the wrongs are drawn around 5, giving results such as 400
    // or 600. The strings from nearWrongs are read back with toLongLong, so they must be plain
    // integers.
    for (const QString &w : nearWrongs(r, value / step, count, 0))
        out << num(w.toLongLong() * step);
    return out;
}

// How the terms of a sum or a difference are related: from a known equation to another one,
// and the name of the term a relation gives.
Fact termRelation(const QString &known, const QString &asked, long long answer, const QStringList &wrong, const QString &hint, int level)
{
    // The stem gives one equation and asks for the value of a second. The {} marks the blank the
    // answer fills, as in every stem of this file.
    Fact f;
    f.stem = L(u"已知") + known + L(u"，那么") + asked + L(u"＝{}。");
    f.answer = num(answer);
    f.wrong = wrong;
    f.hint = hint;
    f.level = level;
    // The caller's fixed distractors can meet the answer. In 5＋5＝10 the addend 5 is also the
    // answer of 10－5, so repeats are dropped here.
    dropRepeatedWrongs(f);
    return f;
}

// Asks for the name of a term rather than a number, so only choice and judgement forms are
// offered. The level is fixed at 2, and the three given wrong names are used as they are, without
// dropRepeatedWrongs.
Fact termName(const QString &stem, const QString &answer, const QStringList &wrong, const QString &hint)
{
    Fact f;
    f.stem = stem;
    f.answer = answer;
    f.wrong = wrong;
    f.forms = FormChoice | FormJudge;
    f.hint = hint;
    f.level = 2;
    return f;
}

// Picks one form for an addition a＋b＝s: a story, "比…多", the named terms, a missing addend, a
// comparison or a term relation. The section's name steers the choice.
Fact moreAddition(Random &r, const TopicContext &c)
{
    // The section's largest number bounds the sum. sectionAddends supplies the pair, which is then
    // forced to positive addends.
    const int limit = sectionNumberLimit(c);
    auto [a, b] = sectionAddends(r, c);
    a = qMax(1, a);
    b = qMax(1, b);
    // Both addends are pulled back when the sum passes the limit. The comma runs left to right, so
    // b uses the new a: limit 10, a = 7, b = 6 gives a = 4, then b = 6, sum 10.
    if (a + b > limit)
        a = qMax(1, limit - b), b = qMax(1, limit - a);
    const int s = a + b;
    Fact f;
    // Sums within ten count as easier. Word problems and missing addends add one to this level
    // below.
    f.level = limit <= 10 ? 2 : 3;
    // Kinds 0 to 4 are drawn here, and 4 falls to the default comparison. Kinds 5 and 6 only come
    // from the relations section.
    int kind = r.below(5);
    // "比……多" comes after the first sums of the first term.
    if (kind == 1 && limit <= 10)
        kind = 2;
    // A section on the meaning of addition asks how the sum and its addends are related.
    if (c.sectionAbout({u"各部分间的关系"})) {
        // Only the named-terms form, the missing addend and the two relation forms are drawn here,
        // one in four each.
        kind = QList<int>{2, 3, 5, 6}.at(r.below(4));
        if (kind == 5)
            return termRelation(num(a) + L(u"＋") + num(b) + L(u"＝") + num(s), num(s) + L(u"－") + num(a), b, {num(a), num(s), num(s + a)},
                                L(u"和减去一个加数，等于另一个加数。"), f.level);
        if (kind == 6)
            return termName(L(u"在加法里，和－一个加数＝{}。"), L(u"另一个加数"), {L(u"和"), L(u"差"), L(u"减数")}, L(u"加法和减法互为逆运算。"));
    }
    // A section of word problems asks a story, never a bare sum.
    if (c.sectionAbout({u"解决问题"}))
        kind = 0;
    // Each case fills stem, answer, wrong and hint. The comparison case returns its own Fact
    // instead.
    switch (kind) {
    case 0: {
        const QString who = childName(r);
        // The story fits the size of its numbers: a child has a few apples, a library hundreds of books.
        QStringList stories;
        // The guards overlap and cover every sum of at least 2, so a template is always found. A
        // sum of 30 offers the ducks, the bus, the library corner and the choir, plus the writing
        // story when both addends are at least 5.
        if (s <= 20)
            stories << who + L(u"有%1个苹果，妈妈又给了%2个，现在有{}个苹果。");
        if (s <= 50)
            stories << L(u"河里有%1只小鸭，又游来了%2只，现在河里有{}只小鸭。") << L(u"车上有%1人，到站后又上来%2人，现在车上有{}人。");
        if (a >= 5 && b >= 5 && s <= 100)
            stories << who + L(u"上午写了%1个字，下午写了%2个字，一共写了{}个字。");
        if (s > 20 && s <= 200)
            stories << L(u"图书角有%1本故事书，又买来%2本，现在有{}本。") << L(u"学校合唱队有%1人，舞蹈队有%2人，两个队一共有{}人。");
        if (s > 200)
            stories << L(u"学校图书室有%1本故事书，又买来%2本，现在一共有{}本。") << L(u"果园里有苹果树%1棵，梨树%2棵，一共有{}棵果树。")
                    << L(u"体育馆上午来了%1名观众，下午又来了%2名，一天一共来了{}名观众。");
        // pickText chooses one template. %1 takes a and %2 takes b, while the {} stays as the
        // blank.
        f.stem = pickText(r, stories).arg(a).arg(b);
        f.answer = num(s);
        // Two wrongs in the operands' step, plus the difference of the addends, the slip of
        // subtracting instead of adding: 45 and 30 give 75 with 15 among the wrongs.
        f.wrong = wrongsInSteps(r, s, a, b, 2);
        f.wrong << num(a > b ? a - b : b - a);
        f.hint = L(u"求一共有多少，把两部分合起来，用加法。");
        // A story sits one level above the bare form of the same sum.
        f.level += 1;
        break;
    }
    case 1:
        // "比a多b的数" is a＋b, so the answer is the sum, and the difference is kept as the tempting
        // mistake.
        f.stem = L(u"比") + num(a) + L(u"多") + num(b) + L(u"的数是{}。");
        f.answer = num(s);
        f.wrong = wrongsInSteps(r, s, a, b, 2);
        f.wrong << num(a > b ? a - b : b - a);
        f.hint = L(u"求比一个数多几的数，用加法。");
        break;
    case 2:
        f.stem = L(u"一个加数是") + num(a) + L(u"，另一个加数是") + num(b) + L(u"，和是{}。");
        f.answer = num(s);
        f.wrong = wrongsInSteps(r, s, a, b, 3);
        f.hint = L(u"和＝加数＋加数。");
        break;
    case 3:
        // The first addend is blanked. Its wrongs take their step from a together with b and s.
        f.stem = L(u"{}＋") + num(b) + L(u"＝") + num(s);
        f.forms = FormFill | FormChoice;  // a filled-in missing number reads as a plain sum
        f.answer = num(a);
        f.wrong = wrongsInSteps(r, a, b, s, 3);
        f.hint = L(u"想：几加") + num(b) + L(u"等于") + num(s) + L(u"？");
        f.level += 1;
        break;
    default: {
        // The second side lies within 2 of the sum for sections up to ten, else within 5. It is
        // clamped to 0…limit so it stays a number the section uses. relationFact gets both sides
        // as text and their values.
        const long long other = qBound<long long>(0LL, nearValue(r, s, limit <= 10 ? 2 : 5), (long long)limit);
        return relationFact(num(a) + L(u"＋") + num(b), num(other), s, other, f.level, L(u"先算出左边的和，再比较大小。"));
    }
    }
    // Removes repeated wrongs, which the difference or the scaled near values can produce.
    dropRepeatedWrongs(f);
    return f;
}

// Mirrors moreAddition for a－b＝d, with an extra form naming the minuend, subtrahend and
// difference.
Fact moreSubtraction(Random &r, const TopicContext &c)
{
    const int limit = sectionNumberLimit(c);
    auto [a, b] = sectionSubtraction(r, c);
    // A zero subtrahend becomes 1, unless a is 0 too, in which case it stays 0. Either way d never
    // goes below zero.
    if (b == 0)
        b = qMin(1, a);
    const int d = a - b;
    Fact f;
    // Same level rule as addition: 2 within ten, else 3.
    f.level = limit <= 10 ? 2 : 3;
    int kind = r.below(6);
    // "a比b多几" waits for larger numbers; small sections get the named-terms form instead.
    if (kind == 1 && limit <= 10)
        kind = 4;
    // A section on the meaning of subtraction asks how the parts of a difference are related.
    if (c.sectionAbout({u"各部分间的关系"})) {
        // The relations section draws among the missing minuend, the named-terms form and the two
        // relation forms.
        kind = QList<int>{3, 4, 6, 7}.at(r.below(4));
        if (kind == 6)
            return termRelation(num(a) + L(u"－") + num(b) + L(u"＝") + num(d), num(a) + L(u"－") + num(d), b, {num(d), num(a), num(a + d)},
                                L(u"被减数减去差，等于减数。"), f.level);
        if (kind == 7)
            return termName(L(u"在减法里，差＋减数＝{}。"), L(u"被减数"), {L(u"和"), L(u"减数"), L(u"差")}, L(u"减法是加法的逆运算。"));
    }
    if (c.sectionAbout({u"解决问题"}))
        kind = 0;
    switch (kind) {
    case 0: {
        const QString who = childName(r);
        // A bus holds a few dozen people at most, a tree a hundred peaches; bigger numbers are a
        // library's books or a store's sacks.
        QStringList stories;
        // The guards cover every minuend: up to 50 there are four stories, 51 to 100 two, and
        // above 100 three larger ones. The list is never empty.
        if (a <= 50)
            stories << L(u"河里有%1只小鸭，上岸了%2只，河里还有{}只小鸭。") << L(u"车上有%1人，到站后下去了%2人，车上还有{}人。");
        if (a <= 100)
            stories << L(u"树上有%1个桃，摘下了%2个，树上还有{}个桃。") << who + L(u"有%1张贴画，送给同学%2张，还剩{}张。");
        else
            stories << L(u"图书室有%1本故事书，借出%2本，还剩{}本。") << L(u"仓库里有%1袋大米，运走了%2袋，还剩{}袋。")
                    << L(u"一场演出有%1张票，已经卖出%2张，还剩{}张。");
        f.stem = pickText(r, stories).arg(a).arg(b);
        f.answer = num(d);
        f.wrong = wrongsInSteps(r, d, a, b, 2);
        // The sum of the two numbers is the slip of adding instead of subtracting.
        f.wrong << num(a + b);
        f.hint = L(u"从总数里去掉一部分，求剩下的，用减法。");
        f.level += 1;
        break;
    }
    case 1:
        f.stem = num(a) + L(u"比") + num(b) + L(u"多{}。");
        f.answer = num(d);
        f.wrong = wrongsInSteps(r, d, a, b, 2);
        f.wrong << num(a + b);
        f.hint = L(u"求一个数比另一个数多几，用减法。");
        break;
    case 2:
        f.stem = L(u"从") + num(a) + L(u"里去掉") + num(b) + L(u"，还剩{}。");
        f.answer = num(d);
        f.wrong = wrongsInSteps(r, d, a, b, 3);
        f.hint = L(u"去掉用减法。");
        break;
    case 3:
        // The minuend is blanked: {}－b＝d, with answer a = b＋d.
        f.stem = L(u"{}－") + num(b) + L(u"＝") + num(d);
        f.forms = FormFill | FormChoice;  // a filled-in missing number reads as a plain sum
        f.answer = num(a);
        // Two wrongs sized like the minuend, plus the gap between difference and subtrahend.
        // 50－20＝30 offers 10.
        f.wrong = wrongsInSteps(r, a, b, d, 2);
        f.wrong << num(d > b ? d - b : b - d);
        f.hint = L(u"被减数＝减数＋差。");
        f.level += 1;
        break;
    case 4:
        // Kind 4 names the three terms and asks for the difference.
        f.stem = L(u"被减数是") + num(a) + L(u"，减数是") + num(b) + L(u"，差是{}。");
        f.answer = num(d);
        f.wrong = wrongsInSteps(r, d, a, b, 3);
        f.hint = L(u"差＝被减数－减数。");
        break;
    default: {
        // The compared number lies within 2 or 5 of the difference and is clamped to 0…limit.
        const long long other = qBound<long long>(0LL, nearValue(r, d, limit <= 10 ? 2 : 5), (long long)limit);
        return relationFact(num(a) + L(u"－") + num(b), num(other), d, other, f.level, L(u"先算出左边的差，再比较大小。"));
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

// "10的分与合": splitting and making ten (or the section's own number) without signs.
Fact moreSplit(Random &r, const TopicContext &c)
{
    // "2～5的分与合", "10的分与合": the numbers the section's name gives, else its limit.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    int lo = 0, hi = 0;
    // Each run of digits in the section's name is read. lo keeps the smallest found, starting from
    // the first match, and hi the largest.
    for (auto it = number.globalMatch(c.sectionName); it.hasNext();) {
        const int v = it.next().captured().toInt();
        lo = lo ? qMin(lo, v) : v;
        hi = qMax(hi, v);
    }
    // Without digits in the name, lo and hi both become the section's limit capped at 10, so only
    // that one number is split.
    if (hi == 0)
        lo = hi = qMin(10, sectionNumberLimit(c));
    // Both ends are kept in 3…10 with lo no more than hi. "2～5的分与合" gives lo 3 and hi 5, so n is
    // 3, 4 or 5.
    hi = qBound(3, hi, 10);
    lo = qBound(3, lo, hi);
    const int n = r.rnd(lo, hi + 1);
    // a lies between 1 and n－1, so both parts are positive: n = 5 gives a from 1 to 4.
    const int a = r.rnd(1, n);
    Fact f;
    f.answer = num(n - a);
    // Three near wrongs are drawn around the other part, then any above n are removed.
    f.wrong = nearWrongs(r, n - a, 3, 0);
    // No wrong answer beyond the number being split (no 6 when splitting 5).
    f.wrong.removeIf([n](const QString &w) { return w.toInt() > n; });
    // If fewer than two wrongs remain, numbers from 0 up to n fill in, skipping the answer and
    // those already present. Splitting 3 with answer 2 and only 3 left adds 0.
    for (int w = 0; f.wrong.size() < 2 && w <= n; ++w)
        if (w != n - a && !f.wrong.contains(num(w)))
            f.wrong << num(w);
    f.level = 2;
    // Four wordings of the same split; the two stories sit one level above the bare ones.
    switch (r.below(4)) {
    case 0:
        f.stem = L(u"{}和") + num(a) + L(u"组成") + num(n) + L(u"。");
        f.hint = L(u"想一想：") + num(n) + L(u"可以分成") + num(a) + L(u"和几？");
        break;
    case 1:
        f.stem = num(a) + L(u"再添上{}就是") + num(n) + L(u"。");
        f.hint = L(u"从") + num(a) + L(u"接着数到") + num(n) + L(u"，数了几个？");
        break;
    case 2:
        f.stem = L(u"一共有") + num(n) + L(u"个桃，左手拿") + num(a) + L(u"个，右手拿{}个。");
        f.hint = num(n) + L(u"可以分成") + num(a) + L(u"和几？");
        f.level = 3;
        break;
    default:
        f.stem = num(n) + L(u"根小棒分成两堆，一堆") + num(a) + L(u"根，另一堆{}根。");
        f.hint = L(u"想") + num(n) + L(u"的分与合。");
        f.level = 3;
    }
    dropRepeatedWrongs(f);
    return f;
}

// ---- multiplication and division ---------------------------------------------------------

// Two factors the section works with: whole tens and hundreds where its name says so, a factor
// ending in 0 in "乘数末尾有0", one-digit or two-digit multipliers by its name.
std::pair<long long, long long> factorsFor(Random &r, const TopicContext &c)
{
    // Two-digit multipliers come from the sixth volume on, or where the topic names two- or
    // three-digit multiplication. They never come where it names 一位数.
    const bool twoDigit = (c.volume >= 6 || c.about({u"两位数乘两位数", u"两位数乘", u"乘两位数", u"三位数乘"})) && !c.about({u"一位数"});
    // Three-digit first factors need the two-digit case and either the seventh volume or a topic
    // naming three-digit multiplication.
    const bool threeDigit = twoDigit && (c.volume >= 7 || c.about({u"三位数乘两位数", u"三位数乘"}));
    long long a, b;
    if (c.sectionAbout({u"整十", u"整百", u"口算"})) {
        // a is 1…9 times 10, or times 100 half the time when the section names 整百.
        a = r.rnd(1, 10) * (r.below(2) || !c.sectionAbout({u"整百"}) ? 10 : 100);
        // The second factor is a whole ten in two-digit work, else 2…9.
        b = twoDigit ? r.rnd(1, 10) * 10 : r.rnd(2, 10);
        // Half of the two-digit mental cases become a number 11…49 times a whole ten, such as
        // 23×40.
        if (twoDigit && r.below(2))
            a = r.rnd(11, 50), b = r.rnd(1, 10) * 10;
        // In 两位数乘一位数 the first factor is 11 to 44 with a ones digit of 1…4, times 2 or 3.
        if (!twoDigit && c.sectionAbout({u"两位数乘一位数"}))
            a = r.rnd(11, 50) / 10 * 10 + r.rnd(1, 5), b = r.rnd(2, 4);
    } else if (c.sectionAbout({u"末尾有0"})) {
        // A factor ending in 0: a two-digit number in plain two-digit work, else a whole ten from
        // 110 to 990. b is a whole ten or 2…9.
        a = twoDigit && !threeDigit ? r.rnd(11, 100) : r.rnd(11, 100) * 10;
        b = twoDigit ? r.rnd(2, 10) * 10 : r.rnd(2, 10);
    } else if (threeDigit) {
        // Three-digit times two-digit: 101…999 by 11…99.
        a = r.rnd(101, 1000), b = r.rnd(11, 100);
    } else if (twoDigit) {
        a = r.rnd(11, 100), b = r.rnd(11, 100);
    } else {
        // With one-digit multipliers, the first factor is three-digit when the section names 三位数
        // or on a coin toss, else two-digit. 两位数乘一位数 overrides this to two-digit.
        a = c.sectionAbout({u"三位数"}) || r.below(2) ? r.rnd(101, 1000) : r.rnd(11, 100);
        if (c.sectionAbout({u"两位数乘一位数"}))
            a = r.rnd(11, 100);
        b = r.rnd(2, 10);
    }
    return {a, b};
}

int trailingZeros(long long n)
{
    // Counts trailing zeros by stripping tens while the number stays positive: 2400 gives 2, and 0
    // gives 0.
    int z = 0;
    for (; n > 0 && n % 10 == 0; n /= 10)
        ++z;
    return z;
}

// "有趣的算式": a run of products with a pattern, continued one step further.
Fact productPattern(Random &r)
{
    Fact f;
    f.level = 3;
    f.hint = L(u"先算出前几个算式，看一看因数怎样变化，积又怎样变化。");
    switch (r.below(4)) {
    case 0: {
        // k runs from 4 to 9, and 37×3k repeats k three times because 37×3＝111. k = 5 asks 37×15
        // with answer 555.
        const int k = r.rnd(4, 10);
        f.stem = L(u"找规律：37×3＝111，37×6＝222，37×9＝333，37×") + num(3 * k) + L(u"＝{}。");
        f.answer = QString(3, QChar(u'0' + k));
        // The wrongs are the previous line of the pattern, k repeated four times, and the next
        // product. For k = 5 they are 444, 5555 and 37×18＝666.
        f.wrong = {QString(3, QChar(u'0' + k - 1)), QString(4, QChar(u'0' + k)), num(37 * (3 * k + 3))};
        break;
    }
    case 1: {
        // 11×11＝121 and 111×111＝12321 shown; 1111×1111 or 11111×11111 asked.
        const long long ones = QString(r.rnd(4, 6), u'1').toLongLong();
        f.stem = L(u"找规律：11×11＝121，111×111＝12321，") + num(ones) + L(u"×") + num(ones) + L(u"＝{}。");
        f.answer = num(ones * ones);
        f.wrong = {num(ones * ones + 1000), num(ones * ones / 10), num(ones * ones * 10 + 1)};
        f.level = 4;
        break;
    }
    case 2: {
        // The stem shows 1×9＋2, 12×9＋3 and 123×9＋4, each result a run of ones.
        const int n = r.rnd(5, 8);  // the next lines after 123×9＋4
        QString stem = L(u"找规律：");
        long long left = 0;
        // Each shown line appends the next digit to left and adds one more to the result.
        for (int i = 1; i <= 3; ++i) {
            left = left * 10 + i;
            stem += num(left) + L(u"×9＋") + num(i + 1) + L(u"＝") + num(left * 9 + i + 1) + L(u"，");
        }
        left = 0;
        // left holds the digits 1…n－1: n = 5 gives 1234, and 1234×9＋5＝11111.
        for (int i = 1; i < n; ++i)
            left = left * 10 + i;
        f.stem = stem + num(left) + L(u"×9＋") + num(n) + L(u"＝{}。");
        f.answer = num(left * 9 + n);
        // The wrongs drop a one, add a one, or add 1 to the answer.
        f.wrong = {num(f.answer.toLongLong() / 10), num(f.answer.toLongLong() * 10 + 1), num(f.answer.toLongLong() + 1)};
        f.level = 4;
        break;
    }
    default: {
        // k runs from 3 to 9, and 15873×7k is k written six times, since 15873×7＝111111.
        const int k = r.rnd(3, 10);
        f.stem = L(u"找规律：15873×7＝111111，15873×14＝222222，15873×21＝333333，15873×") + num(7 * k) + L(u"＝{}。");
        f.answer = QString(6, QChar(u'0' + k));
        // The wrongs are the previous line, five digits instead of six, and the digit (k mod 9)＋1,
        // which for k = 9 wraps to 1.
        f.wrong = {QString(6, QChar(u'0' + k - 1)), QString(5, QChar(u'0' + k)), QString(6, QChar(u'0' + (k % 9) + 1))};
        f.forms = FormFill | FormChoice;
    }
    }
    // The fixed wrongs are cleaned here directly rather than through dropRepeatedWrongs.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Draws multiplication forms from a pair of factors that factorsFor sizes to the section, unless
// the section's idea is a product pattern or estimation.
Fact moreMultiply(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"有趣的算式"}))
        return productPattern(r);
    // An estimating section of the third and fourth years asks its own estimates.
    // An estimating section of the third and fourth years asks its own estimates; later ones leave half to the topic.
    if (c.sectionAbout({u"估算"}) && ((c.volume >= 6 && c.volume <= 8 && !c.sectionAbout({u"除"})) || r.below(2)))
        return {};
    const auto [a, b] = factorsFor(r, c);
    const long long p = a * b;
    Fact f;
    f.level = 3;
    // Kinds 0 to 6 are drawn here; kinds 7 to 12 come only from the section lists below.
    int kind = r.below(7);
    // How a product changes, and how the parts of a product are related, are whole sections.
    if (c.sectionAbout({u"积的变化规律"}))
        kind = QList<int>{7, 8, 11, 12}.at(r.below(4));
    else if (c.sectionAbout({u"各部分间的关系"}))
        kind = QList<int>{0, 1, 9, 10}.at(r.below(4));
    else if (c.sectionAbout({u"积的变化规律"}) && r.below(3))
        kind = 7 + r.below(2);
    else if (c.sectionAbout({u"各部分间的关系", u"乘、除法的意义"}) && r.below(3))
        kind = 9 + r.below(2);
    else if (c.sectionAbout({u"末尾有0", u"整十", u"整百"}) && r.below(3))
        kind = 6;
    else if (c.sectionAbout({u"解决问题"}))
        kind = 4;
    // Counting the zeros at the end of a product needs a factor that ends in 0.
    if (kind == 6 && a % 10 && b % 10)
        kind = 1;
    // Before this switch, the zero-count kind 6 is turned into kind 1 when neither factor ends in
    // 0, as in 23×45.
    switch (kind) {
    case 0:
        // The second factor is blanked: a×{}＝p.
        f.stem = num(a) + L(u"×{}＝") + num(p);
        f.forms = FormFill | FormChoice;  // a filled-in missing number reads as a plain sum
        f.answer = num(b);
        f.wrong = nearWrongs(r, b, 3, 1);
        f.hint = L(u"一个因数＝积÷另一个因数。");
        f.level = 4;
        break;
    case 1:
        f.stem = L(u"一个因数是") + num(a) + L(u"，另一个因数是") + num(b) + L(u"，积是{}。");
        f.answer = num(p);
        f.wrong = nearWrongs(r, p, 2, 1);
        // The sum of the factors is the slip of adding instead of multiplying.
        f.wrong << num(a + b);
        f.hint = L(u"积＝因数×因数。");
        break;
    case 2:
        f.stem = num(a) + L(u"的") + num(b) + L(u"倍是{}。");
        f.answer = num(p);
        f.wrong = nearWrongs(r, p, 2, 1);
        f.wrong << num(a + b);
        f.hint = L(u"求一个数的几倍是多少，用乘法。");
        break;
    case 3: {
        // The compared number lies within 50 of a product of 1000 or more, else within 10.
        const long long other = nearValue(r, p, p >= 1000 ? 50 : 10);
        return relationFact(times(a, b), num(other), p, other, 3, L(u"先算出左边的积，再比较大小。"));
    }
    // Case 5 shares the story of case 4, so a plain draw gives a story two times in seven.
    case 4:
    case 5: {
        QString stem;
        // The story fits the first factor: bottles per box up to 60, pages or sheets up to 500,
        // and eggs beyond that.
        if (a <= 60)
            stem = L(u"每箱有%1瓶矿泉水，%2箱一共有{}瓶。");
        else if (a <= 500)
            stem = pickText(r, {L(u"一本故事书有%1页，%2本这样的书一共有{}页。"), L(u"学校每天用纸%1张，%2天一共用纸{}张。")});
        else
            stem = L(u"一个养鸡场每天收鸡蛋%1个，%2天一共收鸡蛋{}个。");
        f.stem = stem.arg(a).arg(b);
        f.answer = num(p);
        f.wrong = nearWrongs(r, p, 2, 1);
        f.wrong << num(a + b);
        f.hint = L(u"求几个相同的数是多少，用乘法：") + times(a, b) + L(u"。");
        f.level = 4;
        break;
    }
    case 6: {
        // 25×40＝1000 has three zeros though the factors show one; this new zero is the one the
        // hint warns of.
        const int z = trailingZeros(p);
        f.stem = times(a, b) + L(u"的积的末尾有{}个0。");
        f.answer = num(z);
        // When the count is 0, the third wrong is 3, since there is no count below 0.
        f.wrong = {num(z + 1), num(z + 2), num(z > 0 ? z - 1 : z + 3)};
        f.hint = L(u"先算出积，再数末尾的0；因数末尾的0要算上，积里新出现的0也要算上。");
        f.level = 3;
        break;
    }
    case 7: {
        const int k = r.rnd(2, 6);
        // The second factor is multiplied by k, 2…5, so the product is p×k.
        f.stem = L(u"已知") + times(a, b) + L(u"＝") + num(p) + L(u"，那么") + times(a, b * k) + L(u"＝{}。");
        f.answer = num(p * k);
        f.wrong = {num(p), num(p + k), num(p * k * 10)};
        f.hint = L(u"一个因数不变，另一个因数乘几，积也乘几。");
        f.level = 4;
        break;
    }
    case 8: {
        const int k = r.rnd(2, 6);
        f.stem = L(u"一个因数不变，另一个因数乘") + num(k) + L(u"，积{}。");
        f.answer = L(u"也乘") + num(k);
        f.wrong = {L(u"不变"), L(u"除以") + num(k), L(u"乘") + num(k * k)};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"试一试：") + times(a, b) + L(u"和") + times(a, b * k) + L(u"。");
        f.level = 3;
        break;
    }
    case 11: {
        const int k = r.rnd(2, 6);
        // The same rule told without the first equation: the product and the factor's multiple.
        f.stem = L(u"两个数的积是") + num(p) + L(u"，一个因数乘") + num(k) + L(u"，另一个因数不变，积是{}。");
        f.answer = num(p * k);
        f.wrong = {num(p), num(p + k), num(p * k * k)};
        f.hint = L(u"一个因数不变，另一个因数乘几，积也乘几。");
        f.level = 3;
        break;
    }
    case 12: {
        const int k = r.rnd(2, 6);
        // Half the time one factor is multiplied and the other divided by the same k, which leaves
        // the product unchanged. Otherwise only one factor is divided.
        const bool both = r.below(2);
        f.stem = both ? L(u"一个因数乘") + num(k) + L(u"，另一个因数除以") + num(k) + L(u"，积{}。")
                      : L(u"一个因数不变，另一个因数除以") + num(k) + L(u"，积{}。");
        f.answer = both ? L(u"不变") : L(u"也除以") + num(k);
        f.wrong = both ? QStringList{L(u"乘") + num(k), L(u"除以") + num(k), L(u"乘") + num(k * k)}
                       : QStringList{L(u"不变"), L(u"乘") + num(k), L(u"除以") + num(k * k)};
        f.forms = FormChoice | FormJudge;
        // The hint pairs a×k times b with a times b, so the rule can be tried on numbers.
        f.hint = L(u"试一试：") + times(a * k, b) + L(u"和") + times(a, b) + L(u"。");
        f.level = 4;
        break;
    }
    case 9:
        // Division read back from the product: p÷a is b.
        f.stem = L(u"因为") + times(a, b) + L(u"＝") + num(p) + L(u"，所以") + over(p, a) + L(u"＝{}。");
        f.answer = num(b);
        f.wrong = {num(p), num(a), num(b + 1)};
        f.hint = L(u"积÷一个因数＝另一个因数。");
        f.level = 3;
        break;
    default:
        // Kind 10 and any other undrawn value name the term that p÷factor gives.
        f.stem = L(u"在乘法里，积÷一个因数＝{}。");
        f.answer = L(u"另一个因数");
        f.wrong = {L(u"积"), L(u"商"), L(u"被除数")};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"乘法和除法互为逆运算。");
        f.level = 2;
    }
    dropRepeatedWrongs(f);
    return f;
}

std::pair<long long, long long> divisorQuotient(Random &r, const TopicContext &c)
{
    // Two-digit divisors come from the seventh volume on, or where the topic names them.
    const bool twoDigit = c.volume >= 7 || c.about({u"除数是两位数", u"两位数的除法", u"除以两位数"});
    long long b, q;
    if (c.sectionAbout({u"口算"})) {
        b = twoDigit ? r.rnd(2, 10) * 10 : r.rnd(2, 10);
        // Mental division uses either a whole-ten divisor with a one-digit quotient, or a
        // one-digit divisor with a quotient in whole tens or hundreds. In 整十整百数除以一位数 the quotient
        // drops a zero until the dividend is under a thousand: 7 and 200 make 1400, so q becomes
        // 20 and the dividend 140.
        q = twoDigit ? r.rnd(2, 10) : r.rnd(2, 10) * (r.below(2) ? 10 : 100);
        // Whole tens and hundreds divided within a thousand.
        if (!twoDigit && c.sectionAbout({u"整十整百数除以一位数"}))
            while (b * q > 999)
                q /= 10;
    } else if (c.sectionAbout({u"中间", u"末尾有0"})) {
        // A zero in the quotient's tens (middle: 105, 302) or ones (end: 30, 240), and a dividend
        // of at most three digits, as the lessons of one-digit divisors have.
        const bool middle = c.sectionAbout({u"中间"}) && !c.sectionAbout({u"末尾"});
        const bool end = c.sectionAbout({u"末尾"}) && !c.sectionAbout({u"中间"});
        // A section naming only the middle zero, or only the end zero, keeps to it. Otherwise each
        // is drawn half the time.
        const bool zeroInMiddle = middle || (!end && r.below(2));
        b = r.rnd(2, 10);
        if (zeroInMiddle) {
            // The quotient's hundreds digit is at least 1 and at most 999/(100b): b = 4 allows 1
            // or 2.
            const long long hundreds = r.rnd(1, int(qMax<long long>(1, 999 / (b * 100))) + 1);
            // The ones digit is at most 9, and small enough that the dividend stays under a
            // thousand. b = 9 with one hundred allows up to 9, giving q from 101 to 109.
            const long long ones = r.rnd(1, int(qMin<long long>(9, (999 - hundreds * 100 * b) / b)) + 1);
            q = hundreds * 100 + qMax<long long>(1, ones);
        } else {
            // Whole tens up to the largest quotient allowed: b = 3 allows 333, so q is 20…330.
            const long long most = 999 / b;
            q = r.rnd(2, int(most / 10) + 1) * 10;
            // A whole hundred would end in two zeros, so it moves up by 10, or down when up would
            // leave the range. 300 with b = 3 becomes 310.
            if (q % 100 == 0)
                q += q + 10 <= most ? 10 : -10;
        }
    } else if (twoDigit) {
        // A divisor of 11…99; a whole ten becomes the next number up, so 30 is asked as 31.
        b = r.rnd(11, 100);
        if (b % 10 == 0)
            ++b;
        // Quotients run up to 99 from the eighth volume, else up to 39.
        q = r.rnd(2, c.volume >= 8 ? 100 : 40);
    } else {
        b = r.rnd(2, 10);
        // With one-digit divisors the quotient is 11…249.
        q = r.rnd(11, 250);
    }
    return {b, q};
}

// Digit count from the decimal text of n: 305 gives 3.
int digits(long long n) { return int(QString::number(n).size()); }

Fact moreDivide(Random &r, const TopicContext &c)
{
    const auto [b, q] = divisorQuotient(r, c);
    // The dividend is built from divisor and quotient, so every division here comes out exact.
    const long long a = b * q;
    Fact f;
    f.level = 3;
    // Kinds 0 to 5 come from the draw; 6 to 10 come only from the section rules.
    int kind = r.below(6);
    // A section on how a quotient changes asks nothing else.
    if (c.sectionAbout({u"商的变化规律"}))
        kind = QList<int>{6, 7, 9}.at(r.below(3));
    else if (c.sectionAbout({u"商不变"}))
        kind = QList<int>{6, 7, 9, 10}.at(r.below(4));
    else if (c.sectionAbout({u"商的变化规律"}) && r.below(3))
        kind = 6 + r.below(2);
    else if (c.about({u"试商"}) && r.below(2))
        kind = 8;
    else if (c.sectionAbout({u"解决问题"}))
        kind = r.below(3) ? 3 : 5;
    switch (kind) {
    case 0:
        // The dividend is blanked: {}÷b＝q.
        f.stem = L(u"{}÷") + num(b) + L(u"＝") + num(q);
        f.forms = FormFill | FormChoice;  // a filled-in missing number reads as a plain sum
        f.answer = num(a);
        f.wrong = nearWrongs(r, a, 2, 1);
        f.wrong << num(b + q);
        f.hint = L(u"被除数＝商×除数。");
        f.level = 4;
        break;
    case 1:
        f.stem = num(a) + L(u"÷{}＝") + num(q);
        f.forms = FormFill | FormChoice;  // a filled-in missing number reads as a plain sum
        f.answer = num(b);
        f.wrong = nearWrongs(r, b, 3, 1);
        f.hint = L(u"除数＝被除数÷商。");
        f.level = 4;
        break;
    case 2:
        f.stem = over(a, b) + L(u"的商是{}位数。");
        // The quotient's digit count. The second wrong is one digit fewer, or two more when the
        // quotient has one digit.
        f.answer = num(digits(q));
        f.wrong = {num(digits(q) + 1), num(digits(q) > 1 ? digits(q) - 1 : digits(q) + 2)};
        f.hint = L(u"先看被除数的最高位够不够除：够除，商的位数和被除数同样多；不够除，商少一位。");
        break;
    case 3: {
        QString stem;
        // Small quotients and dividends get sharing stories; others get a book over days or fruit
        // over trucks. %1 is the dividend and %2 the divisor in all four.
        if (q <= 60 && a <= 500)
            stem = pickText(r, {L(u"%1个同学平均分成%2组，每组有{}个同学。"), L(u"%1个苹果平均装在%2个篮子里，每个篮子装{}个。")});
        else
            stem = pickText(r, {L(u"一本书有%1页，%2天看完，平均每天看{}页。"), L(u"%2辆卡车一共运来%1箱水果，平均每辆运{}箱。")});
        f.stem = stem.arg(a).arg(b);
        f.answer = num(q);
        f.wrong = nearWrongs(r, q, 2, 1);
        // q＋10 is a slip in the tens place of the quotient.
        f.wrong << num(q + 10);
        f.hint = L(u"把总数平均分，求每份是多少，用除法：") + over(a, b) + L(u"。");
        f.level = 4;
        break;
    }
    case 4: {
        // The compared number lies within 20 of a quotient of 100 or more, else within 5.
        const long long other = nearValue(r, q, q >= 100 ? 20 : 5);
        return relationFact(over(a, b), num(other), q, other, 3, L(u"先算出左边的商，再比较大小。"));
    }
    case 5: {
        // One to b－1 parts are left over (one when b is 2), so total÷b is still q. b = 6 and q = 7
        // give 43…47 parts and 7 full boxes.
        const long long total = a + (b > 2 ? r.rnd(1, int(b)) : 1);
        f.stem = L(u"有") + num(total) + L(u"个零件，每") + num(b) + L(u"个装一盒，最多能装满{}盒。");
        f.answer = num(total / b);
        // The wrongs count a box for the leftover, one box fewer, and the leftover itself.
        f.wrong = {num(total / b + 1), num(total / b - 1), num(total % b)};
        f.hint = L(u"装不满一盒的零件不算，只看商。");
        f.level = 4;
        break;
    }
    case 6: {
        const int k = r.rnd(2, 10);
        // Both terms are multiplied by the same k from 2 to 9, so the answer is q itself.
        f.stem = L(u"已知") + over(a, b) + L(u"＝") + num(q) + L(u"，那么") + over(a * k, b * k) + L(u"＝{}。");
        f.answer = num(q);
        f.wrong = {num(q * k), num(q * k * k), num(q + k)};
        f.hint = L(u"被除数和除数同时乘相同的数（0除外），商不变。");
        f.level = 4;
        break;
    }
    case 10:
        // Both divided by 10: the zeros at the ends are struck out together.
        f.stem = over(a * 10, b * 10) + L(u"＝") + num(a) + L(u"÷{}");
        // Both terms are shown ten times larger, and the divisor is blanked on the right of
        // 10a÷10b＝a÷{}, so the answer is b.
        f.answer = num(b);
        f.wrong = {num(b * 10), num(b * 100), num(q)};
        f.forms = FormFill | FormChoice;
        f.hint = L(u"被除数和除数同时除以10，商不变。");
        f.level = 3;
        break;
    case 9: {
        // k is 2, 5 or 10.
        const int k = pick(r, QList<int>{2, 5, 10});
        f.stem = L(u"两个数相除的商是") + num(q) + L(u"，被除数和除数都除以") + num(k) + L(u"，商是{}。");
        f.answer = num(q);
        // The dividing wrong takes q÷k when that is positive, else q＋1.
        f.wrong = {num(q * k), num(q / k > 0 ? q / k : q + 1), num(q + k)};
        f.hint = L(u"被除数和除数同时除以相同的数（0除外），商不变。");
        f.level = 3;
        break;
    }
    case 7: {
        const int k = r.rnd(2, 6);
        f.stem = L(u"除数不变，被除数乘") + num(k) + L(u"，商{}。");
        f.answer = L(u"也乘") + num(k);
        f.wrong = {L(u"不变"), L(u"除以") + num(k), L(u"乘") + num(k * k)};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"试一试：") + over(a, b) + L(u"和") + over(a * k, b) + L(u"。");
        f.level = 3;
        break;
    }
    default: {
        // Kind 8 and any other undrawn value ask which ten a two-digit divisor is rounded to.
        long long d = b;
        // A whole-ten divisor, or one below 11, is replaced by a tens digit 2…8 and a ones digit
        // from 1, 2, 3, 7, 8, 9, never 4, 5 or 6.
        if (d % 10 == 0 || d < 11)
            d = r.rnd(2, 9) * 10 + pick(r, QList<int>{1, 2, 3, 7, 8, 9});
        // Rounds half up to the nearest ten: 47 becomes 50 and 43 becomes 40.
        const long long near = (d + 5) / 10 * 10;
        f.stem = L(u"计算") + over(d * q, d) + L(u"时，可以把除数") + num(d) + L(u"看作{}来试商。");
        f.answer = num(near);
        // The wrongs are the other neighbouring ten, a ten further, and the divisor itself. For 47
        // they are 40, 60 and 47.
        f.wrong = {num(near == d - d % 10 ? near + 10 : d - d % 10), num(near + 10 == d - d % 10 ? near + 20 : near + 10), num(d)};
        f.hint = L(u"除数用“四舍五入”法看作和它最接近的整十数。");
        f.level = 3;
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

// Mixed operations: the same level left to right where the section says so, × and ÷ before
// ＋ and － otherwise; never brackets in a section about their absence.
// Two steps told as one expression with brackets: the sum first, then shared, taken away or
// multiplied.
Fact bracketStory(Random &r, bool upper)
{
    Fact f;
    // The upper grades get larger numbers and one level more.
    f.level = upper ? 4 : 3;
    switch (r.below(4)) {
    case 0: {
        // Boys and girls crossing a river: everybody first, then the boats, one more for those left.
        const int seats = r.rnd(5, 10), boys = r.rnd(12, 40), girls = r.rnd(12, 40);
        // Seats run 5…9, and boys and girls 12…39 each. Boats are the total divided and rounded
        // up: 17＋20＝37 pupils with 6 seats need 7 boats.
        const int all = boys + girls, boats = (all + seats - 1) / seats;
        // An exact division leaves no one over, so the draw is repeated until some pupils need an
        // extra boat.
        if (all % seats == 0)
            return bracketStory(r, upper);
        f.stem = L(u"有") + num(boys) + L(u"名男生和") + num(girls) + L(u"名女生要过河，每条船最多坐") + num(seats) + L(u"人，至少需要{}条船。");
        f.answer = num(boats);
        // The wrongs are the rounded-down count, each group seated apart (17 and 20 with 6 seats
        // give 2＋3＝5), and one boat too many.
        f.wrong = {num(boats - 1), num(boys / seats + girls / seats), num(boats + 1)};
        f.hint = L(u"先算一共有多少人：（") + num(boys) + L(u"＋") + num(girls) + L(u"）÷") + num(seats) + L(u"，剩下的人也要坐一条船。");
        f.level = 4;
        break;
    }
    case 1: {
        // Each day reads from 10 up to under a third of the book, so pages remain. The book has
        // 60…99 pages in the lower grades and 150…499 in the upper.
        const int pages = r.rnd(upper ? 150 : 60, upper ? 500 : 100), first = r.rnd(10, pages / 3), second = r.rnd(10, pages / 3);
        f.stem = L(u"一本故事书有") + num(pages) + L(u"页，小明第一天看了") + num(first) + L(u"页，第二天看了") + num(second) + L(u"页，还剩{}页没看。");
        f.answer = num(pages - first - second);
        f.wrong = {num(pages - first + second), num(first + second), num(pages - first - second + 10)};
        f.hint = L(u"列成一个算式：") + num(pages) + L(u"－（") + num(first) + L(u"＋") + num(second) + L(u"），先算小括号里面的。");
        break;
    }
    case 2: {
        const int a = r.rnd(10, upper ? 200 : 60), b = r.rnd(2, 30), d = r.rnd(2, 10);
        static const char16_t *inner[] = {u"＋", u"－"};
        // Subtraction inside the bracket is used only when a exceeds b, so its value stays
        // positive.
        const int k = a > b ? r.below(2) : 0;
        static const char16_t *outer[] = {u"×", u"÷"};
        // The outer sign is × or ÷ at random. It does not change the answer, which is the
        // bracket's own sign.
        f.stem = L(u"计算（") + num(a) + L(inner[k]) + num(b) + L(u"）") + L(outer[r.below(2)]) + num(d) + L(u"时，应该先算{}法。");
        f.answer = k == 0 ? L(u"加") : L(u"减");
        f.wrong = {L(u"乘"), L(u"除")};
        f.forms = FormFill | FormChoice;
        f.hint = L(u"有小括号的，先算小括号里面的。");
        f.level = 2;
        break;
    }
    default: {
        // Pairs bought together: one of each first, then times the pairs.
        int ball = r.rnd(upper ? 20 : 8, upper ? 60 : 30), rope = r.rnd(3, 15);
        // The ball costs 8…29 (20…59 in the upper grades), the rope 3…14, and 2…8 pairs are
        // bought.
        const int pairs = r.rnd(2, 9);
        // In the lower grades one pair costs a one-digit sum, so the product stays in the times tables.
        if (!upper && ball + rope > 9) {
            // In the lower grades a ball of 3…6 and a rope of 1…(9－ball) keep a pair at most 9
            // yuan. With 2…8 pairs, the product stays in the tables.
            ball = r.rnd(3, 7);
            rope = r.rnd(1, 10 - ball);
        }
        f.stem = L(u"一个皮球") + num(ball) + L(u"元，一根跳绳") + num(rope) + L(u"元。学校买") + num(pairs) + L(u"个皮球和") + num(pairs)
                 + L(u"根跳绳，一共要{}元。");
        f.answer = num((ball + rope) * pairs);
        // The wrongs multiply only one price, or add one yuan per pair.
        f.wrong = {num(ball + rope * pairs), num(ball * pairs + rope), num((ball + rope) * pairs + pairs)};
        f.hint = L(u"先算买一个皮球和一根跳绳要多少钱：（") + num(ball) + L(u"＋") + num(rope) + L(u"）×") + num(pairs) + L(u"。");
        f.level = 4;
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

Fact moreMixed(Random &r, const TopicContext &c)
{
    // 同级 sections only mix operations of one level.
    const bool sameLevel = c.sectionAbout({u"同级"});
    // From the seventh volume on, numbers are larger and levels higher.
    const bool upper = c.volume >= 7;
    // A section of brackets tells its stories with them.
    if (c.sectionAbout({u"括号"}) && !c.sectionAbout({u"不含括号", u"没有括号", u"无括号", u"中括号"})) {
        // Before written multiplication ("表内"), the bracket's value times or into a number stays
        // inside the tables: (4＋3)×5, (27＋5)÷8, never (16＋6)×6.
        static const QRegularExpression step(QStringLiteral("（(\\d+)＋(\\d+)）([×÷])(\\d+)"));
        // In a 表内 section, stories are drawn up to 60 times until one keeps within the tables.
        // Outside such sections the loop does not run.
        for (int tries = 0; c.sectionAbout({u"表内"}) && tries < 60; ++tries) {
            Fact s = bracketStory(r, upper);
            // The hint's bracket is parsed: captures 1 and 2 are the addends, 3 the sign, and 4
            // the number outside.
            const auto m = step.match(s.hint);
            const long long v = m.captured(1).toLongLong() + m.captured(2).toLongLong(), d = m.captured(4).toLongLong();
            // A hint with no bracketed sum passes. A product needs both the bracket and the factor
            // to be at most 9. A division needs the rounded-up quotient to be at most 9. (4＋3)×5
            // passes; (16＋6)×6 fails on 22.
            if (!m.hasMatch() || (m.captured(3) == QStringLiteral("×") ? v <= 9 && d <= 9 : d > 0 && (v + d - 1) / d <= 9))
                return s;
        }
        // After 60 refusals, or in any other bracket section, the next story is taken unchecked.
        return bracketStory(r, upper);
    }
    Fact f;
    f.level = upper ? 3 : 2;
    // Forms whose numbers do not fit are redrawn, up to 100 times.
    for (int tries = 0; tries < 100; ++tries) {
        // Same-level sections have six kinds, with the two table-division kinds 4 and 5 added;
        // other sections have four.
        const int kind = r.below(sameLevel ? 6 : 4);
        if (sameLevel && kind >= 4) {
            // Two divisions, or a product shared out: all inside the tables.
            const int q = r.rnd(2, 5), z = r.rnd(2, 10), w = r.rnd(2, 10 / q + 1);
            // q is 2…4, z 2…9, and w from 2 to 10/q, so q×w is at most 10. (q·w·z)÷z÷w＝q: q = 3, z
            // = 4, w = 2 gives 24÷4÷2＝3.
            if (kind == 4) {
                f.stem = over(q * w * z, z) + L(u"÷") + num(w) + L(u"＝{}");
                // A q×w of 10 would put 10 outside the tables, so the draw is repeated.
                if (q * w > 9)
                    continue;
                f.answer = num(q);
                f.wrong = nearWrongs(r, q, 2, 1);
                // q×w is the slip of dividing only once.
                f.wrong << num(q * w);
                f.hint = L(u"只有除法，从左往右依次计算。");
            } else {
                const int box = r.rnd(2, 10), boxes = r.rnd(2, 10), kids = r.rnd(2, 10);
                // The biscuits must share evenly and give each child 2…9: 6 a box, 3 boxes and 9
                // children give 2 each.
                if ((box * boxes) % kids || box * boxes / kids > 9 || box * boxes / kids < 2)
                    continue;
                f.stem = L(u"每盒有") + num(box) + L(u"块饼干，") + num(boxes) + L(u"盒饼干平均分给") + num(kids) + L(u"个小朋友，每人分到{}块。");
                f.answer = num(box * boxes / kids);
                f.wrong = nearWrongs(r, box * boxes / kids, 2, 1);
                f.wrong << num(box * boxes);
                f.hint = L(u"先算一共有多少块饼干，再平均分。");
                f.level = 3;
            }
        } else if (sameLevel) {
            // Numbers for the same-level add and subtract kinds: a is 20…79, and b and d are 2…19.
            const int a = r.rnd(20, 80), b = r.rnd(2, 20), d = r.rnd(2, 20);
            if (kind == 0) {
                f.stem = L(u"车上原有") + num(a) + L(u"人，到站后下去") + num(b) + L(u"人，又上来") + num(d) + L(u"人，现在车上有{}人。");
                // The answer is a－b＋d. The wrongs subtract both, add all three, or miss by one.
                f.answer = num(a - b + d);
                f.wrong = {num(a - b - d), num(a + b + d), num(a - b + d + 1)};
                f.hint = L(u"先算下去后剩下的人数，再加上上来的人数。");
                f.level = 3;
            } else if (kind == 1) {
                // A division of the tables, then a product of the tables.
                const int q = r.rnd(2, 5), z = r.rnd(2, 10), y = r.rnd(2, 10 / q + 1);
                // (q·z)÷z×y＝q·y, with y at most 10/q.
                f.stem = over(q * z, z) + L(u"×") + num(y) + L(u"＝{}");
                f.answer = num(q * y);
                f.wrong = nearWrongs(r, q * y, 2, 1);
                // q·z·y is the slip of multiplying the first number straight away.
                f.wrong << num(q * z * y);
                f.hint = L(u"只有乘除法，从左往右依次计算。");
            } else if (kind == 2) {
                f.stem = L(u"计算") + num(a) + L(u"－") + num(b) + L(u"＋") + num(d) + L(u"时，应该先算{}法。");
                // Working left to right, the subtraction comes first in a－b＋d.
                f.answer = L(u"减");
                f.wrong = {L(u"加")};
                f.hint = L(u"只有加减法，从左往右依次计算。");
            } else {
                f.stem = num(a) + L(u"－") + num(b) + L(u"－") + num(d) + L(u"＝{}");
                // A negative result is redrawn.
                if (a - b - d < 0)
                    continue;
                f.answer = num(a - b - d);
                f.wrong = nearWrongs(r, a - b - d, 2, 0);
                // a－b＋d is the slip of grouping the last two numbers.
                f.wrong << num(a - b + d);
                f.hint = L(u"从左往右依次计算。");
            }
        } else {
            // Mixed levels: a is 10…79 or 10…299, and the factors 2…9 or 2…29.
            const int a = r.rnd(10, upper ? 300 : 80), b = r.rnd(2, upper ? 30 : 10), d = r.rnd(2, upper ? 30 : 10);
            if (kind == 0) {
                // Pencils cost 1…3 yuan each.
                const int price = r.rnd(1, 4);
                f.stem = childName(r) + L(u"买了") + num(b) + L(u"支铅笔，每支") + num(price) + L(u"元，又买了一本") + num(d) + L(u"元的笔记本，一共用了{}元。");
                f.answer = num(b * price + d);
                // The wrongs multiply the notebook too, add every number, or leave out the
                // notebook.
                f.wrong = {num((b + d) * price), num(b + price + d), num(b * price)};
                f.hint = L(u"先算买铅笔用的钱，再加上笔记本的钱。");
                f.level = 4;
            } else if (kind == 1) {
                f.stem = L(u"计算") + num(a) + L(u"＋") + times(b, d) + L(u"时，应该先算{}法。");
                f.answer = L(u"乘");
                f.wrong = {L(u"加")};
                f.hint = L(u"有加法又有乘法，先算乘法。");
            } else if (kind == 2) {
                // The product must not exceed a, so the result is not negative.
                if (a < b * d)
                    continue;
                f.stem = num(a) + L(u"－") + times(b, d) + L(u"＝{}");
                f.answer = num(a - b * d);
                f.wrong = nearWrongs(r, a - b * d, 2, 0);
                // (a－b)×d is the slip of subtracting first.
                f.wrong << num((a - b) * d);
                f.hint = L(u"先算乘法，再算减法。");
            } else {
                f.stem = times(b, d) + L(u"＋") + num(a) + L(u"÷") + num(b) + L(u"＝{}");
                // The division must be exact, so a must be divisible by b.
                if (a % b)
                    continue;
                f.answer = num(b * d + a / b);
                f.wrong = nearWrongs(r, b * d + a / b, 3, 0);
                f.hint = L(u"先分别算乘法和除法，再算加法。");
                f.level = upper ? 4 : 3;
            }
        }
        dropRepeatedWrongs(f);
        return f;
    }
    // All 100 draws failed. The empty Fact lets the wrapper in addMoreForms fall back to the
    // topic's own generator when valid() rejects it.
    return {};
}

// Division with a remainder in stories: boxes filled, the most that can be made, the fewest needed.
Fact moreRemainder(Random &r, const TopicContext &c)
{
    // The divisor is 3…9, the quotient 2…9, and the remainder 1…b－1, so there is always a
    // remainder below the divisor. b = 7, q = 4, rest = 3 gives 31.
    const int b = r.rnd(3, 10), q = r.rnd(2, 10), rest = r.rnd(1, b);
    const int a = b * q + rest;
    Fact f;
    f.level = 4;
    // The remainder against the divisor: what it can be, and the largest it can be.
    if (c.sectionAbout({u"余数和除数", u"余数比除数"}) && r.below(2))
        return remainderAgainstDivisor(r);
    // In remainder-against-divisor sections, half the draws have already gone to
    // remainderAgainstDivisor before this switch.
    switch (r.below(5)) {
    case 0:
        // Two blanks in one stem: the answer is "q，rest", fill-in only, with no wrongs.
        f.stem = num(a) + L(u"本书，每") + num(b) + L(u"本捆成一捆，可以捆成{}捆，还剩{}本。");
        f.answer = num(q) + L(u"，") + num(rest);
        f.forms = FormFill;
        f.hint = L(u"列式") + over(a, b) + L(u"，商是捆数，余数是剩下的本数。两个空用逗号隔开。");
        break;
    case 1:
        f.stem = L(u"做一件上衣要钉") + num(b) + L(u"颗扣子，") + num(a) + L(u"颗扣子最多能钉{}件上衣。");
        f.answer = num(q);
        // q＋1 counts a shirt for the leftover buttons, rest counts the leftover itself, and q－1 is
        // one short.
        f.wrong = {num(q + 1), num(rest), num(q - 1)};
        f.hint = L(u"剩下的") + num(rest) + L(u"颗扣子不够再钉一件。");
        break;
    case 2:
        f.stem = L(u"有") + num(a) + L(u"个面包，每个盒子装") + num(b) + L(u"个，至少需要{}个盒子才能装完。");
        // The leftover needs one more box, so the answer is q＋1 and the rounded-down count is the
        // first wrong.
        f.answer = num(q + 1);
        f.wrong = {num(q), num(q + 2), num(rest)};
        f.hint = L(u"剩下的") + num(rest) + L(u"个也要用一个盒子装。");
        f.level = 5;
        break;
    case 3:
        f.stem = L(u"一个数除以") + num(b) + L(u"，有余数，余数最大是{}。");
        // The largest remainder for divisor b is b－1, and b itself is the first wrong.
        f.answer = num(b - 1);
        f.wrong = {num(b), num(b + 1), num(b - 2)};
        f.hint = L(u"余数一定比除数小。");
        f.level = 3;
        break;
    default:
        f.stem = L(u"{}÷") + num(b) + L(u"＝") + num(q) + L(u"……") + num(rest);
        f.forms = FormFill | FormChoice;  // a filled-in missing number reads as a plain sum
        f.answer = num(a);
        // The wrongs leave out the remainder, add 1, or use the next multiple of b.
        f.wrong = {num(b * q), num(a + 1), num(b * (q + 1))};
        f.hint = L(u"被除数＝商×除数＋余数。");
    }
    dropRepeatedWrongs(f);
    return f;
}

// ---- the laws of arithmetic: each section its own law ------------------------------------

// The laws of multiplication carried over to decimals: the same shortcuts with tenths.
Fact decimalLaws(Random &r)
{
    Fact f;
    f.level = 3;
    // x counts tenths, 1.1 to 9.9. In this file dec(v, s) shows v with s decimal places.
    const long long x = r.rnd(11, 100);  // tenths
    // Whole numbers such as 3.0 are redrawn, so x always has a tenths digit.
    if (x % 10 == 0)
        return decimalLaws(r);
    switch (r.below(5)) {
    case 0: {
        const long long y = r.rnd(2, 10);
        // Commutativity: x×y＝y×{}, with the decimal blanked.
        f.stem = dec(x, 1) + L(u"×") + num(y) + L(u"＝") + num(y) + L(u"×{}");
        f.answer = dec(x, 1);
        f.wrong = {num(y), dec(x * y, 1), dec(x, 2)};
        f.forms = FormFill | FormChoice;
        f.hint = L(u"乘法交换律对小数同样适用：交换因数的位置，积不变。");
        break;
    }
    case 1: {
        const bool quarter = r.below(2);
        const long long n = r.rnd(3, 60);
        // n runs 3…59. Pairing 0.25 with 4, or 1.25 with 8, makes a whole number first.
        f.stem = (quarter ? L(u"0.25×") + num(n) + L(u"×4") : L(u"1.25×") + num(n) + L(u"×8")) + L(u"＝{}");
        f.answer = num(quarter ? n : n * 10);  // 0.25×4＝1, 1.25×8＝10
        // The wrongs swap the two results, show n as tenths, or take n a hundred times.
        f.wrong = {num(quarter ? n * 10 : n), dec(n, 1), num(quarter ? n * 100 : n * 100)};
        f.hint = quarter ? L(u"先算0.25×4，再乘另一个数（乘法交换律、结合律）。") : L(u"先算1.25×8，再乘另一个数（乘法交换律、结合律）。");
        f.level = 4;
        break;
    }
    case 2: {
        // b tenths and 10－b tenths add up to 1, so 3.7×0.3＋3.7×0.7＝3.7×1.
        const long long b = r.rnd(1, 10);  // tenths, with 10 - b
        f.stem = dec(x, 1) + L(u"×") + dec(b, 1) + L(u"＋") + dec(x, 1) + L(u"×") + dec(10 - b, 1) + L(u"＝{}");
        f.answer = dec(x, 1);
        // The wrongs move the point, drop it, or double the number.
        f.wrong = {dec(x, 2), num(x), dec(x * 2, 1)};
        f.hint = L(u"两个积里有相同的因数，用乘法分配律：相同的因数乘另外两个因数的和。");
        f.level = 4;
        break;
    }
    case 3: {
        f.stem = dec(x, 1) + L(u"×101＝{}");
        // In tenths, x×101 is still a value in tenths: 3.7×101＝373.7.
        f.answer = dec(x * 101, 1);
        // The wrongs multiply by 100, add only a tenth to that, or multiply by 11.
        f.wrong = {dec(x * 100, 1), dec(x * 100 + 1, 1), dec(x * 11, 1)};
        f.hint = L(u"把101看作100＋1，用乘法分配律。");
        f.level = 4;
        break;
    }
    default: {
        // The stem shows one law at work, and the other two names are the wrongs.
        const int law = r.below(3);
        const long long y = r.rnd(11, 100);
        static const char16_t *const names[] = {u"乘法交换律", u"乘法结合律", u"乘法分配律"};
        if (law == 0)
            f.stem = dec(x, 1) + L(u"×") + dec(y, 1) + L(u"＝") + dec(y, 1) + L(u"×") + dec(x, 1) + L(u"，运用了{}。");
        else if (law == 1)
            f.stem = L(u"（") + dec(x, 1) + L(u"×0.4）×2.5＝") + dec(x, 1) + L(u"×（0.4×2.5），运用了{}。");
        else
            f.stem = L(u"（") + dec(x, 1) + L(u"＋") + dec(y, 1) + L(u"）×0.5＝") + dec(x, 1) + L(u"×0.5＋") + dec(y, 1) + L(u"×0.5，运用了{}。");
        f.answer = QString::fromUtf16(names[law]);
        for (int i = 0; i < 3; ++i)
            if (i != law)
                f.wrong << QString::fromUtf16(names[i]);
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"交换律换位置，结合律换运算顺序，分配律把一个和与一个数相乘拆成两个积的和。");
        f.level = 2;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// The laws of addition with decimals, where decimals are added and subtracted in mixed sums:
// tenths that make whole numbers are put together first.
Fact decimalAdditionLaws(Random &r)
{
    Fact f;
    f.level = 3;
    // a and b are tenths from 1.1 to 9.8.
    const long long a = r.rnd(11, 99), b = r.rnd(11, 99);  // tenths
    // c brings a up to the next whole number, plus 0 to 4 wholes. a = 37 gives c = 3, 13, 23, 33
    // or 43, so a＋c is whole.
    const long long c = (a / 10 + 1) * 10 - a + 10 * r.rnd(0, 5);  // a + c is whole
    // A whole a or b is redrawn, so both keep a tenths digit.
    if (a % 10 == 0 || b % 10 == 0)
        return decimalAdditionLaws(r);
    switch (r.below(4)) {
    case 0:
        f.stem = dec(a, 1) + L(u"＋") + dec(b, 1) + L(u"＋") + dec(c, 1) + L(u"＝{}");
        f.answer = dec(a + b + c, 1);
        // The wrongs miss by a whole, miss by a tenth, or give only the whole pair a＋c.
        f.wrong = {dec(a + b + c + 10, 1), dec(a + b + c - 1, 1), dec(a + c, 1)};
        f.hint = L(u"先把能凑成整数的两个小数相加（加法交换律、结合律），再加另一个数。");
        break;
    case 1: {
        // The minuend exceeds a＋c by 2 to 5 wholes before b is added, so the result (b plus those
        // wholes) is positive.
        const long long whole = a + c + 10 * r.rnd(2, 6);  // minuend in tenths, larger than a + c
        f.stem = dec(whole + b, 1) + L(u"－") + dec(a, 1) + L(u"－") + dec(c, 1) + L(u"＝{}");
        f.answer = dec(whole + b - a - c, 1);
        // The wrongs add c instead of subtracting it, miss by a whole, or give the subtracted
        // pair.
        f.wrong = {dec(whole + b - a + c, 1), dec(whole + b - a - c + 10, 1), dec(a + c, 1)};
        f.hint = L(u"连续减去两个数，可以先把这两个数加起来，再一次减去。");
        break;
    }
    case 2:
        f.stem = L(u"（") + dec(b, 1) + L(u"＋") + dec(a, 1) + L(u"）＋") + dec(c, 1) + L(u"＝{}＋（") + dec(a, 1) + L(u"＋") + dec(c, 1) + L(u"）");
        // (b＋a)＋c＝{}＋(a＋c), so the blank is b.
        f.answer = dec(b, 1);
        f.wrong = {dec(a, 1), dec(c, 1), dec(a + c, 1)};
        f.forms = FormFill | FormChoice;
        f.hint = L(u"加法结合律对小数同样适用：先加后两个数，和不变。");
        break;
    default: {
        const bool swap = r.below(2);
        f.stem = swap ? dec(a, 1) + L(u"＋") + dec(b, 1) + L(u"＝") + dec(b, 1) + L(u"＋") + dec(a, 1) + L(u"，运用了{}。")
                      : L(u"（") + dec(b, 1) + L(u"＋") + dec(a, 1) + L(u"）＋") + dec(c, 1) + L(u"＝") + dec(b, 1) + L(u"＋（") + dec(a, 1) + L(u"＋") + dec(c, 1)
                            + L(u"），运用了{}。");
        f.answer = swap ? L(u"加法交换律") : L(u"加法结合律");
        f.wrong = {swap ? L(u"加法结合律") : L(u"加法交换律"), L(u"乘法分配律")};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"交换律换加数的位置，结合律换先加哪两个数。");
        f.level = 2;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact moreLaws(Random &r, const TopicContext &c)
{
    // A section that carries the laws over to decimals asks them with decimals; where decimals
    // are only added and subtracted so far, the laws of addition.
    if (c.sectionAbout({u"小数加减混合"}))
        return decimalAdditionLaws(r);
    // This is checked after 小数加减混合, so the addition laws win where both names appear; any other 小数
    // section gets the multiplication laws.
    if (c.sectionAbout({u"小数"}))
        return decimalLaws(r);
    // Two-digit numbers 12…98 and a multiplier 2…8.
    const int a = r.rnd(12, 99), b = r.rnd(12, 99), d = r.rnd(2, 9);
    const QStringList names{L(u"加法交换律"), L(u"加法结合律"), L(u"乘法交换律"), L(u"乘法结合律"), L(u"乘法分配律")};
    // law indexes names. The section rules after it narrow the index: addition laws only,
    // multiplication laws only, a commutative law (multiplication alone when the section names
    // 乘法交换律 and not 加法, else either by a coin toss), or one fixed law.
    int law = r.below(5);
    // A section on the laws of addition (or of multiplication) keeps to those laws.
    if (c.sectionAbout({u"加法运算定律"}) && !c.sectionAbout({u"乘法"}))
        law = r.below(2);
    else if (c.sectionAbout({u"乘法运算定律"}) && !c.sectionAbout({u"加法"}))
        law = 2 + r.below(3);
    else if (c.sectionAbout({u"交换律"}))
        law = c.sectionAbout({u"乘法交换律"}) && !c.sectionAbout({u"加法"}) ? 2 : (r.below(2) ? 0 : 2);
    else if (c.sectionAbout({u"加法结合律"}))
        law = 1;
    else if (c.sectionAbout({u"乘法结合律"}))
        law = 3;
    else if (c.sectionAbout({u"分配律"}))
        law = 4;
    Fact f;
    f.level = 2;
    // One draw in three asks the law's name for the example instead of a number.
    const bool askName = r.below(3) == 0;
    QString example;
    switch (law) {
    case 0:
        example = num(a) + L(u"＋") + num(b) + L(u"＝") + num(b) + L(u"＋") + num(a);
        f.stem = num(a) + L(u"＋") + num(b) + L(u"＝") + num(b) + L(u"＋{}");
        f.answer = num(a);
        f.wrong = {num(b), num(a + b), num(a + 1)};
        f.hint = L(u"两个数相加，交换加数的位置，和不变。");
        break;
    case 1: {
        // e makes b＋e a hundred (b = 37 gives e = 63), so regrouping is worth seeing.
        const int e = 100 - b;
        if (r.below(2)) {
            example = L(u"（") + num(a) + L(u"＋") + num(b) + L(u"）＋") + num(e) + L(u"＝") + num(a) + L(u"＋（") + num(b) + L(u"＋") + num(e) + L(u"）");
            f.stem = L(u"（") + num(a) + L(u"＋") + num(b) + L(u"）＋") + num(e) + L(u"＝{}＋（") + num(b) + L(u"＋") + num(e) + L(u"）");
            f.answer = num(a);
            f.wrong = {num(b), num(e), num(a + b)};
        } else {
            example = num(a) + L(u"＋") + num(b) + L(u"＋") + num(e) + L(u"＝") + num(a) + L(u"＋（") + num(b) + L(u"＋") + num(e) + L(u"）");
            f.stem = L(u"三个班分别有") + num(a) + L(u"人、") + num(b) + L(u"人和") + num(e) + L(u"人，先把后两个班的人数合起来，三个班一共有{}人。");
            // The last two classes make 100, so the total is a＋100; the wrongs miss by 1 or by 10.
            f.answer = num(a + 100);
            f.wrong = {num(a + 101), num(a + 90), num(a + 110)};
            f.level = 3;
        }
        f.hint = L(u"三个数相加，先把前两个数相加或者先把后两个数相加，和不变。");
        break;
    }
    case 2:
        example = times(a, d) + L(u"＝") + times(d, a);
        f.stem = times(a, d) + L(u"＝{}×") + num(a);
        f.answer = num(d);
        f.wrong = {num(a), num(a * d), num(d + 1)};
        f.hint = L(u"两个数相乘，交换因数的位置，积不变。");
        break;
    case 3: {
        // k pairs with an m that makes m×k equal to 100, 1000 or 10: 25 with 4, 125 with 8, 5 with
        // 2.
        const int k = pick(r, QList<int>{4, 8, 2});
        const int m = k == 4 ? 25 : (k == 8 ? 125 : 5);
        example = L(u"（") + times(a, m) + L(u"）×") + num(k) + L(u"＝") + num(a) + L(u"×（") + times(m, k) + L(u"）");
        if (r.below(2)) {
            f.stem = L(u"（") + times(a, m) + L(u"）×") + num(k) + L(u"＝{}×（") + times(m, k) + L(u"）");
            f.answer = num(a);
            f.wrong = {num(m), num(k), num(a * m)};
        } else {
            f.stem = times(m, a) + L(u"×") + num(k) + L(u"＝{}");
            // m·a·k: 25×37×4 gives 3700.
            f.answer = num(m * a * k);
            // The wrongs add one more m, add k instead of multiplying, or take ten times the
            // answer.
            f.wrong = {num(m * a * k + m), num(m * a + k), num(m * a * k * 10)};
            f.level = 3;
        }
        f.hint = L(u"三个数相乘，先把前两个数相乘或者先把后两个数相乘，积不变；先算") + times(m, k) + L(u"更简便。");
        break;
    }
    default:
        example = L(u"（") + num(a) + L(u"＋") + num(b) + L(u"）×") + num(d) + L(u"＝") + times(a, d) + L(u"＋") + times(b, d);
        switch (r.below(3)) {
        case 0:
            // The common factor is blanked: a×d＋b×d＝(a＋b)×{}.
            f.stem = times(a, d) + L(u"＋") + times(b, d) + L(u"＝（") + num(a) + L(u"＋") + num(b) + L(u"）×{}");
            f.answer = num(d);
            f.wrong = {num(a), num(b), num(a + b)};
            break;
        case 1:
            f.stem = num(a) + L(u"×101＝{}");
            // a×101 as a×100＋a: 37×101＝3737.
            f.answer = num(a * 101);
            f.wrong = {num(a * 100), num(a * 100 + 1), num(a * 110)};
            f.level = 3;
            break;
        default:
            f.stem = L(u"每件上衣") + num(a) + L(u"元，每条裤子") + num(b) + L(u"元，买") + num(d) + L(u"套这样的衣服一共要{}元。");
            f.answer = num((a + b) * d);
            // The wrongs multiply only one price, or add one yuan per set.
            f.wrong = {num(a * d + b), num(a + b * d), num((a + b) * d + d)};
            f.level = 4;
        }
        f.hint = L(u"乘法分配律：两个数的和乘一个数，等于把它们分别乘这个数，再相加。");
    }
    // The naming question reuses the example built for the chosen law; its wrong names are the
    // first three other names in list order.
    if (askName) {
        Fact n;
        n.stem = example + L(u"，运用了{}。");
        n.answer = names.at(law);
        for (const QString &w : names)
            if (w != n.answer && n.wrong.size() < 3)
                n.wrong << w;
        n.forms = FormChoice | FormJudge;
        n.hint = L(u"看一看：是交换了数的位置，还是改变了先算哪两个数，还是把和分别去乘？");
        n.level = 2;
        return n;
    }
    dropRepeatedWrongs(f);
    return f;
}

// ---- decimals ----------------------------------------------------------------------------

long long pow10(int n)
{
    // Computes 10 to the power n; n of 0 or less gives 1.
    long long p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Rounds a scaled value to `keep` decimals (half up); the result is scaled by 10^keep.
long long roundTo(long long v, int scale, int keep)
{
    // Rounds half up by adding half the dropped unit. 2345 at 3 places kept to 2 gives (2345＋5)/10
    // = 235, that is 2.35. keep must not exceed scale.
    const long long p = pow10(scale - keep);
    return (v + p / 2) / p;
}

QStringList decNear(long long v, int scale)
{
    QStringList out;
    // Candidate wrongs are ten times, one unit up, one unit down, and a tenth, keeping only
    // positive ones that differ from the value and each other. 3.7 gives 37, 3.8, 3.6 and 0.3.
    for (long long d : {v * 10, v + 1, v - 1, v / 10})
        if (d > 0 && d != v && !out.contains(dec(d, scale)))
            out << dec(d, scale);
    return out;
}

Fact moreDecimalMultiply(Random &r, const TopicContext &c)
{
    // The second factor is a whole number where the section says 乘整数, or up to the eighth volume
    // unless the section says 小数乘小数.
    const bool wholeFactor = c.sectionAbout({u"乘整数"}) || (c.volume <= 8 && !c.sectionAbout({u"小数乘小数"}));
    long long a = r.rnd(11, 100);
    // A factor ending in 0 is moved up by one, so its last digit is not zero: 30 becomes 31.
    if (a % 10 == 0)
        ++a;
    // The first factor has one decimal two times in three, else two.
    const int sa = r.below(3) ? 1 : 2;
    long long b = wholeFactor ? r.rnd(2, 10) : r.rnd(11, 100);
    if (b % 10 == 0)
        ++b;
    const int sb = wholeFactor ? 0 : (r.below(3) ? 1 : 2);
    const long long p = a * b;
    // The product has as many decimals as both factors together; p is the product's digits at that
    // many places.
    const int sp = sa + sb;
    Fact f;
    f.level = 3;
    // 积的近似数 asks for rounding three times in four and for the count of places otherwise.
    int kind = r.below(6);
    // 积的近似数 rounds a product; it may first count the product's decimal places.
    if (c.sectionAbout({u"积的近似数"}))
        kind = r.below(4) ? 6 : 1;
    else if (c.sectionAbout({u"近似数"}) && r.below(3))
        kind = 6;
    else if (c.sectionAbout({u"小数点搬家"}) && r.below(3))
        kind = 0;
    else if (c.sectionAbout({u"解决问题"}))
        kind = 3 + r.below(2);
    switch (kind) {
    case 0: {
        const int k = r.rnd(1, 4);
        const bool right = r.below(2);
        // "二" is read "两" before 位, so a shift of 2 shows as 两位.
        f.stem = L(u"把") + dec(a, sa) + L(u"的小数点向") + (right ? L(u"右") : L(u"左")) + L(u"移动") + chineseNumber(k).replace(L(u"二"), L(u"两")) + L(u"位，得到{}。");
        // Moving right keeps the same places on the digits times 10^k; moving left gives the same
        // digits k more places. 3.7 moved two places left is 0.037.
        f.answer = right ? dec(a * pow10(k), sa) : dec(a, sa + k);
        // The wrongs move the other way, one place too far, or one place too few.
        f.wrong = {right ? dec(a, sa + k) : dec(a * pow10(k), sa), right ? dec(a * pow10(k + 1), sa) : dec(a, sa + k + 1), right ? dec(a * pow10(qMax(0, k - 1)), sa) : dec(a, sa + k - 1)};
        f.hint = right ? L(u"小数点向右移动几位，这个数就扩大到原来的10、100、1000……倍，位数不够用0补足。")
                       : L(u"小数点向左移动几位，这个数就缩小到原来的十分之一、百分之一……，位数不够在前面用0补足。");
        f.level = 2;
        break;
    }
    case 1:
        f.stem = dec(a, sa) + L(u"×") + dec(b, sb) + L(u"的积有{}位小数。");
        // A product ending in zero, as in 2.5×1.2＝3.00, would be written with fewer places than
        // counted. It is redrawn in the rounding section and dropped elsewhere.
        if (p % 10 == 0)
            return c.sectionAbout({u"积的近似数"}) ? moreDecimalMultiply(r, c) : Fact{};
        f.answer = num(sp);
        // The wrongs are one more, one fewer (not below 0), and two more places.
        f.wrong = {num(sp + 1), num(qMax(0, sp - 1)), num(sp + 2)};
        f.hint = L(u"因数中一共有几位小数，积就有几位小数。");
        f.level = 2;
        break;
    case 2: {
        // A whole second factor leaves no decimal factor to compare with 1.
        if (wholeFactor)
            return {};
        // A factor below or above 1 makes the product smaller or larger than the other factor.
        const long long m = r.below(2) ? r.rnd(2, 10) : r.rnd(11, 30);  // tenths
        // a×m and a×10 are both scaled by 10^(sa＋1). 3.7×0.6 gives 222 against 370, so the product
        // is smaller.
        const long long left = a * m, right = a * 10;  // both scaled by 10^(sa+1)
        return relationFact(dec(a, sa) + L(u"×") + dec(m, 1), dec(a, sa), left, right, 3,
                       L(u"一个数（0除外）乘小于1的数，积比原来的数小；乘大于1的数，积比原来的数大。"));
    }
    case 3: {
        // The price is 1.2…8.9 yuan.
        const long long price = r.rnd(12, 90);  // tenths of a yuan
        const int n = r.rnd(2, 10);
        const QString item = pickText(r, {L(u"一支铅笔"), L(u"一块橡皮"), L(u"一个作业本"), L(u"一把尺子")});
        // mid(1, 1) takes the measure word from the item, so "一支铅笔" puts "支" after the count.
        f.stem = item + dec(price, 1) + L(u"元，买") + num(n) + item.mid(1, 1) + L(u"需要{}元。");
        f.answer = dec(price * n, 1);
        f.wrong = decNear(price * n, 1);
        f.hint = L(u"单价×数量＝总价。");
        f.level = 4;
        break;
    }
    case 4: {
        // The width is 2.1…8.9 m and the length 0.5…3.9 m more, so the area has two decimals.
        const long long w = r.rnd(2, 9) * 10 + r.rnd(1, 10), l = w + r.rnd(5, 40);  // tenths of a metre
        f.stem = L(u"一块长方形菜地，长") + dec(l, 1) + L(u"米，宽") + dec(w, 1) + L(u"米，面积是{}平方米。");
        f.answer = dec(l * w, 2);
        f.wrong = decNear(l * w, 2);
        f.hint = L(u"长方形的面积＝长×宽。");
        f.level = 4;
        // Two decimal factors do not suit whole-factor sections, so the form is dropped there.
        if (wholeFactor)
            return {};
        break;
    }
    case 5:
        // The first factor is blanked: {}×b＝p.
        f.stem = L(u"{}×") + dec(b, sb) + L(u"＝") + dec(p, sp);
        f.forms = FormFill | FormChoice;  // a filled-in missing number reads as a plain sum
        f.answer = dec(a, sa);
        f.wrong = decNear(a, sa);
        f.hint = L(u"一个因数＝积÷另一个因数。");
        f.level = 4;
        break;
    default: {
        // With fewer than two decimals in the product, keeping one fewer would leave none to round
        // to.
        if (sp < 2)
            return {};
        // Rounds to one place short of the product: 3.7×2.4＝8.88 gives roundTo(888, 2, 1)＝89,
        // shown as 8.9.
        const int keep = sp - 1;
        const long long rounded = roundTo(p, sp, keep);
        if (p % 10 == 0)
            return c.sectionAbout({u"积的近似数"}) ? moreDecimalMultiply(r, c) : Fact{};
        f.stem = dec(a, sa) + L(u"×") + dec(b, sb) + L(u"的积保留") + chineseNumber(keep).replace(L(u"二"), L(u"两")) + L(u"位小数约是{}。");
        // Written with its kept zeros ("2.30"): the places the question asks for.
        f.answer = QString::number(rounded / pow10(keep)) + L(u".") + QString::number(rounded % pow10(keep)).rightJustified(keep, QLatin1Char('0'));
        // The wrongs are the unrounded product and the rounded value one unit higher.
        f.wrong = {dec(p, sp), QString::number((rounded + 1) / pow10(keep)) + L(u".") + QString::number((rounded + 1) % pow10(keep)).rightJustified(keep, QLatin1Char('0'))};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"先算出积，再看保留位数的下一位，用“四舍五入”法。");
        f.level = 4;
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

// A repeating decimal met for itself: its repeating part, a digit far along it, rounding it and
// comparing it with a decimal that stops.
Fact repeatingDecimal(Random &r)
{
    Fact f;
    f.level = 3;
    f.forms = FormFill | FormChoice;
    // 2.4545…, 1.2777…, 0.1818…: a whole part, perhaps one digit before the repeat, then the repeat.
    const int whole = r.rnd(0, 6);
    const QString before = r.below(3) == 0 ? QString::number(r.rnd(1, 10)) : QString();
    // Never a repeated 9 alone: 0.999… is 1.
    QString repeat = QString::number(r.rnd(1, 9));
    if (r.below(2)) {
        // A second digit 0…9 is added half the time, moved by 3 (mod 10) if it equals the first,
        // so a two-digit repeat never has both digits alike.
        QChar second = QChar(u'0' + r.rnd(0, 10));
        if (second == repeat.at(0))
            second = QChar(u'0' + (second.digitValue() + 3) % 10);
        repeat += second;
    }
    // The repeat is shown twice, or three times if it has one digit: before "2" with repeat "7"
    // shows 2777, and repeat "45" shows 4545.
    const QString digits = before + repeat + repeat + (repeat.size() == 1 ? repeat : QString());
    const QString shown = QString::number(whole) + L(u".") + digits + L(u"…");
    // The n-th digit after the point.
    const auto digitAt = [&](int n) {
        // Positions count from 1, and those past the leading digit wrap through the repeat. In
        // 0.2777… digit 5 is 7; in 0.4545… digit 8 is 5.
        if (n <= before.size())
            return before.at(n - 1);
        return repeat.at((n - before.size() - 1) % repeat.size());
    };
    switch (r.below(4)) {
    case 0: {
        f.stem = L(u"循环小数") + shown + L(u"的循环节是{}。");
        f.answer = repeat;
        // The wrongs are the repeat doubled; the leading digit joined to the repeat (or the first
        // digit and 0 when there is none); and the repeat with its first digit appended.
        f.wrong = {repeat + repeat, before.isEmpty() ? repeat.left(1) + L(u"0") : before + repeat, QString(repeat).append(repeat.at(0))};
        f.hint = L(u"小数部分从某一位起，依次不断重复出现的数字，就是循环节。");
        break;
    }
    case 1: {
        // A single repeated digit from the point on would make every place the same.
        if (before.isEmpty() && repeat.size() == 1)
            return {};
        // A position from 8 to 20, past the digits shown.
        const int n = r.rnd(8, 21);
        f.stem = L(u"循环小数") + shown + L(u"的小数部分第") + num(n) + L(u"位上的数字是{}。");
        f.answer = QString(digitAt(n));
        QStringList wrong;
        // The wrongs are first the other digits near the position. If those are too few, digits
        // counted up from the answer fill in until there are three.
        for (int k = n - 1; k <= n + 2 && wrong.size() < 3; ++k)
            if (QString(digitAt(k)) != f.answer && !wrong.contains(QString(digitAt(k))))
                wrong << QString(digitAt(k));
        for (int d = 1; wrong.size() < 3; ++d)
            if (const QString w = QString::number((f.answer.toInt() + d) % 10); !wrong.contains(w))
                wrong << w;
        f.wrong = wrong;
        f.hint = L(u"先看循环节有几位，再用位数除以循环节的位数，看余数。");
        f.level = 4;
        break;
    }
    case 2: {
        // Rounded to two places: look at the third digit.
        const int tenths = digitAt(1).digitValue(), hundredths = digitAt(2).digitValue(), next = digitAt(3).digitValue();
        // Rounds to hundredths by reading the third decimal: 2.4545… has digits 4, 5 and 4, giving
        // 245, shown as 2.45.
        int scaled = whole * 100 + tenths * 10 + hundredths + (next >= 5 ? 1 : 0);
        const auto twoPlaces = [](int v) { return QString::number(v / 100) + L(u".") + QString::number(v % 100).rightJustified(2, QLatin1Char('0')); };
        f.stem = shown + L(u"保留两位小数约是{}。");
        f.answer = twoPlaces(scaled);
        const int cut = whole * 100 + tenths * 10 + hundredths;
        // The wrongs are whichever of the cut value and one above it is not the answer, the first
        // three decimals without rounding, and a tenth higher.
        f.wrong = {twoPlaces(cut == scaled ? cut + 1 : cut), QString::number(whole) + L(u".") + QString(digitAt(1)) + QString(digitAt(2)) + QString(digitAt(3)),
                   twoPlaces(scaled + 10)};
        f.forms = FormAll;
        f.hint = L(u"看小数部分的第三位，再用“四舍五入”法保留两位小数。");
        break;
    }
    default: {
        // Compared with the decimal that stops after the same digits, or with the next hundredth
        // up (2.4545… is less than 2.46).
        QString stopped = QString::number(whole) + L(u".") + digits.left(r.rnd(2, 4));
        // The stopped decimal copies two to four of the shown digits, so it falls short of the
        // repeating one.
        bool repeatingLarger = true;
        if (r.below(2)) {
            // The next hundredth up is larger: 2.4545… against 2.46.
            const int up = whole * 100 + digitAt(1).digitValue() * 10 + digitAt(2).digitValue() + 1;
            stopped = dec(up, 2);
            repeatingLarger = false;
        }
        f.stem = shown + L(u"和") + stopped + L(u"比，{}更大。");
        f.answer = repeatingLarger ? shown : stopped;
        f.wrong = {repeatingLarger ? stopped : shown, L(u"一样大")};
        // Judged, the option "一样大" would read "一样大更大".
        f.forms = FormChoice;
        f.hint = L(u"循环小数的小数部分没有尽头，后面还有数字。");
        break;
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

Fact moreDecimalDivide(Random &r, const TopicContext &c)
{
    Fact f;
    f.level = 3;
    int kind = r.below(6);
    // Dividing by a decimal: the quotient compared with the dividend, else the topic's own
    // divisions, whose divisors are decimals there.
    if (c.sectionAbout({u"除以小数", u"除数是小数"})) {
        // One draw in three goes back to the topic's own divisions.
        if (r.below(3) == 0)
            return {};
        if (r.below(2) == 0) {
            // A length cut into pieces of a decimal length.
            long long piece = r.rnd(2, 30);  // tenths of a metre
            if (piece % 10 == 0)
                ++piece;
            // Pieces are 0.2…2.9 m, never whole, cut 3 to 15 times, so the total is exact.
            const int n = r.rnd(3, 16);
            f.stem = L(u"一根彩带长") + dec(piece * n, 1) + L(u"米，每") + dec(piece, 1) + L(u"米剪一段，可以剪成{}段。");
            f.answer = num(n);
            // The wrongs take ten times the count, or one piece more or fewer.
            f.wrong = {num(n * 10), num(n + 1), num(n - 1)};
            f.hint = L(u"求") + dec(piece * n, 1) + L(u"里面有几个") + dec(piece, 1) + L(u"，用除法；先把除数变成整数。");
            dropRepeatedWrongs(f);
            return f;
        }
        // Otherwise the quotient is compared with the dividend.
        kind = 2;
    } else if (c.sectionAbout({u"除数是整数", u"除以整数"})) {
        // Its word problems and remainders come later: the topic's own divisions by whole numbers,
        // or a length shared equally.
        if (r.below(2))
            return {};
        // Half of these draws go back to the topic's own divisions; the rest share 2…9 pieces.
        const int parts = r.rnd(2, 10);
        // Each piece is 1.1…9.9 m and the length its multiple, so the quotient is exact.
        const long long q = r.rnd(11, 100);  // tenths
        f.stem = L(u"把") + dec(q * parts, 1) + L(u"米长的彩带平均剪成") + num(parts) + L(u"段，每段长{}米。");
        f.answer = dec(q, 1);
        // The wrongs shift the point either way or add a whole metre.
        f.wrong = {dec(q, 2), dec(q * 10, 1), dec(q + 1, 1)};
        f.hint = L(u"平均分用除法：") + dec(q * parts, 1) + L(u"÷") + num(parts) + L(u"，商的小数点和被除数的小数点对齐。");
        f.level = 3;
        dropRepeatedWrongs(f);
        return f;
    } else if (c.sectionAbout({u"循环小数"}) && r.below(3)) {
        // Two draws in three in 循环小数 sections ask about a repeating decimal itself.
        return repeatingDecimal(r);
    } else if (c.sectionAbout({u"商的近似数"}) || (c.sectionAbout({u"商的近似值"}) && r.below(2))) {
        // A quotient that goes on, rounded to whole numbers, tenths or hundredths.
        const int a = r.rnd(10, 100);
        // a is 10…99, over a divisor whose quotient usually goes on.
        const int b = pick(r, QList<int>{3, 6, 7, 9, 11, 12});
        // A quotient that ends within three decimals is redrawn.
        if ((a * 1000) % b == 0)
            return moreDecimalDivide(r, c);
        // Keep 0, 1 or 2 decimals, matching the three stem endings below.
        const int keep = r.below(3);
        long long p = 1;
        for (int i = 0; i < keep; ++i)
            p *= 10;
        // One digit more than kept is taken, the rest cut off, then rounded half up. 20÷7 to one
        // place gives 285, then 29, shown as 2.9.
        const long long rounded = (a * p * 10 / b + 5) / 10;
        const auto shown = [&](long long v) {
            return keep == 0 ? num(v) : QString::number(v / p) + L(u".") + QString::number(v % p).rightJustified(keep, QLatin1Char('0'));
        };
        static const char16_t *ways[] = {u"的商保留整数约是{}。", u"的商保留一位小数约是{}。", u"的商精确到百分位约是{}。"};
        f.stem = over(a, b) + L(ways[keep]);
        f.answer = shown(rounded);
        // The wrongs are the truncated quotient (or one above it when that equals the answer), ten
        // times the answer, and two units high.
        f.wrong = {shown(a * p / b == rounded ? rounded + 1 : a * p / b), shown(rounded * 10), shown(rounded + 2)};
        f.hint = L(u"多除出一位，再用“四舍五入”法取近似值。");
        f.level = 4;
        dropRepeatedWrongs(f);
        return f;
    } else if (c.sectionAbout({u"近似"}) && r.below(2))
        kind = 0;
    else if (c.sectionAbout({u"循环小数", u"除得尽"}) && r.below(2))
        kind = 1;
    else if (c.sectionAbout({u"兑换"}) && r.below(2))
        kind = 6;
    else if (c.sectionAbout({u"除数是整数"}))
        kind = 5;
    else if (c.sectionAbout({u"除数是小数"}))
        kind = 2;
    else if (c.sectionAbout({u"解决问题", u"精打细算", u"兑换"}))
        kind = 3 + r.below(3);
    switch (kind) {
    case 6: {
        // Changing money at a rate a textbook would give: yuan for dollars and back.
        const long long rate = pick(r, QList<long long>{65, 68, 72});  // tenths of a yuan for a dollar
        // The rate is in tenths of a yuan per dollar (6.5, 6.8 or 7.2), and the amount is 2…49
        // dollars.
        const long long dollars = r.rnd(2, 50);
        if (r.below(2)) {
            // Yuan to dollars: the yuan amount is rate×dollars, so the dollar answer is whole.
            f.stem = L(u"如果1美元可以兑换人民币") + dec(rate, 1) + L(u"元，") + dec(rate * dollars, 1) + L(u"元人民币可以兑换{}美元。");
            f.answer = num(dollars);
            // The third wrong multiplies by the rate again: 26.0 yuan at 6.5 gives 169.00.
            f.wrong = {num(dollars + 1), num(dollars > 2 ? dollars - 1 : dollars + 2), dec(rate * dollars * rate, 2)};
            f.hint = L(u"人民币的钱数÷") + dec(rate, 1) + L(u"＝美元的钱数。");
        } else {
            f.stem = L(u"如果1美元可以兑换人民币") + dec(rate, 1) + L(u"元，") + num(dollars) + L(u"美元可以兑换人民币{}元。");
            f.answer = dec(rate * dollars, 1);
            f.wrong = decNear(rate * dollars, 1);
            f.hint = L(u"美元的钱数×") + dec(rate, 1) + L(u"＝人民币的钱数。");
        }
        f.level = 4;
        break;
    }
    case 0: {
        // a is 10…99, over divisors that often repeat. A quotient ending within two decimals has
        // nothing to round, so that form is dropped.
        int a = r.rnd(10, 100);
        const int b = pick(r, QList<int>{3, 6, 7, 9, 11, 12});
        // The quotient goes on past two decimals, so there is something to round.
        if ((a * 100) % b == 0)
            return {};
        // Three decimals are truncated, then rounded half up: 20÷7 gives 2857 and 286, shown as
        // 2.86.
        const long long scaled3 = a * 1000LL / b;  // three decimals, truncated
        const long long rounded = (scaled3 + 5) / 10;
        f.stem = over(a, b) + L(u"的商保留两位小数约是{}。");
        f.answer = QString::number(rounded / 100) + L(u".") + QString::number(rounded % 100).rightJustified(2, QLatin1Char('0'));
        // The wrongs cut without rounding (2.85), go a hundredth up (2.87), or keep only one
        // decimal (2.8).
        f.wrong = {QString::number(scaled3 / 10 / 100) + L(u".") + QString::number(scaled3 / 10 % 100).rightJustified(2, QLatin1Char('0')),
                   QString::number((rounded + 1) / 100) + L(u".") + QString::number((rounded + 1) % 100).rightJustified(2, QLatin1Char('0')),
                   QString::number(rounded / 10 / 10) + L(u".") + QString::number(rounded / 10 % 10)};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"除到第三位小数，再用“四舍五入”法保留两位。");
        f.level = 4;
        break;
    }
    case 1: {
        // Divisors that give repeating quotients (3, 6, 7, 9, 11) and terminating ones (4, 5, 8).
        const int b = pick(r, QList<int>{3, 6, 7, 9, 11, 4, 5, 8});
        int a = r.rnd(1, 30);
        // A multiple of b is moved up by one, so the quotient is not whole.
        if (a % b == 0)
            ++a;
        // This is the reduced denominator with its 2s and 5s removed; 1 means the division ends.
        // 3÷8 ends; 1÷6 leaves 3 and repeats.
        long long d = b / gcd(a, b);
        while (d % 2 == 0)
            d /= 2;
        while (d % 5 == 0)
            d /= 5;
        f.stem = over(a, b) + L(u"的商是{}小数。");
        f.answer = d == 1 ? L(u"有限") : L(u"循环");
        f.wrong = {d == 1 ? L(u"循环") : L(u"有限")};
        f.hint = L(u"一直除下去：能除尽的是有限小数，某几个数字依次不断重复出现的是循环小数。");
        f.level = 3;
        break;
    }
    case 2: {
        const long long a = r.rnd(11, 200);
        // m is tenths, 0.2…0.9 or 1.1…2.9, with 2.0 moved to 2.1. a÷m is compared with a as 100a/m
        // against 10a: 50÷0.5 gives 1000 against 500, so the quotient is larger. With m above 10
        // the quotient is smaller.
        long long m = r.below(2) ? r.rnd(2, 10) : r.rnd(11, 30);  // a whole, m tenths
        // 2.0 would be the whole number 2: the divisor keeps its tenths.
        if (m % 10 == 0)
            ++m;
        // a ÷ 0.m is larger than a when 0.m < 1.
        return relationFact(num(a) + L(u"÷") + dec(m, 1), num(a), a * 10 * 10 / m, a * 10, 3,
                       L(u"一个数（0除外）除以小于1的数，商比原来的数大；除以大于1的数，商比原来的数小。"));
    }
    case 3: {
        // Bottle sizes 2.5, 1.5, 3.5, 4.5 or 1.2 kg, in tenths.
        const long long per = pick(r, QList<long long>{25, 15, 35, 45, 12});  // tenths of a kilogram
        // The oil is 5.1…39.9 kg, never whole.
        const long long total = r.rnd(5, 40) * 10 + r.rnd(1, 10);  // tenths
        // Rounded up: 7.3 kg in 2.5 kg bottles gives (73＋24)/25 = 3.
        const long long need = (total + per - 1) / per;
        if (total % per == 0)
            return {};
        f.stem = L(u"每个瓶子最多装") + dec(per, 1) + L(u"千克油，") + dec(total, 1) + L(u"千克油至少需要{}个瓶子。");
        f.answer = num(need);
        // The last wrong is the quotient cut to a tenth: 73/25 gives 2.9.
        f.wrong = {num(need - 1), num(need + 1), dec(total * 10 / per, 1)};
        f.hint = L(u"剩下的油也要装一个瓶子，用“进一法”取商的近似值。");
        f.level = 5;
        break;
    }
    case 4: {
        const long long price = pick(r, QList<long long>{25, 35, 45, 65, 85});  // tenths of a yuan
        // The money is 20…90 yuan in whole tens.
        const long long money = r.rnd(2, 10) * 10;
        // Rounded down: 20 yuan at 3.5 each gives 200/35 = 5.
        const long long most = money * 10 / price;
        if ((money * 10) % price == 0)
            return {};
        f.stem = L(u"一个笔记本") + dec(price, 1) + L(u"元，") + num(money) + L(u"元最多能买{}个这样的笔记本。");
        f.answer = num(most);
        // money/10 is the count if each cost 10 yuan.
        f.wrong = {num(most + 1), num(most - 1), num(money / 10)};
        f.hint = L(u"剩下的钱不够再买一个，用“去尾法”取商的近似值。");
        f.level = 5;
        break;
    }
    default: {
        // The unit price is 1.2…8.9 yuan and the weight 2…9 kg, so the total is exact.
        const long long q = r.rnd(12, 90), d = r.rnd(2, 10);  // q: tenths of a yuan a kilogram
        f.stem = L(u"妈妈买") + num(d) + L(u"千克苹果，付了") + dec(q * d, 1) + L(u"元，每千克苹果{}元。");
        f.answer = dec(q, 1);
        f.wrong = decNear(q, 1);
        f.hint = L(u"单价＝总价÷数量。");
        f.level = 4;
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

// ---- fractions ---------------------------------------------------------------------------

struct Fr
{
    // n is the numerator and d the denominator.
    long long n, d;
};
Fr reduced(long long n, long long d)
{
    // Divides both by their gcd: 6/8 gives 3/4.
    const long long g = gcd(n, d);
    return {n / g, d / g};
}
// Divides before multiplying, so 4 and 6 give 4/2×6 = 12.
long long lcm(long long a, long long b) { return a / gcd(a, b) * b; }

// A proper fraction in lowest terms with a denominator from lo to hi.
Fr properFraction(Random &r, int lo, int hi)
{
    // Draws a denominator lo…hi and a numerator 1…d－1 until they share no factor, so the result is
    // proper and reduced.
    for (;;) {
        const int d = r.rnd(lo, hi + 1), n = r.rnd(1, d);
        if (gcd(n, d) == 1)
            return {n, d};
    }
}

// fi writes a fraction with fracInline, the way stems show it; fa writes it with frac, as answers
// and wrongs are written.
QString fi(Fr f) { return fracInline(f.n, f.d); }
QString fa(Fr f) { return frac(f.n, f.d); }

// Two steps of multiplying or dividing by fractions, bare or in a story.
Fact fractionChain(Random &r)
{
    Fact f;
    // fraction marks a Fact whose answer is a fraction; the word-problem cases below clear it.
    f.fraction = true;
    f.level = 4;
    // x and y are proper and reduced, with denominators 2…9.
    const Fr x = properFraction(r, 2, 9), y = properFraction(r, 2, 9);
    switch (r.below(4)) {
    case 0: {
        const Fr z = properFraction(r, 2, 9);
        const Fr v = reduced(x.n * y.n * z.n, x.d * y.d * z.d);
        f.stem = fi(x) + L(u"×") + fi(y) + L(u"×") + fi(z) + L(u"＝{}");
        f.answer = fa(v);
        // The wrongs put the numerator one too big, add the numerators over the product of
        // denominators, or leave out the third factor.
        f.wrong = {frac(x.n * y.n * z.n + 1, x.d * y.d * z.d), fa(reduced(x.n + y.n + z.n, x.d * y.d * z.d)), fa(reduced(x.n * y.n, x.d * y.d))};
        f.hint = L(u"分子乘分子、分母乘分母，能约分的先约分。");
        break;
    }
    case 1: {
        // The whole is a multiple of both denominators: 2/3 and 3/4 give 12, 24 or 36.
        const int whole = x.d * y.d * r.rnd(1, 4);
        // whole×x÷y＝whole·x.n·y.d/(x.d·y.n): 12×2/3÷3/4＝96/9, reduced to 32/3.
        const Fr v = reduced(whole * x.n * y.d, x.d * y.n);
        f.stem = num(whole) + L(u"×") + fi(x) + L(u"÷") + fi(y) + L(u"＝{}");
        f.answer = fa(v);
        // The wrongs multiply by y instead of dividing, divide by x as well, or give the whole
        // number alone.
        f.wrong = {fa(reduced(whole * x.n * y.n, x.d * y.d)), fa(reduced(whole * x.d * y.d, x.n * y.n)), fa(reduced(whole, 1))};
        f.hint = L(u"从左往右算；除以一个分数，等于乘它的倒数。");
        break;
    }
    case 2: {
        // A rope used twice: the second time a part of what was left.
        const int length = x.d * y.d * r.rnd(1, 4);
        // Every part divides exactly: the length is a multiple of x.d·y.d, so what is left stays a
        // multiple of y.d. With 6 m, 1/3 then 1/2: 2 m used, 4 m left, 2 m the second time.
        const int first = length / x.d * x.n, left = length - first, second = left / y.d * y.n;
        f.stem = L(u"一根绳子长") + num(length) + L(u"米，第一次用去全长的") + fi(x) + L(u"，第二次用去余下的") + fi(y) + L(u"，第二次用去{}米。");
        f.answer = num(second);
        // The wrongs take y of the whole length, give all that was left, or give the first length.
        f.wrong = {num(length / y.d * y.n), num(left), num(first)};
        f.fraction = false;
        f.hint = L(u"先求余下多少米：") + num(length) + L(u"×（1－") + fi(x) + L(u"），再求它的") + fi(y) + L(u"。");
        f.level = 5;
        break;
    }
    default: {
        // A book read over two days, the second day a part of the first.
        const int pages = x.d * y.d * r.rnd(2, 6);
        // day1 is a multiple of y.d, so day2 is whole.
        const int day1 = pages / x.d * x.n, day2 = day1 / y.d * y.n;
        if (day2 <= 0)
            return fractionChain(r);
        f.stem = L(u"一本书有") + num(pages) + L(u"页，小明第一天看了全书的") + fi(x) + L(u"，第二天看的是第一天的") + fi(y) + L(u"，第二天看了{}页。");
        f.answer = num(day2);
        // The wrongs take y of the whole book, give the first day, or give both days together.
        f.wrong = {num(pages / y.d * y.n), num(day1), num(day1 + day2)};
        f.fraction = false;
        f.hint = L(u"第二天看的页数＝") + num(pages) + L(u"×") + fi(x) + L(u"×") + fi(y) + L(u"。");
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

Fact moreFractionArithmetic(Random &r, const TopicContext &c)
{
    // 连乘 and 连除 sections get fractionChain's two-step forms.
    if (c.sectionAbout({u"连乘", u"连除"}))
        return fractionChain(r);
    Fact f;
    f.fraction = true;
    f.level = 3;
    const bool reciprocal = c.sectionAbout({u"倒数"});
    // Multiplication where the topic or section names it, unless the section names division or
    // reciprocals.
    const bool mul = (c.about({u"分数乘", u"连乘"}) || c.sectionAbout({u"分数与整数相乘"})) && !c.sectionAbout({u"除"}) && !reciprocal;
    // Division where the topic names it, unless reciprocals or multiplication were already chosen.
    const bool div = c.about({u"分数除", u"除以分数", u"几分之几是多少求"}) && !reciprocal && !mul;
    // 分数加减混合运算 mixes additions and subtractions only; products come with 分数乘法.
    const bool mixed = c.sectionAbout({u"混合运算", u"四则"}) && !c.sectionAbout({u"加减混合"});
    // Same denominators in 同分母 sections, or up to the sixth volume.
    const bool same = c.sectionAbout({u"同分母"}) || c.volume <= 6;
    const Fr x = properFraction(r, 2, 9), y = properFraction(r, 2, 9);
    // Reciprocal sections draw from six kinds, the rest from four.
    const int k = r.below(reciprocal ? 6 : 4);
    // 加减混合 of fractions: three fractions, left to right, over a small common denominator.
    if (c.sectionAbout({u"加减混合"}) && r.below(2)) {
        const Fr z = properFraction(r, 2, 9);
        // A common denominator for three fractions, with each numerator raised to it.
        const long long d = lcm(lcm(x.d, y.d), z.d);
        const bool minusLast = r.below(2);
        const long long nx = x.n * (d / x.d), ny = y.n * (d / y.d), nz = z.n * (d / z.d);
        // middle is the first step and n the result: 1/2＋1/3－1/4 gives 6＋4＝10, then 7, so 7/12.
        const long long middle = minusLast ? nx + ny : nx - ny, n = minusLast ? middle - nz : middle + nz;
        // Redrawn when the denominator passes 24, all three denominators match, or a step is not
        // positive.
        if (d > 24 || (x.d == y.d && y.d == z.d) || middle <= 0 || n <= 0)
            return moreFractionArithmetic(r, c);
        const QString first = minusLast ? L(u"＋") : L(u"－"), second = minusLast ? L(u"－") : L(u"＋");
        f.stem = fi(x) + first + fi(y) + second + fi(z) + L(u"＝{}");
        // swapped works the two signs the other way round: 6－4＋3 gives 5/12.
        const Fr v = reduced(n, d), swapped = reduced(minusLast ? nx - ny + nz : nx + ny - nz, d);
        f.answer = fa(v);
        // The wrongs add across numerators and denominators, add all three, or swap the signs; a
        // non-positive swap leaves an empty entry.
        f.wrong = {frac(x.n + y.n + z.n, x.d + y.d + z.d), fa(reduced(nx + ny + nz, d)), swapped.n > 0 ? fa(swapped) : QString()};
        f.hint = L(u"没有括号，从左往右依次计算；分母不同的，先通分。");
        f.level = 4;
        dropRepeatedWrongs(f);
        return f;
    }
    if (reciprocal) {
        switch (k) {
        case 0:
            f.stem = fi(x) + L(u"的倒数是{}。");
            // The reciprocal swaps numerator and denominator.
            f.answer = frac(x.d, x.n);
            f.wrong = {fa(x), frac(x.d - x.n > 0 ? x.d - x.n : 1, x.d), frac(1, x.d)};
            break;
        case 1: {
            const int n = r.rnd(2, 13);
            f.stem = num(n) + L(u"的倒数是{}。");
            f.answer = frac(1, n);
            f.wrong = {num(n), frac(n, 10), frac(1, n + 1)};
            break;
        }
        case 2:
            f.stem = fi(x) + L(u"×{}＝1");
            f.forms = FormFill | FormChoice;  // a filled-in missing number reads as a plain sum
            f.answer = frac(x.d, x.n);
            f.wrong = {fa(x), frac(x.n, x.d + 1), frac(x.d + 1, x.n)};
            break;
        case 3:
            f.stem = L(u"如果") + fi(x) + L(u"×") + fi(Fr{x.d, x.n}) + L(u"＝1，那么这两个数互为{}。");
            f.answer = L(u"倒数");
            f.wrong = {L(u"因数"), L(u"倍数")};
            f.fraction = false;
            f.forms = FormFill | FormChoice;
            f.hint = L(u"看一看这两个分数：分子和分母正好怎样了？乘积是1的两个数有一个专门的名称。");
            break;
        case 4:
            f.stem = L(u"一个数的倒数是") + fi(x) + L(u"，这个数是{}。");
            f.answer = frac(x.d, x.n);
            f.wrong = {fa(x), frac(x.n, x.d + x.n), frac(x.d + 1, x.n)};
            break;
        default:
            f.stem = L(u"乘积是{}的两个数互为倒数。");
            f.answer = L(u"1");
            f.wrong = {L(u"0"), L(u"10"), L(u"100")};
            f.fraction = false;
            f.hint = L(u"算一算：2/3×3/2等于几？");
        }
        // The definition is the hint only where the question does not ask for it.
        if (f.hint.isEmpty())
            f.hint = L(u"乘积是1的两个数互为倒数：把分子和分母交换位置。");
        // Reciprocal questions count as level 2 in every case.
        f.level = 2;
        dropRepeatedWrongs(f);
        return f;
    }
    if (mul && c.sectionAbout({u"几分之几是多少", u"解决问题"}) && r.below(2)) {
        // A part of a whole told in a story: the part itself, or what is left.
        const long long whole = x.d * r.rnd(2, 12);
        // The whole is a multiple of x.d, so the part is whole: 24 and 3/8 give 9.
        const long long part = whole / x.d * x.n;
        f.fraction = false;
        f.level = 4;
        switch (r.below(4)) {
        case 0:
            f.stem = L(u"学校合唱队有") + num(whole) + L(u"人，其中女生占") + fi(x) + L(u"，女生有{}人。");
            f.answer = num(part);
            f.hint = L(u"求") + num(whole) + L(u"的") + fi(x) + L(u"是多少，用乘法。");
            break;
        case 1:
            f.stem = L(u"一本故事书有") + num(whole) + L(u"页，小明第一天看了全书的") + fi(x) + L(u"，第一天看了{}页。");
            f.answer = num(part);
            f.hint = L(u"把全书的页数看作单位“1”，求它的") + fi(x) + L(u"，用乘法。");
            break;
        case 2:
            f.stem = L(u"一桶油重") + num(whole) + L(u"千克，用去了") + fi(x) + L(u"，还剩{}千克。");
            f.answer = num(whole - part);
            f.hint = L(u"先求用去了多少千克，再从总数里减去；也可以求剩下的几分之几。");
            f.level = 5;
            break;
        default:
            f.stem = L(u"小华有") + num(whole) + L(u"元，买书用去了") + fi(x) + L(u"，买书用去了{}元。");
            f.answer = num(part);
            f.hint = L(u"把小华的钱数看作单位“1”，求它的") + fi(x) + L(u"，用乘法。");
        }
        // The other part of the whole, one share, one share too many.
        const long long other = f.answer == num(part) ? whole - part : part;
        // The "left" case takes the part as its wrong, and the others take what is left. The other
        // wrongs are one share and the answer plus one share. 24 with 3/8 used, asking what is
        // left, gives 15 with wrongs 9, 3 and 18.
        f.wrong = {num(other), num(whole / x.d), num(f.answer.toLongLong() + whole / x.d)};
        dropRepeatedWrongs(f);
        return f;
    }
    if (mul) {
        const int n = r.rnd(2, 10);
        // Whole-number sections never ask fraction by fraction: kind 3 compares instead, and kind
        // 2 becomes kind 0.
        const bool wholeOnly = c.sectionAbout({u"乘整数", u"与整数相乘"});
        // n×x and n are compared as n·x.n against n·x.d, both over x.d.
        if (wholeOnly && k == 3)
            return relationFact(num(n) + L(u"×") + fi(x), num(n), n * x.n, n * x.d, 3, L(u"一个数（0除外）乘小于1的数，积比原来的数小。"));
        switch (wholeOnly && k == 2 ? 0 : k) {
        case 0:
            f.stem = num(n) + L(u"个") + fi(x) + L(u"相加，和是{}。");
            // n copies of x: the numerator times n over the same denominator, not reduced.
            f.answer = frac(x.n * n, x.d);
            f.wrong = {frac(x.n * n, x.d * n), frac(x.n, x.d * n), frac(x.n + n, x.d)};
            f.hint = L(u"求几个相同分数的和，可以用乘法：") + fi(x) + L(u"×") + num(n) + L(u"。");
            break;
        case 1: {
            // Where two fractions are multiplied, the rope itself is a fraction of a metre long.
            if (c.sectionAbout({u"分数乘分数"})) {
                // y metres with x of them used: the product y×x, reduced.
                const Fr used = reduced(y.n * x.n, y.d * x.d);
                f.stem = L(u"一根绳子长") + fi(y) + L(u"米，用去了它的") + fi(x) + L(u"，用去了{}米。");
                f.answer = fa(used);
                // The wrongs give what remains, divide instead, or add across.
                f.wrong = {fa(reduced(y.n * (x.d - x.n), y.d * x.d)), fa(reduced(y.n * x.d, y.d * x.n)), fa(reduced(y.n + x.n, y.d + x.d))};
                f.wrong.removeDuplicates();
                f.wrong.removeAll(f.answer);
                f.fraction = true;
                f.hint = L(u"求一个数的几分之几是多少，用乘法：分子乘分子，分母乘分母。");
                f.level = 4;
                break;
            }
            // A whole length that is a multiple of x.d.
            const long long len = x.d * r.rnd(2, 10);
            f.stem = L(u"一根绳子长") + num(len) + L(u"米，用去了它的") + fi(x) + L(u"，用去了{}米。");
            f.answer = num(len / x.d * x.n);
            // The wrongs give what remains, one share, or divide by x; qMax keeps the divisor at
            // least 1.
            f.wrong = {num(len - len / x.d * x.n), num(len / x.d), num(len * x.d / qMax(1LL, x.n))};
            f.fraction = false;
            f.hint = L(u"求一个数的几分之几是多少，用乘法。");
            f.level = 4;
            break;
        }
        case 2: {
            // x of the field, and y of that: the product x×y.
            const Fr v = reduced(x.n * y.n, x.d * y.d);
            f.stem = L(u"一块地的") + fi(x) + L(u"种蔬菜，其中") + fi(y) + L(u"种白菜，白菜占这块地的{}。");
            f.answer = fa(v);
            // The wrongs add the two, add across, or give y alone.
            f.wrong = {frac(x.n * y.d + y.n * x.d, x.d * y.d), frac(x.n + y.n, x.d + y.d), fa(y)};
            f.hint = L(u"求") + fi(x) + L(u"的") + fi(y) + L(u"是多少，用乘法。");
            f.level = 4;
            break;
        }
        default: {
            // A proper fraction makes the product smaller than the other factor.
            const long long l = x.n * y.n, rr = x.n * y.d;  // both over x.d * y.d
            f.fraction = false;
            return relationFact(fi(x) + L(u"×") + fi(y), fi(x), l, rr, 3, L(u"一个数（0除外）乘小于1的数，积比原来的数小。"));
        }
        }
        dropRepeatedWrongs(f);
        return f;
    }
    if (div) {
        const int n = r.rnd(2, 10);
        // Each section keeps to its own kind of division: by a whole number, by a fraction, or
        // the whole found from a part.
        int kind = k;
        // Each section keeps its own kinds by name. Elsewhere the draw k stands, or half the time
        // becomes 4…10.
        if (c.sectionAbout({u"除以整数", u"分数除法（一）"}))
            kind = pick(r, QList<int>{0, 4, 5, 6});
        else if (c.sectionAbout({u"除以分数", u"分数除法（二）"}))
            kind = pick(r, QList<int>{1, 3, 7, 8});
        else if (c.about({u"几分之几是多少求", u"分数除法（三）"}) || c.sectionAbout({u"解决问题"}))
            kind = pick(r, QList<int>{2, 3, 7, 9, 10});
        else if (r.below(2))
            kind = 4 + r.below(7);
        switch (kind) {
        case 0:
            f.stem = fi(x) + L(u"÷") + num(n) + L(u"＝{}");
            // x÷n multiplies the denominator by n.
            f.answer = frac(x.n, x.d * n);
            f.wrong = {frac(x.n * n, x.d), frac(x.n, x.d + n), frac(n * x.d, x.n)};
            f.hint = L(u"分数除以整数（0除外），等于乘这个整数的倒数。");
            break;
        case 1:
            f.stem = num(n) + L(u"÷") + fi(x) + L(u"＝{}");
            // n÷x is n times the reciprocal.
            f.answer = frac(n * x.d, x.n);
            f.wrong = {frac(n * x.n, x.d), frac(x.n, n * x.d), frac(n * x.d, x.n + 1)};
            f.hint = L(u"一个数除以分数，等于乘这个分数的倒数。");
            break;
        case 2: {
            // The part is a multiple of x.n, so the whole is whole: 2/5 of it is 6, giving 30/2,
            // that is 15.
            const long long part = x.n * r.rnd(2, 10);
            f.stem = L(u"一个数的") + fi(x) + L(u"是") + num(part) + L(u"，这个数是{}。");
            f.answer = frac(part * x.d, x.n);
            f.wrong = {frac(part * x.n, x.d), num(part + x.d), num(part * x.d)};
            f.hint = L(u"已知一个数的几分之几是多少，求这个数，用除法：") + num(part) + L(u"÷") + fi(x) + L(u"。");
            f.level = 4;
            break;
        }
        case 4: {
            const Fr sugar = properFraction(r, 2, 9);
            f.stem = L(u"把") + fi(sugar) + L(u"千克糖平均分给") + num(n) + L(u"个小朋友，每人分到{}千克。");
            f.answer = frac(sugar.n, sugar.d * n);
            f.wrong = {frac(sugar.n * n, sugar.d), frac(sugar.n, sugar.d + n), frac(n * sugar.d, sugar.n)};
            f.hint = L(u"平均分，用除法：") + fi(sugar) + L(u"÷") + num(n) + L(u"。");
            f.level = 4;
            break;
        }
        case 5:
            f.fraction = false;
            // x÷n against x as x.n against x.n·n, both over x.d·n.
            return relationFact(fi(x) + L(u"÷") + num(n), fi(x), x.n, x.n * n, 3, L(u"把一个分数平均分成几份，每份比原来的分数小。"));
        case 6:
            f.stem = fi(x) + L(u"÷") + num(n) + L(u"＝") + fi(x) + L(u"×{}");
            f.answer = frac(1, n);
            f.wrong = {num(n), frac(n, x.d), frac(1, n + 1)};
            f.hint = L(u"除以一个整数（0除外），等于乘这个整数的倒数。");
            f.level = 2;
            break;
        case 7: {
            const Fr hours = properFraction(r, 2, 6);
            // The distance is a multiple of the hours' numerator, so the speed is whole.
            const long long km = hours.n * r.rnd(2, 20);
            f.stem = L(u"一辆汽车") + fi(hours) + L(u"小时行了") + num(km) + L(u"千米，照这样的速度，1小时行{}千米。");
            f.answer = frac(km * hours.d, hours.n);
            f.wrong = {frac(km * hours.n, hours.d), num(km * hours.d), num(km + hours.d)};
            f.fraction = false;
            f.hint = L(u"速度＝路程÷时间：") + num(km) + L(u"÷") + fi(hours) + L(u"。");
            f.level = 4;
            break;
        }
        case 8:
            f.fraction = false;
            // n÷x against n as n·x.d against n·x.n, both over x.n.
            return relationFact(num(n) + L(u"÷") + fi(x), num(n), n * x.d, n * x.n, 3, L(u"一个数（0除外）除以小于1的数，商比原来的数大。"));
        case 9: {
            // The pages read are a multiple of x.n, so the book's length is whole.
            const long long pages = x.n * r.rnd(5, 30);
            f.stem = childName(r) + L(u"看一本书，已经看了全书的") + fi(x) + L(u"，正好是") + num(pages) + L(u"页，这本书一共有{}页。");
            f.answer = frac(pages * x.d, x.n);
            f.wrong = {frac(pages * x.n, x.d), num(pages + x.d), num(pages * x.d)};
            f.fraction = false;
            f.hint = L(u"把全书的页数看作单位“1”，已知它的") + fi(x) + L(u"是") + num(pages) + L(u"页，用除法。");
            f.level = 5;
            break;
        }
        case 10: {
            // The boys are a multiple of x.n, so the girls are whole.
            const long long boys = x.n * r.rnd(2, 12);
            f.stem = L(u"合唱队里男生人数是女生的") + fi(x) + L(u"，男生有") + num(boys) + L(u"人，女生有{}人。");
            f.answer = frac(boys * x.d, x.n);
            f.wrong = {frac(boys * x.n, x.d), num(boys + x.d), num(boys * x.d)};
            f.fraction = false;
            f.hint = L(u"女生人数是单位“1”，用除法：") + num(boys) + L(u"÷") + fi(x) + L(u"。");
            f.level = 5;
            break;
        }
        // Kind 3, and any other value, cuts a ribbon into unit-fraction pieces.
        default: {
            const long long len = r.rnd(2, 10);
            const Fr piece = properFraction(r, 2, 6);
            // Only a piece with numerator 1 gives the whole count len·d; any other redraws the
            // whole question.
            if (piece.n != 1)
                return moreFractionArithmetic(r, c);
            f.stem = L(u"把") + num(len) + L(u"米长的彩带剪成每段") + fi(piece) + L(u"米的小段，可以剪成{}段。");
            f.answer = num(len * piece.d);
            f.wrong = {num(len), num(len + piece.d), num(len * piece.d + 1)};
            f.fraction = false;
            f.hint = L(u"求") + num(len) + L(u"里面有几个") + fi(piece) + L(u"，用除法。");
            f.level = 4;
        }
        }
        dropRepeatedWrongs(f);
        return f;
    }
    if (mixed) {
        // n is a multiple of both denominators, so each product is whole: (1/2＋1/3)×12＝6＋4＝10.
        const int n = int(lcm(x.d, y.d)) * r.rnd(1, 4);
        if (k < 2) {
            f.stem = L(u"（") + fi(x) + L(u"＋") + fi(y) + L(u"）×") + num(n) + L(u"＝{}");
            f.answer = num(n / x.d * x.n + n / y.d * y.n);
            f.wrong = {num(n / x.d * x.n), num(n / x.d * x.n + n / y.d * y.n + 1), num(n * (x.n + y.n))};
            f.hint = L(u"可以用乘法分配律，把") + num(n) + L(u"分别乘括号里的两个分数。");
        } else {
            // x×y＋1/2 over the common denominator 2·x.d·y.d.
            const Fr v = reduced(x.n * y.n * 2 + x.d * y.d, x.d * y.d * 2);
            f.stem = fi(x) + L(u"×") + fi(y) + L(u"＋1/2＝{}");
            f.answer = fa(v);
            // The wrongs leave out the half, miss the numerator by one, or add the half before
            // multiplying.
            f.wrong = {frac(x.n * y.n, x.d * y.d), frac(v.n + 1, v.d), frac(x.n * (2 * y.n + y.d), x.d * y.d * 2)};
            f.hint = L(u"先算乘法，再算加法。");
        }
        f.fraction = !f.answer.contains(L(u"÷")) ? false : true;
        f.level = 4;
        dropRepeatedWrongs(f);
        return f;
    }
    if (same) {
        // d is 3…9 and the numerators 1…d－1.
        const int d = r.rnd(3, 10), a = r.rnd(1, d), b = r.rnd(1, d);
        // Redrawn when the sum passes 1 or the numerators are equal.
        if (a + b > d || a == b)
            return moreFractionArithmetic(r, c);
        // Every fraction shown, and the result, already in lowest terms (or a whole 1): the
        // shared denominator stays visible and the third grade needs no 约分.
        if (gcd(a, d) != 1 || gcd(b, d) != 1 || (a + b != d && gcd(a + b, d) != 1))
            return moreFractionArithmetic(r, c);
        switch (k) {
        case 0:
            f.stem = L(u"1－") + fracInline(a, d) + L(u"＝{}");
            // 1 is read as d/d, minus a/d.
            f.answer = frac(d - a, d);
            f.wrong = {frac(d - a, d + 1), frac(1, d), frac(a, d)};
            f.hint = L(u"把1看作") + num(d) + L(u"/") + num(d) + L(u"，再按同分母分数相减。");
            break;
        case 1: {
            const QString who = childName(r);
            f.stem = L(u"一个蛋糕，") + who + L(u"吃了") + fracInline(a, d) + L(u"，妹妹吃了") + fracInline(b, d) + L(u"，两人一共吃了这个蛋糕的{}。");
            f.answer = frac(a + b, d);
            // The wrongs add the denominators, miss by one, or give what is left.
            f.wrong = {frac(a + b, d + d), frac(a + b + 1, d), frac(d - a - b > 0 ? d - a - b : 1, d)};
            f.hint = L(u"同分母分数相加，分母不变，分子相加。");
            f.level = 4;
            break;
        }
        case 2:
            f.stem = L(u"一本书，已经看了") + fracInline(a, d) + L(u"，还剩这本书的{}没有看。");
            f.answer = frac(d - a, d);
            f.wrong = {frac(a, d), frac(d - a, d + 1), frac(1, d)};
            f.hint = L(u"把整本书看作1，1－") + fracInline(a, d) + L(u"。");
            f.level = 4;
            break;
        default:
            f.fraction = false;
            // a/d＋b/d against 1 as a＋b against d.
            return relationFact(fracInline(a, d) + L(u"＋") + fracInline(b, d), L(u"1"), a + b, d, 3, L(u"分子相加，再和分母比一比。"));
        }
        dropRepeatedWrongs(f);
        return f;
    }
    // Fractions of different denominators.
    if (x.d == y.d)
        return moreFractionArithmetic(r, c);
    // The sum reduced, over x.d·y.d.
    const Fr sum = reduced(x.n * y.d + y.n * x.d, x.d * y.d);
    switch (k) {
    case 0:
        f.stem = L(u"一桶水，上午用去") + fi(x) + L(u"，下午用去") + fi(y) + L(u"，一天一共用去这桶水的{}。");
        // More than a whole barrel is redrawn.
        if (sum.n > sum.d)
            return moreFractionArithmetic(r, c);
        f.answer = fa(sum);
        f.wrong = {frac(x.n + y.n, x.d + y.d), frac(sum.n + 1, sum.d), frac(sum.n, sum.d + 1)};
        f.hint = L(u"分母不同，先通分，再相加。");
        f.level = 4;
        break;
    case 1:
        f.stem = fi(x) + L(u"和") + fi(y) + L(u"通分，公分母最小是{}。");
        f.answer = num(lcm(x.d, y.d));
        // The first wrong is the product of the denominators, or twice it when the product is
        // already the least one. 1/4 and 1/6 give 12, with 24 as the wrong.
        f.wrong = {num(x.d * y.d == lcm(x.d, y.d) ? x.d * y.d * 2 : x.d * y.d), num(x.d + y.d), num(qMax(x.d, y.d))};
        f.fraction = false;
        f.hint = L(u"公分母最小是两个分母的最小公倍数。");
        break;
    case 2:
        f.stem = L(u"{}－") + fi(x) + L(u"＝") + fi(y);
        f.forms = FormFill | FormChoice;  // a filled-in missing number reads as a plain sum
        // {}－x＝y, so the minuend is x＋y.
        f.answer = fa(sum);
        f.wrong = {frac(x.n + y.n, x.d + y.d), frac(qAbs(x.n * y.d - y.n * x.d), x.d * y.d), frac(sum.n + 1, sum.d)};
        f.hint = L(u"被减数＝减数＋差，先通分再相加。");
        f.level = 4;
        break;
    default:
        f.fraction = false;
        // x＋y against 1 as its reduced numerator against its denominator.
        return relationFact(fi(x) + L(u"＋") + fi(y), L(u"1"), sum.n, sum.d, 3, L(u"先通分算出和，再和1比较。"));
    }
    dropRepeatedWrongs(f);
    return f;
}

Fact moreFractionMeaning(Random &r, const TopicContext &c)
{
    // An empty Fact is returned for the unit, conversion and fraction-decimal sections, so the
    // wrapper uses the topic's own generator there.
    Fact f;
    // The sections meeting fraction units or changing fractions into decimals ask their own questions.
    if (c.sectionAbout({u"分数单位", u"小数的互化", u"分数和小数", u"分数与小数"}))
        return f;
    f.level = 2;
    // The meaning of a fraction: the unit "1" shared equally, a fraction as a quotient, one
    // number as a fraction of another.
    if (c.sectionAbout({u"分数的意义"}) && !c.sectionAbout({u"性质"})) {
        // d is 3…9 and the length 2…9.
        const int d = r.rnd(3, 10), len = r.rnd(2, 10);
        f.fraction = true;
        switch (r.below(3)) {
        case 0:
            // len/d must be reduced to read as written.
            if (gcd(len, d) != 1)
                return moreFractionMeaning(r, c);
            f.stem = L(u"把一根") + num(len) + L(u"米长的绳子平均分成") + num(d) + L(u"段，每段长{}米。");
            f.answer = frac(len, d);
            f.wrong = {frac(1, d), frac(d, len), frac(len, d + 1)};
            f.hint = L(u"每段的长度＝绳子的长度÷段数，商可以用分数表示。分数用“/”输入。");
            f.level = 3;
            break;
        case 1:
            f.stem = L(u"把") + num(len) + L(u"个苹果平均分给") + num(d) + L(u"个小朋友，每人分到这些苹果的{}。");
            f.answer = frac(1, d);
            f.wrong = {frac(len, d), frac(1, len), frac(d, len)};
            // 1/len equals the answer when len equals d, so it is removed.
            f.wrong.removeAll(f.answer);
            f.hint = L(u"把这些苹果看作单位“1”，平均分成") + num(d) + L(u"份，每人分到其中的1份。分数用“/”输入。");
            break;
        default: {
            const int boys = r.rnd(10, 30), girls = r.rnd(10, 30);
            // boys/(boys＋girls) is reduced exactly when boys and girls share no factor.
            if (gcd(boys, boys + girls) != 1)
                return moreFractionMeaning(r, c);
            f.stem = L(u"一个班有男生") + num(boys) + L(u"人，女生") + num(girls) + L(u"人，男生人数占全班人数的{}。");
            f.answer = frac(boys, boys + girls);
            f.wrong = {frac(boys, girls), frac(girls, boys + girls)};
            f.hint = L(u"男生人数÷全班人数。分数用“/”输入。");
            f.level = 4;
        }
        }
        dropRepeatedWrongs(f);
        return f;
    }
    // Fractions and decimals turned into each other, and compared once turned.
    if (c.sectionAbout({u"小数的互化", u"分数和小数"})) {
        static const int dens[] = {2, 4, 5, 8, 10, 20, 25};
        const int d = dens[r.below(int(std::size(dens)))], n = r.rnd(1, d);
        if (gcd(n, d) != 1)
            return moreFractionMeaning(r, c);
        // The decimal has as many places as it takes 10, 100 or 1000 to be a multiple of d.
        int places = 0;
        long long p = 1;
        for (; (n * p) % d != 0; p *= 10)
            ++places;
        const QString decimal = dec(n * p / d, places);
        f.fraction = false;
        if (r.below(3) == 0) {
            const long long other = n * p / d + (r.below(2) ? 1 : -1) * r.rnd(1, 3);
            // A whole number on the other side would compare with 1, not with a decimal.
            if (other <= 0 || other % p == 0)
                return moreFractionMeaning(r, c);
            return relationFact(num(n) + L(u"/") + num(d), dec(other, places), n * p / d, other, 3, L(u"先把分数化成小数，再比较。"));
        }
        f.stem = r.below(3) == 0 ? L(u"一根绳子长") + num(n) + L(u"/") + num(d) + L(u"米，写成小数是{}米。")
                                 : num(n) + L(u"/") + num(d) + L(u"化成小数是{}。");
        f.answer = decimal;
        f.wrong = {dec(n * p / d + 1, places), QString::number(n) + L(u".") + QString::number(d), dec(n * 10, 1) == decimal ? dec(d, 1) : dec(n * 10, 1)};
        f.hint = L(u"用分子除以分母，或者把分母化成10、100、1000。");
        f.level = 3;
        dropRepeatedWrongs(f);
        return f;
    }
    // Nine kinds are drawn. Kind 8 has no case of its own and reaches the default same-numerator
    // comparison.
    int kind = r.below(9);
    // Sections of the meaning, of fractions as quotients and of the conversions keep to the topic's own forms.
    if (c.sectionAbout({u"分数单位", u"分数与除法", u"分数和小数的互化"}))
        return {};
    // Mixed numbers come with improper fractions: one written as the other, and what it holds.
    if (c.sectionAbout({u"真分数", u"假分数", u"分饼"}) && r.below(4) == 0) {
        // A mixed number with w 1…4 and a reduced n/dd, such as 2又3/5.
        const int dd = r.rnd(3, 10), w = r.rnd(1, 5), n = r.rnd(1, dd);
        if (gcd(n, dd) != 1)
            return moreFractionMeaning(r, c);
        const QString mixed = num(w) + L(u"又") + num(n) + L(u"/") + num(dd);
        f.level = 3;
        if (r.below(2)) {
            f.stem = L(u"把带分数") + mixed + L(u"化成假分数是{}。");
            // w·dd＋n over dd: 2又3/5 is 13/5.
            f.answer = frac(w * dd + n, dd);
            f.wrong = {frac(w + n, dd), frac(w * n + dd, dd), frac(w * dd + n, dd + 1)};
            f.fraction = true;
            f.hint = L(u"整数部分乘分母，再加上原来的分子，作假分数的分子，分母不变。");
        } else {
            f.stem = L(u"假分数") + num(w * dd + n) + L(u"/") + num(dd) + L(u"里面有{}个1和{}个1/") + num(dd) + L(u"。");
            // Two blanks, the number of ones and of units, fill-in only.
            f.answer = num(w) + L(u"，") + num(n);
            f.forms = FormFill;
            f.hint = L(u"用分子除以分母：商是几就有几个1，余数是几就还有几个1/") + num(dd) + L(u"。两个空用逗号隔开。");
        }
        dropRepeatedWrongs(f);
        return f;
    }
    if (c.sectionAbout({u"真分数", u"假分数", u"分饼"}) && r.below(4))
        kind = r.below(4);
    else if (c.sectionAbout({u"基本性质"}) && r.below(4))
        kind = 4 + r.below(3);
    else if (c.sectionAbout({u"大小", u"比较"}) && r.below(4))
        kind = 7 + r.below(4);
    // d is 3…11.
    const int d = r.rnd(3, 12);
    switch (kind) {
    case 0: {
        // n is 1…2d－1, so the fraction may be proper or improper; n equal to d, or an unreduced
        // fraction, is redrawn.
        const int n = r.rnd(1, 2 * d);
        if (gcd(n, d) != 1 || n == d)
            return moreFractionMeaning(r, c);
        f.stem = num(n) + L(u"/") + num(d) + L(u"是{}分数。");
        f.answer = n < d ? L(u"真") : L(u"假");
        f.wrong = {n < d ? L(u"假") : L(u"真")};
        f.hint = L(u"分子比分母小的是真分数，分子比分母大或者和分母相等的是假分数。");
        break;
    }
    case 1:
        f.stem = L(u"分母是") + num(d) + L(u"的最大真分数是{}。");
        f.answer = frac(d - 1, d);
        f.wrong = {frac(1, d), frac(d + 1, d), num(1)};
        f.fraction = true;
        f.hint = L(u"真分数的分子比分母小，分子最大是") + num(d - 1) + L(u"。");
        f.level = 3;
        if (gcd(d - 1, d) != 1)
            return moreFractionMeaning(r, c);
        break;
    case 2: {
        // The fractions are in lowest terms so each option reads as written.
        QStringList proper, improper;
        // Up to six draws are sorted into proper and improper reduced fractions, written with "÷".
        for (int i = 0; i < 6; ++i) {
            const int dd = r.rnd(2, 10), n = r.rnd(1, 2 * dd);
            if (gcd(n, dd) != 1 || n == dd)
                continue;
            (n < dd ? proper : improper) << num(n) + L(u"÷") + num(dd);
        }
        proper.removeDuplicates();
        improper.removeDuplicates();
        // At least one improper and three proper fractions are needed, else the question is
        // redrawn.
        if (improper.isEmpty() || proper.size() < 3)
            return moreFractionMeaning(r, c);
        f.stem = L(u"下面的分数中，假分数是{}。");
        f.answer = improper.first();
        f.wrong = proper.mid(0, 3);
        f.forms = FormChoice;
        f.fraction = true;
        f.hint = L(u"分子大于或等于分母的分数是假分数。");
        break;
    }
    case 3: {
        const int k = r.rnd(2, 6);
        // d·k/d is k.
        f.stem = L(u"把") + num(d * k) + L(u"/") + num(d) + L(u"化成整数是{}。");
        f.answer = num(k);
        f.wrong = {num(d * k), num(k + 1), num(d)};
        f.hint = L(u"分子除以分母。");
        break;
    }
    case 4: {
        const Fr x = properFraction(r, 2, 9);
        const int k = r.rnd(2, 7);
        // The same factor k goes on numerator and denominator, and the denominator is blanked.
        f.stem = fi(x) + L(u"＝") + num(x.n * k) + L(u"/{}");
        f.answer = num(x.d * k);
        f.wrong = {num(x.d + k), num(x.d * k + 1), num(x.n * k)};
        f.hint = L(u"分子乘几，分母也要乘几，分数的大小才不变。");
        break;
    }
    case 5: {
        const Fr x = properFraction(r, 2, 9);
        const int k = r.rnd(2, 5);
        // Adding x.n(k－1) makes the numerator k times as large, so the denominator adds x.d(k－1).
        // 2/3 with k = 3 adds 4 and 6, giving 6/9.
        f.stem = L(u"把") + fi(x) + L(u"的分子加上") + num(x.n * (k - 1)) + L(u"，要使分数的大小不变，分母应该加上{}。");
        f.answer = num(x.d * (k - 1));
        f.wrong = {num(x.n * (k - 1)), num(x.d * k), num(x.d * (k - 1) + 1)};
        f.hint = L(u"分子变成了原来的") + num(k) + L(u"倍，分母也要变成原来的") + num(k) + L(u"倍。");
        f.level = 4;
        break;
    }
    case 6: {
        const int k = r.rnd(2, 6);
        f.stem = L(u"一个分数的分子乘") + num(k) + L(u"，要使分数的大小不变，分母应该{}。");
        f.answer = L(u"乘") + num(k);
        f.wrong = {L(u"除以") + num(k), L(u"加上") + num(k), L(u"不变")};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"分子和分母同时乘相同的数（0除外），分数的大小不变。");
        break;
    }
    case 7: {
        const int a = r.rnd(1, d), b = r.rnd(1, d);
        if (a == b)
            return moreFractionMeaning(r, c);
        f.fraction = false;
        // Same denominator: the numerators are compared.
        return relationFact(num(a) + L(u"/") + num(d), num(b) + L(u"/") + num(d), a, b, 2, L(u"分母相同，分子大的分数大。"));
    }
    case 9: {
        // Three fractions of different sizes; the largest is the answer.
        QList<Fr> list;
        // Up to 12 draws gather four fractions with different values; cross products detect equal
        // ones.
        for (int i = 0; i < 12 && list.size() < 4; ++i) {
            const Fr x = properFraction(r, 2, 10);
            bool clash = false;
            for (const Fr &y : list)
                clash = clash || x.n * y.d == y.n * x.d;
            if (!clash)
                list << x;
        }
        if (list.size() < 4)
            return moreFractionMeaning(r, c);
        // Sorted ascending by cross multiplication, so the last is the largest.
        std::sort(list.begin(), list.end(), [](const Fr &a, const Fr &b) { return a.n * b.d < b.n * a.d; });
        f.stem = L(u"下面的分数中，最大的是{}。");
        f.answer = fa(list.last());
        f.wrong = {fa(list[0]), fa(list[1]), fa(list[2])};
        f.forms = FormChoice;
        f.fraction = true;
        f.hint = L(u"可以先通分，也可以化成小数再比较。");
        f.level = 3;
        break;
    }
    case 10: {
        const Fr x = properFraction(r, 2, 9), y = properFraction(r, 2, 9);
        if (x.d == y.d || x.n * y.d == y.n * x.d)
            return moreFractionMeaning(r, c);
        f.stem = L(u"比较") + fi(x) + L(u"和") + fi(y) + L(u"的大小时，可以先通分，公分母最小是{}。");
        f.answer = num(lcm(x.d, y.d));
        // The third wrong is the larger denominator, or the smaller one when the larger is itself
        // the lcm.
        f.wrong = {num(x.d * y.d == lcm(x.d, y.d) ? x.d * y.d * 2 : x.d * y.d), num(x.d + y.d), num(qMax(x.d, y.d) == lcm(x.d, y.d) ? qMin(x.d, y.d) : qMax(x.d, y.d))};
        f.hint = L(u"公分母最小是两个分母的最小公倍数。");
        f.level = 3;
        break;
    }
    default: {
        // The same numerator n is 1…5, with denominators above it up to 11.
        const int n = r.rnd(1, 6), d1 = r.rnd(n + 1, 12), d2 = r.rnd(n + 1, 12);
        if (d1 == d2)
            return moreFractionMeaning(r, c);
        f.fraction = false;
        // n/d1 against n/d2 as n·d2 against n·d1: 2/5 against 2/7 gives 14 against 10.
        return relationFact(num(n) + L(u"/") + num(d1), num(n) + L(u"/") + num(d2), n * d2, n * d1, 3, L(u"分子相同，分母小的分数反而大。"));
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

Fact moreFractionIntro(Random &r, const TopicContext &c)
{
    Fact f;
    // A set taken as a whole and the comparison of fractions are the topic's own forms there.
    if (c.sectionAbout({u"一个整体", u"分数的大小比较"}))
        return f;
    // A section on using fractions takes the fraction of a number from the topic's own questions.
    if (c.sectionAbout({u"简单应用", u"简单的应用", u"几分之几是多少", u"几分之一是多少"}))
        return f;
    // Fractions of a set of things are the own questions of their sections.
    if (c.sectionAbout({u"几分之几是多少"}))
        return f;
    // Calculating with fractions counts their fraction units; 认识几分之一 asks no 几分之几.
    const bool calculates = c.sectionAbout({u"简单计算", u"简单的计算"});
    // Unit-only sections never ask 几分之几.
    const bool unitOnly = c.sectionAbout({u"几分之一"}) && !c.sectionAbout({u"几分之几"});
    // d is 2…9 and a is 1…d－1.
    const int d = r.rnd(2, 10), a = r.rnd(1, d);
    f.level = 2;
    // 简单计算 sections draw kinds 1 or 2, 几分之一 sections kinds 0 or 2, and others all four.
    switch (calculates ? 1 + r.below(2) : unitOnly ? 2 * r.below(2) : r.below(4)) {
    case 0:
        f.stem = L(u"把一张纸平均分成") + num(d) + L(u"份，每份是这张纸的{}。");
        f.answer = frac(1, d);
        f.wrong = {frac(1, d + 1), frac(d - 1, d), num(d)};
        f.fraction = true;
        f.hint = L(u"平均分成几份，每份就是它的几分之一。");
        break;
    case 1:
        // a must be reduced and above 1, so there are several fraction units to count.
        if (gcd(a, d) != 1 || a == 1)
            return moreFractionIntro(r, c);
        f.stem = fracInline(a, d) + L(u"里面有{}个1/") + num(d) + L(u"。");
        f.answer = num(a);
        f.wrong = {num(d), num(a + 1), num(d - a)};
        f.hint = L(u"分子是几，就有几个几分之一。");
        break;
    case 2:
        f.stem = num(d) + L(u"个1/") + num(d) + L(u"合起来是{}。");
        f.answer = L(u"1");
        f.wrong = {num(d), frac(1, d), frac(d - 1, d)};
        f.hint = L(u"平均分成几份，几份合起来就是整体1。");
        break;
    default: {
        const int b = r.rnd(1, d);
        if (a == b)
            return moreFractionIntro(r, c);
        // Same denominator: the numerators are compared, with equal ones redrawn above.
        return relationFact(num(a) + L(u"/") + num(d), num(b) + L(u"/") + num(d), a, b, 2, L(u"分母相同，分子大的分数大。"));
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

// ---- shapes ------------------------------------------------------------------------------

Fact moreTrapezoid(Random &r, const TopicContext &)
{
    const QString unit = pickText(r, {L(u"厘米"), L(u"米"), L(u"分米")});
    // h is even, so (top＋bottom)×h÷2 is whole: 3, 7 and 4 give 20.
    const int top = r.rnd(2, 12), bottom = top + r.rnd(2, 10), h = 2 * r.rnd(1, 8);
    const int area = (top + bottom) * h / 2;
    Fact f;
    f.level = 3;
    switch (r.below(4)) {
    case 0:
        f.stem = L(u"一个梯形的上底是") + num(top) + unit + L(u"，下底是") + num(bottom) + unit + L(u"，高是") + num(h) + unit + L(u"，面积是{}平方") + unit + L(u"。");
        f.answer = num(area);
        // The wrongs skip the halving, multiply all three, or add them.
        f.wrong = {num(area * 2), num(top * bottom * h / 2), num(top + bottom + h)};
        f.hint = L(u"梯形的面积＝（上底＋下底）×高÷2。");
        break;
    case 1:
        f.stem = L(u"一个梯形的面积是") + num(area) + L(u"平方") + unit + L(u"，上底与下底的和是") + num(top + bottom) + unit + L(u"，高是{}") + unit + L(u"。");
        f.answer = num(h);
        // The wrongs halve the height, skip the halving, or add one.
        f.wrong = {num(h / 2 > 0 ? h / 2 : h + 1), num(h * 2), num(h + 1)};
        f.hint = L(u"高＝面积×2÷（上底＋下底）。");
        f.level = 4;
        break;
    case 2:
        f.stem = L(u"两个完全一样的梯形，可以拼成一个{}。");
        f.answer = L(u"平行四边形");
        f.wrong = {L(u"三角形"), L(u"圆"), L(u"梯形")};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"把其中一个梯形倒过来，和另一个拼在一起。");
        f.level = 2;
        break;
    default:
        f.stem = L(u"一块梯形菜地，上底") + num(top) + L(u"米，下底") + num(bottom) + L(u"米，高") + num(h) + L(u"米，这块菜地的面积是{}平方米。");
        f.answer = num(area);
        // The wrongs double the area, or use only one base.
        f.wrong = {num(area * 2), num(top * h), num(bottom * h)};
        f.hint = L(u"梯形的面积＝（上底＋下底）×高÷2。");
        f.level = 4;
    }
    dropRepeatedWrongs(f);
    return f;
}

// ---- strategies: each its own idea -------------------------------------------------------

Fact moreSets(Random &r, const TopicContext &)
{
    // Group sizes are 6…19, and those in both groups number from 1 up to the smaller size less 2.
    const int a = r.rnd(6, 20), b = r.rnd(6, 20), both = r.rnd(1, qMin(a, b) - 1);
    Fact f;
    f.level = 3;
    switch (r.below(3)) {
    case 0:
        f.stem = L(u"参加数学小组的有") + num(a) + L(u"人，参加语文小组的有") + num(b) + L(u"人，两个小组都参加的有") + num(both) + L(u"人，只参加数学小组的有{}人。");
        f.answer = num(a - both);
        // The wrongs are the whole group, the union, and only the other group.
        f.wrong = {num(a), num(a + b - both), num(b - both)};
        f.hint = L(u"从参加数学小组的人里去掉两个小组都参加的人。");
        break;
    case 1: {
        const QString who = childName(r);
        f.stem = L(u"同学们排成一排，") + who + L(u"从左数排第") + num(a) + L(u"个，从右数排第") + num(b) + L(u"个，这一排一共有{}人。");
        // The child is counted from both ends, so positions 5 and 7 make 11.
        f.answer = num(a + b - 1);
        f.wrong = {num(a + b), num(a + b + 1), num(a + b - 2)};
        f.hint = who + L(u"被数了两次，要减去1。");
        f.level = 4;
        break;
    }
    default:
        f.stem = L(u"妈妈买了") + num(a) + L(u"种水果，爸爸买了") + num(b) + L(u"种水果，其中有") + num(both) + L(u"种两人都买了，他们一共买了{}种水果。");
        f.answer = num(a + b - both);
        f.wrong = {num(a + b), num(a + b + both), num(a - both)};
        f.hint = L(u"两人都买的水果算了两次，要减去一次。");
    }
    dropRepeatedWrongs(f);
    return f;
}

Fact moreOptimise(Random &r, const TopicContext &c)
{
    Fact f;
    f.level = 4;
    // Frying fish goes with 烙饼, making tea with 沏茶; queueing at a tap goes with neither alone.
    const bool cakes = c.sectionAbout({u"烙饼"}), tea = c.sectionAbout({u"沏茶"});
    // 烙饼 alone asks about frying, 沏茶 alone about tea, and otherwise any of three.
    switch (cakes && !tea ? 0 : tea && !cakes ? 2 : r.below(3)) {
    case 0: {
        const int side = r.rnd(2, 6);
        f.stem = L(u"平底锅每次最多能煎2条鱼，每条鱼两面各要煎") + num(side) + L(u"分钟，煎3条鱼至少要{}分钟。");
        // 3 fish have 6 sides, 2 at a time, so 3 rounds of side minutes.
        f.answer = num(3 * side);
        f.wrong = {num(4 * side), num(6 * side), num(2 * side)};
        f.hint = L(u"3条鱼一共6个面，每次煎2个面，只要煎3次。");
        break;
    }
    case 1: {
        int t[3] = {r.rnd(1, 6), r.rnd(1, 6), r.rnd(1, 6)};
        // The times are sorted ascending, and the stem lists them out of order.
        std::sort(t, t + 3);
        f.stem = L(u"三位同学同时到一个水龙头前接水，分别要") + num(t[2]) + L(u"分钟、") + num(t[0]) + L(u"分钟和") + num(t[1])
                 + L(u"分钟。合理安排顺序，三人等候和接水的时间总和最少是{}分钟。");
        // With the shortest first, the first time is waited through three times: 2, 3, 5 give
        // 6＋6＋5＝17.
        f.answer = num(3 * t[0] + 2 * t[1] + t[2]);
        // The wrongs put the longest first, count only the filling times, or add one.
        f.wrong = {num(3 * t[2] + 2 * t[1] + t[0]), num(t[0] + t[1] + t[2]), num(3 * t[0] + 2 * t[1] + t[2] + 1)};
        f.hint = L(u"用时短的先接，后面的人等得少。");
        f.level = 5;
        break;
    }
    default: {
        const int wash = r.rnd(1, 3), boil = r.rnd(6, 12), cups = r.rnd(1, 3), leaves = 1, make = 1;
        f.stem = L(u"洗水壶") + num(wash) + L(u"分钟，烧开水") + num(boil) + L(u"分钟，洗茶杯") + num(cups) + L(u"分钟，拿茶叶") + num(leaves) + L(u"分钟，沏茶")
                 + num(make) + L(u"分钟。最少要{}分钟才能喝上茶。");
        // Washing cups and fetching leaves overlap the boiling: wash 2, boil 8 and cups 2 give
        // 2＋8＋1＝11.
        f.answer = num(wash + qMax(boil, cups + leaves) + make);
        f.wrong = {num(wash + boil + cups + leaves + make), num(boil + make), num(wash + boil)};
        f.hint = L(u"先洗水壶，烧水的时候洗茶杯、拿茶叶。");
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

Fact moreChickenRabbit(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 4;
    // x of the first kind and y of the second, each 2…14.
    const int x = r.rnd(2, 15), y = r.rnd(2, 15);
    switch (r.below(4)) {
    case 0:
        f.stem = L(u"自行车和三轮车一共") + num(x + y) + L(u"辆，共有") + num(2 * x + 3 * y) + L(u"个轮子，三轮车有{}辆。");
        f.answer = num(y);
        // (x＋y)/2 is the guess of equal halves.
        f.wrong = {num(x), num(y + 1), num((x + y) / 2)};
        f.hint = L(u"假设全是自行车，就少了") + num(y) + L(u"个轮子，每辆三轮车比自行车多1个轮子。");
        break;
    case 1:
        // The notes are 5 and 10 yuan, so the tens are found from the 5 yuan each adds.
        f.stem = L(u"5元和10元的纸币一共") + num(x + y) + L(u"张，合起来是") + num(5 * x + 10 * y) + L(u"元，10元的纸币有{}张。");
        f.answer = num(y);
        f.wrong = {num(x), num(y + 1), num(y > 1 ? y - 1 : y + 2)};
        f.hint = L(u"假设全是5元的，一共少了") + num(5 * y) + L(u"元，每张10元比5元多5元。");
        break;
    case 2:
        // Each rabbit has 2 more feet, so counting all as chickens falls short by 2y.
        f.answer = num(2 * y);
        f.wrong = {num(y), num(4 * y), num(2 * x)};
        f.stem = L(u"鸡和兔一共") + num(x + y) + L(u"只，有") + num(2 * x + 4 * y) + L(u"只脚。假设全是鸡，脚的只数比实际少{}只。");
        f.hint = L(u"全是鸡有") + num(2 * (x + y)) + L(u"只脚，和实际的脚数比一比。");
        f.level = 3;
        break;
    default:
        f.stem = L(u"大船每条坐6人，小船每条坐4人。") + num(x + y) + L(u"条船正好坐了") + num(6 * x + 4 * y) + L(u"人，大船有{}条。");
        // A big boat holds 2 more, so counting all as small falls short by 2x.
        f.answer = num(x);
        f.wrong = {num(y), num(x + 1), num(x > 1 ? x - 1 : x + 2)};
        f.hint = L(u"假设全是小船，少坐了") + num(2 * x) + L(u"人，每条大船比小船多坐2人。");
        f.level = 5;
    }
    dropRepeatedWrongs(f);
    return f;
}

Fact moreDefective(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 3;
    switch (r.below(4)) {
    case 0: {
        // 1…3 weighings.
        const int times = r.rnd(1, 4);
        int most = 1;
        // Each weighing splits into three, so 3^times: 2 weighings cover 9.
        for (int i = 0; i < times; ++i)
            most *= 3;
        f.stem = L(u"用天平称") + num(times) + L(u"次，最多能从{}个外观相同的零件中保证找出1个较轻的次品。");
        f.answer = num(most);
        // The second wrong is two thirds of most, or most＋1 when that would not be above 1.
        f.wrong = {num(most - 1), num(most * 2 / 3 > 1 ? most * 2 / 3 : most + 1), num(most + 1)};
        f.hint = L(u"每称一次，范围最多缩小到原来的三分之一。");
        break;
    }
    case 1: {
        // As even as can be: the two groups on the balance equal, the third differs by at most 1.
        const int n = pick(r, QList<int>{8, 10, 11, 14, 16, 17});
        // Two equal groups go on the balance: 8 gives 3, 3, 2; 10 gives 3, 3, 4; 11 gives 4, 4, 3.
        const int q = n / 3, big = n % 3 == 2 ? q + 1 : q, small = n - 2 * big;
        f.stem = L(u"有") + num(n) + L(u"瓶钙片，其中1瓶少了几片。为了尽快找出它，第一次用天平称时应把它们分成{}三份。");
        f.answer = num(big) + L(u"、") + num(big) + L(u"、") + num(small);
        f.wrong = {L(u"1、1、") + num(n - 2), L(u"2、2、") + num(n - 4)};
        f.wrong.removeAll(f.answer);
        f.forms = FormChoice;
        f.hint = L(u"尽量平均分成3份，不能平均分时，让多的一份和少的一份只差1。");
        f.level = 4;
        break;
    }
    case 2:
        f.stem = L(u"有9盒饼干，其中1盒轻一些。把它们平均分成3份，用天平称1次就能知道轻的那盒在哪一份里，再称{}次就能找出它。");
        f.answer = L(u"1");
        f.wrong = {L(u"2"), L(u"3"), L(u"0")};
        f.hint = L(u"剩下3盒，天平两边各放1盒。");
        break;
    default: {
        const int n = r.rnd(4, 28);
        // The fewest weighings with 3^times at least n: 10 balls need 3.
        int times = 0;
        for (int cap = 1; cap < n; cap *= 3)
            ++times;
        f.stem = L(u"有") + num(n) + L(u"个乒乓球，其中1个是次品，比其他的轻一些。用天平至少称{}次能保证找出这个次品。");
        f.answer = num(times);
        f.wrong = {num(times + 1), num(times > 1 ? times - 1 : times + 2), num(n / 2)};
        f.hint = L(u"把球尽量平均分成3份来称。");
        f.level = 4;
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

Fact morePigeonhole(Random &r, const TopicContext &)
{
    Fact f;
    f.level = 3;
    switch (r.below(4)) {
    case 0: {
        // Cages are 2…7, with more birds than cages, up to four times as many less one.
        const int cages = r.rnd(2, 8), birds = cages + r.rnd(1, cages * 3);
        // A rounded-up share: 17 birds in 5 cages gives 4.
        const int least = (birds + cages - 1) / cages;
        f.stem = num(birds) + L(u"只鸽子飞回") + num(cages) + L(u"个鸽笼，总有一个鸽笼里至少飞进了{}只鸽子。");
        f.answer = num(least);
        f.wrong = {num(least + 1), num(least > 1 ? least - 1 : least + 2), num(birds - cages)};
        f.hint = L(u"先平均分，有余数时商再加1。");
        break;
    }
    case 1: {
        const int n = r.rnd(13, 40);
        f.stem = L(u"一个班有") + num(n) + L(u"名同学，至少有{}名同学的生日在同一个月。");
        // The 12 months act as drawers: 25 pupils give 3.
        f.answer = num((n + 11) / 12);
        f.wrong = {num((n + 11) / 12 + 1), num((n + 11) / 12 + 2), num(12)};
        f.hint = L(u"一年有12个月，把月份看作12个抽屉。");
        f.level = 4;
        break;
    }
    case 2:
        f.stem = L(u"一副扑克牌去掉大小王，还有4种花色。至少要抽{}张，才能保证有2张是同一种花色。");
        f.answer = L(u"5");
        f.wrong = {L(u"4"), L(u"2"), L(u"13")};
        f.hint = L(u"最坏的情况是先抽到4种花色各1张。");
        f.level = 4;
        break;
    default: {
        const int drawers = r.rnd(3, 6), per = r.rnd(2, 5);
        // One more than a full share each, so one drawer gets per＋1.
        const int books = drawers * per + 1;
        f.stem = L(u"把") + num(books) + L(u"本书放进") + num(drawers) + L(u"个抽屉，不管怎么放，总有一个抽屉里至少有{}本书。");
        f.answer = num(per + 1);
        f.wrong = {num(per), num(per + 2), num(drawers)};
        f.hint = L(u"先平均分：") + over(books, drawers) + L(u"，有余数时商再加1。");
    }
    }
    dropRepeatedWrongs(f);
    return f;
}

// How often a topic's extra forms are drawn instead of its own (out of 100).
struct Extra
{
    // The id of the table entry this extra attaches to.
    const char16_t *topic;
    // Draws a Fact; an invalid result hands over to the topic's own generator.
    Fact (*make)(Random &, const TopicContext &);
    // The chance, out of 100, of trying the extra forms first.
    int share;
};

// polyarea has no make and a share of 0; addMoreForms routes it separately.
const Extra extras[] = {
    {u"add", moreAddition, 45},
    {u"sub", moreSubtraction, 45},
    {u"split", moreSplit, 45},
    {u"multiply", moreMultiply, 55},
    {u"divide", moreDivide, 55},
    {u"mixed", moreMixed, 50},
    {u"remainder", moreRemainder, 45},
    {u"laws", moreLaws, 55},
    {u"decmul", moreDecimalMultiply, 55},
    {u"decdiv", moreDecimalDivide, 55},
    {u"fracarith", moreFractionArithmetic, 55},
    {u"fracmeaning", moreFractionMeaning, 50},
    {u"fracintro", moreFractionIntro, 40},
    {u"polyarea", nullptr, 0},
    {u"sets", moreSets, 50},
    {u"optimise", moreOptimise, 55},
    {u"chickenrabbit", moreChickenRabbit, 60},
    {u"defective", moreDefective, 60},
    {u"pigeonhole", morePigeonhole, 55},
};

}

// Wraps each table entry listed in extras, so it sometimes or always tries the extra forms before
// its own generator.
void addMoreForms(TopicTable &t)
{
    for (const Extra &e : extras) {
        const QString id = QString::fromUtf16(e.topic);
        // own is a local copy taken before insert replaces the entry, and the lambdas capture that
        // copy. The wrapper therefore calls the previous generator, not itself.
        const TopicGenerator own = t.value(id);
        // Topics not in the table are skipped.
        if (!own)
            continue;
        if (id == QStringLiteral("polyarea")) {
            // A trapezoid section asks about trapezoids in more ways than the area of a drawn one.
            // Sections that share the word 面积 but teach the circle or the large area units
            // ask about those.
            const TopicGenerator circle = t.value(QStringLiteral("circle")), units = t.value(QStringLiteral("areaunits"));
            // The circle and area-unit generators, when present, take their own sections.
            // Trapezoid sections get moreTrapezoid about 55 times in 100, and everything else the
            // previous polyarea generator.
            t.insert(id, [own, circle, units](Random &r, const TopicContext &c) {
                if (circle && c.sectionAbout({u"圆"}))
                    return circle(r, c);
                if (units && c.sectionAbout({u"公顷", u"平方千米"}))
                    return units(r, c);
                if (c.sectionAbout({u"梯形"}) && r.below(100) < 55)
                    return moreTrapezoid(r, c);
                return own(r, c);
            });
            continue;
        }
        const auto make = e.make;
        const int share = e.share;
        // Only the mixed topic has same-level sections.
        const bool sameLevel = id == QStringLiteral("mixed");
        // These forms tell stories in a 解决问题 section; the plain generators would ask bare sums.
        static const QStringList storyIds{QStringLiteral("add"), QStringLiteral("sub"), QStringLiteral("multiply"), QStringLiteral("divide"),
                                          QStringLiteral("decmul"), QStringLiteral("decdiv")};
        // Everything is captured by value, so each wrapper keeps its own extra, share and id.
        t.insert(id, [own, make, share, sameLevel, id](Random &r, const TopicContext &c) {
            // Operations of one level only where the section is about them.
            // Sections whose idea only these forms practise take them every time.
            const bool owned = (sameLevel && c.sectionAbout({u"同级"})) || (id == QStringLiteral("multiply") && c.sectionAbout({u"有趣的算式"}))
                               || (id == QStringLiteral("laws") && c.sectionAbout({u"小数"}))
                               || (storyIds.contains(id) && c.sectionAbout({u"解决问题"}))
                               || (storyIds.contains(id) && c.sectionAbout({u"各部分间的关系", u"积的变化规律", u"商的变化规律", u"积的近似数", u"商的近似数"}))
                               || (id == QStringLiteral("fracarith") && c.sectionAbout({u"倒数"}))
                               || (id == QStringLiteral("multiply") && c.sectionAbout({u"积的变化规律"}))
                               || (id == QStringLiteral("divide") && c.sectionAbout({u"商的变化规律"}));
            // The extra forms are tried with the entry's chance, or always when the section is
            // owned; a share of 45 tries them about 45 times in 100.
            if (r.below(100) < share || owned) {
                const Fact f = make(r, c);
                // An invalid Fact, such as the empty one from a dropped form, falls to the
                // previous generator.
                if (f.valid())
                    return f;
            }
            return own(r, c);
        });
    }
}

}
