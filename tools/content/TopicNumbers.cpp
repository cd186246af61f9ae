// Number sense, addition and subtraction for the lower grades: counting, comparing, ordinals,
// splitting numbers, numbers up to 100 / 10000 / beyond, and sums and differences with or
// without carrying.
#include <QRegularExpression>

#include <algorithm>

#include "TopicSupport.h"

#include "Picture.h"

namespace bank {
namespace {

using picture::Thing;

// The largest number the section works with.
int numberLimit(const TopicContext &c)
{
    // Each test returns at once, so the first wording that matches decides the limit, and the
    // checks run from the smallest limit up. For example, a section that mentions both 10以内 and
    // 20以内 gets 10, and a unit named 20以内的进位加法 gets 20.
    if (c.about({u"1～5", u"5以内", u"1-5", u"０～５", u"0～5"}))
        return 5;
    if (c.about({u"6～10", u"10以内", u"6和7", u"8和9", u"6～9", u"0～10"}) || c.named(QStringLiteral("10")))
        return 10;
    if (c.about({u"20以内", u"11～20", u"加几", u"十几减", u"减几"}))
        return 20;
    if (c.about({u"100以内", u"两位数"}))
        return 100;
    // Sums of three-digit numbers stay below 1000; four digits come with 万以内.
    // A section naming three-digit numbers keeps to them even in a unit named 万以内.
    if (c.about({u"三位数", u"1000以内", u"千以内"}) && !c.about({u"万以内", u"四位数", u"多位数"}))
        return 1000;
    // This second route to 1000 looks only at the section's own name. A section called 三位数加三位数
    // therefore keeps to 1000 even inside a unit whose wording mentions 四位数, unless the section
    // itself names 四位数 or 多位数.
    if (c.sectionAbout({u"三位数加三位数", u"三位数减三位数"}) && !c.sectionAbout({u"四位数", u"多位数"}))
        return 1000;
    // Reached only when the three-digit or thousand wording sits alongside 万以内, 四位数 or 多位数 and no
    // earlier rule caught it, or when 万以内 appears alone. Either way the numbers may run to four
    // digits.
    if (c.about({u"万以内", u"千以内", u"三位数", u"1000以内"}))
        return 10000;
    // The per-volume fallback limits are indexed by volume minus one. qBound clamps out-of-range
    // volumes, so volume 0 reads the first entry (10) and volume 13 reads the last. For example,
    // volume 3 gives 1000.
    static const int byVolume[] = {10, 100, 100, 1000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000};
    // Volume 1 ends with sums up to 20; volume 2 opens with differences up to 20.
    if (c.volume == 1 && c.about({u"20", u"进位", u"9加", u"（二）"}))
        return 20;
    if (c.volume == 2 && c.unitName.contains(QStringLiteral("加与减（一）")))
        return 20;
    // Only reached when no wording matched, so the volume alone sets the limit.
    return byVolume[qBound(1, c.volume, 12) - 1];
}

Thing randomThing(Random &r)
{
    // Picks one of the picture kinds by index, from 0 up to picture::thingCount.
    return Thing(r.below(picture::thingCount));
}

Fact compareFact(const QString &left, const QString &right, long long a, long long b, int level)
{
    // The regular expression is static, so it is built once. If either side holds a full-width
    // operator, the hint tells the child to work the sum first; otherwise it tells them to compare
    // digit counts and then places.
    static const QRegularExpression operation(QStringLiteral("[＋－×÷]"));
    return relationFact(left, right, a, b, level,
                        left.contains(operation) || right.contains(operation) ? QStringLiteral("先算出结果，再比较大小。开口朝大数，尖角朝小数。")
                                                                              : QStringLiteral("先比位数，位数相同再从高位比起。开口朝大数，尖角朝小数。"));
}

// Declared ahead because counting uses it, while its definition follows ordinal.
QList<int> namedNumbers(const TopicContext &c);
// "认识0和10" meets ten things and no thing at all.
Fact zeroAndTen(Random &r)
{
    // Each of the four cases is equally likely. Every case is level 1 except the picture-counting
    // one, which raises the level to 2.
    Fact f;
    f.level = 1;
    switch (r.below(4)) {
    case 0: {
        const QString thing = pickText(r, {QStringLiteral("个桃"), QStringLiteral("条小鱼"), QStringLiteral("个苹果"), QStringLiteral("只小鸟")});
        // The place follows the thing: fish are in a tank, birds in a tree, and anything else on a
        // plate.
        const QString place = thing.endsWith(QStringLiteral("小鱼")) ? QStringLiteral("鱼缸里") : thing.endsWith(QStringLiteral("小鸟")) ? QStringLiteral("树上") : QStringLiteral("盘子里");
        f.stem = place + QStringLiteral("一") + thing + QStringLiteral("也没有，用{}表示。");
        f.answer = QStringLiteral("0");
        f.wrong = {QStringLiteral("1"), QStringLiteral("10")};
        f.hint = QStringLiteral("一个也没有，用0表示。");
        break;
    }
    case 1:
        f.stem = QStringLiteral("9添上1是{}。");
        f.answer = QStringLiteral("10");
        f.wrong = {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("1")};
        f.hint = QStringLiteral("从9往后数一个。");
        break;
    case 2:
        f.stem = QStringLiteral("直尺上最左边的刻度是{}，它表示起点。");
        f.answer = QStringLiteral("0");
        f.wrong = {QStringLiteral("1"), QStringLiteral("10")};
        f.hint = QStringLiteral("量东西从0开始，0也可以表示起点。");
        break;
    default: {
        const Thing t = randomThing(r);
        // The same question is kept twice. The stem opens with the instruction to count, and
        // judgeStem states the count without it. Both carry the {} blank.
        f.stem = QStringLiteral("数一数，图中一共有{}") + picture::thingMeasure(t) + picture::thingName(t) + QStringLiteral("。");
        f.judgeStem = QStringLiteral("图中一共有{}") + picture::thingMeasure(t) + picture::thingName(t) + QStringLiteral("。");
        f.answer = QStringLiteral("10");
        f.wrong = {QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("7")};
        // The picture shows exactly ten of the thing, matching the fixed answer 10.
        f.picture = picture::counting(t, 10);
        f.hint = QStringLiteral("用手指着一个一个地数，不重复、不遗漏。");
        f.level = 2;
    }
    }
    return f;
}

Fact counting(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"0和10"}))
        return zeroAndTen(r);
    // Counting never goes above 20, even in units whose limit is 100 or more.
    const int limit = qMin(numberLimit(c), 20);
    // Learning the numbers up to 10 also means saying them in order, forwards and backwards.
    if (limit <= 10 && c.sectionAbout({u"数的顺序"}) && r.below(2)) {
        Fact f;
        const int kind = r.below(3);
        // Kind 2 asks for both neighbours of n. The answer holds the two numbers joined by a
        // full-width comma, and it is offered only as a fill-in, because a comparison against two
        // separate wrong answers would not fit.
        if (kind == 2) {
            const int n = r.rnd(2, limit);
            f.stem = QStringLiteral("和") + num(n) + QStringLiteral("相邻的两个数是{}和{}。");
            f.answer = num(n - 1) + QStringLiteral("，") + num(n + 1);
            f.forms = FormFill;
            f.hint = QStringLiteral("按1、2、3……的顺序想一想，") + num(n) + QStringLiteral("的前面和后面各是几。两个空的答案用逗号隔开。");
            f.level = 2;
            return f;
        }
        // Kind 0 counts up and kind 1 counts down. With limit 5, kind 1 builds 5, 4, 3, 2, 1.
        QList<int> seq;
        for (int k = 1; k <= limit; ++k)
            seq << (kind == 0 ? k : limit + 1 - k);
        // The blank starts at index 1 or later, so seq[at - 1] always exists. Its neighbours on
        // either side become the wrong answers. For example, with limit 5 ascending and at 2, the
        // stem is 1，2，{}，4，5, the answer is 3, and the wrong answers are 2 and 4.
        const int at = r.rnd(1, limit - 1);
        QStringList parts;
        for (int k = 0; k < seq.size(); ++k)
            parts << (k == at ? QStringLiteral("{}") : num(seq[k]));
        f.stem = QStringLiteral("按顺序填数：") + parts.join(QStringLiteral("，")) + QStringLiteral("。");
        f.answer = num(seq[at]);
        f.wrong = {num(seq[at - 1]), num(seq[at + 1])};
        f.hint = kind == 0 ? QStringLiteral("从小到大，后一个数比前一个数多1。") : QStringLiteral("从大到小，后一个数比前一个数少1。");
        f.level = 1;
        return f;
    }
    // A section about its own numbers ("6和7") counts mostly those.
    const QList<int> named = namedNumbers(c);
    // For a section with named numbers, top is the largest of them, capped by the limit. For
    // example, 6和7 under limit 10 gives top 7.
    const int top = named.isEmpty() ? limit : qMin(limit, *std::max_element(named.begin(), named.end()));
    // When named numbers exist, two draws in three (r.below(3) nonzero) count one of them.
    // Otherwise the count is drawn from a floor of 1, 3 or 8, depending on whether the limit is up
    // to 5, up to 10 or higher. qMin keeps the floor from rising above top. For example, in 6和7
    // the count is usually 6 or 7, and otherwise starts at 3.
    int n = !named.isEmpty() && r.below(3) ? pick(r, named) : r.rnd(qMin(top, limit <= 5 ? 1 : (limit <= 10 ? 3 : 8)), top + 1);
    // "认识6～9" counts six to nine things.
    if (c.sectionAbout({u"6～9"}) && !c.sectionAbout({u"分与合"}))
        n = r.rnd(6, 10);
    const Thing t = randomThing(r);
    Fact f;
    f.stem = QStringLiteral("数一数，图中一共有{}") + picture::thingMeasure(t) + picture::thingName(t) + QStringLiteral("。");
    f.judgeStem = QStringLiteral("图中一共有{}") + picture::thingMeasure(t) + picture::thingName(t) + QStringLiteral("。");
    f.answer = num(n);
    f.wrong = nearWrongs(r, n, 3, 1);
    // Wrong counts stay among the numbers the section teaches.
    f.wrong.removeIf([limit](const QString &w) { return w.toInt() > limit; });
    f.picture = picture::counting(t, n);
    // Counts above ten get the hint to count a full ten first and then go on.
    f.hint = n > 10 ? QStringLiteral("先数满10个，再接着往下数。") : QStringLiteral("用手指着一个一个地数，不重复、不遗漏。");
    // Counts up to 5 are level 1, up to 10 are level 2, and larger counts are level 3.
    f.level = n <= 5 ? 1 : (n <= 10 ? 2 : 3);
    return f;
}

