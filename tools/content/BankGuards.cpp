#include "BankGuards.h"

#include "BankArithmetic.h"

#include <QRegularExpression>
#include <QSet>

#include <iterator>

namespace bank {

namespace {

using RE = QRegularExpression;

bool has(const QString &text, const char16_t *word)
{
    return text.contains(QString::fromUtf16(word));
}

// The question as a pupil reads it: the text and the option values.
QString fullText(const BankRow &row)
{
    QString t = row.text;
    for (const QString &o : row.options)
        t += QLatin1Char(' ') + QString(o).replace(QStringLiteral("\n──\n"), QStringLiteral("/"));
    return t;
}

// The denominators of the fractions a text shows ("1/4", "3/4").
QSet<long long> denominators(const QString &text)
{
    static const RE fraction(QStringLiteral("(?<![\\d.])\\d+/(\\d+)(?![\\d.])"));
    QSet<long long> out;
    auto it = fraction.globalMatch(text);
    while (it.hasNext())
        out.insert(it.next().captured(1).toLongLong());
    return out;
}

long long digitSum(const QString &digits)
{
    long long s = 0;
    for (QChar c : digits)
        if (c.isDigit())
            s += c.digitValue();
    return s;
}

bool hasOperation(const QString &text)
{
    static const RE op(QStringLiteral("[\\d）)]\\s*[＋－×÷+*/]\\s*[\\d（(]"));
    return text.contains(op);
}

struct PriceLimit
{
    const char16_t *item;
    int most;  // yuan, for one piece or one box of it
};

// What a thing can cost in a primary-school word problem, at most.
const PriceLimit priceLimits[] = {
    {u"牛奶", 120}, {u"酸奶", 120}, {u"铅笔", 20}, {u"橡皮", 20}, {u"练习本", 20}, {u"本子", 20}, {u"面包", 40},
    {u"苹果", 60},  {u"饮料", 120}, {u"矿泉水", 60}, {u"冰淇淋", 30}, {u"尺子", 20}, {u"气球", 20}, {u"鸡蛋", 60},
    {u"书包", 200},
};

struct CountLimit
{
    const char16_t *animal;
    int most;  // in one zoo or one picture
};

const CountLimit countLimits[] = {
    {u"熊猫", 12}, {u"大象", 20}, {u"长颈鹿", 20}, {u"老虎", 12}, {u"狮子", 12}, {u"斑马", 40}, {u"猴子", 80},
};

}

// The value a pupil gives: a fill-in's answer, or the text of a choice's right option.
static QString givenValue(const BankRow &row)
{
    if (row.type == FillIn)
        return row.answer;
    if (row.type == Choice && row.answer.size() == 1) {
        const int index = row.answer.at(0).unicode() - u'A';
        if (index >= 0 && index < 4)
            return QString(row.options[index]).remove(optionLabel(index)).trimmed();
    }
    return {};
}

QStringList guardFaults(const BankRow &row)
{
    QStringList faults;
    const QString text = fullText(row);

    // "12里面有（　　）个12" and "6个，每6个装一袋" ask nothing.
    static const RE sameInSame(QStringLiteral("(?<![\\d.])(\\d+)里面有(?:（　+）|\\d+)个\\1(?![\\d.])|(?<![\\d.])(\\d+)个[^，。]{0,6}，每\\2个"));
    if (row.text.contains(sameInSame))
        faults << QStringLiteral("a number shared into groups of itself");
    // An isosceles trapezoid exists only when its legs are longer than half the bases' difference.
    static const RE trapezoid(QStringLiteral("等腰梯形的上底是(\\d+)[^，]*，下底是(\\d+)[^，]*，一条腰长(\\d+)"));
    if (const auto m = trapezoid.match(row.text); m.hasMatch()
        && 2 * m.captured(3).toLongLong() <= qAbs(m.captured(2).toLongLong() - m.captured(1).toLongLong()))
        faults << QStringLiteral("an isosceles trapezoid whose legs cannot reach: ") + m.captured(0);
    // A ratio of two equal terms ("8∶8＝16∶16") is no question to ask.
    static const RE equalTerms(QStringLiteral("(?<![\\d.])(\\d+)∶\\1(?![\\d.])"));
    if (row.text.contains(equalTerms))
        faults << QStringLiteral("a ratio of two equal terms");
    // A hint about two blanks belongs to a question with two.
    if (row.note.contains(QStringLiteral("两个空")) && row.text.count(blank()) < 2)
        faults << QStringLiteral("a hint about two blanks on a question with one");
    // How to type an answer is told only where an answer is typed.
    static const RE typing(QStringLiteral("输入|逗号隔开"));
    if (row.type != FillIn && row.note.contains(typing))
        faults << QStringLiteral("a hint on typing for a question that is not typed");

    // A rectangle whose 宽 is not shorter than its 长 is a square or drawn on its side.
    static const RE sides(QStringLiteral("长方形[^。？]*?长(?:是|为)?(\\d+(?:\\.\\d+)?)[^\\d，。、]{0,4}[，、]?\\s*宽(?:是|为)?(\\d+(?:\\.\\d+)?)"));
    static const RE sidesBefore(QStringLiteral("长(\\d+(?:\\.\\d+)?)[^\\d，。、]{0,4}[，、]\\s*宽(\\d+(?:\\.\\d+)?)[^。？]{0,8}的长方形"));
    for (const RE *re : {&sides, &sidesBefore}) {
        const auto m = re->match(row.text);
        if (m.hasMatch() && m.captured(2).toDouble() >= m.captured(1).toDouble())
            faults << QStringLiteral("a rectangle whose 宽 is not shorter than its 长: ") + m.captured(0);
    }
    // A cuboid may stand on a square, but its 宽 is never longer than its 长.
    static const RE cuboidSides(QStringLiteral("长方体的长、宽、高分别是(\\d+(?:\\.\\d+)?)[^\\d、，。]{0,4}、(\\d+(?:\\.\\d+)?)"));
    if (const auto m = cuboidSides.match(row.text); m.hasMatch() && m.captured(2).toDouble() > m.captured(1).toDouble())
        faults << QStringLiteral("a cuboid whose 宽 is longer than its 长: ") + m.captured(0);

    // 化简 of a decimal that has no zero at its end to drop.
    static const RE simplify(QStringLiteral("把(\\d+\\.\\d+)化简"));
    if (const auto m = simplify.match(row.text); m.hasMatch() && !m.captured(1).endsWith(QLatin1Char('0')))
        faults << QStringLiteral("化简 with nothing to simplify: ") + m.captured(1);
    // Rounding to n places of a number that has no more than n places.
    static const RE keep(QStringLiteral("(\\d+)\\.(\\d+)保留(一|两|三)位小数"));
    if (const auto m = keep.match(row.text); m.hasMatch()) {
        const int places = m.captured(3) == QStringLiteral("一") ? 1 : m.captured(3) == QStringLiteral("两") ? 2 : 3;
        if (m.captured(2).size() <= places)
            faults << QStringLiteral("rounding with nothing to round: ") + m.captured(0);
    }
    static const RE aboutWan(QStringLiteral("(\\d+)省略万位后面的尾数"));
    if (const auto m = aboutWan.match(row.text); m.hasMatch() && m.captured(1).size() <= 4)
        faults << QStringLiteral("rounding with nothing to round: ") + m.captured(0);

    // The unit of a fraction is one over the denominator shown, and it holds as many units as the numerator.
    static const RE unitOf(QStringLiteral("(?<![\\d.])(\\d+)/(\\d+)的分数单位是（　　），它有（　　）个这样的分数单位"));
    if (const auto m = unitOf.match(row.text); m.hasMatch()) {
        const QStringList parts = row.answer.split(QRegularExpression(QStringLiteral("[，,、\\s]+")), Qt::SkipEmptyParts);
        const QString unit = parts.value(0).replace(u'÷', u'/');
        if (unit != QStringLiteral("1/") + m.captured(2) || parts.value(1) != m.captured(1))
            faults << QStringLiteral("a fraction unit that is not the shown fraction's: ") + m.captured(0) + QLatin1Char(' ') + row.answer;
    }

    // A premise that is false.
    static const RE sumPremise(QStringLiteral("(\\d+)的各位数字之和(能|不能)被(3|9)整除"));
    if (const auto m = sumPremise.match(row.text); m.hasMatch()) {
        const bool divides = digitSum(m.captured(1)) % m.captured(3).toLongLong() == 0;
        if (divides != (m.captured(2) == QStringLiteral("能")))
            faults << QStringLiteral("a false premise: ") + m.captured(0);
    }
    static const RE onesPremise(QStringLiteral("(\\d+)的个位上是(\\d)"));
    if (const auto m = onesPremise.match(row.text); m.hasMatch() && m.captured(1).right(1) != m.captured(2))
        faults << QStringLiteral("a false premise: ") + m.captured(0);

    // Prices and quantities absurd for their context.
    static const QList<RE> prices = [] {
        QList<RE> out;
        for (const PriceLimit &p : priceLimits)
            out << RE(QString::fromUtf16(p.item) + QStringLiteral("[^，。？\\d共]{0,6}?(\\d+(?:\\.\\d+)?)元"));
        return out;
    }();
    for (int k = 0; k < int(std::size(priceLimits)); ++k) {
        const PriceLimit &p = priceLimits[k];
        const auto m = prices[k].match(row.text);
        if (m.hasMatch() && m.captured(1).toDouble() > p.most)
            faults << QStringLiteral("an absurd price: ") + m.captured(0);
    }
    static const QList<RE> counts = [] {
        QList<RE> out;
        for (const CountLimit &c : countLimits) {
            const QString animal = QString::fromUtf16(c.animal);
            out << RE(QStringLiteral("(\\d+)只") + animal) << RE(animal + QStringLiteral("有?(\\d+)只"));
        }
        return out;
    }();
    for (int k = 0; k < int(std::size(countLimits)); ++k) {
        const CountLimit &c = countLimits[k];
        for (const RE *re : {&counts[2 * k], &counts[2 * k + 1]}) {
            const auto m = re->match(text);
            if (m.hasMatch() && m.captured(1).toLongLong() > c.most)
                faults << QStringLiteral("an absurd number of animals: ") + m.captured(0);
        }
    }

    // Things a child has, makes or sees at one time, each bounded by what a child could: 598 pencils
    // are a shop's, not a pupil's. A shop, a factory, a school or a delivery may have many.
    struct ItemLimit
    {
        const char16_t *counted;  // measure word and noun, as in "5支铅笔"
        int most;
    };
    static const ItemLimit itemLimits[] = {
        {u"支铅笔", 50}, {u"块橡皮", 30}, {u"只纸鹤", 200}, {u"朵红花", 100}, {u"个饺子", 100}, {u"只小鸟", 60},
        {u"颗糖", 100}, {u"张邮票", 500}, {u"根小棒", 100}, {u"个气球", 100}, {u"条鱼", 100},
    };
    static const RE many(QStringLiteral("商店|文具店|超市|工厂|仓库|批发|全校|学校|运来|一批|买来|购进|厂"));
    static const QList<RE> items = [] {
        QList<RE> out;
        for (const ItemLimit &i : itemLimits) {
            const QString word = QString::fromUtf16(i.counted);
            // "有598支铅笔" and "铅笔有598支".
            out << RE(QStringLiteral("(?<![\\d.])(\\d+)") + word) << RE(word.mid(1) + QStringLiteral("有?(\\d+)") + word.left(1));
        }
        return out;
    }();
    if (!text.contains(many)) {
        for (int k = 0; k < int(std::size(itemLimits)); ++k)
            for (const RE *re : {&items[2 * k], &items[2 * k + 1]}) {
                const auto m = re->match(text);
                if (m.hasMatch() && m.captured(1).toLongLong() > itemLimits[k].most)
                    faults << QStringLiteral("an absurd number for a child: ") + m.captured(0);
            }
    }

    // Hints that do not fit their question.
    if (has(row.note, u"先算出结果") && !hasOperation(text))
        faults << QStringLiteral("hint \"先算出结果\" where nothing is computed");
    if ((has(row.note, u"通分") || has(row.note, u"异分母")) && !has(row.text, u"通分") && !has(row.text, u"异分母")) {
        const QSet<long long> d = denominators(row.text);
        if (!d.isEmpty() && d.size() < 2)
            faults << QStringLiteral("hint about different denominators for fractions of one denominator");
    }
    // A plain equation with nothing missing (or only its result) is not helped by a hint that looks
    // for a missing number ("想：几加8等于36？", "一个因数＝积÷另一个因数").
    static const RE plainEquation(QStringLiteral("^(?:判断：)?[\\d.＋－×÷（）()]+＝(?:[\\d.]+|（　+）)$"));
    static const RE missingNumberHint(QStringLiteral("想：[^。？]*几[^。？]*等于|一个因数＝|一个加数＝"));
    if (row.text.contains(plainEquation) && row.note.contains(missingNumberHint))
        faults << QStringLiteral("hint looks for a missing number in an equation that has none");
    // A hint that ends in the answer gives it away; one that sorts every case ("比直角小的是锐角，比
    // 直角大的是钝角") or states a rule for any number ("一个数减它本身，得0") teaches instead.
    const QString given = givenValue(row);
    if (!given.isEmpty() && !given.contains(QLatin1Char('\n')) && !row.text.contains(given)) {
        const RE giveaway(QStringLiteral("(?:＝|是|得|答案)") + RE::escape(given) + QStringLiteral("(?![\\d.])"));
        static const RE sortsCases(QStringLiteral("的是[^，。；]+[，；].*的是"));
        static const RE anyNumber(QStringLiteral("一个数|任何数"));
        if (row.note.contains(giveaway) && !row.note.contains(sortsCases) && !row.note.contains(anyNumber))
            faults << QStringLiteral("hint gives the answer away");
    }

    // A word answer that runs into the word after its blank ("按（　　）键" for 清除键).
    QString value = row.type == FillIn ? row.answer : QString();
    if (row.type == Choice && row.answer.size() == 1) {
        const int index = row.answer.at(0).unicode() - u'A';
        if (index >= 0 && index < 4)
            value = QString(row.options[index]).remove(optionLabel(index)).trimmed();
    }
    if (value.size() >= 2 && !value.contains(QLatin1Char('\n'))) {
        const qsizetype at = row.text.indexOf(blank());
        const QChar last = value.back();
        if (at >= 0 && row.text.count(blank()) == 1 && !last.isDigit() && at + blank().size() < row.text.size()
            && row.text.at(at + blank().size()) == last)
            faults << QStringLiteral("the blank's answer runs into the text after it: ") + value;
    }
    return faults;
}

namespace {

struct ScopeRule
{
    const char16_t *pattern;   // on the question and its options
    const char16_t *teachers;  // words of unit or section names that teach it, split by "|"
    const char16_t *what;
    bool hintCounts = false;   // a hint that works with the idea needs it taught too
};

const ScopeRule scopeRules[] = {
    // A unit counts where a number, a blank or an option's label stands before it ("5毫米",
    // "（　　）吨", "(B):吨").
    {u"[\\d）:]\\s*毫米", u"毫米|铅笔有多长", u"毫米"},
    {u"[\\d）:]\\s*分米", u"分米|铅笔有多长", u"分米"},
    {u"[\\d）:]\\s*千米", u"千米|公里", u"千米"},
    {u"[\\d）:]\\s*吨", u"吨", u"吨"},
    {u"[\\d）:]\\s*(千克|克)(?!服)", u"克|千克|称", u"克和千克"},
    {u"[\\d）:]\\s*(毫升|升)", u"升|容积|容量", u"升和毫升"},
    {u"公顷|平方千米", u"公顷", u"公顷"},
    // Units of area and volume come in their own sections, after meeting area and volume.
    {u"平方(厘米|分米|米)", u"面积单位|面积和面积单位|面积的计算|长方形的面积|正方形的面积|面积计算", u"面积单位"},
    {u"体积", u"体积|立方", u"体积"},
    {u"立方(厘米|分米|米)", u"体积单位|体积和体积单位|长方体的体积|长方体和正方体的体积|体积的计算", u"体积单位"},
    {u"\\d\\s*立方(米|分米|厘米)\\s*＝|＝（　+）立方(米|分米|厘米)", u"换算|进率|长方体和正方体的体积", u"体积单位的换算"},
    {u"表面积|侧面积", u"表面积", u"表面积"},
    {u"扇形统计图", u"扇形", u"扇形统计图"},
    {u"折线统计图", u"折线", u"折线统计图"},
    {u"\\d%", u"百分数|百分", u"百分数"},
    {u"(?<![\\d.])\\d+\\.\\d+(?![\\d.])", u"小数|元、角|元角分|人民币|购物|买文具|货币", u"小数"},
    {u"(?<![\\d.])\\d+/\\d+(?![\\d.])|几分之", u"分数|几分之|分一分|分饼|分苹果|比萨|分物", u"分数"},
    {u"(?<![\\d）)\\w])－\\d", u"负数|正负数", u"负数"},
    // Fractions are multiplied and divided after they are added and subtracted.
    {u"(?<![\\d.])\\d+/\\d+）?\\s*[×÷]|[×÷]\\s*（?\\d+/\\d+(?![\\d.])", u"分数乘|分数除|倒数", u"分数乘除法"},
    {u"垂直|垂线", u"垂直|垂线|相交", u"垂直"},
    {u"内角和|两个内?角分别是|问号处的角|顶角是\\d|两个锐角的和", u"内角和", u"三角形的内角和"},
    // Ideas taught by a later section of their unit: the three sides of a triangle, the property
    // of fractions, the property of a proportion. A section named "三角形" alone teaches them all.
    {u"三边关系|两边之和|两边的和|围成一个三角形|围成三角形", u"三角形的特性|边的关系|三边关系| 三角形 ", u"三角形的三边关系", true},
    {u"分数的大小不变|分数大小不变|分子和分母同时|分子、分母同时|(?<![\\d.])\\d+/\\d+＝\\d*（　　）/\\d|(?<![\\d.])\\d+/\\d+＝\\d+/（",
     u"分数的基本性质|分数基本性质", u"分数的基本性质", true},
    // The signs of divisibility come in their own sections, after 因数和倍数.
    {u"个位上是\\d，所以它", u"2、5的倍数|2、5、3的倍数|倍数的特征", u"2、5的倍数的特征"},
    {u"各位数字之和", u"3的倍数|倍数的特征", u"3的倍数的特征"},
    // Primes come after the factors of a number; common factors and multiples in their own
    // sections (or with 约分 and 通分).
    {u"质数|合数", u"质数|合数|素数", u"质数和合数"},
    {u"公倍数", u"公倍数|通分", u"公倍数"},
    {u"公因数", u"公因数|约分", u"公因数"},
    // Interest and discounts are uses of percentages taught after their meaning.
    {u"利息|利率|本金", u"利率|利息|百分数的应用|这月我当家", u"利率"},
    {u"打[一二三四五六七八九]+折|[一二三四五六七八九]+折出售", u"折扣|打折|百分数的应用|这月我当家", u"折扣"},
    // Odd and even numbers come with the sign of 2.
    {u"奇数|偶数", u"奇数|偶数|2的倍数|2、5的倍数|2、5、3的倍数|倍数的特征", u"奇数和偶数"},
    // Primes and composites follow 因数和倍数 in a section of their own.
    {u"质数|合数|素数", u"质数|合数|素数", u"质数和合数"},
    // 0 has its own section in the first term; sums with 0 wait for it.
    {u"(?<![\\d.])0(?![\\d.])", u" 0 |0的认识|认识0|有关0|0的加减|小猫吃鱼|认识10以内的数|10以内数的认识", u"0"},
    {u"内项|外项|解比例|组成比例", u"比例的意义|比例的基本性质|比例的认识|解比例", u"比例的基本性质", true},
    {u"(长方体|正方体)[^。，？]*有（　　）(个面|条棱|个顶点)|棱长总和", u"长方体的认识|正方体的认识|长方体和正方体的认识", u"面、棱和顶点"},
    // A parallelogram gives way where a triangle holds: each is met in its own section.
    {u"(?<!不)容易变形", u"平行四边形|三角形的特性", u"平行四边形容易变形"},
    {u"稳定性|不容易变形|不易变形", u"三角形的特性| 三角形 |三角形分类|三角形边的关系", u"三角形的稳定性", true},
    // The perimeter of a rectangle worked out from its sides comes after meeting perimeter.
    {u"(长方形|正方形)的周长是|围成一个(长方形|正方形)|(长方形|正方形)[^。，]*周长是（",
     u"长方形和正方形的周长|长方形周长|长方形的周长|正方形的周长|周长的计算|图形的周长", u"长方形和正方形的周长"},
    // A percentage of increase or decrease is an application of percentages.
    {u"(增加|减少|提高|降低|增长|下降)[^。，]{0,8}(%|百分之)|[多少][^。，]{0,3}%",
     u"百分数的应用|用百分数解决问题|增加百分之|减少百分之|是另一个数的百分之几|折扣|成数|纳税", u"百分数的应用"},
    // A cone, π, inverse proportion, seconds, 亿 and the 24-hour clock, each after its own section.
    {u"圆锥", u" 圆锥 |圆锥的|圆锥和|和圆锥|与圆锥", u"圆锥"},
    {u"π|圆周率", u"圆的周长|圆周率", u"圆周率"},
    {u"反比例", u"反比例", u"反比例"},
    {u"[\\d）:]\\s*秒|秒针", u"秒", u"秒"},
    {u"亿", u"亿", u"亿"},
    {u"(?<![\\d.])(1[3-9]|2[0-3])(时|:|：)", u"24时|计时法|一天的时间|24小时", u"24时计时法"},
    // Lowest terms come with 约分, parallel lines in their own section.
    {u"最简分数|约分|约成", u"约分|最简", u"约分"},
    {u"平行线|互相平行|平行的", u"平行线|平行与|与平行|平行和|和平行|平行 ", u"平行线"},
    // A cone's volume (a third of the cylinder's) has its own section after the cylinder's.
    {u"圆锥的?体积|体积[^。，？]*圆锥|圆锥[^。，？]*体积|削成[^。，？]*圆锥", u"圆锥的体积|圆锥体积|圆锥的认识和体积| 圆锥 ", u"圆锥的体积"},
    // Whether two quantities are in proportion is asked once direct proportion is taught.
    {u"成正比例|成反比例|正比例关系|反比例关系", u"正比例|反比例|成正比|成反比", u"正比例和反比例", true},
    // Meeting 0 as a number comes before adding and subtracting with it: "4＋（　　）＝4", "2－2",
    // "5＋0" wait for the lesson on 0 in sums.
    {u"(?<![\\d.])0\\s*[＋－]|[＋－]\\s*0(?![\\d.])|(?<![\\d.])(\\d+)\\s*－\\s*\\1(?![\\d.])"
     u"|(?<![\\d.])(\\d+)\\s*[＋－]\\s*（　+）\\s*＝\\s*\\2(?![\\d.])|（　+）\\s*＋\\s*(\\d+)\\s*＝\\s*\\3(?![\\d.])"
     u"|[＋－][^＝，。]*＝\\s*0(?![\\d.])",
     u" 0 |有关0|0的加减|小猫吃鱼|认识0和10|认识10以内的数|10以内数的认识|得数是0", u"0的加减法"},
    // A decimal is multiplied in its own unit, and by a decimal only after by a whole number.
    {u"(?<![\\d.])\\d+\\.\\d+\\s*×|×\\s*\\d+\\.\\d", u"小数乘|乘小数|小数点|小数的乘", u"小数乘法"},
    {u"(?<![\\d.])\\d+\\.\\d+\\s*×\\s*\\d+\\.\\d", u"乘小数|积的近似", u"小数乘小数"},
    // "平行" as an answer or an option waits for parallel lines as "互相平行" does.
    {u"平行(?!四边形)", u"平行线|平行与|与平行|平行和|和平行|平行 ", u"平行"},
    // An equation is solved ("x＝（　　）") once solving is taught, not where it is first met.
    {u"[xy]\\s*＝\\s*（|[，,]\\s*[xy]\\s*＝\\s*\\d|等式两边同时", u"解方程|解简易方程|等式的性质|解比例|列方程解决|用方程解决|实际问题与方程", u"解方程"},
    // 毫升 comes with its own lesson or with changing units of volume.
    {u"[\\d）:]\\s*毫升|\\s毫升$", u"毫升|换算|进率|容积单位", u"毫升"},
    // A two-digit number times a one-digit one is written multiplication, after the tables.
    {u"(?<![\\d.])[1-9][1-9]\\s*×\\s*[2-9](?![\\d.])|(?<![\\d.])[2-9]\\s*×\\s*[1-9][1-9](?![\\d.])|(?<![\\d.])[1-9][1-9]\\s*×\\s*（\\d+[＋－]",
     u"两位数乘|三位数乘|多位数乘|乘一位数|乘两位数|口算乘法|笔算乘法|两、三位数乘|运算律|运算定律|结合律|交换律|分配律",
     u"两位数乘一位数"},
    // The kinds of triangle are met in their own section.
    {u"等腰|等边|[锐钝直]角三角形|叫做（　+）三角形|按角分|按边分|三角形中(最多|至少)|三角形的高|条高", u"三角形分类|三角形的分类|三角形的认识| 三角形 |三角形的特性", u"三角形的分类"},
    // The trapezoid is met with the kinds of quadrilateral.
    {u"梯形", u"梯形|四边形分类|四边形的分类", u"梯形"},
    // Seconds wait for the section that names them, even inside a unit called "时、分、秒"; a unit
    // given as the answer counts too ("眨一下眼睛大约用1（　　）" → 秒).
    {u"[\\d）:]\\s*秒|秒针|\\s秒$", u"认识秒|秒的认识", u"秒"},
    // Equations come after letters stand for numbers; isosceles and equilateral figures with triangles.
    {u"[，,]\\s*[a-z]＝", u"解方程|等式的性质|解简易方程|方程的解|等量关系", u"解方程"},
    {u"等腰|等边", u"三角形|梯形", u"等腰三角形和等边三角形"},
    // Triangles sorted by their angles or sides come with the lesson that sorts them.
    {u"(锐角|钝角|等腰|等边)三角形|是（　+）三角形", u"三角形的分类|三角形分类|三角形、", u"三角形的分类"},
    // A remainder ("＝7……5", the boat for the last few, the most that can be made) after its own unit.
    {u"＝\\s*(\\d+|（　+）)\\s*……|至少需要(（　+）|\\d+)(条船|个盒子|辆)|最多(能|可以)[^。，？]{0,6}(（　+）|\\d+)(件|人|袋|盒|捆)", u"余数", u"有余数的除法"},
    // A number less itself is 0 ("2－2（　　）1"), which waits for its section like any 0.
    {u"(?<![\\d.])(\\d+)\\s*－\\s*\\1(?![\\d.])", u" 0 |0的认识|认识0|有关0|0的加减|小猫吃鱼|认识10以内的数|10以内数的认识", u"0"},
    // The sides of rectangles and squares are compared when those shapes are studied, not when
    // flat shapes are first named; so are figures of five sides and more.
    {u"对边|相对的两条边|[4四]条边都|[4四]条边（　+）|[4四]条边一样", u"长方形和正方形|长方形与正方形|四边形|认识长方形|长方形的认识|正方形的认识|长方形的特征",
     u"长方形和正方形的边"},
    {u"[五六七八]边形", u"四边形|多边形|线段", u"几边形"},
    // Equations, sectors and 成数, each after its own section.
    {u"方程", u"方程", u"方程", true},
    {u"扇形(?!统计)", u"扇形", u"扇形"},
    {u"(增产|减产|增收|减收|提高|降低|增加|减少)[一二三四五六七八九]成|[一二三四五六七八九]成是|成数", u"成数", u"成数"},
    // How far one sees past what stands in front (a row of buildings) is a lesson of its own.
    {u"离大楼越近|看到后面的楼|观察的范围|盲区", u"观察的范围|观察范围", u"观察的范围"},
};

long long largestNumber(const QString &text)
{
    // Years, times and clock faces are read, not counted.
    static const RE number(QStringLiteral("(?<![\\d.])(\\d+)(?![\\d.])(?!\\s*(?:年|时|点|:|∶))"));
    long long most = -1;
    auto it = number.globalMatch(text);
    while (it.hasNext()) {
        const QString digits = it.next().captured(1);
        if (digits.size() > 12)
            continue;
        most = qMax(most, digits.toLongLong());
    }
    return most;
}

bool taughtBy(const QString &taught, const char16_t *teachers)
{
    for (const QString &word : QString::fromUtf16(teachers).split(QLatin1Char('|')))
        if (taught.contains(word))
            return true;
    return false;
}

}

const RE &bracketNumber();

namespace {

// The operands of a plain sum or difference in a text ("91－89＝（　　）", "从91里去掉89").
QList<long long> sumOperands(const QString &text)
{
    static const RE sum(QStringLiteral("(?<![\\d.])(\\d+)\\s*[＋－+-]\\s*(\\d+)(?![\\d.])"));
    QList<long long> out;
    auto it = sum.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out << m.captured(1).toLongLong() << m.captured(2).toLongLong();
    }
    return out;
}

// What a section whose name names one idea must not drift into: a 平移 section asks no 轴对称, a
// 加法运算定律 section no products, a 求商 section no bare products, a section of 两位数加一位数
// no two two-digit numbers, and so on.
QStringList ideaFaults(const BankRow &row, const QString &sectionName)
{
    QStringList faults;
    const QString &text = row.text;
    const QString &hint = row.note;
    static const RE decimalDivisor(QStringLiteral("÷\\s*\\d+\\.\\d"));
    static const RE manyDigits(QStringLiteral("四位数|多位数|万"));
    static const RE compareThings(QStringLiteral("比长短|比高矮|比轻重"));
    static const RE bareCompare(QStringLiteral("\\d\\s*（　　）\\s*\\d"));
    static const RE decimal(QStringLiteral("\\d\\.\\d"));
    static const RE threeNine(QStringLiteral("[39]的倍数"));
    static const RE solidName(QStringLiteral("圆柱|圆锥|长方体|正方体"));
    static const RE measureSolid(QStringLiteral("体积|表面积|侧面积"));
    static const RE surfaceName(QStringLiteral("表面积|侧面积"));
    static const RE addOrSubtract(QStringLiteral("加|减"));
    static const RE sideName(QStringLiteral("左右|前后"));
    static const RE sideWord(QStringLiteral("[左右前后]"));
    static const RE rounding(QStringLiteral("保留|省略|四舍五入"));
    static const RE shapeName(QStringLiteral("图形|拼组|多边形|平行四边形|三角形|梯形|动手做"));
    static const RE price(QStringLiteral("\\d\\s*元|\\d角(?!形)"));
    static const RE measureCircle(QStringLiteral("面积|周长"));
    static const RE distributive(QStringLiteral("×\\s*（[^）]*[＋－]|（[^（）]*[＋－][^（）]*）\\s*×"));
    static const RE solidOfTurning(QStringLiteral("一周|圆柱|圆锥|球"));
    static const RE primesAndCommon(QStringLiteral("质数|合数|公因数|公倍数"));
    static const RE combinationWords(QStringLiteral("握手|每两|比赛一场"));
    static const RE arrangementWords(QStringLiteral("数字卡片|不同的两位数|排队|排法"));
    static const RE compareWords(QStringLiteral("长|短|高|矮|轻|重"));
    static const RE proportionKind(QStringLiteral("成正比例|成反比例"));

    // The three motions of a figure, each only where the section names it: a pattern for the
    // section's name and one for the question.
    static const std::pair<RE, RE> motions[] = {
        {RE(QStringLiteral("对称|折一折|对折")), RE(QStringLiteral("对称|对折|折痕"))},
        {RE(QStringLiteral("平移")), RE(QStringLiteral("平移"))},
        {RE(QStringLiteral("旋转|转一转")), RE(QStringLiteral("旋转|顺时针|逆时针|转动"))},
    };
    bool namesMotion = false;
    for (const auto &m : motions)
        namesMotion = namesMotion || sectionName.contains(m.first);
    if (namesMotion)
        for (const auto &m : motions)
            if (!sectionName.contains(m.first) && text.contains(m.second))
                faults << QStringLiteral("another motion than the one ") + sectionName + QStringLiteral(" practises");

    // The laws of addition and of multiplication, each in its own section.
    const bool addLaws = has(sectionName, u"加法") && has(sectionName, u"律");
    const bool mulLaws = has(sectionName, u"乘法") && has(sectionName, u"律");
    if (addLaws && !mulLaws && (text.contains(QStringLiteral("×")) || has(text, u"乘法")))
        faults << QStringLiteral("a product in ") + sectionName;
    if (mulLaws && !addLaws && !text.contains(QStringLiteral("×")) && !has(text, u"乘"))
        faults << QStringLiteral("no product in ") + sectionName;

    // A division section divides; a bare product belongs to the times tables before it.
    const bool divides = (has(sectionName, u"求商") && !has(sectionName, u"口诀和")) || (has(sectionName, u"除") && !has(sectionName, u"乘"));
    if (divides && !text.contains(QStringLiteral("÷")) && !has(text, u"除")
        && (text.contains(QStringLiteral("×")) || has(hint, u"用乘法")))
        faults << QStringLiteral("a product in ") + sectionName;
    // A decimal times a whole number comes before a decimal times a decimal.
    static const RE decimalTimesDecimal(QStringLiteral("\\d\\.\\d+\\s*×\\s*\\d+\\.\\d"));
    if (has(sectionName, u"乘整数") && !has(sectionName, u"乘小数") && text.contains(decimalTimesDecimal))
        faults << QStringLiteral("a decimal times a decimal in ") + sectionName;
    if ((has(sectionName, u"除数是整数") || has(sectionName, u"除以整数")) && text.contains(decimalDivisor))
        faults << QStringLiteral("a decimal divisor in ") + sectionName;
    if (has(sectionName, u"减法") && !has(sectionName, u"加") && text.contains(QStringLiteral("＋")) && !text.contains(QStringLiteral("－")))
        faults << QStringLiteral("a sum in ") + sectionName;

    // Numbers the section's name sets: the operands of a sum, or the givens of a word problem.
    QList<long long> operands = sumOperands(text);
    if (operands.isEmpty()) {
        static const RE number(QStringLiteral("(?<![\\d.])\\d+(?![\\d.])"));
        auto it = number.globalMatch(text);
        QList<long long> givens;
        while (it.hasNext() && givens.size() < 2)
            givens << it.next().captured(0).toLongLong();
        if (givens.size() == 2)
            operands = givens;
    }
    if (has(sectionName, u"一位数") && !has(sectionName, u"两位数加两位数") && !has(sectionName, u"两位数减两位数")) {
        for (int i = 0; i + 1 < operands.size(); i += 2) {
            const long long a = operands[i], b = operands[i + 1];
            if (a >= 10 && b >= 10 && a % 10 != 0 && b % 10 != 0)
                faults << QStringLiteral("two two-digit numbers in ") + sectionName;
        }
    }
    if (has(sectionName, u"几百几十") || ((has(sectionName, u"整十") || has(sectionName, u"整百")) && has(sectionName, u"口算"))) {
        static const RE operation(QStringLiteral("(?<![\\d.])(\\d+)\\s*[＋－÷+-]\\s*(\\d+)(?![\\d.])"));
        const auto m = operation.match(text);
        const long long first = m.hasMatch() ? m.captured(1).toLongLong() : (operands.isEmpty() ? 0 : operands.first());
        if (first % 10 != 0)
            faults << QStringLiteral("a number that is not whole tens in ") + sectionName;
    }
    if ((has(sectionName, u"整百") || has(sectionName, u"整千")) && !has(sectionName, u"口算") && !has(sectionName, u"几百几十")
        && sectionName.contains(addOrSubtract)) {
        for (long long n : operands)
            if (n % 100 != 0)
                faults << QStringLiteral("a number that is not whole hundreds in ") + sectionName;
    }
    // "三位数除以一位数" divides three-digit numbers, "两位数除以一位数" two-digit ones.
    static const RE dividend(QStringLiteral("(?<![\\d.])(\\d+)\\s*÷"));
    if (has(sectionName, u"除以") && !has(sectionName, u"两、三位数") && (text.contains(dividend) || !operands.isEmpty())) {
        // The dividend of a sum, or the first given of a story ("714本……平均分给3个班").
        const auto m = dividend.match(text);
        const long long n = m.hasMatch() ? m.captured(1).toLongLong() : operands.first();
        if ((has(sectionName, u"三位数除以") && (n < 100 || n > 999)) || (has(sectionName, u"两位数除以") && (n < 10 || n > 99)))
            faults << QStringLiteral("a dividend of another size than ") + sectionName + QStringLiteral(" names");
    }
    // A section about factors ending in 0 has one.
    static const RE endsInZero(QStringLiteral("(?<![\\d.])\\d*0(?![\\d.])"));
    if (has(sectionName, u"末尾有0") && !text.contains(endsInZero))
        faults << QStringLiteral("no number ending in 0 in ") + sectionName;
    if (has(sectionName, u"三位数") && !sectionName.contains(manyDigits)) {
        for (long long n : operands)
            if (n >= 1000)
                faults << QStringLiteral("a four-digit number in ") + sectionName;
    }
    static const RE smallPair(QStringLiteral("^(\\d+)、(\\d+)的加减法$"));
    if (const auto m = smallPair.match(sectionName); m.hasMatch()) {
        const long long most = qMax(m.captured(1).toLongLong(), m.captured(2).toLongLong());
        if (const long long n = largestNumber(text); n > most)
            faults << QStringLiteral("number ") + QString::number(n) + QStringLiteral(" in ") + sectionName;
    }

    // A comparison of lengths or heights compares things, not bare numbers.
    if (sectionName.contains(compareThings) && text.contains(bareCompare))
        faults << QStringLiteral("a bare comparison of numbers in ") + sectionName;
    // Brackets come after the order without them.
    if (has(sectionName, u"先乘除后加减") && !has(sectionName, u"括号") && text.contains(bracketNumber()))
        faults << QStringLiteral("brackets in ") + sectionName;
    // 化简 of a decimal belongs to the section of its property.
    if (has(text, u"化简") && text.contains(decimal) && !has(sectionName, u"性质") && !has(sectionName, u"化简"))
        faults << QStringLiteral("化简 of a decimal in ") + sectionName;
    // The signs of 3 and 9 come after those of 2 and 5.
    if (has(sectionName, u"2、5的倍数") && text.contains(threeNine))
        faults << QStringLiteral("the sign of 3 in ") + sectionName;
    // A solid is met, then measured: its area and volume come in their own sections.
    if (has(sectionName, u"认识") && sectionName.contains(solidName)
        && text.contains(measureSolid))
        faults << QStringLiteral("measuring a solid in ") + sectionName;
    if (sectionName.contains(surfaceName) && !has(sectionName, u"体积") && has(text, u"体积"))
        faults << QStringLiteral("volume in ") + sectionName;
    if (has(sectionName, u"圆锥") && !has(sectionName, u"圆柱") && has(text, u"圆柱") && !has(text, u"圆锥"))
        faults << QStringLiteral("a cylinder in ") + sectionName;
    // The signs of divisibility come before primes, composites and common factors.
    if (has(sectionName, u"倍数的特征") && text.contains(primesAndCommon))
        faults << QStringLiteral("primes or common factors in ") + sectionName;
    // A perimeter section measures round the edge, not the inside.
    if (has(sectionName, u"周长") && !has(sectionName, u"面积") && has(text, u"面积"))
        faults << QStringLiteral("area in ") + sectionName;
    // A 吨 section weighs in 吨.
    if (has(sectionName, u"吨") && !has(sectionName, u"克") && !fullText(row).contains(QStringLiteral("吨")))
        faults << QStringLiteral("no 吨 in ") + sectionName;
    // Arrangements and combinations, each in its own section.
    if (has(sectionName, u"排列") && !has(sectionName, u"组合") && text.contains(combinationWords))
        faults << QStringLiteral("a combination in ") + sectionName;
    if (has(sectionName, u"组合") && !has(sectionName, u"排列") && text.contains(arrangementWords))
        faults << QStringLiteral("an arrangement in ") + sectionName;
    // A 比长短 section compares lengths, not counts.
    if (sectionName.contains(compareThings) && operands.size() >= 2 && !text.contains(compareWords))
        faults << QStringLiteral("a comparison of counts in ") + sectionName;
    // Scale drawings come in their own section; a scale section is not about proportion kinds.
    if (has(sectionName, u"比例") && !has(sectionName, u"比例尺") && !has(sectionName, u"应用") && has(text, u"比例尺"))
        faults << QStringLiteral("a scale in ") + sectionName;
    if (has(sectionName, u"比例尺") && fullText(row).contains(proportionKind))
        faults << QStringLiteral("a kind of proportion in ") + sectionName;
    // Shapes sections draw and name shapes; prices belong to the money sections.
    if (sectionName.contains(shapeName) && text.contains(price))
        faults << QStringLiteral("money in ") + sectionName;
    // A circle is met before its perimeter and area are measured.
    if (has(sectionName, u"圆的认识") && text.contains(measureCircle))
        faults << QStringLiteral("measuring a circle in ") + sectionName;
    if (has(sectionName, u"圆柱") && !has(sectionName, u"圆锥") && has(text, u"圆锥") && !has(text, u"圆柱"))
        faults << QStringLiteral("a cone in ") + sectionName;
    // The associative and commutative laws leave the distributive one to its own section.
    if ((has(sectionName, u"结合律") || has(sectionName, u"交换律")) && !has(sectionName, u"分配律") && text.contains(distributive))
        faults << QStringLiteral("the distributive law in ") + sectionName;
    // Turning a flat figure makes a solid; a clock hand or a drawer is another kind of turning.
    if (has(sectionName, u"面的旋转") && !text.contains(solidOfTurning))
        faults << QStringLiteral("another turning than ") + sectionName;
    // An 上下 section asks above and below, not left and right.
    if (has(sectionName, u"上下") && !sectionName.contains(sideName) && text.contains(sideWord))
        faults << QStringLiteral("左右 or 前后 asked in ") + sectionName;
    // Rounding has its own sections, not those of adding and subtracting.
    if (sectionName.contains(addOrSubtract) && !has(sectionName, u"近似") && text.contains(rounding))
        faults << QStringLiteral("rounding in ") + sectionName;
    // Mental division in the third year and on divides whole tens and hundreds or two-digit numbers
    // digit by digit; a times-table fact (28÷7) is the second year's.
    if (has(sectionName, u"口算除法")) {
        static const RE tableFact(QStringLiteral("(?<![\\d.])(\\d+)\\s*÷\\s*(\\d)(?![\\d.])"));
        if (const auto m = tableFact.match(text); m.hasMatch()) {
            const long long a = m.captured(1).toLongLong(), b = m.captured(2).toLongLong();
            if (b > 1 && a % b == 0 && a / b <= 9 && a > 9)
                faults << QStringLiteral("a times-table fact in ") + sectionName;
        }
    }
    // Mental division divides numbers of one or two digits before their trailing zeros (420, 3500);
    // a story tells its division in the hint ("1989÷51").
    if (has(sectionName, u"口算") && has(sectionName, u"除")) {
        if (const auto m = dividend.match(text.contains(QStringLiteral("÷")) ? text : hint); m.hasMatch()) {
            QString digits = m.captured(1);
            while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
                digits.chop(1);
            if (digits.size() > 2)
                faults << QStringLiteral("a written division in ") + sectionName;
        }
    }
    // A section of direct or inverse proportion asks about the kinds of proportion, not the
    // property of a proportion (内项 and 外项), which has its own section.
    static const RE proportionTerms(QStringLiteral("(?<![\\d.])\\d+∶\\d+＝|内项|外项|解比例"));
    if ((has(sectionName, u"正比例") || has(sectionName, u"反比例")) && !has(sectionName, u"意义") && !has(sectionName, u"性质")
        && !has(sectionName, u"应用") && (text.contains(proportionTerms) || hint.contains(proportionTerms)))
        faults << QStringLiteral("the property of a proportion in ") + sectionName;
    // A section of mixed operations on fractions asks more than one bare sum or difference.
    static const RE bareFractionSum(QStringLiteral("^(?:判断：)?\\d+/\\d+[＋－]\\d+/\\d+＝"));
    if (has(sectionName, u"混合运算") && has(sectionName, u"分数") && !has(sectionName, u"加减") && row.text.contains(bareFractionSum))
        faults << QStringLiteral("a bare sum of two fractions in ") + sectionName;
    // "认识1～5", "认识6～9": the numbers the section meets, and no 0 before its own section.
    static const RE numberRange(QStringLiteral("认识(\\d+)～(\\d+)(?![\\d～])"));
    if (const auto m = numberRange.match(sectionName); m.hasMatch() && !has(sectionName, u"分与合")) {
        static const RE zero(QStringLiteral("(?<![\\d.])0(?![\\d.])"));
        const long long from = m.captured(1).toLongLong(), to = m.captured(2).toLongLong();
        const QString all = fullText(row) + QLatin1Char(' ') + row.answer;
        if (const long long most = largestNumber(all); most > to)
            faults << QStringLiteral("number ") + QString::number(most) + QStringLiteral(" in ") + sectionName;
        if (from >= 1 && from < 10 && all.contains(zero))
            faults << QStringLiteral("0 in ") + sectionName;
    }
    // Two two-digit numbers are added or subtracted where the section's name says so.
    if (has(sectionName, u"两位数加两位数") || has(sectionName, u"两位数减两位数")) {
        for (long long n : sumOperands(text))
            if (n < 10)
                faults << QStringLiteral("a one-digit number in ") + sectionName;
    }
    // A first unit of measure is met before the smaller one of its unit: no 米 in 认识厘米, no 毫米
    // in 认识分米, no 克 in 认识千克, no 毫升 in 认识升.
    static const std::pair<const char16_t *, RE> firstUnits[] = {
        {u"认识厘米", RE(QStringLiteral("[\\d）:]\\s*米"))},
        {u"认识分米", RE(QStringLiteral("[\\d）:]\\s*毫米"))},
        {u"认识千克", RE(QStringLiteral("[\\d）:]\\s*克"))},
        {u"认识升", RE(QStringLiteral("[\\d）:]\\s*毫升"))},
    };
    for (const auto &[name, later] : firstUnits)
        if (has(sectionName, name) && (fullText(row) + QLatin1Char(' ') + row.answer).contains(later))
            faults << QStringLiteral("a later unit in ") + sectionName;
    // A section meeting a unit asks in that unit ("认识毫米" measures in 毫米).
    for (const char16_t *unit : {u"毫米", u"分米", u"千米", u"毫升"})
        if (has(sectionName, u"认识") && sectionName.contains(QStringLiteral("认识") + QString::fromUtf16(unit))
            && !(fullText(row) + QLatin1Char(' ') + row.answer).contains(QString::fromUtf16(unit)))
            faults << QStringLiteral("no ") + QString::fromUtf16(unit) + QStringLiteral(" in ") + sectionName;
    // 比长短 compares lengths and 比高矮 heights, neither weighs.
    static const RE notLength(QStringLiteral("高|矮|轻|重")), notHeight(QStringLiteral("短|长(?!颈)|轻|重"));
    if ((has(sectionName, u"比长短") && !has(sectionName, u"高矮") && text.contains(notLength))
        || (has(sectionName, u"比高矮") && !has(sectionName, u"长短") && text.contains(notHeight)))
        faults << QStringLiteral("another comparison than ") + sectionName;
    // 比轻重 weighs; 比高矮 and 比长短 do not.
    static const RE lengthOrHeight(QStringLiteral("高|矮|短|长(?!颈)")), weight(QStringLiteral("轻|重"));
    if ((has(sectionName, u"比轻重") && !has(sectionName, u"长短") && !has(sectionName, u"高矮") && text.contains(lengthOrHeight))
        || ((has(sectionName, u"比长短") || has(sectionName, u"比高矮")) && !has(sectionName, u"轻重") && text.contains(weight)))
        faults << QStringLiteral("another comparison than ") + sectionName;
    // Counting the zeros at the end of a product belongs to the sections of factors ending in 0.
    if (has(text, u"积的末尾有") && !has(sectionName, u"末尾有0") && !has(sectionName, u"0的乘法") && !has(sectionName, u"整十") && !has(sectionName, u"整百")
        && !has(sectionName, u"复习") && !has(sectionName, u"练习"))
        faults << QStringLiteral("zeros at the end of a product in ") + sectionName;
    // Factors and multiples come before primes and odd and even numbers.
    static const RE primeWords(QStringLiteral("质数|合数|奇数|偶数"));
    if ((has(sectionName, u"因数和倍数") || has(sectionName, u"因数与倍数")) && !has(sectionName, u"质数") && !has(sectionName, u"特征")
        && fullText(row).contains(primeWords))
        faults << QStringLiteral("primes or odd numbers in ") + sectionName;
    // Common factors and multiples keep to them: primes, odd numbers and the signs of 2, 5 and 3 have their own sections.
    static const RE otherFactorIdeas(QStringLiteral("质数|合数|奇数|偶数|个位上是"));
    if ((has(sectionName, u"公因数") || has(sectionName, u"公倍数")) && !has(sectionName, u"质数") && text.contains(otherFactorIdeas))
        faults << QStringLiteral("another idea of factors in ") + sectionName;
    // A reciprocal section asks about reciprocals; dividing a fraction by a whole number divides by
    // no fraction; 连乘 and 连除 neither add nor bring fractions to a common denominator.
    if (has(sectionName, u"倒数") && !has(text, u"倒数") && !text.contains(QStringLiteral("＝1")) && !text.contains(QStringLiteral("）＝1")))
        faults << QStringLiteral("no reciprocal in ") + sectionName;
    static const RE byFraction(QStringLiteral("÷\\s*\\d+/\\d"));
    if (has(sectionName, u"分数除以整数") && text.contains(byFraction))
        faults << QStringLiteral("a fraction divisor in ") + sectionName;
    static const RE fractionPlusMinus(QStringLiteral("\\d/\\d+\\s*[＋－]|[＋－]\\s*\\d+/\\d|通分"));
    if ((has(sectionName, u"连乘") || has(sectionName, u"连除")) && text.contains(fractionPlusMinus))
        faults << QStringLiteral("a sum of fractions in ") + sectionName;
    // A scale section works with scales, not with the property of a proportion.
    static const RE proportionEquality(QStringLiteral("(?<![\\d.])\\d+∶\\d+＝\\d+∶"));
    if (has(sectionName, u"比例尺") && !has(text, u"比例尺") && text.contains(proportionEquality))
        faults << QStringLiteral("the property of a proportion in ") + sectionName;
    // A decimal times a decimal multiplies two decimals.
    static const RE decimalTimesWhole(QStringLiteral("(?<![\\d.])\\d+(?:\\.\\d+)?\\s*×\\s*\\d+(?:\\.\\d+)?"));
    if (has(sectionName, u"小数乘小数") && text.contains(decimalTimesWhole) && !text.contains(decimalTimesDecimal))
        faults << QStringLiteral("no decimal times a decimal in ") + sectionName;
    // The meaning of area comes before its units; an area section measures no perimeter, a
    // trapezoid section no parallelogram alone.
    static const RE squareUnit(QStringLiteral("平方(厘米|分米|米)"));
    if (has(sectionName, u"面积的含义") && fullText(row).contains(squareUnit))
        faults << QStringLiteral("units of area before their section in ") + sectionName;
    if (has(sectionName, u"面积") && !has(sectionName, u"周长") && has(text, u"周长") && !has(text, u"面积"))
        faults << QStringLiteral("a perimeter in ") + sectionName;
    if (has(sectionName, u"梯形") && !has(sectionName, u"平行四边形") && has(text, u"平行四边形") && !has(text, u"梯形"))
        faults << QStringLiteral("a parallelogram alone in ") + sectionName;
    // An addition section adds; numbers with a 万级 come before those with a 亿级.
    if (has(sectionName, u"加法") && !has(sectionName, u"减") && text.contains(QStringLiteral("－")) && !text.contains(QStringLiteral("＋")))
        faults << QStringLiteral("a difference in ") + sectionName;
    if (has(sectionName, u"万级") && !has(sectionName, u"亿") && has(fullText(row) + QLatin1Char(' ') + row.answer, u"亿"))
        faults << QStringLiteral("亿 in ") + sectionName;
    // Meeting rectangles and squares comes before measuring round them.
    if (has(sectionName, u"长方形") && has(sectionName, u"认识") && !sectionName.contains(measureCircle) && text.contains(measureCircle))
        faults << QStringLiteral("measuring a rectangle in ") + sectionName;
    // Sharing equally comes before the sign ÷.
    if (has(sectionName, u"平均分") && !has(sectionName, u"除法") && !has(sectionName, u"求商") && (text.contains(QStringLiteral("÷")) || has(text, u"除法")))
        faults << QStringLiteral("division in ") + sectionName;
    // A three-digit number is multiplied in "三位数乘一位数".
    if (has(sectionName, u"三位数乘") && (text.contains(QStringLiteral("×")) || !operands.isEmpty()) && largestNumber(text) < 100)
        faults << QStringLiteral("no three-digit number in ") + sectionName;
    // Dividing by a decimal divides by a decimal; dividing by a whole number neither rounds nor repeats.
    if ((has(sectionName, u"除以小数") || has(sectionName, u"除数是小数")) && text.contains(QStringLiteral("÷")) && !text.contains(decimalDivisor))
        faults << QStringLiteral("a whole divisor in ") + sectionName;
    static const RE roundOrRepeat(QStringLiteral("保留|精确到|循环小数|有限小数|至少需要|最多"));
    if ((has(sectionName, u"除以整数") || has(sectionName, u"除数是整数")) && has(sectionName, u"小数") && text.contains(roundOrRepeat))
        faults << QStringLiteral("rounding or repeating decimals in ") + sectionName;
    // A fraction times a whole number comes before a fraction times a fraction.
    static const RE fractionTimesFraction(QStringLiteral("\\d+/\\d+\\s*×\\s*\\d+/\\d"));
    if ((has(sectionName, u"分数乘整数") || has(sectionName, u"分数与整数相乘")) && text.contains(fractionTimesFraction))
        faults << QStringLiteral("a fraction times a fraction in ") + sectionName;
    // Numbers within a thousand stay below it.
    if (has(sectionName, u"千以内") && !has(sectionName, u"万"))
        if (const long long most = largestNumber(text + QLatin1Char(' ') + row.answer); most > 1000)
            faults << QStringLiteral("number ") + QString::number(most) + QStringLiteral(" in ") + sectionName;
    // Direct and inverse proportion, each in its own section.
    if (has(sectionName, u"反比例") && !has(sectionName, u"正比例") && (has(hint, u"成正比例") || has(text, u"成正比例")) && !has(text, u"反比例"))
        faults << QStringLiteral("direct proportion in ") + sectionName;
    // 连乘 and 连除 chain two steps, not one bare product.
    static const RE oneFractionStep(QStringLiteral("^(?:判断：)?\\d+/\\d+\\s*[×÷]\\s*\\d+(?:/\\d+)?\\s*＝"));
    if ((has(sectionName, u"连乘") || has(sectionName, u"连除")) && text.contains(oneFractionStep))
        faults << QStringLiteral("a single step in ") + sectionName;
    // Equal fractions added belong to multiplying a fraction by a whole number.
    static const RE equalAddends(QStringLiteral("^(?:判断：)?\\d+个\\d+/\\d+相加"));
    if (text.contains(equalAddends) && !sectionName.contains(RE(QStringLiteral("乘整数|与整数相乘|分数乘法（一）|复习|整理|练习"))))
        faults << QStringLiteral("equal fractions added in ") + sectionName;
    // Measuring an angle gives degrees; naming its kind is the next section's.
    static const RE angleKind(QStringLiteral("^(锐角|直角|钝角|平角|周角)$"));
    static const RE angleNamed(QStringLiteral("的角是(锐角|直角|钝角|平角|周角)"));
    if (has(sectionName, u"角的度量") && !has(sectionName, u"分类") && (givenValue(row).contains(angleKind) || text.contains(angleNamed)))
        faults << QStringLiteral("a kind of angle in ") + sectionName;
    // "不进位" adds without carrying and "不退位" subtracts without borrowing, digit by digit.
    const bool noCarry = has(sectionName, u"不进位"), noBorrow = has(sectionName, u"不退位");
    // "进位" and "退位" alone carry and borrow in their sums and differences.
    const bool carry = !noCarry && has(sectionName, u"进位") && !has(sectionName, u"退位") && !has(sectionName, u"减");
    const bool borrow = !noBorrow && has(sectionName, u"退位") && !has(sectionName, u"进位") && !has(sectionName, u"加");
    if (noCarry || noBorrow || carry || borrow) {
        static const RE sumOrDifference(QStringLiteral("(?<![\\d.])(\\d+)\\s*([＋－])\\s*(\\d+)(?![\\d.])"));
        for (auto it = sumOrDifference.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            long long a = m.captured(1).toLongLong(), b = m.captured(3).toLongLong();
            const bool plus = m.captured(2) == QStringLiteral("＋");
            bool crosses = false;
            for (; a > 0 || b > 0; a /= 10, b /= 10)
                crosses = crosses || (plus ? a % 10 + b % 10 >= 10 : a % 10 < b % 10);
            if (crosses && ((plus && noCarry) || (!plus && noBorrow)))
                faults << (plus ? QStringLiteral("a carry in ") : QStringLiteral("a borrow in ")) + sectionName;
            if (!crosses && ((plus && carry) || (!plus && borrow)))
                faults << (plus ? QStringLiteral("no carry in ") : QStringLiteral("no borrow in ")) + sectionName;
        }
    }
    // "20以内", "100以内", "万以内": the numbers the section stays within.
    static const RE within(QStringLiteral("(\\d+|万|亿)以内"));
    long long limit = -1;
    for (auto it = within.globalMatch(sectionName); it.hasNext();) {
        const QString n = it.next().captured(1);
        limit = qMax(limit, n == QStringLiteral("万") ? 10000LL : n == QStringLiteral("亿") ? 100000000LL : n.toLongLong());
    }
    if (limit > 0) {
        long long most = largestNumber(row.text + QLatin1Char(' ') + givenValue(row));
        // A sum judged true or false reaches its own total ("3＋5＝5" is a sum to 8).
        static const RE plus(QStringLiteral("(?<![\\d.])(\\d+)\\s*[＋+]\\s*(\\d+)(?![\\d.])"));
        for (auto it = plus.globalMatch(row.text); it.hasNext();) {
            const auto m = it.next();
            most = qMax(most, m.captured(1).toLongLong() + m.captured(2).toLongLong());
        }
        if (most > limit)
            faults << QStringLiteral("number ") + QString::number(most) + QStringLiteral(" beyond ") + QString::number(limit) + QStringLiteral(" in ")
                          + sectionName;
    }
    // "两、三位数除以两位数" divides numbers below a thousand.
    if (has(sectionName, u"两、三位数除以"))
        if (const auto m = dividend.match(text); m.hasMatch() && (m.captured(1).toLongLong() < 10 || m.captured(1).toLongLong() > 999))
            faults << QStringLiteral("a dividend of another size than ") + sectionName + QStringLiteral(" names");
    // A section that measures or approximates asks for what it measures: a question in "圆的周长"
    // that only says all radii are equal belongs to meeting the circle.
    struct OwnWords
    {
        RE section;  // on the section's name and idea
        RE unless;   // a section name that also covers other things
        RE question; // on the question, its options, answer and hint
        const char16_t *what;
    };
    static const OwnWords ownWords[] = {
        {RE(QStringLiteral("周长")), RE(QStringLiteral("面积|认识|复习|整理|练习|解决问题")),
         RE(QStringLiteral("周长|圆周率|π|3\\.14|一周|一圈|围|绕|边长|花边|栏")), u"no perimeter"},
        {RE(QStringLiteral("(?<!表)面积")), RE(QStringLiteral("周长|表面积|认识|复习|整理|练习|解决问题|含义|单位|估|统计|国土")),
         RE(QStringLiteral("面积|平方|公顷|占地|铺|大小|拼|剪|底|高")), u"no area"},
        {RE(QStringLiteral("(?<!表面积和)体积")), RE(QStringLiteral("表面积|认识|复习|整理|练习|解决问题|单位")),
         RE(QStringLiteral("体积|容积|立方|升|装|占")), u"no volume"},
        {RE(QStringLiteral("近似")), RE(QStringLiteral("复习|整理|练习|运算律|简便")),
         RE(QStringLiteral("近似|保留|≈|约|四舍五入|精确|省略|大约|估|最多|至少|进一|去尾|接近|改写|作单位")), u"nothing approximated"},
        {RE(QStringLiteral("循环小数")), RE(QStringLiteral("复习|整理|练习")),
         RE(QStringLiteral("循环|…|……|无限|有限")), u"no repeating decimal"},
        {RE(QStringLiteral("税率|纳税|利率|利息")), RE(QStringLiteral("复习|整理|练习|折扣|成数")),
         RE(QStringLiteral("税|利|本金|存|储蓄|取")), u"neither tax nor interest"},
        {RE(QStringLiteral("^折扣|^打折")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("折")), u"no discount"},
        {RE(QStringLiteral("边的关系|三边关系")), RE(QStringLiteral("复习|整理|练习")),
         RE(QStringLiteral("两边|两条边|第三边|第三条边|围成|围一个|能围|三根|三条线段|之和|之差")), u"no sides compared"},
        {RE(QStringLiteral("数图形")), RE(QStringLiteral("复习|整理|练习")),
         RE(QStringLiteral("线段|角|三角形|长方形|正方形|图形|射线|直线")), u"no figure counted"},
        // Word problems solved by an equation, and the time that passes between two moments.
        {RE(QStringLiteral("实际问题与方程|列方程解决|用方程解决")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("设|列方程|列出方程")),
         u"no equation solved"},
        {RE(QStringLiteral("时间的计算|经过的时间|经过时间")), RE(QStringLiteral("复习|整理|练习")),
         RE(QStringLiteral("经过|多长时间|开始|结束|播放|出发|到达|几分钟|共用|一共用|从.{1,12}到")), u"no time passing"},
        {RE(QStringLiteral("分段整理")), RE(QStringLiteral("复习|练习")), RE(QStringLiteral("分一段|分段|及以上|及以下|～")), u"no data put into ranges"},
        {RE(QStringLiteral("三角形的?分类|三角形的特性|^三角形$|认识三角形")), RE(QStringLiteral("复习|练习|四边形|面积")), RE(QStringLiteral("三角形")),
         u"no triangle"},
        {RE(QStringLiteral("(?<!\\d)0的加减|有关0")), RE(QStringLiteral("复习|练习")), RE(QStringLiteral("(?<![\\d.])0(?![\\d.])|零")), u"no 0"},
        {RE(QStringLiteral("^小数乘整数|^小数乘小数|^一个数乘小数")), RE(QStringLiteral("复习|练习|运算律|近似|解决问题|推广")),
         RE(QStringLiteral("\\d\\.\\d|小数")), u"no decimal multiplied"},
        {RE(QStringLiteral("单位间的进率|单位的换算")), RE(QStringLiteral("复习|练习")), RE(QStringLiteral("＝|进率|里面有|换算")),
         u"no units changed"},
        {RE(QStringLiteral("连乘|连除")), RE(QStringLiteral("复习|练习|加减")), RE(QStringLiteral("[×÷][^×÷]*[×÷]|余下|剩下的|第二|第一")),
         u"no two steps"},
        // A parallelogram or trapezoid section asks about its own figure.
        {RE(QStringLiteral("^平行四边形$|^认识平行四边形|平行四边形的认识|平行四边形的初步认识")), RE(QStringLiteral("面积|复习|练习")),
         RE(QStringLiteral("平行四边形|四边形|变形|拉")), u"no parallelogram"},
        {RE(QStringLiteral("^梯形$|^认识梯形|梯形的认识")), RE(QStringLiteral("面积|复习|练习")), RE(QStringLiteral("梯形")), u"no trapezoid"},
        // Sections of one idea of fractions, numbers, shapes and reasoning, each asking its own.
        {RE(QStringLiteral("^约分")), RE(QStringLiteral("复习|整理|练习|通分")), RE(QStringLiteral("最简|约分|公因数|化简|约成")), u"no fraction reduced"},
        {RE(QStringLiteral("约分和通分")), RE(QStringLiteral("复习|整理|练习")),
         RE(QStringLiteral("最简|约分|公因数|化简|约成|通分|公分母|公倍数|＞|＜|大小|比较")), u"neither reduced nor brought to one denominator"},
        {RE(QStringLiteral("^通分")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("通分|公分母|公倍数|比较|＞|＜|分母相同|同分母|哪个大|哪个小|大小比较|比较大小|^\\d+/\\d+＝")),
         u"no common denominator"},
        {RE(QStringLiteral("真分数和假分数")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("真分数|假分数|带分数|化成整数|整数")),
         u"neither proper nor improper fractions"},
        {RE(QStringLiteral("分数和小数的互|分数与小数的互|分数和小数互")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("\\d\\.\\d|小数")),
         u"no decimal"},
        {RE(QStringLiteral("^质数和合数|^质数与合数")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("质数|合数|素数|分解")), u"no prime"},
        {RE(QStringLiteral("积的变化规律")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("积|乘|×")), u"no product changed"},
        {RE(QStringLiteral("商的变化规律|商不变")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("商|除|÷")), u"no quotient changed"},
        {RE(QStringLiteral("亿以上")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("亿|\\d{9,}")), u"no 亿"},
        {RE(QStringLiteral("计算工具|计算器")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("计算器|算盘|键|计算工具")), u"no calculator"},
        {RE(QStringLiteral("^角的分类")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("锐角|直角|钝角|平角|周角")), u"no kind of angle"},
        {RE(QStringLiteral("^角的度量")), RE(QStringLiteral("复习|整理|练习|分类")), RE(QStringLiteral("°|度|量角器")), u"no angle measured"},
        {RE(QStringLiteral("植树问题")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("树|间隔|路灯|棵|段|两端|一端|旗|站|楼|台阶|锯|敲")), u"no trees planted"},
        {RE(QStringLiteral("鸽巢|抽屉")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("至少|保证|总有")), u"no pigeonhole"},
        {RE(QStringLiteral("找次品")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("次品|天平|称")), u"no odd one weighed"},
        {RE(QStringLiteral("^成数")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("成")), u"no 成数"},
        {RE(QStringLiteral("用字母表示")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("[a-zA-Z]|字母")), u"no letter"},
        {RE(QStringLiteral("解简易方程|解方程")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("[a-zA-Z]|方程")), u"no equation"},
        {RE(QStringLiteral("^位置与方向|路线图|^认识东|^认识方向")), RE(QStringLiteral("复习|整理|练习")),
         RE(QStringLiteral("东|南|西|北|偏|方向|路线|走|上|下|左|右")), u"no direction"},
        // Patterns drawn with circles and decimal products, wherever the idea names them.
        {RE(QStringLiteral("用圆设计|圆的图案")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("圆")), u"no circle"},
        {RE(QStringLiteral("观察的范围")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("范围|盲区|视线|看不到|越近|越远|越高|越低")),
         u"no range of sight"},
        {RE(QStringLiteral("变化的量")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("越|随|变化|相关联")), u"nothing changing together"},
        {RE(QStringLiteral("认识秒|秒的认识")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("秒")), u"no second"},
        {RE(QStringLiteral("小数乘整数|小数乘小数")), RE(QStringLiteral("复习|整理|练习|运算律|近似|解决问题|推广|小数点")),
         RE(QStringLiteral("\\d\\.\\d|小数")), u"no decimal multiplied"},
        // A sector section asks about sectors: their angle, their arc, their share of the circle.
        {RE(QStringLiteral("^扇形(?!统计)")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("扇形|圆心角|弧")), u"no sector"},
        // A route map follows a route: from where, which way first, then which way.
        {RE(QStringLiteral("路线图")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("出发|走|路线")), u"no route"},
        // Places told by direction and distance: an angle off north or south, or how far.
        {RE(QStringLiteral("方向和距离")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("偏|°|距离|米处")), u"no angle or distance"},
        // A pie chart section reads pie charts; the circle's own facts were asked in their unit.
        {RE(QStringLiteral("扇形统计图")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("统计图|%|扇形")), u"no pie chart"},
        // 商不变的规律: the dividend and the divisor changed together, not a plain division.
        {RE(QStringLiteral("商不变")), RE(QStringLiteral("复习|整理|练习")), RE(QStringLiteral("已知|不变|同时|扩大|缩小")), u"no quotient kept"},
    };
    // A 前后 section asks front and back, a 左右 section left and right: the other pair waits for
    // its own section (or was met in its own).
    static const RE frontOrBack(QStringLiteral("前|后"));
    static const RE leftOrRight(QStringLiteral("左|右"));
    if (has(sectionName, u"前后") && !has(sectionName, u"左右") && text.contains(leftOrRight))
        faults << QStringLiteral("左右 asked in ") + sectionName;
    if (has(sectionName, u"左右") && !has(sectionName, u"前后") && !has(sectionName, u"上下") && text.contains(frontOrBack))
        faults << QStringLiteral("前后 asked in ") + sectionName;
    // Ordering and comparing numbers weighs nothing.
    static const RE orderOfNumbers(QStringLiteral("数的顺序|大小比较|比较大小"));
    static const RE weighing(QStringLiteral("重|轻|沉|跷跷板"));
    if (sectionName.contains(orderOfNumbers) && !has(sectionName, u"轻重") && text.contains(weighing))
        faults << QStringLiteral("weighing in ") + sectionName;
    // Two two-digit numbers added or subtracted are not a whole ten and a number: 34＋23, not 34＋20.
    if (has(sectionName, u"两位数加两位数") || has(sectionName, u"两位数减两位数")) {
        static const RE twoDigits(QStringLiteral("(?<![\\d.])(\\d\\d)\\s*[＋－]\\s*(\\d\\d)(?![\\d.])|比(\\d\\d)多(\\d\\d)的数"
                                                 "|（　+）\\s*[＋－]\\s*(\\d\\d)(?![\\d.])|(?<![\\d.])(\\d\\d)\\s*[＋－]\\s*（　+）"
                                                 "|从(\\d\\d)里去掉(\\d\\d)|(?<![\\d.])(\\d\\d)(?=[本只个朵人张字辆棵条支])"
                                                 "|加数是(\\d\\d)，另一个加数是(\\d\\d)|被减数是(\\d\\d)，减数是(\\d\\d)"));
        for (auto it = twoDigits.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            for (int k = 1; k <= m.lastCapturedIndex(); ++k)
                if (!m.captured(k).isEmpty() && m.captured(k).endsWith(QLatin1Char('0')))
                    faults << QStringLiteral("a whole ten in ") + sectionName;
        }
    }
    // A decimal times or divided by a whole number has its decimal; a decimal times a decimal has two.
    static const RE oneDecimal(QStringLiteral("(?<![\\d.])\\d+\\.\\d+"));
    if ((sectionName.startsWith(QStringLiteral("小数乘整数")) || sectionName.startsWith(QStringLiteral("小数除以整数")))
        && !(fullText(row) + QLatin1Char(' ') + row.answer).contains(oneDecimal))
        faults << QStringLiteral("no decimal in ") + sectionName;
    if (sectionName.startsWith(QStringLiteral("小数乘小数")) && text.count(oneDecimal) < 2)
        faults << QStringLiteral("fewer than two decimals in ") + sectionName;
    // A part of a whole number ("6的1/2") is a fraction times a whole number, not times a fraction.
    static const RE partOfWhole(QStringLiteral("^(?:判断：)?\\d+的\\d+/\\d+是"));
    if (sectionName.startsWith(QStringLiteral("分数乘分数")) && text.contains(partOfWhole))
        faults << QStringLiteral("a part of a whole number in ") + sectionName;
    // The laws of addition leave multiplying to the laws of multiplication.
    if ((sectionName.startsWith(QStringLiteral("加法运算律")) || sectionName.startsWith(QStringLiteral("加法交换律"))
         || sectionName.startsWith(QStringLiteral("加法结合律")))
        && (text.contains(QStringLiteral("×")) || has(hint, u"乘法分配律")))
        faults << QStringLiteral("multiplying in ") + sectionName;
    // "判断：0.632＝0.672" tests nothing: two plainly different numbers are compared, not equated.
    static const RE bareEquality(QStringLiteral("^判断：(\\d+\\.\\d+)＝(\\d+\\.\\d+)$"));
    if (const auto m = bareEquality.match(text); m.hasMatch() && m.captured(1).toDouble() != m.captured(2).toDouble())
        faults << QStringLiteral("two different numbers equated in ") + sectionName;
    // Quotients found from the tables divide exactly: "24÷5" waits for division with a remainder.
    if (has(sectionName, u"求商") && !has(sectionName, u"余数")) {
        static const RE quotient(QStringLiteral("(?<![\\d.])(\\d+)÷(\\d+)(?![\\d.])"));
        for (auto it = quotient.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(2).toLongLong() > 0 && m.captured(1).toLongLong() % m.captured(2).toLongLong() != 0)
                faults << QStringLiteral("a remainder in ") + sectionName;
        }
    }
    // Nothing is shared out among as many as there are things, nor put one to a plate: "把7个桃平均分给7只小猴",
    // "有7盘苹果，每盘1个" practise no sharing and no times table.
    static const RE shareOfOne(QStringLiteral("把(\\d+)个[^，。]{1,3}平均分给\\1(?!\\d)|(?<!\\d)(\\d+)个[^，。]{1,3}，每\\2个装|每(?:盘|排|组|袋|盒)1(?:个|把|人|支|块)"));
    static const RE tableWork(QStringLiteral("求商|平均分|口诀|表内|除法的初步认识"));
    if (sectionName.contains(tableWork) && !has(sectionName, u"分数") && text.contains(shareOfOne))
        faults << QStringLiteral("a share of one in ") + sectionName;
    // A scale section works with scales, not with a bare proportion; meeting percentages comes
    // before changing them into decimals and fractions.
    static const RE bareProportion(QStringLiteral("^(?:判断：)?\\d+∶\\d+＝"));
    if (sectionName.startsWith(QStringLiteral("比例尺")) && text.contains(bareProportion))
        faults << QStringLiteral("a bare proportion in ") + sectionName;
    static const RE percentChanged(QStringLiteral("化成百分数|化成小数|化成分数|化成最简分数|(?<![\\d.])\\d+\\.\\d+＝"));
    if (sectionName.startsWith(QStringLiteral("百分数的意义")) && !has(sectionName, u"互化") && text.contains(percentChanged))
        faults << QStringLiteral("a percentage changed in ") + sectionName;
    // Terms told by name carry and borrow as the written sum does.
    if (has(sectionName, u"不进位") || has(sectionName, u"不退位")) {
        static const RE namedTerms(QStringLiteral("一个加数是(\\d+)，另一个加数是(\\d+)|被减数是(\\d+)，减数是(\\d+)"));
        for (auto it = namedTerms.globalMatch(text); it.hasNext();) {
            const auto m = it.next();
            const bool plus = !m.captured(1).isEmpty();
            long long a = m.captured(plus ? 1 : 3).toLongLong(), b = m.captured(plus ? 2 : 4).toLongLong();
            bool crosses = false;
            for (; a > 0 || b > 0; a /= 10, b /= 10)
                crosses = crosses || (plus ? a % 10 + b % 10 >= 10 : a % 10 < b % 10);
            if (crosses && has(sectionName, plus ? u"不进位" : u"不退位"))
                faults << (plus ? QStringLiteral("a carry in ") : QStringLiteral("a borrow in ")) + sectionName;
        }
    }
    const QString asked = fullText(row) + QLatin1Char(' ') + row.answer + QLatin1Char(' ') + hint;
    for (const OwnWords &w : ownWords)
        if (sectionName.contains(w.section) && !sectionName.contains(w.unless) && !asked.contains(w.question))
            faults << QString::fromUtf16(w.what) + QStringLiteral(" in ") + sectionName;
    // A section of the commutative laws leaves the associative ones to their sections: no grouping
    // of three numbers, no factor seen as 8×29.
    static const RE threeTerms(QStringLiteral("\\d\\s*[＋－×]\\s*\\d+\\s*[＋－×]\\s*\\d"));
    if (has(sectionName, u"交换律") && !has(sectionName, u"结合律")
        && (has(hint, u"结合律") || has(hint, u"看成") || (text.contains(threeTerms) && !has(hint, u"交换"))))
        faults << QStringLiteral("the associative law in ") + sectionName;
    // A 前后 section asks no 左右, a 左右 section no 前后.
    static const RE leftRight(QStringLiteral("[左右]")), frontBack(QStringLiteral("[前后]"));
    if ((has(sectionName, u"前后") && !has(sectionName, u"左右") && row.text.contains(leftRight))
        || (has(sectionName, u"左右") && !has(sectionName, u"前后") && row.text.contains(frontBack)))
        faults << QStringLiteral("another pair of sides than ") + sectionName + QStringLiteral(" names");
    // A section of parallel lines asks about them, not about the perpendicular of the section before.
    static const RE parallelName(QStringLiteral("平行(?!四边形)"));
    if (sectionName.contains(parallelName) && !has(sectionName, u"垂") && !has(sectionName, u"四边形")) {
        const QString said = text + QLatin1Char(' ') + givenValue(row);
        if (said.contains(QStringLiteral("垂")) && !said.contains(QStringLiteral("平行")))
            faults << QStringLiteral("the perpendicular in ") + sectionName;
    }
    // A section about the remainder and the divisor asks about a remainder, not a story of the next section.
    static const RE remainderAsked(QStringLiteral("余数|……"));
    if ((has(sectionName, u"余数和除数") || has(sectionName, u"余数比除数")) && !fullText(row).contains(remainderAsked))
        faults << QStringLiteral("no remainder asked in ") + sectionName;
    // 加减混合 mixes two steps: one sum or difference, or bringing to a common denominator alone,
    // is the section before it.
    static const RE plusMinus(QStringLiteral("[＋－]"));
    // A story without signs takes two steps when it gives at least three numbers, or asks what is
    // left of the whole or how much more one part is.
    static const RE storyNumber(QStringLiteral("\\d+(/\\d+|\\.\\d+)?")), leftOrMore(QStringLiteral("还剩|剩下|剩余|比[^。，]{0,8}[多少]"));
    qsizetype storyNumbers = 0;
    for (auto it = storyNumber.globalMatch(text); it.hasNext(); it.next())
        ++storyNumbers;
    if (has(sectionName, u"加减混合")
        && (text.count(plusMinus) == 1 || has(text, u"通分") || (text.count(plusMinus) == 0 && storyNumbers < 3 && !text.contains(leftOrMore))))
        faults << QStringLiteral("a single step in ") + sectionName;
    // 比多少 compares how many; lengths, heights and weights have sections of their own.
    static const RE otherMeasure(QStringLiteral("轻|重(?!复)|更长|最长|更短|最短|长短|高|矮"));
    if (has(sectionName, u"比多少") && !sectionName.contains(compareThings) && text.contains(otherMeasure))
        faults << QStringLiteral("another comparison than ") + sectionName;
    // 小数乘小数 multiplies; moving the point alone is the fourth year's lesson.
    static const RE pointMoved(QStringLiteral("小数点向[左右]移动"));
    if (has(sectionName, u"小数乘小数") && text.contains(pointMoved) && !text.contains(QStringLiteral("×")))
        faults << QStringLiteral("the point moved alone in ") + sectionName;
    // 角的分类 names kinds of angle; working out an angle's degrees is 角的度量's.
    static const RE angleWorkedOut(QStringLiteral("∠\\d＝(（　+）|\\d+)°"));
    if (has(sectionName, u"角的分类") && !has(sectionName, u"度量") && text.contains(angleWorkedOut))
        faults << QStringLiteral("an angle worked out in ") + sectionName;
    // 认识平面图形 names the flat shapes; putting them together is the next section's.
    if (has(sectionName, u"认识平面图形") && has(text, u"拼"))
        faults << QStringLiteral("putting shapes together in ") + sectionName;
    // 分数混合运算 (after 分数乘分数) takes two steps: one product or one part of a whole is the section before.
    if (has(sectionName, u"分数混合运算")) {
        static const RE sign(QStringLiteral("[＋－×÷]")), twoSteps(QStringLiteral("还剩|剩下|一共|两天|第二|比[^。，]{0,8}[多少]"));
        const qsizetype signs = text.count(sign);
        if (signs == 1 || (signs == 0 && !text.contains(twoSteps)))
            faults << QStringLiteral("a single step in ") + sectionName;
    }
    // 分数乘分数 multiplies two fractions; a whole number's part is the story section after it.
    static const RE fractionTerm(QStringLiteral("(?<![\\d.])\\d+/\\d+"));
    if (has(sectionName, u"分数乘分数") && !has(sectionName, u"复习") && text.count(fractionTerm) < 2)
        faults << QStringLiteral("one fraction in ") + sectionName;
    // Counting sections count, read and write numbers; comparing them is the lesson after.
    if (has(sectionName, u"数一数") && !has(sectionName, u"比") && (has(text, u"＞") || has(text, u"＜")))
        faults << QStringLiteral("a comparison in ") + sectionName;
    // 不确定性 tells 一定, 可能 and 不可能 apart; how likely, more or less, is the lesson after.
    if (has(sectionName, u"不确定性") && has(text, u"可能性"))
        faults << QStringLiteral("a likelihood compared in ") + sectionName;
    return faults;
}

}

