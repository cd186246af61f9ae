// Sorting and counting, tables and charts, averages and chance.
#include <algorithm>

#include <QSet>

#include <algorithm>

#include "TopicSupport.h"

#include "Picture.h"

namespace bank {
namespace {

// One invented survey: a title, the measure word its counts use, and two parallel lists in which
// values[i] is the count for labels[i].
struct Survey
{
    QString title;
    QString unit;
    QStringList labels;
    QList<int> values;
};

// Draws a survey from the fixed topics. It takes n labels from the topic's five without repeats
// and gives each label a value no other label has, so the largest and the smallest value each
// belong to exactly one label. minItems must stay at least 2 so readChart can pick two different
// labels; the default of 3 keeps that.
Survey survey(Random &r, int volume, int minItems = 3)
{
    // Each entry pairs a title with its five candidate labels. The title's words also decide the
    // measure word and the zoo's smaller value range below.
    static const QList<std::pair<QString, QStringList>> topics{
        {QStringLiteral("同学们最喜欢的水果"), {QStringLiteral("苹果"), QStringLiteral("香蕉"), QStringLiteral("梨"), QStringLiteral("橘子"), QStringLiteral("葡萄")}},
        {QStringLiteral("同学们最喜欢的运动"), {QStringLiteral("跳绳"), QStringLiteral("踢球"), QStringLiteral("游泳"), QStringLiteral("跑步"), QStringLiteral("打球")}},
        {QStringLiteral("同学们最喜欢的颜色"), {QStringLiteral("红色"), QStringLiteral("黄色"), QStringLiteral("蓝色"), QStringLiteral("绿色"), QStringLiteral("紫色")}},
        {QStringLiteral("图书角的图书"), {QStringLiteral("故事书"), QStringLiteral("科技书"), QStringLiteral("连环画"), QStringLiteral("字典"), QStringLiteral("诗集")}},
        {QStringLiteral("动物园的动物"), {QStringLiteral("猴子"), QStringLiteral("熊猫"), QStringLiteral("老虎"), QStringLiteral("大象"), QStringLiteral("长颈鹿")}},
    };
    const auto &t = pick(r, topics);
    Survey s;
    s.title = t.first;
    // Books are counted with 本, animals with 只, and anything else in people (人). The test reads
    // the title's words, so a new topic whose title has neither word is counted in people.
    s.unit = t.first.contains(QStringLiteral("图书")) ? QStringLiteral("本") : (t.first.contains(QStringLiteral("动物")) ? QStringLiteral("只") : QStringLiteral("人"));
    const int n = r.rnd(minItems, 6);
    QStringList pool = t.second;
    // A zoo keeps a few of each big animal, whatever the grade.
    const bool zoo = t.first.contains(QStringLiteral("动物"));
    // Counts grow with the grade: volumes 1–4 step in ones, 5–8 in twos, and later volumes in
    // fives. For example, volume 9 with top 20 multiplies a draw starting at 1 by 5, giving counts
    // such as 5, 40 or 100. The zoo keeps scale 1 and top 12.
    const int scale = zoo ? 1 : (volume <= 4 ? 1 : (volume <= 8 ? 2 : 5));
    const int top = zoo ? 12 : (volume <= 2 ? 10 : 20);
    QList<int> used;
    // The retry loop always ends, because at most five labels draw from at least ten possible
    // values.
    for (int i = 0; i < n; ++i) {
        // takeAt removes the label from the local copy of the pool, so no label can be drawn
        // twice.
        s.labels << pool.takeAt(r.below(int(pool.size())));
        int v;
        do
            v = r.rnd(1, top + 1) * scale;
        while (used.contains(v));
        used << v;
        s.values << v;
    }
    return s;
}

// Both return the index of the first extreme element. Callers rely on this only where the values
// are distinct or where ties have already been rejected.
int indexOfMax(const QList<int> &v) { return int(std::max_element(v.begin(), v.end()) - v.begin()); }
int indexOfMin(const QList<int> &v) { return int(std::min_element(v.begin(), v.end()) - v.begin()); }

// Questions read off a chart or table: the largest, a value, a difference, a total.
Fact readChart(Random &r, const TopicContext &c, int style /* 0 table, 1 bar, 2 line */)
{
    // Every question kind below reads this one survey, and the picture is built before the kind is
    // chosen.
    const Survey s = survey(r, c.volume);
    Fact f;
    if (style == 0) {
        // The table picture has a header row of 项目 followed by the labels. Its single data row
        // starts with 人数 or 数量 and then lists the values in label order. picture::table takes the
        // header and the data rows as separate arguments.
        QList<QStringList> rows{QStringList{QStringLiteral("项目")} + s.labels};
        QStringList counts{s.unit == QStringLiteral("人") ? QStringLiteral("人数") : QStringLiteral("数量")};
        for (int v : s.values)
            counts << num(v);
        rows << counts;
        f.picture = picture::table(rows[0], {rows[1]});
    } else if (style == 1) {
        f.picture = picture::barChart(s.title, s.labels, s.values, QStringLiteral("单位：") + s.unit);
    }
    // i and j are two different labels, used by the read-a-value and difference kinds. The
    // survey's at least three labels keep this loop finite.
    const int i = r.below(int(s.labels.size()));
    int j = r.below(int(s.labels.size()));
    while (j == i)
        j = r.below(int(s.labels.size()));
    // what is 喜欢 for the favourite-thing surveys and empty otherwise. It chooses between the
    // "those who like X" wording and the plain "X has" wording.
    const QString what = s.title.contains(QStringLiteral("喜欢")) ? QStringLiteral("喜欢") : QString();
    // There are four kinds, each more demanding than the last: which label is largest or smallest
    // (level 1), read one value (2), the difference of two values (3), and the total (4).
    switch (r.below(4)) {
    case 0: {
        const bool most = r.below(2);
        // Because the survey's values are distinct, the label with the most or the fewest is
        // unique, so the answer is unambiguous.
        const int k = most ? indexOfMax(s.values) : indexOfMin(s.values);
        f.stem = QStringLiteral("根据图中的统计，") + what + QStringLiteral("{}的") + s.unit + QStringLiteral("数") + (most ? QStringLiteral("最多。") : QStringLiteral("最少。"));
        // The final stem depends on whether the survey is about liking: "the number of people who
        // like {}" for those, "the amount of {}" for the rest.
        if (!what.isEmpty())
            f.stem = QStringLiteral("根据图中的统计，喜欢{}的人数") + (most ? QStringLiteral("最多。") : QStringLiteral("最少。"));
        else
            f.stem = QStringLiteral("根据图中的统计，{}的数量") + (most ? QStringLiteral("最多。") : QStringLiteral("最少。"));
        f.answer = s.labels[k];
        // The wrong choices are the other labels, cut at random down to three.
        f.wrong = s.labels;
        f.wrong.removeAll(f.answer);
        while (f.wrong.size() > 3)
            f.wrong.removeAt(r.below(int(f.wrong.size())));
        // Only this kind sets forms. The other kinds leave forms as Fact supplies it.
        f.forms = FormChoice | FormFill | FormJudge;
        f.hint = QStringLiteral("比一比各项的数量，找出最") + (most ? QStringLiteral("多") : QStringLiteral("少")) + QStringLiteral("的一项。");
        f.level = 1;
        break;
    }
    case 1:
        f.stem = what.isEmpty() ? s.labels[i] + QStringLiteral("有{}") + s.unit + QStringLiteral("。")
                                : QStringLiteral("喜欢") + s.labels[i] + QStringLiteral("的有{}人。");
        f.answer = num(s.values[i]);
        // The wrong answers are j's value, one more than the answer, and one less. When the value
        // is 1, they use value + 2 instead of 0. Any that collide with each other or with the
        // answer are dropped at the end.
        f.wrong = {num(s.values[j]), num(s.values[i] + 1), num(s.values[i] > 1 ? s.values[i] - 1 : s.values[i] + 2)};
        f.hint = style == 1 ? QStringLiteral("看直条顶端对着的数。") : QStringLiteral("在表中找到这一项，读出它下面的数。");
        f.level = 2;
        break;
    case 2: {
        // hi is whichever of the two labels has the larger value, so the difference is always
        // positive. For example, 12 and 7 give the answer 5, with wrong answers 19 (the sum), 6
        // and 12.
        const int hi = s.values[i] > s.values[j] ? i : j, lo = hi == i ? j : i;
        f.stem = (what.isEmpty() ? s.labels[hi] + QStringLiteral("比") + s.labels[lo]
                                 : QStringLiteral("喜欢") + s.labels[hi] + QStringLiteral("的比喜欢") + s.labels[lo] + QStringLiteral("的"))
                 + QStringLiteral("多{}") + s.unit + QStringLiteral("。");
        f.answer = num(s.values[hi] - s.values[lo]);
        f.wrong = {num(s.values[hi] + s.values[lo]), num(s.values[hi] - s.values[lo] + 1), num(s.values[hi])};
        f.hint = QStringLiteral("用多的数量减去少的数量。");
        f.level = 3;
        break;
    }
    default: {
        int total = 0;
        for (int v : s.values)
            total += v;
        f.stem = QStringLiteral("图中各项一共有{}") + s.unit + QStringLiteral("。");
        f.answer = num(total);
        f.wrong = nearWrongs(r, total, 3, 1);
        f.hint = QStringLiteral("把每一项的数量加起来。");
        f.level = 4;
    }
    }
    // This cleanup is shared by all kinds. It removes duplicates and any wrong answer equal to the
    // answer, so the list can end up with fewer than three entries.
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// Sorting things in the first year, before tables and charts: which thing is not of a kind, and
// how many kinds a set of things makes.
Fact sortThings(Random &r)
{
    // Each row holds the kind's name in column 0, then four things of that kind. The same row
    // index k also selects the matching row of counted below, whose thing belongs to that kind.
    static const char16_t *const kinds[][5] = {
        {u"文具", u"铅笔", u"橡皮", u"尺子", u"卷笔刀"},
        {u"水果", u"苹果", u"香蕉", u"梨", u"桃"},
        {u"蔬菜", u"白菜", u"萝卜", u"黄瓜", u"茄子"},
        {u"玩具", u"皮球", u"积木", u"小汽车", u"布娃娃"},
        {u"动物", u"小猫", u"小狗", u"小兔", u"小羊"},
    };
    Fact f;
    f.level = 1;
    // k and other are always two different kinds.
    const int k = r.below(5);
    int other = r.below(5);
    while (other == k)
        other = r.below(5);
    // Two draws in three ask for the odd one out; the third asks how many there are of one kind.
    if (r.below(3)) {
        QStringList items;
        for (int i = 1; i <= 3; ++i)
            items << QString::fromUtf16(kinds[k][i]);
        // odd is one of the four things of the other kind, never its name in column 0.
        const QString odd = QString::fromUtf16(kinds[other][1 + r.below(4)]);
        // The odd one stands where its two kinds put it: the same four things always read alike,
        // so a list merely reordered never comes back as another question.
        (void)r.below(4);
        // (k + other) % 4 is between 0 and 3, and each of these is a valid position in a
        // three-item list, where 3 appends. For example, fruit (k = 1) with toys (other = 3) puts
        // the toy first.
        items.insert((k + other) % 4, odd);
        f.stem = items.join(QStringLiteral("、")) + QStringLiteral("中，和其他三样不是同一类的是{}。");
        f.answer = odd;
        // The wrong choices are the three things of kind k that the odd one is mixed in with.
        for (int i = 0; i < 3; ++i)
            f.wrong << QString::fromUtf16(kinds[k][i + 1]);
        f.forms = FormChoice | FormFill;
        f.hint = QStringLiteral("想一想哪三样是") + QString::fromUtf16(kinds[k][0]) + QStringLiteral("。");
    } else {
        // One thing of each kind with its own measure word.
        static const char16_t *const counted[][2] = {{u"支", u"铅笔"}, {u"个", u"苹果"}, {u"根", u"萝卜"}, {u"个", u"皮球"}, {u"只", u"小猫"}};
        // a and b are each drawn starting from 1, so both kinds are present on the table.
        const int a = r.rnd(1, 6), b = r.rnd(1, 6);
        f.stem = QStringLiteral("桌上有") + num(a) + QString::fromUtf16(counted[k][0]) + QString::fromUtf16(counted[k][1]) + QStringLiteral("和") + num(b)
                 + QString::fromUtf16(counted[other][0]) + QString::fromUtf16(counted[other][1]) + QStringLiteral("，按") + QString::fromUtf16(kinds[k][0])
                 + QStringLiteral("和") + QString::fromUtf16(kinds[other][0]) + QStringLiteral("分一分，") + QString::fromUtf16(kinds[k][0]) + QStringLiteral("有{}")
                 + QString::fromUtf16(counted[k][0]) + QStringLiteral("。");
        f.answer = num(a);
        // The wrong answers are the other kind's count, the total, and one more than the answer.
        // When b equals a or a + 1, the duplicate is removed on the next two lines.
        f.wrong = {num(b), num(a + b), num(a + 1)};
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("先分一分，再数一数。");
        f.level = 2;
    }
    return f;
}

// Data put into ranges: a list of results counted range by range.
Fact groupedData(Random &r)
{
    // who holds a %1 that is filled with the class size n. The result is phrased per person.
    struct Context
    {
        const char16_t *who;    // "六（1）班12名同学1分钟跳绳的成绩"
        const char16_t *unit;   // "下"
        int from, to, step;     // the results lie in [from, to); ranges of `step`
    };
    // In the first row, from 60, to 140 and step 20 give range starts 60, 80, 100 and 120, named
    // 60～79下 through 120～139下. In every row, to − from is a whole number of steps.
    static const Context contexts[] = {
        {u"三（1）班%1名同学1分钟跳绳的成绩", u"下", 60, 140, 20},
        {u"三（2）班%1名同学的身高", u"厘米", 120, 150, 10},
        {u"三（3）班%1名同学一次数学口算的成绩", u"分", 60, 100, 10},
    };
    const Context &ctx = contexts[r.below(int(std::size(contexts)))];
    // There are between 12 and 16 results, each drawn in [from, to).
    const int n = r.rnd(12, 17);
    QList<int> results;
    for (int i = 0; i < n; ++i)
        results << r.rnd(ctx.from, ctx.to);
    const QString unit = QString::fromUtf16(ctx.unit);
    QStringList shown;
    for (int v : results)
        shown << QString::number(v);
    const QString told = QString::fromUtf16(ctx.who).arg(n) + QStringLiteral("如下（单位：") + unit + QStringLiteral("）：") + shown.join(QStringLiteral("、")) + QStringLiteral("。");
    // rangeName writes the inclusive span lo to lo + step − 1, while countIn counts results in
    // [lo, lo + step). Because the spans tile [from, to), every result falls into exactly one
    // range.
    const auto rangeName = [&](int lo) { return QString::number(lo) + QStringLiteral("～") + QString::number(lo + ctx.step - 1) + unit; };
    const auto countIn = [&](int lo) { return int(std::count_if(results.cbegin(), results.cend(), [&](int v) { return v >= lo && v < lo + ctx.step; })); };
    QList<int> starts;
    for (int lo = ctx.from; lo < ctx.to; lo += ctx.step)
        starts << lo;
    Fact f;
    f.level = 3;
    f.hint = QStringLiteral("按每") + QString::number(ctx.step) + unit + QStringLiteral("分一段，一个一个地数，数过的做个记号，不重复也不遗漏。");
    switch (r.below(3)) {
    case 0: {
        const int lo = starts.at(r.below(int(starts.size())));
        const int k = countIn(lo);
        // Asks how many results fall in one range chosen at random.
        f.stem = told + QStringLiteral("成绩在") + rangeName(lo) + QStringLiteral("的有{}人。");
        // Comparing the pointer with a u16string_view compares text, not addresses. The heights
        // context swaps 成绩 for 身高.
        if (ctx.unit == std::u16string_view(u"厘米"))
            f.stem = told + QStringLiteral("身高在") + rangeName(lo) + QStringLiteral("的有{}人。");
        f.answer = QString::number(k);
        // The wrong answers are k + 1, k − 1 (k + 2 when k is 0), and the count outside the range,
        // n − k.
        f.wrong = {QString::number(k + 1), QString::number(k > 0 ? k - 1 : k + 2), QString::number(n - k)};
        break;
    }
    case 1: {
        // The range with the most results, when one range has more than every other.
        int best = starts.first(), second = -1;
        for (int lo : starts)
            if (countIn(lo) > countIn(best))
                best = lo;
        for (int lo : starts)
            if (lo != best)
                second = qMax(second, countIn(lo));
        if (second >= countIn(best))
            return groupedData(r);
        f.stem = told + QStringLiteral("按每") + QString::number(ctx.step) + unit + QStringLiteral("分一段，人数最多的一段是{}。");
        f.answer = rangeName(best);
        for (int lo : starts)
            if (lo != best && f.wrong.size() < 3)
                f.wrong << rangeName(lo);
        f.forms = FormChoice | FormJudge;
        break;
    }
    default: {
        // At or above a mark.
        const int mark = starts.at(1 + r.below(int(starts.size()) - 1));
        const int k = int(std::count_if(results.cbegin(), results.cend(), [&](int v) { return v >= mark; }));
        f.stem = told + QString::number(mark) + unit + QStringLiteral("及以上的有{}人。");
        f.answer = QString::number(k);
        // The wrong answers are the count below the mark, n − k, and k ± 1 (k + 2 in place of −1
        // when k is 0).
        f.wrong = {QString::number(n - k), QString::number(k + 1), QString::number(k > 0 ? k - 1 : k + 2)};
        f.level = 4;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// A section about ranges gets grouped data, a volume-1 sorting section gets sortThings, and every
// other section gets a table read by readChart.
Fact tally(Random &r, const TopicContext &c)
{
    if (c.sectionAbout({u"分段"}))
        return groupedData(r);
    if (c.volume == 1 && c.sectionAbout({u"分一分", u"分类"}))
        return sortThings(r);
    return readChart(r, c, 0);
}
// A section about bar charts always shows one; a general statistics section sometimes a table.
Fact barChart(Random &r, const TopicContext &c) { return readChart(r, c, r.below(3) || c.sectionAbout({u"条形"}) ? 1 : 0); }

// A single line chart of one shop's monthly air-conditioner sales over the first n months. A draw
// that cannot give a clear answer retries the whole chart.
Fact lineChart(Random &r, const TopicContext &c)
{
    static const QStringList months{QStringLiteral("1月"), QStringLiteral("2月"), QStringLiteral("3月"), QStringLiteral("4月"),
                                    QStringLiteral("5月"), QStringLiteral("6月")};
    // The chart covers 4 to 6 months. The first value is even, and each later month changes by an
    // even step that may be negative, with a floor of 2. So every value stays even and positive.
    const int n = r.rnd(4, 7);
    QList<int> values;
    int v = r.rnd(5, 20) * 2;
    for (int i = 0; i < n; ++i) {
        values << v;
        v = qMax(2, v + r.rnd(-6, 10) * 2);
    }
    QStringList labels = months.mid(0, n);
    Fact f;
    // "上半年" is six months; a shorter chart names its months.
    const QString span = n == 6 ? QStringLiteral("上半年") : QStringLiteral("1～%1月").arg(n);
    f.picture = picture::lineChart(QStringLiteral("某商店") + span + QStringLiteral("空调销售情况"), labels, values, QStringLiteral("单位：台"));
    // best is the month with the largest rise over the month before, found by comparing values[i]
    // − values[i − 1] from i = 1 on; the earliest wins a tie. For example, 10, 22, 18, 30 rise by
    // 12, −4 and 12, so best is 1, meaning 1月到2月.
    int best = 1;
    for (int i = 1; i < n; ++i)
        if (values[i] - values[i - 1] > values[best] - values[best - 1])
            best = i;
    const int i = r.below(n);
    // There are four kinds with equal chance: read a month (level 1), the month with the most (2),
    // the later month minus an earlier one (3), and the largest rise (4).
    switch (r.below(4)) {
    case 3: {
        // The month of the highest point, when only one month has it.
        const int top = int(std::max_element(values.begin(), values.end()) - values.begin());
        // If another month shares the top value, the chart is redrawn so that one month is the
        // answer.
        if (values.count(values[top]) > 1)
            return lineChart(r, c);
        f.stem = QStringLiteral("从图中看，{}卖出的空调最多。");
        f.answer = labels[top];
        for (int k = 0; k < n && f.wrong.size() < 3; ++k)
            if (k != top)
                f.wrong << labels[k];
        f.hint = QStringLiteral("找出折线上最高的点。");
        f.level = 2;
        break;
    }
    case 0:
        f.stem = labels[i] + QStringLiteral("卖出空调{}台。");
        f.answer = num(values[i]);
        // The wrong answers are the next month's value (month 1 after the last), the value + 2,
        // and the value + 10.
        f.wrong = {num(values[(i + 1) % n]), num(values[i] + 2), num(values[i] + 10)};
        f.hint = QStringLiteral("找到这个月对应的点，看它旁边标的数。");
        f.level = 1;
        break;
    case 1:
        // If no month rises above the one before it, the question makes no sense, so the chart is
        // redrawn.
        if (values[best] - values[best - 1] <= 0)
            return lineChart(r, c);
        f.stem = QStringLiteral("相邻两个月相比，销量增加最多的是{}。");
        f.answer = labels[best - 1] + QStringLiteral("到") + labels[best];
        // The wrong choices are up to three of the other adjacent month pairs.
        for (int k = 1; k < n && f.wrong.size() < 3; ++k)
            if (k != best)
                f.wrong << labels[k - 1] + QStringLiteral("到") + labels[k];
        f.forms = FormChoice;
        f.hint = QStringLiteral("折线越陡，变化越大；往上越陡增加越多。");
        f.level = 4;
        break;
    default: {
        // b is always the last month and a is an earlier one. The chart is redrawn unless b sold
        // more, so the difference is positive.
        const int a = r.below(n - 1), b = n - 1;
        f.stem = labels[b] + QStringLiteral("比") + labels[a] + QStringLiteral("多卖出空调{}台。");
        if (values[b] <= values[a])
            return lineChart(r, c);
        f.answer = num(values[b] - values[a]);
        f.wrong = {num(values[b] + values[a]), num(values[b]), num(values[b] - values[a] + 2)};
        f.hint = QStringLiteral("在图中找到") + labels[b] + QStringLiteral("和") + labels[a] + QStringLiteral("的点，用") + labels[b]
                 + QStringLiteral("的销量减去") + labels[a] + QStringLiteral("的销量。");
        f.level = 3;
    }
    }
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact average(Random &r, const TopicContext &c)
{
    Fact f;
    const int n = r.rnd(3, 6);
    // The mean starts at 5 and can reach the high double digits from volume 8 on; before that it
    // stays below 30.
    const int mean = r.rnd(5, c.volume >= 8 ? 100 : 30);
    QList<int> values;
    int sum = 0;
    for (int i = 0; i < n - 1; ++i) {
        // The first n − 1 values lie within 5 of the mean, with a floor of 1. The last value makes
        // the sum exactly mean × n, so the mean is always a whole number. For example, n = 3, mean
        // 10 and values 12 and 7 give a last value of 11 and a total of 30.
        values << qMax(1, mean + r.rnd(-5, 6));
        sum += values.last();
    }
    const int last = mean * n - sum;
    // A run of high early values can push the last value to zero or below. Such a draw is
    // discarded and redrawn.
    if (last <= 0)
        return average(r, c);
    values << last;
    QStringList parts;
    for (int v : values)
        parts << num(v);
    // From the mean back to the total, and where the mean lies among the values.
    if (r.below(3) == 0) {
        // Works from the mean back to the total. The wrong answers are mean + n, mean × (n − 1),
        // and the total + 10.
        if (r.below(2)) {
            f.stem = QStringLiteral("小明") + chineseNumber(n) + QStringLiteral("次数学测验的平均分是") + num(mean) + QStringLiteral("分，") + chineseNumber(n)
                     + QStringLiteral("次一共得了{}分。");
            f.answer = num(mean * n);
            f.wrong = {num(mean + n), num(mean * (n - 1)), num(mean * n + 10)};
            f.hint = QStringLiteral("总数＝平均数×份数。");
        } else {
            const int lo = *std::min_element(values.begin(), values.end()), hi = *std::max_element(values.begin(), values.end());
            // If all values are equal, the mean equals both the smallest and the largest value, so
            // "greater than the smallest" would be false; the numbers are redrawn.
            if (lo == hi)
                return average(r, c);
            // The answer 大 holds because, once the values differ, the mean lies strictly between
            // the smallest and the largest.
            f.stem = parts.join(QStringLiteral("、")) + QStringLiteral("的平均数一定比") + num(lo) + QStringLiteral("{}，比") + num(hi) + QStringLiteral("小。");
            f.answer = QStringLiteral("大");
            f.wrong = {QStringLiteral("小")};
            f.forms = FormFill | FormChoice;
            f.hint = QStringLiteral("平均数在最小的数和最大的数之间。");
        }
        f.wrong.removeDuplicates();
        f.wrong.removeAll(f.answer);
        f.level = 2;
        return f;
    }
    // Two draws in three ask for the mean itself, worded either as bare numbers or as a group's
    // rope-skipping scores.
    if (r.below(2)) {
        f.stem = parts.join(QStringLiteral("、")) + QStringLiteral("这") + chineseNumber(n) + QStringLiteral("个数的平均数是{}。");
    } else {
        f.stem = QStringLiteral("一个小组") + chineseNumber(n) + QStringLiteral("名同学的跳绳成绩分别是") + parts.join(QStringLiteral("下、"))
                 + QStringLiteral("下，平均每人跳{}下。");
    }
    f.answer = num(mean);
    // The wrong answers are the total, which forgets to divide, and the mean ± 1.
    f.wrong = {num(mean * n), num(mean + 1), num(mean - 1)};
    f.hint = QStringLiteral("平均数＝总数÷份数：先求和，再除以个数。");
    f.level = 3;
    return f;
}

// Two series side by side: a compound table, bar chart or line chart, read and compared.
Fact compound(Random &r, const TopicContext &c)
{
    Fact f;
    // A 折线 context gives a double line chart. 统计表 without 条形 gives a two-row table. Everything
    // else gives a double bar chart.
    const bool line = c.about({u"折线"});
    const bool table = !line && c.about({u"统计表"}) && !c.about({u"条形"});
    QStringList labels, series;
    QList<int> first, second;
    QString title, unit, item;
    if (line) {
        static const QList<QStringList> pairs{{QStringLiteral("甲城"), QStringLiteral("乙城")}, {QStringLiteral("一班"), QStringLiteral("二班")}};
        series = pick(r, pairs);
        // The city pair is rainfall in millimetres; the class pair is books borrowed per month.
        const bool rain = series.first() == QStringLiteral("甲城");
        const int n = r.rnd(4, 7);
        title = rain ? QStringLiteral("两城市") + (n == 6 ? QStringLiteral("上半年") : QStringLiteral("1～%1月").arg(n)) + QStringLiteral("降水量")
                     : QStringLiteral("两个班每月借书情况");
        unit = rain ? QStringLiteral("毫米") : QStringLiteral("本");
        item = rain ? QStringLiteral("降水量") : QStringLiteral("借书");
        for (int i = 0; i < n; ++i) {
            labels << QString::number(i + 1) + QStringLiteral("月");
            // Both series are multiples of 5.
            first << r.rnd(2, 20) * 5;
            second << r.rnd(2, 20) * 5;
        }
    } else {
        static const QList<std::pair<QString, QStringList>> topics{
            {QStringLiteral("同学们最喜欢的运动"), {QStringLiteral("跳绳"), QStringLiteral("踢球"), QStringLiteral("游泳"), QStringLiteral("跑步")}},
            {QStringLiteral("同学们最喜欢的水果"), {QStringLiteral("苹果"), QStringLiteral("香蕉"), QStringLiteral("梨"), QStringLiteral("葡萄")}},
            {QStringLiteral("同学们最喜欢的课外活动"), {QStringLiteral("画画"), QStringLiteral("唱歌"), QStringLiteral("下棋"), QStringLiteral("航模")}},
        };
        const auto &t = pick(r, topics);
        title = t.first;
        unit = QStringLiteral("人");
        series = {QStringLiteral("男生"), QStringLiteral("女生")};
        // Keeps 3 or 4 of the topic's four activities.
        labels = t.second.mid(0, r.rnd(3, 5));
        for (int i = 0; i < labels.size(); ++i) {
            first << r.rnd(3, 19);
            second << r.rnd(3, 19);
        }
    }
    // If the two series are identical, the comparison questions have nothing to ask, so the data
    // are redrawn.
    if (first == second)
        return compound(r, c);
    if (table) {
        QList<QStringList> rows;
        for (int k = 0; k < 2; ++k) {
            QStringList row{series[k]};
            for (int v : (k == 0 ? first : second))
                row << num(v);
            rows << row;
        }
        f.picture = picture::table(QStringList{QStringLiteral("项目")} + labels, rows);
    } else if (line) {
        f.picture = picture::doubleLineChart(title, labels, series, first, second, QStringLiteral("单位：") + unit);
    } else {
        f.picture = picture::doubleBarChart(title, labels, series, first, second, QStringLiteral("单位：") + unit);
    }
    const int n = int(labels.size());
    const int i = r.below(n);
    // who(k) names one cell (labels[i] in series k) in the wording of the chosen chart: month,
    // series and item for lines, "those in series k who like labels[i]" otherwise.
    const auto who = [&](int k) { return line ? labels[i] + series[k] + item : series[k] + QStringLiteral("中喜欢") + labels[i] + QStringLiteral("的"); };
    switch (r.below(5)) {
    case 0: {
        const int k = r.below(2);
        f.stem = who(k) + QStringLiteral("有{}") + unit + QStringLiteral("。");
        f.answer = num((k == 0 ? first : second)[i]);
        // The wrong answers are the other series at the same label, the same series at the next
        // label (wrapping to the first), and the value + 1.
        f.wrong = {num((k == 0 ? second : first)[i]), num((k == 0 ? first : second)[(i + 1) % n]), num((k == 0 ? first : second)[i] + 1)};
        f.hint = QStringLiteral("先看图例分清两种颜色（线）各表示什么，再找到这一项读数。");
        f.level = 1;
        break;
    }
    case 1: {
        // Equal values in the chosen cell give no "more by" answer, so the data are redrawn.
        if (first[i] == second[i])
            return compound(r, c);
        const int hi = first[i] > second[i] ? 0 : 1;
        f.stem = (line ? labels[i] + QStringLiteral("，") + series[hi] + QStringLiteral("比") + series[1 - hi] + QStringLiteral("多{}") + unit
                       : QStringLiteral("喜欢") + labels[i] + QStringLiteral("的") + series[hi] + QStringLiteral("比") + series[1 - hi]
                             + QStringLiteral("多{}人")) + QStringLiteral("。");
        f.answer = num(qAbs(first[i] - second[i]));
        f.wrong = {num(first[i] + second[i]), num(qAbs(first[i] - second[i]) + 1), num(qMax(first[i], second[i]))};
        f.hint = QStringLiteral("同一项的两个数相减。");
        f.level = 3;
        break;
    }
    case 2:
        f.stem = line ? labels[i] + QStringLiteral("两") + (series[0] == QStringLiteral("甲城") ? QStringLiteral("城") : QStringLiteral("个班"))
                            + QStringLiteral("一共") + (item == QStringLiteral("借书") ? QStringLiteral("借书{}本。") : QStringLiteral("{}毫米。"))
                      : QStringLiteral("喜欢") + labels[i] + QStringLiteral("的男生和女生一共有{}人。");
        f.answer = num(first[i] + second[i]);
        f.wrong = {num(qAbs(first[i] - second[i])), num(first[i] + second[i] + 1), num(first[i] + second[i] - 1)};
        f.hint = QStringLiteral("把这一项的两个数加起来。");
        f.level = 2;
        break;
    case 3: {
        const int k = r.below(2);
        const QList<int> &v = k == 0 ? first : second;
        const int best = indexOfMax(v);
        // A tie for the top of the chosen series leaves no single answer, so the data are redrawn.
        if (v.count(v[best]) > 1)
            return compound(r, c);
        f.stem = line ? series[k] + QStringLiteral("的") + item + QStringLiteral("最多的是{}。")
                      : series[k] + QStringLiteral("中，喜欢{}的人数最多。");
        f.answer = labels[best];
        f.wrong = labels;
        f.wrong.removeAll(f.answer);
        f.forms = FormFill | FormChoice;
        f.hint = QStringLiteral("只看图例中") + series[k] + QStringLiteral("的那一种，找出最大的数。");
        f.level = 2;
        break;
    }
    default: {
        // best is the label with the largest gap between the series. ties counts every label with
        // that gap, best included, so a count above 1 means a redraw.
        int best = 0;
        for (int k = 1; k < n; ++k)
            if (qAbs(first[k] - second[k]) > qAbs(first[best] - second[best]))
                best = k;
        int ties = 0;
        for (int k = 0; k < n; ++k)
            ties += qAbs(first[k] - second[k]) == qAbs(first[best] - second[best]);
        if (ties > 1)
            return compound(r, c);
        f.stem = line ? QStringLiteral("两条折线相差最大的是{}。") : QStringLiteral("男生和女生人数相差最多的一项是{}。");
        f.answer = labels[best];
        f.wrong = labels;
        f.wrong.removeAll(f.answer);
        f.forms = FormChoice | FormFill;
        f.hint = QStringLiteral("比较每一项两个数的差，找出差最大的。");
        f.level = 4;
    }
    }
    // The wrong choices are trimmed to three before the shared cleanup, which can shorten the list
    // further.
    while (f.wrong.size() > 3)
        f.wrong.removeAt(r.below(int(f.wrong.size())));
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

// A pie chart read as parts of a whole.
Fact pieChartFact(Random &r, const TopicContext &c)
{
    static const QList<std::pair<QString, QStringList>> topics{
        {QStringLiteral("六（1）班同学最喜欢的运动"), {QStringLiteral("跳绳"), QStringLiteral("足球"), QStringLiteral("游泳"), QStringLiteral("跑步")}},
        {QStringLiteral("小明家每月支出情况"), {QStringLiteral("伙食"), QStringLiteral("教育"), QStringLiteral("水电"), QStringLiteral("其他")}},
        {QStringLiteral("六（2）班同学上学的方式"), {QStringLiteral("步行"), QStringLiteral("乘公交车"), QStringLiteral("家长接送"), QStringLiteral("骑自行车")}},
        {QStringLiteral("学校图书室藏书情况"), {QStringLiteral("故事书"), QStringLiteral("科技书"), QStringLiteral("连环画"), QStringLiteral("工具书")}},
    };
    const auto &t = pick(r, topics);
    // The chart has 3 or 4 parts, taken in order from the topic's labels.
    const int n = r.rnd(3, 5);
    QStringList labels = t.second.mid(0, n);
    QList<int> shares;
    int left = 100;
    for (int i = 0; i < n - 1; ++i) {
        // most keeps 5 in reserve for each part still to come, and each share is also capped at
        // 50. For example, with n = 4 at i = 0, most is 100 − 15 = 85, so the share is between 5
        // and 50 in steps of 5. The last part takes what is left.
        const int most = left - 5 * (n - 1 - i);
        const int v = 5 * r.rnd(1, qMax(2, qMin(most, 50) / 5 + 1));
        shares << v;
        left -= v;
    }
    shares << left;
    // Any repeated share triggers a redraw. Distinct shares make the largest part unique and give
    // every difference a nonzero value.
    if (left <= 0 || QSet<int>(shares.begin(), shares.end()).size() != shares.size())
        return pieChartFact(r, c);
    // A family spends most on food and least on water and power.
    if (t.first.contains(QStringLiteral("支出")))
        std::sort(shares.begin(), shares.end(), std::greater<int>());
    Fact f;
    f.picture = picture::pieChart(t.first, labels, shares);
    const int i = r.below(n);
    int j = r.below(n);
    while (j == i)
        j = r.below(n);
    const bool money = t.first.contains(QStringLiteral("支出"));
    const bool books = t.first.contains(QStringLiteral("藏书"));
    // Totals are whole thousands of yuan, multiples of 400 books, or a multiple of 20 people,
    // chosen so the parts can come out whole.
    const int total = money ? r.rnd(3, 9) * 1000 : (books ? r.rnd(2, 9) * 400 : r.rnd(2, 3) * 20);
    const QString unit = money ? QStringLiteral("元") : (books ? QStringLiteral("本") : QStringLiteral("人"));
    switch (r.below(5)) {
    case 0:
        f.stem = QStringLiteral("从扇形统计图看，") + labels[i] + QStringLiteral("占总数的{}%。");
        f.answer = num(shares[i]);
        f.wrong = {num(shares[j]), num(100 - shares[i]), num(shares[i] + 5)};
        f.hint = QStringLiteral("看这一部分的扇形上标的百分数。");
        f.level = 1;
        break;
    case 1: {
        // Only totals whose part comes out as a whole number are kept. For example, 3000 at 15%
        // gives 450.
        if ((total * shares[i]) % 100)
            return pieChartFact(r, c);
        // The sentence reads the part off the chart, so a true/false form says what to judge.
        f.stem = (money ? QStringLiteral("小明家每月支出") : (books ? QStringLiteral("图书室一共有") : QStringLiteral("全班有"))) + num(total) + unit
                 + QStringLiteral("，从统计图看，") + labels[i] + QStringLiteral("有{}") + unit + QStringLiteral("。");
        // The money wording uses 支出 for the part instead of 有.
        if (money)
            f.stem = QStringLiteral("小明家每月支出") + num(total) + QStringLiteral("元，从统计图看，") + labels[i] + QStringLiteral("支出{}元。");
        f.answer = num(total * shares[i] / 100);
        // The wrong answers divide by 10 instead of 100, give the rest of the total, or repeat the
        // bare percentage. For 3000 at 15%, they are 4500, 2550 and 15.
        f.wrong = {num(total * shares[i] / 10), num(total - total * shares[i] / 100), num(shares[i])};
        f.hint = QStringLiteral("部分数量＝总数×这部分的百分数。");
        f.level = 3;
        break;
    }
    case 2:
        f.stem = labels[i] + QStringLiteral("和") + labels[j] + QStringLiteral("一共占总数的{}%。");
        f.answer = num(shares[i] + shares[j]);
        f.wrong = {num(qAbs(shares[i] - shares[j])), num(100 - shares[i] - shares[j]), num(shares[i] + shares[j] + 5)};
        f.hint = QStringLiteral("把两部分的百分数加起来。");
        f.level = 2;
        break;
    case 3: {
        const int most = indexOfMax(shares);
        f.stem = QStringLiteral("扇形统计图中，占的百分比最大的一项是{}。");
        f.answer = labels[most];
        f.wrong = labels;
        f.wrong.removeAll(f.answer);
        f.forms = FormFill | FormChoice;
        f.hint = QStringLiteral("扇形越大，占总数的百分比越大。");
        f.level = 1;
        break;
    }
    default: {
        // How much more of the whole one part takes than another, read from the chart.
        const int big = shares[i] >= shares[j] ? i : j, small = big == i ? j : i;
        if (shares[big] == shares[small])
            return pieChartFact(r, c);
        f.stem = labels[big] + QStringLiteral("比") + labels[small] + QStringLiteral("多占总数的{}%。");
        f.answer = num(shares[big] - shares[small]);
        // The wrong answers are the sum, the larger share alone, and 100 minus the larger share
        // plus the smaller.
        f.wrong = {num(shares[big] + shares[small]), num(shares[big]), num(100 - shares[big] + shares[small])};
        f.hint = QStringLiteral("用两部分的百分数相减。");
        f.level = 2;
    }
    }
    while (f.wrong.size() > 3)
        f.wrong.removeAt(r.below(int(f.wrong.size())));
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    return f;
}

Fact pieShare(Random &r, const TopicContext &)
{
    Fact f;
    // The total is a multiple of 20 books, starting at 40.
    const int total = r.rnd(2, 13) * 20;
    const int p = pick(r, QList<int>{5, 10, 15, 20, 25, 30, 35, 40, 45, 50});
    if ((total * p) % 100)
        return pieShare(r, {});
    // The chart is drawn: science books, story books and the rest.
    const int story = 5 * r.rnd(2, qMax(3, (95 - p) / 5));
    // The chart is redrawn unless the remainder is positive and all three shares differ. For
    // example, p 30 and story 45 leave 25 for the rest; with 200 books the answer is 60, and the
    // wrong answers are 600, 140 and 30.
    if (story >= 100 - p || story == p || 100 - p - story == p || 100 - p - story == story)
        return pieShare(r, {});
    f.picture = picture::pieChart(QStringLiteral("班级图书角图书情况"), {QStringLiteral("科技书"), QStringLiteral("故事书"), QStringLiteral("其他")}, {p, story, 100 - p - story});
    f.stem = QStringLiteral("班级图书角有") + num(total) + QStringLiteral("本图书，从扇形统计图看，科技书有{}本。");
    f.answer = num(total * p / 100);
    f.wrong = {num(total * p / 10), num(total - total * p / 100), num(p)};
    f.wrong.removeDuplicates();
    f.wrong.removeAll(f.answer);
    f.hint = QStringLiteral("扇形统计图表示部分占总数的百分比：部分数量＝总数×百分比。");
    f.level = 3;
    return f;
}

Fact possibility(Random &r, const TopicContext &c)
{
    Fact f;
    // 一定、可能、不可能 come before comparing how likely two outcomes are; each section asks its own.
    const bool sizeOnly = c.sectionAbout({u"可能性的大小"});
    const bool certainOnly = !sizeOnly && c.sectionAbout({u"一定", u"不可能"});
    // One time in three, a certainty section uses one of the fixed everyday sentences instead of a
    // box of balls.
    if (certainOnly && r.below(3) == 0) {
        static const char16_t *const events[][2] = {
            {u"一个转盘全部涂成红色，转动转盘，指针{}停在红色区域。", u"一定"},
            {u"口袋里只有黄球，从中任意摸出一个，{}摸到白球。", u"不可能"},
            {u"抛一枚硬币，落下后{}正面朝上。", u"可能"},
            {u"明天早上，太阳{}从东方升起。", u"一定"},
            {u"掷一个写着1～6的小正方体，{}掷出7。", u"不可能"},
            {u"从写着1～5的五张卡片中任意抽一张，{}抽到3。", u"可能"},
        };
        const int i = r.below(6);
        f.stem = QString::fromUtf16(events[i][0]);
        f.answer = QString::fromUtf16(events[i][1]);
        f.wrong = QStringList{QStringLiteral("一定"), QStringLiteral("可能"), QStringLiteral("不可能")};
        f.wrong.removeAll(f.answer);
        f.hint = QStringLiteral("想一想：这件事是一定会发生、可能发生，还是不可能发生？");
        f.level = 1;
        return f;
    }
    // In a size section both colours start at 1, so both are always in the box. Elsewhere either
    // colour may be absent.
    const int red = r.rnd(sizeOnly ? 1 : 0, 8), white = r.rnd(sizeOnly ? 1 : 0, 8);
    // An empty box, or equal counts (which make neither colour more likely), leads to a redraw.
    if (red + white == 0 || red == white)
        return possibility(r, c);
    // A colour with a zero count is left out of the sentence. For example, red 3 and white 0 read
    // 盒子里有3个红球.
    const QString box = QStringLiteral("盒子里有") + (red ? num(red) + QStringLiteral("个红球") : QString())
                        + (red && white ? QStringLiteral("和") : QString()) + (white ? num(white) + QStringLiteral("个白球") : QString());
    if (sizeOnly && r.below(2)) {
        if (r.below(2)) {
            f.stem = box + QStringLiteral("，任意摸出一个，摸到红球的可能性比摸到白球的可能性{}。");
            f.answer = red > white ? QStringLiteral("大") : QStringLiteral("小");
            f.wrong = {red > white ? QStringLiteral("小") : QStringLiteral("大"), QStringLiteral("一样大")};
        } else {
            const int yellow = r.rnd(1, 8);
            // Yellow must differ from both other counts. Together with red ≠ white, this makes the
            // least likely colour unique.
            if (yellow == red || yellow == white)
                return possibility(r, c);
            f.stem = box + QStringLiteral("，还有") + num(yellow) + QStringLiteral("个黄球，任意摸出一个，摸到{}球的可能性最小。");
            const int least = qMin(red, qMin(white, yellow));
            f.answer = least == red ? QStringLiteral("红") : least == white ? QStringLiteral("白") : QStringLiteral("黄");
            f.wrong = QStringList{QStringLiteral("红"), QStringLiteral("白"), QStringLiteral("黄")};
            f.wrong.removeAll(f.answer);
        }
        f.hint = QStringLiteral("哪种颜色的球少，摸到它的可能性就小。");
        f.level = 2;
        return f;
    }
    // A size section always has both colours, so it always ends here or in the branch above and
    // never reaches the certainty question below.
    if ((sizeOnly || (!certainOnly && r.below(2))) && red && white) {
        f.stem = box + QStringLiteral("，任意摸出一个，摸到{}球的可能性大。");
        f.answer = red > white ? QStringLiteral("红") : QStringLiteral("白");
        f.wrong = {red > white ? QStringLiteral("白") : QStringLiteral("红")};
        f.hint = QStringLiteral("哪种颜色的球多，摸到它的可能性就大。");
        f.level = 2;
        return f;
    }
    f.stem = box + QStringLiteral("，任意摸出一个，{}是红球。");
    // With no white balls, red is certain (一定); with no red balls, it is impossible (不可能); with
    // both colours present, it is possible (可能).
    f.answer = white == 0 ? QStringLiteral("一定") : (red == 0 ? QStringLiteral("不可能") : QStringLiteral("可能"));
    f.wrong = QStringList{QStringLiteral("一定"), QStringLiteral("可能"), QStringLiteral("不可能")};
    f.wrong.removeAll(f.answer);
    f.hint = QStringLiteral("只有红球时一定摸到红球；没有红球时不可能摸到；两种都有时可能摸到。");
    f.level = 1;
    return f;
}

// Which chart suits the data: amounts to compare, a change over time, parts of a whole.
Fact chooseChart(Random &r)
{
    static const char16_t *const bars[] = {u"比较四个班参加兴趣小组的人数", u"比较几种水果的销售量", u"比较各年级借书的本数",
                                           u"比较几个城市的降水量", u"比较同学们最喜欢的几种运动的人数"};
    static const char16_t *const lines[] = {u"表示一天中气温的变化情况", u"表示小明6～12岁身高的变化情况", u"表示一年中各月用电量的增减变化",
                                            u"表示病人每隔4小时体温的变化", u"表示一个月中每天最高气温的变化"};
    static const char16_t *const pies[] = {u"表示一个家庭各项支出占总支出的百分比", u"表示地球上陆地和海洋面积各占的百分比", u"表示全班同学最喜欢的几种颜色各占全班人数的百分比",
                                           u"表示一天中各项活动的时间占全天时间的百分比", u"表示一杯果汁中各成分所占的比例"};
    const QString bar = QStringLiteral("条形"), line = QStringLiteral("折线"), pie = QStringLiteral("扇形");
    Fact f;
    // One time in four, a sentence describes what a chart shows and the chart is named. Otherwise
    // the question asks which chart suits a given use. In both cases k picks bar, line or pie, and
    // the answer follows from it.
    if (r.below(4) == 0) {
        const int k = r.below(3);
        static const char16_t *const says[] = {u"{}统计图能清楚地看出数量的多少。", u"{}统计图不但能看出数量的多少，还能清楚地看出数量增减变化的情况。",
                                               u"{}统计图能清楚地看出各部分数量与总数之间的关系。"};
        f.stem = QString::fromUtf16(says[k]);
        f.answer = k == 0 ? bar : k == 1 ? line : pie;
    } else {
        const int k = r.below(3);
        const char16_t *const *list = k == 0 ? bars : k == 1 ? lines : pies;
        // Each list has five uses, and one is chosen at random.
        f.stem = QStringLiteral("要") + QString::fromUtf16(list[r.below(5)]) + QStringLiteral("，选用{}统计图比较合适。");
        f.answer = k == 0 ? bar : k == 1 ? line : pie;
    }
    f.wrong = QStringList{bar, line, pie};
    f.wrong.removeAll(f.answer);
    f.hint = QStringLiteral("比较数量的多少用条形统计图，看变化趋势用折线统计图，看部分与整体的关系用扇形统计图。");
    f.level = 3;
    return f;
}

}

// Registers the statistics generators under their topic ids, then wraps five of them so that
// sections about choosing a chart mostly ask that instead.
void addStatsTopics(TopicTable &t)
{
    t.insert(QStringLiteral("tally"), tally);
    t.insert(QStringLiteral("barchart"), barChart);
    t.insert(QStringLiteral("linechart"), lineChart);
    t.insert(QStringLiteral("average"), average);
    // Three times in four a pie question reads the whole chart; the rest of the time it asks a
    // part of a given total.
    t.insert(QStringLiteral("pie"), [](Random &r, const TopicContext &c) { return r.below(4) ? pieChartFact(r, c) : pieShare(r, c); });
    t.insert(QStringLiteral("compound"), compound);
    t.insert(QStringLiteral("possibility"), possibility);
    // A section about choosing the chart asks mostly that, and reads a chart the rest of the time.
    for (const QString &id : {QStringLiteral("tally"), QStringLiteral("barchart"), QStringLiteral("linechart"), QStringLiteral("pie"), QStringLiteral("compound")}) {
        // own is the generator already stored under id. This loop must therefore run after the
        // inserts above, and inserting again replaces that generator with the wrapper.
        const TopicGenerator own = t.value(id);
        t.insert(id, [own](Random &r, const TopicContext &c) {
            // sectionAbout is tested first, so the r.below(3) draw happens only in chart-choosing
            // sections. Elsewhere the wrapped generator sees the same random sequence it would see
            // unwrapped. In chart-choosing sections, two draws in three call chooseChart.
            if (c.sectionAbout({u"统计图的选择", u"选择统计图", u"选择合适的统计图"}) && r.below(3))
                return chooseChart(r);
            return own(r, c);
        });
    }
}

}
