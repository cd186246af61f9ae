// Measures: money, length, mass, clocks and time, the calendar, and units of area and volume.
#include "TopicSupport.h"

#include "Picture.h"

namespace bank {
namespace {

// One unit pair for convert: one `big` equals `rate` of `small`, so {u"米", u"厘米", 100} reads as
// 1米＝100厘米. The tables passed in are brace-initialised QLists of these rows, with UTF-16 literals.
struct Conversion
{
    const char16_t *big;
    const char16_t *small;
    int rate;
};

// "a big = ( ) small" and back, plus the mixed form "a big b small = ( ) small".
Fact convert(Random &r, const QList<Conversion> &table, int level, const QString &hint)
{
    // One row is drawn from the caller's table. Its two unit names and its rate set every number
    // in the question, the hint and the distractors.
    const Conversion &c = pick(r, table);
    const QString big = QString::fromUtf16(c.big), small = QString::fromUtf16(c.small);
    const int a = r.rnd(1, c.rate >= 100 ? 10 : 10);
    Fact f;
    f.level = level;
    // The hint always ends by stating the rate. With the prefix "记住进率：" and the row 米/厘米/100 it
    // reads "记住进率：1米＝100厘米。". Callers that pass an empty prefix get just "1米＝100厘米。".
    f.hint = hint + QStringLiteral("1") + big + QStringLiteral("＝") + num(c.rate) + small + QStringLiteral("。");
    // The kind selects the question's direction. 0 turns a bigs into smalls, 1 turns smalls back
    // into bigs, and anything else is the mixed form handled by the default branch.
    const int kind = r.below(3);
    // Asking the rate itself ("1米＝（　　）厘米") the hint cannot state it.
    if (a == 1 && kind < 2)
        f.hint = QStringLiteral("想一想：1") + big + QStringLiteral("里面有几个1") + small + QStringLiteral("？");
    switch (kind) {
    case 0:
        // The "{}" marks the blank. For 元/角/10 with a = 3, the stem is "3元＝{}角" and the answer is
        // 30.
        f.stem = num(a) + big + QStringLiteral("＝{}") + small;
        f.answer = num(a * c.rate);
        break;
    case 1:
        // This is the reverse of kind 0. The known value is a·rate smalls, so the answer is always
        // the whole number a; 30角＝{}元 gives 3.
        f.stem = num(a * c.rate) + small + QStringLiteral("＝{}") + big;
        f.answer = num(a);
        break;
    default: {
        // b counts the extra small units added after the bigs. With 元/角/10, a = 2 and b = 3, the
        // stem is "2元3角＝{}角" and the answer is 2·10+3 = 23.
        const int b = r.rnd(1, c.rate);
        f.stem = num(a) + big + num(b) + small + QStringLiteral("＝{}") + small;
        f.answer = num(a * c.rate + b);
        // The mixed form needs a multiplication and an addition, so it sits one level above the
        // plain conversion the caller asked for.
        f.level = level + 1;
        break;
    }
    }
    // The answer is parsed back into a number so that every kind builds its distractors the same
    // way.
    const long long v = f.answer.toLongLong();
    // The distractors are ten times the answer, the answer plus the rate, and a tenth of it (or
    // one more when the answer is at most 10). Answer 30 with rate 10 gives 300, 40 and 3. Answer
    // 5 gives 50, 15 and 6.
    f.wrong = {num(v * 10), num(v + c.rate), num(v > 10 ? v / 10 : v + 1)};
    // Duplicates are dropped and any distractor equal to the answer is removed, so a choice list
    // never offers the correct value twice.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// The two area units other than `unit`.
QStringList others3(const QString &unit)
{
    // The removal starts from the three classroom area units. If `unit` is none of them, all three
    // are returned.
    QStringList all{QStringLiteral("平方厘米"), QStringLiteral("平方分米"), QStringLiteral("平方米")};
    all.removeAll(unit);
    return all;
}

// The item's first text is a sentence that stops right where its unit belongs, and "{}" is
// appended for the blank. The item's second text is the correct unit. Every entry of `units` other
// than the answer becomes a distractor, so a list of three units gives two distractors.
Fact chooseUnit(Random &r, const QList<std::pair<QString, QString>> &items, const QStringList &units, int level)
{
    const auto &item = pick(r, items);
    Fact f;
    f.stem = item.first + QStringLiteral("{}。");
    f.answer = item.second;
    for (const QString &u : units)
        if (u != item.second)
            f.wrong << u;
    // Unit choice is offered as multiple choice, fill-in and true/false. Other generators leave
    // the Fact's own default forms in place.
    f.forms = FormChoice | FormFill | FormJudge;
    f.hint = QStringLiteral("想一想生活中的实际大小，选择合适的单位。");
    f.level = level;
    return f;
}

// The money generator branches on the context. Its first branch is a 元/角/分 conversion, and the
// others are counting a picture of notes, adding sums in 元 and 角, adding two prices, and giving
// change. Each case either returns at once or fills `f`.
Fact money(Random &r, const TopicContext &c)
{
    // In the first year sums and change stay within 20 (the sums up to 100 come later).
    const bool small = c.volume <= 2;
    Fact f;
    // Getting to know the money converts and counts it; paying and change are the next section's.
    const bool meeting = c.named(QStringLiteral("认识人民币"));
    // In the 认识人民币 section only case 0 (conversion) and case 1 (counting a picture) can come up.
    // Every other section draws from all five cases.
    switch (meeting ? r.below(2) : r.below(5)) {
    case 0:
        // Both rows have rate 10, and the empty prefix leaves the hint as just "1元＝10角。" or
        // "1角＝10分。".
        return convert(r, {{u"元", u"角", 10}, {u"角", u"分", 10}}, 1, QStringLiteral(""));
    case 1: {
        QStringList items;
        // The total is kept in 角. 元 and 角 then fall out as total / 10 and total % 10.
        int total = 0;  // in jiao
        const int n = r.rnd(2, 5);
        for (int i = 0; i < n; ++i) {
            static const char16_t *names[] = {u"5元", u"1元", u"2角", u"5角", u"1角"};
            const QString item = QString::fromUtf16(names[r.below(5)]);
            items << item;
            // The picture helper gives an item's value in 分. Dividing by 10 turns it into 角 so it
            // can join the running total.
            total += picture::moneyInFen(item) / 10;
        }
        // Sorting puts equal notes next to each other. The picture and its item list then come out
        // the same however the draws were ordered.
        items.sort();
        f.picture = picture::money(items);
        f.stem = QStringLiteral("图中一共有{}元{}角。");
        // The default stem has two blanks, and their answers are joined with a full-width comma. A
        // total of 27角 gives "2，7", that is 2元7角.
        f.answer = num(total / 10) + QStringLiteral("，") + num(total % 10);
        // A whole number of 元 needs only one blank, so the stem is narrowed and near distractors
        // become possible. Otherwise the two-blank answer can only be typed, and the forms stay at
        // fill-in.
        if (total % 10 == 0) {
            f.stem = QStringLiteral("图中一共有{}元。");
            f.answer = num(total / 10);
            f.wrong = nearWrongs(r, total / 10, 3, 1);
        } else {
            f.forms = FormFill;
        }
        // This check comes last and overrides both earlier branches. Under 10角 there are no 元 to
        // state, so 7角 becomes a single blank with the answer 7, and every form is allowed again.
        if (total < 10) {
            f.stem = QStringLiteral("图中一共有{}角。");
            f.answer = num(total);
            f.wrong = nearWrongs(r, total, 3, 1);
            f.forms = FormAll;
        }
        f.hint = QStringLiteral("先数元，再数角，1元＝10角。两个空用逗号隔开。");
        f.level = 3;
        break;
    }
    case 2: {
        // Each sum has a 元 part and a 角 part. In volumes up to 2 the 元 parts are drawn from the
        // smaller range.
        const int a = r.rnd(1, small ? 5 : 10), b = r.rnd(1, 10), x = r.rnd(1, small ? 5 : 10), y = r.rnd(1, 10);
        // Both amounts are added in 角 and split back into 元 and 角. 3元8角＋2元5角 gives 38+25 = 63,
        // which is the answer "6，3", and the carry of 10角 into 1元 happens in the split.
        const int total = a * 10 + b + x * 10 + y;
        f.stem = num(a) + QStringLiteral("元") + num(b) + QStringLiteral("角＋") + num(x) + QStringLiteral("元") + num(y) + QStringLiteral("角＝{}元{}角");
        f.answer = num(total / 10) + QStringLiteral("，") + num(total % 10);
        f.forms = FormFill;
        f.hint = QStringLiteral("元和元相加，角和角相加，满10角换成1元。两个空用逗号隔开。");
        f.level = 4;
        break;
    }
    case 3: {
        // Prices told in 角 stay under 1元: a notebook at 25角 is written 2元5角.
        const int price1 = r.rnd(2, 9), price2 = r.rnd(5, 9);
        const QString a = pickText(r, {QStringLiteral("一支铅笔"), QStringLiteral("一块橡皮"), QStringLiteral("一把尺子")});
        f.stem = a + num(price1) + QStringLiteral("角，一个笔记本") + num(price2) + QStringLiteral("角，买这两样一共要{}角。");
        f.answer = num(price1 + price2);
        f.wrong = nearWrongs(r, price1 + price2, 3, 1);
        f.hint = QStringLiteral("把两样东西的价钱加起来。");
        f.level = 3;
        break;
    }
    default: {
        // The note paid is the smallest of 20, 50 and 100 that covers the price. In small volumes
        // it is always 20. Otherwise a price of 63 is paid with 100, so the change is 37.
        const int price = small ? r.rnd(11, 20) : r.rnd(11, 100), paid = small ? 20 : price <= 50 ? 50 : 100;
        f.stem = QStringLiteral("一个玩具") + num(price) + QStringLiteral("元，付了") + num(paid) + QStringLiteral("元，应找回{}元。");
        f.answer = num(paid - price);
        f.wrong = nearWrongs(r, paid - price, 3, 0);
        f.hint = QStringLiteral("找回的钱＝付的钱－价钱。");
        f.level = 4;
    }
    }
    return f;
}

// Segments in the second year: straight, two ends, counting and drawing them.
Fact segments(Random &r)
{
    // This lambda wraps UTF-16 literals. It keeps the many Chinese literals of this generator
    // short.
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    Fact f;
    // Level 2 is only a default. Every case except the polygon count sets its own level.
    f.level = 2;
    switch (r.below(5)) {
    case 0: {
        static const QList<std::pair<QString, QString>> facts{{L(u"一条线段有{}个端点。"), L(u"2")},
                                                              {L(u"线段是{}的。"), L(u"直")},
                                                              {L(u"量线段的长度时，把尺子的0刻度对准线段的{}。"), L(u"一个端点")}};
        const auto &k = pick(r, facts);
        f.stem = k.first;
        f.answer = k.second;
        // The distractors are matched to whichever fact was drawn: wrong counts for the endpoints,
        // bent shapes for straightness, and "the middle" for where the ruler's zero goes.
        f.wrong = k.second == L(u"2") ? QStringList{L(u"1"), L(u"3"), L(u"0")}
                  : k.second == L(u"直") ? QStringList{L(u"弯"), L(u"弯弯曲曲")} : QStringList{L(u"中间")};
        f.hint = L(u"线段是直的，有两个端点，可以量出长度。");
        f.level = 1;
        break;
    }
    case 1: {
        struct Shape { const char16_t *name; int sides; };
        static const Shape shapes[] = {{u"三角形", 3}, {u"正方形", 4}, {u"长方形", 4}, {u"五边形", 5}, {u"六边形", 6}};
        // The index comes from below(5), one per row of the five-row shape table. The shape name
        // passed to the picture helper is the same text shown in the stem.
        const Shape &sh = shapes[r.below(5)];
        f.picture = picture::planeShape(L(sh.name));
        f.stem = L(u"图中的") + L(sh.name) + L(u"是由{}条线段围成的。");
        f.answer = num(sh.sides);
        // One more side, one fewer and two more. For the triangle this gives 4, 2 and 5.
        f.wrong = {num(sh.sides + 1), num(sh.sides - 1), num(sh.sides + 2)};
        f.hint = L(u"每条边都是一条线段，一条一条地数。");
        break;
    }
    case 2: {
        const int points = r.rnd(2, 5);
        f.stem = L(u"一条线段上（包括两个端点）一共有") + num(points) + L(u"个点，这些点之间一共有{}条线段。");
        // Every pair of the points bounds exactly one segment, so the count is
        // points·(points−1)/2. Four points give 6 segments, while the distractor points−1 = 3
        // counts only the segments between neighbours.
        f.answer = num(points * (points - 1) / 2);
        f.wrong = {num(points - 1), num(points), num(points * (points - 1) / 2 + 1)};
        f.hint = L(u"先数相邻两点间的短线段，再数两段、三段连成的长线段。");
        // Two points make one segment with nothing to combine, so that case is level 1.
        f.level = points == 2 ? 1 : 4;
        break;
    }
    case 3: {
        const int a = r.rnd(3, 9), more = r.rnd(1, 5);
        // A longer line is forced whenever a ≤ more, so a shorter line never has zero or negative
        // length. For example, a = 3 with more = 4 must ask for 7厘米.
        const bool longer = r.below(2) || a <= more;
        f.stem = L(u"画一条比") + num(a) + L(u"厘米") + (longer ? L(u"长") : L(u"短")) + num(more) + L(u"厘米的线段，要画{}厘米长。");
        f.answer = num(longer ? a + more : a - more);
        // The distractors apply the opposite operation, give the original length, or give only the
        // difference.
        f.wrong = {num(longer ? a - more : a + more), num(a), num(more)};
        f.hint = longer ? L(u"比几厘米长几厘米，用加法。") : L(u"比几厘米短几厘米，用减法。");
        f.level = 3;
        break;
    }
    default: {
        const int start = r.rnd(0, 4), span = r.rnd(3, 9);
        // The ruler picture is drawn with 12 marks, and the pencil runs from `start` for `span`
        // centimetres. The reading is the span, not the mark at the far end.
        f.picture = picture::ruler(12, start, span);
        f.stem = L(u"用尺子量一量，图中铅笔的长是{}厘米。");
        f.answer = num(span);
        // start+span is the far-end mark read as the length. When the pencil starts at 0 it equals
        // the answer, and the cleanup below removes it.
        f.wrong = {num(start + span), num(span + 1), num(span - 1)};
        f.hint = L(u"看铅笔两端对着的刻度，用大数减小数。");
        // Starting at 0 lets the end mark be read directly, so that is level 1. An offset start
        // needs a subtraction, so it is level 3.
        f.level = start ? 3 : 1;
    }
    }
    // This shared cleanup runs for every case. Repeated distractors are dropped, along with any
    // that equal the answer, such as span+0 from a pencil that starts at 0.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// A pencil laid along a centimetre ruler, from 0 or from another mark.
Fact rulerReading(Random &r)
{
    // This is the same ruler question as the default case of segments, with its own wording and a
    // hint chosen by whether the pencil starts at 0.
    const int start = r.rnd(0, 4), span = r.rnd(3, 9);
    Fact f;
    f.picture = picture::ruler(12, start, span);
    f.stem = QStringLiteral("图中铅笔的长度是{}厘米。");
    f.answer = num(span);
    // When start is 0, start+span equals the answer and is removed two lines down. That case is
    // left with only the ±1 distractors.
    f.wrong = {num(start + span), num(span + 1), num(span - 1)};
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    f.hint = start ? QStringLiteral("铅笔没有从0刻度开始，用终点刻度减去起点刻度。") : QStringLiteral("从0刻度量起，看铅笔另一端对着几。");
    f.level = start ? 3 : 1;
    return f;
}

// Measuring before the metre: with sticks and steps, then with a centimetre ruler.
Fact firstLengths(Random &r, const TopicContext &c)
{
    // A section about 认识厘米 draws from cases 2–4 (ruler, adding lengths, choosing 厘米). Every other
    // section draws from cases 0–1, which compare with sticks and steps.
    const bool centimetres = c.sectionAbout({u"认识厘米"});
    Fact f;
    f.level = 2;
    switch (centimetres ? 2 + r.below(3) : r.below(2)) {
    case 0: {
        const int a = r.rnd(3, 10);
        int b = r.rnd(3, 10);
        // The redraw makes the two counts differ, so exactly one rope is longer and the single
        // distractor is really wrong.
        while (b == a)
            b = r.rnd(3, 10);
        f.stem = QStringLiteral("用同样长的小棒量，红绳长") + num(a) + QStringLiteral("根小棒，蓝绳长") + num(b) + QStringLiteral("根小棒，{}绳长一些。");
        f.answer = a > b ? QStringLiteral("红") : QStringLiteral("蓝");
        f.wrong = {a > b ? QStringLiteral("蓝") : QStringLiteral("红")};
        f.hint = QStringLiteral("用同样长的小棒量，量的根数多，绳子就长。");
        break;
    }
    case 1: {
        const int a = r.rnd(12, 30);
        int b = r.rnd(12, 30);
        while (b == a)
            b = r.rnd(12, 30);
        // Two distinct names are drawn. The answer and the distractor are then different children.
        QString x = childName(r), y = childName(r);
        while (y == x)
            y = childName(r);
        f.stem = x + QStringLiteral("和") + y + QStringLiteral("用自己的脚步量同一间教室的长，") + x + QStringLiteral("走了") + num(a) + QStringLiteral("步，") + y
                 + QStringLiteral("走了") + num(b) + QStringLiteral("步，{}的一步长一些。");
        // Both children pace the same room, so the one who needs fewer steps has the longer step.
        // With a = 18 and b = 25, x is the answer.
        f.answer = a < b ? x : y;
        f.wrong = {a < b ? y : x};
        f.hint = QStringLiteral("量的是同一间教室，走的步数少，说明一步长。");
        f.level = 3;
        break;
    }
    case 2:
        return rulerReading(r);
    case 3: {
        const int a = r.rnd(5, 60), b = r.rnd(3, 40);
        const bool plus = r.below(2);
        // Before the second year's sums, one of the lengths is a one-digit number or whole tens.
        if (c.volume <= 3 && a >= 10 && b >= 10 && a % 10 && b % 10)
            return firstLengths(r, c);
        f.stem = plus ? QStringLiteral("一根绳子长") + num(a) + QStringLiteral("厘米，又接上") + num(b) + QStringLiteral("厘米，现在长{}厘米。")
                      : QStringLiteral("一根彩带长") + num(a + b) + QStringLiteral("厘米，剪去") + num(b) + QStringLiteral("厘米，还剩{}厘米。");
        // Both wordings have a as the unknown part or one of the parts. "23 plus 15" expects 38,
        // while the cut ribbon is written as 38 with 15 removed and expects 23.
        f.answer = num(a + (plus ? b : 0));
        f.wrong = nearWrongs(r, a + (plus ? b : 0), 3, 1);
        f.hint = plus ? QStringLiteral("单位相同，直接相加。") : QStringLiteral("单位相同，直接相减。");
        break;
    }
    default: {
        // Each text stops right before its unit, so the answer is always 厘米. The distractors are
        // counting words rather than length units.
        static const std::pair<const char16_t *, int> items[] = {{u"一块橡皮长约4", 4}, {u"一支铅笔长约18", 18}, {u"一根手指宽约1", 1},
                                                                 {u"数学书长约26", 26}, {u"一枚回形针长约3", 3}};
        const auto &item = items[r.below(5)];
        f.stem = QString::fromUtf16(item.first) + QStringLiteral("{}。");
        f.answer = QStringLiteral("厘米");
        f.wrong = {QStringLiteral("个"), QStringLiteral("根")};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("量比较短的东西，常用厘米作单位。");
        f.level = 1;
    }
    }
    return f;
}

// The section's own units: metres, kilometres, or decimetres and millimetres.
Fact lengthOfSection(Random &r, const TopicContext &c, bool &handled)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    // `handled` starts true and is cleared only when no section matches. Callers must check it
    // before using the returned Fact, which is empty in that case.
    handled = true;
    // Sections are tested in order and the first match wins. A section about centimetres therefore
    // never reaches the segment, kilometre or metre branches.
    if (c.sectionAbout({u"统一长度单位", u"认识厘米"}))
        return firstLengths(r, c);
    if (c.volume <= 6 && c.sectionAbout({u"线段"}))
        return segments(r);
    if (c.sectionAbout({u"千米"})) {
        // Half of the kilometre draws are conversions. Of the rest, half compare kilometres with
        // metres and the others ask for a unit.
        if (r.below(2))
            return convert(r, {{u"千米", u"米", 1000}}, 2, L(u"记住进率："));
        if (r.below(2)) {
            // The metre values cluster around 1000 and 2000 so the comparison tests the boundary.
            // m ≥ 1500 is set against 2千米, so 1500米 sits below 2000 and 2000米 equals it. Anything
            // smaller is set against 1千米, so 999米 is less than 1000 and 1001米 is more.
            const int m = pick(r, QList<int>{900, 999, 1000, 1001, 1100, 2000, 1500});
            const int km = m >= 1500 ? 2 : 1;
            return relationFact(num(km) + L(u"千米"), num(m) + L(u"米"), km * 1000, m, 2, L(u"先把千米换成米：1千米＝1000米，再比较。"));
        }
        return chooseUnit(r, {{L(u"一辆汽车每小时约行驶80"), L(u"千米")}, {L(u"学校操场一圈长约400"), L(u"米")}, {L(u"北京到上海的铁路长约1300"), L(u"千米")},
                              {L(u"一座大桥长约2"), L(u"千米")}, {L(u"一幢教学楼高约20"), L(u"米")}, {L(u"小明家到学校约2"), L(u"千米")}},
                          {L(u"米"), L(u"千米"), L(u"厘米")}, 1);
    }
    if (c.sectionAbout({u"毫米", u"分米", u"铅笔有多长"})) {
        if (r.below(2))
            return convert(r, {{u"分米", u"厘米", 10}, {u"厘米", u"毫米", 10}, {u"米", u"分米", 10}}, 2, L(u"记住进率："));
        return chooseUnit(r, {{L(u"一枚1元硬币厚约2"), L(u"毫米")}, {L(u"一块橡皮长约4"), L(u"厘米")}, {L(u"一张课桌高约7"), L(u"分米")},
                              {L(u"一张银行卡厚约1"), L(u"毫米")}, {L(u"一本数学书长约2"), L(u"分米")}, {L(u"教室的门高约2"), L(u"米")}},
                          {L(u"毫米"), L(u"厘米"), L(u"分米"), L(u"米")}, 2);
    }
    if (c.sectionAbout({u"认识米", u"米有多长", u"1米"})) {
        switch (r.below(3)) {
        case 0:
            return convert(r, {{u"米", u"厘米", 100}}, 2, L(u"记住进率："));
        case 1: {
            // The result is a multiple of 10, sometimes lowered by a few centimetres. It is then
            // weighed against 1米 = 100厘米.
            const int cm = r.rnd(5, 11) * 10 - (r.below(2) ? r.rnd(1, 10) : 0);
            return relationFact(L(u"1米"), num(cm) + L(u"厘米"), 100, cm, 2, L(u"1米＝100厘米，再比较。"));
        }
        default:
            return chooseUnit(r, {{L(u"一棵大树高约9"), L(u"米")}, {L(u"一支铅笔长约18"), L(u"厘米")}, {L(u"黑板长约4"), L(u"米")},
                                  {L(u"一根跳绳长约2"), L(u"米")}, {L(u"小明的身高约130"), L(u"厘米")}, {L(u"教室长约9"), L(u"米")},
                                  {L(u"旗杆高约12"), L(u"米")}, {L(u"一张床长约2"), L(u"米")}},
                              {L(u"厘米"), L(u"米")}, 1);
        }
    }
    // No section of this generator matched. `length` falls back to its general cases.
    handled = false;
    return {};
}

Fact length(Random &r, const TopicContext &c)
{
    bool handled = false;
    // The declaration inside the if runs the section-specific generator first and returns its Fact
    // only when that generator set `handled`.
    if (Fact own = lengthOfSection(r, c, handled); handled)
        return own;
    // The second-grade 测量 unit knows only 厘米 and 米.
    const bool upper = c.volume >= 5 || c.about({u"毫米", u"分米", u"千米"});
    // A section on the centimetre comes before the metre: measuring and adding centimetres.
    const bool centimetres = !upper && c.sectionAbout({u"认识厘米", u"厘米的认识"}) && !c.sectionAbout({u"认识米", u"米有多长", u"1米"});
    // A centimetre section draws only case 2 (the ruler) or the default case (adding or cutting
    // centimetres). Every other section draws from all four cases.
    switch (centimetres ? 2 + r.below(2) : r.below(4)) {
    case 0: {
        if (upper)
            return convert(r, {{u"米", u"厘米", 100}, {u"分米", u"厘米", 10}, {u"厘米", u"毫米", 10}, {u"千米", u"米", 1000}, {u"米", u"分米", 10}}, 2,
                           QStringLiteral("记住进率："));
        if (r.below(2))
            return convert(r, {{u"米", u"厘米", 100}}, 2, QStringLiteral("记住进率："));
        // Before numbers beyond 100, a metre is compared with centimetres up to 100.
        const int cm = r.rnd(5, 10) * 10 - (r.below(2) ? r.rnd(0, 9) : 0);
        Fact f;
        f.stem = QStringLiteral("在（　　）里填上“＞”“＜”或“＝”：1米{}") + num(cm) + QStringLiteral("厘米");
        // The judge stem states the same comparison without the instruction text, for the
        // true/false form.
        f.judgeStem = QStringLiteral("1米{}") + num(cm) + QStringLiteral("厘米");
        f.answer = cm < 100 ? QStringLiteral("＞") : QStringLiteral("＝");
        // All three symbols are listed and the correct one is removed, which leaves exactly two
        // distractors.
        f.wrong = {QStringLiteral("＞"), QStringLiteral("＜"), QStringLiteral("＝")};
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("1米＝100厘米，再比较。");
        f.level = 2;
        return f;
    }
    case 1: {
        if (upper)
            return chooseUnit(r, {{QStringLiteral("一枚1元硬币厚约2"), QStringLiteral("毫米")}, {QStringLiteral("一块橡皮长约4"), QStringLiteral("厘米")},
                                  {QStringLiteral("一张课桌高约7"), QStringLiteral("分米")}, {QStringLiteral("火车每小时约行驶120"), QStringLiteral("千米")},
                                  {QStringLiteral("教室的门高约2"), QStringLiteral("米")}, {QStringLiteral("一本数学书长约26"), QStringLiteral("厘米")}},
                              {QStringLiteral("毫米"), QStringLiteral("厘米"), QStringLiteral("分米"), QStringLiteral("米"), QStringLiteral("千米")}, 2);
        return chooseUnit(r, {{QStringLiteral("一支铅笔长约18"), QStringLiteral("厘米")}, {QStringLiteral("一棵大树高约9"), QStringLiteral("米")},
                              {QStringLiteral("小明的身高约130"), QStringLiteral("厘米")}, {QStringLiteral("黑板长约4"), QStringLiteral("米")},
                              {QStringLiteral("一根跳绳长约2"), QStringLiteral("米")}, {QStringLiteral("一块橡皮长约3"), QStringLiteral("厘米")}},
                          {QStringLiteral("厘米"), QStringLiteral("米")}, 1);
    }
    case 2:
        return rulerReading(r);
    default: {
        // Both lengths are drawn before the branch. The upper branch uses only b, and the lower
        // one uses both.
        const int a = r.rnd(20, 90), b = r.rnd(10, 90);
        Fact f;
        if (upper) {
            const int m = r.rnd(1, 10);
            f.stem = num(m) + QStringLiteral("米－") + num(b) + QStringLiteral("厘米＝{}厘米");
            // The metres are converted before subtracting. With 3米 and 45厘米 the answer is 255, and
            // the distractors are 42 (the unconverted difference), 1 (30−45 is not positive) and
            // 345 (adding instead).
            f.answer = num(m * 100 - b);
            f.wrong = {num(m - b > 0 ? m - b : b - m), num(m * 10 - b > 0 ? m * 10 - b : 1), num(m * 100 + b)};
            f.hint = QStringLiteral("先把米换成厘米：1米＝100厘米。");
            f.level = 3;
        } else {
            // The sum stays within 100, the numbers a second-grader has learnt.
            if (a + b > 100)
                return length(r, c);
            // Half of the centimetre-section draws cut off half the ribbon, rounded down. A ribbon
            // of 37 loses 18 and keeps 19.
            if (centimetres && r.below(2)) {
                f.stem = QStringLiteral("一根彩带长") + num(a) + QStringLiteral("厘米，剪去") + num(a / 2) + QStringLiteral("厘米，还剩{}厘米。");
                f.answer = num(a - a / 2);
                f.wrong = nearWrongs(r, a - a / 2, 3, 1);
                f.hint = QStringLiteral("从原来的长度里去掉剪去的部分，用减法。");
                f.level = 2;
                f.wrong.removeDuplicates();
                f.wrong.removeAll(f.answer);
                return f;
            }
            f.stem = num(a) + QStringLiteral("厘米＋") + num(b) + QStringLiteral("厘米＝{}厘米");
            f.answer = num(a + b);
            f.wrong = nearWrongs(r, a + b, 3, 1);
            f.hint = QStringLiteral("单位相同，直接相加。");
            f.level = 2;
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        return f;
    }
    }
}

// A section about 千克 alone, before 克 is taught: weighing in whole kilograms.
Fact kilograms(Random &r)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    // Rice and flour come in bags, fruit and vegetables in baskets.
    const QString bagged = pickText(r, {L(u"大米"), L(u"面粉")}), basket = pickText(r, {L(u"苹果"), L(u"白菜"), L(u"梨"), L(u"土豆")});
    Fact f;
    f.level = 2;
    switch (r.below(4)) {
    case 0: {
        const int each = r.rnd(2, 11), n = r.rnd(2, 10);
        f.stem = L(u"每袋") + bagged + L(u"重") + num(each) + L(u"千克，") + num(n) + L(u"袋重{}千克。");
        // Equal bags are multiplied. With 6千克 in each of 4 bags the answer is 24, and the
        // distractors are 10, 30 and 34.
        f.answer = num(each * n);
        f.wrong = {num(each + n), num(each * (n + 1)), num(each * n + 10)};
        f.hint = L(u"求几个相同的重量一共多少，用乘法。");
        break;
    }
    case 1: {
        const int a = r.rnd(10, 60), b = r.rnd(2, 9);
        const bool more = r.below(2);
        f.stem = L(u"一筐") + basket + L(u"重") + num(a) + L(u"千克，另一筐比它") + (more ? L(u"重") : L(u"轻")) + num(b) + L(u"千克，另一筐重{}千克。");
        // a never falls below 10 and b stays under it, so "lighter by b" leaves a positive weight.
        f.answer = num(more ? a + b : a - b);
        f.wrong = {num(more ? a - b : a + b), num(a), num(b)};
        f.hint = more ? L(u"比它重几千克，用加法。") : L(u"比它轻几千克，用减法。");
        break;
    }
    case 2:
        f.stem = L(u"1千克棉花和1千克铁比，{}。");
        f.answer = L(u"一样重");
        f.wrong = {L(u"铁重"), L(u"棉花重")};
        f.forms = FormChoice | FormJudge;
        f.hint = L(u"都是1千克，重量相同，只是体积不同。");
        f.level = 3;
        break;
    default: {
        // The total is a multiple of 5 and each bag holds 2 or 5. Only an odd total with 2千克 bags
        // fails to divide evenly.
        const int total = r.rnd(4, 10) * 5, bag = pick(r, QList<int>{2, 5});
        f.stem = L(u"把") + num(total) + L(u"千克") + bagged + L(u"装成每袋") + num(bag) + L(u"千克，可以装{}袋。");
        // An uneven split calls the generator again, which also redraws the case. 35千克 in 2千克 bags
        // is discarded, while 40千克 in 5千克 bags gives 8.
        if (total % bag)
            return kilograms(r);
        f.answer = num(total / bag);
        f.wrong = {num(total - bag), num(total / bag + 1), num(total * bag)};
        f.hint = L(u"求一个重量里有几个") + num(bag) + L(u"千克，用除法。");
        f.level = 3;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact mass(Random &r, const TopicContext &c)
{
    // In the 认识千克 section, three draws in four stay with whole kilograms. The rest fall through to
    // the general weight questions.
    if (c.sectionAbout({u"认识千克"}) && r.below(4))
        return kilograms(r);
    // A section of 千克和克 weighs without tons, even in a unit that teaches tons next.
    const bool tons = (c.volume >= 5 || c.about({u"吨"})) && !c.sectionAbout({u"千克和克"});
    // Half of the draws ask for a unit. When tons are in play, two heavy items and 吨 join the
    // list, so 克 and 千克 become wrong for them.
    if (r.below(2)) {
        QList<std::pair<QString, QString>> items{
            {QStringLiteral("一个鸡蛋约重50"), QStringLiteral("克")}, {QStringLiteral("一袋大米重10"), QStringLiteral("千克")},
            {QStringLiteral("一个西瓜约重4"), QStringLiteral("千克")}, {QStringLiteral("一枚2分硬币约重1"), QStringLiteral("克")},
            {QStringLiteral("一本字典约重800"), QStringLiteral("克")}, {QStringLiteral("一个苹果约重200"), QStringLiteral("克")},
            {QStringLiteral("小明的体重约30"), QStringLiteral("千克")}, {QStringLiteral("一袋盐重500"), QStringLiteral("克")},
            {QStringLiteral("一只小狗约重6"), QStringLiteral("千克")}};
        QStringList units{QStringLiteral("克"), QStringLiteral("千克")};
        if (tons) {
            items << std::pair{QStringLiteral("一头大象约重5"), QStringLiteral("吨")} << std::pair{QStringLiteral("一辆卡车能装8"), QStringLiteral("吨")};
            units << QStringLiteral("吨");
        }
        return chooseUnit(r, items, units, 1);
    }
    // Ton conversions appear only in tons-enabled contexts, half of the time. The empty prefix
    // leaves the hint as just the rate.
    if (tons && r.below(2))
        return convert(r, {{u"吨", u"千克", 1000}}, 2, QStringLiteral(""));
    if (r.below(3) == 0) {
        const int a = r.rnd(2, 10), b = r.rnd(1, 10) * 100;
        Fact f;
        f.stem = QStringLiteral("一箱苹果重") + num(a) + QStringLiteral("千克，一袋梨重") + num(b) + QStringLiteral("克，苹果比梨重{}克。");
        // Kilograms are converted to grams before subtracting. With a = 3 and b = 400, the answer
        // is 2600. The distractors are 397 (the unconverted difference) and 3400 from both of the
        // last two formulas, and the duplicate is removed.
        f.answer = num(a * 1000 - b);
        f.wrong = {num(a - b > 0 ? a - b : b - a), num(a * 100 - b > 0 ? a * 100 - b : a * 1000 + b), num(a * 1000 + b)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("先统一单位：1千克＝1000克。");
        f.level = 4;
        return f;
    }
    // The fallback is the 千克/克 conversion with rate 1000.
    return convert(r, {{u"千克", u"克", 1000}}, 2, QStringLiteral(""));
}

// Clock faces: whole and half hours in grade 1, five-minute steps in grade 2, minutes later.
// The second and the minute: the second hand's round, short moments measured in seconds.
Fact seconds(Random &r)
{
    Fact f;
    switch (r.below(5)) {
    case 0: {
        const int k = r.rnd(1, 12);
        f.stem = QStringLiteral("秒针从12走到") + num(k) + QStringLiteral("，经过了{}秒。");
        // Each big division of the dial is 5 seconds. From 12 to 7 is 35 seconds, and the
        // distractors are 7, 40 and 420.
        f.answer = num(k * 5);
        f.wrong = {num(k), num(k * 5 + 5), num(k * 60)};
        f.hint = QStringLiteral("秒针走1小格是1秒，走1大格是5秒。");
        f.level = 2;
        break;
    }
    case 1: {
        struct Known { const char16_t *stem, *answer, *wrong; };
        // Each row holds a stem, its answer, and distractors separated by '|'. The row is split
        // into the distractor list below.
        static const Known known[] = {{u"秒针走一圈是{}秒。", u"60", u"12|100|5"},
                                      {u"秒针走一圈，分针走{}小格。", u"1", u"5|12|60"},
                                      {u"钟面上走得最快的针是{}。", u"秒针", u"分针|时针"},
                                      {u"秒针走1大格是{}秒。", u"5", u"1|12|60"}};
        // The row count comes from std::size, so the draw keeps covering every row when rows are
        // added or removed.
        const Known &k = known[r.below(int(std::size(known)))];
        f.stem = QString::fromUtf16(k.stem);
        f.answer = QString::fromUtf16(k.answer);
        f.wrong = QString::fromUtf16(k.wrong).split(QLatin1Char('|'));
        f.hint = QStringLiteral("秒针走1小格是1秒，走一圈是60秒，也就是1分。");
        f.level = 1;
        break;
    }
    case 2:
        return convert(r, {{u"分", u"秒", 60}}, 2, QString());
    case 3: {
        // b is always greater than a, so the first child always took less time for the same 20
        // skips and is the faster one.
        const int a = r.rnd(2, 10) * 5, b = a + r.rnd(1, 6);
        const QString x = childName(r);
        QString y = childName(r);
        // A clash of names would make the answer and the distractor identical, so the second child
        // is renamed instead.
        if (y == x)
            y = QStringLiteral("同桌");
        // Twenty skips in ten seconds or more: two a second is as fast as a child skips.
        f.stem = QStringLiteral("跳绳比赛，") + x + QStringLiteral("跳20下用了") + num(a) + QStringLiteral("秒，") + y + QStringLiteral("用了") + num(b)
                 + QStringLiteral("秒，{}跳得快。");
        f.answer = x;
        f.wrong = {y};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("跳同样多的下数，用的时间越短，跳得越快。");
        f.level = 2;
        break;
    }
    default:
        return chooseUnit(r, {{QStringLiteral("小明跑50米用了9"), QStringLiteral("秒")}, {QStringLiteral("眨一下眼睛大约用1"), QStringLiteral("秒")},
                              {QStringLiteral("一节课的时间是40"), QStringLiteral("分")}, {QStringLiteral("唱一首儿歌大约用2"), QStringLiteral("分")},
                              {QStringLiteral("深呼吸一次大约用4"), QStringLiteral("秒")}},
                          {QStringLiteral("时"), QStringLiteral("分"), QStringLiteral("秒")}, 1);
    }
    return f;
}

Fact clockFace(Random &r, const TopicContext &c)
{
    // The seconds section is routed to seconds before any clock face is drawn. Here the hour is
    // only drawn when it is actually used.
    if (c.sectionAbout({u"秒", u"1分有多长"}))
        return seconds(r);
    const int hour = r.rnd(1, 13);
    Fact f;
    if (c.volume <= 2) {
        // Half hours are taught only in volume 2, where a third of the draws ask for them.
        // "Nearly" an hour is asked in a quarter of the remaining draws, in either volume.
        const bool half = r.below(3) == 0 && c.volume == 2;
        const bool near = !half && r.below(4) == 0;
        if (near) {
            f.picture = picture::clock(hour, 55);
            f.stem = QStringLiteral("钟面上的时间大约是{}时。");
            // The hands show five to the next hour, so hour % 12 + 1 wraps 12 to 1. At 10:55 the
            // answer is 11, and the literal "11" distractor is then removed by the cleanup below.
            f.answer = num(hour % 12 + 1);
            f.wrong = {num(hour), num(hour % 12 + 2), QStringLiteral("11")};
            f.hint = QStringLiteral("分针快走到12了，时针快走到下一个数，大约就是下一个整时。");
            f.level = 3;
        } else if (half) {
            f.picture = picture::clock(hour, 30);
            f.stem = QStringLiteral("钟面上的时间是{}时半。");
            f.answer = num(hour);
            // The neighbouring hours wrap in both directions. Hour 1 gets 12 as its earlier
            // neighbour, and hour 12 gets 1 as its later one.
            f.wrong = {num(hour % 12 + 1), num(hour == 1 ? 12 : hour - 1), QStringLiteral("6")};
            f.hint = QStringLiteral("分针指着6，时针在两个数中间，是前一个数的时半。");
            f.level = 2;
        } else {
            f.picture = picture::clock(hour, 0);
            f.stem = QStringLiteral("钟面上的时间是{}时。");
            f.answer = num(hour);
            f.wrong = {QStringLiteral("12"), num(hour % 12 + 1), num(hour == 1 ? 12 : hour - 1)};
            f.hint = QStringLiteral("分针指着12，时针指着几就是几时。");
            f.level = 1;
        }
        // This cleanup covers all three lower-grade faces. Wrapped neighbours or the literal 12, 6
        // or 11 can repeat each other or match the answer.
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        return f;
    }
    // Up to volume 4 the minute hand sits on five-minute marks. Later volumes use any minute.
    const int minute = c.volume <= 4 ? r.rnd(0, 12) * 5 : r.rnd(1, 60);
    f.picture = picture::clock(hour, minute);
    // On the hour the minute part is dropped, so text(8, 0) gives "8时" while text(8, 20) gives
    // "8时20分".
    auto text = [](int h, int m) {
        return num(h) + QStringLiteral("时") + (m ? num(m) + QStringLiteral("分") : QString());
    };
    const int r2 = r.below(3);
    if (r2 == 0) {
        f.stem = QStringLiteral("钟面上的时间是{}时{}分。");
        // The two-blank form joins hour and minute with a full-width comma. 3:20 is "3，20".
        f.answer = num(hour) + QStringLiteral("，") + num(minute);
        f.forms = FormFill;
        f.hint = QStringLiteral("时针走过几就是几时，分针从12起每走一个大格是5分。两个空用逗号隔开。");
        f.level = 2;
    } else {
        f.stem = QStringLiteral("钟面上表示的时间是{}。");
        f.answer = text(hour, minute);
        const int wrongHour = hour % 12 + 1;
        const int mirrorMinute = minute == 0 ? 0 : (60 - minute) % 60;
        // The distractors are the next hour, the minute hand half a turn away, and both hands
        // swapped: the minute hand read as an hour (12 when it is below 5) and the hour hand as
        // five-minute steps. For 3:20 this gives 4时20分, 3时50分 and 4时15分.
        f.wrong = {text(wrongHour, minute), text(hour, (minute + 30) % 60), text(minute / 5 == 0 ? 12 : minute / 5, hour * 5 % 60)};
        // The mirrored minute (20 becomes 40) is appended last. It is not added at 0 or 30, where
        // the mirror equals the minute itself.
        if (mirrorMinute != minute)
            f.wrong << text(hour, mirrorMinute);
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        // At most three distractors are kept. The mirrored time survives only when an earlier
        // distractor was dropped as a duplicate or as the answer.
        while (f.wrong.size() > 3)
            f.wrong.removeLast();
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("先看时针，再看分针：分针指着几，就是几个5分。");
        f.level = 2;
    }
    return f;
}

Fact timeUnits(Random &r, const TopicContext &c)
{
    // This is the same seconds routing as on the clock face, so both topics share one generator
    // for that section.
    if (c.sectionAbout({u"秒", u"1分有多长"}))
        return seconds(r);
    switch (r.below(4)) {
    case 0:
        return convert(r, {{u"时", u"分", 60}, {u"分", u"秒", 60}}, 2, QStringLiteral(""));
    case 1: {
        // A lesson lasts 40 minutes; homework and a cartoon take what they take.
        const int h = r.rnd(7, 17), m = r.rnd(0, 6) * 10;
        const int what = r.below(3);
        const int dur = what == 0 ? 40 : r.rnd(2, 12) * 5;
        // Times are counted in minutes since midnight, so carrying 60 minutes into an hour is just
        // a division. 8:50 plus 40 is 570 minutes, which gives the answer "9，30".
        const int end = h * 60 + m + dur;
        static const char16_t *const starts[] = {u"一节课从", u"小明从", u"一集动画片从"};
        static const char16_t *const middles[] = {u"开始，上了", u"开始做作业，做了", u"开始播放，播放了"};
        static const char16_t *const ends[] = {u"分，下课时间是{}时{}分。", u"分，做完时是{}时{}分。", u"分，播完时是{}时{}分。"};
        Fact f;
        f.stem = QString::fromUtf16(starts[what]) + num(h) + QStringLiteral("时") + (m ? num(m) + QStringLiteral("分") : QString())
                 + QString::fromUtf16(middles[what]) + num(dur) + QString::fromUtf16(ends[what]);
        f.answer = num(end / 60) + QStringLiteral("，") + num(end % 60);
        f.forms = FormFill;
        f.hint = QStringLiteral("开始时刻＋经过时间＝结束时刻，满60分进1时。两个空用逗号隔开。");
        f.level = 4;
        // An end on the whole hour would leave a 0 in the second blank. That draw is discarded,
        // and the call may return another case.
        if (end % 60 == 0)
            return timeUnits(r, c);
        // Crossing noon would end at "13时", the 24-hour clock of a later section.
        if (h <= 12 && end / 60 > 12)
            return timeUnits(r, c);
        // Or back from the end to the start.
        if (r.below(3) == 0) {
            static const char16_t *const lasted[] = {u"一节课上了", u"小明做作业用了", u"一集动画片播放了"};
            static const char16_t *const ended[] = {u"分，下课时间是", u"分，做完时是", u"分，播完时是"};
            static const char16_t *const began[] = {u"，上课时间是{}时{}分。", u"，开始做作业时是{}时{}分。", u"，开始播放时是{}时{}分。"};
            f.stem = QString::fromUtf16(lasted[what]) + num(dur) + QString::fromUtf16(ended[what]) + num(end / 60) + QStringLiteral("时") + num(end % 60)
                     + QStringLiteral("分") + QString::fromUtf16(began[what]);
            f.answer = num(h) + QStringLiteral("，") + num(m);
            f.hint = QStringLiteral("结束时刻－经过时间＝开始时刻，分不够减时，从时里借1时当60分。两个空用逗号隔开。");
        }
        return f;
    }
    case 2: {
        const int h = r.rnd(6, 11), m = r.rnd(0, 12) * 5, h2 = h + r.rnd(0, 3), m2 = r.rnd(0, 12) * 5;
        // The gap is measured in minutes. A draw where the second time is not later is thrown away
        // and redrawn.
        const int d = (h2 * 60 + m2) - (h * 60 + m);
        if (d <= 0)
            return timeUnits(r, c);
        Fact f;
        // Minutes are zero-padded to two digits. 8:05 is written "8：05" as on a digital clock.
        f.stem = QStringLiteral("从") + num(h) + QStringLiteral("：") + QString::number(m).rightJustified(2, u'0') + QStringLiteral("到")
                 + num(h2) + QStringLiteral("：") + QString::number(m2).rightJustified(2, u'0') + QStringLiteral("，经过了{}分。");
        f.answer = num(d);
        f.wrong = nearWrongs(r, d, 2, 1);
        // Adding 40 gives the result of subtracting the clock digits as plain numbers across one
        // hour. 9:10 minus 8:45 read as 910−845 is 65, while the real gap is 25.
        f.wrong << num(d + 40);
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("结束时刻－开始时刻＝经过时间，1时＝60分。");
        f.level = 3;
        return f;
    }
    default:
        return chooseUnit(r, {{QStringLiteral("小明跑50米用了9"), QStringLiteral("秒")}, {QStringLiteral("一节课的时间是40"), QStringLiteral("分")},
                              {QStringLiteral("每天睡觉大约9"), QStringLiteral("时")}, {QStringLiteral("眨一下眼睛大约用1"), QStringLiteral("秒")},
                              {QStringLiteral("看一场电影大约用2"), QStringLiteral("时")}, {QStringLiteral("刷一次牙大约用3"), QStringLiteral("分")}},
                          {QStringLiteral("时"), QStringLiteral("分"), QStringLiteral("秒")}, 1);
    }
}

// These are the Gregorian rules: every fourth year, except century years that are not multiples of
// 400. 2024 and 2000 are leap years, and 1900 is not.
bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int daysIn(int y, int m)
{
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Months are 1-based. February alone depends on the year, and the table holds the common-year
    // counts.
    return m == 2 && leap(y) ? 29 : d[m - 1];
}

Fact calendar(Random &r, const TopicContext &c)
{
    Fact f;
    // The 24-hour clock belongs to its own section; the other sections keep to years, months and days.
    int kind = r.below(5);
    // Reading the 24-hour clock both ways and the hours between two times.
    if (c.sectionAbout({u"24时"}) && r.below(2)) {
        const int h = r.rnd(13, 24);
        if (r.below(2)) {
            f.stem = num(h) + QStringLiteral("时就是下午（或晚上）{}时。");
            // An afternoon time drops 12, so 15时 is 3 in the afternoon. The distractors keep the
            // hour, drop 10 or drop 11.
            f.answer = num(h - 12);
            f.wrong = {num(h), num(h - 10), num(h - 11)};
            f.hint = QStringLiteral("下午的时刻减去12，就是普通计时法的时刻。");
            f.level = 2;
        } else {
            const int from = r.rnd(7, 12), to = r.rnd(13, 22);
            f.stem = QStringLiteral("商店") + num(from) + QStringLiteral("时开门，") + num(to) + QStringLiteral("时关门，一天营业{}小时。");
            f.answer = num(to - from);
            // The middle distractor is the gap between the opening hour and the closing hour on
            // the 12-hour clock. From 9 to 17 that is |17−12−9| = 4, while the right answer is 8.
            f.wrong = {num(to - from + 1), num(to - 12 - from < 0 ? from - (to - 12) : to - 12 - from), num(to + from)};
            f.hint = QStringLiteral("用24时计时法表示的时刻，经过的时间＝结束时刻－开始时刻。");
            f.level = 3;
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        return f;
    }
    // Inside the 24时 section the conversion to the 24-hour clock is fixed. Elsewhere it appears
    // only in review sections, and any other section has kind 2 replaced by one of the other four.
    if (c.sectionAbout({u"24时"}))
        kind = 2;
    else if (kind == 2 && !c.sectionAbout({u"复习", u"整理", u"练习"}))
        kind = pick(r, QList<int>{0, 1, 3, 4});
    switch (kind) {
    case 0: {
        const int y = r.rnd(1990, 2040), m = r.rnd(1, 13);
        f.stem = num(y) + QStringLiteral("年") + num(m) + QStringLiteral("月有{}天。");
        f.answer = num(daysIn(y, m));
        // Every month length other than the true one becomes a distractor, which always leaves
        // three.
        for (int d : {28, 29, 30, 31})
            if (d != daysIn(y, m))
                f.wrong << num(d);
        f.hint = m == 2 ? QStringLiteral("平年2月有28天，闰年2月有29天。年份是4的倍数的一般是闰年，整百年份要是400的倍数。")
                        : QStringLiteral("一、三、五、七、八、十、腊（十二月），三十一天永不差；四、六、九、冬（十一月）三十天。");
        // Only February needs the leap-year rule, so it is rated level 3. The fixed lengths of
        // other months are level 1.
        f.level = m == 2 ? 3 : 1;
        break;
    }
    case 1: {
        const int y = r.rnd(1900, 2100);
        f.stem = num(y) + QStringLiteral("年是{}。");
        f.answer = leap(y) ? QStringLiteral("闰年") : QStringLiteral("平年");
        f.wrong = {leap(y) ? QStringLiteral("平年") : QStringLiteral("闰年")};
        f.forms = FormChoice | FormJudge;
        f.hint = QStringLiteral("公历年份是4的倍数的一般是闰年；整百年份必须是400的倍数才是闰年。");
        // Century years test the exception to the four-year rule and are rated highest.
        f.level = y % 100 == 0 ? 4 : 2;
        break;
    }
    case 2: {
        const int h = r.rnd(1, 12);
        f.stem = QStringLiteral("下午") + num(h) + QStringLiteral("时用24时计时法表示是{}时。");
        f.answer = num(h + 12);
        // A duplicate can arise at 6: 24−6 = 18 equals the answer 18 and is removed below.
        f.wrong = {num(h), num(h + 10), num(24 - h)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("下午的时刻加上12，就是24时计时法的时刻。");
        f.level = 2;
        break;
    }
    case 3: {
        const int m = r.rnd(1, 12), d1 = r.rnd(1, 10), d2 = r.rnd(15, 29);
        f.stem = QStringLiteral("从") + num(m) + QStringLiteral("月") + num(d1) + QStringLiteral("日到") + num(m) + QStringLiteral("月") + num(d2)
                 + QStringLiteral("日（包括这两天），一共有{}天。");
        // Both end days count. From the 5th to the 20th is 20−5+1 = 16 days.
        f.answer = num(d2 - d1 + 1);
        f.wrong = {num(d2 - d1), num(d2 - d1 + 2), num(d2 + d1)};
        f.hint = QStringLiteral("首尾两天都算，天数＝结束日－开始日＋1。");
        f.level = 4;
        break;
    }
    default: {
        const int q = r.rnd(1, 5);
        // The table is indexed by quarter number, and slot 0 is never used. The quarters hold
        // 31+28+31, 30+31+30, 31+31+30 and 31+30+31 days, and the first quarter of a leap year
        // gains February's 29th.
        static const int quarterDays[] = {0, 90, 91, 92, 92};
        const int y = r.rnd(2001, 2040);
        const int days = q == 1 && leap(y) ? 91 : quarterDays[q];
        // The quarter's number is written in Chinese numerals. The year is written in digits.
        f.stem = num(y) + QStringLiteral("年第") + chineseNumber(q) + QStringLiteral("季度有{}天。");
        f.answer = num(days);
        f.wrong = {num(days + 1), num(days - 1), QStringLiteral("120")};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("每个季度有3个月，把这3个月的天数加起来。");
        f.level = 5;
    }
    }
    return f;
}

// The first look at area: what it is, the three units by their unit squares, choosing a unit.
// The rates between units come in a later section.
Fact firstArea(Random &r)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    switch (r.below(4)) {
    // Unit choice is offered among the three area units taught first.
    case 0:
        return chooseUnit(r, {{L(u"一张邮票的面积约6"), L(u"平方厘米")}, {L(u"课桌面的面积约24"), L(u"平方分米")},
                              {L(u"教室地面的面积约60"), L(u"平方米")}, {L(u"一块手帕的面积约4"), L(u"平方分米")},
                              {L(u"一个指甲盖的面积约1"), L(u"平方厘米")}, {L(u"一块黑板的面积约4"), L(u"平方米")},
                              {L(u"一张银行卡的面积约46"), L(u"平方厘米")}, {L(u"一个篮球场的面积约420"), L(u"平方米")}},
                          {L(u"平方厘米"), L(u"平方分米"), L(u"平方米")}, 1);
    case 1: {
        const int which = r.below(3);
        // The same index picks the side length and its matching square unit. others3 then supplies
        // the two mismatched units as distractors.
        const QString side = which == 0 ? L(u"1厘米") : which == 1 ? L(u"1分米") : L(u"1米");
        Fact f;
        f.stem = L(u"边长是") + side + L(u"的正方形，面积是1{}。");
        f.answer = which == 0 ? L(u"平方厘米") : which == 1 ? L(u"平方分米") : L(u"平方米");
        f.wrong = others3(f.answer);
        f.hint = L(u"面积单位跟着边长的单位走：在边长的单位前面加上“平方”。");
        f.level = 2;
        return f;
    }
    case 2: {
        const int n = r.rnd(4, 25);
        const QString unit = pickText(r, {L(u"平方厘米"), L(u"平方分米")});
        Fact f;
        f.stem = L(u"一个图形正好由") + num(n) + L(u"个面积是1") + unit + L(u"的小正方形拼成，它的面积是{}") + unit + L(u"。");
        f.answer = num(n);
        // n·4 is among the distractors along with the neighbours. Ten unit squares give 10, with
        // the distractors 40, 11 and 9.
        f.wrong = {num(n * 4), num(n + 1), num(n - 1)};
        f.hint = L(u"有几个面积单位，面积就是多少。");
        f.level = 2;
        return f;
    }
    default: {
        static const QList<std::pair<QString, QString>> facts{
            {L(u"物体的表面或封闭图形的大小，叫做它们的{}。"), L(u"面积")},
            {L(u"周长相等的两个长方形，面积{}相等。"), L(u"不一定")},
            {L(u"比较两个图形面积的大小，要用{}的面积单位去量。"), L(u"同样")}};
        const auto &k = pick(r, facts);
        Fact f;
        f.stem = k.first;
        f.answer = k.second;
        // The distractors are matched to the drawn fact's answer. The hint likewise gives the
        // first fact a touch-the-cover prompt and the other two a contrast with perimeter.
        f.wrong = k.second == L(u"面积") ? QStringList{L(u"周长"), L(u"长度")}
                  : k.second == L(u"不一定") ? QStringList{L(u"一定"), L(u"一定不")} : QStringList{L(u"不同"), L(u"任意")};
        f.forms = FormChoice | FormFill | FormJudge;
        f.hint = k.second == L(u"面积") ? L(u"摸一摸数学书的封面：说它“有多大”时，说的是它的什么？")
                                         : L(u"面积是面的大小，周长是一周边线的长度。");
        f.level = 2;
        return f;
    }
    }
}

// The meaning of area before its units: which surface is larger, and areas compared by counting
// the same squares.
Fact areaMeaning(Random &r)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    Fact f;
    f.level = 2;
    if (r.below(2)) {
        // In every pair the first surface is the larger one. The answer depends only on that and
        // on the larger/smaller question, not on the order of names in the stem.
        static const char16_t *const pairs[][2] = {{u"黑板面", u"数学书封面"}, {u"课桌面", u"文具盒盖"}, {u"教室地面", u"课桌面"}, {u"操场", u"教室地面"},
                                                   {u"一张报纸", u"一张邮票"}, {u"门", u"窗上的一块玻璃"}};
        const int k = r.below(6);
        const bool larger = r.below(2);
        const QString big = QString::fromUtf16(pairs[k][0]), small = QString::fromUtf16(pairs[k][1]);
        // The order of the names is shuffled separately from what is asked. With the pair (黑板面,
        // 数学书封面), asking for the smaller area always answers 数学书封面.
        f.stem = (r.below(2) ? big + L(u"和") + small : small + L(u"和") + big) + L(u"比，{}的面积") + (larger ? L(u"大") : L(u"小")) + L(u"。");
        f.answer = larger ? big : small;
        f.wrong = {larger ? small : big};
        f.forms = FormChoice | FormFill;
        f.hint = L(u"面积是物体表面的大小，摸一摸、比一比。");
        f.level = 1;
        return f;
    }
    const int a = r.rnd(6, 20);
    int b = r.rnd(6, 20);
    // The counts must differ, so one figure really is larger.
    while (b == a)
        b = r.rnd(6, 20);
    if (r.below(2)) {
        f.stem = L(u"在同样的方格纸上，图形甲占") + num(a) + L(u"格，图形乙占") + num(b) + L(u"格，图形{}的面积大。");
        f.answer = a > b ? L(u"甲") : L(u"乙");
        f.wrong = {a > b ? L(u"乙") : L(u"甲")};
        f.forms = FormChoice | FormFill | FormJudge;
        f.hint = L(u"用同样大的方格比，格数多的面积大。");
    } else {
        // The larger count is always given to 甲, so the difference is positive. Counts of 9 and 14
        // give 甲 14 and 乙 9, with the answer 5 and distractors 23, 6 and 14.
        f.stem = L(u"用同样大的小正方形摆满两个图形，甲用了") + num(qMax(a, b)) + L(u"个，乙用了") + num(qMin(a, b)) + L(u"个，甲的面积比乙多{}个小正方形。");
        f.answer = num(qAbs(a - b));
        f.wrong = {num(a + b), num(qAbs(a - b) + 1), num(qMax(a, b))};
        f.hint = L(u"用多的个数减去少的个数。");
        f.level = 3;
    }
    return f;
}

Fact areaUnits(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"面积的含义"})) {
        // Three draws in four compare surfaces without units.
        if (r.below(4))
            return areaMeaning(r);
        // What area is, in words, before any unit of it.
        Fact f = firstArea(r);
        // The redraw rejects unit choice, unit squares and counted squares, because each of those
        // mentions 平方 in its stem or answer. Only firstArea's word-fact case passes, so the loop
        // ends as soon as that case is drawn.
        while (f.stem.contains(QStringLiteral("平方")) || f.answer.contains(QStringLiteral("平方")))
            f = firstArea(r);
        return f;
    }
    // An introductory units section gets the first look at area, unless it covers rates or
    // conversion or the unit is about 公顷.
    if (c.sectionAbout({u"面积单位", u"面积和面积单位", u"什么是面积", u"面积的认识"}) && !c.sectionAbout({u"进率", u"换算"}) && !c.about({u"公顷"}))
        return firstArea(r);
    // Large land units get conversions two times in three, with rates of 10000 and 100. Otherwise
    // a unit choice among 平方米, 公顷 and 平方千米 is asked.
    if (c.about({u"公顷", u"平方千米"}))
        return r.below(3) ? convert(r, {{u"公顷", u"平方米", 10000}, {u"平方千米", u"公顷", 100}}, 2, QStringLiteral(""))
                          : chooseUnit(r, {{QStringLiteral("一个足球场的面积约7000"), QStringLiteral("平方米")}, {QStringLiteral("天安门广场的面积约44"), QStringLiteral("公顷")},
                                           {QStringLiteral("我国的陆地面积约960万"), QStringLiteral("平方千米")}, {QStringLiteral("一间教室的面积约60"), QStringLiteral("平方米")}},
                                       {QStringLiteral("平方米"), QStringLiteral("公顷"), QStringLiteral("平方千米")}, 2);
    // Every remaining area context uses the classroom units. Two draws in three are conversions at
    // rate 100.
    return r.below(3) ? convert(r, {{u"平方米", u"平方分米", 100}, {u"平方分米", u"平方厘米", 100}}, 2, QStringLiteral(""))
                      : chooseUnit(r, {{QStringLiteral("一张邮票的面积约6"), QStringLiteral("平方厘米")}, {QStringLiteral("课桌面的面积约24"), QStringLiteral("平方分米")},
                                       {QStringLiteral("教室地面的面积约60"), QStringLiteral("平方米")}, {QStringLiteral("数学书封面的面积约5"), QStringLiteral("平方分米")}},
                                   {QStringLiteral("平方厘米"), QStringLiteral("平方分米"), QStringLiteral("平方米")}, 1);
}

// Litres and millilitres before volume is taught: containers, how much they hold, pouring into
// cups. A section about 升 alone keeps mostly to whole litres.
Fact litres(Random &r, const TopicContext &c)
{
    const auto L = [](const char16_t *s) { return QString::fromUtf16(s); };
    // Millilitres are in play outside the 认识升 section, and in that section one draw in three.
    const bool ml = !c.sectionAbout({u"认识升"}) || r.below(3) == 0;
    Fact f;
    f.level = 2;
    // Without millilitres only cases 0–4 can come up. Those cases use whole litres, or case 0
    // filters its table down to litre items.
    switch (r.below(ml ? 9 : 5)) {
    case 0: {
        static const QList<std::pair<QString, QString>> holds{
            {L(u"一桶色拉油约有5"), L(u"升")},     {L(u"一个热水瓶约能装水2"), L(u"升")}, {L(u"一个家用浴缸约能装水200"), L(u"升")},
            {L(u"一桶纯净水约有18"), L(u"升")},    {L(u"汽车的油箱约能装油50"), L(u"升")}, {L(u"一个洗脸盆约能装水6"), L(u"升")},
            {L(u"一个鱼缸约能装水30"), L(u"升")},  {L(u"一瓶矿泉水约有550"), L(u"毫升")}, {L(u"一杯牛奶约有250"), L(u"毫升")},
            {L(u"一瓶墨水约有60"), L(u"毫升")},    {L(u"一罐可乐约有330"), L(u"毫升")},    {L(u"一小瓶眼药水约有10"), L(u"毫升")},
            {L(u"一汤匙约能盛水5"), L(u"毫升")},   {L(u"一个大水桶约能装水20"), L(u"升")}};
        QList<std::pair<QString, QString>> items;
        // The container table is filtered down to litre items whenever millilitres are off.
        for (const auto &h : holds)
            if (ml || h.second == L(u"升"))
                items << h;
        const auto &item = pick(r, items);
        f.stem = item.first + L(u"{}。");
        f.answer = item.second;
        // With millilitres, the other capacity unit is the key distractor, plus a weight unit.
        // Without them, a weight unit and a length unit are offered.
        f.wrong = ml ? QStringList{item.second == L(u"升") ? L(u"毫升") : L(u"升"), L(u"千克")} : QStringList{L(u"千克"), L(u"米")};
        f.forms = FormChoice | FormFill | FormJudge;
        f.hint = ml ? L(u"想一想装的水多不多：大容器用升，少量的液体用毫升。") : L(u"计量水、油、饮料等液体的多少，常用升作单位。");
        f.level = 1;
        break;
    }
    case 1: {
        // The second count is always larger. firstBig decides whether the small container or the
        // bucket gets it, and the one poured into more cups holds more.
        const int cups = r.rnd(4, 12), other = cups + r.rnd(1, 5);
        const bool firstBig = r.below(2);
        const QString a = pickText(r, {L(u"水壶"), L(u"热水瓶"), L(u"大饮料瓶")}), b = L(u"水桶");
        f.stem = L(u"用同样的杯子量，") + a + L(u"里的水正好倒满") + num(firstBig ? other : cups) + L(u"杯，") + b + L(u"里的水正好倒满")
                 + num(firstBig ? cups : other) + L(u"杯，{}的容量大。");
        f.answer = firstBig ? a : b;
        f.wrong = {firstBig ? b : a, L(u"一样大")};
        f.forms = FormChoice | FormFill;
        f.hint = L(u"用同样的杯子量，倒满的杯数越多，容量越大。");
        f.level = 2;
        break;
    }
    case 2: {
        // The amount used is always less than the amount in the barrel, so something remains.
        const int have = r.rnd(5, 20), used = r.rnd(1, have - 1);
        f.stem = L(u"一桶油有") + num(have) + L(u"升，用去") + num(used) + L(u"升，还剩{}升。");
        f.answer = num(have - used);
        f.wrong = {num(have + used), num(have - used + 1), num(used)};
        f.hint = L(u"还剩的升数＝原有的升数－用去的升数。");
        f.level = 2;
        break;
    }
    case 3: {
        const int each = r.rnd(2, 5), n = r.rnd(3, 9);
        if (r.below(2)) {
            // Each barrel holds a multiple of 6 litres. The second form instead counts how many
            // pours of `each` fill a tank of each·n.
            f.stem = L(u"每桶纯净水有") + num(each * 6) + L(u"升，") + num(n) + L(u"桶一共有{}升。");
            f.answer = num(each * 6 * n);
            f.wrong = {num(each * 6 + n), num(each * 6 * (n + 1)), num(each * 6 * n + 10)};
            f.level = 3;
            f.hint = L(u"求几个相同的升数一共多少，用乘法。");
        } else {
            f.stem = L(u"一个水壶能装") + num(each) + L(u"升水，用它装满一个") + num(each * n) + L(u"升的水缸，要倒{}次。");
            f.answer = num(n);
            f.wrong = {num(each * n - each), num(n + 1), num(each * n)};
            f.hint = L(u"水缸的容量里有几个水壶的容量，就要倒几次。");
            f.level = 3;
        }
        break;
    }
    case 4: {
        const int big = r.rnd(2, 6), small = 1;
        const int times = r.rnd(2, 5);
        // The small bucket holds big litres and the large one holds big·times, since `small` is 1.
        // With big 4 and times 3 the stem reads 12 and 4, and the answer is 3.
        f.stem = L(u"大桶能装") + num(big * times * small) + L(u"升水，小桶能装") + num(big) + L(u"升水，大桶的容量是小桶的{}倍。");
        f.answer = num(times);
        f.wrong = {num(big * times - big), num(times + 1), num(big * times + big)};
        f.hint = L(u"求一个数是另一个数的几倍，用除法。");
        f.level = 3;
        break;
    }
    case 5: {
        const int a = r.rnd(1, 9);
        switch (r.below(3)) {
        case 0:
            f.stem = num(a) + L(u"升＝{}毫升");
            f.answer = num(a * 1000);
            f.wrong = {num(a * 100), num(a * 10), num(a * 10000)};
            break;
        case 1:
            f.stem = num(a * 1000) + L(u"毫升＝{}升");
            f.answer = num(a);
            f.wrong = {num(a * 10), num(a * 100), num(a * 1000)};
            break;
        default: {
            const int b = r.rnd(1, 9) * 100;
            f.stem = num(a) + L(u"升") + num(b) + L(u"毫升＝{}毫升");
            f.answer = num(a * 1000 + b);
            // The mixed form adds the millilitres to the converted litres. 3升400毫升 is 3400, and
            // the distractors are 700, 403 and 7000.
            f.wrong = {num(a * 100 + b), num(a + b), num(a * 1000 + b * 10)};
            f.level = 3;
        }
        }
        f.hint = L(u"1升＝1000毫升。");
        break;
    }
    case 6: {
        const int l = r.rnd(1, 5);
        // The millilitres sit near l·1000 and are offset by a few hundred or by one, so the
        // comparison tests the boundary. For example, 2升 is set against 1800毫升.
        const int m = l * 1000 + pick(r, QList<int>{-500, -200, -1, 0, 1, 200, 500}) * (r.below(2) ? 1 : 1);
        if (m <= 0)
            return litres(r, c);
        // Comparing 1升 itself, the hint asks for the rate instead of stating it.
        return relationFact(num(l) + L(u"升"), num(m) + L(u"毫升"), l * 1000, m, 2,
                            l == 1 ? L(u"先想一想：1升是多少毫升？再比较。") : L(u"先把升换成毫升：1升＝1000毫升，再比较。"));
    }
    case 7: {
        const int bottle = pick(r, QList<int>{1, 2, 3, 4, 5}), cup = pick(r, QList<int>{100, 200, 250, 500});
        // Only a cup size that divides the bottle's millilitres evenly gives a whole number of
        // cups. A draw that fails is redrawn.
        if ((bottle * 1000) % cup)
            return litres(r, c);
        f.stem = L(u"一个热水瓶装了") + num(bottle) + L(u"升水，倒入容量是") + num(cup) + L(u"毫升的杯子，可以倒满{}杯。");
        // The litres are converted and then divided. 2升 into 250毫升 cups gives 2000/250 = 8.
        f.answer = num(bottle * 1000 / cup);
        f.wrong = {num(bottle * 1000 / cup + 1), num(bottle * 10 / (cup / 100 ? cup / 100 : 1) + 2), num(bottle * cup)};
        f.hint = L(u"先把升换成毫升，再看里面有几个杯子的容量。");
        f.level = 4;
        break;
    }
    default: {
        const int have = r.rnd(2, 5), used = r.rnd(1, 9) * 100 + (r.below(2) ? 50 : 0);
        f.stem = L(u"一桶水有") + num(have) + L(u"升，倒出") + num(used) + L(u"毫升，还剩{}毫升。");
        f.answer = num(have * 1000 - used);
        // The hint states the converted amount. With 3升 and 750毫升 the answer is 2250, and the
        // distractors are 747, 3750 (300−750 is not positive) and 3750 again, which is removed
        // below.
        f.wrong = {num(have - used > 0 ? have - used : used - have), num(have * 100 - used > 0 ? have * 100 - used : have * 1000 + used), num(have * 1000 + used)};
        f.hint = L(u"先统一单位：") + num(have) + L(u"升＝") + num(have * 1000) + L(u"毫升。");
        f.level = 4;
    }
    }
    // This is the shared cleanup for the cases that break out of the switch. Cases 6 and 7 return
    // without reaching it unless they are redrawn.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact volumeUnits(Random &r, const TopicContext &c)
{
    // Before cuboids, a unit about 升 practises litres with containers.
    if (c.volume < 9 && c.about({u"升"}))
        return litres(r, c);
    // 体积与容积 compares before it measures: what takes up more room, what holds more; no units yet.
    if (c.sectionAbout({u"体积与容积"})) {
        // Each row holds a stem, its answer, distractors separated by '|', and a hint. The row
        // count comes from std::size when drawing.
        static const char16_t *const ideas[][4] = {
            {u"把一个土豆放进装满水的盆里，溢出的水的体积{}土豆的体积。", u"等于", u"大于|小于", u"土豆占了多大的地方，就挤出多少水。"},
            {u"两个同样的杯子，甲杯装满水，乙杯装了半杯水，{}杯里水的体积大。", u"甲", u"乙", u"水占的地方越多，体积越大。"},
            {u"一块橡皮泥先捏成小兔，再捏成小船，它的体积{}。", u"不变", u"变大|变小", u"形状变了，橡皮泥还是那么多。"},
            {u"一个西瓜和一个苹果比，{}的体积大。", u"西瓜", u"苹果", u"想一想哪个占的地方大。"},
            {u"一个水杯能装多少水，说的是这个水杯的{}。", u"容积", u"体积|面积", u"容器里面能装多少，叫做容积。"},
            {u"一块砖占了多大的地方，说的是这块砖的{}。", u"体积", u"容积|面积", u"物体所占空间的大小叫做体积。"},
            {u"往装了一半水的量杯里放进一块石头，水面会{}。", u"升高", u"降低|不变", u"石头占了一部分地方，水被挤上去了。"},
            {u"同一个木盒，它的容积比它的体积{}。", u"小", u"大", u"盒壁也占地方，里面能装的比整个盒子小。"},
            {u"一个冰箱和一个文具盒比，{}的容积大。", u"冰箱", u"文具盒", u"想一想哪个里面能装的东西多。"},
        };
        const auto &idea = ideas[r.below(int(std::size(ideas)))];
        Fact f;
        f.stem = QString::fromUtf16(idea[0]);
        f.answer = QString::fromUtf16(idea[1]);
        f.wrong = QString::fromUtf16(idea[2]).split(QLatin1Char('|'));
        f.hint = QString::fromUtf16(idea[3]);
        f.level = 2;
        return f;
    }
    // 体积单位 meets the units by cubes with edges of 1: the room one takes, how many make a solid.
    if (c.sectionAbout({u"体积单位"}) && !c.sectionAbout({u"换算"}) && r.below(2)) {
        static const char16_t *const units[][2] = {{u"厘米", u"立方厘米"}, {u"分米", u"立方分米"}, {u"米", u"立方米"}};
        const int k = r.below(3);
        const QString edge = QString::fromUtf16(units[k][0]), unit = QString::fromUtf16(units[k][1]);
        Fact f;
        if (r.below(3) == 0) {
            f.stem = QStringLiteral("棱长是1") + edge + QStringLiteral("的正方体，体积是1{}。");
            f.answer = unit;
            // The other two cube units are found by rotating the index, and the square unit of the
            // same edge is added. For 分米 this gives 立方米, 立方厘米 and 平方分米.
            f.wrong = {QString::fromUtf16(units[(k + 1) % 3][1]), QString::fromUtf16(units[(k + 2) % 3][1]), QStringLiteral("平方") + edge};
        } else {
            const int n = r.rnd(3, 30);
            f.stem = QStringLiteral("一个物体由") + QString::number(n) + QStringLiteral("个棱长1") + edge + QStringLiteral("的小正方体拼成，它的体积是{}") + unit
                     + QStringLiteral("。");
            f.answer = QString::number(n);
            f.wrong = {QString::number(n + 1), QString::number(n - 1), QString::number(n * 6)};
        }
        f.hint = QStringLiteral("棱长1") + edge + QStringLiteral("的正方体，体积是1") + unit + QStringLiteral("；有几个这样的小正方体，体积就是几") + unit
                 + QStringLiteral("。");
        f.level = 2;
        return f;
    }
    // Two draws in three convert at rate 1000, with 升/毫升 listed alongside the cubic units.
    if (r.below(3))
        return convert(r, {{u"立方米", u"立方分米", 1000}, {u"立方分米", u"立方厘米", 1000}, {u"升", u"毫升", 1000}}, 2, QStringLiteral(""));
    return chooseUnit(r, {{QStringLiteral("一瓶矿泉水约550"), QStringLiteral("毫升")}, {QStringLiteral("一个油桶能装油20"), QStringLiteral("升")},
                          {QStringLiteral("一块橡皮的体积约8"), QStringLiteral("立方厘米")}, {QStringLiteral("一个集装箱的体积约40"), QStringLiteral("立方米")}},
                      {QStringLiteral("毫升"), QStringLiteral("升"), QStringLiteral("立方厘米"), QStringLiteral("立方米")}, 1);
}

}

// This registers each measurement generator in the topic table under a fixed key. Every registered
// function takes a Random and a TopicContext and returns one Fact, and the file's other generators
// are reached only through these eight.
void addMeasureTopics(TopicTable &t)
{
    t.insert(QStringLiteral("money"), money);
    t.insert(QStringLiteral("length"), length);
    t.insert(QStringLiteral("mass"), mass);
    t.insert(QStringLiteral("clock"), clockFace);
    t.insert(QStringLiteral("time"), timeUnits);
    t.insert(QStringLiteral("calendar"), calendar);
    t.insert(QStringLiteral("areaunits"), areaUnits);
    t.insert(QStringLiteral("volumeunits"), volumeUnits);
}

}