const RE &bracketNumber()
{
    static const RE re(QStringLiteral("（\\d"));
    return re;
}

QStringList scopeFaults(const BankRow &row, const QString &sectionName, const QString &taught)
{
    QStringList faults;
    // A fill-in's answer is part of what the pupil must know: "78＋25＝（　　）" reaches 103.
    const QString text = fullText(row) + (row.type == FillIn ? QLatin1Char(' ') + row.answer : QString());

    // Limits the section's own name sets.
    if ((has(sectionName, u"前后") || has(sectionName, u"左右")) && !has(sectionName, u"上下")) {
        static const RE upDown(QStringLiteral("上面|下面|上边|下边|上方|下方|在.{1,4}的(上|下)"));
        static const RE frontBack(QStringLiteral("前|后|左|右"));
        if (row.text.contains(upDown) && !row.text.contains(frontBack))
            faults << QStringLiteral("上/下 asked in a section about ") + sectionName;
    }
    // A section about one or two pairs of sides (前后, 左右, 上下) answers with those sides only.
    static const RE sidePairs(QStringLiteral("前后|左右|上下"));
    if (const QString side = givenValue(row); side.size() == 1 && QStringLiteral("上下前后左右").contains(side)
        && sectionName.contains(sidePairs) && !sectionName.contains(side))
        faults << QStringLiteral("the side ") + side + QStringLiteral(" answered in a section about ") + sectionName;
    if (has(sectionName, u"同分母") && denominators(text).size() > 1)
        faults << QStringLiteral("fractions of different denominators in ") + sectionName;
    if (has(sectionName, u"异分母") && !has(sectionName, u"同分母")) {
        const QSet<long long> d = denominators(row.text);
        if (d.size() == 1 && row.text.count(QLatin1Char('/')) >= 2)
            faults << QStringLiteral("fractions of one denominator in ") + sectionName;
    }
    // A 括号 section has brackets in its expressions.
    static const RE expression(QStringLiteral("\\d\\s*[＋－×÷]\\s*\\d"));
    if (has(sectionName, u"括号") && !has(sectionName, u"不含") && !has(sectionName, u"没有") && !has(sectionName, u"无括号")
        && row.text.contains(expression) && !row.text.contains(bracketNumber()) && !row.text.contains(QStringLiteral("（（"))
        && !row.text.contains(QStringLiteral("［")) && !row.text.contains(QLatin1Char('(')))
        faults << QStringLiteral("no brackets in ") + sectionName;
    // A 中括号 section practises square brackets in every question.
    if (has(sectionName, u"中括号") && !row.text.contains(QStringLiteral("［")) && !row.text.contains(QLatin1Char('[')))
        faults << QStringLiteral("no square brackets in ") + sectionName;
    if ((has(sectionName, u"不含括号") || has(sectionName, u"没有括号") || has(sectionName, u"无括号") || has(sectionName, u"同级运算"))
        && (row.text.contains(QLatin1Char('(')) || row.text.contains(QStringLiteral("（0")) || row.text.contains(bracketNumber())
            || row.text.contains(QStringLiteral("［"))))
        faults << QStringLiteral("brackets in ") + sectionName;
    // A 解决问题 section practises word problems, not bare sums.
    if (has(sectionName, u"解决问题") || has(sectionName, u"实际问题") || has(sectionName, u"应用题")) {
        QString bare = row.text;
        if (bare.startsWith(QStringLiteral("判断：")))
            bare = bare.mid(3);
        const qsizetype colon = bare.lastIndexOf(QStringLiteral("："));
        if (colon >= 0)
            bare = bare.mid(colon + 1);
        while (bare.endsWith(QStringLiteral("。")))
            bare.chop(1);
        if (isArithmeticText(bare) && row.picture.isEmpty())
            faults << QStringLiteral("a bare calculation in ") + sectionName;
        // A calculation told by the names of its terms is still no story.
        // "16的3/4是（　　）" and "360的30%是（　　）" are calculations too.
        static const RE termsOnly(QStringLiteral("^(?:一个加数是|被减数是|一个因数是|被除数是)\\d|^\\d+里面有(?:（　+）|\\d+)个\\d|用到的乘法口诀"
                                                 "|^\\d+的\\d+(?:/\\d+|%)是|^\\d+个\\d+/\\d+相加"));
        if (bare.contains(termsOnly) && row.picture.isEmpty())
            faults << QStringLiteral("a calculation told by its terms in ") + sectionName;
    }
    faults += ideaFaults(row, sectionName);
    static const RE pairName(QStringLiteral("^(\\d+)和(\\d+)(的认识)?$"));
    if (const auto m = pairName.match(sectionName); m.hasMatch()) {
        const long long most = largestNumber(text);
        if (most > 10)
            faults << QStringLiteral("number ") + QString::number(most) + QStringLiteral(" in ") + sectionName;
    }

    // A times-table section keeps to the rows taught so far: no 32÷4 (四八三十二) where only the
    // rows up to 6 are, no 7 boxes in a story about the 5 row.
    if (has(sectionName, u"口诀") && !has(sectionName, u"乘加") && !has(sectionName, u"乘减")) {
        static const RE rows(QStringLiteral("([\\d、～]+)的乘法口诀"));
        int top = 0;
        for (auto it = rows.globalMatch(taught + QLatin1Char(' ') + sectionName); it.hasNext();)
            for (QChar c : it.next().captured(1))
                if (c.isDigit())
                    top = qMax(top, c.digitValue());
        const auto inRows = [top](long long a, long long b) { return a >= 1 && b >= 1 && qMax(a, b) <= top; };
        const auto tableNumber = [&](long long n) {
            for (long long a = 1; a <= top; ++a)
                if (n % a == 0 && inRows(a, n / a))
                    return true;
            return false;
        };
        if (top >= 2 && top < 9) {
            static const RE fact(QStringLiteral("(?<![\\d.])(\\d+)\\s*([×÷])\\s*(\\d+)(?![\\d.])"));
            bool outside = false;
            const QString told = row.text + QLatin1Char(' ') + givenValue(row);
            for (auto it = fact.globalMatch(told); it.hasNext();) {
                const auto m = it.next();
                const long long a = m.captured(1).toLongLong(), b = m.captured(3).toLongLong();
                if (m.captured(2) == QStringLiteral("×"))
                    outside = outside || (a <= 9 && b <= 9 && !inRows(a, b));
                else
                    outside = outside || (a <= 81 && b >= 1 && a % b == 0 && !inRows(b, a / b));
            }
            // "24里面有（　　）个3" divides too.
            static const RE contains(QStringLiteral("(?<![\\d.])(\\d+)里面有(?:（　+）|\\d+)个(\\d+)(?![\\d.])"));
            for (auto it = contains.globalMatch(told); it.hasNext();) {
                const auto m = it.next();
                const long long a = m.captured(1).toLongLong(), b = m.captured(2).toLongLong();
                outside = outside || (a <= 81 && b >= 1 && a % b == 0 && !inRows(b, a / b));
            }
            // A story tells its facts by their numbers.
            static const RE sign(QStringLiteral("[＋－×÷+\\-*/]"));
            static const RE number(QStringLiteral("(?<![\\d.])(\\d+)(?![\\d.:∶])(?!\\s*(?:时|点|年|月|日|号|岁))"));
            if (!told.contains(sign) && row.picture.isEmpty())
                for (auto it = number.globalMatch(told); it.hasNext();) {
                    const long long n = it.next().captured(1).toLongLong();
                    outside = outside || (n > top && n <= 81 && !tableNumber(n));
                }
            if (outside)
                faults << QStringLiteral("a fact beyond the rows up to ") + QString::number(top) + QStringLiteral(" in ") + sectionName;
        }
    }

    // What the catalogue has taught at or before the section.
    static const QList<RE> patterns = [] {
        QList<RE> out;
        for (const ScopeRule &rule : scopeRules)
            out << RE(QString::fromUtf16(rule.pattern));
        return out;
    }();
    // Some ideas count in the hint too ("分子和分母同时乘相同的数").
    const QString withHint = text + QLatin1Char(' ') + row.note;
    for (int k = 0; k < int(std::size(scopeRules)); ++k) {
        const ScopeRule &rule = scopeRules[k];
        if ((rule.hintCounts ? withHint : text).contains(patterns[k]) && !taughtBy(taught, rule.teachers))
            faults << QString::fromUtf16(rule.what) + QStringLiteral(" before it is taught");
    }
    // A first look at decimals stays with tenths, except for prices in 元.
    static const RE hundredths(QStringLiteral("\\d\\.\\d\\d(?!\\d*\\s*元)"));
    if (text.contains(hundredths) && !taughtBy(taught, u"小数的意义|小数的性质|小数加法|小数的加法|小数乘法"))
        faults << QStringLiteral("hundredths before the meaning of decimals is taught");
    // Fractions of different denominators are added once 通分 is taught.
    static const RE fractionSum(QStringLiteral("\\d/\\d+\\s*[＋－]\\s*\\d+/\\d"));
    if (row.text.contains(fractionSum) && denominators(row.text).size() > 1 && !taughtBy(taught, u"异分母|通分|约分"))
        faults << QStringLiteral("fractions of different denominators added before 通分 is taught");
    // A chart read by its points is a line chart.
    if (has(row.note, u"对应的点") && !taughtBy(taught, u"折线"))
        faults << QStringLiteral("折线统计图 before it is taught");
    // 乘加 and 乘减 use the rows taught so far: no 6×8 where the rows reach 5.
    if (has(sectionName, u"乘加") || has(sectionName, u"乘减")) {
        static const RE rows(QStringLiteral("([\\d、～]+)的乘法口诀"));
        int top = 0;
        for (auto it = rows.globalMatch(taught); it.hasNext();)
            for (QChar c : it.next().captured(1))
                if (c.isDigit())
                    top = qMax(top, c.digitValue());
        // A product written out ("6×8") or told in the hint ("先算9个6是多少").
        static const RE product(QStringLiteral("(?<![\\d.])([1-9])\\s*×\\s*([1-9])(?![\\d.])|(?<![\\d.])([1-9])个([1-9])(?![\\d.])"));
        bool outside = false;
        for (auto it = product.globalMatch(row.text + QLatin1Char(' ') + row.note); it.hasNext();) {
            const auto m = it.next();
            const int a = (m.captured(1) + m.captured(3)).toInt(), b = (m.captured(2) + m.captured(4)).toInt();
            outside = outside || qMax(a, b) > top;
        }
        if (top >= 2 && top < 9 && outside)
            faults << QStringLiteral("a product beyond the rows up to ") + QString::number(top) + QStringLiteral(" in ") + sectionName;
    }
    const long long most = largestNumber(text);
    struct Range
    {
        long long above;
        const char16_t *teachers;
    };
    static const Range ranges[] = {
        {20, u"100以内|百以内|100以内数|数数　数的组成|生活中的数|认识100|两位数"},
        {100, u"万以内|1000以内|千以内|三位数|认识万|几百几十|整百|大数"},
        {10000, u"亿|万以上|多位数|认识更大的数|大数的认识"},
    };
    // A catalogue that has taught the larger numbers has taught the smaller ones before them.
    int reach = -1;
    for (int k = 0; k < int(std::size(ranges)); ++k)
        if (taughtBy(taught, ranges[k].teachers))
            reach = k;
    if (reach + 1 < int(std::size(ranges)) && most > ranges[reach + 1].above)
        faults << QStringLiteral("number ") + QString::number(most) + QStringLiteral(" before numbers beyond ")
                      + QString::number(ranges[reach + 1].above) + QStringLiteral(" are taught");
    return faults;
}