// 比高矮、比长短、比轻重: things compared by a word, with no numbers.
Fact compareByWord(Random &r, const TopicContext &c)
{
    // Holds a measure's comparative word (big), its opposite (small) and a list of real-life
    // pairs. In every pair the first item is the one the big word fits.
    struct Measure
    {
        const char16_t *big, *small, *most;
        QList<std::pair<const char16_t *, const char16_t *>> pairs;  // the first is the bigger
    };
    // The order matters: index 0 is height, 1 is length and 2 is weight, and the selector below
    // relies on these positions.
    static const Measure measures[] = {
        {u"高", u"矮", u"高",
         {{u"长颈鹿", u"小兔"}, {u"大树", u"小草"}, {u"爸爸", u"小明"}, {u"教学楼", u"小房子"}, {u"大象", u"小狗"}}},
        {u"长", u"短", u"长",
         {{u"跳绳", u"铅笔"}, {u"火车", u"汽车"}, {u"黑板", u"数学书"}, {u"长尺子", u"橡皮"}, {u"大蛇", u"蚯蚓"}}},
        {u"重", u"轻", u"重",
         {{u"大象", u"小猫"}, {u"西瓜", u"苹果"}, {u"书包", u"铅笔"}, {u"一袋大米", u"一个鸡蛋"}, {u"小熊", u"小鸟"}}},
    };
    // A section naming exactly one of the three comparisons gets that measure. Anything else falls
    // to r.below(2), which only ever chooses height or length. So weight appears only when 比轻重 is
    // named without the other two. For example, 比轻重 together with 比高矮 picks height.
    const int which = c.sectionAbout({u"比轻重"}) && !c.sectionAbout({u"比高矮", u"比长短"}) ? 2
                      : c.sectionAbout({u"比长短"}) && !c.sectionAbout({u"比高矮"}) ? 1
                      : c.sectionAbout({u"比高矮"}) && !c.sectionAbout({u"比长短"}) ? 0 : r.below(2);
    const Measure &m = measures[which];
    // Children are taller or heavier than each other; what is longer is a rope.
    const bool ropes = which == 1;
    const auto someone = [&] {
        return ropes ? pickText(r, {QStringLiteral("红绳"), QStringLiteral("黄绳"), QStringLiteral("蓝绳"), QStringLiteral("绿绳"), QStringLiteral("白绳")})
                     : childName(r);
    };
    const QString big = QString::fromUtf16(m.big), small = QString::fromUtf16(m.small);
    Fact f;
    f.level = 1;
    // Only weight has a fourth question, the seesaw in the default case. The other measures use
    // three question kinds.
    switch (r.below(which == 2 ? 4 : 3)) {
    case 0: {
        // Case 0 takes a pair from everyday life. Since the first item of each pair fits the big
        // word, asking for big answers with the first item and asking for small answers with the
        // second.
        const auto &p = m.pairs.at(r.below(int(m.pairs.size())));
        const QString a = QString::fromUtf16(p.first), b = QString::fromUtf16(p.second);
        const bool askBig = r.below(2);
        f.stem = a + QStringLiteral("和") + b + QStringLiteral("比，{}") + (askBig ? big : small) + QStringLiteral("。");
        f.answer = askBig ? a : b;
        f.wrong = {askBig ? b : a};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("想一想生活中它们的样子。");
        break;
    }
    case 1: {
        // Case 1 draws names until the two differ, so the stem never compares someone with
        // themselves. The answer is always the opposite word, because the relation is stated one
        // way and asked the other way.
        QString a = someone(), b = someone();
        while (b == a)
            b = someone();
        f.stem = a + QStringLiteral("比") + b + big + QStringLiteral("，") + b + QStringLiteral("比") + a + QStringLiteral("{}。");
        f.answer = small;
        f.wrong = {big};
        f.hint = big + QStringLiteral("和") + small + QStringLiteral("是相对的。");
        break;
    }
    case 2: {
        // Three distinct names are drawn. The stem chains kids[0] over kids[1] over kids[2], so
        // the biggest is kids[0] and the smallest kids[2]. The middle one is always offered as a
        // wrong answer.
        QStringList kids;
        while (kids.size() < 3) {
            const QString k = someone();
            if (!kids.contains(k))
                kids << k;
        }
        const bool askBig = r.below(2);
        f.stem = kids[0] + QStringLiteral("比") + kids[1] + big + QStringLiteral("，") + kids[1] + QStringLiteral("比") + kids[2] + big
                 + (ropes ? QStringLiteral("，三根绳子中{}最") : QStringLiteral("，三人中{}最")) + (askBig ? big : small) + QStringLiteral("。");
        f.answer = askBig ? kids[0] : kids[2];
        f.wrong = {kids[1], askBig ? kids[2] : kids[0]};
        f.hint = (ropes ? QStringLiteral("一根一根地比，找出比另外两根都") : QStringLiteral("一个一个地比，找出比另外两人都")) + (askBig ? big : small)
                 + QStringLiteral("的。");
        f.level = 2;
        break;
    }
    default: {
        const auto &p = m.pairs.at(r.below(int(m.pairs.size())));
        const QString a = QString::fromUtf16(p.first), b = QString::fromUtf16(p.second);
        // Which side each item sits on is random, but the answer is always the pair's first item,
        // the heavier one. The seat does not change which side sinks.
        const bool firstLeft = r.below(2);
        f.stem = QStringLiteral("跷跷板上，") + (firstLeft ? a : b) + QStringLiteral("坐左边，") + (firstLeft ? b : a)
                 + QStringLiteral("坐右边，{}那边会沉下去。");
        f.answer = a;
        f.wrong = {b};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("跷跷板哪边重，哪边就往下沉。");
        break;
    }
    }
    return f;
}

// A 比长短 or 比高矮 section compares things, not counts: two things side by side, three in a
// row of comparisons, or lengths counted in equal squares.
Fact compareSizes(Random &r, const TopicContext &c)
{
    // Any section mentioning 高矮 uses height words; every other section uses length and ropes.
    const bool tall = c.sectionAbout({u"高矮"});
    const QString more = tall ? QStringLiteral("高") : QStringLiteral("长"), less = tall ? QStringLiteral("矮") : QStringLiteral("短");
    Fact f;
    f.forms = FormFill | FormChoice;
    f.level = 2;
    QStringList names = tall ? QStringList{QStringLiteral("小明"), QStringLiteral("小红"), QStringLiteral("小刚"), QStringLiteral("小芳")}
                             : QStringList{QStringLiteral("红绳"), QStringLiteral("黄绳"), QStringLiteral("蓝绳"), QStringLiteral("绿绳")};
    // A Fisher–Yates shuffle. The cases below then use names[0..2] as randomly ordered distinct
    // people or ropes.
    for (int i = int(names.size()) - 1; i > 0; --i)
        names.swapItemsAt(i, r.below(i + 1));
    switch (r.below(4)) {
    case 0: {
        // Pairs a child knows at a glance, the bigger one first.
        static const char16_t *const longPairs[][2] = {{u"火车", u"汽车"}, {u"尺子", u"橡皮"}, {u"跳绳", u"铅笔"}, {u"黑板", u"课本"}, {u"长颈鹿的脖子", u"小兔的脖子"}};
        static const char16_t *const tallPairs[][2] = {{u"大树", u"小草"}, {u"长颈鹿", u"小鹿"}, {u"爸爸", u"小明"}, {u"楼房", u"汽车"}, {u"大象", u"小狗"}};
        // One of the five hard-coded pairs is picked. Each table holds the bigger item first, so
        // the answer follows from askMore alone.
        const int k = r.below(5);
        const QString big = QString::fromUtf16(tall ? tallPairs[k][0] : longPairs[k][0]);
        const QString small = QString::fromUtf16(tall ? tallPairs[k][1] : longPairs[k][1]);
        const bool askMore = r.below(2);
        // The two items are mentioned in random order, so the answer is not always the first word
        // in the stem.
        f.stem = (r.below(2) ? big + QStringLiteral("和") + small : small + QStringLiteral("和") + big) + QStringLiteral("比，{}更")
                 + (askMore ? more : less) + QStringLiteral("。");
        f.answer = askMore ? big : small;
        f.wrong = {askMore ? small : big};
        f.hint = QStringLiteral("想一想它们在生活中的样子。");
        f.level = 1;
        break;
    }
    case 1: {
        const bool askMore = r.below(2);
        // The statements chain names[0] over names[1] over names[2], so the most is names[0] and
        // the least names[2]. This three-step ordering is level 3.
        f.stem = names[0] + QStringLiteral("比") + names[1] + more + QStringLiteral("，") + names[1] + QStringLiteral("比") + names[2] + more
                 + QStringLiteral("，{}最") + (askMore ? more : less) + QStringLiteral("。");
        f.answer = askMore ? names[0] : names[2];
        f.wrong = {names[1], askMore ? names[2] : names[0]};
        f.hint = QStringLiteral("先比一比前两个，再比一比后两个，排一排顺序。");
        f.level = 3;
        break;
    }
    case 2: {
        const bool askMore = r.below(2);
        // The form with the more word is built first. When askMore is false it is rebuilt with the
        // less word, and the answer flips to match.
        f.stem = names[0] + QStringLiteral("比") + names[1] + more + QStringLiteral("，") + names[1] + QStringLiteral("比") + names[0] + QStringLiteral("{}。");
        f.answer = less;
        f.wrong = {more};
        if (!askMore) {
            f.stem = names[0] + QStringLiteral("比") + names[1] + less + QStringLiteral("，") + names[1] + QStringLiteral("比") + names[0] + QStringLiteral("{}。");
            f.answer = more;
            f.wrong = {less};
        }
        f.forms = FormAll;
        f.hint = QStringLiteral("一个比另一个") + more + QStringLiteral("，另一个就比它") + less + QStringLiteral("。");
        break;
    }
    default: {
        // Lengths counted in the squares of the same grid.
        const int a = r.rnd(2, 10);
        int b = r.rnd(2, 10);
        while (b == a)
            b = r.rnd(2, 10);
        const QString unit = tall ? QStringLiteral("块积木") : QStringLiteral("格");
        f.stem = tall ? names[0] + QStringLiteral("用") + num(a) + QStringLiteral("块积木搭了一座塔，") + names[1] + QStringLiteral("用") + num(b)
                            + QStringLiteral("块同样的积木也搭了一座，{}搭的塔高。")
                      : QStringLiteral("在同样的方格纸上，") + names[0] + QStringLiteral("长") + num(a) + QStringLiteral("格，") + names[1] + QStringLiteral("长") + num(b)
                            + QStringLiteral("格，{}长。");
        f.answer = a > b ? names[0] : names[1];
        f.wrong = {a > b ? names[1] : names[0]};
        f.hint = QStringLiteral("用同样大小的格子或积木比，个数多的就") + more + QStringLiteral("。");
        f.level = 2;
    }
    }
    return f;
}

Fact moreLess(Random &r, const TopicContext &c)
{
    // A section of one of them alone also counts lengths in squares and blocks.
    if (c.sectionAbout({u"比长短", u"比高矮"}) && !(c.sectionAbout({u"比长短"}) && c.sectionAbout({u"比高矮"})) && !c.sectionAbout({u"比轻重"})
        && r.below(2))
        return compareSizes(r, c);
    if (c.sectionAbout({u"比高矮", u"比长短", u"比轻重"}))
        return compareByWord(r, c);
    // Picture rows are kept to ten things at most.
    const int limit = qMin(numberLimit(c), 10);
    Thing a = randomThing(r), b = randomThing(r);
    while (b == a)
        b = randomThing(r);
    // The first row's count starts at 2 so that a smaller second count can exist. The second count
    // is redrawn until it differs, so one row is always longer.
    int na = r.rnd(2, limit + 1), nb = r.rnd(1, limit + 1);
    while (nb == na)
        nb = r.rnd(1, limit + 1);
    Fact f;
    f.picture = picture::twoRows(a, na, b, nb);
    const bool more = r.below(2) == 0;
    const QString big = na > nb ? picture::thingName(a) : picture::thingName(b);
    const QString small = na > nb ? picture::thingName(b) : picture::thingName(a);
    // One question in three just asks which row has more, with the two thing names as the choices.
    if (r.below(3) == 0) {
        f.stem = QStringLiteral("看图比一比，{}多。");
        f.answer = big;
        f.wrong << small;
        f.forms = FormChoice | FormFill;
        f.hint = QStringLiteral("一个对一个地比，有剩下的那一行就多。");
        f.level = 1;
        return f;
    }
    // The stem asks for the difference in the wording chosen by more. For example, 7 of one thing
    // and 4 of the other gives an answer of 3, whether worded as more or as fewer.
    f.stem = more ? big + QStringLiteral("比") + small + QStringLiteral("多{}个。")
                  : small + QStringLiteral("比") + big + QStringLiteral("少{}个。");
    f.answer = num(qAbs(na - nb));
    f.wrong = nearWrongs(r, qAbs(na - nb), 3, 1);
    f.hint = QStringLiteral("一个对一个地比，多出来几个，就多几个。");
    f.level = 2;
    return f;
}

Fact ordinal(Random &r, const TopicContext &)
{
    // Each draw removes its kind from the list, so no picture kind repeats in the row and every
    // thing can be named by its kind alone.
    QList<Thing> things;
    const int n = r.rnd(4, 7);
    QList<int> kinds{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < n; ++i)
        things << Thing(kinds.takeAt(r.below(int(kinds.size()))));
    Fact f;
    // One question in three is the queue puzzle: people in front, plus people behind, plus the
    // child. For example, 3 in front and 4 behind gives 8. The wrong answers 7, 9 and 6 reflect
    // forgetting the child, counting them twice, or being off by one.
    if (r.below(3) == 0) {
        const int front = r.rnd(1, 8), back = r.rnd(1, 8);
        const QString name = childName(r);
        f.stem = QStringLiteral("小朋友排成一队，") + name + QStringLiteral("前面有") + num(front)
                 + QStringLiteral("人，后面有") + num(back) + QStringLiteral("人，这一队一共有{}人。");
        f.answer = num(front + back + 1);
        f.wrong = QStringList{num(front + back), num(front + back + 2), num(front + back - 1)};
        f.hint = QStringLiteral("别忘了把") + name + QStringLiteral("自己也算上。");
        f.level = 3;
        return f;
    }
    const int at = r.below(n);
    const bool fromLeft = r.below(2) == 0;
    f.picture = picture::row(things);
    f.stem = (fromLeft ? QStringLiteral("从左边数，") : QStringLiteral("从右边数，")) + picture::thingName(things[at])
             + QStringLiteral("排在第{}个。");
    // The position counted from the left is at + 1, and from the right it is n - at. For example,
    // with n 5 and at 1, the answer is 2 from the left or 4 from the right.
    const int pos = fromLeft ? at + 1 : n - at;
    f.answer = num(pos);
    f.wrong = nearWrongs(r, pos, 2, 1);
    // The position counted from the wrong side is added as a wrong answer. In the middle of an odd
    // row both sides give the same number (n 5, at 2 gives 3 either way), so it is then removed as
    // equal to the answer, and any repeats are dropped.
    f.wrong << num(fromLeft ? n - at : at + 1);
    f.wrong.removeAll(f.answer);
    f.wrong.removeDuplicates();
    f.hint = QStringLiteral("先看清从哪边开始数，再一个一个地数。");
    f.level = 1;
    return f;
}

