// Multiplication and division: the tables and their rhymes, division with a remainder, written
// multiplication and division, "times as many", mixed operations, the laws of arithmetic and
// factors and multiples.
#include "TopicSupport.h"

#include <QRegularExpression>

#include <algorithm>

namespace bank {
namespace {

// Both helpers only join two numbers written by num with the × or ÷ sign between them: times(3, 4)
// gives 3×4 and over(12, 4) gives 12÷4.
QString times(long long a, long long b) { return num(a) + QStringLiteral("×") + num(b); }
QString over(long long a, long long b) { return num(a) + QStringLiteral("÷") + num(b); }

// The factor range of the tables a section practises: "5的乘法口诀" 5 to 5, "2、3、4的乘法口诀"
// 2 to 4, "用2～6的乘法口诀求商" 2 to 6; otherwise from the unit's "（一）" or "（二）".
std::pair<int, int> tableRange(const TopicContext &c)
{
    // at is -1 when the phrase is absent, and 0 when nothing stands before it; both cases skip the
    // digit scan.
    const qsizetype at = c.sectionName.indexOf(QStringLiteral("的乘法口诀"));
    if (at > 0) {
        // Only the digits 1 to 9 before the phrase are kept, so "2、3、4的乘法口诀" yields 2, 3 and 4 and
        // the range {2, 4}.
        QList<int> digits;
        for (QChar ch : c.sectionName.left(at))
            if (ch >= u'1' && ch <= u'9')
                digits << ch.digitValue();
        // With no digit in front of the phrase the unit keywords decide. The lower end is never
        // below 2, so a "1" in the name still starts the range at 2.
        if (!digits.isEmpty())
            return {std::max(2, *std::min_element(digits.begin(), digits.end())), *std::max_element(digits.begin(), digits.end())};
    }
    // The (一) keywords are tested first, so a context that matches both lists gets {2, 6}.
    if (c.about({u"（一）", u"1～6", u"2～6", u"(一)", u"2～5"}))
        return {2, 6};
    if (c.about({u"（二）", u"7～9", u"(二)", u"6～9"}))
        return {6, 9};
    // Neither half of the tables is named, so the range is the whole table from 2 to 9.
    return {2, 9};
}

// Builds a rhyme with the smaller factor first. The word 得 goes between the factors and the
// product only when the product is below 10: rhyme(4, 2) swaps to (2, 4), and since p = 8 the text
// is the two factors' words, then 得, then the product's word.
QString rhyme(int a, int b)
{
    // The swap makes rhyme(a, b) and rhyme(b, a) give the same text, so the answer does not depend
    // on the order in which a and b were drawn.
    if (a > b)
        std::swap(a, b);
    const int p = a * b;
    const QString head = chineseNumber(a) + chineseNumber(b);
    return p < 10 ? head + QStringLiteral("得") + chineseNumber(p) : head + chineseNumber(p);
}

// The rhyme of known × unknown with the unknown factor asked as "（几）", in the rhyme's own order
// (smaller factor first): 3 and 6 give 三（几）十八, 5 and 3 give （几）五十五.
QString rhymeAsking(int known, int unknown)
{
    // The known factor comes first when it is the smaller one or equal, so the blank falls where
    // the unknown factor sits in the rhyme.
    const QString head = known <= unknown ? chineseNumber(known) + QStringLiteral("（几）") : QStringLiteral("（几）") + chineseNumber(known);
    const int p = known * unknown;
    // Adds 得 for products below 10, exactly as rhyme does, so the hint reads like the real rhyme
    // line.
    return head + (p < 10 ? QStringLiteral("得") : QString()) + chineseNumber(p);
}

// "乘加　乘减": a product with a number added or taken away, as a sum or a story.
Fact timesPlus(Random &r, int a, int b)
{
    Fact f;
    // plus picks addition or subtraction once, and the stem, hint and wrong answers all follow
    // that choice.
    const bool plus = r.below(2);
    // d lies between 1 and the smaller of 9 and a×b−1, so a subtraction always stays positive:
    // with a×b = 4, d is 1 to 3. Callers here pass a ≥ 2 and b ≥ 1, so a×b is at least 2 and the
    // range is never empty.
    const int d = r.rnd(1, qMin(9, a * b - 1) + 1);
    const int v = plus ? a * b + d : a * b - d;
    // Half the time the question is a bare expression at level 2, otherwise an apple story at
    // level 3; both have the same answer v.
    if (r.below(2)) {
        f.stem = times(a, b) + (plus ? QStringLiteral("＋") : QStringLiteral("－")) + num(d) + QStringLiteral("＝{}");
        f.hint = QStringLiteral("先算乘法，再算") + (plus ? QStringLiteral("加法。") : QStringLiteral("减法。"));
        f.level = 2;
    } else {
        f.stem = QStringLiteral("有") + num(a) + QStringLiteral("盘苹果，每盘") + num(b) + QStringLiteral("个，")
                 + (plus ? QStringLiteral("又拿来") : QStringLiteral("吃了")) + num(d) + QStringLiteral("个，现在有{}个苹果。");
        f.hint = QStringLiteral("先算") + num(a) + QStringLiteral("个") + num(b) + QStringLiteral("是多少，再") + (plus ? QStringLiteral("加上") : QStringLiteral("减去")) + num(d) + QStringLiteral("。");
        f.level = 3;
    }
    f.answer = num(v);
    // The wrong answers are the bare product, the result of the other operation, and one more than
    // the answer. For 3×4＋5 (v = 17) they are 12, 7 and 18.
    f.wrong = {num(a * b), num(plus ? v - 2 * d : v + 2 * d), num(v + 1)};
    // Dropping duplicates and any copy of the answer can leave fewer than three wrong answers.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact timesTable(Random &r, const TopicContext &c)
{
    // lo and hi come from the section and unit names. The first factor a is drawn inside that
    // range, so it is always a table the section practises.
    const auto [lo, hi] = tableRange(c);
    int a = r.rnd(lo, hi + 1);
    // A section of one row of the table ("5的乘法口诀") uses the rhymes learnt so far, up to 五五.
    // A first look at multiplication within 1～6 keeps both numbers there.
    int b = c.sectionAbout({u"的乘法口诀"}) || (c.about({u"1～6"}) && c.sectionAbout({u"乘法的初步认识"})) ? r.rnd(1, hi + 1) : r.rnd(1, 10);
    // The swap lets the practised factor stand on either side of the ×.
    if (r.below(2))
        std::swap(a, b);
    // A 乘加/乘减 section usually goes to timesPlus here (whenever r.below(4) is non-zero); the rest
    // of its questions reach the 乘加/乘减 branch below.
    if (c.sectionAbout({u"乘加", u"乘减"}) && r.below(4))
        return timesPlus(r, a, b);
    Fact f;
    // Before the rhymes, products are found by adding equal numbers.
    const bool firstLook = c.sectionAbout({u"乘法的初步认识"}) && !c.sectionAbout({u"口诀"});
    // A first look at multiplication writes equal addends as a product; the rhymes come later.
    if (firstLook && r.below(2)) {
        // n is the number of equal addends and v is the addend, both small, so the written sum
        // stays short.
        const int n = r.rnd(2, 6), v = r.rnd(2, 6);
        QStringList addends;
        // Builds v＋v＋…＋v with n terms. For n = 4 and v = 3 the stem is 3＋3＋3＋3.
        for (int k = 0; k < n; ++k)
            addends << num(v);
        if (r.below(2)) {
            // Asks for the multiplier: 3＋3＋3＋3 written as 3×{} has the answer 4. The wrong answers
            // are the addend, one too many, and the sum itself.
            f.stem = addends.join(QStringLiteral("＋")) + QStringLiteral("，写成乘法算式是") + num(v) + QStringLiteral("×{}。");
            f.answer = num(n);
            f.wrong = {num(v), num(n + 1), num(n * v)};
            f.hint = QStringLiteral("有几个") + num(v) + QStringLiteral("相加，就乘几。");
        } else {
            // Asks how many equal addends there are; the wrong answers are the addend and the two
            // neighbours of n.
            f.stem = addends.join(QStringLiteral("＋")) + QStringLiteral("是{}个") + num(v) + QStringLiteral("相加。");
            f.answer = num(n);
            f.wrong = {num(v), num(n + 1), num(n - 1)};
            f.hint = QStringLiteral("数一数加号连着几个") + num(v) + QStringLiteral("。");
        }
        // When n equals v, the wrong answer num(v) matches the answer and is removed here.
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.level = 1;
        return f;
    }
    // 乘加、乘减: a product and one more addition or subtraction, multiplying first.
    if (c.sectionAbout({u"乘加", u"乘减"})) {
        const int p = a * b;
        const int d = r.rnd(1, 10);
        // Subtraction is chosen only when the section names 乘减, either alone or on a coin flip
        // when it names 乘加 as well, and only if d < p. So in a 乘减-only section 2×3 with d = 8
        // still turns into 6＋8 = 14.
        const bool minus = c.sectionAbout({u"乘减"}) && (!c.sectionAbout({u"乘加"}) || r.below(2)) && d < p;
        const int v = minus ? p - d : p + d;
        if (r.below(2)) {
            f.stem = times(a, b) + (minus ? QStringLiteral("－") : QStringLiteral("＋")) + num(d) + QStringLiteral("＝{}");
            f.hint = QStringLiteral("先算乘法") + times(a, b) + QStringLiteral("，再算") + (minus ? QStringLiteral("减法。") : QStringLiteral("加法。"));
        } else {
            f.stem = QStringLiteral("有") + num(a) + QStringLiteral("盘苹果，每盘") + num(b) + QStringLiteral("个，")
                     + (minus ? QStringLiteral("吃了") : QStringLiteral("又拿来")) + num(d) + QStringLiteral("个，现在有{}个苹果。");
            f.hint = QStringLiteral("先求") + num(a) + QStringLiteral("个") + num(b) + QStringLiteral("是多少，再") + (minus ? QStringLiteral("减去") : QStringLiteral("加上"))
                     + num(d) + QStringLiteral("。");
        }
        f.answer = num(v);
        // The wrong answers are the other operation's result, the bare product and one more than
        // v. The filter below removes any that are not positive, such as p − d when d ≥ p.
        f.wrong = {num(minus ? p + d : p - d), num(p), num(v + 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.wrong.removeIf([](const QString &w) { return w.toInt() <= 0; });
        f.level = 3;
        return f;
    }
    // A 解决问题 section tells a story every time.
    switch (c.sectionAbout({u"解决问题"}) ? 2 : firstLook ? 2 * r.below(2) : r.below(6)) {
    case 0:
        // Adding a equal numbers b. a＋b is added as a wrong answer because it catches adding the
        // two numbers instead of multiplying them.
        f.stem = num(a) + QStringLiteral("个") + num(b) + QStringLiteral("相加，和是{}。");
        f.answer = num(a * b);
        f.wrong = nearWrongs(r, a * b, 2, 1);
        f.wrong << num(a + b);
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("求几个相同加数的和，可以用乘法：") + times(a, b) + QStringLiteral("。");
        f.level = 2;
        break;
    case 1: {
        f.stem = QStringLiteral("计算") + times(a, b) + QStringLiteral("时，用到的乘法口诀是{}。");
        f.answer = rhyme(a, b);
        // The wrong rhymes change one factor by one, clamped to 1…9. For a = 9 and b = 1 every
        // changed pair is still (9, 1), so all three equal the answer and the removal below leaves
        // no wrong rhyme.
        const int w1 = qBound(1, a + 1, 9), w2 = qBound(1, b - 1, 9);
        f.wrong = {rhyme(w1, b), rhyme(a, w2), rhyme(w1, w2)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        // Only choice and true/false forms are offered, because a rhyme has to be written exactly
        // and is hard to fill in.
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("口诀里小的数在前，大的数在后。");
        f.level = 1;
        break;
    }
    case 2: {
        // The measure word follows the phrase that was picked: 盘 gives 个, 排 gives 把, and 个小组 gives
        // 人.
        const QString thing = pickText(r, {QStringLiteral("盘苹果，每盘"), QStringLiteral("排椅子，每排"), QStringLiteral("个小组，每组")});
        const QString unit = thing.startsWith(QStringLiteral("盘")) ? QStringLiteral("个") : (thing.startsWith(QStringLiteral("排")) ? QStringLiteral("把") : QStringLiteral("人"));
        f.stem = QStringLiteral("有") + num(a) + thing + num(b) + unit + QStringLiteral("，一共有{}") + unit + QStringLiteral("。");
        f.answer = num(a * b);
        f.wrong = nearWrongs(r, a * b, 2, 1);
        f.wrong << num(a + b);
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("求") + num(a) + QStringLiteral("个") + num(b) + QStringLiteral("是多少，用乘法。");
        f.level = 3;
        break;
    }
    case 3:
        // The missing factor: a×{}＝a·b, answer b. The hint puts the blank where b sits in the
        // rhyme.
        f.stem = num(a) + QStringLiteral("×{}＝") + num(a * b);
        f.answer = num(b);
        f.wrong = nearWrongs(r, b, 3, 1);
        f.hint = QStringLiteral("想乘法口诀：") + rhymeAsking(a, b) + QStringLiteral("？");
        f.level = 3;
        break;
    default:
        f.stem = times(a, b) + QStringLiteral("＝{}");
        f.answer = num(a * b);
        f.wrong = nearWrongs(r, a * b, 2, 1);
        f.wrong << num(a + b);
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        // The first-look hint gives both readings of the product, and drops the second one when a
        // == b because it would only repeat the first.
        f.hint = firstLook ? times(a, b) + QStringLiteral("表示") + num(a) + QStringLiteral("个") + num(b) + QStringLiteral("相加")
                                 + (a == b ? QString() : QStringLiteral("，也可以看成") + num(b) + QStringLiteral("个") + num(a) + QStringLiteral("相加"))
                                 + QStringLiteral("。")
                           : QStringLiteral("想“") + rhyme(a, b).left(2) + QStringLiteral("”开头的那句乘法口诀。");  // the whole line would tell the product
        // Products up to 20 are level 1 and larger ones level 2: 4×6 = 24 is level 2.
        f.level = 1 + (a * b > 20);
    }
    return f;
}

Fact divideTable(Random &r, const TopicContext &c)
{
    // The bounds are copied because a 平均分 unit narrows them to 2…6 below.
    auto [lo, hi] = tableRange(c);
    if (c.about({u"平均分"}))
        lo = 2, hi = 6;
    // The divisor comes from the practised tables and the quotient is 1…9. The dividend is built
    // as b·q, so every division here comes out exact.
    const int b = r.rnd(lo, hi + 1), q = r.rnd(1, 10);
    const int a = b * q;
    Fact f;
    // Sharing equally comes before the division sign.
    const bool sharingOnly = c.sectionAbout({u"除法的初步认识"}) || (c.about({u"平均分"}) && !c.sectionAbout({u"除", u"求商"}));
    // A 解决问题 section tells stories.
    switch (sharingOnly || c.sectionAbout({u"解决问题"}) ? r.below(sharingOnly ? 3 : 2) : r.below(5)) {
    case 0:
        f.stem = QStringLiteral("把") + num(a) + QStringLiteral("个桃平均分给") + num(b) + QStringLiteral("只小猴，每只小猴分到{}个。");
        f.hint = sharingOnly ? QStringLiteral("一只一只轮流分，每只分得同样多；想：") + num(b) + QStringLiteral("个几是") + num(a) + QStringLiteral("？")
                             : QStringLiteral("平均分，用除法：") + over(a, b) + QStringLiteral("。");
        f.level = 3;
        break;
    case 1:
        f.stem = num(a) + QStringLiteral("个苹果，每") + num(b) + QStringLiteral("个装一袋，可以装{}袋。");
        f.hint = sharingOnly ? QStringLiteral("每") + num(b) + QStringLiteral("个圈一圈，数一数圈了几次。")
                             : QStringLiteral("求") + num(a) + QStringLiteral("里面有几个") + num(b) + QStringLiteral("，用除法。");
        f.level = 3;
        break;
    case 2:
        f.stem = num(a) + QStringLiteral("里面有{}个") + num(b) + QStringLiteral("。");
        f.hint = QStringLiteral("想：几个") + num(b) + QStringLiteral("是") + num(a) + QStringLiteral("？");
        f.level = 2;
        break;
    case 3:
        // Asks for the dividend, not the quotient, so this case sets its own answer and wrong
        // answers and returns before the shared quotient answer below.
        f.stem = QStringLiteral("{}÷") + num(b) + QStringLiteral("＝") + num(q);
        f.answer = num(a);
        f.wrong = nearWrongs(r, a, 2, 1);
        f.wrong << num(b + q);
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("被除数＝商×除数。");
        f.level = 3;
        return f;
    default:
        f.stem = over(a, b) + QStringLiteral("＝{}");
        f.hint = QStringLiteral("用乘法口诀求商：想") + rhymeAsking(b, q) + QStringLiteral("。");
        f.level = 1;
    }
    // Every case except 3 reaches this point, and each of them asks for the quotient q.
    f.answer = num(q);
    f.wrong = nearWrongs(r, q, 3, 1);
    return f;
}

Fact remainder(Random &r, const TopicContext &c)
{
    // In a section comparing remainder and divisor, one draw in three (below(3) == 0) is handed to
    // remainderAgainstDivisor.
    if (c.sectionAbout({u"余数和除数", u"余数比除数"}) && r.below(3) == 0)
        return remainderAgainstDivisor(r);
    // rest is drawn below b and from 1 upward, so the division never comes out exact and the
    // remainder stays smaller than the divisor. For example b = 4, q = 5, rest = 3.
    const int b = r.rnd(2, 10), q = r.rnd(1, 10), rest = r.rnd(1, b);
    // With those numbers a = 23, so the question is 23÷4＝5……3.
    const int a = b * q + rest;
    Fact f;
    switch (r.below(4)) {
    case 0:
        f.stem = over(a, b) + QStringLiteral("＝{}……{}");
        // Two blanks, so the answer is quotient and remainder joined by a comma. Only the fill
        // form is allowed, since a choice list would need pairs of values.
        f.answer = num(q) + QStringLiteral("，") + num(rest);
        f.forms = FormFill;
        f.hint = QStringLiteral("先用口诀找最接近") + num(a) + QStringLiteral("又不超过它的积。商和余数用逗号隔开。");
        f.level = 2;
        break;
    case 1:
        f.stem = over(a, b) + QStringLiteral("＝") + num(q) + QStringLiteral("……{}");
        f.answer = num(rest);
        // The wrong answers are a remainder that is too large (rest + b), the divisor itself, and
        // a neighbour of rest that stays below b: with b = 4 and rest = 3, rest + 1 would equal b,
        // so 2 is used instead.
        f.wrong = {num(rest + b), num(b), num(rest + 1 == b ? rest - 1 : rest + 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("余数＝被除数－商×除数，余数一定比除数小。");
        f.level = 2;
        break;
    case 2:
        f.stem = num(a) + QStringLiteral("个气球，每人分") + num(b) + QStringLiteral("个，最多可以分给{}人，还剩{}个。");
        f.answer = num(q) + QStringLiteral("，") + num(rest);
        f.forms = FormFill;
        f.hint = QStringLiteral("列式") + over(a, b) + QStringLiteral("，商是人数，余数是剩下的个数。两个空用逗号隔开。");
        f.level = 4;
        break;
    default: {
        // Boats: the remainder needs one more boat.
        f.stem = num(a) + QStringLiteral("个同学去划船，每条船最多坐") + num(b) + QStringLiteral("人，至少需要{}条船。");
        // The leftover pupils need a boat of their own: 23 pupils in boats of 4 fill 5 boats with
        // 3 left over, so 6 boats. The bare quotient q is the first wrong answer.
        f.answer = num(q + 1);
        f.wrong = {num(q), num(q + 2), num(rest)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("剩下的") + num(rest) + QStringLiteral("人也要坐一条船，所以商要加1。");
        f.level = 5;
    }
    }
    return f;
}

// Written multiplication: a multi-digit number times a one-digit or two-digit number.
// Estimating a product of two two-digit numbers: each factor taken as its nearest whole ten.
Fact estimateProduct(Random &r)
{
    // Both factors are two-digit numbers from 11 up.
    long long a = r.rnd(11, 100), b = r.rnd(11, 100);
    // Ones digits 0 and 5 are moved up by one (20 to 21, 15 to 16), so each factor has a clear
    // nearest ten and is never a whole ten already. The largest draw, 99, needs no step.
    while (a % 10 == 0 || a % 10 == 5)
        ++a;
    while (b % 10 == 0 || b % 10 == 5)
        ++b;
    // Rounds to the nearest ten: 47 gives 52/10·10 = 50 and 43 gives 48/10·10 = 40.
    const long long ra = (a + 5) / 10 * 10, rb = (b + 5) / 10 * 10;
    Fact f;
    f.level = 3;
    switch (r.below(5)) {
    case 4: {
        // Both factors rounded the same way tell whether the product is above or below the estimate.
        const bool down = a % 10 < 5 && b % 10 < 5, up = a % 10 > 5 && b % 10 > 5;
        if (!down && !up)
            return estimateProduct(r);
        f.stem = QStringLiteral("估一估，") + times(a, b) + QStringLiteral("的积{}") + times(ra, rb) + QStringLiteral("的积。（填“大于”或“小于”）");
        // The choice and true/false forms use the stem without the bracketed "fill in"
        // instruction.
        f.choiceStem = QStringLiteral("估一估，") + times(a, b) + QStringLiteral("的积{}") + times(ra, rb) + QStringLiteral("的积。");
        f.judgeStem = f.choiceStem;
        f.answer = down ? QStringLiteral("大于") : QStringLiteral("小于");
        f.wrong = {down ? QStringLiteral("小于") : QStringLiteral("大于")};
        f.hint = QStringLiteral("两个因数都看大了，积就估大了；都看小了，积就估小了。");
        f.level = 4;
        break;
    }
    case 3: {
        // Is the money enough? The estimate decides, the exact product confirms.
        const long long money = ra * rb;
        f.stem = QStringLiteral("每本故事书") + num(a) + QStringLiteral("元，买") + num(b) + QStringLiteral("本，带") + num(money) + QStringLiteral("元{}。（填“够”或“不够”）");
        f.choiceStem = QStringLiteral("每本故事书") + num(a) + QStringLiteral("元，买") + num(b) + QStringLiteral("本，带") + num(money) + QStringLiteral("元{}。");
        f.judgeStem = f.choiceStem;
        f.answer = a * b <= money ? QStringLiteral("够") : QStringLiteral("不够");
        f.wrong = {a * b <= money ? QStringLiteral("不够") : QStringLiteral("够")};
        f.hint = QStringLiteral("估一估：") + num(a) + QStringLiteral("×") + num(b) + QStringLiteral("比") + num(ra) + QStringLiteral("×") + num(rb)
                 + QStringLiteral("大还是小？再和带的钱比一比。");
        f.level = 4;
        break;
    }
    case 0:
        f.stem = QStringLiteral("估算：") + times(a, b) + QStringLiteral("≈{}");
        f.answer = num(ra * rb);
        // The wrong answers are the exact product, an estimate ten times too large, and an
        // estimate with the first factor rounded one ten too high.
        f.wrong = {num(a * b), num(ra * rb * 10), num((ra + 10) * rb)};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("把") + num(a) + QStringLiteral("看作") + num(ra) + QStringLiteral("，把") + num(b) + QStringLiteral("看作") + num(rb) + QStringLiteral("，再口算。");
        break;
    case 1: {
        f.stem = QStringLiteral("一本故事书") + num(a) + QStringLiteral("元，学校买") + num(b) + QStringLiteral("本，大约要{}元。");
        f.answer = num(ra * rb);
        f.wrong = {num(a * b), num(ra + rb), num(ra * rb / 10)};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("把两个数都看作和它接近的整十数，再算。");
        break;
    }
    default: {
        // Both factors lie between 11 and 99, so p is between 121 and 9801, and the digit count is
        // always 3 or 4.
        const long long p = a * b;
        f.stem = times(a, b) + QStringLiteral("的积是{}位数。");
        f.answer = num(p >= 1000 ? 4 : 3);
        f.wrong = {num(p >= 1000 ? 3 : 4), QStringLiteral("2"), QStringLiteral("5")};
        f.hint = QStringLiteral("先估一估：") + num(ra) + QStringLiteral("×") + num(rb) + QStringLiteral("大约是") + num(ra * rb) + QStringLiteral("，再想一想积是几位数。");
    }
    }
    // Every case except the retry returns through this shared removal of duplicates and of the
    // answer.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// A factor ending in 0 is worked without its zeros, which go back on the product: 30×8 is 3×8
// with one 0 added.
QString zerosHint(long long a, long long b)
{
    // Strips the trailing zeros of both factors and counts them: 30×8 becomes 3×8 with one zero,
    // 300×40 becomes 3×4 with three. Both factors must be non-zero, because 0 stays 0 under /10
    // and the loop would not end.
    int zeros = 0;
    for (; a % 10 == 0; a /= 10)
        ++zeros;
    for (; b % 10 == 0; b /= 10)
        ++zeros;
    return QStringLiteral("先算") + times(a, b) + QStringLiteral("，再在积的末尾添上") + num(zeros) + QStringLiteral("个0。");
}

Fact multiply(Random &r, const TopicContext &c)
{
    // Estimating sections in volumes 6 to 8 that are not about division get two-digit estimates
    // from estimateProduct.
    if (c.sectionAbout({u"估算"}) && c.volume >= 6 && c.volume <= 8 && !c.sectionAbout({u"除"}))
        return estimateProduct(r);
    // twoDigit holds from volume 6 on, or when the unit names a two- or three-digit multiplier,
    // unless the unit also mentions 一位数. threeDigit adds a three-digit first factor.
    const bool twoDigit = (c.volume >= 6 || c.about({u"两位数乘两位数", u"两位数乘", u"乘两位数", u"三位数乘"})) && !c.about({u"一位数"});
    const bool threeDigit = twoDigit && (c.volume >= 7 || c.about({u"三位数乘两位数", u"三位数乘"}));
    long long a, b;
    // An estimating section rounds the factors first: 298×41 is about 300×40.
    if (c.sectionAbout({u"估算"}) && r.below(2)) {
        const long long x = r.rnd(101, 1000), y = twoDigit ? r.rnd(11, 100) : r.rnd(3, 10);
        // x is rounded to the nearest hundred and y to the nearest ten only when it has two
        // digits: 298 gives 348/100·100 = 300, and 41 gives 40.
        const long long rx = (x + 50) / 100 * 100, ry = twoDigit ? (y + 5) / 10 * 10 : y;
        // Draws that end in 50 or 00, or a two-digit y ending in 5 or 0, are redrawn by calling
        // multiply again. That call draws below(2) afresh, so it may produce an exact question
        // instead.
        if (x % 100 == 50 || x % 100 == 0 || (twoDigit && (y % 10 == 5 || y % 10 == 0)))
            return multiply(r, c);
        Fact f;
        f.stem = r.below(2) ? QStringLiteral("估一估：") + times(x, y) + QStringLiteral("的积大约是{}。")
                            : (twoDigit ? QStringLiteral("体育场每排有") + num(x) + QStringLiteral("个座位，一共有") + num(y) + QStringLiteral("排，大约能坐{}人。")
                                        : QStringLiteral("一台电风扇") + num(x) + QStringLiteral("元，买") + num(y) + QStringLiteral("台大约需要{}元。"));
        f.answer = num(rx * ry);
        // The wrong answers are an estimate ten times too large, one with x a hundred too high,
        // and one with y a step too high: ten for a two-digit y, one for a one-digit y.
        f.wrong = {num(rx * ry * 10), num((rx + 100) * ry), num(rx * (ry + (twoDigit ? 10 : 1)))};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("把") + num(x) + QStringLiteral("看作") + num(rx) + (twoDigit ? QStringLiteral("，把") + num(y) + QStringLiteral("看作") + num(ry) : QString())
                 + QStringLiteral("，再口算。");
        f.level = 3;
        return f;
    }
    // A 笔算 section works on the page; whole tens and hundreds belong to the 口算 sections.
    const int kind = c.sectionAbout({u"笔算"}) ? 3 + r.below(7) : c.sectionAbout({u"口算"}) ? 0 : r.below(10);
    // A section of two-digit (or three-digit) times one-digit numbers keeps its first factor's size.
    const bool twoByOne = !twoDigit && c.sectionAbout({u"两位数乘一位数"});
    const bool threeByOne = !twoDigit && c.sectionAbout({u"三位数乘一位数"});
    // Mental two-digit by one-digit work such as 23×3: a runs from 11 to 49 with whole tens moved
    // off by one (20 becomes 21), and b runs from 2 to 4.
    if (kind < 3 && twoByOne) {
        // Mental: tens and ones multiplied apart, 23×3.
        a = r.rnd(11, 50);
        if (a % 10 == 0)
            ++a;
        b = r.rnd(2, 5);
    } else if (kind < 3) {
        // Mental: whole tens and hundreds.
        a = r.rnd(1, 10) * (r.below(2) ? 10 : 100);
        b = twoDigit ? r.rnd(1, 10) * 10 : r.rnd(2, 10);
    } else if (threeDigit) {
        a = r.rnd(101, 1000);
        b = r.rnd(11, 100);
    } else if (twoDigit) {
        a = r.rnd(11, 100);
        b = r.rnd(11, 100);
    } else {
        // The first factor has two or three digits. A two-by-one section forces two digits and a
        // three-by-one section forces three; if both names match, three digits win.
        a = (r.below(2) || twoByOne) && !threeByOne ? r.rnd(11, 100) : r.rnd(101, 1000);
        b = r.rnd(2, 10);
    }
    Fact f;
    f.answer = num(a * b);
    f.wrong = nearWrongs(r, a * b, 2, 1);
    // The extra wrong answer adds a to the product when b has two digits, and otherwise adds ten
    // times b: for 23×4 = 92 it is 92 + 40 = 132.
    f.wrong << num(a * b + (b > 9 ? a : 10 * b));
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    // Mental questions are level 2, written one-digit multipliers level 3, and two-digit
    // multipliers level 4. The price story raises its own level to 4.
    f.level = kind < 3 ? 2 : (twoDigit ? 4 : 3);
    if (kind == 9) {
        // A thing whose price fits the number: a box of crayons costs tens of yuan, a bicycle hundreds.
        const QString item = a <= 30    ? pickText(r, {QStringLiteral("每盒彩笔"), QStringLiteral("每箱牛奶"), QStringLiteral("每套故事书")})
                             : a <= 100 ? pickText(r, {QStringLiteral("每箱牛奶"), QStringLiteral("每套故事书"), QStringLiteral("每个书包")})
                             : a <= 600 ? pickText(r, {QStringLiteral("每辆自行车"), QStringLiteral("每台电风扇"), QStringLiteral("每套桌椅")})
                                        : pickText(r, {QStringLiteral("每台电视机"), QStringLiteral("每台电脑"), QStringLiteral("每台空调")});
        f.stem = item + num(a) + QStringLiteral("元，买") + num(b) + QStringLiteral("个这样的东西一共要{}元。");
        // The phrase in the stem is replaced by the measure word, the character after 每: 每台电脑
        // gives 台, so the stem reads 买3台.
        f.stem.replace(QStringLiteral("个这样的东西"), item.mid(1, 1));
        f.hint = QStringLiteral("单价×数量＝总价。");
        f.level = 4;
    } else {
        f.stem = times(a, b) + QStringLiteral("＝{}");
        // The hint follows the kind of question: splitting into tens and ones for mental
        // two-by-one work, the zeros rule when either factor ends in 0, and the column method
        // otherwise.
        f.hint = kind < 3 && twoByOne ? QStringLiteral("把") + num(a) + QStringLiteral("分成") + num(a / 10 * 10) + QStringLiteral("和") + num(a % 10)
                                            + QStringLiteral("，分别乘") + num(b) + QStringLiteral("，再把两个积相加。")
                 : a % 10 == 0 || b % 10 == 0 ? zerosHint(a, b)
                          : QStringLiteral("相同数位对齐，用一个因数每一位上的数分别去乘另一个因数，再把积相加。");
    }
    return f;
}

// Written division: one-digit or two-digit divisors, exact or with a remainder.
Fact divide(Random &r, const TopicContext &c)
{
    // A two-digit divisor is used from volume 7 on, or when the unit names a two-digit divisor.
    const bool twoDigit = c.volume >= 7 || c.about({u"除数是两位数", u"两位数的除法", u"除以两位数"});
    // "两位数除以一位数" divides two-digit numbers, "三位数除以一位数" three-digit ones.
    const bool twoDigitDividend = c.sectionAbout({u"两位数除以"}) && !c.sectionAbout({u"三位数除以"});
    const bool threeDigitDividend = c.sectionAbout({u"三位数除以"}) && !c.sectionAbout({u"两位数除以", u"两、三位数"});
    // These values are always overwritten by the loop. If all 60 tries are rejected, the last draw
    // is used as it stands.
    long long b = 2, q = 2, a = 4;
    // A 口算 section divides mentally, whole tens and hundreds within a thousand.
    const bool mental = c.sectionAbout({u"口算"});
    // Mental sections pick from kinds 0, 1, 2, 7 and 8. Written sections get 3–9 and others 0–9;
    // kind 9 is a division with a remainder and kind 8 a sharing story.
    const int kind = mental ? pick(r, QList<int>{0, 1, 2, 7, 8}) : c.sectionAbout({u"笔算"}) ? 3 + r.below(7) : r.below(10);
    for (int tries = 0; tries < 60; ++tries) {
        if (kind < 3) {
            // Mental work divides by a one-digit divisor or by a whole ten, with a quotient that
            // is one digit, or a whole ten or hundred when the divisor has one digit: b = 4 with q
            // = 30 gives 120÷4.
            b = twoDigit ? r.rnd(2, 10) * 10 : r.rnd(2, 10);
            q = r.rnd(2, 10) * (twoDigit ? 1 : (r.below(2) ? 10 : 100));
        } else if (twoDigit) {
            // Two-digit divisors are 11 to 99. The quotient reaches up to 99 from volume 8 on and
            // stays below 40 before that.
            b = r.rnd(11, 100);
            q = r.rnd(2, c.volume >= 8 ? 100 : 40);
        } else {
            b = r.rnd(2, 10);
            // One-digit divisors. A 两位数除以 section keeps the quotient below 50, so the dividend can
            // stay under 100.
            q = twoDigitDividend ? r.rnd(2, 50) : r.rnd(11, 250);
        }
        // "商中间有0" and "商末尾有0" divide to such quotients (105, 302; 30, 450).
        const bool zeroInside = c.sectionAbout({u"商中间有0"}) || (c.sectionAbout({u"商中间或末尾有0"}) && r.below(2));
        const bool zeroAtEnd = !zeroInside && c.sectionAbout({u"商末尾有0", u"商中间或末尾有0"});
        if (!twoDigit && zeroInside)
            q = r.rnd(1, 10) * 100 + r.rnd(1, 10);
        else if (!twoDigit && zeroAtEnd)
            q = r.rnd(1, 100) * 10;
        a = b * q;
        // With a remainder the dividend grows by less than b.
        const long long most = a + (kind == 9 ? b - 1 : 0);
        // Quotients with zeros come from dividends of three digits.
        if ((twoDigitDividend && (a < 10 || most > 99)) || ((threeDigitDividend || zeroInside || zeroAtEnd) && (a < 100 || most > 999)))
            continue;
        // Mental one-digit division redraws q as one digit, possibly times 10, and times 10 again
        // when b ≤ 4. This discards any zero-quotient choice, and a product above 999 is rejected
        // on the next check.
        if (mental && !twoDigit && (kind >= 3 || a > 999))
            q = r.rnd(2, 10) * (r.below(2) ? 10 : 1) * (b <= 4 && r.below(2) ? 10 : 1), a = b * q;
        if (mental && !twoDigit && a > 999)
            continue;
        break;
    }
    Fact f;
    if (kind == 9) {
        // The remainder is 1…b−1 and is shown in the stem, so only the quotient is asked.
        const long long rest = r.rnd(1, int(b));
        f.stem = over(a + rest, b) + QStringLiteral("＝{}……") + num(rest);
        f.answer = num(q);
        f.wrong = nearWrongs(r, q, 3, 1);
        f.hint = QStringLiteral("试商时把除数看作整十数，余数要比除数小。");
        f.level = 5;
        return f;
    }
    // Only half of the mental one-digit kind-7 questions take this wording. The other half, and
    // all two-digit ones, fall to the bare division in the else branch.
    if (kind == 7 && !twoDigit && r.below(2)) {
        // The same division asked through its parts, or as "how many times".
        f.stem = r.below(2) ? QStringLiteral("被除数是") + num(a) + QStringLiteral("，除数是") + num(b) + QStringLiteral("，商是{}。")
                            : num(a) + QStringLiteral("是") + num(b) + QStringLiteral("的{}倍。");
        f.hint = QStringLiteral("用除法计算：") + over(a, b) + QStringLiteral("。");
        f.level = 3;
    } else if (kind == 8) {
        f.stem = QStringLiteral("学校买来") + num(a) + QStringLiteral("本练习本，平均分给") + num(b) + QStringLiteral("个班，每班分到{}本。");
        f.hint = QStringLiteral("平均分，用除法：") + over(a, b) + QStringLiteral("。");
        f.level = 4;
    } else {
        f.stem = over(a, b) + QStringLiteral("＝{}");
        f.hint = kind < 3 ? QStringLiteral("想乘法：") + num(b) + QStringLiteral("乘几等于") + num(a) + QStringLiteral("？")
                          : QStringLiteral("从被除数的高位除起，除到哪一位就把商写在哪一位上面，不够商1就写0。");
        // Mental division is level 2, written division level 3, and written division by a
        // two-digit divisor level 4.
        f.level = kind < 3 ? 2 : 3 + twoDigit;
    }
    f.answer = num(q);
    f.wrong = nearWrongs(r, q, 2, 1);
    // q·10 is added as a wrong answer because it catches an extra zero in the quotient.
    f.wrong << num(q * 10);
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact timesAsMany(Random &r, const TopicContext &)
{
    // Both the base number a and the multiple k are 2…9, so every product stays inside the tables.
    const int a = r.rnd(2, 10), k = r.rnd(2, 10);
    Fact f;
    switch (r.below(4)) {
    case 0:
        f.stem = num(a * k) + QStringLiteral("是") + num(a) + QStringLiteral("的{}倍。");
        f.answer = num(k);
        f.wrong = nearWrongs(r, k, 2, 1);
        // a·k − a is the difference between the two numbers, which a pupil might give instead of
        // how many times one is the other.
        f.wrong << num(a * k - a);
        f.hint = QStringLiteral("求一个数是另一个数的几倍，用除法：") + over(a * k, a) + QStringLiteral("。");
        f.level = 2;
        break;
    case 1:
        f.stem = num(a) + QStringLiteral("的") + num(k) + QStringLiteral("倍是{}。");
        f.answer = num(a * k);
        // The wrong answers are the sum, one a too many and one a too few: 4 and 3 give 7, 16 and
        // 8 against the answer 12.
        f.wrong = {num(a + k), num(a * k + a), num(a * k - a)};
        f.hint = QStringLiteral("求一个数的几倍是多少，用乘法：") + times(a, k) + QStringLiteral("。");
        f.level = 2;
        break;
    case 2: {
        const QString n1 = childName(r);
        f.stem = QStringLiteral("白兔有") + num(a) + QStringLiteral("只，黑兔的只数是白兔的") + num(k) + QStringLiteral("倍，黑兔有{}只。");
        f.answer = num(a * k);
        f.wrong = {num(a + k), num(a * k + a), num(a * k - 1)};
        f.hint = QStringLiteral("黑兔有") + num(k) + QStringLiteral("个") + num(a) + QStringLiteral("只。");
        f.level = 3;
        Q_UNUSED(n1);
        break;
    }
    default:
        f.stem = QStringLiteral("红花有") + num(a * k) + QStringLiteral("朵，黄花有") + num(a) + QStringLiteral("朵，红花的朵数是黄花的{}倍。");
        f.answer = num(k);
        f.wrong = nearWrongs(r, k, 2, 1);
        f.wrong << num(a * k - a);
        f.hint = QStringLiteral("看") + num(a * k) + QStringLiteral("里面有几个") + num(a) + QStringLiteral("。");
        f.level = 4;
    }
    // Removing duplicates and the answer matters for near values around a small k, which can equal
    // a·k − a.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Mixed operations in the order the rules give: brackets first, then × and ÷, then ＋ and －.
// Expressions with square brackets round a bracketed part: the small brackets first, then the
// square ones, then what is outside.
Fact squareBrackets(Random &r)
{
    const QString open = QStringLiteral("［"), close = QStringLiteral("］");
    // Each try draws new numbers, and each kind rejects draws that give a negative or inexact
    // step. After 200 failed tries an empty Fact is returned.
    for (int tries = 0; tries < 200; ++tries) {
        const int a = r.rnd(2, 100), b = r.rnd(2, 60), d = r.rnd(2, 30), e = r.rnd(2, 10);
        QString text;
        long long v = 0;
        const int kind = r.below(6);
        switch (kind) {
        case 0: // a×［b－(d＋e)］
            // The square bracket must stay positive, and a is kept at 30 or below:
            // 12×［40－（9＋6）］＝12×25＝300.
            if (b <= d + e || a > 30) continue;
            text = num(a) + QStringLiteral("×") + open + num(b) + QStringLiteral("－（") + num(d) + QStringLiteral("＋") + num(e) + QStringLiteral("）") + close;
            v = static_cast<long long>(a) * (b - d - e);
            break;
        case 1: // ［a＋(b－d)］÷e
            // b − d must be positive and the bracket total must divide exactly by e.
            if (b <= d || (a + b - d) % e) continue;
            text = open + num(a) + QStringLiteral("＋（") + num(b) + QStringLiteral("－") + num(d) + QStringLiteral("）") + close + QStringLiteral("÷") + num(e);
            v = (a + b - d) / e;
            break;
        case 2: { // q·(b－d)·e÷［(b－d)×e］
            // The dividend is built as q·(b−d)·e, so the quotient is exactly q, and the divisor in
            // the square bracket is capped at 60.
            if (b <= d || (b - d) * e > 60) continue;
            const long long q = r.rnd(2, 20);
            text = num(q * (b - d) * e) + QStringLiteral("÷") + open + QStringLiteral("（") + num(b) + QStringLiteral("－") + num(d) + QStringLiteral("）×") + num(e) + close;
            v = q;
            break;
        }
        case 3: // a－［b＋d×e］
            // The first number is a·5, kept at least as large as the bracket, so the result is
            // never negative.
            if (a * 5 < b + d * e) continue;
            text = num(a * 5) + QStringLiteral("－") + open + num(b) + QStringLiteral("＋") + num(d) + QStringLiteral("×") + num(e) + close;
            v = a * 5 - (b + d * e);
            break;
        case 4: // ［(a＋b)×e－d］×2
            text = open + QStringLiteral("（") + num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("）×") + num(e) + QStringLiteral("－") + num(d) + close + QStringLiteral("×2");
            // This kind has no check of its own. A draw such as a = b = 2, e = 2, d = 20 gives (8
            // − 20)×2 = −24 and is rejected by the range check below.
            v = ((a + b) * e - d) * 2;
            break;
        default: { // which part comes first
            Fact f;
            // The inner number is written as b + d + e, so the bracket equals a×b. The question
            // asks which step comes first, and the answer is the small bracket d＋e.
            text = num(a) + QStringLiteral("×") + open + num(b + d + e) + QStringLiteral("－（") + num(d) + QStringLiteral("＋") + num(e) + QStringLiteral("）") + close;
            f.stem = QStringLiteral("计算") + text + QStringLiteral("时，第一步算{}。");
            f.answer = num(d) + QStringLiteral("＋") + num(e);
            f.wrong = {num(a) + QStringLiteral("×") + num(b + d + e), num(b + d + e) + QStringLiteral("－") + num(d)};
            f.forms = FormChoice | FormJudge;
            f.hint = QStringLiteral("有中括号的，先算小括号里面的，再算中括号里面的，最后算中括号外面的。");
            f.level = 2;
            return f;
        }
        }
        // Results below zero or above 100000 are redrawn.
        if (v < 0 || v > 100000)
            continue;
        Fact f;
        f.stem = text + QStringLiteral("＝{}");
        f.answer = num(v);
        f.wrong = nearWrongs(r, v, 3, 0);
        f.hint = QStringLiteral("先算小括号里面的，再算中括号里面的，最后算中括号外面的。");
        // Kinds 0 and 1 are level 3; kinds 2 to 4, which divide by or multiply a bracket, are
        // level 4.
        f.level = 3 + (kind >= 2);
        return f;
    }
    return {};
}

Fact mixed(Random &r, const TopicContext &c)
{
    // Square-bracket sections are handled entirely by squareBrackets.
    if (c.sectionAbout({u"中括号"}))
        return squareBrackets(r);
    // From volume 7 on the numbers are larger: a up to 199, b up to 39 and d up to 29.
    const bool upper = c.volume >= 7;
    // A section of brackets has them in every expression; one without brackets has none.
    const bool noBrackets = c.sectionAbout({u"不含括号", u"没有括号", u"无括号", u"先乘除后加减", u"同级"});
    const bool brackets = !noBrackets && c.sectionAbout({u"括号"});
    for (int tries = 0; tries < 200; ++tries) {
        const int a = r.rnd(2, upper ? 200 : 60), b = r.rnd(2, upper ? 40 : 10), d = r.rnd(2, upper ? 30 : 10);
        QString text;
        long long v = 0;
        QString hint;
        // Lower grades meet a×(b－c) too once brackets are the section's idea.
        const int kind = r.below(upper || brackets ? 6 : 4);
        const bool hasBrackets = kind == 2 || kind == 3 || kind == 5;
        // A draw that breaks the section's bracket rule is thrown away, so a lower no-bracket
        // section keeps only kinds 0 and 1.
        if ((brackets && !hasBrackets) || (noBrackets && hasBrackets))
            continue;
        switch (kind) {
        case 0: text = num(a) + QStringLiteral("＋") + times(b, d); v = a + b * d; hint = QStringLiteral("先算乘法，再算加法。"); break;
        case 1:
            // a must divide exactly by d, for example 30－48÷8＝24.
            if (a % d) continue;
            text = num(b * 10) + QStringLiteral("－") + over(a, d); v = b * 10 - a / d; hint = QStringLiteral("先算除法，再算减法。"); break;
        case 2: text = QStringLiteral("（") + num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("）×") + num(d); v = (a + b) * d; hint = QStringLiteral("有小括号的，先算小括号里面的。"); break;
        case 3:
            // The bracket must be positive and divide exactly by d.
            if (a <= b || (a - b) % d) continue;
            text = QStringLiteral("（") + num(a) + QStringLiteral("－") + num(b) + QStringLiteral("）÷") + num(d); v = (a - b) / d; hint = QStringLiteral("先算小括号里的减法，再算除法。"); break;
        case 4: {
            const int e = r.rnd(2, 10);
            // The product must divide exactly by e before d is added.
            if ((a * b) % e) continue;
            text = times(a, b) + QStringLiteral("÷") + num(e) + QStringLiteral("＋") + num(d); v = a * b / e + d; hint = QStringLiteral("先从左往右算乘除，再算加法。"); break;
        }
        default: {
            const int e = r.rnd(2, 10);
            // The bracket is written as (b + e) − e, so it always equals b and v is simply a·b.
            text = num(a) + QStringLiteral("×") + QStringLiteral("（") + num(b + e) + QStringLiteral("－") + num(e) + QStringLiteral("）"); v = static_cast<long long>(a) * b;
            hint = QStringLiteral("先算括号里面的，再算括号外面的。"); break;
        }
        }
        if (v < 0)
            continue;
        // Before written multiplication ("表内"), every product and quotient stays inside the tables.
        if (c.sectionAbout({u"表内"})
            && ((kind == 0 && (b > 9 || d > 9)) || (kind == 2 && (a + b > 9 || d > 9)) || (kind == 3 && (d > 9 || (a - b) / d > 9))
                || (kind == 4 && (a > 9 || b > 9)) || (kind == 5 && (a > 9 || b > 9))))
            continue;
        Fact f;
        f.stem = text + QStringLiteral("＝{}");
        f.answer = num(v);
        f.wrong = nearWrongs(r, v, 3, 0);
        f.hint = hint;
        f.level = upper ? 4 : 3;
        return f;
    }
    // If 200 draws all fail, a plain times-table question is given instead.
    return timesTable(r, c);
}

Fact laws(Random &r, const TopicContext &)
{
    Fact f;
    switch (r.below(6)) {
    case 0: {
        // a is a multiple of 25, so the hint can pair it with 4 to reach a round number: 75×k×4
        // becomes 300×k.
        const int a = r.rnd(1, 10) * 25, k = r.rnd(2, 40);
        f.stem = num(a) + QStringLiteral("×") + num(k) + QStringLiteral("×4＝{}");
        f.answer = num(a * k * 4);
        f.hint = QStringLiteral("用乘法交换律和结合律，先算") + num(a) + QStringLiteral("×4。");
        f.level = 3;
        break;
    }
    case 1: {
        // b is one less than a whole hundred (99, 199, …), so a×b＋a is a×(b＋1):
        // 37×199＋37＝37×200＝7400.
        const int a = r.rnd(11, 99), b = r.rnd(1, 10) * 100 - 1;
        f.stem = num(a) + QStringLiteral("×") + num(b) + QStringLiteral("＋") + num(a) + QStringLiteral("＝{}");
        f.answer = num(a * (b + 1));
        f.hint = QStringLiteral("用乘法分配律：") + num(a) + QStringLiteral("×（") + num(b) + QStringLiteral("＋1）。");
        f.level = 4;
        break;
    }
    case 2: {
        // d is chosen so that b＋d＝100, and the answer is a＋100.
        const int a = r.rnd(101, 999), b = r.rnd(11, 99), d = 100 - b;
        f.stem = num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("＋") + num(d) + QStringLiteral("＝{}");
        f.answer = num(a + 100);
        f.hint = QStringLiteral("用加法结合律，先算") + num(b) + QStringLiteral("＋") + num(d) + QStringLiteral("＝100。");
        f.level = 2;
        break;
    }
    case 3: {
        const int a = r.rnd(12, 99), b = r.rnd(2, 9), d = r.rnd(2, 9);
        f.stem = num(a) + QStringLiteral("×（") + num(b) + QStringLiteral("＋") + num(d) + QStringLiteral("）＝") + num(a)
                 + QStringLiteral("×") + num(b) + QStringLiteral("＋{}×") + num(d);
        // The blank stands for the repeated factor a in the distributive law.
        f.answer = num(a);
        f.wrong = {num(b), num(d), num(a + 1)};
        f.hint = QStringLiteral("乘法分配律：(a＋b)×c＝a×c＋b×c。");
        f.level = 2;
        break;
    }
    case 4: {
        const int a = r.rnd(101, 999), b = r.rnd(11, 99), d = r.rnd(11, 99);
        f.stem = num(a) + QStringLiteral("－") + num(b) + QStringLiteral("－") + num(d) + QStringLiteral("＝") + num(a)
                 + QStringLiteral("－（") + num(b) + QStringLiteral("＋{}）");
        // The blank is the second number subtracted. a − b − d is offered as a wrong answer
        // because it is the value of the expression, not the missing number.
        f.answer = num(d);
        f.wrong = {num(b), num(a - b - d), num(d + 1)};
        f.hint = QStringLiteral("连续减去两个数，等于减去这两个数的和。");
        f.level = 3;
        break;
    }
    default: {
        const int k = r.rnd(2, 30);
        // The second factor is 8·k, so the product is 1000·k: k = 3 gives 125×24 = 3000.
        f.stem = QStringLiteral("125×") + num(8 * k) + QStringLiteral("＝{}");
        f.answer = num(1000 * k);
        f.hint = QStringLiteral("把") + num(8 * k) + QStringLiteral("看成8×") + num(k) + QStringLiteral("，先算125×8＝1000。");
        f.level = 5;
    }
    }
    // Cases that set no wrong answers of their own get near values around the numeric answer.
    if (f.wrong.isEmpty())
        f.wrong = nearWrongs(r, f.answer.toLongLong(), 3, 0);
    return f;
}

bool isPrime(int n)
{
    // Trial division by every d with d·d ≤ n; numbers below 2 are not prime.
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

int divisorCount(int n)
{
    int count = 0;
    // Counts every divisor from 1 to n; n ≤ 0 gives 0.
    for (int d = 1; d <= n; ++d)
        count += n % d == 0;
    return count;
}

// Questions of a section about primes and composites: sorting numbers, counting the primes
// below a bound, the smallest of each, odd numbers that are not prime.
Fact primes(Random &r)
{
    Fact f;
    switch (r.below(5)) {
    case 0: {
        // n is at least 4, so it is always either prime or composite, never 1.
        const int n = r.rnd(4, 100);
        f.stem = num(n) + QStringLiteral("是{}（填“质数”或“合数”）。");
        f.choiceStem = num(n) + QStringLiteral("是{}。");
        f.judgeStem = num(n) + QStringLiteral("是{}。");
        f.answer = isPrime(n) ? QStringLiteral("质数") : QStringLiteral("合数");
        f.wrong = {isPrime(n) ? QStringLiteral("合数") : QStringLiteral("质数")};
        f.hint = QStringLiteral("找一找") + num(n) + QStringLiteral("除了1和它本身，还有没有别的因数。");
        f.level = 3;
        break;
    }
    case 1: {
        // The count includes the bound itself: for 10 the primes are 2, 3, 5 and 7, so the answer
        // is 4.
        const int bound = pick(r, QList<int>{10, 20, 30, 50});
        int count = 0;
        for (int n = 2; n <= bound; ++n)
            count += isPrime(n);
        f.stem = num(bound) + QStringLiteral("以内的质数有{}个。");
        f.answer = num(count);
        f.wrong = nearWrongs(r, count, 3, 1);
        f.hint = QStringLiteral("从2开始，一个一个地看：只有1和它本身两个因数的数是质数。");
        f.level = 4;
        break;
    }
    case 2: {
        const bool prime = r.below(2);
        f.stem = prime ? QStringLiteral("最小的质数是{}。") : QStringLiteral("最小的合数是{}。");
        f.answer = prime ? QStringLiteral("2") : QStringLiteral("4");
        // 1 is offered as a wrong answer because it is neither prime nor composite.
        f.wrong = {QStringLiteral("1"), prime ? QStringLiteral("3") : QStringLiteral("6"), prime ? QStringLiteral("4") : QStringLiteral("2")};
        f.hint = QStringLiteral("1既不是质数，也不是合数。");
        f.level = 2;
        break;
    }
    case 3: {
        // 2·k − 1 is always odd, so the stem's claim that n is odd holds. Some such n are prime
        // and others, like 9 or 15, are not.
        int n = r.rnd(5, 50) * 2 - 1;
        f.stem = num(n) + QStringLiteral("是奇数，它{}质数。");
        f.answer = isPrime(n) ? QStringLiteral("是") : QStringLiteral("不是");
        f.wrong = {isPrime(n) ? QStringLiteral("不是") : QStringLiteral("是")};
        f.forms = FormChoice | FormJudge | FormFill;
        f.hint = QStringLiteral("奇数不一定是质数：看") + num(n) + QStringLiteral("能不能被3、5、7整除。");
        f.level = 3;
        break;
    }
    default: {
        // Every number in the list is composite, which the stem states.
        const int n = pick(r, QList<int>{6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22});
        const int count = divisorCount(n);
        f.stem = num(n) + QStringLiteral("有{}个因数，所以它是合数。");
        f.answer = num(count);
        f.wrong = nearWrongs(r, count, 3, 1);
        f.hint = QStringLiteral("一对一对地找") + num(n) + QStringLiteral("的因数。");
        f.level = 3;
    }
    }
    return f;
}

// What a multiple and a factor are, finding the factors of a number, and which of four numbers is
// a multiple of 2, 3 or 5: the first sections of the unit, before primes and common factors.
Fact factorMeaning(Random &r, int mode /* 0 meaning, 1 finding factors, 2 multiples of `base` */, int base)
{
    Fact f;
    f.level = 2;
    const int a = r.rnd(2, 10), b = r.rnd(2, 10);
    const int n = pick(r, QList<int>{12, 15, 16, 18, 20, 24, 28, 30, 36, 40, 42, 45, 48});
    // Mode 0 draws kinds 0–3 and mode 1 kinds 4–6. Mode 2 gives base 3 kinds 7 or 8, and other
    // bases kind 7 or, twice as often, kind 9. So kind 9 only ever sees base 2 or 5.
    const int kind = mode == 0 ? r.below(4) : mode == 1 ? 4 + r.below(3) : base == 3 ? (r.below(2) ? 8 : 7) : pick(r, QList<int>{7, 9, 9});
    switch (kind) {
    case 9: {
        // What the signs of 2 and 5 say about the last digit.
        switch (r.below(3)) {
        case 0:
            f.stem = QStringLiteral("一个数既是2的倍数，又是5的倍数，它的个位上一定是{}。");
            f.answer = QStringLiteral("0");
            f.wrong = {QStringLiteral("5"), QStringLiteral("2")};
            break;
        case 1:
            f.stem = QStringLiteral("两位数中，最大的") + num(base) + QStringLiteral("的倍数是{}。");
            // The largest two-digit multiple is 95 for base 5 and 98 for base 2.
            f.answer = base == 5 ? QStringLiteral("95") : QStringLiteral("98");
            f.wrong = {QStringLiteral("99"), base == 5 ? QStringLiteral("90") : QStringLiteral("96"), QStringLiteral("100")};
            break;
        default:
            f.stem = QStringLiteral("三位数中，最小的") + num(base) + QStringLiteral("的倍数是{}。");
            f.answer = QStringLiteral("100");
            f.wrong = {QStringLiteral("101"), base == 5 ? QStringLiteral("105") : QStringLiteral("102"), QStringLiteral("110")};
        }
        f.hint = QStringLiteral("个位上是0、2、4、6、8的数是2的倍数；个位上是0或5的数是5的倍数。");
        f.level = 3;
        break;
    }
    case 8: {
        // The smallest digit that makes a three-digit number a multiple of 3.
        const int hi = r.rnd(1, 10), lo = r.rnd(0, 10);
        int d = 0;
        // Steps d up from 0 until the digit sum divides by 3, so d is at most 2: hi = 4 and lo = 7
        // sum to 11, giving d = 1 and 417.
        while ((hi + d + lo) % 3)
            ++d;
        f.stem = QStringLiteral("要使") + num(hi) + QStringLiteral("□") + num(lo) + QStringLiteral("是3的倍数，□里最小填{}。");
        f.answer = num(d);
        // d + 3 also makes a multiple of 3, but it is not the smallest digit that does.
        f.wrong = {num(d + 1), num(d + 3), num(d + 2)};
        f.hint = QStringLiteral("先算") + num(hi) + QStringLiteral("＋") + num(lo) + QStringLiteral("＝") + num(hi + lo) + QStringLiteral("，再看加上几是3的倍数。");
        f.level = 3;
        break;
    }
    case 0:
    case 1:
        // Kind 0 states the product and asks that it be called a multiple; kind 1 asks that the
        // factor be called a factor.
        f.stem = QStringLiteral("因为") + num(a) + QStringLiteral("×") + num(b) + QStringLiteral("＝") + num(a * b) + QStringLiteral("，所以")
                 + (kind == 0 ? num(a * b) + QStringLiteral("是") + num(a) : num(a) + QStringLiteral("是") + num(a * b)) + QStringLiteral("的{}。");
        f.answer = kind == 0 ? QStringLiteral("倍数") : QStringLiteral("因数");
        f.wrong = {kind == 0 ? QStringLiteral("因数") : QStringLiteral("倍数")};
        f.hint = QStringLiteral("积是因数的倍数，因数是积的因数。");
        f.level = 1;
        break;
    case 2:
        f.stem = num(a) + QStringLiteral("的最小倍数是{}。");
        f.answer = num(a);
        f.wrong = {QStringLiteral("1"), num(2 * a), QStringLiteral("0")};
        f.hint = QStringLiteral("一个数的最小倍数是它本身。");
        break;
    case 3:
        f.stem = num(a) + QStringLiteral("的倍数有{}个。");
        f.answer = QStringLiteral("无数");
        f.wrong = {num(a), QStringLiteral("10")};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("一个数的倍数的个数是无限的。");
        break;
    case 4: {
        const bool largest = r.below(2);
        // n comes from a list of composites, so n/2 is offered as a wrong answer for either the
        // largest or the smallest factor.
        f.stem = num(n) + (largest ? QStringLiteral("最大的因数是{}。") : QStringLiteral("最小的因数是{}。"));
        f.answer = largest ? num(n) : QStringLiteral("1");
        f.wrong = {largest ? QStringLiteral("1") : num(n), num(n / 2), QStringLiteral("2")};
        f.hint = QStringLiteral("一个数最小的因数是1，最大的因数是它本身。");
        f.level = 1;
        break;
    }
    default: {
        // One factor of n among three numbers that are not.
        QList<int> factorsOf, others;
        // Sorts 2…n−1 into proper factors and non-factors of n. Every listed n is composite, so
        // both lists have entries.
        for (int d = 2; d < n; ++d)
            (n % d == 0 ? factorsOf : others) << d;
        const int answer = pick(r, factorsOf);
        // Draws non-factors until three different ones are collected.
        while (f.wrong.size() < 3) {
            const QString w = num(pick(r, others));
            if (!f.wrong.contains(w))
                f.wrong << w;
        }
        if (kind == 5) {
            f.stem = QStringLiteral("下面各数中，是") + num(n) + QStringLiteral("的因数的是{}。");
            f.forms = FormChoice;
        } else {
            // Kind 6 uses the chosen factor to ask for its partner, replacing the non-factor wrong
            // answers with near values: n = 24 and answer 6 give 4.
            f.stem = num(answer) + QStringLiteral("是") + num(n) + QStringLiteral("的因数，") + num(n) + QStringLiteral("÷") + num(answer) + QStringLiteral("＝{}。");
            f.wrong = nearWrongs(r, n / answer, 3, 1);
            f.answer = num(n / answer);
            f.hint = QStringLiteral("一对一对地找因数：") + num(answer) + QStringLiteral("和") + num(n / answer) + QStringLiteral("都是") + num(n) + QStringLiteral("的因数。");
            f.level = 2;
            return f;
        }
        f.answer = num(answer);
        f.hint = QStringLiteral("用") + num(n) + QStringLiteral("除以这个数，能整除的就是它的因数。");
        f.level = 3;
        break;
    }
    case 7: {
        QList<int> multiples, others;
        // Collects the multiples and non-multiples of base between 11 and 199, from which one
        // right answer and three different wrong ones are drawn.
        for (int m = 11; m < 200; ++m)
            (m % base == 0 ? multiples : others) << m;
        f.stem = QStringLiteral("下面各数中，是") + num(base) + QStringLiteral("的倍数的是{}。");
        f.answer = num(pick(r, multiples));
        while (f.wrong.size() < 3) {
            const QString w = num(pick(r, others));
            if (!f.wrong.contains(w))
                f.wrong << w;
        }
        f.forms = FormChoice;
        f.hint = base == 3 ? QStringLiteral("把各位上的数加起来，和是3的倍数，这个数就是3的倍数。")
                           : base == 5 ? QStringLiteral("个位上是0或5的数是5的倍数。") : QStringLiteral("个位上是0、2、4、6、8的数是2的倍数。");
        break;
    }
    }
    return f;
}

Fact factors(Random &r, const TopicContext &c)
{
    // In a prime or composite section that is not about factorising, five draws in six go to
    // primes.
    if (c.sectionAbout({u"质数", u"合数"}) && !c.sectionAbout({u"分解"}) && r.below(6) != 0)
        return primes(r);
    // The first sections of the unit keep to their own idea.
    const bool threeSign = c.sectionAbout({u"3的倍数的特征"}) && !c.sectionAbout({u"2、5"});
    const bool twoFiveSign = c.sectionAbout({u"2、5的倍数的特征", u"2、5、3的倍数的特征"});
    // The first section of the unit: what factors and multiples are, before the signs of
    // divisibility, primes and common factors.
    const bool firstSection = c.sectionAbout({u"因数和倍数", u"因数与倍数", u"倍数与因数"}) && !c.sectionAbout({u"特征", u"质数", u"公", u"奇数", u"偶数"});
    // A meaning section always asks meanings; the first section of the unit asks them on two draws
    // in three.
    if (c.sectionAbout({u"倍数和因数的意义"}) || (firstSection && r.below(3) != 0))
        return factorMeaning(r, 0, 2);
    if (c.sectionAbout({u"找因数"}) && r.below(3))
        return factorMeaning(r, 1, 2);
    // Sign sections send half of their questions to the multiples choice; a 3 section uses base 3,
    // and the others use base 2 or 5.
    if ((threeSign || twoFiveSign) && r.below(2) == 0)
        return factorMeaning(r, 2, threeSign ? 3 : pick(r, QList<int>{2, 5}));
    Fact f;
    // The default 0–5 covers case 5, odd or even, which is the default branch; the overrides below
    // narrow kind to the section's own questions.
    int kind = r.below(6);
    // Factors and multiples come before their signs, primes and common factors: each section asks its own.
    if (threeSign)
        kind = 4;
    else if (c.sectionAbout({u"公因数", u"公倍数"}) && !c.sectionAbout({u"质数"}))
        kind = pick(r, QList<int>{1, 2, 10});
    else if (c.sectionAbout({u"倍数的特征"}))
        kind = pick(r, QList<int>{4, 4, 5, 9});
    else if (c.sectionAbout({u"因数和倍数", u"因数与倍数"}) && !c.sectionAbout({u"质数", u"特征", u"公"}))
        kind = pick(r, QList<int>{0, 6, 7, 8});
    switch (kind) {
    case 10: {
        // Common factors counted, and the least common multiple asked as "both multiples".
        const int g = r.rnd(2, 7), x = r.rnd(2, 6);
        int y = r.rnd(2, 7);
        // y is redrawn until it shares no factor with x and differs from it.
        while (gcd(x, y) != 1 || x == y)
            y = r.rnd(2, 7);
        if (r.below(2)) {
            // The common factors of g·x and g·y are exactly the factors of g, so they are counted
            // with divisorCount(g).
            const int common = divisorCount(g);
            f.stem = num(g * x) + QStringLiteral("和") + num(g * y) + QStringLiteral("的公因数一共有{}个。");
            f.answer = num(common);
            f.wrong = nearWrongs(r, common, 3, 1);
            f.hint = QStringLiteral("先找出") + num(g * x) + QStringLiteral("的因数，再看哪些也是") + num(g * y) + QStringLiteral("的因数。");
        } else {
            f.stem = QStringLiteral("既是") + num(g * x) + QStringLiteral("的倍数，又是") + num(g * y) + QStringLiteral("的倍数的数中，最小的是{}。");
            f.answer = num(g * x * y);
            f.wrong = {num(g * x * g * y), num(g), num(g * x * y * 2)};
            f.hint = QStringLiteral("这个数就是两个数的最小公倍数。");
        }
        f.level = 4;
        break;
    }
    case 9: {
        // Picking the multiple of 2, 5 or 3 among numbers, or what a multiple of both 2 and 5 ends in.
        if (r.below(3) == 0) {
            f.stem = QStringLiteral("既是2的倍数又是5的倍数的数，个位上一定是{}。");
            f.answer = QStringLiteral("0");
            f.wrong = {QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("0或5")};
            f.hint = QStringLiteral("2的倍数个位上是0、2、4、6、8，5的倍数个位上是0或5。");
            f.level = 2;
            break;
        }
        const int base = pick(r, QList<int>{2, 3, 5});
        // yes is moved up to the next multiple of base, so 99 with base 5 becomes 100.
        int yes = r.rnd(12, 100);
        while (yes % base != 0)
            ++yes;
        QStringList no;
        // Draws three different non-multiples of base between 11 and 99.
        while (no.size() < 3) {
            const int n = r.rnd(11, 100);
            if (n % base != 0 && !no.contains(num(n)))
                no << num(n);
        }
        f.stem = QStringLiteral("下面各数中，是") + num(base) + QStringLiteral("的倍数的是{}。");
        f.answer = num(yes);
        f.wrong = no;
        f.forms = FormChoice;
        f.hint = base == 2 ? QStringLiteral("看个位上是不是0、2、4、6、8。") : base == 5 ? QStringLiteral("看个位上是不是0或5。")
                                                                           : QStringLiteral("把各位上的数加起来，看和是不是3的倍数。");
        f.level = 2;
        break;
    }
    case 6: {
        const int a = r.rnd(2, 10), b = r.rnd(2, 10);
        const bool multiple = r.below(2);
        f.stem = num(a) + QStringLiteral("×") + num(b) + QStringLiteral("＝") + num(a * b) + QStringLiteral("，") + (multiple ? num(a * b) + QStringLiteral("是") + num(a) : num(a) + QStringLiteral("是") + num(a * b))
                 + QStringLiteral("的{}。");
        f.answer = multiple ? QStringLiteral("倍数") : QStringLiteral("因数");
        f.wrong = {multiple ? QStringLiteral("因数") : QStringLiteral("倍数")};
        f.hint = QStringLiteral("a×b＝c（a、b、c都是不为0的自然数），c是a和b的倍数，a和b是c的因数。");
        f.level = 1;
        break;
    }
    case 7: {
        const int n = r.rnd(6, 61);
        const bool largest = r.below(2);
        f.stem = num(n) + QStringLiteral("的") + (largest ? QStringLiteral("最大因数") : QStringLiteral("最小倍数")) + QStringLiteral("是{}。");
        f.answer = num(n);
        f.wrong = {QStringLiteral("1"), num(n * 2), num(n / 2)};
        f.hint = QStringLiteral("一个数的最大因数和最小倍数都是它本身。");
        f.level = 2;
        break;
    }
    case 8: {
        const int k = r.rnd(3, 10), bound = pick(r, QList<int>{30, 40, 50, 60});
        f.stem = num(bound) + QStringLiteral("以内（包括") + num(bound) + QStringLiteral("）") + num(k) + QStringLiteral("的倍数有{}个。");
        // Integer division counts the multiples up to and including the bound: 50/7 gives 7, the
        // multiples 7 to 49.
        f.answer = num(bound / k);
        f.wrong = nearWrongs(r, bound / k, 3, 1);
        f.hint = QStringLiteral("从") + num(k) + QStringLiteral("×1开始，一个一个地找，不要超过") + num(bound) + QStringLiteral("。");
        f.level = 3;
        break;
    }
    case 0: {
        const int n = pick(r, QList<int>{12, 16, 18, 20, 24, 28, 30, 32, 36, 40, 42, 45, 48, 50, 54, 60, 64, 72});
        const int count = divisorCount(n);
        f.stem = num(n) + QStringLiteral("一共有{}个因数。");
        f.answer = num(count);
        f.wrong = nearWrongs(r, count, 3, 1);
        f.hint = QStringLiteral("一对一对地找因数：1和") + num(n) + QStringLiteral("，……，不重复、不遗漏。");
        f.level = 3;
        break;
    }
    case 1: {
        // x can be 1 here, which makes the first number g itself, and the answer is then one of
        // the two numbers.
        const int g = r.rnd(2, 13), x = r.rnd(1, 8);
        int y = r.rnd(2, 9);
        while (gcd(x, y) != 1 || x == y)
            y = r.rnd(2, 9);
        f.stem = num(g * x) + QStringLiteral("和") + num(g * y) + QStringLiteral("的最大公因数是{}。");
        f.answer = num(g);
        // The wrong answers are the least common multiple, about half of g (at least 1), and the
        // first number itself.
        f.wrong = {num(g * x * y), num(g == 2 ? 1 : g / 2 > 1 ? g / 2 : 1), num(g * x)};
        f.hint = QStringLiteral("列出两个数的因数，找出公有的因数里最大的一个。");
        f.level = 4;
        break;
    }
    case 2: {
        const int g = r.rnd(1, 6), x = r.rnd(2, 8);
        int y = r.rnd(2, 9);
        while (gcd(x, y) != 1 || x == y)
            y = r.rnd(2, 9);
        f.stem = num(g * x) + QStringLiteral("和") + num(g * y) + QStringLiteral("的最小公倍数是{}。");
        f.answer = num(g * x * y);
        f.wrong = {num(g * x * g * y), num(g), num(g * x * y * 2)};
        f.hint = QStringLiteral("可以用大数的倍数去试，看哪个最先是小数的倍数。");
        f.level = 4;
        break;
    }
    case 3: {
        QList<int> composite, prime;
        // The lists start at 4, so 2 and 3 are never among the offered primes.
        for (int n = 4; n < 100; ++n)
            (isPrime(n) ? prime : composite) << n;
        const int p = pick(r, prime);
        QStringList wrong;
        while (wrong.size() < 3) {
            const int c = pick(r, composite);
            // Odd composites are accepted at once, while even ones get in only when below(3) is 0,
            // so the wrong answers are mostly odd and cannot be ruled out by the last digit alone.
            if (c % 2 && !wrong.contains(num(c)))
                wrong << num(c);
            else if (r.below(3) == 0 && !wrong.contains(num(c)))
                wrong << num(c);
        }
        f.stem = QStringLiteral("下面各数中，质数是{}。");
        f.answer = num(p);
        f.wrong = wrong;
        f.forms = FormChoice;
        f.hint = QStringLiteral("质数只有1和它本身两个因数。试一试能不能被3、7等数整除。");
        f.level = 4;
        break;
    }
    case 4: {
        const int base = threeSign ? 3 : twoFiveSign ? pick(r, QList<int>{2, 5}) : pick(r, QList<int>{2, 3, 5});
        int n = r.rnd(10, 200);
        const bool yes = r.below(2);
        // n is stepped up until whether it is a multiple of base matches yes.
        while ((n % base == 0) != yes)
            ++n;
        f.stem = num(n) + QStringLiteral("是") + num(base) + QStringLiteral("的倍数。");
        // The true/false form keeps the bare statement. The fill and choice forms get the
        // rewritten stem below, which gives the digit sum or the last digit as its reason.
        f.judgeStem = f.stem;
        long long digits = 0;
        // The digit sum is what decides divisibility by 3: for 147 it is 12, so the stem says 能.
        for (long long m = n; m > 0; m /= 10)
            digits += m % 10;
        // The premise states what is true of n, so the pupil reasons from it to the answer.
        f.stem = num(n) + (base == 3 ? QStringLiteral("的各位数字之和是") + num(digits) + (digits % 3 == 0 ? QStringLiteral("，能") : QStringLiteral("，不能"))
                                           + QStringLiteral("被3整除，所以它{}3的倍数。")
                                     : QStringLiteral("的个位上是") + num(n % 10) + QStringLiteral("，所以它{}") + num(base) + QStringLiteral("的倍数。"));
        f.answer = yes ? QStringLiteral("是") : QStringLiteral("不是");
        f.wrong = {yes ? QStringLiteral("不是") : QStringLiteral("是")};
        f.forms = FormFill | FormChoice;
        f.hint = base == 2 ? QStringLiteral("个位上是0、2、4、6、8的数是2的倍数。")
                 : base == 5 ? QStringLiteral("个位上是0或5的数是5的倍数。")
                             : QStringLiteral("各位上的数的和是3的倍数，这个数就是3的倍数。");
        f.level = 2;
        break;
    }
    default: {
        const int n = r.rnd(10, 100);
        f.stem = num(n) + QStringLiteral("是{}。");
        f.answer = n % 2 ? QStringLiteral("奇数") : QStringLiteral("偶数");
        f.wrong = {n % 2 ? QStringLiteral("偶数") : QStringLiteral("奇数")};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("是2的倍数的数叫偶数，不是2的倍数的数叫奇数。");
        f.level = 1;
    }
    }
    // Every case returns through this shared removal of duplicates and of the answer.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

}

// Registers each generator under its topic key. timesAsMany and laws take the context but ignore
// it.
void addMulDivTopics(TopicTable &t)
{
    t.insert(QStringLiteral("timestable"), timesTable);
    t.insert(QStringLiteral("dividetable"), divideTable);
    t.insert(QStringLiteral("remainder"), remainder);
    t.insert(QStringLiteral("multiply"), multiply);
    t.insert(QStringLiteral("divide"), divide);
    t.insert(QStringLiteral("timesas"), timesAsMany);
    t.insert(QStringLiteral("mixed"), mixed);
    t.insert(QStringLiteral("laws"), laws);
    t.insert(QStringLiteral("factors"), factors);
}

}