QString genericPuzzle(const BankRow &row)
{
    struct Puzzle
    {
        const char16_t *name;
        const char16_t *pattern;
    };
    static const Puzzle puzzles[] = {
        {u"蜗牛爬井", u"蜗牛.*井"},
        {u"锯木头", u"锯成\\d+段|锯\\d+次"},
        {u"对折", u"对折再对折|对折\\d次"},
        {u"排队", u"从前往后数|从后往前数"},
        {u"和差", u"两人共有\\d+元"},
        {u"按错清除", u"按错了数"},
        {u"长方形变长", u"长增加\\d+厘米，面积就增加"},
        {u"上学路程", u"从家到学校要走"},
        {u"买本和笔", u"练习本和1支笔共用"},
        {u"策略的作用", u"用列表的方法整理条件|画示意图可以帮助"},
    };
    static const QList<RE> patterns = [] {
        QList<RE> out;
        for (const Puzzle &p : puzzles)
            out << RE(QString::fromUtf16(p.pattern));
        return out;
    }();
    for (int i = 0; i < int(std::size(puzzles)); ++i)
        if (row.text.contains(patterns[i]))
            return QString::fromUtf16(puzzles[i].name);
    return QString();
}

QString questionForm(const BankRow &row)
{
    static const RE numbers(QStringLiteral("\\d+(?:[./÷]\\d+)?"));
    static const RE letters(QStringLiteral("[a-z]"));
    QString t = row.text;
    t.replace(numbers, QStringLiteral("#"));
    t.replace(letters, QStringLiteral("@"));
    // Children's names and the things counted change nothing about the form.
    static const RE afterNumber(QStringLiteral("#[个只本支元角分米克]"));
    t.replace(afterNumber, QStringLiteral("#"));
    return QString::number(row.type) + QLatin1Char('|') + t.left(18);
}