// The numbers a section about its own numbers names ("6和7" -> 6, 7; "10" -> 10); empty otherwise.
QList<int> namedNumbers(const TopicContext &c)
{
    // The pattern is anchored to the start of the section name, so 6和7的认识 yields 6 and 7. This
    // check runs before the others.
    static const QRegularExpression pair(QStringLiteral("^(\\d+)和(\\d+)"));
    if (const auto m = pair.match(c.sectionName); m.hasMatch())
        return {m.captured(1).toInt(), m.captured(2).toInt()};
    if (c.named(QStringLiteral("10")))
        return {10};
    // "6～9的分与合" splits six to nine, "10的分与合" ten.
    static const QRegularExpression splitRange(QStringLiteral("(?:(\\d+)～)?(\\d+)的分与合"));
    if (const auto m = splitRange.match(c.sectionName); m.hasMatch()) {
        QList<int> out;
        const int hi = m.captured(2).toInt();
        for (int n = m.captured(1).isEmpty() ? hi : qMax(2, m.captured(1).toInt()); n <= hi; ++n)
            out << n;
        return out;
    }
    return {};
}

// "6、7的加减法" adds up to 6 or 7 and takes away from them; "10的加减法" works with 10.
QList<int> namedTotals(const TopicContext &c)
{
    // Matches only at the start of the name. A second number is added only when the 、 part is
    // present, and a name without the pattern gives an empty list, which callers treat as no fixed
    // totals.
    static const QRegularExpression totals(QStringLiteral("^(\\d+)(?:、(\\d+))?的加减法"));
    QList<int> out;
    if (const auto m = totals.match(c.sectionName); m.hasMatch()) {
        out << m.captured(1).toInt();
        if (!m.captured(2).isEmpty())
            out << m.captured(2).toInt();
    }
    return out;
}

Fact splitNumber(Random &r, const TopicContext &c)
{
    // The number to split lies between 5 and 10. For example, a limit of 20 is cut to 10, and a
    // limit below 5 is raised to 5.
    const int limit = qMax(5, qMin(numberLimit(c), 10));
    // A section about its own numbers splits those numbers.
    const QList<int> named = namedNumbers(c);
    // Numbers named by the section take priority. Otherwise a number from 3 up to the limit is
    // split.
    const int n = named.isEmpty() ? r.rnd(3, limit + 1) : pick(r, named);
    const int a = r.rnd(1, n);
    Fact f;
    // The same fact is asked in two wordings: splitting n into a and the blank, or putting a and
    // the blank together to make n.
    f.stem = r.below(2) ? num(n) + QStringLiteral("可以分成") + num(a) + QStringLiteral("和{}。")
                        : num(a) + QStringLiteral("和{}合成") + num(n) + QStringLiteral("。");
    f.answer = num(n - a);
    f.wrong = nearWrongs(r, n - a, 3, 0);
    // Wrong answers stay among the numbers the section has met (no 6 when splitting 5).
    f.wrong.removeIf([n](const QString &w) { return w.toInt() > n; });
    // Wrong answers above n are dropped, so the list is topped back up to two by counting upward
    // from one past the answer and skipping any already present. For example, splitting 3 with a 2
    // has the answer 1, and 2 or 3 refill the wrong answers.
    for (int w = n - a + 1; f.wrong.size() < 2 && w <= n; ++w)
        if (!f.wrong.contains(num(w)))
            f.wrong << num(w);
    f.hint = QStringLiteral("想一想：") + num(a) + QStringLiteral("再添上几就是") + num(n) + QStringLiteral("？");
    f.level = n <= 5 ? 1 : 2;
    return f;
}

// The step of the numbers a section's name sets: whole hundreds (or thousands) for "整百、整千数加减法",
// whole tens for "几百几十加减几百几十" and "整十数加、减整十数"; 1 otherwise.
int sectionStep(const TopicContext &c)
{
    // Step 10 applies to 几百几十 sections and to sections naming both 整十数加 and 减整十数. This check runs
    // first, so such a section is never given step 100.
    if (c.sectionAbout({u"几百几十"}) || (c.sectionAbout({u"整十数加"}) && c.sectionAbout({u"减整十数"})))
        return 10;
    // Step 100 needs 整百 or 整千 together with adding or taking away, and excludes mental-arithmetic
    // sections and any section about multiplying or dividing.
    if ((c.sectionAbout({u"整百"}) || c.sectionAbout({u"整千"})) && (c.sectionAbout({u"加"}) || c.sectionAbout({u"减"}))
        && !c.sectionAbout({u"口算", u"乘", u"除"}))
        return 100;
    return 1;
}

// Two numbers of the section's step with a sum at most `limit` (a ≥ b for a difference): 300 and
// 500, 2000 and 3000, 450 and 280, 60 and 30.
std::pair<int, int> steppedPair(Random &r, const TopicContext &c, int step)
{
    // The upper bound is 1000 for 几百几十, 100 for other step-10 sections, and 10000 for step 100.
    // Units is how many steps fit under it: 100 units of 100, 10 units of 10, or 100 units of 10.
    const int limit = step == 10 ? (c.sectionAbout({u"几百几十"}) ? 1000 : 100) : 10000;
    const int units = limit / step;
    for (int tries = 0; tries < 100; ++tries) {
        int a, b;
        // With step 100, one draw in three uses multiples of ten units, which gives whole
        // thousands. For example, 3 times 10 units of 100 is 3000.
        if (step == 100 && r.below(3) == 0) {
            a = r.rnd(1, 10) * 10;
            b = r.rnd(1, 10) * 10;
        } else if (step == 10 && limit == 1000) {
            a = r.rnd(11, 100);
            b = r.rnd(11, 100);
            if (a % 10 == 0 || b % 10 == 0)
                continue;
        } else {
            a = r.rnd(1, units);
            b = r.rnd(1, units);
        }
        // Retries while the sum would pass the bound or the two are equal. The larger value is
        // returned first, so a difference is never negative.
        if (a + b > units || a == b)
            continue;
        return {qMax(a, b) * step, qMin(a, b) * step};
    }
    // The fallback after 100 failed draws is 3 and 2 steps, for example 300 and 200.
    return {3 * step, 2 * step};
}

// How a sum or difference of whole tens, hundreds or thousands is worked: "把300看成3个百，500看成5个百，再算。"
QString steppedHint(long long a, long long b, int step)
{
    // When both numbers are whole thousands under step 100, the hint counts thousands. For
    // example, 3000 and 2000 become 3个千 and 2个千, while 450 and 280 under step 10 become 45个十 and
    // 28个十.
    const int unit = step == 100 && a % 1000 == 0 && b % 1000 == 0 ? 1000 : step;
    const QString name = unit == 1000 ? QStringLiteral("千") : unit == 100 ? QStringLiteral("百") : QStringLiteral("十");
    return QStringLiteral("把") + num(a) + QStringLiteral("看成") + num(a / unit) + QStringLiteral("个") + name + QStringLiteral("，")
           + num(b) + QStringLiteral("看成") + num(b / unit) + QStringLiteral("个") + name + QStringLiteral("，再算。");
}

// Two addends whose sum is at most `limit`, with or without a carry in the ones.
// A section that adds or takes away a one-digit number or whole tens ("两位数加一位数、整十数").
bool smallSecond(const TopicContext &c)
{
    // Sections that also name 两位数加两位数 or 两位数减两位数 are excluded, so a mixed section is not limited
    // to small second numbers.
    return c.sectionAbout({u"加一位数", u"减一位数", u"加整十数", u"减整十数"}) && !c.sectionAbout({u"两位数加两位数", u"两位数减两位数"});
}

// A section of two two-digit numbers ("两位数加两位数") and no one-digit ones.
bool twoTwoDigit(const TopicContext &c)
{
    // Excluded whenever 一位数 appears anywhere in the section name.
    return c.sectionAbout({u"两位数加两位数", u"两位数减两位数"}) && !c.sectionAbout({u"一位数"});
}

// carry selects the ones-digit behaviour: -1 allows either, 0 forbids a carry, and 1 requires one.
// first, when non-zero, fixes the first addend in the carrying-within-20 case. small makes the
// second addend one digit or whole tens in the up-to-100 case.
std::pair<int, int> addends(Random &r, int limit, int carry /* -1 any, 0 none, 1 carry */, int first = 0, bool small = false)
{
    for (int tries = 0; tries < 200; ++tries) {
        int a, b;
        // Up to 10, b is bounded by limit - a, so the sum always fits and 0 may appear.
        if (limit <= 10) {
            a = r.rnd(0, limit + 1);
            b = r.rnd(0, limit - a + 1);
        } else if (limit <= 20) {
            // A carry within 20 starts from a one-digit first addend, with b drawn from 11 - a
            // upward so that the sum passes ten. For example, a 8 lets b start at 3, giving
            // 8＋3＝11.
            if (carry == 1) {
                a = first ? first : r.rnd(2, 10);
                b = r.rnd(11 - a, 10);
            } else {
                // Without a forced carry, a is a teen number and b is bounded by 20 - a, so the
                // sum stays within 20.
                a = r.rnd(10, 20);
                b = r.rnd(0, 20 - a);
            }
        } else if (limit <= 100) {
            a = r.rnd(10, 90);
            // One draw in three, or every draw when small is set, makes b a single digit or whole
            // tens. For example, rnd(1, 10) giving 3 becomes either 3 or 30.
            b = small || r.below(3) == 0 ? r.rnd(1, 10) * (r.below(2) ? 1 : 10) : r.rnd(10, 90);
        } else if (limit <= 1000) {
            a = r.rnd(100, 900);
            b = r.rnd(10, 900);
        } else {
            a = r.rnd(100, 9000);
            b = r.rnd(100, 9000);
        }
        // Sums above the limit are rejected. An addend of 0 is allowed only within 10.
        if (a + b > limit || (b == 0 && limit > 10))
            continue;
        // A carry is judged by the ones digits alone. For example, 27＋15 has 7＋5＝12, so it
        // carries. The carry setting then keeps or rejects the pair.
        const bool carries = (a % 10) + (b % 10) >= 10;
        if (carry == 0 && carries)
            continue;
        if (carry == 1 && !carries)
            continue;
        return {a, b};
    }
    // After 200 rejected draws, half and a quarter of the limit are returned whatever the carry
    // setting, for example 50 and 25 for a limit of 100.
    return {limit / 2, limit / 4};
}

int carryMode(const TopicContext &c, bool subtraction)
{
    // The negative words are tested first because 不进位 contains 进位 and 不退位 contains 退位. Testing
    // them second would mark no-carry sections as carrying. For addition, 加几 also means a carry is
    // required.
    if (c.about(subtraction ? std::initializer_list<const char16_t *>{u"不退位"} : std::initializer_list<const char16_t *>{u"不进位"}))
        return 0;
    if (c.about(subtraction ? std::initializer_list<const char16_t *>{u"退位"} : std::initializer_list<const char16_t *>{u"进位", u"加几"}))
        return 1;
    return -1;
}

// The one-digit numbers a section's name lists before or after its words: "8、7、6加几" gives
// 8, 7 and 6 before "加几", "十几减7、6" gives 7 and 6 after "十几减". Empty when it lists none.
QList<int> namedDigits(const QString &sectionName, const QString &before, const QString &after)
{
    // The list may hold digits 1 to 9 separated by 、 or either kind of comma. Both words are
    // escaped and matched literally. In the pattern, the after word comes before the list and the
    // before word follows it, so 8、7、6加几 is matched with before set to 加几 and 十几减7、6 with after
    // set to 十几减.
    const QRegularExpression listed(QRegularExpression::escape(after) + QStringLiteral("([1-9](?:[、,，][1-9])*)") + QRegularExpression::escape(before));
    QList<int> out;
    if (const auto m = listed.match(sectionName); m.hasMatch())
        for (const QString &d : m.captured(1).split(QRegularExpression(QStringLiteral("[、,，]"))))
            out << d.toInt();
    return out;
}

int firstAddend(const TopicContext &c, Random &r)
{
    const QList<int> digits = namedDigits(c.sectionName, QStringLiteral("加几"), QString());
    // Returns 0 when no digits are listed, which addends reads as no fixed first addend.
    return digits.isEmpty() ? 0 : pick(r, digits);
}

int sumLevel(long long a, long long b, int limit)
{
    // Up to 10, sums to 5 are level 1 and others level 2. Up to 20, a carry in the ones adds one
    // to level 2, so 8＋5 is 3. Up to 100, the level is 3, or 4 when both addends have two digits.
    // Above that it is 4, or 5 once either addend reaches 1000.
    if (limit <= 10)
        return a + b <= 5 ? 1 : 2;
    if (limit <= 20)
        return 2 + ((a % 10) + (b % 10) >= 10);
    return limit <= 100 ? 3 + (a >= 10 && b >= 10) : 4 + (a >= 1000 || b >= 1000);
}

