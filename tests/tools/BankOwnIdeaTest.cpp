/*
 * Tests that the bank's scope guards and topic generators keep each textbook section to its own
 * idea. The first two tests build a BankRow for each case and pass it to scopeFaults with the
 * section it is filed under and a list of taught sections; a non-empty list of faults counts as a
 * refusal. The third test looks up a generator by topic key and draws facts with a fixed-seed
 * Random under a TopicContext. It then matches each valid fact's stem and answer against a
 * required pattern and a forbidden pattern. Each table entry is checked on its own, and no state
 * passes between cases.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BankGuards.h"
#include "BankModel.h"
#include "TopicSupport.h"

using namespace bank;

// The guards refuse a question that drifts from its section's own idea or reaches for a number,
// a unit or an operation the section has not met; the same question filed where it belongs passes.
TEST(BankOwnIdeas, GuardsKeepEachSectionToItsOwnIdea)
{
    // Each case files one question under one section. Many cases come in pairs: the same idea is
    // filed once where it is refused and once where it belongs, so a guard that refuses
    // everything, or nothing, fails one half of the pair.
    const struct
    {
        const char *name;
        const char16_t *text;
        const char16_t *answer;
        const char16_t *section;
        // True when scopeFaults must return at least one fault for this row, false when it must
        // return none.
        bool refused;
    } cases[] = {
        {"0 in 认识1～5", u"判断：0＞0", u"×", u"认识1～5", true},
        {"3 in 认识1～5", u"4比3多（　　）个。", u"1", u"认识1～5", false},
        {"10 counted in 认识6～9", u"数一数，图中一共有（　　）个梨。", u"10", u"认识6～9", true},
        {"one-digit number in 两位数加两位数", u"46＋1＝（　　）", u"47", u"两位数加两位数（不进位）", true},
        {"two two-digit numbers", u"46＋21＝（　　）", u"67", u"两位数加两位数（不进位）", false},
        {"米 in 认识厘米", u"1米（　　）50厘米", u"＞", u"认识厘米", true},
        {"厘米 in 认识厘米", u"一支铅笔长约18（　　）。", u"厘米", u"认识厘米", false},
        {"克 in 认识千克", u"一个鸡蛋约重50克，10个鸡蛋约重（　　）克。", u"500", u"认识千克", true},
        {"no 毫米 in 认识毫米", u"5分米＝（　　）厘米", u"50", u"认识毫米", true},
        {"毫米 in 认识毫米", u"1厘米＝（　　）毫米", u"10", u"认识毫米", false},
        {"质数 in 因数和倍数", u"下面各数中，质数是（　　）。", u"71", u"因数和倍数", true},
        {"倍数 in 因数和倍数", u"9×8＝72，72是9的（　　）。", u"倍数", u"因数和倍数", false},
        {"周长 in 长方形和正方形的认识", u"正方形的边长是5厘米，周长是（　　）厘米。", u"20", u"长方形和正方形的认识", true},
        {"÷ in 认识平均分", u"12÷3＝（　　）", u"4", u"认识平均分", true},
        {"sharing in 认识平均分", u"把12个桃平均分给3只小猴，每只小猴分到（　　）个。", u"4", u"认识平均分", false},
        {"two-digit factor in 三位数乘一位数", u"33×7＝（　　）", u"231", u"三位数乘一位数的笔算", true},
        {"three-digit factor", u"174×7＝（　　）", u"1218", u"三位数乘一位数的笔算", false},
        {"whole divisor in 一个数除以小数", u"3.1÷2＝（　　）", u"1.55", u"一个数除以小数", true},
        {"decimal divisor", u"9÷1.8＝（　　）", u"5", u"一个数除以小数", false},
        {"fraction × fraction in 分数与整数相乘", u"1/2×5/7＝（　　）", u"5/14", u"分数与整数相乘", true},
        {"fraction × whole number", u"7×1/6＝（　　）", u"7/6", u"分数与整数相乘", false},
        {"weighing in 比长短", u"判断：一只大象比一只小兔重。", u"√", u"比长短", true},
        {"length in 比长短", u"火车和汽车比，（　　）更长。", u"火车", u"比长短", false},
        {"zeros of a product in 笔算", u"51×8的积的末尾有（　　）个0。", u"0", u"两位数乘一位数的笔算", true},
        {"zeros of a product where they belong", u"920×4的积的末尾有（　　）个0。", u"1", u"乘数末尾有0的乘法", false},
        {"primes in 公因数和公倍数", u"20以内的质数有（　　）个。", u"8", u"公因数和公倍数", true},
        {"a proportion's property in 比例尺", u"判断：8∶5＝25∶15", u"×", u"比例尺", true},
        {"no reciprocal in 倒数的认识", u"1/7×5/7＝（　　）", u"5/49", u"倒数的认识", true},
        {"a reciprocal", u"5的倒数是（　　）。", u"1/5", u"倒数的认识", false},
        {"numbers beyond a thousand in 认识千以内的数", u"判断：1146读作一千一百四十六。", u"√", u"认识千以内的数", true},
        {"a number within a thousand", u"305读作（　　）。", u"三百零五", u"认识千以内的数", false},
        {"units of area in 面积的含义", u"一张邮票的面积约6（　　）。", u"平方厘米", u"面积的含义", true},
        {"comparing areas in 面积的含义", u"黑板面和数学书封面比，（　　）的面积大。", u"黑板面", u"面积的含义", false},
        {"a perimeter in 圆的面积", u"一个圆的直径是6厘米，它的周长是（　　）厘米。", u"18.84", u"圆的面积", true},
        {"a difference in 小数加法", u"9.7－4.96＝（　　）", u"4.74", u"小数加法", true},
        {"亿 in 认识含有万级和个级的数", u"1亿里面有（　　）个十万。", u"1000", u"认识含有万级和个级的数", true},
        {"a parallelogram in 梯形", u"判断：平行四边形的两组对边分别平行且相等。", u"√", u"梯形", true},
        {"no circle in a pattern of circles", u"图形平移后，它的形状和大小都（　　）。", u"不变", u"欣赏与设计 用圆设计图案", true},
        {"a pattern of circles", u"两个同样大的圆交叉在一起组成一个图案，这个图案有（　　）条对称轴。", u"2", u"欣赏与设计 用圆设计图案", false},
        {"垂直 in 平移与平行", u"长方形相邻的两条边互相（　　）。", u"垂直", u"平移与平行 平行 平行线", true},
        {"no decimal in 小数乘整数", u"判断：3×7＝21", u"√", u"买文具 小数乘整数", true},
        {"a length in 比多少", u"一根跳绳和一支铅笔比，（　　）更长。", u"跳绳", u"过生日 比多少 同样多", true},
        {"counts in 比多少", u"有5个杯子和3把勺子，（　　）多。", u"杯子", u"过生日 比多少 同样多", false},
        {"左右 in 前后", u"从左数小明排第2，从右数他也排第2，这一排共有（　　）人。", u"3", u"前后", true},
        {"前后 in 左右", u"判断：向后转以后，原来在你前面的东西就到了你的后面。", u"√", u"左右", true},
        {"cubes in 观察的范围", u"用4个同样的小正方体摆成一排，从正面看到（　　）个正方形。", u"4", u"观察的范围", true},
        {"a blind spot in 观察的范围", u"人走近一堵高墙，墙后面看不到的区域会变（　　）。", u"大", u"观察的范围", false},
        {"a scale in 变化的量", u"在比例尺是1∶1000的平面图上，量得一段距离是8厘米，实际距离是（　　）米。", u"80", u"变化的量", true},
        {"quantities changing together", u"从家到学校的路程一定，走得越快，用的时间越（　　）。", u"短", u"变化的量", false},
        {"a clock without seconds in 认识秒", u"钟面上的时间是（　　）时。", u"3", u"1分有多长 认识秒 1分＝60秒", true},
        {"a story of the next section in 余数和除数的关系", u"14个气球，每人分6个，最多可以分给（　　）人，还剩（　　）个。", u"2，2", u"余数和除数的关系", true},
        {"a remainder against its divisor", u"除数是7，余数可能是（　　）。", u"6", u"余数和除数的关系", false},
        {"one sum in 小数加减混合运算", u"84＋15.36＝（　　）", u"99.36", u"小数加减混合运算", true},
        {"two steps in 小数加减混合运算", u"16.2－0.9＋6.3＝（　　）", u"21.6", u"小数加减混合运算", false},
        {"one step in 分数混合运算", u"一块地的1/6种蔬菜，其中3/5种白菜，白菜占这块地的（　　）。", u"1/10", u"分数混合运算", true},
        {"two steps in 分数混合运算", u"一桶油有56千克，用去了它的3/8，还剩（　　）千克。", u"35", u"分数混合运算", false},
        {"weighing in 比多少", u"跷跷板上，小熊和小猴各坐一边，小熊那边沉了下去，（　　）重。", u"小熊", u"比多少", true},
        {"how many in 比多少", u"苹果比小鱼少（　　）个。", u"1", u"比多少", false},
        {"a map without angle or distance", u"书店在公园的（　　）面。", u"西", u"位置与方向 方向和距离", true},
        {"a direction by its angle", u"北偏东20°也可以说成东偏北（　　）°。", u"70", u"位置与方向 方向和距离", false},
        {"a map without a route in 简单的路线图", u"公园在少年宫的（　　）面。", u"北", u"简单的路线图", true},
        {"a route in 简单的路线图", u"小明从家出发，先向东走200米到学校，再向北走300米到公园。公园在小明家的（　　）面。", u"东北", u"简单的路线图", false},
        {"degrees worked out in 角的分类", u"∠1和∠2合起来是一个平角，∠1＝65°，∠2＝（　　）°。", u"115", u"角的分类", true},
        {"a kind of angle in 角的分类", u"30°的角是（　　）。", u"锐角", u"角的分类", false},
        {"a circle fact in 扇形", u"在同一个圆里，直径是半径的（　　）倍。", u"2", u"扇形", true},
        {"a sector's angle", u"把一个圆平均分成8份，每份的圆心角是（　　）°。", u"45", u"扇形", false},
        {"the point moved alone in 小数乘小数", u"把4.1的小数点向右移动两位，得到（　　）。", u"410", u"小数乘小数", true},
        {"a decimal times a decimal", u"1.2×0.5＝（　　）", u"0.6", u"小数乘小数", false},
        {"a circle fact in 扇形统计图", u"在同一个圆里，直径是半径的（　　）倍。", u"2", u"扇形统计图", true},
        {"a pie chart read", u"从扇形统计图看，伙食占总数的（　　）%。", u"35", u"扇形统计图", false},
        {"a plain division in 商不变的规律", u"有194个零件，每11个装一盒，最多能装满（　　）盒。", u"17", u"商不变的规律", true},
        {"dividend and divisor changed together", u"已知902÷82＝11，那么1804÷164＝（　　）。", u"11", u"商不变的规律", false},
        {"a whole number's part in 分数乘分数", u"一根绳子长32米，用去了它的3/4，用去了（　　）米。", u"24", u"分数乘分数", true},
        {"a fraction of a fraction", u"一根绳子长5/8米，用去了它的4/5，用去了（　　）米。", u"1/2", u"分数乘分数", false},
        {"a comparison in 数一数", u"在（　　）里填上“＞”“＜”或“＝”：108（　　）136", u"＜", u"数一数", true},
        {"counting in 数一数", u"5个百、7个十组成的数是（　　）。", u"570", u"数一数", false},
        {"a likelihood compared in 不确定性", u"盒子里有3个红球、5个白球，任意摸出一个，摸到（　　）球的可能性大。", u"白", u"不确定性", true},
        {"a one-step story in 分数加减混合运算", u"一桶水，上午用去3/8，下午用去2/7，一天一共用去这桶水的（　　）。", u"37/56", u"分数加减混合运算", true},
        {"a two-step story in 分数加减混合运算", u"一桶水，上午用去3/8，下午用去2/7，还剩这桶水的（　　）。", u"19/56", u"分数加减混合运算", false},
        {"might or might not in 不确定性", u"盒子里有3个红球和1个白球，任意摸出一个，（　　）是红球。", u"可能", u"不确定性", false},
    };
    for (const auto &c : cases) {
        BankRow row;
        // The row's kind follows its text: a stem opening with 判断 becomes TrueFalse and any other
        // stem FillIn, so each case is checked as the kind of question it reads as.
        row.type = QString::fromUtf16(c.text).startsWith(QStringLiteral("判断")) ? TrueFalse : FillIn;
        row.text = QString::fromUtf16(c.text);
        row.answer = QString::fromUtf16(c.answer);
        // Everything the catalogue could have taught by then, the section itself included, so only
        // the section's own limits speak.
        const QString taught = QStringLiteral("认识10以内的数 认识100以内 认识万以内的数 分数 小数 厘米和米 千克和克 分米和毫米 倒数 比例尺 百分数 ")
                               + QString::fromUtf16(c.section);
        // The section goes in twice, once as the section whose limits apply and once at the end of
        // taught, so a section is never counted as untaught against itself.
        const QStringList faults = scopeFaults(row, QString::fromUtf16(c.section), taught);
        // Only emptiness is compared, so any fault satisfies a refused case; the joined messages
        // are printed on failure to show which rule fired, or that none did.
        EXPECT_EQ(!faults.isEmpty(), c.refused) << c.name << ": " << faults.join(QStringLiteral("; ")).toStdString();
    }
}

// A section of the commutative laws does not work by the associative ones; the hint tells which
// law a question practises.
TEST(BankOwnIdeas, CommutativeSectionsLeaveTheAssociativeLaws)
{
    // Both cases share the same question and answer and differ only in the hint stored in note, so
    // the outcome rests on the note alone.
    const struct
    {
        const char16_t *hint;
        bool refused;
    } cases[] = {{u"用加法结合律，先算17＋83＝100。", true}, {u"交换加数的位置，和不变。", false}};
    for (const auto &c : cases) {
        BankRow row;
        row.type = FillIn;
        row.text = QStringLiteral("893＋17＋83＝（　　）");
        row.answer = QStringLiteral("993");
        row.note = QString::fromUtf16(c.hint);
        // Here taught holds just the unit and the section, which is narrower than the catalogue
        // list used in the first test.
        const QStringList faults = scopeFaults(row, QStringLiteral("加法交换律和乘法交换律"), QStringLiteral("运算律 加法交换律和乘法交换律"));
        // The search is for the word "associative" in the joined faults. A refused case must name
        // that rule, and an accepted case may still carry faults of other kinds as long as none
        // mentions it.
        EXPECT_EQ(faults.join(u' ').contains(QStringLiteral("associative")), c.refused) << faults.join(u' ').toStdString();
    }
}

// Generators given a section's name and the catalogue's words for its idea write questions of that
// idea only: the numbers, the operation and the kind of question the section teaches.
TEST(BankOwnIdeas, GeneratorsFollowTheSectionsIdea)
{
    // Each entry names a volume, a generator key and two patterns: needs must match every valid
    // fact, and forbidden must match none.
    const struct
    {
        int volume;
        const char *topic;
        const char16_t *section;  // the name followed by the idea words, as the builder passes it
        const char16_t *needs;    // every question holds a match
        // A forbidden pattern of ^$ matches only an empty string. Stem, space and answer are never
        // empty together, so such an entry checks needs alone.
        const char16_t *forbidden;
    } sections[] = {
        {1, "count", u"认识6～9", u"[6-9]", u"(?<!\\d)(10|[0-5])(?!\\d)"},
        {1, "count", u"认识0和10", u"0", u"(?<!\\d)[2-8](?!\\d)"},
        {1, "addsub", u"6、7的加减法", u"[67]", u"(?<!\\d)([89]|\\d\\d)(?!\\d)"},
        {1, "moreless", u"比长短", u"长|短", u"多|少|高|矮"},
        {1, "moreless", u"比高矮", u"高|矮|塔", u"多|少|短|轻|重"},
        {1, "split", u"10的分与合", u"10", u"^$"},
        {2, "tens", u"数的组成", u"个十|十位", u"＞|＜|相邻|数轴"},
        {2, "tens", u"读数和写数", u"读作|写作|组成", u"＞|＜|相邻|数轴"},
        {3, "timestable", u"1～4的乘法口诀", u"[1-4]", u"(?<!\\d)[5-9]\\s*×|×\\s*[5-9](?!\\d)|(?<!\\d)[5-9]个|个[5-9]相加|(?<!\\d)[5-9](盘|排)|每(盘|排|组)[5-9](?!\\d)"},
        {3, "timestable", u"乘法的初步认识", u"相加|一共|乘法算式", u"口诀"},
        {3, "timestable", u"乘加　乘减 1～6的乘法口诀", u"×|盘|个|相加|口诀", u"^$"},
        {3, "dividetable", u"认识平均分", u"平均分|里面有|装", u"÷"},
        {4, "directions", u"认识东、南、西、北", u"[东南西北]", u"东北|东南|西北|西南"},
        {4, "bignum", u"认识千以内的数", u"\\d", u"(?<!\\d)(?!1000(?!\\d))\\d{4,}"},
        {6, "fracintro", u"一个整体的几分之一", u"这些|这盒", u"涂色|图形|蛋糕"},
        {6, "fracintro", u"求一个数的几分之几是多少", u"\\d+/\\d+", u"涂色|蛋糕"},
        {6, "multiply", u"估算", u"≈|大约|位数|够|估一估", u"^$"},
        {7, "possibility", u"可能性 一定 可能 不可能", u"一定|可能", u"可能性"},
        {7, "possibility", u"可能性的大小", u"可能性", u"[^能]是红球"},
        {10, "factors", u"因数和倍数", u"因数|倍数", u"质数|合数|奇数|偶数|公"},
        {10, "factors", u"公因数和公倍数", u"公因数|公倍数|既是", u"质数|奇数|偶数|个位"},
        {10, "fracmeaning", u"分数的意义 分数单位 分数与除法", u"/|÷|分数单位|单位“1”", u"化成整数|最简|＞|＜"},
        {10, "equation", u"等式与方程", u"x|方程|等式", u"岁|千米|元|用含有字母"},
        {10, "fracmeaning", u"分数和小数的互化", u"化成(分数|小数)|写成小数|相等的是|\\d\\.\\d+\\{\\}\\d+/\\d", u"最简|分数单位|通分|饼"},
        {11, "ratio", u"比的意义", u"比|前项|后项", u"分给|最简|配成"},
        {11, "ratio", u"比的基本性质", u"∶", u"分给|配成|周长"},
        {11, "ratio", u"比的应用", u"分给|配成|周长|甲数", u"最简|比值"},
        {6, "areaunits", u"面积的含义 什么是面积", u"面积", u"平方"},
        {11, "percent", u"百分数的意义和读写", u"%|百分", u"的\\d+%是|折|利息"},
        {11, "percent", u"求一个数是另一个数的百分之几", u"率|占|的（|是\\d+的", u"的\\d+%是|折|利息"},
    };
    for (const auto &s : sections) {
        const QString name = QString::fromUtf16(s.section);
        // The key is read as Latin-1. An empty generator stops the whole test through ASSERT, not
        // just this entry.
        const TopicGenerator gen = topicGenerator(QString::fromLatin1(s.topic));
        ASSERT_TRUE(bool(gen)) << s.topic;
        // The context carries the volume and the section name with an empty third field.
        const TopicContext ctx{s.volume, name, QString()};
        const QRegularExpression needs(QString::fromUtf16(s.needs)), forbidden(QString::fromUtf16(s.forbidden));
        // Each section restarts from the same seed, so its draws repeat from run to run and do not
        // depend on where it sits in the table.
        Random r(20261214);
        int valid = 0;
        for (int i = 0; i < 60; ++i) {
            const Fact f = gen(r, ctx);
            // Invalid facts are skipped rather than failed; they count only against the floor
            // checked after the loop.
            if (!f.valid())
                continue;
            ++valid;
            // Stem and answer are joined so a pattern may match in either. For example, [6-9] for
            // 认识6～9 is met by an answer of 7 even when the stem shows no such digit.
            const QString all = f.stem + QLatin1Char(' ') + f.answer;
            EXPECT_TRUE(all.contains(needs)) << name.toStdString() << ": " << all.toStdString();
            EXPECT_FALSE(all.contains(forbidden)) << name.toStdString() << ": " << all.toStdString();
        }
        // At least 30 of the 60 draws must be valid, so a generator that mostly declines a section
        // cannot pass on a few facts.
        EXPECT_GE(valid, 30) << name.toStdString();
    }
}