QStringList taughtInOrder(const QList<SectionInfo> &sections)
{
    QStringList out;
    QString before;  // the names and ideas of every earlier unit and section
    for (qsizetype first = 0; first < sections.size();) {
        qsizetype end = first;
        while (end < sections.size() && sections[end].volume == sections[first].volume && sections[end].unit == sections[first].unit)
            ++end;
        const QString unitName = sections[first].unitName;
        QString unitSoFar;
        for (qsizetype i = first; i < end; ++i) {
            unitSoFar += sections[i].nameAndIdea() + QLatin1Char(' ');
            QString later;
            for (qsizetype j = i + 1; j < end; ++j)
                later += sections[j].nameAndIdea() + QLatin1Char(' ');
            // The unit's name teaches only what none of its later sections names: "圆柱与圆锥"
            // has not taught the cone's volume in 圆柱的体积, nor "正比例与反比例" proportion in 变化的量.
            QString name = unitName;
            for (qsizetype p = 0; p < unitName.size(); ++p)
                for (qsizetype len = unitName.size() - p; len >= 2; --len) {
                    const QString word = unitName.mid(p, len);
                    if (later.contains(word) && !unitSoFar.contains(word)) {
                        for (qsizetype k = p; k < p + len; ++k)
                            name[k] = QChar(u'·');
                        break;
                    }
                }
            out << before + name + QLatin1Char(' ') + unitSoFar;
        }
        before += unitName + QLatin1Char(' ') + unitSoFar;
        first = end;
    }
    return out;
}

}