// In these stories %1 and %2 take the two numbers, %N1 and %N2 take two different child names, and
// {} marks the blank.
const QStringList addTemplates{
    QStringLiteral("树上原来有%1只小鸟，又飞来了%2只，现在树上有{}只小鸟。"),
    QStringLiteral("图书角有%1本故事书，老师又拿来%2本，现在有{}本。"),
    QStringLiteral("%N1折了%1只纸鹤，%N2折了%2只，两人一共折了{}只。"),
    QStringLiteral("操场上有%1个男生和%2个女生在跳绳，一共有{}人在跳绳。"),
    QStringLiteral("果园里上午摘了%1个桃，下午又摘了%2个，一共摘了{}个桃。"),
};
// The last subtraction story compares two children rather than taking something away, so the blank
// is how many more one child made.
const QStringList subTemplates{
    QStringLiteral("树上有%1只小鸟，飞走了%2只，树上还剩{}只。"),
    QStringLiteral("%N1有%1支铅笔，送给同学%2支，还剩{}支。"),
    QStringLiteral("停车场有%1辆汽车，开走了%2辆，还有{}辆。"),
    QStringLiteral("盘子里有%1个饺子，吃掉了%2个，还剩{}个。"),
    QStringLiteral("%N1做了%1朵红花，%N2做了%2朵，%N1比%N2多做了{}朵。"),
};

// Stories for numbers in the hundreds and thousands: a library, a factory, a stadium, not a child's
// pencil case.
const QStringList bigAddTemplates{
    QStringLiteral("图书馆上午借出%1本书，下午借出%2本，这一天一共借出{}本。"),
    QStringLiteral("工厂第一天生产%1个零件，第二天生产%2个，两天一共生产{}个。"),
    QStringLiteral("运动会上午有%1名观众入场，下午又有%2名入场，一共有{}名观众。"),
    QStringLiteral("果园里有苹果树%1棵，梨树%2棵，一共有{}棵果树。"),
};
// Taking-away stories sized for numbers in the hundreds and thousands.
const QStringList bigSubTemplates{
    QStringLiteral("图书馆有%1本故事书，借出%2本，还剩{}本。"),
    QStringLiteral("工厂要生产%1个零件，已经生产了%2个，还要生产{}个。"),
    QStringLiteral("仓库里有%1袋大米，运走了%2袋，还剩{}袋。"),
    QStringLiteral("一场演出有%1张票，已经卖出%2张，还剩{}张。"),
};

// A story that fits the size of its numbers.
const QStringList &storiesFor(long long a, bool subtract)
{
    // The caller passes the size that decides the story: the sum for addition and the minuend for
    // subtraction. Anything from 100 up gets the large-number stories.
    if (a >= 100)
        return subtract ? bigSubTemplates : bigAddTemplates;
    return subtract ? subTemplates : addTemplates;
}

QString fillTemplate(QString t, Random &r, long long a, long long b)
{
    // The second name is redrawn until it differs, so a story never sets a child against
    // themselves.
    const QString n1 = childName(r);
    QString n2 = childName(r);
    while (n2 == n1)
        n2 = childName(r);
    // The template is taken by value, so the shared story lists stay unchanged. Names are filled
    // in first, then the two numbers.
    return t.replace(QStringLiteral("%N1"), n1).replace(QStringLiteral("%N2"), n2)
        .replace(QStringLiteral("%1"), num(a)).replace(QStringLiteral("%2"), num(b));
}

Fact addition(Random &r, const TopicContext &c)
{
    const int step = sectionStep(c);
    // Stepped sections are treated as a limit of 1000 for the story rule and the levels. Other
    // sections use their own limit.
    const int limit = step > 1 ? 1000 : numberLimit(c);
    auto [a, b] = step > 1 ? steppedPair(r, c, step) : sectionAddends(r, c);
    // Named totals replace the drawn pair so the sum is always a named total. For example, a total
    // of 7 with a at 3 gives 3＋4.
    if (const QList<int> totals = namedTotals(c); !totals.isEmpty()) {
        const int t = pick(r, totals);
        a = r.rnd(0, t + 1);
        b = t - a;
    }
    Fact f;
    // Draws 0 and 1 tell a story when the limit is at least 10, draws 2 and 3 ask for the missing
    // addend, and the rest are plain sums. Below a limit of 10, draws 0 and 1 also become
    // missing-addend questions.
    const int kind = r.below(10);
    if (kind < 2 && limit >= 10) {
        // The story branch sets no answer here. It falls through to the shared answer and wrong
        // answers at the end, like the plain sum.
        f.stem = fillTemplate(pickText(r, storiesFor(a + b, false)), r, a, b);
        f.hint = QStringLiteral("求一共有多少，用加法：") + num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("。");
        f.level = 3;
    } else if (kind < 4) {
        // The unknown addend.
        f.stem = num(a) + QStringLiteral("＋{}＝") + num(a + b);
        f.answer = num(b);
        f.wrong = nearWrongs(r, b, 3, 0);
        f.hint = QStringLiteral("想：") + num(a) + QStringLiteral("加几等于") + num(a + b) + QStringLiteral("？也可以用") + num(a + b) + QStringLiteral("－") + num(a) + QStringLiteral("。");
        // The first sums come before subtraction: the hint counts on instead.
        if (c.sectionAbout({u"5以内的加法"}))
            f.hint = QStringLiteral("想：") + num(a) + QStringLiteral("加几等于") + num(a + b) + QStringLiteral("？从") + num(a) + QStringLiteral("接着往后数。");
        // Finding an addend counts as one level harder than the same plain sum.
        f.level = sumLevel(a, b, limit) + 1;
        return f;
    } else {
        f.stem = num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("＝{}");
        // Within 20, a sum that carries gets the make-ten hint. Above 20, the hint is column
        // addition, with or without carrying by the ones digits. Otherwise it is splitting and
        // counting.
        f.hint = limit == 20 && (a % 10) + (b % 10) >= 10 ? QStringLiteral("用“凑十法”：先凑成10，再加剩下的数。")
                 : limit > 20 ? ((a % 10) + (b % 10) >= 10 ? QStringLiteral("相同数位对齐，从个位加起，满十向前一位进1。")
                                                             : QStringLiteral("相同数位对齐，个位加个位，十位加十位。"))
                              : QStringLiteral("想一想分与合，也可以数着算。");
        f.level = sumLevel(a, b, limit);
        // In stepped sections this hint replaces the one above, counting in tens, hundreds or
        // thousands.
        if (step > 1)
            f.hint = steppedHint(a, b, step);
    }
    // Shared by the story and plain branches: the blank is the sum.
    f.answer = num(a + b);
    f.wrong = nearWrongs(r, a + b, 3, 0);
    return f;
}

// A minuend and subtrahend within the section's limits, borrowing as its name says.
std::pair<int, int> subtractionPair(Random &r, const TopicContext &c)
{
    // The same priority as for addition: stepped sections first, then named totals, then the drawn
    // pair.
    if (const int step = sectionStep(c); step > 1)
        return steppedPair(r, c, step);
    if (const QList<int> totals = namedTotals(c); !totals.isEmpty()) {
        const int a = pick(r, totals);
        // With a named total, the total is the minuend and anything from 0 up to it is taken away.
        return {a, r.rnd(0, a + 1)};
    }
    const int limit = numberLimit(c);
    const int mode = carryMode(c, true);
    int a = 0, b = 0;
    for (int tries = 0; tries < 200; ++tries) {
        if (limit <= 10) {
            // Up to 10, the subtrahend never passes the minuend and may be 0.
            a = r.rnd(1, limit + 1);
            b = r.rnd(0, a + 1);
        } else if (limit <= 20) {
            // The minuend is a teen number. For borrowing sections, or any 十几减 section, b starts
            // at a - 9, keeping the difference below ten, so 13 allows b from 4 and 3 is less than
            // 4 means a borrow. Otherwise b is at most a's ones digit, so 17 takes away at most 7
            // and no borrow occurs.
            a = r.rnd(11, 19);
            b = mode == 1 || c.about({u"十几减"}) ? r.rnd(a - 9, 10) : r.rnd(1, a % 10 + 1);
            // Digits named after 十几减 override the draw. For example, 十几减7、6 takes away 7 or 6, and
            // the checks below still apply.
            if (const QList<int> digits = namedDigits(c.sectionName, QString(), QStringLiteral("十几减")); !digits.isEmpty())
                b = pick(r, digits);
        } else if (limit <= 100) {
            a = r.rnd(20, 100);
            b = r.below(3) == 0 ? r.rnd(1, 10) : r.rnd(10, a);
            // One-digit-or-tens sections take away a single digit or whole tens not above the
            // minuend's tens. For example, 64 allows 10 to 60.
            if (smallSecond(c))
                b = c.sectionAbout({u"减整十数"}) && r.below(2) ? r.rnd(1, a / 10 + 1) * 10 : r.rnd(1, 10);
            else if (twoTwoDigit(c) && a > 11)
                b = r.rnd(11, a);
        } else if (limit <= 1000) {
            a = r.rnd(200, 1000);
            b = r.rnd(10, a);
        } else {
            a = r.rnd(1000, 10000);
            b = r.rnd(100, a);
        }
        // A subtrahend above the minuend is rejected, and taking away 0 is allowed only within 20.
        if (b > a || (limit > 20 && b == 0))
            continue;
        // Borrowing is judged by the ones digits. For example, 52－17 borrows because 2 is less
        // than 7.
        const bool borrows = (a % 10) < (b % 10);
        if (mode == 0 && borrows)
            continue;
        // Above 20, borrowing sections reject pairs that do not borrow.
        if (mode == 1 && !borrows && limit > 20)
            continue;
        // Within 20, a borrowing section instead rejects differences of ten or more. For example,
        // 15－3＝12 is redrawn.
        if (limit == 20 && a - b >= 10 && mode == 1)
            continue;
        // Ends the retries once a pair passes. After 200 tries the last pair drawn is returned as
        // it is.
        break;
    }
    return {a, b};
}

Fact subtraction(Random &r, const TopicContext &c)
{
    const int limit = sectionStep(c) > 1 ? 1000 : numberLimit(c);
    const auto [a, b] = subtractionPair(r, c);
    Fact f;
    const int kind = r.below(10);
    // Up to 10, the level is 1 when the minuend is at most 5, otherwise 2. Up to 20 it is 3. Up to
    // 100 it is 3, or 4 when the ones borrow. Above that it is 4, or 5 for four-digit minuends.
    const int level = limit <= 10 ? (a <= 5 ? 1 : 2) : (limit <= 20 ? 3 : (limit <= 100 ? 3 + ((a % 10) < (b % 10)) : 4 + (a >= 1000)));
    // A story needs something taken away, so b must be non-zero. Like the plain difference, it
    // falls through to the shared answer at the end.
    if (kind < 2 && limit >= 10 && b > 0) {
        f.stem = fillTemplate(pickText(r, storiesFor(a, true)), r, a, b);
        f.hint = QStringLiteral("求还剩多少或多多少，用减法：") + num(a) + QStringLiteral("－") + num(b) + QStringLiteral("。");
        f.level = level + 1;
    } else if (kind < 4) {
        f.stem = num(a) + QStringLiteral("－{}＝") + num(a - b);
        f.answer = num(b);
        f.wrong = nearWrongs(r, b, 3, 0);
        // No subtrahend larger than the number taken from ("265－570＝208" judged).
        f.wrong.removeIf([a](const QString &w) { return w.toLongLong() > a; });
        f.hint = limit <= 20 ? QStringLiteral("想：") + num(a) + QStringLiteral("减几等于") + num(a - b) + QStringLiteral("？")
                             : QStringLiteral("减数＝被减数－差。");
        // The missing-subtrahend question is one level harder, but never above 5.
        f.level = qMin(5, level + 1);
        return f;
    } else {
        f.stem = num(a) + QStringLiteral("－") + num(b) + QStringLiteral("＝{}");
        // Within 20 the hint is thinking of the matching addition. Above 20 it is column
        // subtraction, with or without borrowing by the ones digits. Up to 10 it is splitting the
        // minuend.
        f.hint = limit == 20 ? QStringLiteral("想加算减：想一想几加") + num(b) + QStringLiteral("等于") + num(a) + QStringLiteral("。")
                 : limit > 20 ? ((a % 10) < (b % 10) ? QStringLiteral("相同数位对齐，从个位减起，不够减就从前一位退1当10。")
                                                      : QStringLiteral("相同数位对齐，个位减个位，十位减十位。"))
                              : QStringLiteral("想一想分与合：") + num(a) + QStringLiteral("可以分成") + num(b) + QStringLiteral("和几？");
        f.level = level;
        // Stepped sections replace the hint with counting tens, hundreds or thousands.
        if (const int step = sectionStep(c); step > 1)
            f.hint = steppedHint(a, b, step);
    }
    // Shared by the story and plain branches: the blank is the difference.
    f.answer = num(a - b);
    f.wrong = nearWrongs(r, a - b, 3, 0);
    return f;
}

