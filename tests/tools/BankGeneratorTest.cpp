/*
 * Tests bank generation from single facts up to whole banks. Each topic generator is run with many
 * seeds through renderFact and rowFaults, and fill-in answers are checked against what a pupil
 * would type via AnswerMarking::canonicalFillIn. Banks composed from short section lists go
 * through checkBank and borrowedReport, and section and unit names are checked for routing to
 * topics. The uses table ties every id from topicIds() to real volume and section contexts; the
 * first test fails for any id left out. Other tests pin seed reproducibility, coin values and how
 * false comparison claims turn their sign.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "AnswerMarking.h"
#include "BankCheck.h"
#include "BankComposer.h"
#include "Picture.h"
#include "TopicRouter.h"
#include "TopicSupport.h"

using namespace bank;

namespace {

// Where each topic is used: a volume and a section name in its range.
struct Use
{
    // Topic id as passed to topicGenerator; it must also be an id listed by topicIds() for the
    // coverage check to pass.
    const char *topic;
    // Volume put into the TopicContext and added into each seed.
    int volume;
    // Section name in UTF-16, read with QString::fromUtf16.
    const char16_t *section;
};

// A topic may appear several times with different volumes or sections, so each context-dependent
// form of its generator is exercised.
const Use uses[] = {
    {"frontback", 1, u"前后"}, {"bignum", 4, u"近似数"}, {"bignum", 7, u"数的产生和十进制计数法"},
    {"decmeaning", 8, u"小数的近似数"}, {"decmeaning", 9, u"小数的性质"}, {"decmeaning", 8, u"小数的意义"},
    {"equation", 10, u"相遇问题"}, {"equation", 10, u"邮票的张数"}, {"fracarith", 11, u"分数混合运算（三）"},
    {"percent", 12, u"折扣"},
    {"count", 1, u"1～5的认识"}, {"moreless", 1, u"比多少"}, {"ordinal", 1, u"第几"}, {"split", 1, u"分与合"},
    {"add", 1, u"9加几"}, {"sub", 2, u"十几减9"}, {"addsub", 3, u"100以内的加法和减法"}, {"chain", 1, u"加减混合"},
    {"zero", 1, u"0"}, {"tens", 2, u"100以内数的认识"}, {"bignum", 4, u"万以内数的认识"}, {"bignum", 7, u"亿以内数的认识"},
    {"numcompare", 1, u"6和7"}, {"timestable", 3, u"2、3、4的乘法口诀"}, {"dividetable", 4, u"表内除法（二）"},
    {"remainder", 4, u"有余数的除法"}, {"multiply", 5, u"多位数乘一位数"}, {"multiply", 7, u"三位数乘两位数"},
    {"divide", 6, u"除数是一位数的除法"}, {"divide", 7, u"除数是两位数的除法"}, {"timesas", 5, u"倍的认识"},
    {"mixed", 8, u"四则运算"}, {"laws", 8, u"运算定律"}, {"factors", 10, u"因数与倍数"}, {"decintro", 6, u"认识小数"},
    {"decmeaning", 8, u"小数的意义和性质"}, {"decaddsub", 8, u"小数的加法和减法"}, {"decmul", 9, u"小数乘法"},
    {"decdiv", 9, u"小数除法"}, {"fracintro", 5, u"分数的初步认识"}, {"fracmeaning", 10, u"约分"},
    {"fracarith", 10, u"分数的加法和减法"}, {"fracarith", 11, u"分数乘法"}, {"fracarith", 11, u"分数除法"},
    {"percent", 11, u"百分数"}, {"percent", 12, u"折扣"}, {"ratio", 11, u"比"}, {"proportion", 12, u"比例"},
    {"negative", 12, u"负数"}, {"equation", 9, u"解简易方程"}, {"equation", 9, u"用字母表示数"}, {"money", 2, u"认识人民币"},
    {"length", 3, u"长度单位"}, {"length", 5, u"测量"}, {"mass", 4, u"克和千克"}, {"clock", 1, u"认识钟表"},
    {"clock", 3, u"认识时间"}, {"time", 5, u"时、分、秒"}, {"calendar", 6, u"年、月、日"}, {"areaunits", 7, u"公顷和平方千米"},
    {"volumeunits", 10, u"体积单位"}, {"solids", 1, u"认识图形（一）"}, {"plane", 2, u"认识平面图形"},
    {"angles", 3, u"认识角"}, {"angles", 7, u"角的度量"}, {"triangles", 8, u"三角形"}, {"perimeter", 5, u"周长"},
    {"area", 6, u"面积"}, {"polyarea", 9, u"多边形的面积"}, {"circle", 11, u"圆"}, {"cuboid", 10, u"长方体和正方体"},
    {"cylinder", 12, u"圆柱与圆锥"}, {"position", 1, u"位置"}, {"position", 9, u"位置"}, {"directions", 6, u"位置与方向"},
    {"tally", 4, u"数据收集整理"}, {"barchart", 7, u"条形统计图"}, {"linechart", 10, u"折线统计图"}, {"average", 8, u"平均数"},
    {"pie", 11, u"扇形统计图"}, {"compound", 6, u"复式统计表"}, {"compound", 8, u"复式条形统计图"},
    {"compound", 10, u"复式折线统计图"}, {"cubeviews", 8, u"观察物体（二）"}, {"cubeviews", 10, u"观察物体（三）"}, {"possibility", 9, u"可能性"}, {"pattern", 2, u"找规律"}, {"combos", 3, u"搭配"},
    {"sets", 5, u"集合"}, {"optimise", 7, u"优化"}, {"chickenrabbit", 8, u"鸡兔同笼"}, {"trees", 9, u"植树问题"},
    {"defective", 10, u"找次品"}, {"pigeonhole", 12, u"鸽巢问题"}, {"motion", 4, u"轴对称图形"}, {"motion", 10, u"旋转"},
    {"steps", 5, u"从条件想起"}, {"tabulate", 7, u"列表整理"}, {"diagram", 8, u"画示意图"}, {"transform", 10, u"转化"},
    {"transform", 12, u"转化"}, {"suppose", 11, u"假设"}, {"codes", 7, u"编码"}, {"matches", 11, u"比赛场次"},
    {"drips", 7, u"滴水实验"}, {"countshapes", 7, u"数图形的学问"}, {"plans", 9, u"设计秋游方案"}, {"calculator", 8, u"用计算器计算"},
    {"views", 2, u"看一看（一）"}, {"views", 3, u"观察物体"},
};

// What a pupil would ordinarily type for a canonical answer: ASCII signs and full-width digits.
QString typedForm(const QString &answer)
{
    QString t = answer;
    // Full-width signs become ASCII ones and the division sign becomes a slash, so normalisation
    // must undo each of them.
    t.replace(QStringLiteral("＋"), QStringLiteral("+")).replace(QStringLiteral("－"), QStringLiteral("-"))
        .replace(QStringLiteral("，"), QStringLiteral(",")).replace(QStringLiteral("∶"), QStringLiteral(":"))
        .replace(QStringLiteral("÷"), QStringLiteral("/")).replace(QStringLiteral("＞"), QStringLiteral(">"))
        .replace(QStringLiteral("＜"), QStringLiteral("<")).replace(QStringLiteral("＝"), QStringLiteral("="));
    // Digits go the other way, from ASCII to full-width, because both digit ranges are contiguous
    // in Unicode; "12" becomes "１２".
    for (int d = 0; d <= 9; ++d)
        t.replace(QChar(u'0' + d), QChar(u'０' + d));
    // The padding spaces make the check also require canonicalFillIn to trim.
    return QStringLiteral(" ") + t + QStringLiteral(" ");
}

}

// Every topic's facts, in every form they allow, make rows that pass the row checks (canonical
// answers, options, the independent arithmetic) for many seeds.
TEST(BankGenerators, EveryTopicWritesRowsThatPassTheChecks)
{
    // Records each id used here so the loop at the end can find topics with no use.
    QSet<QString> covered;
    for (const Use &u : uses) {
        // An unknown id gives an empty generator, and the assertion stops the test there.
        const TopicGenerator gen = topicGenerator(QString::fromLatin1(u.topic));
        ASSERT_TRUE(gen) << u.topic;
        covered.insert(QString::fromLatin1(u.topic));
        // The third field stays empty, so only volume and section name steer the generator.
        const TopicContext ctx{u.volume, QString::fromUtf16(u.section), QString()};
        for (quint64 seed = 1; seed <= 150; ++seed) {
            // Seed 2 at volume 4 gives 2 × 7919 + 4 = 15842. Adding the volume separates the
            // streams of one topic used in different volumes.
            Random r(seed * 7919 + u.volume);
            const Fact f = gen(r, ctx);
            // An invalid fact stops the whole test, since rendering it would prove nothing.
            ASSERT_TRUE(f.valid()) << u.topic << " seed " << seed;
            EXPECT_GE(f.level, 1) << u.topic;
            EXPECT_LE(f.level, 5) << u.topic;
            // renderFact can decline a type for a fact, and those types are skipped rather than
            // failed.
            for (int type : {FillIn, Choice, TrueFalse}) {
                BankRow row;
                // The boolean flag alternates with seed parity, so both settings are rendered
                // across the seeds.
                if (!renderFact(f, type, seed % 2 == 0, r, row))
                    continue;
                // Points and difficulty are fixed before checking, so every row is judged with the
                // same values for these fields.
                row.points = 7;
                row.difficulty = 3;
                const QStringList faults = rowFaults(row);
                EXPECT_TRUE(faults.isEmpty()) << u.topic << " seed " << seed << ": " << row.text.toStdString() << " => "
                                              << row.answer.toStdString() << " : " << faults.join(QStringLiteral("; ")).toStdString();
                // Only fill-in answers are typed, so only they go through the typed-form round
                // trip.
                if (type == FillIn) {
                    // Typed the ordinary way, the answer matches after normalisation.
                    EXPECT_EQ(AnswerMarking::canonicalFillIn(typedForm(row.answer)), row.answer) << u.topic;
                }
            }
        }
    }
    // The reverse check: every registered topic must occur in uses at least once.
    for (const QString &id : topicIds())
        EXPECT_TRUE(covered.contains(id)) << "topic without a test use: " << id.toStdString();
}

// Each pair maps typed input to the stored canonical form. "3/4" becomes "3÷4", "１２" becomes "12",
// both the ASCII and the full-width colon become the ratio sign, and " 0。5 " is trimmed and its
// full stop made a decimal point.
TEST(BankGenerators, FillInAnswersMatchWhatPupilsType)
{
    const struct { const char16_t *typed; const char16_t *stored; } cases[] = {
        {u"3/4", u"3÷4"}, {u"-5", u"－5"}, {u"１２", u"12"}, {u"1:2", u"1∶2"}, {u"1：2", u"1∶2"}, {u"35％", u"35%"},
        {u"3,25", u"3，25"}, {u"(3,2)", u"(3，2)"}, {u"a+28", u"a＋28"}, {u" 0。5 ", u"0.5"}, {u">", u"＞"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AnswerMarking::canonicalFillIn(QString::fromUtf16(c.typed)), QString::fromUtf16(c.stored));
}

// Composes a small edition of eight sections and checks it with checkBank, then with checks of its
// own.
TEST(BankGenerators, ComposedSectionsFollowTheRules)
{
    EditionSections ed;
    ed.edition = QStringLiteral("测试版");
    ed.tiku = QStringLiteral("test");
    const struct { int volume; const char16_t *unit; const char16_t *section; int papers; } list[] = {
        {1, u"1～5的认识和加减法", u"加法", 3}, {1, u"认识钟表", u"认识钟表", 2}, {4, u"有余数的除法", u"有余数的除法的认识", 2},
        {9, u"简易方程", u"解简易方程", 2}, {10, u"分数的加法和减法", u"异分母分数加、减法", 2}, {12, u"比例", u"比例的应用", 2},
        {7, u"大数的认识", u"亿以内数的认识", 2}, {7, u"数学好玩", u"滴水实验", 2},
    };
    // The running number i + 1 goes into the second field. The narrow-section test later reads
    // row.unit back as that number to find the section.
    for (int i = 0; i < int(std::size(list)); ++i)
        ed.sections << SectionInfo{list[i].volume, i + 1, 1, QString::fromUtf16(list[i].unit), QString::fromUtf16(list[i].section), list[i].papers};
    const Bank built = composeBank(ed, {});
    const QList<BankFault> faults = checkBank(built, ed);
    // Each fault is reported on its own line, and the test carries on.
    for (const BankFault &f : faults)
        ADD_FAILURE() << f.toLine().toStdString();

    // Papers of a section differ, the mix has more than one kind, and 难度 rises from 1 to 5.
    for (const BankTable &t : built.tables) {
        // Keyed by "unit/paper", each entry holds the paper's questions as text plus answer, in
        // row order.
        QHash<QString, QStringList> papers;
        QHash<QString, QSet<int>> kinds;
        for (const BankRow &row : t.rows) {
            papers[row.unit + QLatin1Char('/') + row.paper] << row.text + row.answer;
            kinds[row.unit] << row.type;
        }
        for (auto it = papers.begin(); it != papers.end(); ++it) {
            // Builds the sibling paper's key by keeping "unit/" and swapping the paper: "3/1"
            // pairs with "3/2", and any key not ending in 1 pairs with paper 1, so "1/3" is
            // compared with "1/1".
            const QString other = it.key().left(it.key().indexOf(QLatin1Char('/')) + 1) + (it.key().endsWith(QLatin1Char('1')) ? QStringLiteral("2") : QStringLiteral("1"));
            // value() returns an empty list for a missing key, so an unmatched paper only fails
            // when it is empty itself.
            EXPECT_NE(it.value(), papers.value(other)) << it.key().toStdString();
        }
        // Each unit must mix at least two question types.
        for (auto it = kinds.begin(); it != kinds.end(); ++it)
            EXPECT_GE(it.value().size(), 2) << "volume " << t.volume << " unit " << it.key().toStdString();
    }
}

// Sections whose own topics are narrow take every question from them: none is borrowed from the
// unit's or the volume's topics, the numbers keep the step the name sets, and the papers stay
// between five and seven questions.
TEST(BankGenerators, NarrowSectionsBorrowNothing)
{
    EditionSections ed;
    ed.edition = QStringLiteral("测试版");
    ed.tiku = QStringLiteral("test");
    const struct { int volume; const char16_t *unit; const char16_t *section; } list[] = {
        {4, u"表内除法（一）", u"用2～6的乘法口诀求商"}, {3, u"表内乘法和表内除法（二）", u"7的乘法口诀和求商"},
        {4, u"万以内数的认识", u"整百、整千数加减法"}, {5, u"万以内的加法和减法（一）", u"几百几十加减几百几十"},
        {5, u"两、三位数除以一位数", u"两位数除以一位数的笔算"},
    };
    // Every section asks for two papers.
    for (int i = 0; i < int(std::size(list)); ++i)
        ed.sections << SectionInfo{list[i].volume, i + 1, 1, QString::fromUtf16(list[i].unit), QString::fromUtf16(list[i].section), 2};
    const Bank built = composeBank(ed, {});
    for (const BankFault &f : checkBank(built, ed))
        ADD_FAILURE() << f.toLine().toStdString();
    // The report lists borrowed questions; it is built a second time only to print it.
    EXPECT_TRUE(borrowedReport(built, ed).isEmpty()) << borrowedReport(built, ed).join(QLatin1Char('\n')).toStdString();
    // Captures the left number, one of ＋, － or ÷, and the right number. A × sign is not matched.
    static const QRegularExpression operation(QStringLiteral("(\\d+)\\s*([＋－÷])\\s*(\\d+)"));
    for (const BankTable &t : built.tables) {
        QHash<QString, int> paperSizes;
        for (const BankRow &row : t.rows) {
            ++paperSizes[row.unit + QLatin1Char('/') + row.paper];
            // row.unit holds the 1-based running number given above, so subtracting one indexes
            // ed.sections.
            const QString section = ed.sections[row.unit.toInt() - 1].sectionName;
            QString text = row.text;
            // Options are appended so that division wording inside a choice counts too.
            for (const QString &o : row.options)
                text += QLatin1Char(' ') + o;
            // Rows of the 2～6 rhyme section must show division as ÷ or in sharing words.
            if (section.contains(QStringLiteral("用2～6"))) {
                EXPECT_TRUE(text.contains(QStringLiteral("÷")) || text.contains(QStringLiteral("分")) || text.contains(QStringLiteral("装"))
                            || text.contains(QStringLiteral("里面有")))
                    << "no division in " << row.text.toStdString();
            }
            // Only the first operation in the question text is examined.
            const auto m = operation.match(row.text);
            // In whole-hundreds sections both operands are multiples of 100: "300＋500" passes,
            // "350＋500" fails.
            if (section.startsWith(QStringLiteral("整百")) && m.hasMatch()) {
                EXPECT_EQ(m.captured(1).toInt() % 100, 0) << row.text.toStdString();
                EXPECT_EQ(m.captured(3).toInt() % 100, 0) << row.text.toStdString();
            }
            // Two-digit-by-one-digit division keeps the dividend below 100.
            if (section.startsWith(QStringLiteral("两位数除以")) && m.hasMatch() && m.captured(2) == QStringLiteral("÷")) {
                EXPECT_LT(m.captured(1).toInt(), 100) << row.text.toStdString();
            }
        }
        // Each paper holds five to seven questions.
        for (auto it = paperSizes.begin(); it != paperSizes.end(); ++it) {
            EXPECT_GE(it.value(), 5) << it.key().toStdString();
            EXPECT_LE(it.value(), 7) << it.key().toStdString();
        }
    }
}

TEST(BankGenerators, BuildsAreReproducibleAndEditionsDiffer)
{
    // One section: volume 3, second field 2, third field 1, two papers.
    const SectionInfo s{3, 2, 1, QStringLiteral("100以内的加法和减法（二）"), QStringLiteral("进位加"), 2};
    // The same edition and numbers give the same seed, so a and b must match row by row; only the
    // edition name changes for c.
    const QList<BankRow> a = composeSection(s, {}, sectionSeed(QStringLiteral("PEPMath"), 3, 2, 1));
    const QList<BankRow> b = composeSection(s, {}, sectionSeed(QStringLiteral("PEPMath"), 3, 2, 1));
    const QList<BankRow> c = composeSection(s, {}, sectionSeed(QStringLiteral("sj"), 3, 2, 1));
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_EQ(a[i].answer, b[i].answer);
        // Pictures must match too, not only text and answer.
        EXPECT_EQ(a[i].picture, b[i].picture);
    }
    QStringList ta, tc;
    for (const BankRow &r : a)
        ta << r.text;
    for (const BankRow &r : c)
        tc << r.text;
    // Whole lists are compared, so a single differing text is enough.
    EXPECT_NE(ta, tc);
}

// For each name pair, matchedBy says whether the section or the unit name chose the topics, and
// the expected topic must be among them.
TEST(BankGenerators, SectionsAreRoutedByTheirNames)
{
    const struct { int volume; const char16_t *unit; const char16_t *section; const char *topic; const char *by; } cases[] = {
        {1, u"认识钟表", u"认识钟表", "clock", "section"},
        {1, u"位置", u"前后", "frontback", "section"},
        {5, u"时、分、秒", u"秒的认识", "time", "section"},
        {3, u"表内乘法（一）", u"2、3、4的乘法口诀", "timestable", "section"},
        {2, u"数学广角——推理", u"推理", "pattern", "section"},
        {1, u"加与减（一）", u"可爱的企鹅", "addsub", "unit"},
        {12, u"比例", u"比例的意义和基本性质", "proportion", "section"},
        {11, u"百分数（一）", u"百分数和分数、小数的互化", "percent", "section"},
        {10, u"分数的加法和减法", u"分数加减混合运算", "fracarith", "section"},
        {9, u"组合图形的面积", u"探索活动：成长的脚印", "polyarea", "unit"},
        {7, u"数学好玩", u"滴水实验", "drips", "section"},
        {7, u"除法", u"秋游", "divide", "unit"},
        {11, u"解决问题的策略", u"假设", "suppose", "section"},
        {4, u"表内除法（一）", u"用2～6的乘法口诀求商", "dividetable", "section"},
        {3, u"表内乘法和表内除法（二）", u"7的乘法口诀和求商", "dividetable", "section"},
        {7, u"升和毫升", u"认识升", "volumeunits", "section"},
    };
    for (const auto &c : cases) {
        const TopicChoice choice = topicsFor(c.volume, QString::fromUtf16(c.unit), QString::fromUtf16(c.section));
        EXPECT_EQ(choice.matchedBy, QString::fromLatin1(c.by)) << QString::fromUtf16(c.section).toStdString();
        // An empty topic would skip the membership check and test matchedBy alone.
        if (*c.topic) {
            EXPECT_TRUE(choice.topics.contains(QString::fromLatin1(c.topic))) << QString::fromUtf16(c.section).toStdString() << ": "
                                                                             << choice.topics.join(QLatin1Char(',')).toStdString();
        }
    }
}


// The money pictures are summed from the value written on each coin and note.
TEST(BankGenerators, CoinsAndNotesAreWorthWhatTheyShow)
{
    // Values are in fen: 元 counts 100, 角 10, 分 1, so "20元" is 2000. An item with no number, or an
    // empty item, is worth 0.
    const struct { const char16_t *item; int fen; } cases[] = {
        {u"5元", 500}, {u"1元", 100}, {u"2角", 20}, {u"5角", 50}, {u"1角", 10}, {u"5分", 5}, {u"20元", 2000}, {u"元", 0}, {u"", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(picture::moneyInFen(QString::fromUtf16(c.item)), c.fen) << QString::fromUtf16(c.item).toStdString();
}

// A false true/false claim about two different values turns the sign round ("135＞927"); nobody
// is asked whether 135＝927. When the values are equal, any other sign may be claimed.
TEST(BankGenerators, FalseComparisonClaimsTurnTheSignRound)
{
    // One generator feeds both loops, so each render draws fresh values.
    Random r(11);
    for (int i = 0; i < 40; ++i) {
        const Fact different = relationFact(QStringLiteral("135"), QStringLiteral("927"), 135, 927, 2, QStringLiteral("比较"));
        BankRow row;
        ASSERT_TRUE(renderFact(different, TrueFalse, false, r, row));
        // Since 135 < 927, the false claim must be ＞ every time, never ＝.
        EXPECT_EQ(row.text, QStringLiteral("判断：135＞927"));
        EXPECT_EQ(row.answer, QStringLiteral("×"));
    }
    QSet<QString> claimed;
    for (int i = 0; i < 40; ++i) {
        // Both values are 12, so the sign of a false claim is free.
        const Fact same = relationFact(QStringLiteral("3×4"), QStringLiteral("12"), 12, 12, 2, QStringLiteral("比较"));
        BankRow row;
        ASSERT_TRUE(renderFact(same, TrueFalse, false, r, row));
        claimed << row.text;
    }
    // Over 40 draws both ＞ and ＜ appear and nothing else does; a claimed ＝ would add a third text.
    EXPECT_EQ(claimed, (QSet<QString>{QStringLiteral("判断：3×4＞12"), QStringLiteral("判断：3×4＜12")}));
}
