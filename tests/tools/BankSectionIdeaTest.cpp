/*
 * Checks, section by section, that topic generators keep to what a textbook section teaches and
 * give enough different questions. Most tests draw a fixed number of facts from a seeded Random
 * under a TopicContext of volume, section and unit, then match the stem, the answer and, where
 * taken, the wrong options against required and forbidden patterns. Distinct facts are counted by
 * stem, answer and an MD5 of the picture bytes. The first test routes each section through
 * topicsFor and cycles through the topics it returns. The remaining tests check specific shapes: a
 * zero in the quotient, patterned products, word problems and chains of signs.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

#include "TopicRouter.h"
#include "TopicSupport.h"

using namespace bank;

// Geometry and measure sections whose own generators once ran dry (so the paper was filled from
// the unit's or the volume's topics): each now draws two papers' worth of different questions of
// its own idea, and none of them reaches for what the section has not taught yet.
TEST(BankSectionIdeas, GeometryAndMeasureSectionsHaveEnoughQuestionsOfTheirOwn)
{
    // Each entry gives the volume and unit that topicsFor routes by, the section, and the two
    // patterns.
    const struct
    {
        int volume;
        const char16_t *unit;
        const char16_t *section;
        const char16_t *needs;      // every question holds one of these words
        const char16_t *forbidden;  // no question holds any of these
    } sections[] = {
        {4, u"角的初步认识", u"认识角", u"角", u"直角|锐角|钝角|°"},
        {4, u"角的初步认识", u"认识直角、锐角和钝角", u"角", u"°|度"},
        {3, u"角的初步认识", u"认识角", u"角", u"直角|锐角|钝角|°"},
        {7, u"升和毫升", u"认识升", u"升|容量", u"立方|体积|长方体|正方体|表面积"},
        {7, u"升和毫升", u"认识毫升", u"升|容量", u"立方|体积|长方体|正方体"},
        {12, u"圆柱和圆锥", u"圆柱的认识", u"圆柱|旋转", u"体积|表面积|圆锥"},
        {12, u"圆柱和圆锥", u"圆柱的体积", u"圆柱", u"圆锥|表面积"},
        {12, u"圆柱与圆锥", u"面的旋转", u"圆柱|圆锥|球", u"对称|平移|体积|表面积"},
        {2, u"有趣的图形", u"动手做（二）", u"形|小棒|七巧板|面|边", u"周长|面积|°"},
        {11, u"长方体和正方体", u"长方体和正方体的展开图", u"展开|剪开", u"表面积|体积"},
        {10, u"长方体（一）", u"展开与折叠", u"展开|剪开", u"表面积|体积"},
        {1, u"认识图形（一）", u"认识图形（一）", u"体|球|滚|圆|面", u"棱|顶点"},
        {3, u"观察物体（一）", u"观察物体", u"看|拍|面", u"°"},
        {1, u"位置", u"前后", u"前|后", u"上|下|右"},
        {1, u"位置", u"左右", u"左|右", u"上|下|前|后"},
        {1, u"认位置", u"上下", u"上|下", u"左|右|前|后"},
        {11, u"圆", u"圆的面积", u"圆|π|半径|直径", u"三角形|平行四边形|梯形"},
        {9, u"组合图形的面积", u"组合图形的面积", u"长方形|三角形", u"等底等高|平行四边形"},
        {9, u"多边形的面积", u"平行四边形的面积", u"平行四边形", u"三角形|梯形"},
        {5, u"时、分、秒", u"秒的认识", u"秒", u"钟面上的时间|钟面上表示"},
        {4, u"时、分、秒", u"认识秒", u"秒", u"钟面上的时间|钟面上表示"},
        {9, u"小数乘法", u"整数乘法运算定律推广到小数", u"\\d\\.\\d", u"÷"},
    };
    for (const auto &s : sections) {
        const QString name = QString::fromUtf16(s.section);
        // topicsFor must report that it matched by section name, so a case that would pass only
        // through a unit- or volume-level match fails here.
        const TopicChoice choice = topicsFor(s.volume, QString::fromUtf16(s.unit), name);
        ASSERT_EQ(choice.matchedBy, QStringLiteral("section")) << name.toStdString();
        const TopicContext ctx{s.volume, name, QString::fromUtf16(s.unit)};
        const QRegularExpression needs(QString::fromUtf16(s.needs)), forbidden(QString::fromUtf16(s.forbidden));
        Random r(20261214);
        QSet<QString> distinct;
        // As many draws as a section spends on its own topics before it would borrow.
        for (int i = 0; i < 80; ++i) {
            // The index modulo the topic count cycles through the chosen topics; with two topics
            // the draws alternate 0, 1, 0, 1, and each topic gets 40 of the 80 draws.
            const TopicGenerator gen = topicGenerator(choice.topics.at(i % choice.topics.size()));
            ASSERT_TRUE(bool(gen));
            const Fact f = gen(r, ctx);
            if (!f.valid())
                continue;
            // Wrong options are searched as well, so a distractor that reaches for an untaught
            // idea fails the section too.
            const QString all = f.stem + QLatin1Char(' ') + f.answer + QLatin1Char(' ') + f.wrong.join(QLatin1Char(' '));
            EXPECT_TRUE(all.contains(needs)) << name.toStdString() << ": " << f.stem.toStdString();
            EXPECT_FALSE(all.contains(forbidden)) << name.toStdString() << ": " << all.toStdString();
            // The picture hash makes two facts with the same words but different pictures count as
            // distinct; every fact without picture bytes shares one hash.
            distinct.insert(f.stem + QLatin1Char('|') + f.answer + QLatin1Char('|')
                            + QString::fromLatin1(QCryptographicHash::hash(f.picture, QCryptographicHash::Md5).toHex()));
        }
        // At least 14 distinct facts out of 80 draws.
        EXPECT_GE(distinct.size(), 14) << name.toStdString();
    }
}

// Division with a zero in the quotient: the dividends stay within three digits, and the quotient
// has its zero where the section's name puts it.
TEST(BankSectionIdeas, ZeroInTheQuotientKeepsToThreeDigitDividends)
{
    const TopicGenerator divide = topicGenerator(QStringLiteral("divide"));
    ASSERT_TRUE(bool(divide));
    // longNumber is any run of four or more digits, so any number of 1000 or more in the stem or
    // answer fails.
    const QRegularExpression written(QStringLiteral("(\\d+)÷(\\d+)")), longNumber(QStringLiteral("\\d{4,}"));
    for (const char16_t *section : {u"商中间有0", u"商末尾有0"}) {
        // The pointer is compared through u16string_view, which compares characters, so the result
        // does not rest on whether the two literals share an address.
        const bool middle = section == std::u16string_view(u"商中间有0");
        const TopicContext ctx{6, QString::fromUtf16(section), QStringLiteral("除法")};
        Random r(7);
        int asked = 0;
        for (int i = 0; i < 300; ++i) {
            const Fact f = divide(r, ctx);
            if (!f.valid())
                continue;
            // Every valid fact is checked, including ones with no written division.
            EXPECT_FALSE((f.stem + QLatin1Char(' ') + f.answer).contains(longNumber)) << f.stem.toStdString() << " " << f.answer.toStdString();
            const auto m = written.match(f.stem);
            // The captures are read before hasMatch is checked. On no match they are empty and
            // convert to 0, and the next line discards that case.
            const long long a = m.captured(1).toLongLong(), b = m.captured(2).toLongLong();
            // Only exact divisions are counted: a fact with a remainder, a zero divisor or no
            // written division is skipped.
            if (!m.hasMatch() || b == 0 || a % b)
                continue;
            ++asked;
            const QString q = QString::number(a / b);
            // For the middle section the quotient must have three digits with 0 in the tens place
            // and not in the ones place: 408 passes, while 400 and 48 fail. For the end section
            // any quotient ending in 0 passes.
            if (middle)
                EXPECT_TRUE(q.size() == 3 && q.at(1) == QLatin1Char('0') && q.at(2) != QLatin1Char('0')) << f.stem.toStdString();
            else
                EXPECT_TRUE(q.endsWith(QLatin1Char('0'))) << f.stem.toStdString();
        }
        // At least one exact division must have been checked, so the section cannot pass on skips
        // alone.
        EXPECT_GT(asked, 0) << QString::fromUtf16(section).toStdString();
    }
}

// "有趣的算式" continues a run of products with a pattern; it never falls back to a plain product.
TEST(BankSectionIdeas, InterestingProductsContinueTheirPattern)
{
    const TopicGenerator multiply = topicGenerator(QStringLiteral("multiply"));
    ASSERT_TRUE(bool(multiply));
    const TopicContext ctx{7, QStringLiteral("有趣的算式"), QStringLiteral("乘法")};
    Random r(11);
    QSet<QString> stems;
    for (int i = 0; i < 60; ++i) {
        const Fact f = multiply(r, ctx);
        // Unlike the other loops here, every draw must be valid.
        ASSERT_TRUE(f.valid());
        EXPECT_TRUE(f.stem.startsWith(QStringLiteral("找规律："))) << f.stem.toStdString();
        // The answer must never appear among the wrong options.
        EXPECT_FALSE(f.wrong.contains(f.answer)) << f.stem.toStdString();
        stems.insert(f.stem);
    }
    // At least 10 different stems across the 60 draws.
    EXPECT_GE(stems.size(), 10);
}

// A 解决问题 section of sums, differences, products and quotients asks stories, never a bare
// computation or a sentence about the terms.
TEST(BankSectionIdeas, WordProblemSectionsTellStories)
{
    const struct
    {
        int volume;
        const char16_t *unit;
        const char16_t *topic;
    } cases[] = {{1, u"20以内的进位加法", u"add"}, {2, u"20以内的退位减法", u"sub"}, {5, u"多位数乘一位数", u"multiply"}, {6, u"除数是一位数的除法", u"divide"}};
    const QRegularExpression bare(QStringLiteral("^(判断：)?[\\d.（）{}]+[＋－×÷]|加数是|减数是|因数是|除数是"));
    for (const auto &k : cases) {
        const TopicGenerator gen = topicGenerator(QString::fromUtf16(k.topic));
        ASSERT_TRUE(bool(gen));
        // The section is 解决问题 in every case; only the volume, the unit and the generator change.
        const TopicContext ctx{k.volume, QStringLiteral("解决问题"), QString::fromUtf16(k.unit)};
        Random r(3);
        for (int i = 0; i < 60; ++i) {
            const Fact f = gen(r, ctx);
            // Invalid facts are skipped, and there is no floor on how many must be valid.
            if (f.valid()) {
                EXPECT_FALSE(f.stem.contains(bare)) << QString::fromUtf16(k.topic).toStdString() << ": " << f.stem.toStdString();
            }
        }
    }
}

// Sections that share a unit each keep to their own idea: the generator reads the section's name
// (with the idea words the catalogue adds) and asks nothing that belongs to a sibling section or
// to a later unit. Every fact holds one of `needs` and none of `forbidden`, and the section gets
// enough different facts for two papers.
TEST(BankSectionIdeas, SiblingSectionsKeepTheirOwnIdea)
{
    // Like the first test, but with a single generator named per entry and no routing step, and
    // with a minimum distinct count of its own for each entry.
    const struct
    {
        int volume;
        const char16_t *unit;
        const char16_t *section;
        const char16_t *topic;
        const char16_t *needs;
        const char16_t *forbidden;
        // The fewest distinct facts, by stem, answer and picture hash, that the 80 draws must
        // yield.
        int distinct;
    } sections[] = {
        // Counting 1～5 says the numbers in order, compares nothing and never shows a 6.
        {1, u"1～5的认识和加减法", u"1～5的认识 数的顺序", u"count", u"数一数|顺序|相邻|图中", u"[＞＜]|(?<!\\d)([06-9]|\\d\\d)(?!\\d)", 10},
        {1, u"1～5的认识和加减法", u"0", u"zero", u"0", u"(?<!\\d)([6-9]|\\d\\d)(?!\\d)", 10},
        {2, u"100以内数的认识", u"数数　数的组成", u"tens", u"十|个一|按规律|数轴|相邻", u"[＞＜]|比较", 14},
        {3, u"长度单位", u"认识厘米", u"length", u"厘米", u"(?<!厘)米", 10},
        {3, u"表内乘法（一）", u"乘法的初步认识", u"timestable", u"相加|每|一共|乘法算式", u"口诀|×\\{\\}＝", 10},
        {3, u"表内乘法（一）", u"2、3、4的乘法口诀", u"timestable", u"×|个|每|口诀", u"(?<!\\d)[5-9]\\s*×|×\\s*[5-9](?!\\d)|[5-9]个|每\\S{0,2}[5-9]", 10},
        {3, u"表内乘法（一）", u"乘加　乘减", u"timestable", u"[＋－]|又拿来|吃了", u"口诀", 14},
        {3, u"数学广角——搭配（一）", u"简单的排列", u"combos", u"卡片|排|班长|贺卡", u"握手|穿法|比赛", 10},
        {6, u"数学广角——搭配（二）", u"组合", u"combos", u"握|穿法|比赛", u"卡片|排法|班长", 10},
        {4, u"数学广角——推理", u"推理", u"pattern", u"拿的是|最[高矮]", u"找规律|\\d", 14},
        {4, u"万以内数的认识", u"1000以内数的认识", u"bignum", u"\\d", u"\\d{4}|千", 14},
        {4, u"表内除法（一）", u"除法的初步认识", u"dividetable", u"平均分|每|里面有", u"口诀", 14},
        {7, u"大数的认识", u"亿以上数的认识", u"bignum", u"亿|\\d{9}", u"万(?!亿)", 14},
        {5, u"分数的初步认识", u"分数的简单应用", u"fracintro", u"个|张|米", u"涂色|里面有|合起来", 14},
        {5, u"分数的初步认识", u"分数的简单计算", u"fracintro", u"[＋－]|里面有|合起来|涂色|分成", u"[＞＜]", 14},
        {5, u"长方形和正方形", u"四边形", u"plane", u"四边形|长方形|正方形", u"梯形|周长|面积", 8},
        {6, u"位置与方向（一）", u"认识东、南、西、北", u"directions", u"面", u"东北|西北|东南|西南", 10},
        {6, u"小数的初步认识", u"认识小数", u"decintro", u"\\d\\.\\d|小数", u"[＋－]", 14},
        {6, u"小数的初步认识", u"简单的小数加、减法", u"decintro", u"[＋－]|一共|贵|找回", u"[＞＜]", 14},
        {6, u"年、月、日", u"24时计时法", u"calendar", u"时", u"季度|平年|闰年|\\d日", 10},
        {7, u"三位数乘两位数", u"积的变化规律", u"multiply", u"积|×", u"末尾有", 14},
        {7, u"除数是两位数的除法", u"商的变化规律", u"divide", u"商|÷", u"末尾有|试商", 14},
        {7, u"数学广角——优化", u"烙饼问题", u"optimise", u"烙|煎", u"茶|接水", 10},
        {7, u"数学广角——优化", u"沏茶问题", u"optimise", u"茶|接水", u"烙|煎", 10},
        {8, u"四则运算", u"加、减法的意义和各部分间的关系", u"add", u"加数|和|＋", u"河里|苹果|写了", 14},
        {9, u"小数乘法", u"积的近似数", u"decmul", u"保留|约|位小数", u"小数点向|＞|＜", 14},
        {9, u"小数除法", u"一个数除以小数 除数是小数的除法", u"decdiv", u"÷|千克|剪", u"÷\\s*\\d+(?![\\d.])|买了\\d+千克", 14},
        {9, u"小数除法", u"除数是整数的小数除法", u"decdiv", u"÷|千克|彩带", u"÷\\s*\\d+\\.\\d|买了\\d+\\.\\d+千克|循环|最多|至少", 14},
        {9, u"小数除法", u"商的近似数", u"decdiv", u"约是", u"最多|至少", 14},
        {10, u"分数的意义和性质", u"分数的意义", u"fracmeaning", u"分|/|÷", u"最简|通分|化成整数|[＞＜]", 14},
        {10, u"因数与倍数", u"因数和倍数", u"factors", u"因数|倍数", u"质数|合数|奇数|偶数|公因数|公倍数|个位上", 14},
        {10, u"分数的意义和性质", u"分数和小数的互化", u"fracmeaning", u"小数|分数|\\d\\.\\d", u"最简分数|化成整数|通分|分数单位", 14},
        {11, u"分数除法", u"倒数的认识", u"fracarith", u"倒数|＝1", u"\\d/\\d+÷|÷\\s*\\d+/", 10},
        {11, u"百分数（一）", u"百分数的意义和写法", u"percent", u"%|百分之", u"的\\d+%是|化成百分数|\\d\\.\\d+＝", 14},
        {2, u"认识人民币", u"认识人民币", u"money", u"元|角|分", u"付了|找回|一共要", 10},
        {11, u"圆", u"圆的面积", u"circle", u"面积", u"周长", 14},
        {10, u"因数与倍数", u"2、5、3的倍数的特征", u"factors", u"倍数|奇数|偶数", u"因数|质数", 14},
        {11, u"比", u"比的意义", u"ratio", u"比|前项|后项", u"最简|分给|＝\\d+∶", 14},
        {11, u"比", u"比的基本性质", u"ratio", u"∶", u"分给|一共", 14},
        {11, u"比", u"比的应用", u"ratio", u"分给|一共|分到|周长", u"最简|比值", 14},
    };
    for (const auto &s : sections) {
        const QString name = QString::fromUtf16(s.section);
        const TopicGenerator gen = topicGenerator(QString::fromUtf16(s.topic));
        ASSERT_TRUE(bool(gen)) << name.toStdString();
        const TopicContext ctx{s.volume, name, QString::fromUtf16(s.unit)};
        const QRegularExpression needs(QString::fromUtf16(s.needs)), forbidden(QString::fromUtf16(s.forbidden));
        Random r(20261214);
        QSet<QString> distinct;
        for (int i = 0; i < 80; ++i) {
            const Fact f = gen(r, ctx);
            if (!f.valid())
                continue;
            const QString all = f.stem + QLatin1Char(' ') + f.answer + QLatin1Char(' ') + f.wrong.join(QLatin1Char(' '));
            EXPECT_TRUE(all.contains(needs)) << name.toStdString() << ": " << all.toStdString();
            EXPECT_FALSE(all.contains(forbidden)) << name.toStdString() << ": " << all.toStdString();
            // The answer must never appear among the wrong options.
            EXPECT_FALSE(f.wrong.contains(f.answer)) << name.toStdString() << ": " << f.stem.toStdString();
            distinct.insert(f.stem + QLatin1Char('|') + f.answer + QLatin1Char('|')
                            + QString::fromLatin1(QCryptographicHash::hash(f.picture, QCryptographicHash::Md5).toHex()));
        }
        EXPECT_GE(distinct.size(), s.distinct) << name.toStdString();
    }
}

// "连加　连减" asks both chains, "加减混合" mixes the signs in every question.
TEST(BankSectionIdeas, ChainsFollowTheirSectionsSigns)
{
    const TopicGenerator chain = topicGenerator(QStringLiteral("chain"));
    ASSERT_TRUE(bool(chain));
    // mixed also matches two plus signs or two minus signs in a row, so the check on the 加减混合
    // facts rules out both pure chains separately.
    const QRegularExpression plusPlus(QStringLiteral("\\d＋\\d+＋\\d")), minusMinus(QStringLiteral("\\d－\\d+－\\d")),
        mixed(QStringLiteral("\\d[＋－]\\d+[＋－]\\d"));
    Random r(5);
    int plus = 0, minus = 0;
    for (int i = 0; i < 60; ++i) {
        const Fact f = chain(r, TopicContext{1, QStringLiteral("连加　连减"), QStringLiteral("6～10的认识和加减法")});
        // The bool from contains adds 0 or 1 to the count.
        plus += f.stem.contains(plusPlus);
        minus += f.stem.contains(minusMinus);
        const Fact g = chain(r, TopicContext{1, QStringLiteral("加减混合"), QStringLiteral("6～10的认识和加减法")});
        EXPECT_TRUE(g.stem.contains(mixed) && !g.stem.contains(plusPlus) && !g.stem.contains(minusMinus)) << g.stem.toStdString();
    }
    // Each kind of chain must appear in more than 10 of the 60 draws, so a section that only adds,
    // or only subtracts, fails.
    EXPECT_GT(plus, 10);
    EXPECT_GT(minus, 10);
}