Fact addSub(Random &r, const TopicContext &c)
{
    // Checking a sum by subtracting and a difference by adding, in three-digit numbers.
    if (c.sectionAbout({u"验算"})) {
        Fact f;
        f.level = 3;
        // One addition fact, a＋b＝sum, drives all four cases, so each check question uses the same
        // three numbers.
        const int a = r.rnd(120, 580), b = r.rnd(110, 400), sum = a + b;
        switch (r.below(4)) {
        case 0:
            f.stem = QStringLiteral("验算") + num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("＝") + num(sum) + QStringLiteral("时，可以用")
                     + num(sum) + QStringLiteral("－{}，看结果是不是") + num(a) + QStringLiteral("。");
            f.answer = num(b);
            // The wrong answers are the other addend, the sum, and the sum plus a.
            f.wrong = {num(a), num(sum), num(sum + a)};
            f.hint = QStringLiteral("用和减去一个加数，应该得到另一个加数。");
            break;
        case 1:
            f.stem = QStringLiteral("验算") + num(sum) + QStringLiteral("－") + num(b) + QStringLiteral("＝") + num(a) + QStringLiteral("时，可以用")
                     + num(a) + QStringLiteral("＋{}，看结果是不是") + num(sum) + QStringLiteral("。");
            f.answer = num(b);
            // The wrong answers are the minuend, the difference, and a value near the subtrahend.
            f.wrong = {num(sum), num(a), num(sum - a + 10)};
            f.hint = QStringLiteral("差加减数，应该等于被减数。");
            break;
        case 2:
            f.stem = QStringLiteral("计算并验算：") + num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("＝{}");
            f.answer = num(sum);
            f.wrong = nearWrongs(r, sum, 3, 100);
            f.hint = QStringLiteral("算完后用和减去一个加数，看是否得到另一个加数。");
            break;
        default:
            f.stem = QStringLiteral("计算并验算：") + num(sum) + QStringLiteral("－") + num(b) + QStringLiteral("＝{}");
            f.answer = num(a);
            f.wrong = nearWrongs(r, a, 3, 100);
            f.hint = QStringLiteral("算完后用差加减数，看是否等于被减数。");
        }
        return f;
    }
    // Outside checking sections, half the questions add and half take away.
    return r.below(2) ? addition(r, c) : subtraction(r, c);
}

// 连加、连减、加减混合 and the comparison of a sum with a number.
Fact chain(Random &r, const TopicContext &c)
{
    // The limit is at least 10, even in a section capped at 5.
    const int limit = qMax(10, numberLimit(c));
    // Above 20, the chain runs to 100, or to 1000 in three-digit sections, but never past the
    // section's own limit.
    const int top = limit <= 20 ? limit : qMin(limit, c.sectionAbout({u"三位数"}) ? 1000 : 100);
    Fact f;
    // A two-step story: what changes twice, or one amount found from another and then both together.
    if (top > 20 && c.sectionAbout({u"两步"})) {
        const QString who = childName(r);
        const int a = r.rnd(25, 60), b = r.rnd(5, 19), d = r.rnd(5, 19);
        // v is the answer. slip is the value a single step gives, which becomes the first wrong
        // answer. For example, 40 passengers, 8 off and 12 on gives 44, with slip 32.
        long long v = 0, slip = 0;
        switch (r.below(5)) {
        case 0:
            f.stem = QStringLiteral("车上原有") + num(a) + QStringLiteral("人，到站后下去") + num(b) + QStringLiteral("人，又上来") + num(d)
                     + QStringLiteral("人，现在车上有{}人。");
            v = a - b + d, slip = a - b;
            f.hint = QStringLiteral("先算下去后还有多少人，再加上又上来的人。");
            break;
        case 1:
            f.stem = who + QStringLiteral("有") + num(a) + QStringLiteral("张邮票，送给同学") + num(b) + QStringLiteral("张，又买来") + num(d)
                     + QStringLiteral("张，现在有{}张。");
            v = a - b + d, slip = a + d;
            f.hint = QStringLiteral("先算送出后还剩多少张，再加上买来的。");
            break;
        case 2:
            // Boys number a - 10, and girls are b more than that, so the total is twice the boys
            // plus b. For example, a 40 and b 6 gives 30 boys, 36 girls and 66 in all, with the
            // girls' 36 as the slip.
            f.stem = QStringLiteral("合唱队有男生") + num(a - 10) + QStringLiteral("人，女生比男生多") + num(b)
                     + QStringLiteral("人，合唱队一共有{}人。");
            v = 2 * (a - 10) + b, slip = a - 10 + b;
            f.hint = QStringLiteral("先算女生有多少人，再把男生和女生合起来。");
            break;
        case 3:
            f.stem = QStringLiteral("一根绳子长") + num(a) + QStringLiteral("米，第一次剪去") + num(b) + QStringLiteral("米，第二次剪去") + num(d)
                     + QStringLiteral("米，还剩{}米。");
            v = a - b - d, slip = a - b;
            f.hint = QStringLiteral("从绳子的长度里连着减去两次剪去的，也可以先算两次一共剪去多少米。");
            break;
        default:
            // The sister picks b fewer than the child, so the two together are twice the child's
            // count minus b. The slip is the sister's count alone.
            f.stem = who + QStringLiteral("摘了") + num(a - 10) + QStringLiteral("个苹果，妹妹比") + who + QStringLiteral("少摘") + num(b)
                     + QStringLiteral("个，两人一共摘了{}个。");
            v = 2 * (a - 10) - b, slip = a - 10 - b;
            f.hint = QStringLiteral("先算妹妹摘了多少个，再把两人摘的合起来。");
        }
        f.answer = num(v);
        f.wrong = QStringList{num(slip)} + nearWrongs(r, v, 2, 1);
        f.level = 3;
        return f;
    }
    for (int tries = 0; tries < 100; ++tries) {
        // "连加　连减" asks both; "加减混合" alone mixes the signs; a section naming all three asks all.
        const bool plus = c.sectionAbout({u"连加"}), minus = c.sectionAbout({u"连减"}), both = c.sectionAbout({u"加减混合"});
        // Pattern 0 adds three numbers, pattern 1 takes away twice, and patterns 2 and 3 mix the
        // signs. A 加减混合 section that also names 连加 or 连减 uses all four. 加减混合 alone uses 2 or 3. 连加
        // with 连减 uses 0 or 1. A single name keeps to its own pattern, and no name allows any.
        const int pattern = both ? (plus || minus ? r.below(4) : 2 + r.below(2)) : plus && minus ? r.below(2) : plus ? 0 : (minus ? 1 : r.below(4));
        const int a = r.rnd(1, top), b = r.rnd(1, top), d = r.rnd(1, top);
        long long v;
        QString text;
        switch (pattern) {
        case 0: v = a + b + d; text = num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("＋") + num(d); break;
        case 1: v = a - b - d; text = num(a) + QStringLiteral("－") + num(b) + QStringLiteral("－") + num(d); break;
        // Pattern 2 rejects a first sum above top, and pattern 3 rejects a minuend below b, so the
        // intermediate result stays in range. The range check that follows guards the final value.
        case 2: v = a + b - d; text = num(a) + QStringLiteral("＋") + num(b) + QStringLiteral("－") + num(d); if (a + b > top) continue; break;
        default: v = a - b + d; text = num(a) + QStringLiteral("－") + num(b) + QStringLiteral("＋") + num(d); if (a < b) continue; break;
        }
        if (v < 0 || v > top)
            continue;
        // The story of three numbers: points scored in three rounds, or what a shelf gives away.
        if (top > 20 && pattern <= 1 && r.below(3) == 0) {
            const QString who = childName(r);
            f.stem = pattern == 0 ? who + QStringLiteral("投了三次圈，分别得了") + num(a) + QStringLiteral("分、") + num(b) + QStringLiteral("分和")
                                        + num(d) + QStringLiteral("分，一共得了{}分。")
                                  : QStringLiteral("书架上有") + num(a) + QStringLiteral("本书，上午借出") + num(b) + QStringLiteral("本，下午又借出")
                                        + num(d) + QStringLiteral("本，还剩{}本。");
            f.answer = num(v);
            f.wrong = nearWrongs(r, v, 3, 0);
            f.hint = pattern == 0 ? QStringLiteral("把三次的得分连起来加：") + text + QStringLiteral("。")
                                  : QStringLiteral("从总数里连着减去两次借出的：") + text + QStringLiteral("。");
            f.level = 3;
            return f;
        }
        // One question in four compares the chain's value with a number up to 2 away from it. For
        // example, 12＋5－3 compared with 15 asks for the < sign.
        if (r.below(4) == 0) {
            const long long other = v + r.rnd(-2, 3);
            return compareFact(text, num(other), v, other, 3);
        }
        f.stem = text + QStringLiteral("＝{}");
        f.answer = num(v);
        f.wrong = nearWrongs(r, v, 3, 0);
        f.hint = QStringLiteral("从左往右依次计算，先算前两个数，再用结果和第三个数计算。");
        f.level = top <= 10 ? 2 : 3;
        return f;
    }
    // If 100 draws all fail the range checks, a plain addition question is produced instead.
    return addition(r, c);
}

// 0 met for the first time: nothing at all, the start of the counting order and of a ruler.
Fact firstZero(Random &r)
{
    Fact f;
    f.level = 1;
    switch (r.below(4)) {
    case 0: {
        static const char16_t *empty[] = {u"盘子里一个苹果也没有", u"鱼缸里一条鱼也没有", u"笔筒里一支笔也没有", u"树上一只小鸟也没有"};
        f.stem = QString::fromUtf16(empty[r.below(4)]) + QStringLiteral("，用数{}表示。");
        f.answer = QStringLiteral("0");
        f.wrong = {QStringLiteral("1"), QStringLiteral("10")};
        f.hint = QStringLiteral("一个也没有，用0表示。");
        break;
    }
    case 1: {
        // The blank falls in 0，1，2，3，4, but never on 0. For example, n 3 gives 0，1，2，{}，4.
        const int n = r.rnd(1, 5);
        QStringList seq;
        for (int i = 0; i < 5; ++i)
            seq << (i == n ? QStringLiteral("{}") : num(i));
        f.stem = QStringLiteral("按顺序填数：") + seq.join(QStringLiteral("，")) + QStringLiteral("。");
        f.answer = num(n);
        f.wrong = nearWrongs(r, n, 2, 0);
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("0，1，2，3，4……一个比一个多1。");
        break;
    }
    case 2: {
        const int n = r.rnd(1, 11);
        const bool before = r.below(2);
        // The question asks for the number before n, with answer n - 1, or the number after n - 1,
        // with answer n. Either way the numbers stay at 10 or below.
        f.stem = before ? QStringLiteral("从0数到") + num(n) + QStringLiteral("，") + num(n) + QStringLiteral("前面的一个数是{}。")
                        : QStringLiteral("按0，1，2，3……的顺序数，") + num(n - 1) + QStringLiteral("后面的一个数是{}。");
        f.answer = before ? num(n - 1) : num(n);
        f.wrong = nearWrongs(r, before ? n - 1 : n, 2, 0);
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("按顺序数一数：0，1，2，3……");
        f.level = 2;
        break;
    }
    default:
        f.stem = QStringLiteral("直尺上，最左边的刻度是{}。");
        f.answer = QStringLiteral("0");
        f.wrong = {QStringLiteral("1"), QStringLiteral("10")};
        // The fact is fixed, so it is offered only as a choice or true/false.
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("直尺从0开始，0表示起点。");
        break;
    }
    return f;
}

Fact zero(Random &r, const TopicContext &c)
{
    // A first-meeting section without adding or taking away gets the plain facts about 0.
    if (c.sectionAbout({u"0的认识", u"认识0"}) && !c.sectionAbout({u"加减", u"加法", u"减法"}))
        return firstZero(r);
    // Within 5 where 0 is met in the unit of 1～5.
    const int top = qMin(numberLimit(c), 9);
    const int a = r.rnd(1, top + 1);
    // A wrong answer one more than the section's largest number would be a number not yet met.
    const int other = a < top ? a + 1 : a - 1;
    Fact f;
    switch (r.below(4)) {
    case 0: f.stem = num(a) + QStringLiteral("－") + num(a) + QStringLiteral("＝{}"); f.answer = QStringLiteral("0"); f.wrong = {num(a), QStringLiteral("1")}; break;
    case 1: f.stem = num(a) + QStringLiteral("＋0＝{}"); f.answer = num(a); f.wrong = {QStringLiteral("0"), num(other)}; break;
    case 2: f.stem = num(a) + QStringLiteral("－0＝{}"); f.answer = num(a); f.wrong = {QStringLiteral("0"), num(a - 1)}; break;
    default: f.stem = QStringLiteral("0＋{}＝") + num(a); f.answer = num(a); f.wrong = {QStringLiteral("0"), num(other)}; break;
    }
    f.hint = QStringLiteral("一个数加0或减0，还得这个数；一个数减它本身，得0。");
    f.level = 1;
    return f;
}

// Tens and ones, neighbours and order for numbers up to 20 or 100.
Fact tensOnes(Random &r, const TopicContext &c)
{
    // Every section is treated as either up to 20 or up to 100.
    const int limit = numberLimit(c) <= 20 ? 20 : 100;
    // Up to 20, n is a teen number or 20. Up to 100 it starts at 21, so it always has two digits.
    const int n = limit == 20 ? r.rnd(11, 21) : r.rnd(21, 100);
    const int tens = n / 10, ones = n % 10;
    Fact f;
    // A section on the order and size of numbers asks neighbours, comparisons, sequences and the
    // number line, not how a number is made up.
    const bool order = c.sectionAbout({u"数的顺序", u"比较大小", u"大小比较"});
    // Order sections use kinds 2 to 5 and others use 0 to 5. Kinds 6 to 9 are reached only through
    // the up-to-100 section rules below.
    int kind = order ? 2 + r.below(4) : r.below(6);
    // Sections of a unit on numbers to 100 each keep to their own idea: counting, making up a
    // number, reading and writing it, comparing, or its place in the order.
    if (limit == 100) {
        if (c.sectionAbout({u"数的组成"}))
            kind = pick(r, QList<int>{0, 1, 9});
        else if (c.sectionAbout({u"读数", u"写数"}))
            kind = r.below(3) ? 6 : 0;
        else if (c.sectionAbout({u"大小比较", u"比较大小"}))
            kind = r.below(2) ? 3 : 7;
        else if (c.sectionAbout({u"数的顺序"}))
            kind = pick(r, QList<int>{2, 4, 5});
        else if (c.sectionAbout({u"数数"}))
            kind = pick(r, QList<int>{4, 5, 8});
    } else if (!order && c.sectionAbout({u"数数", u"数的组成", u"读数", u"写数"})) {
        // Sections that count, read and make up numbers leave comparing to the section that teaches it.
        kind = pick(r, QList<int>{0, 1, 2, 4, 5});
    }
    switch (kind) {
    case 8: {
        // Counting by ones and by tens.
        if (r.below(2)) {
            // For example, n 73 asks for 7个十 and answers 70. The wrong answers are the bare 7, 700
            // and 17.
            f.stem = num(tens) + QStringLiteral("个十是{}。");
            f.answer = num(tens * 10);
            f.wrong = {num(tens), num(tens * 100), num(tens + 10)};
            f.hint = QStringLiteral("十个十个地数：10，20，30……");
        } else {
            // Counting on by tens from n's ten. For example, 73 starts at 70 and answers 80, with
            // 71, 60 and 170 as wrong answers.
            const int from = qMin(tens, 9) * 10;
            f.stem = QStringLiteral("十个十个地数，") + num(from) + QStringLiteral("后面的一个数是{}。");
            f.answer = num(from + 10);
            f.wrong = {num(from + 1), num(from - 10), num(from + 100)};
            f.hint = QStringLiteral("十个十个地数，每数一个多10。");
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.level = 2;
        break;
    }
    case 9:
        // The digits of a number and what they stand for.
        f.stem = num(n) + (r.below(2) ? QStringLiteral("的十位上是{}，表示") + num(tens) + QStringLiteral("个十。")
                                      : QStringLiteral("里面有") + num(tens) + QStringLiteral("个十和{}个一。"));
        // The answer depends on which wording was built, found by searching the stem. For example,
        // with 46, the tens-place wording answers 4 and the 4个十和{}个一 wording answers 6.
        f.answer = f.stem.contains(QStringLiteral("十位上")) ? num(tens) : num(ones);
        // The first wrong answer is the other digit. When both digits match, as in 33, it is the
        // tens digit plus one instead, so it differs from the answer.
        f.wrong = {num(ones == tens ? tens + 1 : (f.stem.contains(QStringLiteral("十位上")) ? ones : tens)), num(n), num(tens + ones)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("十位上是几，就有几个十；个位上是几，就有几个一。");
        f.level = 1;
        break;
    case 6: {
        // Reading and writing a number: "七十三写作（　　）", "58读作（　　）".
        const int m = n;
        const int mt = m / 10, mo = m % 10;
        if (r.below(2)) {
            f.stem = readNumber(m) + QStringLiteral("写作{}。");
            f.answer = num(m);
            // The wrong answers swap the digits, put a 0 between them, or drop the ones. For
            // example, 73 gives 37, 703 and 70.
            f.wrong = {num(mo * 10 + mt), num(mt * 100 + mo), num(mt * 10)};
            f.hint = QStringLiteral("读几十就在十位上写几，读几就在个位上写几。");
        } else {
            f.stem = num(m) + QStringLiteral("读作{}。");
            f.answer = readNumber(m);
            // The wrong readings are the two digits' words set side by side, the reading of the
            // swapped number, and the reading of the whole tens.
            f.wrong = {chineseNumber(mt) + chineseNumber(mo), readNumber(mo * 10 + mt), readNumber(mt * 10)};
            f.hint = QStringLiteral("从高位读起：先读十位上的几十，再读个位上的几。");
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.level = 1;
        break;
    }
    case 7: {
        // The largest or smallest of three numbers.
        QList<int> three{n, ones * 10 + tens, n + (r.below(2) ? 10 : -10)};
        // A reversed value below 10 (as with 40) or equal to n (as with 44) is replaced by n
        // shifted by 1 to 8.
        if (three[1] < 10 || three[1] == n)
            three[1] = n + r.rnd(1, 9) * (r.below(2) ? 1 : -1);
        // A neighbour ten away that leaves two digits becomes n twenty away, back toward the
        // middle.
        if (three[2] < 10 || three[2] > 99)
            three[2] = n > 50 ? n - 20 : n + 20;
        // If the three are still not distinct two-digit numbers, the question falls back to
        // comparing n with n + 1.
        if (three[1] == three[2] || three[1] == n || three[2] == n || three[1] < 10 || three[1] > 99)
            return compareFact(num(n), num(n + 1), n, n + 1, 1);
        const bool biggest = r.below(2);
        const int answer = biggest ? *std::max_element(three.begin(), three.end()) : *std::min_element(three.begin(), three.end());
        f.stem = QStringLiteral("在") + num(three[0]) + QStringLiteral("、") + num(three[1]) + QStringLiteral("、") + num(three[2])
                 + QStringLiteral("中，最") + (biggest ? QStringLiteral("大") : QStringLiteral("小")) + QStringLiteral("的数是{}。");
        f.answer = num(answer);
        for (int v : three)
            if (v != answer)
                f.wrong << num(v);
        f.hint = QStringLiteral("先比十位，十位上的数大的那个数就大；十位相同再比个位。");
        f.level = 2;
        break;
    }
    case 0:
        f.stem = num(tens) + QStringLiteral("个十和") + num(ones) + QStringLiteral("个一组成的数是{}。");
        f.answer = num(n);
        f.wrong = {num(ones * 10 + tens), num(tens + ones), num(n + 10)};
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("几个十就在十位上写几，几个一就在个位上写几。");
        f.level = 1;
        break;
    case 1:
        f.stem = num(n) + QStringLiteral("里面有{}个十和{}个一。");
        f.answer = num(tens) + QStringLiteral("，") + num(ones);
        f.forms = FormFill;
        f.hint = QStringLiteral("十位上是几就有几个十，个位上是几就有几个一。两个空的答案用逗号隔开。");
        f.level = 2;
        break;
    case 2:
        f.stem = QStringLiteral("和") + num(n) + QStringLiteral("相邻的两个数是{}和{}。");
        f.answer = num(n - 1) + QStringLiteral("，") + num(n + 1);
        f.forms = FormFill;
        f.hint = QStringLiteral("相邻的数：比它少1的数和比它多1的数。两个空的答案用逗号隔开。");
        f.level = 2;
        break;
    case 3: {
        // The other number is 1 to 9 above or below n.
        const int m = n + (r.below(2) ? r.rnd(1, 10) : -r.rnd(1, 10));
        return compareFact(num(n), num(m), n, m, 1);
    }
    case 4: {
        // Up to 20 the sequence steps by 1 or 2. Up to 100 it steps by 5 or 10.
        const int step = limit == 20 ? r.rnd(1, 3) : (r.below(2) ? 5 : 10);
        // A section of the numbers 11 to 20 counts among them.
        const int start = limit == 20 ? r.rnd(10, limit - 4 * step + 1) : r.rnd(0, limit - 4 * step);
        f.stem = QStringLiteral("按规律填数：") + num(start) + QStringLiteral("，") + num(start + step) + QStringLiteral("，")
                 + num(start + 2 * step) + QStringLiteral("，{}，") + num(start + 4 * step) + QStringLiteral("。");
        f.answer = num(start + 3 * step);
        f.wrong = nearWrongs(r, start + 3 * step, 3, 0);
        f.hint = QStringLiteral("看一看相邻两个数相差多少。");
        f.level = 3;
        break;
    }
    default: {
        // The arrow points between the labelled ticks, never at one: counting on from a label.
        const int ask = n % (limit == 20 ? 5 : 10) == 0 ? n - 2 : n;
        f.picture = picture::numberLine(limit == 20 ? 0 : (ask / 10) * 10 - 10, limit == 20 ? 20 : (ask / 10) * 10 + 10,
                                        1, limit == 20 ? QList<int>{0, 5, 10, 15, 20}
                                                       : QList<int>{(ask / 10) * 10 - 10, (ask / 10) * 10, (ask / 10) * 10 + 10},
                                        ask);
        f.stem = QStringLiteral("数轴上箭头所指的数是{}。");
        f.answer = num(ask);
        f.wrong = nearWrongs(r, ask, 3, 0);
        f.hint = QStringLiteral("先找到标出的数，再一格一格地数。");
        f.level = 3;
        break;
    }
    }
    return f;
}

// Numbers up to 10000 and the large numbers of grade 4.
// Numbers within a thousand, met before four-digit ones: hundreds, tens and ones, reading them,
// the largest and smallest three-digit numbers, and ten hundreds making a thousand.
Fact numbersToThousand(Random &r)
{
    // n is whole hundreds, with tens added half the time and ones half the time, so forms such as
    // 300, 340, 307 and 347 all occur.
    const int n = r.rnd(1, 10) * 100 + r.below(2) * r.rnd(1, 10) * 10 + r.below(2) * r.rnd(1, 10);
    const int h = n / 100, t = n / 10 % 10, o = n % 10;
    Fact f;
    switch (r.below(5)) {
    case 0: {
        // Zero places are left out of the description. For example, 307 is described as 3个百和7个一.
        QString parts = num(h) + QStringLiteral("个百");
        if (t) parts += QStringLiteral("、") + num(t) + QStringLiteral("个十");
        if (o) parts += QStringLiteral("和") + num(o) + QStringLiteral("个一");
        f.stem = parts + QStringLiteral("组成的数是{}。");
        f.answer = num(n);
        // The wrong answers swap the tens and ones, add the digits into a two-digit-style number,
        // or add a hundred. For example, 347 gives 374, 37 and 447.
        f.wrong = {num(h * 100 + o * 10 + t), num(h * 10 + t + o), num(n + 100)};
        f.hint = QStringLiteral("从百位写起，哪一位上一个单位也没有，就在那一位上写0。");
        f.level = 2;
        break;
    }
    case 1:
        f.stem = num(n) + QStringLiteral("读作{}。");
        f.answer = readNumber(n);
        // One wrong reading adds ten, or one when the ones are 0. The other moves the hundreds
        // digit on by one, with 9 wrapping to 1. For example, 507 gives 517 and 607.
        f.wrong = {readNumber(n + (o ? 10 : 1)), readNumber((h % 9 + 1) * 100 + t * 10 + o)};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("从高位读起；中间有一个0，要读“零”；末尾的0不读。");
        f.level = 2;
        break;
    case 2:
        f.stem = num(n) + QStringLiteral("里面有{}个百、") + num(t) + QStringLiteral("个十和") + num(o) + QStringLiteral("个一。");
        f.answer = num(h);
        f.wrong = {num(t), num(o), num(n / 10)};
        f.hint = QStringLiteral("百位上是几，就有几个百。");
        f.level = 1;
        break;
    case 3:
        if (r.below(2)) {
            f.stem = QStringLiteral("最大的三位数是{}。");
            f.answer = QStringLiteral("999");
            f.wrong = {QStringLiteral("900"), QStringLiteral("1000"), QStringLiteral("100")};
        } else {
            f.stem = QStringLiteral("最小的三位数是{}。");
            f.answer = QStringLiteral("100");
            f.wrong = {QStringLiteral("111"), QStringLiteral("999"), QStringLiteral("10")};
        }
        f.hint = QStringLiteral("三位数的最高位是百位。");
        f.level = 1;
        break;
    default: {
        const bool hundreds = r.below(2);
        // Counting on by hundreds from n's hundred. For example, 300 answers 400, with 310, 301
        // and 200 as wrong answers.
        f.stem = hundreds ? QStringLiteral("10个一百是{}。") : QStringLiteral("一百一百地数，") + num(h * 100) + QStringLiteral("后面的一个数是{}。");
        f.answer = hundreds ? QStringLiteral("1000") : num(h * 100 + 100);
        f.wrong = hundreds ? QStringList{QStringLiteral("100"), QStringLiteral("110"), QStringLiteral("10000")} : QStringList{num(h * 100 + 10), num(h * 100 + 1), num(h * 100 - 100)};
        f.hint = QStringLiteral("10个一百是一千。");
        f.level = 2;
    }
    }
    // Shared cleanup, since several cases can produce a wrong answer that repeats or equals the
    // answer.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact bigNumber(Random &r, const TopicContext &c)
{
    // A 千以内 section that does not mention 万 is handled entirely by the thousand-level questions.
    if (c.sectionAbout({u"千以内"}) && !c.sectionAbout({u"万"}))
        return numbersToThousand(r);
    // From volume 7, or wherever 亿, 万以上, 多位数 or 整万 appears, the numbers run to ten-thousands and
    // beyond.
    const bool large = c.volume >= 7 || c.about({u"亿", u"万以上", u"多位数", u"整万"});
    Fact f;
    // Numbers within 1000 come before the four-digit numbers: three digits at most.
    if (!large && c.sectionAbout({u"1000以内", u"千以内"}) && !c.sectionAbout({u"万"})) {
        // The tens and the ones are each zero one time in three, so zeros inside and at the end of
        // numbers come up.
        const int h = r.rnd(1, 10), t = r.below(3) ? r.rnd(0, 10) : 0, o = r.below(3) ? r.rnd(0, 10) : 0;
        const int n = h * 100 + t * 10 + o;
        switch (r.below(5)) {
        case 0: {
            QString parts = num(h) + QStringLiteral("个百");
            if (t)
                parts += QStringLiteral("、") + num(t) + QStringLiteral("个十");
            if (o)
                parts += QStringLiteral("和") + num(o) + QStringLiteral("个一");
            f.stem = parts + QStringLiteral("组成的数是{}。");
            f.answer = num(n);
            // The last wrong answer adds a hundred, or takes one away from 900 and above so that
            // it stays three digits.
            f.wrong = {num(h * 100 + o * 10 + t), num(h * 10 + t + o), num(n < 900 ? n + 100 : n - 100)};
            f.hint = QStringLiteral("几个百就在百位上写几，哪一位上一个也没有，就写0。");
            f.level = 1;
            break;
        }
        case 1:
            f.stem = num(n) + QStringLiteral("读作{}。");
            f.answer = readNumber(n);
            f.wrong = {readNumber(n + (o ? 10 : 1)), readNumber(((h % 9) + 1) * 100 + t * 10 + o)};
            f.hint = QStringLiteral("从百位读起，中间有0要读“零”，末尾的0不读。");
            f.level = 2;
            break;
        case 2: {
            int m = r.rnd(100, 1000);
            // A clash with n is nudged by one so the comparison never compares a number with
            // itself.
            if (m == n)
                m = n == 999 ? 998 : n + 1;
            return relationFact(num(n), num(m), n, m, 2, QStringLiteral("位数相同，从百位比起。开口朝大数，尖角朝小数。"));
        }
        case 3: {
            const bool most = r.below(2);
            f.stem = most ? QStringLiteral("最大的三位数是{}。") : QStringLiteral("最小的三位数是{}。");
            f.answer = most ? QStringLiteral("999") : QStringLiteral("100");
            f.wrong = most ? QStringList{QStringLiteral("99"), QStringLiteral("900"), QStringLiteral("990")}
                           : QStringList{QStringLiteral("101"), QStringLiteral("99"), QStringLiteral("111")};
            f.hint = QStringLiteral("三位数的最高位是百位。");
            f.level = 2;
            break;
        }
        default:
            f.stem = num(n) + QStringLiteral("里面有{}个百、") + num(t) + QStringLiteral("个十和") + num(o) + QStringLiteral("个一。");
            f.answer = num(h);
            // The last wrong answer is the count of tens. For example, 345 gives 34.
            f.wrong = {num(t), num(o), num(h * 10 + t)};
            f.hint = QStringLiteral("百位上是几，就有几个百。");
            f.level = 1;
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        return f;
    }
    if (!large) {
        const int n = r.rnd(1, 10) * 1000 + r.below(2) * r.rnd(1, 10) * 100 + r.below(3) * r.rnd(1, 10) * 10 + r.below(2) * r.rnd(1, 10);
        // The digits of a four-digit n, used by the cases below.
        const int th = n / 1000, h = n / 100 % 10, t = n / 10 % 10, o = n % 10;
        // Random kinds cover 0 to 4. Section wording can force estimation (5), a mix of comparing,
        // arranging digits and the largest of three (2, 6, 7), sums of whole hundreds (4), or, for
        // reading and making numbers, turn kinds 2 and 4 into 0 or 1.
        int kind = r.below(5);
        if (c.sectionAbout({u"近似数", u"估"}))
            kind = 5;
        else if (c.sectionAbout({u"比较"}))
            kind = QList<int>{2, 2, 6, 7}.at(r.below(4));
        else if (c.sectionAbout({u"加减", u"加、减", u"加法", u"减法"}))
            kind = 4;
        else if (c.sectionAbout({u"认识", u"读", u"写", u"组成"}) && (kind >= 4 || kind == 2))
            kind = r.below(2);
        switch (kind) {
        case 7: {
            // The largest or smallest of three numbers: one with the same digits in another order, one
            // with the same thousands and hundreds.
            QList<int> three{n, n % 1000 ? (n % 1000) * 10 + th : n + 100, n / 100 * 100 + r.rnd(0, 100)};
            // A value equal to an earlier one is raised by 10, so the three usually differ.
            for (int i = 1; i < 3; ++i)
                if (three.indexOf(three[i]) != i)
                    three[i] += 10;
            const bool largest = r.below(2);
            const int answer = largest ? *std::max_element(three.begin(), three.end()) : *std::min_element(three.begin(), three.end());
            QStringList shown;
            for (int x : three)
                shown << num(x);
            f.stem = QStringLiteral("在") + shown.join(QStringLiteral("、")) + (largest ? QStringLiteral("中，最大的数是{}。") : QStringLiteral("中，最小的数是{}。"));
            f.answer = num(answer);
            for (int x : three)
                if (x != answer)
                    f.wrong << num(x);
            f.forms = FormFill | FormChoice;
            f.hint = QStringLiteral("先比位数，位数多的数大；位数相同，从最高位比起。");
            f.level = 2;
            break;
        }
        case 6: {
            // The largest or smallest four-digit number four different digits make.
            QList<int> digits;
            // Four different digits from 1 to 9. With no zero, every arrangement is a true
            // four-digit number.
            while (digits.size() < 4) {
                const int d = r.rnd(1, 10);
                if (!digits.contains(d))
                    digits << d;
            }
            std::sort(digits.begin(), digits.end());
            const bool largest = r.below(2);
            QString made, other;
            for (int i = 0; i < 4; ++i) {
                // For example, digits 2, 5, 7 and 9 give 9752 as the largest and 2579 as the
                // smallest. The wrong answers are the opposite order and the answer with its last
                // two digits swapped (9725).
                made += num(digits[largest ? 3 - i : i]);
                other += num(digits[largest ? i : 3 - i]);
            }
            // The digits are listed in a fixed mixed order, so the stem never shows them already
            // sorted.
            f.stem = QStringLiteral("用") + num(digits[1]) + QStringLiteral("、") + num(digits[3]) + QStringLiteral("、") + num(digits[0])
                     + QStringLiteral("、") + num(digits[2]) + (largest ? QStringLiteral("组成的最大四位数是{}。") : QStringLiteral("组成的最小四位数是{}。"));
            f.answer = made;
            QString swapped = made;
            std::swap(swapped[2], swapped[3]);
            f.wrong = {other, swapped};
            f.hint = largest ? QStringLiteral("要使四位数最大，从千位起依次放最大的数字。") : QStringLiteral("要使四位数最小，从千位起依次放最小的数字。");
            f.level = 3;
            break;
        }
        case 5: {
            // The nearest whole hundred (or thousand), never half-way between two.
            const bool thousand = r.below(3) == 0;
            const int unit = thousand ? 1000 : 100;
            int m = n;
            // A number exactly on a multiple or exactly half-way is moved up a fifth of the unit,
            // so the nearest multiple is never in doubt. For example, 3650 becomes 3670 and 2500
            // becomes 2520.
            if (m % unit == unit / 2 || m % unit == 0)
                m += unit / 5;
            // Rounds half up by adding half the unit before dividing. For example, 3670 gives
            // 3700.
            const int nearest = (m + unit / 2) / unit * unit;
            f.stem = r.below(3) == 0 ? (thousand ? QStringLiteral("把") + num(m) + QStringLiteral("估成整千数，大约是{}。")
                                                 : QStringLiteral("把") + num(m) + QStringLiteral("估成整百数，大约是{}。"))
                                    : QStringLiteral("和") + num(m) + (thousand ? QStringLiteral("最接近的整千数是{}。") : QStringLiteral("最接近的整百数是{}。"));
            f.answer = num(nearest);
            // The wrong answers are the other neighbouring multiple, ten units away, and the
            // number cut to whole tens. For example, 3670 gives 3600, 4700 and 3670.
            f.wrong = {num(m / unit * unit == nearest ? nearest + unit : m / unit * unit), num(nearest + 10 * unit), num(m / 10 * 10)};
            f.wrong.removeAll(f.answer);
            f.wrong.removeDuplicates();
            f.hint = thousand ? QStringLiteral("看一看这个数在哪两个整千数之间，离哪一个近。")
                              : QStringLiteral("看一看这个数在哪两个整百数之间，离哪一个近。");
            f.level = 3;
            break;
        }
        case 0: {
            QString parts = num(th) + QStringLiteral("个千");
            if (h) parts += QStringLiteral("、") + num(h) + QStringLiteral("个百");
            if (t) parts += QStringLiteral("、") + num(t) + QStringLiteral("个十");
            if (o) parts += QStringLiteral("和") + num(o) + QStringLiteral("个一");
            f.stem = parts + QStringLiteral("组成的数是{}。");
            f.answer = num(n);
            f.wrong = nearWrongs(r, n, 3, 0);
            // An extra wrong answer swaps the tens and ones digits.
            f.wrong << num(th * 1000 + h * 100 + t + o * 10);
            f.hint = QStringLiteral("从高位写起，哪一位上一个单位也没有，就在那一位上写0。");
            f.level = 2;
            break;
        }
        case 1:
            f.stem = num(n) + QStringLiteral("读作{}。");
            f.answer = readNumber(n);
            // The second wrong reading moves the hundreds digit on by one, with 9 wrapping to 0.
            // For example, 4306 gives 4406.
            f.wrong = {readNumber(n + (o ? 10 : 1)), readNumber(th * 1000 + (h + 1) % 10 * 100 + t * 10 + o)};
            f.wrong.removeAll(f.answer);
            f.forms = FormChoice | FormJudge;
            f.hint = QStringLiteral("从高位读起；中间有一个0或几个0，只读一个“零”；末尾的0不读。");
            f.level = 2;
            break;
        case 2: {
            const int m = n + (r.below(2) ? 1 : -1) * r.rnd(1, 1000);
            // The other number is up to 999 above or below n, raised to at least 1 so that it
            // stays positive.
            return compareFact(num(n), num(qMax(1, m)), n, qMax(1, m), 2);
        }
        // The largest wording is set first and replaced in the smallest branch.
        case 3:
            f.stem = QStringLiteral("最大的四位数是{}。");
            if (r.below(2)) {
                f.answer = QStringLiteral("9999");
                f.wrong = {QStringLiteral("9000"), QStringLiteral("1000"), QStringLiteral("99999")};
            } else {
                f.stem = QStringLiteral("最小的四位数是{}。");
                f.answer = QStringLiteral("1000");
                f.wrong = {QStringLiteral("1111"), QStringLiteral("9999"), QStringLiteral("999")};
            }
            f.forms = FormAll;
            f.hint = QStringLiteral("四位数的最高位是千位。");
            f.level = 1;
            break;
        default: {
            // The first number is whole hundreds and d is 100 to 900. The question takes away only
            // when that leaves a positive result, and otherwise adds. For example, 3400 and 700
            // give 3400－700＝2700.
            const int hundreds = r.rnd(1, 90) * 100;
            const int d = r.rnd(1, 10) * 100;
            const bool plus = r.below(2) || hundreds <= d;
            f.stem = num(hundreds) + (plus ? QStringLiteral("＋") : QStringLiteral("－")) + num(d) + QStringLiteral("＝{}");
            f.answer = num(plus ? hundreds + d : hundreds - d);
            f.wrong = nearWrongs(r, plus ? hundreds + d : hundreds - d, 3, 0);
            f.hint = QStringLiteral("整百数加减，可以想成几个百加减几个百。");
            f.level = 3;
        }
        }
        return f;
    }
    // Numbers beyond 亿 have their own section: 亿 as the unit of rewriting and rounding.
    if (c.sectionAbout({u"亿以上"})) {
        // n is a whole number of 亿 plus whole ten-thousands below one 亿. For example, 35 and 4200
        // give 3542000000.
        const long long yi = r.rnd(2, 1000), hundredMillion = 100000000LL;
        const long long n = yi * hundredMillion + r.rnd(1, 10000) * 10000LL;
        switch (r.below(3)) {
        case 0:
            f.stem = num(yi * hundredMillion) + QStringLiteral("改写成用“亿”作单位的数是{}亿。");
            f.answer = num(yi);
            f.wrong = {num(yi * 10), num(yi * 10000), num(yi * 100)};
            f.hint = QStringLiteral("把亿位后面的8个0去掉，再写上“亿”字。");
            f.level = 2;
            break;
        case 1: {
            // Rounds to 亿 half up. For example, 3542000000 becomes 35.
            const long long rounded = (n + hundredMillion / 2) / hundredMillion;
            f.stem = num(n) + QStringLiteral("省略亿位后面的尾数约是{}亿。");
            f.answer = num(rounded);
            // The wrong answers are one 亿 more, ten times the answer, and n counted in 万.
            f.wrong = {num(rounded + 1), num(rounded * 10), num(n / 10000)};
            f.hint = QStringLiteral("看千万位上的数，用“四舍五入”法。");
            f.level = 3;
            break;
        }
        default: {
            // The other number differs by whole millions, up to 100 of them, so the two share
            // their top digits only part of the time.
            const long long m = n + (r.below(2) ? 1 : -1) * r.rnd(1, 100) * 1000000LL;
            return compareFact(num(n), num(m), n, m, 2);
        }
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        return f;
    }
    // n is at least 11 万 and keeps a random part below 万, so the 万 level and the ones level are
    // both present.
    const long long wan = r.rnd(11, 9999);
    const long long n = wan * 10000 + r.rnd(0, 10000);
    // Random kinds are 0 to 4. Section wording sends rounding to 1 or 0, rewriting to 0 or 1,
    // place value mostly to 5 and otherwise 3, comparing to 2, and turns reading sections' kinds 0
    // to 2 into 4.
    int kind = r.below(5);
    if (c.sectionAbout({u"近似数", u"省略", u"求近似"}))
        kind = r.below(4) ? 1 : 0;
    else if (c.sectionAbout({u"改写"}))
        kind = r.below(2);
    else if (c.sectionAbout({u"计数", u"数的产生", u"数位", u"计数单位"}))
        kind = r.below(3) ? 5 : 3;
    else if (c.sectionAbout({u"比较"}))
        kind = 2;
    else if (c.sectionAbout({u"读", u"写"}) && kind <= 2)
        kind = 4;
    switch (kind) {
    case 5: {
        // The places counted from the right: 数位顺序表.
        static const char16_t *places[] = {u"万", u"十万", u"百万", u"千万", u"亿"};
        const int k = r.rnd(5, 10);
        f.stem = QStringLiteral("从右边起，第") + chineseNumber(k) + QStringLiteral("位是{}位。");
        f.answer = QString::fromUtf16(places[k - 5]);
        // The wrong answers are the neighbouring places one below and one or two above, where they
        // exist. At the ninth place only one is left, so 千 is added to make two.
        for (int d : {-1, 1, 2})
            if (k - 5 + d >= 0 && k - 5 + d < 5)
                f.wrong << QString::fromUtf16(places[k - 5 + d]);
        if (f.wrong.size() < 2)
            f.wrong << QStringLiteral("千");
        f.forms = FormFill | FormChoice;
        f.hint = QStringLiteral("对照数位顺序表，从个位起向左一位一位地数。");
        f.level = 2;
        break;
    }
    case 0:
        // For example, 3450000 becomes 345万. The wrong answers are ten times, a tenth, and the
        // unshortened number.
        f.stem = num(wan * 10000) + QStringLiteral("改写成用“万”作单位的数是{}万。");
        f.answer = num(wan);
        f.wrong = {num(wan * 10), num(wan / 10), num(wan * 10000)};
        f.hint = QStringLiteral("把万位后面的4个0去掉，再写上“万”字。");
        f.level = 2;
        break;
    case 1: {
        // Rounds to 万 half up. For example, 3456789 gives 346. The first wrong answer is the
        // cut-off value 345, or one more than the answer when cutting off and rounding agree.
        const long long rounded = (n + 5000) / 10000;
        f.stem = num(n) + (r.below(2) ? QStringLiteral("省略万位后面的尾数约是{}万。") : QStringLiteral("四舍五入到万位约是{}万。"));
        f.answer = num(rounded);
        f.wrong = {num(n / 10000 == rounded ? rounded + 1 : n / 10000), num(rounded * 10), num(rounded + 10)};
        f.hint = QStringLiteral("看千位上的数，用“四舍五入”法。");
        f.level = 4;
        break;
    }
    case 2: {
        // A comparison section also picks the largest or smallest of three numbers.
        if (c.sectionAbout({u"比较"}) && r.below(2)) {
            // The three numbers are n, n plus whole hundred-thousands, and n minus whole
            // ten-thousands. Half the time the second is replaced by a number with one digit
            // fewer.
            QList<long long> three{n, n + r.rnd(1, 10) * 100000, n - r.rnd(1, 10) * 10000};
            if (r.below(2))
                three[1] = wan * 1000 + r.rnd(0, 1000);  // one digit fewer
            const bool largest = r.below(2);
            const long long answer = largest ? *std::max_element(three.begin(), three.end()) : *std::min_element(three.begin(), three.end());
            // After sorting, swapping the ends gives descending order half the time, so the list
            // is shown ascending or descending, never mixed.
            std::sort(three.begin(), three.end());
            if (r.below(2))
                std::swap(three[0], three[2]);
            QStringList shown;
            for (long long x : three)
                shown << num(x);
            f.stem = shown.join(QStringLiteral("、")) + (largest ? QStringLiteral("中，最大的数是{}。") : QStringLiteral("中，最小的数是{}。"));
            f.answer = num(answer);
            for (long long x : three)
                if (x != answer)
                    f.wrong << num(x);
            f.hint = QStringLiteral("先比位数，位数多的数大；位数相同，从最高位比起。");
            f.level = 3;
            break;
        }
        // The other number is up to 100000 above or below n.
        const long long m = n + (r.below(2) ? 1 : -1) * r.rnd(1, 100000);
        return compareFact(num(n), num(m), n, m, 2);
    }
    case 3: {
        if (r.below(2)) {
            // Counting units a few places apart: 1万里面有（　）个百.
            static const char16_t *units[] = {u"一", u"十", u"百", u"千", u"万", u"十万", u"百万", u"千万", u"亿"};
            // times is ten to the power of the gap. For example, 万 with a gap of two asks how many
            // 百 are in 1万, and answers 100. The wrong answers are ten times that, a tenth of it
            // (or 100 when the gap is one), and the gap itself.
            const int hi = r.rnd(4, 9), gap = r.rnd(1, 4);
            long long times = 1;
            for (int i = 0; i < gap; ++i)
                times *= 10;
            f.stem = QStringLiteral("1") + QString::fromUtf16(units[hi]) + QStringLiteral("里面有{}个") + QString::fromUtf16(units[hi - gap]) + QStringLiteral("。");
            f.answer = num(times);
            f.wrong = {num(times * 10), num(gap > 1 ? times / 10 : 100), num(gap)};
            f.wrong.removeAll(f.answer);
            f.wrong.removeDuplicates();
            f.hint = QStringLiteral("相邻两个计数单位之间的进率都是十：隔一个单位是一百，隔两个单位是一千。");
            f.level = 2;
            break;
        }
        // Only the parity of yi matters: odd values switch to the ten-hundred-thousands fact.
        const int yi = r.rnd(1, 100);
        f.stem = QStringLiteral("10个一千万是{}。");
        f.answer = QStringLiteral("一亿");
        f.wrong = {QStringLiteral("一百万"), QStringLiteral("十亿"), QStringLiteral("一千万")};
        if (yi % 2) {
            f.stem = QStringLiteral("10个十万是{}。");
            f.answer = QStringLiteral("一百万");
            f.wrong = {QStringLiteral("一千万"), QStringLiteral("十万"), QStringLiteral("一亿")};
        }
        f.forms = FormChoice | FormJudge | FormFill;
        f.hint = QStringLiteral("每相邻两个计数单位之间的进率都是十。");
        f.level = 1;
        break;
    }
    default:
        f.stem = num(n) + QStringLiteral("读作{}。");
        f.answer = readNumber(n);
        // The wrong readings add one 十万, or keep the last four digits while the 万 part is shrunk
        // tenfold.
        f.wrong = {readNumber(n + 100000), readNumber(wan * 1000 + n % 10000)};
        f.wrong.removeAll(f.answer);
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("先分级，先读万级再读个级，万级的数按个级的读法读，后面加“万”字。");
        f.level = 3;
    }
    return f;
}

Fact numberCompare(Random &r, const TopicContext &c)
{
    const int limit = numberLimit(c);
    // Both numbers are drawn from 0 to the section's limit.
    int a = r.rnd(0, limit + 1);
    int b = r.rnd(0, limit + 1);
    // A section about its own numbers ("6和7", "10") compares one of them with a number taught
    // before it.
    const QList<int> named = namedNumbers(c);
    // Named sections compare one named number with a number no larger than the largest named one.
    // Half the time the two are swapped, so the named number is not always on the left.
    if (!named.isEmpty()) {
        a = pick(r, named);
        b = r.rnd(0, *std::max_element(named.begin(), named.end()) + 1);
        if (r.below(2))
            std::swap(a, b);
    }
    // One question in five sets both sides equal, so the = sign is practised too.
    if (r.below(5) == 0)
        b = a;
    Fact f = compareFact(num(a), num(b), a, b, 1);
    // One-digit pairs are hinted by counting order. Pairs up to 20 also mention tens and ones.
    // Larger pairs keep the digit-count hint from compareFact.
    if (a < 10 && b < 10)
        f.hint = QStringLiteral("想一想数的顺序：排在后面的数比排在前面的数大。");
    else if (a <= 20 && b <= 20)
        f.hint = QStringLiteral("想一想数的顺序，也可以看一看它们各有几个十、几个一。");
    return f;
}

}

// Gives other files the same section limit this file uses.
int sectionNumberLimit(const TopicContext &c)
{
    return numberLimit(c);
}

// Stepped sections come first, then named totals, then addends drawn under the section's carry
// setting, fixed first addend and small-second rule.
std::pair<int, int> sectionAddends(Random &r, const TopicContext &c)
{
    if (const int step = sectionStep(c); step > 1)
        return steppedPair(r, c, step);
    if (const QList<int> totals = namedTotals(c); !totals.isEmpty()) {
        const int t = pick(r, totals);
        const int a = r.rnd(0, t + 1);
        return {a, t - a};
    }
    std::pair<int, int> p = addends(r, numberLimit(c), carryMode(c, false), firstAddend(c, r), smallSecond(c));
    // Two-digit-plus-two-digit sections redraw up to 20 times while the second addend is under 10,
    // without the small-second rule.
    for (int tries = 0; tries < 20 && twoTwoDigit(c) && p.second < 10; ++tries)
        p = addends(r, numberLimit(c), carryMode(c, false), firstAddend(c, r), false);
    return p;
}

// Gives other files the same subtraction pairs, including stepped and named-total sections.
std::pair<int, int> sectionSubtraction(Random &r, const TopicContext &c)
{
    return subtractionPair(r, c);
}

void addNumberTopics(TopicTable &t)
{
    // Each key maps to a generator taking a Random and a TopicContext. Helpers such as zeroAndTen
    // and compareSizes are reached only through these generators.
    t.insert(QStringLiteral("count"), counting);
    t.insert(QStringLiteral("moreless"), moreLess);
    t.insert(QStringLiteral("ordinal"), ordinal);
    t.insert(QStringLiteral("split"), splitNumber);
    t.insert(QStringLiteral("add"), addition);
    t.insert(QStringLiteral("sub"), subtraction);
    t.insert(QStringLiteral("addsub"), addSub);
    t.insert(QStringLiteral("chain"), chain);
    t.insert(QStringLiteral("zero"), zero);
    t.insert(QStringLiteral("tens"), tensOnes);
    t.insert(QStringLiteral("bignum"), bigNumber);
    t.insert(QStringLiteral("numcompare"), numberCompare);
}

}
