/*
 * Tests the bank checker. checkBank is run over a whole bank against its edition's catalogue,
 * guardFaults over rows a teacher would refuse, scopeFaults over questions that use ideas their
 * section has not taught or does not practise, and arithmeticFault over recomputed answers. The
 * one-section rule for well-known puzzles is tested together with composeSection, topicsFor and
 * the catalogue. Most tests either break a fixture bank that passes every check in one way, or
 * build a single BankRow and pass it with a section name and the text taught so far. Faults are
 * matched by substring, so each expected reason is only a fragment of the full message.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "BankCheck.h"
#include "BankComposer.h"
#include "BankGuards.h"
#include "BankModel.h"
#include "TopicRouter.h"

using namespace bank;

namespace {

// One section (volume 1, unit 1, section 1) with two papers of five clean questions each.
struct Fixture
{
    // The catalogue checkBank validates against. Its paper count is why paper 3 is refused and why
    // paper 2 must hold rows.
    EditionSections sections;
    // One table holding ten rows numbered 1 to 10 in order, so row(n) is rows[n − 1].
    Bank bank;

    Fixture()
    {
        sections.edition = QStringLiteral("测试版");
        sections.tiku = QStringLiteral("test");
        // Volume 1, unit 1, section 1, in the unit 单元 and named 加法, with 2 papers.
        sections.sections << SectionInfo{1, 1, 1, QStringLiteral("单元"), QStringLiteral("加法"), 2};
        bank.edition = sections.edition;
        bank.tables << BankTable{1, {}};
        // 编号 runs on across both papers: rows 1–5 are paper 1 and rows 6–10 are paper 2.
        int number = 0;
        for (int paper = 1; paper <= 2; ++paper) {
            for (int i = 0; i < 5; ++i) {
                BankRow row;
                row.number = ++number;
                row.unit = QStringLiteral("1");
                row.section = QStringLiteral("1");
                row.paper = QString::number(paper);
                // Difficulty rises from 1 to 5 inside each paper. Ten rows of 10 points add up to
                // 100 for the whole bank.
                row.difficulty = i + 1;
                row.points = 10;
                // Each text is distinct, so no row copies another. Paper 2 with i = 3 gives 2＋4＝
                // and the answer 6, which the computed-answer check agrees with.
                row.text = QString::number(paper) + QStringLiteral("＋") + QString::number(i + 1) + QStringLiteral("＝") + blank();
                row.answer = QString::number(paper + i + 1);
                row.type = FillIn;
                bank.tables[0].rows << row;
            }
        }
        // One choice and one true/false question keep every kind in the fixture.
        BankRow &choice = bank.tables[0].rows[1];
        choice.type = Choice;
        choice.options = {QStringLiteral("(A):4"), QStringLiteral("(B):3"), QString(), QString()};
        choice.answer = QStringLiteral("B");
        // Row 3 becomes a true statement judged √. Its difficulty stays 3, so the order of
        // difficulty is unchanged.
        BankRow &judge = bank.tables[0].rows[2];
        judge.type = TrueFalse;
        judge.text = QStringLiteral("判断：1＋2＝3");
        judge.answer = QStringLiteral("√");
    }
    // Indexed by 编号, starting from 1. This holds only while rows stay in number order.
    BankRow &row(int number) { return bank.tables[0].rows[number - 1]; }
};

// True when any fault sits on the given 编号 and its reason contains the fragment. Faults of a paper
// or of the whole bank use 编号 0.
bool hasFault(const QList<BankFault> &faults, int number, const QString &reason)
{
    for (const BankFault &f : faults)
        if (f.number == number && f.reason.contains(reason))
            return true;
    return false;
}

}

// Every other case breaks this fixture in one way, so it must pass with no fault. Each fault is
// printed in full instead of only being counted.
TEST(BankCheck, CleanFixtureHasNoFault)
{
    Fixture f;
    const QList<BankFault> faults = checkBank(f.bank, f.sections);
    for (const BankFault &x : faults)
        ADD_FAILURE() << x.toLine().toStdString();
}

// Each row breaks the fixture in one way; the check must name that row and the reason.
TEST(BankCheck, EachFaultIsReportedWithItsRowAndReason)
{
    // number is the 编号 the fault must name, or 0 for a fault of a paper or of the whole bank.
    // reason is a UTF-16 fragment of the message.
    struct Case
    {
        const char *name;
        std::function<void(Fixture &)> breakIt;
        int number;
        const char16_t *reason;
    };
    // Each break changes only what its fault needs. A copy gets its own 编号. In the same paper the
    // copy also gets difficulty 5, so 难度 still rises; row 9 already has row 4's difficulty 4. Row
    // 5 is 1＋5, so 7 differs from the computed 6. Row 6 taking 编号 1 is reported on 编号 1. One row
    // at 11 points makes the total 101. The short paper gives row 10's 10 points to row 6, so only
    // the question count is wrong.
    const Case cases[] = {
        {"empty text", [](Fixture &f) { f.row(4).text.clear(); }, 4, u"empty 题目"},
        {"ascii comma in a fill-in answer", [](Fixture &f) { f.row(4).answer = QStringLiteral("1,2"); }, 4, u"canonical"},
        {"full-width digit in a fill-in answer", [](Fixture &f) { f.row(4).answer = QStringLiteral("５"); }, 4, u"canonical"},
        {"choice answer outside its options", [](Fixture &f) { f.row(2).answer = QStringLiteral("C"); }, 2, u"outside its options"},
        {"choice option without its label", [](Fixture &f) { f.row(2).options[0] = QStringLiteral("3"); }, 2, u"without its label"},
        {"true/false answer other than the two marks", [](Fixture &f) { f.row(3).answer = QStringLiteral("对"); }, 3, u"other than √ or ×"},
        {"wrong sum", [](Fixture &f) { f.row(5).answer = QStringLiteral("7"); }, 5, u"differs from the computed"},
        {"wrong choice", [](Fixture &f) { f.row(2).answer = QStringLiteral("A"); }, 2, u"differs from the computed"},
        {"wrong judgement", [](Fixture &f) { f.row(3).answer = QStringLiteral("×"); }, 3, u"computed truth"},
        {"copy in the same paper", [](Fixture &f) { f.row(5) = f.row(4), f.row(5).number = 5, f.row(5).difficulty = 5; }, 5, u"a copy of 编号 4"},
        {"copy in another paper of the volume", [](Fixture &f) { f.row(9) = f.row(4), f.row(9).number = 9, f.row(9).paper = QStringLiteral("2"); }, 9, u"a copy of 编号 4"},
        {"difficulty falling", [](Fixture &f) { f.row(4).difficulty = 1; }, 4, u"难度 falls"},
        {"favourite flag set", [](Fixture &f) { f.row(1).favourite = QStringLiteral("1"); }, 1, u"收藏 not empty"},
        {"paper outside the section", [](Fixture &f) { f.row(1).paper = QStringLiteral("3"); }, 1, u"not a paper"},
        {"section not in the catalogue", [](Fixture &f) { f.row(1).section = QStringLiteral("9"); }, 1, u"not in the catalogue"},
        {"number used twice", [](Fixture &f) { f.row(6).number = 1; }, 1, u"编号 used twice"},
        {"points not adding up", [](Fixture &f) { f.row(1).points = 11; }, 0, u"points add up to 101"},
        {"paper too short", [](Fixture &f) { f.bank.tables[0].rows.removeLast(); f.row(6).points += 10; }, 0, u"paper 2 has 4 questions"},
        {"paper missing", [](Fixture &f) { for (int i = 6; i <= 10; ++i) f.row(i).paper = QStringLiteral("1"); }, 0, u"paper 2 missing"},
    };
    for (const Case &c : cases) {
        // A fresh fixture per case, so breaks never add up from one case to the next.
        Fixture f;
        c.breakIt(f);
        const QList<BankFault> faults = checkBank(f.bank, f.sections);
        EXPECT_TRUE(hasFault(faults, c.number, QString::fromUtf16(c.reason))) << c.name;
        // Every reported fault, not only the expected one, must carry the edition name 测试版.
        for (const BankFault &x : faults)
            EXPECT_EQ(x.edition, QStringLiteral("测试版")) << c.name;
    }
}

// No fault when `reason` is empty, else a fault that names it.
static void expectGuard(const char *name, const QStringList &faults, const char16_t *reason)
{
    // All messages are joined once, so a fragment can be searched across every fault and printed
    // on failure.
    const QString all = faults.join(QLatin1Char(';'));
    if (QString::fromUtf16(reason).isEmpty())
        EXPECT_TRUE(faults.isEmpty()) << name << ": " << all.toStdString();
    else
        EXPECT_TRUE(all.contains(QString::fromUtf16(reason))) << name << ": " << all.toStdString();
}

// The guards a teacher holding the textbook would apply, each on one row of the fixture.
TEST(BankCheck, GuardsRefuseWhatATeacherWouldRefuse)
{
    // Text, answer and hint fill a fill-in row. An empty reason means the row must raise no guard
    // fault at all.
    struct Case
    {
        const char *name;
        const char16_t *text;
        const char16_t *answer;
        const char16_t *hint;
        const char16_t *reason;  // empty: the row passes
    };
    // Most refused rows sit beside a near copy that passes, so a guard that refuses too much fails
    // as well. The rectangle 长 8, 宽 5 passes while 长 5, 宽 8 is refused. With bases 8 and 15, each
    // leg must span (15 − 8) ÷ 2 = 3.5: a leg of 3 cannot, while a leg of 5 gives 8 + 15 + 5 + 5 =
    // 33. The hint 5－2＝3 states the answer; 用5减2 only teaches the step.
    const Case cases[] = {
        {"inverted rectangle", u"一个长方形长5厘米，宽8厘米，面积是（　　）平方厘米。", u"40", u"", u"宽 is not shorter"},
        {"square called a rectangle", u"一块长6分米、宽6分米的长方形墙面，面积是（　　）平方分米。", u"36", u"", u"宽 is not shorter"},
        {"a proper rectangle", u"一个长方形长8厘米，宽5厘米，面积是（　　）平方厘米。", u"40", u"", u""},
        {"a ratio of equal terms", u"判断：8∶8＝16∶16", u"√", u"", u"two equal terms"},
        {"an isosceles trapezoid that cannot close", u"一个等腰梯形的上底是8厘米，下底是15厘米，一条腰长3厘米，它的周长是（　　）厘米。", u"29", u"",
         u"legs cannot reach"},
        {"an isosceles trapezoid that closes", u"一个等腰梯形的上底是8厘米，下底是15厘米，一条腰长5厘米，它的周长是（　　）厘米。", u"33", u"", u""},
        {"a number shared into groups of itself", u"6个苹果，每6个装一袋，可以装（　　）袋。", u"1", u"", u"groups of itself"},
        {"a schoolbag at a jeweller's price", u"一个书包原价800元，打八折后是（　　）元。", u"640", u"", u"书包"},
        {"a hint about two blanks on one", u"图中一共有（　　）元。", u"7", u"先数元，再数角。两个空用逗号隔开。", u"two blanks on a question with one"},
        {"cuboid wider than long", u"一个长方体的长、宽、高分别是4厘米、9厘米、3厘米，它的棱长总和是（　　）厘米。", u"64", u"", u"宽 is longer"},
        {"cuboid on a square", u"一个长方体的长、宽、高分别是4分米、4分米、7分米，它的棱长总和是（　　）分米。", u"60", u"", u""},
        {"化简 with nothing to drop", u"把1.23化简后是（　　）。", u"1.23", u"", u"nothing to simplify"},
        {"化简 with a zero to drop", u"把1.230化简后是（　　）。", u"1.23", u"", u""},
        {"rounding with nothing to round", u"2.35保留两位小数约是（　　）。", u"2.35", u"", u"nothing to round"},
        {"false premise", u"25的各位数字之和能被3整除，所以它（　　）3的倍数。", u"不是", u"", u"false premise"},
        {"true premise", u"25的各位数字之和是7，不能被3整除，所以它（　　）3的倍数。", u"不是", u"", u""},
        {"absurd price", u"每箱牛奶739元，买2箱一共要（　　）元。", u"1478", u"", u"absurd price"},
        {"absurd zoo", u"动物园里有95只熊猫，又来了3只，现在有（　　）只。", u"98", u"", u"absurd number"},
        {"nothing to compute first", u"在（　　）里填上“＞”“＜”或“＝”：45（　　）54", u"＜，", u"先算出结果，再比较大小。", u"先算出结果"},
        {"different denominators hint on one denominator", u"1/5＋2/5＝（　　）", u"3÷5", u"异分母分数相加减，先通分。", u"different denominators"},
        {"hint gives the answer away", u"7×8＝（　　）", u"56", u"七八五十六，所以答案是56。", u"gives the answer away"},
        {"hint gives a one-digit answer away", u"小华从下午2时到下午5时一直在看书，他看了（　　）小时。", u"3", u"5－2＝3。", u"gives the answer away"},
        {"hint teaches a one-digit answer", u"小华从下午2时到下午5时一直在看书，他看了（　　）小时。", u"3", u"从2时到5时，用5减2。", u""},
        {"hint sorting every case", u"图中的角是（　　）。", u"锐角", u"用三角板上的直角比一比：比直角小的是锐角，比直角大的是钝角。", u""},
        {"hint stating a rule for any number", u"7－7＝（　　）", u"0", u"一个数减它本身，得0。", u""},
        {"a child with a shop's pencils", u"明明有598支铅笔，送给同学25支，还剩（　　）支。", u"573", u"", u"absurd number for a child"},
        {"a child's pencils", u"明明有18支铅笔，送给同学5支，还剩（　　）支。", u"13", u"", u""},
        {"a shop's pencils", u"文具店有598支铅笔，卖出25支，还剩（　　）支。", u"573", u"", u""},
        {"missing-number hint on a plain equation", u"判断：28＋8＝36", u"√", u"想：几加8等于36？", u"missing number"},
        {"missing-factor hint on a plain product", u"36×2＝（　　）", u"72", u"一个因数＝积÷另一个因数。", u"missing number"},
        {"missing-number hint where a number is missing", u"（　　）＋8＝36", u"28", u"想：几加8等于36？", u""},
        {"fraction unit of a fraction shown simplified", u"1/5的分数单位是（　　），它有（　　）个这样的分数单位。", u"1÷10，2", u"", u"fraction unit"},
        {"fraction unit of the fraction shown", u"3/7的分数单位是（　　），它有（　　）个这样的分数单位。", u"1÷7，3", u"", u""},
        {"blank runs into the word after it", u"按（　　）键可以清除。", u"清除键", u"", u"runs into the text"},
    };
    for (const Case &c : cases) {
        // guardFaults sees the row alone, with no section or taught text. The hint goes in note.
        BankRow row;
        row.type = FillIn;
        row.text = QString::fromUtf16(c.text);
        row.answer = QString::fromUtf16(c.answer);
        row.note = QString::fromUtf16(c.hint);
        expectGuard(c.name, guardFaults(row), c.reason);
    }
}

// A section about one pair of sides answers with those sides, whether typed or chosen.
TEST(BankCheck, SideSectionsAnswerWithTheirOwnSides)
{
    // type is FillIn or Choice. refused says whether the sides fault must appear.
    struct Case
    {
        const char *name;
        int type;
        const char16_t *answer;
        const char16_t *section;
        bool refused;
    };
    const Case cases[] = {
        {"下 typed in 左右", FillIn, u"下", u"左右", true},
        {"左 chosen in 前后", Choice, u"B", u"前后", true},
        {"右 typed in 左右", FillIn, u"右", u"左右", false},
        {"后 chosen in 前后", Choice, u"A", u"前后", false},
        {"上 in 上下、前后", FillIn, u"上", u"上下、前后", false},
    };
    for (const Case &c : cases) {
        BankRow row;
        row.type = c.type;
        // The text names no side, so the answer or the chosen option decides.
        row.text = QStringLiteral("图中羊在狗的（　　）面。");
        row.answer = QString::fromUtf16(c.answer);
        // Labels run A to D over 后, 左, 前, 右, so answer B chooses 左 and A chooses 后.
        const char16_t *sides[] = {u"后", u"左", u"前", u"右"};
        for (int i = 0; i < 4; ++i)
            row.options[i] = optionLabel(i) + QString::fromUtf16(sides[i]);
        // The section's name is passed both as the section and as all that is taught, so only the
        // sides rule can decide. 上下、前后 names two pairs, and 上 belongs to one of them.
        const QStringList faults = scopeFaults(row, QString::fromUtf16(c.section), QString::fromUtf16(c.section));
        // Only the sides fault is looked for; any other scope fault the row raises does not change
        // the verdict.
        EXPECT_EQ(faults.join(u' ').contains(QStringLiteral("answered in a section about")), c.refused) << c.name;
    }
}

// The scope faults of a fill-in question with this text and hint, filed under `section`.
static QStringList scopeOfFillIn(const char16_t *text, const char16_t *hint, const QString &section, const QString &taught)
{
    // The answer is fixed at 1, so only the text, the hint and the section can raise a fault.
    BankRow row;
    row.type = FillIn;
    row.text = QString::fromUtf16(text);
    row.answer = QStringLiteral("1");
    row.note = QString::fromUtf16(hint);
    return scopeFaults(row, section, taught);
}

// What a question may use depends on what its edition has taught up to its section.
TEST(BankCheck, QuestionsStayWithinTheirSectionAndGrade)
{
    // taught lists the unit and section names met so far, separated by spaces, ending with the
    // section itself. hint is the row's note.
    struct Case
    {
        const char *name;
        const char16_t *text;
        const char16_t *section;
        const char16_t *taught;
        const char16_t *reason;
        const char16_t *hint = u"";  // a story may tell its sum only in the hint
    };
    // An idea is refused until the taught text names it. 0＋2 fails while taught holds only 加法, and
    // passes once 0 appears as a name of its own. 毫米 passes once 毫米、分米的认识 is taught. In 6和7, the
    // number 12 is refused. A hint can carry the calculation: 1989÷51 told in a 口算除法 story is
    // refused while 420÷60 passes. With rows up to 5 taught, 9 plates of 6 are refused and 3
    // plates of 5 pass.
    const Case cases[] = {
        {"毫米 before it is taught", u"铅笔长15（　　）。 A:毫米 5毫米", u"认识厘米", u"长度单位 认识厘米", u"毫米 before"},
        {"毫米 once taught", u"一枚硬币厚2毫米。", u"毫米、分米的认识", u"测量 毫米、分米的认识", u""},
        {"吨 in 三上 before its section", u"一辆卡车载重3吨。", u"千克和克", u"千克和克", u"吨 before"},
        {"numbers beyond 100 before they are taught", u"325＋4＝（　　）", u"两位数加一位数", u"100以内数的认识 两位数加一位数", u"beyond 100"},
        {"numbers within 100", u"35＋4＝（　　）", u"两位数加一位数", u"100以内数的认识 两位数加一位数", u""},
        {"pie chart before its section", u"在扇形统计图中，科技书占20%。", u"条形统计图", u"百分数 条形统计图", u"扇形统计图 before"},
        {"上/下 in a 前后 section", u"小鸟在树的上面，小兔在树的（　　）面。", u"前后", u"位置 前后", u"上/下"},
        {"fraction products before they are taught", u"5/7×3/5＋1/2＝（　　）", u"分数加减混合运算", u"分数的加法和减法 分数加减混合运算", u"分数乘除法 before"},
        {"fraction products once taught", u"5/7×3/5＋1/2＝（　　）", u"分数混合运算", u"分数乘法 分数除法 通分 分数混合运算", u""},
        {"a bare fraction sum in 分数混合运算", u"1/2＋4/7＝（　　）", u"分数混合运算（三）", u"分数乘法 分数除法 分数混合运算（三）", u"bare sum of two fractions"},
        {"different denominators in 同分母", u"2/5＋1/6＝（　　）", u"同分母分数加减法", u"分数 同分母分数加减法", u"different denominators"},
        {"brackets where there are none", u"(63＋20)×17＝（　　）", u"不含括号的混合运算", u"混合运算 不含括号的混合运算", u"brackets"},
        {"no brackets in a 小括号 section", u"13＋5×6＝（　　）", u"含有小括号的混合运算", u"混合运算 含有小括号的混合运算", u"no brackets"},
        {"brackets in a 小括号 section", u"（13＋5）×6＝（　　）", u"含有小括号的混合运算", u"混合运算 含有小括号的混合运算", u""},
        {"0 before its section", u"判断：0＋2＝2", u"加法", u"1～5的认识和加减法 加法 ", u"0 before"},
        {"0 after its section", u"判断：0＋2＝2", u"连加　连减", u"1～5的认识和加减法 0 6～10的认识和加减法 连加　连减 ", u""},
        {"the sign of 5 before its section", u"40的个位上是0，所以它（　　）5的倍数。", u"因数和倍数", u"因数与倍数 因数和倍数 ", u"2、5的倍数的特征 before"},
        {"common multiples before their section", u"12和9的最小公倍数是（　　）。", u"因数和倍数", u"100以内数的认识 万以内 因数与倍数 因数和倍数 ", u"公倍数 before"},
        {"no square brackets in a 中括号 section", u"(63＋20)×17＝（　　）", u"含有中括号的混合运算", u"混合运算 含有中括号的混合运算", u"no square brackets"},
        {"square brackets in a 中括号 section", u"12×［50－（20＋8）］＝（　　）", u"含有中括号的混合运算", u"大数的认识 混合运算 含有中括号的混合运算", u""},
        {"numbers beyond the section's pair", u"12－6＝（　　）", u"6和7", u"6和7", u"number 12"},
        {"a bare sum in 解决问题", u"35＋4＝（　　）", u"解决问题", u"100以内数的认识 解决问题", u"bare calculation"},
        {"a sum told by its terms in 解决问题", u"一个加数是7，另一个加数是7，和是（　　）。", u"解决问题", u"20以内的进位加法 解决问题", u"told by its terms"},
        {"a division fact in 解决问题", u"6里面有（　　）个6。", u"解决问题", u"表内除法 解决问题", u"told by its terms"},
        {"a word problem in 解决问题", u"树上有35只鸟，又飞来4只，现在有（　　）只。", u"解决问题", u"100以内数的认识 解决问题", u""},
        {"吨 asked by its blank before it is taught", u"5000千克＝（　　）吨", u"认识克", u"千克和克 认识克", u"吨 before"},
        {"surface area before it is taught", u"一个正方体的棱长是7米，它的表面积是（　　）平方米。", u"认识升", u"面积 升和毫升 认识升", u"表面积 before"},
        {"垂直 before it is taught", u"判断：两条直线相交成直角时，这两条直线互相垂直。", u"角的度量", u"角的度量", u"垂直 before"},
        {"the angle sum before it is taught", u"图中三角形的两个角分别是30°和50°，问号处的角是（　　）°。", u"三角形的分类", u"三角形 三角形的特性 三角形的分类", u"内角和 before"},
        {"hundredths in a first look at decimals", u"1个一、4个0.1和9个0.01组成的数是（　　）。", u"简单的小数加减法", u"小数的初步认识 认识小数 简单的小数加减法", u"hundredths"},
        {"a price in hundredths", u"一支笔3.45元，一块橡皮1.5元，一共（　　）元。", u"简单的小数加减法", u"小数的初步认识 认识小数 简单的小数加减法", u""},
        {"different denominators before 通分", u"2/3＋1/6＝（　　）", u"一个整体的几分之几", u"分数的初步认识 一个整体的几分之几", u"before 通分"},
        {"one denominator before 通分", u"2/7＋3/7＝（　　）", u"简单的分数加减法", u"分数的初步认识 简单的分数加减法", u""},
        {"faces of a solid in 一年级", u"一个长方体有（　　）个面。", u"认识图形", u"认识图形（一） 认识图形", u"面、棱和顶点 before"},
        // Ideas a later section of the same unit teaches.
        {"three sides before their section", u"用长4厘米、11厘米和19厘米的三根小棒（　　）围成一个三角形。", u"三角形分类",
         u"认识三角形和四边形 图形分类 认识三角形和四边形 三角形分类 ", u"三边关系 before"},
        {"three sides after 三角形的特性", u"用长4厘米、11厘米和19厘米的三根小棒（　　）围成一个三角形。", u"三角形的分类",
         u"三角形 三角形的特性 三角形 三角形的分类 ", u""},
        {"three sides in a section named 三角形", u"用长4厘米、8厘米和9厘米的三根小棒（　　）围成一个三角形。", u"三角形",
         u"三角形、平行四边形和梯形 三角形 ", u""},
        {"two inner angles before the angle sum", u"一个三角形的两个内角分别是41°和75°，按角分它是（　　）三角形。", u"三角形分类",
         u"认识三角形和四边形 三角形分类 ", u"内角和 before"},
        {"the property of fractions before its section", u"3/5＝15/（　　）", u"真分数和假分数",
         u"分数的意义和性质 分数的意义 分数的意义和性质 真分数和假分数 ", u"分数的基本性质 before"},
        {"the property of fractions in its section", u"3/5＝15/（　　）", u"分数的基本性质",
         u"分数的意义和性质 真分数和假分数 分数的意义和性质 分数的基本性质 ", u""},
        {"primes before their section", u"下面各数中，质数是（　　）。 A:15 B:67", u"因数和倍数", u"因数与倍数 因数和倍数 ", u"质数和合数 before"},
        {"primes in their section", u"下面各数中，质数是（　　）。 A:15 B:67", u"质数和合数", u"100以内数的认识 万以内 因数与倍数 因数和倍数 因数与倍数 质数和合数 ", u""},
        {"interest before its section", u"判断：利息＝本金×利率×存期。", u"百分数的意义和写法", u"百分数（一） 百分数的意义和写法 ", u"利率 before"},
        {"a discount before its section", u"一件衣服原价100元，打五折出售，现价是（　　）元。", u"百分数和分数、小数的互化",
         u"百分数（一） 百分数的意义和写法 百分数（一） 百分数和分数、小数的互化 ", u"折扣 before"},
        {"a discount in its section", u"一件衣服原价100元，打五折出售，现价是（　　）元。", u"折扣", u"100以内数的认识 万以内 大数 百分数（一） 百分数（二） 折扣 ", u""},
        {"a bracketed fraction sum times a number before 分数乘法", u"（5/8＋3/5）×40＝（　　）", u"分数加减混合运算",
         u"分数的加法和减法 分数加减混合运算 ", u"分数乘除法 before"},
        {"a fraction of a number told bare in 解决问题", u"判断：9的2/3是6", u"解决问题", u"分数乘法 分数乘分数 解决问题 ", u"told by its terms"},
        {"a percentage of a number told bare in 解决问题", u"360的30%是（　　）。", u"解决问题", u"百分数 解决问题 ", u"told by its terms"},
        {"equal fractions added bare in 解决问题", u"判断：8个1/2相加，和是9/2。", u"解决问题", u"分数乘法 分数乘整数 解决问题 ", u"told by its terms"},
        {"square metres before the units of area", u"图中正方形的面积是（　　）平方米。", u"什么是面积", u"面积 什么是面积 面积的含义 ", u"面积单位 before"},
        {"cubic decimetres before the units of volume", u"一个正方体的棱长是10分米，它的体积是（　　）立方分米。", u"体积与容积", u"长方体（二） 体积与容积 ",
         u"体积单位 before"},
        {"a cone before its section", u"一个直角三角形绕它的一条直角边旋转一周，形成的立体图形是（　　）。 A:圆锥 B:圆柱", u"圆柱", u"圆柱与·· 圆柱 ",
         u"圆锥 before"},
        {"π before the circumference", u"分针走一圈，针尖走过的路程是（　　）厘米。（π取3.14）", u"圆的认识", u"圆 圆的认识 ", u"圆周率 before"},
        {"inverse proportion before its section", u"判断：长方形的面积一定，长和宽成反比例。", u"正比例", u"正比例和··· 正比例 ", u"反比例 before"},
        {"seconds before their section", u"小明跑50米用了9（　　）。 A:秒 B:分", u"认识时和分", u"时、分、· 认识时和分 ", u"秒 before"},
        {"亿 before its section", u"1亿里面有（　　）个千万。", u"认识整万数", u"认识多位数 认识整万数 ", u"亿 before"},
        {"a 24-hour time before its section", u"一节课从13时10分开始，上了40分，下课时间是（　　）时（　　）分。", u"时间的计算",
         u"时、分、秒 秒的认识 时间的计算 ", u"24时计时法 before"},
        {"a volume conversion before its section", u"9立方米＝（　　）立方分米", u"体积单位", u"长方体（二） 体积与容积 体积单位 ",
         u"体积单位的换算 before"},
        {"a rectangle's perimeter before its section", u"图中长方形的周长是（　　）分米。", u"周长", u"长方形和正方形 四边形 周长 ", u"长方形和正方形的周长 before"},
        {"parallel lines before their section", u"两条平行线之间的垂线段处处（　　）。", u"相交与垂直", u"线与角 线的认识 相交与垂直 ", u"平行线 before"},
        {"lowest terms before 约分", u"把36/42化成最简分数是（　　）。", u"分数的基本性质", u"分数的意义和性质 分数的意义 分数的基本性质 ", u"约分 before"},
        {"a triangle's stability with the parallelogram", u"判断：三角形具有稳定性。", u"平行四边形和梯形", u"平行四边形和梯形 平行四边形和梯形 ",
         u"三角形的稳定性 before"},
        {"the terms of a proportion before its property", u"在比例3∶4＝9∶12中，两个内项的积是（　　）。", u"变化的量",
         u"正比例与反比例 变化的量 ", u"比例的基本性质 before"},
        {"kinds of triangle before their section", u"判断：等边三角形一定是等腰三角形。", u"平行四边形和梯形", u"角的度量 平行四边形和梯形 ",
         u"三角形的分类 before"},
        {"kinds of triangle in their section", u"判断：等边三角形一定是等腰三角形。", u"三角形的分类", u"三角形 三角形的特性 三角形的分类 ", u""},
        {"kinds of triangle in the section before them", u"一个三角形的三个内角分别是50°、60°、70°，它是（　　）三角形。", u"三角形的特性",
         u"三角形 三角形的特性 ", u"三角形的分类 before"},
        {"kinds of triangle in a section named 三角形", u"判断：等边三角形一定是等腰三角形。", u"三角形", u"三角形、平行四边形和梯形 三角形 ", u""},
        {"a remainder before its unit", u"有20名男生和39名女生要过河，每条船最多坐9人，至少需要（　　）条船。", u"含有小括号的混合运算",
         u"表内除法（二） 混合运算 含有小括号的混合运算 ", u"有余数的除法 before"},
        {"a remainder in its unit", u"17÷5＝3……（　　）", u"余数和除数的关系", u"有余数的除法 有余数的除法的认识 余数和除数的关系 ", u""},
        {"a remainder judged before its unit", u"判断：有23名男生和24名女生要过河，每条船最多坐7人，至少需要7条船。", u"含有小括号的混合运算",
         u"表内除法（二） 混合运算 含有小括号的混合运算 ", u"有余数的除法 before"},
        {"a number less itself before 0", u"判断：3－3＝3", u"减法", u"1～5的认识和加减法 减法 ", u"0 before"},
        {"a rectangle's sides when flat shapes are first named", u"长方形相对的两条边（　　）长。", u"认识平面图形", u"认识图形（二） 认识平面图形 ",
         u"长方形和正方形的边 before"},
        {"a rectangle's sides in 四边形", u"长方形相对的两条边（　　）长。", u"四边形", u"长方形和正方形 四边形 ", u""},
        {"a hexagon before polygons", u"这个图形是（　　）。 A:五边形 B:六边形", u"认识平面图形", u"认识图形（二） 认识平面图形 ", u"几边形 before"},
        {"an equation before its section", u"判断：x＋5＞12是方程。", u"用字母表示数", u"简易·· 用字母表示数 ", u"方程 before"},
        {"a sector before its section", u"判断：扇形是圆的一部分。", u"圆的认识", u"圆 圆的认识 ", u"扇形 before"},
        {"成数 before its section", u"判断：今年比去年增产二成，就是增长了20%。", u"用百分数解决问题", u"百分数（一） 用百分数解决问题 ", u"成数 before"},
        {"a product beyond the rows in 乘加", u"6×8－9＝（　　）", u"乘加　乘减", u"表内乘法（一） 5的乘法口诀 2、3、4的乘法口诀 乘加　乘减 ",
         u"beyond the rows up to 5"},
        {"a product within the rows in 乘加", u"4×5－9＝（　　）", u"乘加　乘减", u"表内乘法（一） 5的乘法口诀 2、3、4的乘法口诀 乘加　乘减 ", u""},
        {"how far one sees before its section", u"站在路边看前方的一排大楼，离大楼越近，看到后面的楼房就（　　）。", u"观察物体",
         u"观察物体（二） 观察物体 ", u"观察的范围 before"},
        {"a written division told in a 口算 story", u"学校买来1989本练习本，平均分给51个班，每班分到（　　）本。", u"口算除法",
         u"大数的认识 除数是两位数的除法 口算除法 ", u"a written division in", u"平均分，用除法：1989÷51。"},
        {"a mental division told in a 口算 story", u"学校买来420本练习本，平均分给60个班，每班分到（　　）本。", u"口算除法",
         u"大数的认识 除数是两位数的除法 口算除法 ", u"", u"平均分，用除法：420÷60。"},
        {"a 6 row product told in a 乘加 story", u"有9盘苹果，每盘6个，吃了4个，现在有（　　）个苹果。", u"乘加　乘减",
         u"表内乘法（一） 5的乘法口诀 2、3、4的乘法口诀 乘加　乘减 ", u"beyond the rows up to 5", u"先算9个6是多少，再减去4。"},
        {"a 5 row product told in a 乘加 story", u"有3盘苹果，每盘5个，吃了4个，现在有（　　）个苹果。", u"乘加　乘减",
         u"表内乘法（一） 5的乘法口诀 2、3、4的乘法口诀 乘加　乘减 ", u"", u"先算3个5是多少，再减去4。"},
        // Sums with 0, decimal products, 平行, solving, 毫升, written products and kinds of triangle.
        {"0 added before its lesson", u"4＋（　　）＝4", u"一共有多少 5以内 加法", u"生活中的数 小猫钓鱼 0的认识 加与减（一） 一共有多少 5以内 加法 ",
         u"0的加减法 before"},
        {"a number less itself before the lesson on 0", u"2－2＝（　　）", u"还剩下多少 5以内 减法",
         u"生活中的数 小猫钓鱼 0的认识 加与减（一） 一共有多少 还剩下多少 5以内 减法 ", u"0的加减法 before"},
        {"0 added in its lesson", u"4＋0＝（　　）", u"小猫吃鱼 10以内 0的加减法 有关0", u"生活中的数 小猫钓鱼 0的认识 加与减（一） 小猫吃鱼 10以内 0的加减法 有关0 ", u""},
        {"a decimal product before 小数乘法", u"0.25×47×4＝（　　）", u"歌手大赛", u"小数的意义和加减法 买菜 歌手大赛 ", u"小数乘法 before"},
        {"a decimal times a decimal before its section", u"1.4×4.6＝（　　）", u"小数点搬家", u"小数乘法 买文具 小数乘整数 小数点搬家 ",
         u"小数乘小数 before"},
        {"a decimal times a decimal in its section", u"1.4×4.6＝（　　）", u"街心广场 小数乘小数", u"小数乘法 买文具 小数乘整数 小数点搬家 街心广场 小数乘小数 ",
         u""},
        {"平行 offered before its section", u"长方形相对的两条边互相（　　）。 A:平行 B:垂直", u"相交与垂直", u"线与角 线的认识 相交与垂直 ", u"平行 before"},
        {"an equation solved where it is first met", u"天平左边放一个x克的苹果和450克的砝码，右边放600克的砝码，天平平衡，x＝（　　）。", u"方程 方程的意义",
         u"认识方程 字母表示数 等量关系 方程 方程的意义 ", u"解方程 before"},
        {"the property of equality before solving", u"等式两边同时乘或除以同一个（　　）的数，等式仍然成立。 A:不为0 B:任意", u"方程 方程的意义",
         u"认识方程 字母表示数 等量关系 方程 方程的意义 ", u"解方程 before"},
        {"毫升 before its lesson", u"9升210毫升＝（　　）毫升", u"体积与容积", u"长方体（二） 体积与容积 ", u"毫升 before"},
        {"毫升 with the changes of units", u"9升210毫升＝（　　）毫升", u"体积单位的换算", u"生活中的大数 万以内 长方体（二） 体积与容积 体积单位 体积单位的换算 ", u""},
        {"a two-digit product before written multiplication", u"判断：17×（11－3）＝136", u"带小括号的混合运算", u"混合运算 先乘除后加减 带小括号的混合运算 ",
         u"两位数乘一位数 before"},
        {"a two-digit product once taught", u"44×6＝（　　）", u"去游乐场", u"乘与除 需要多少钱 两位数乘一位数 口算 乘法 去游乐场 ", u""},
        {"a kind of triangle before its section", u"一个等腰三角形的腰长7厘米，底长8厘米，它的周长是（　　）厘米。", u"图形分类 三角形和四边形",
         u"认识三角形和四边形 图形分类 三角形和四边形 ", u"三角形的分类 before"},
        {"a trapezoid before the kinds of quadrilateral", u"只有一组对边平行的四边形叫做（　　）。 A:梯形 B:长方形", u"图形分类 三角形和四边形",
         u"认识三角形和四边形 图形分类 三角形和四边形 ", u"梯形 before"},
        {"an equation before its section", u"下面的式子中，是方程的是（　　）。", u"用字母表示数", u"用字母表示数 用字母表示数 ", u"方程 before"},
        {"an equation solved before its section", u"9x＋4＝328，x＝（　　）", u"等式与方程", u"简易方程 等式与方程 ", u"解方程 before"},
        {"an isosceles triangle before triangles", u"腰和底不相等的等腰三角形有（　　）条对称轴。", u"轴对称图形", u"平移、旋转和轴对称 轴对称图形 ",
         u"等腰三角形和等边三角形 before"},
    };
    // Each case gets its own section and taught text through scopeOfFillIn.
    for (const Case &c : cases)
        expectGuard(c.name, scopeOfFillIn(c.text, c.hint, QString::fromUtf16(c.section), QString::fromUtf16(c.taught)), c.reason);
    // A unit given as the answer is used as well.
    BankRow blink;
    blink.type = FillIn;
    // The text names no unit, so a fault here can come only from the answer 秒.
    blink.text = QStringLiteral("眨一下眼睛大约用1（　　）。");
    blink.answer = QStringLiteral("秒");
    expectGuard("seconds answered before their section", scopeFaults(blink, QStringLiteral("认识时和分"), QStringLiteral("时、分、秒 认识时和分 ")), u"秒 before");
}

// A times-table section keeps to the rows taught so far; a unit's name teaches nothing that only
// a later section of the unit names.
TEST(BankCheck, SectionsWaitForWhatTheirUnitTeachesLater)
{
    // Taught text for the section 用1～6的乘法口诀求商, in which rows 1～4, 5 and 6 of the times table are
    // taught.
    const QString tables = QStringLiteral("100以内数的认识 表内乘法（一） 1～4的乘法口诀 5的乘法口诀 6的乘法口诀 表内除法（一） 用1～6的乘法口诀求商 ");
    struct RowCase
    {
        const char *name;
        const char16_t *text;
        const char16_t *answer;
        const char16_t *reason;
    };
    // A fact is refused when it needs a row beyond 6. 32 in fours is 4 × 8, 21÷3 is 3 × 7, and 24
    // in threes is 3 × 8. 24÷4 is 4 × 6 and 30 in fives is 5 × 6, so both pass.
    const RowCase rows[] = {
        {"四八三十二 in 1～6", u"32个苹果，每4个装一袋，可以装（　　）袋。", u"8", u"beyond the rows up to 6"},
        {"a quotient of 7 in 1～6", u"21÷3＝（　　）", u"7", u"beyond the rows up to 6"},
        {"24 shared in threes in 1～6", u"24里面有（　　）个3。", u"8", u"beyond the rows up to 6"},
        {"四六二十四 in 1～6", u"24÷4＝（　　）", u"6", u""},
        {"a story within 1～6", u"30个桃，每5个装一盘，可以装（　　）盘。", u"6", u""},
    };
    for (const RowCase &c : rows) {
        BankRow row;
        row.type = FillIn;
        row.text = QString::fromUtf16(c.text);
        row.answer = QString::fromUtf16(c.answer);
        // Every row is filed under the same section with the same taught text.
        expectGuard(c.name, scopeFaults(row, QStringLiteral("用1～6的乘法口诀求商"), tables), c.reason);
    }

    // Builds a section of volume 12 with 2 papers. idea fills the last field, an extra idea named
    // beside the section's title; nameAndIdea reads it together with the name.
    const auto section = [](int unit, int number, const char16_t *unitName, const char16_t *name, const char16_t *idea = u"") {
        return SectionInfo{12, unit, number, QString::fromUtf16(unitName), QString::fromUtf16(name), 2, {}, QString::fromUtf16(idea)};
    };
    const QList<SectionInfo> catalogue = {
        section(1, 1, u"圆柱与圆锥", u"面的旋转", u"圆柱和圆锥的认识"), section(1, 2, u"圆柱与圆锥", u"圆柱的表面积"),
        section(1, 3, u"圆柱与圆锥", u"圆柱的体积"),                   section(1, 4, u"圆柱与圆锥", u"圆锥的体积"),
        section(2, 1, u"正比例与反比例", u"变化的量"),                  section(2, 2, u"正比例与反比例", u"正比例"),
    };
    // One taught text for each catalogue entry, in catalogue order. The assertion guards the
    // indexing by c.section below.
    const QStringList taught = taughtInOrder(catalogue);
    ASSERT_EQ(taught.size(), catalogue.size());
    struct OrderCase
    {
        const char *name;
        const char16_t *text;
        int section;  // index into the catalogue
        const char16_t *reason;
    };
    // 面的旋转 carries the idea 圆柱和圆锥的认识, yet the cone's third still belongs to 圆锥的体积 at index 3. It
    // is therefore refused at index 2, 圆柱的体积. 正比例 is refused in 变化的量 even though the unit's name
    // 正比例与反比例 contains the word.
    const OrderCase order[] = {
        {"the cone's third in 圆柱的体积", u"把一个圆柱削成一个最大的圆锥，削去部分的体积是圆锥体积的（　　）倍。", 2, u"圆锥的体积 before"},
        {"the cone's third in 圆锥的体积", u"把一个圆柱削成一个最大的圆锥，削去部分的体积是圆锥体积的（　　）倍。", 3, u""},
        {"a cylinder's volume in 圆柱的体积", u"圆柱的体积＝底面积×（　　）", 2, u""},
        {"proportion in 变化的量", u"判断：正方形的边长和周长成正比例。", 4, u"正比例和反比例 before"},
        {"proportion in 正比例", u"判断：正方形的边长和周长成正比例。", 5, u""},
    };
    for (const OrderCase &c : order) {
        const SectionInfo &s = catalogue[c.section];
        // Each question is checked with the entry's name and idea, and with the text taught up to
        // that entry.
        expectGuard(c.name, scopeOfFillIn(c.text, u"", s.nameAndIdea(), taught[c.section]), c.reason);
    }
}

// A section whose name names one idea practises that idea: the faults a teacher found filed under
// the wrong section, each beside a question that belongs there.
TEST(BankCheck, SectionsPractiseTheIdeaTheirNameNames)
{
    // section is both the section and the end of the taught text. An empty reason means the row
    // belongs there.
    struct Case
    {
        const char *name;
        const char16_t *text;
        const char16_t *hint;
        const char16_t *section;
        const char16_t *reason;  // empty: the row belongs there
    };
    // Pairs show both sides of one rule. 91－30 passes in 两位数减一位数、整十数, while 91－89 uses two
    // two-digit numbers. 974－432 passes in 不退位, while 914－432 must borrow in the tens (1 − 3).
    // 370＋369 carries (7 + 6 = 13). In 用2～6的乘法口诀求商, 4 plates of 4 with a 用乘法 hint are refused and
    // a quotient passes. 7 shared among 7, or one to a plate, is refused as a share of one, but 28
    // among 7 passes.
    const Case cases[] = {
        {"平移 in a 轴对称 section", u"小红旗在第7格，向左平移4格后在第（　　）格。", u"", u"轴对称图形", u"another motion"},
        {"轴对称 in a 平移 section", u"下面的字母中，不是轴对称图形的是（　　）。", u"", u"平移", u"another motion"},
        {"turning in a 平移与平行 section", u"钟面上的指针指向10，绕中心点顺时针旋转270°后指向（　　）。", u"", u"平移与平行", u"another motion"},
        {"平移 where the section names it", u"把图形向右平移3格，它的形状（　　）。", u"", u"平移和旋转", u""},
        {"分配律 in 加法运算定律", u"61×8＋96×8＝（61＋96）×（　　）", u"", u"加法运算定律", u"a product"},
        {"加法结合律 in 乘法运算定律", u"（46＋83）＋17＝46＋（83＋17），运用了（　　）。", u"", u"乘法运算定律", u"no product"},
        {"a product in a 求商 section", u"有4盘苹果，每盘4个，一共有（　　）个。", u"求4个4是多少，用乘法。", u"用2～6的乘法口诀求商", u"a product"},
        {"a quotient in a 求商 section", u"12个苹果，每4个装一袋，可以装（　　）袋。", u"用除法。", u"用2～6的乘法口诀求商", u""},
        {"a product in 一个数除以小数", u"8.5×4＝（　　）", u"", u"一个数除以小数", u"a product"},
        {"a decimal divisor in 除数是整数", u"6.636÷2.1＝（　　）", u"", u"除数是整数的小数除法", u"decimal divisor"},
        {"two two-digit numbers in 减一位数", u"从91里去掉89，还剩（　　）。", u"", u"两位数减一位数、整十数", u"two two-digit"},
        {"a whole ten in 减整十数", u"91－30＝（　　）", u"", u"两位数减一位数、整十数", u""},
        {"ones in 几百几十 口算", u"16－4＝（　　）", u"", u"几百几十加减几百几十", u"not whole tens"},
        {"a four-digit number in 三位数加法", u"一个加数是6323，另一个加数是512，和是（　　）。", u"", u"三位数加法（不进位）", u"four-digit"},
        {"a number beyond 6、7", u"乐乐有9支铅笔，送给同学7支，还剩（　　）支。", u"", u"6、7的加减法", u"number 9"},
        {"numbers compared in 比长短", u"在（　　）里填上“＞”“＜”或“＝”：10（　　）5", u"", u"比长短", u"bare comparison"},
        {"brackets in 先乘除后加减", u"（28＋6）×4＝（　　）", u"", u"先乘除后加减", u"brackets"},
        {"化简 outside the property's section", u"把8.480化简后是（　　）。", u"", u"小数减法", u"化简 of a decimal"},
        {"the sign of 3 in 2、5的倍数", u"175的各位数字之和是13，不能被3整除，所以它（　　）3的倍数。", u"", u"探索活动：2、5的倍数的特征", u"sign of 3"},
        {"volume in 圆柱的表面积", u"图中圆柱的体积是（　　）立方米。", u"", u"圆柱的表面积", u"volume in"},
        {"a cylinder in 圆锥", u"图中圆柱的侧面积是（　　）平方厘米。", u"", u"圆锥", u"a cylinder"},
        {"the property of a proportion in 正比例", u"2∶5＝（　　）∶20", u"比例中，两个外项的积等于两个内项的积。", u"正比例", u"property of a proportion"},
        {"a proportion kind in 正比例", u"速度一定，路程和时间（　　）。", u"路程÷时间＝速度（一定），比值一定就成正比例。", u"正比例", u""},
        {"direct proportion in 反比例", u"买8本同样的笔记本用了32元，买7本需要（　　）元。", u"单价一定，总价和数量成正比例。", u"反比例", u"direct proportion"},
        {"a judged two-digit difference in 减一位数", u"判断：从72里去掉66，还剩6。", u"", u"两位数减一位数（退位）", u"two two-digit"},
        {"a word problem of ones in 几百几十", u"小丽做了16朵红花，淘气做了5朵，小丽比淘气多做了（　　）朵。", u"", u"几百几十加减几百几十", u"not whole tens"},
        {"hundreds that are not whole in 整百", u"图书角有3903本故事书，老师又拿来4708本，现在有（　　）本。", u"", u"整百、整千数加减法", u"whole hundreds"},
        {"a three-digit dividend in 两位数除以一位数", u"学校买来714本练习本，平均分给3个班，每班分到（　　）本。", u"", u"两位数除以一位数的笔算", u"dividend of another size"},
        {"no zero in 末尾有0", u"797×2＝（　　）", u"", u"乘数末尾有0的乘法", u"ending in 0"},
        {"a decimal times a decimal in 小数乘整数", u"3.8×0.2＝（　　）", u"", u"小数乘整数", u"a decimal times a decimal"},
        {"a decimal times a whole number in 小数乘整数", u"3.8×2＝（　　）", u"", u"小数乘整数", u""},
        {"a decimal divisor in 小数除以整数", u"145÷0.7＝（　　）", u"", u"小数除以整数", u"decimal divisor"},
        {"a turning wheel in 轴对称", u"汽车的方向盘转动，是（　　）现象。", u"", u"轴对称（一）", u"another motion"},
        {"primes in 倍数的特征", u"20以内的质数有（　　）个。", u"", u"探索活动：2、5的倍数的特征", u"primes"},
        {"area in a perimeter section", u"圆环的面积是（　　）平方分米。", u"", u"圆的周长", u"area in"},
        {"grams in a 吨 section", u"2千克4克＝（　　）克", u"", u"认识吨", u"no 吨"},
        {"tons in a 吨 section", u"判断：一辆卡车能装8吨货物。", u"", u"认识吨", u""},
        {"handshakes in 排列", u"5个小朋友见面，每两人握一次手，一共要握（　　）次手。", u"", u"排列", u"a combination"},
        {"number cards in 组合", u"用2、9、1三张数字卡片，能摆出（　　）个不同的两位数。", u"", u"组合", u"an arrangement"},
        {"counts compared in 比高矮", u"小猫钓了7条鱼，小狗钓了5条鱼，小猫比小狗多钓（　　）条。", u"", u"比高矮", u"comparison of counts"},
        {"heights compared in 比高矮", u"小明高130厘米，小红高125厘米，（　　）更高。", u"", u"比高矮", u""},
        {"heights compared in 比轻重", u"哥哥比弟弟高，弟弟比哥哥（　　）。", u"", u"跷跷板 比轻重", u"another comparison"},
        {"weights compared in 比高矮 比长短", u"跷跷板上，小熊那边沉了下去，（　　）重。", u"", u"下课啦 比高矮 比长短", u"another comparison"},
        {"a scale in 比例的意义", u"在比例尺是1∶1000的平面图上，图上1厘米表示实际（　　）米。", u"", u"比例的意义和基本性质", u"a scale"},
        {"a kind of proportion in 比例尺", u"判断：长方形的面积一定，它的长和宽成反比例。", u"", u"比例尺", u"a kind of proportion"},
        {"money in a shapes section", u"一块橡皮2角，一个笔记本15角，买这两样一共要（　　）角。", u"", u"平面图形的拼组", u"money in"},
        {"corners in a shapes section", u"一张长方形纸，剪去一个角，剩下的图形最多有（　　）个角。", u"", u"平面图形的拼组", u""},
        {"area in 圆的认识", u"图中圆的面积是（　　）平方米。", u"", u"圆的认识", u"measuring a circle"},
        {"a cone in a cylinder section", u"圆锥有（　　）个顶点。", u"", u"圆柱", u"a cone"},
        {"the distributive law in 结合律", u"13×（4＋2）＝13×4＋（　　）×2", u"", u"乘法结合律", u"distributive"},
        {"the associative law in 结合律", u"25×（4×7）＝（25×4）×（　　）", u"", u"乘法结合律", u""},
        {"a clock hand in 面的旋转", u"钟面上的指针指向6，绕中心点顺时针旋转180°后指向（　　）。", u"", u"面的旋转", u"another turning"},
        {"a rectangle turned into a cylinder", u"长方形绕它的一条边旋转一周，形成的立体图形是（　　）。", u"", u"面的旋转", u""},
        {"左右 in an 上下 section", u"判断：图中兔在猫的左边。", u"", u"上下", u"左右 or 前后"},
        {"上下 in an 上下 section", u"图中鸡在猫的（　　）面。", u"", u"上下", u""},
        {"rounding in 小数加减法", u"70.746保留两位小数约是（　　）。", u"", u"小数加减法", u"rounding in"},
        {"a written division in 口算除法", u"2007÷51＝（　　）……18", u"", u"口算除法", u"written division"},
        {"a mental division in 口算除法", u"420÷60＝（　　）", u"", u"口算除法", u""},
        {"a line chart read by its points before 折线", u"4月卖出空调（　　）台。", u"找到这个月对应的点，看它旁边标的数。", u"统计表", u"折线统计图 before"},
        {"radii in 圆的周长", u"判断：在同一个圆里，所有的半径都相等。", u"半径是圆心到圆上任意一点的距离。", u"圆的周长", u"no perimeter"},
        {"a circumference in 圆的周长", u"一个圆的直径是4厘米，它的周长是（　　）厘米。", u"", u"圆的周长", u""},
        {"a bare percentage in 折扣", u"260的20%是（　　）。", u"求一个数的百分之几是多少，用乘法。", u"折扣", u"no discount"},
        {"a price cut in 折扣", u"一件上衣原价200元，打八折出售，现价（　　）元。", u"", u"折扣", u""},
        {"a bare percentage in 税率和利率", u"判断：240的75%是180。", u"", u"税率和利率", u"neither tax nor interest"},
        {"an exact quotient in 商的近似值", u"168.8÷8＝（　　）", u"商的小数点要和被除数的小数点对齐。", u"商的近似值", u"nothing approximated"},
        {"a rounded quotient in 商的近似值", u"20÷7的商保留一位小数约是（　　）。", u"", u"商的近似值", u""},
        {"a plain division in 循环小数", u"159÷6＝（　　）", u"", u"循环小数", u"no repeating decimal"},
        {"a number beyond the section's 20以内", u"判断：车上有17人，又上来8人，现在车上有25人。", u"", u"捉迷藏 十几减8 20以内 退位减法", u"beyond 20"},
        {"a sum beyond the section's 5以内 judged", u"判断：3＋5＝5", u"", u"5以内的加法", u"number 8 beyond 5"},
        {"a four-digit dividend in 两、三位数除以两位数", u"1012÷44＝（　　）", u"", u"两、三位数除以两位数", u"dividend of another size"},
        {"a three-digit dividend in 两、三位数除以两位数", u"912÷38＝（　　）", u"", u"两、三位数除以两位数", u""},
        {"a perimeter in 三角形边的关系", u"一个等腰三角形的腰长6厘米，底长8厘米，它的周长是（　　）厘米。", u"", u"三角形边的关系", u"no sides compared"},
        {"a third side in 三角形边的关系", u"一个三角形的两条边分别长8厘米和3厘米，第三条边最长是（　　）厘米。", u"", u"三角形边的关系", u""},
        {"routes in 数图形的学问", u"从学校到公园有5条路，从公园到少年宫有4条路，一共有（　　）种走法。", u"", u"数图形的学问", u"no figure counted"},
        {"segments in 数图形的学问", u"一条线段上有6个点，图中一共有（　　）条线段。", u"", u"数图形的学问", u""},
        {"a proper fraction in 约分", u"9/7是（　　）分数。", u"分子比分母小的是真分数。", u"约分", u"no fraction reduced"},
        {"lowest terms in 约分", u"把8/12化成最简分数是（　　）。", u"", u"约分", u""},
        {"sharing cakes in 真分数和假分数", u"把13个饼平均分给7个人，每人分到（　　）个饼。", u"", u"真分数和假分数", u"neither proper nor improper"},
        {"clock angles in 角的分类", u"钟面上2时整，时针和分针所成的较小的角是（　　）°。", u"", u"角的分类", u"no kind of angle"},
        {"numbers beyond 亿 compared by their digits", u"在（　　）里填上“＞”“＜”或“＝”：37295210000（　　）37231210000", u"", u"亿以上数的认识", u""},
        {"stairs in 植树问题", u"从1楼走到3楼要走48级台阶，每层有（　　）级台阶。", u"", u"植树问题", u""},
        {"a bare percentage in 成数", u"180的50%是（　　）。", u"", u"成数", u"no 成数"},
        {"a parallelogram fact in 三角形的分类", u"平行四边形的两组对边分别（　　）且相等。", u"", u"三角形的分类", u"no triangle"},
        {"a triangle fact in 平行四边形", u"判断：一个三角形中最多只能有一个直角。", u"", u"平行四边形", u"no parallelogram"},
        {"a borrow in 不退位", u"914－432＝（　　）", u"", u"三位数减法（不退位）", u"a borrow in"},
        {"no borrow in 不退位", u"974－432＝（　　）", u"", u"三位数减法（不退位）", u""},
        {"a carry in 不进位", u"370＋369＝（　　）", u"", u"三位数加法（不进位）", u"a carry in"},
        {"no borrow in 退位", u"判断：74－4＝67", u"", u"两位数减一位数（退位）", u"no borrow in"},
        {"a sum without 0 in 有关0", u"4＋4＝（　　）", u"", u"小猫吃鱼 10以内 0的加减法 有关0", u"no 0"},
        {"a sum with 0 in 有关0", u"4＋0＝（　　）", u"", u"小猫吃鱼 10以内 0的加减法 有关0", u""},
        {"a table fact in 小数乘整数", u"2×4＝（　　）", u"", u"小数乘整数", u"no decimal multiplied"},
        {"a unit chosen in 面积单位间的进率", u"判断：数学书封面的面积约5平方分米。", u"", u"面积单位间的进率", u"no units changed"},
        {"a single product in 分数连乘和连除", u"判断：3/7×2/3＝1/4", u"", u"分数连乘和连除", u"a single step"},
        {"a part of a number in 分数连乘和连除", u"30的4/5是（　　）。", u"", u"分数连乘和连除", u"no two steps"},
        {"a rope used twice in 分数连乘和连除", u"一根绳子长30米，第一次用去全长的2/5，第二次用去余下的2/3，第二次用去（　　）米。", u"", u"分数连乘和连除", u""},
        {"a times-table fact in 口算除法", u"28÷7＝（　　）", u"", u"口算除法", u"a times-table fact"},
        {"whole tens in 口算除法", u"60÷3＝（　　）", u"", u"口算除法", u""},
        {"a colour table in 分段整理数据", u"喜欢绿色的比喜欢蓝色的多（　　）人。", u"", u"分段整理数据", u"no data put into ranges"},
        {"a notation fact in 实际问题与方程", u"判断：a²表示a×a。", u"a²读作a的平方。", u"实际问题与方程", u"no equation solved"},
        {"an equation story in 实际问题与方程", u"小红的邮票张数是小军的3倍，两人一共有132张邮票，小军有（　　）张。", u"设小军有x张，小红就有3x张。",
         u"实际问题与方程", u""},
        {"a clock read in 时间的计算", u"钟面上的时间是（　　）时（　　）分。", u"", u"时间的计算", u"no time passing"},
        {"a lesson's end in 时间的计算", u"一节课从10时40分开始，上了40分，下课时间是（　　）时（　　）分。", u"", u"时间的计算", u""},
        {"equal fractions added in 分数混合运算", u"8个1/2相加，和是（　　）。", u"", u"分数混合运算", u"equal fractions added"},
        {"equal fractions added in 分数乘整数", u"8个1/2相加，和是（　　）。", u"", u"分数乘整数", u""},
        {"an angle's kind in 角的度量", u"判断：135°的角是钝角。", u"", u"角的度量", u"a kind of angle"},
        {"the property of fractions in 通分", u"一个分数的分子乘5，要使分数的大小不变，分母应该（　　）。", u"", u"通分", u"no common denominator"},
        {"左右 in a 前后 section", u"从左数小明排第2，从右数他也排第2，这一排共有（　　）人。", u"", u"前后", u"左右 asked"},
        {"前后 in a 左右 section", u"排队时，小红前面有2人，她排在第（　　）个。", u"", u"认识左右", u"前后 asked"},
        {"weighing in 数的顺序", u"判断：同样大的两个盒子，装满棉花的比装满沙子的重。", u"", u"数的顺序和大小比较 10以内", u"weighing"},
        {"a whole ten in 两位数加两位数", u"36＋20＝（　　）", u"", u"两位数加两位数（不进位）", u"a whole ten"},
        {"two two-digit numbers in 两位数加两位数", u"34＋23＝（　　）", u"", u"两位数加两位数（不进位）", u""},
        {"a missing whole ten in 两位数加两位数", u"（　　）＋20＝38", u"", u"两位数加两位数（不进位）", u"a whole ten"},
        {"a whole ten in a story of 两位数加两位数", u"图书角有20本故事书，又买来47本，现在有（　　）本。", u"", u"两位数加两位数（不进位）", u"a whole ten"},
        {"a clock read in 认识秒", u"小明早上7时30分起床，这个时刻钟面上的分针指着（　　）。", u"", u"认识秒", u"no second"},
        {"two different decimals equated", u"判断：0.632＝0.672", u"", u"小数的大小比较", u"two different numbers equated"},
        {"a decimal and its equal written longer", u"判断：2.65＝2.650", u"", u"小数的性质", u""},
        {"a remainder in 求商", u"判断：24÷5＝5", u"", u"用1～6的乘法口诀求商", u"a remainder in"},
        {"as many shares as things", u"把7个桃平均分给7只小猴，每只小猴分到（　　）个。", u"", u"7的乘法口诀和求商", u"a share of one"},
        {"one to a plate", u"有7盘苹果，每盘1个，一共有（　　）个。", u"", u"7的乘法口诀和求商", u"a share of one"},
        {"a real share", u"把28个桃平均分给7只小猴，每只小猴分到（　　）个。", u"", u"7的乘法口诀和求商", u""},
        {"a fraction of a whole share", u"把4个苹果平均分给4个小朋友，每人分到这些苹果的（　　）。", u"", u"分数的意义", u""},
        {"a bare proportion in 比例尺", u"7∶8＝（　　）∶24", u"", u"比例尺", u"a bare proportion"},
        {"a percentage changed in 百分数的意义", u"把0.6化成百分数是（　　）。", u"", u"百分数的意义和读写", u"a percentage changed"},
        {"a borrow told by its terms in 不退位", u"被减数是219，减数是157，差是（　　）。", u"", u"三位数减法（不退位）", u"a borrow in"},
        {"a whole-number quotient in 小数除以整数", u"231÷7＝（　　）", u"", u"小数除以整数", u"no decimal"},
        {"one decimal in 小数乘小数", u"一把尺子1.3元，买7把需要（　　）元。", u"", u"小数乘小数", u"fewer than two decimals"},
        {"two decimals in 小数乘小数", u"7.5×1.7＝（　　）", u"", u"小数乘小数", u""},
        {"a part of a whole number in 分数乘分数", u"42的1/6是（　　）。", u"", u"分数乘分数", u"a part of a whole number"},
        {"the distributive law in 加法运算律", u"每件上衣57元，每条裤子14元，买8套这样的衣服一共要（　　）元。", u"乘法分配律：（57＋14）×8＝57×8＋14×8。",
         u"加法运算律", u"multiplying in"},
    };
    for (const Case &c : cases) {
        const QString section = QString::fromUtf16(c.section);
        // Everything before the section is taught, so only the section's own idea decides.
        const QString taught = QStringLiteral("两位数 万以内数的认识 小数 分数 表面积 体积 比例 ") + section;
        // taught starts with broad names such as 小数 and 分数, so no case is refused for an idea
        // taught too early.
        expectGuard(c.name, scopeOfFillIn(c.text, c.hint, section, taught), c.reason);
    }
}

TEST(BankCheck, ArithmeticIsComputedIndependently)
{
    // type is FillIn or TrueFalse. right means the recomputed value agrees, which shows as an
    // empty fault.
    struct Case
    {
        const char16_t *text;
        const char16_t *answer;
        int type;
        bool right;
    };
    // 12＋8×3 is 12 + 24 = 36, so 60, the value with brackets, is wrong. 12×［50－（20＋8）］ is 12 × 22
    // = 264. Fractions are stored as divisions: 3/4＋1/8 = 7/8 is written 7÷8, and 4÷12 is refused.
    // Several blanks are separated by '，': 17÷5 gives 3，2. 1/3 is less than 1/2, so ＞ is wrong,
    // and 3x＋5＝20 gives x = 5.
    const Case cases[] = {
        {u"37＋45＝（　　）", u"82", FillIn, true},
        {u"（　　）＋25＝60", u"35", FillIn, true},
        {u"（12＋8）×3＝（　　）", u"60", FillIn, true},
        {u"12＋8×3＝（　　）", u"60", FillIn, false},
        {u"12×［50－（20＋8）］＝（　　）", u"264", FillIn, true},
        {u"12×［50－（20＋8）］＝（　　）", u"592", FillIn, false},
        {u"3/4＋1/8＝（　　）", u"7÷8", FillIn, true},
        {u"3/4＋1/8＝（　　）", u"4÷12", FillIn, false},
        {u"1/2÷1/4＝（　　）", u"2", FillIn, true},
        {u"2/3×3/4＝（　　）", u"1÷2", FillIn, true},
        {u"0.35＝（　　）%", u"35", FillIn, true},
        {u"2.5×0.4＝（　　）", u"1", FillIn, true},
        {u"3∶4＝（　　）∶20", u"15", FillIn, true},
        {u"17÷5＝（　　）……（　　）", u"3，2", FillIn, true},
        {u"17÷5＝（　　）……（　　）", u"2，7", FillIn, false},
        {u"在（　　）里填上“＞”“＜”或“＝”：－3（　　）－5", u"＞", FillIn, true},
        {u"在（　　）里填上“＞”“＜”或“＝”：1/3（　　）1/2", u"＞", FillIn, false},
        {u"3x＋5＝20，x＝（　　）", u"5", FillIn, true},
        {u"3x＋5＝20，x＝（　　）", u"6", FillIn, false},
        {u"判断：125×8＝1000", u"√", TrueFalse, true},
        {u"判断：125×8＝100", u"√", TrueFalse, false},
    };
    for (const Case &c : cases) {
        BankRow row;
        row.text = QString::fromUtf16(c.text);
        row.answer = QString::fromUtf16(c.answer);
        row.type = c.type;
        const auto fault = arithmeticFault(row);
        // Every case here must be read as arithmetic. An empty optional would mean the row was
        // skipped, so this is asserted before the verdict is read.
        ASSERT_TRUE(fault.has_value()) << row.text.toStdString();
        EXPECT_EQ(fault->isEmpty(), c.right) << row.text.toStdString() << " = " << row.answer.toStdString() << ": " << fault->toStdString();
    }
    // Word problems are not plain arithmetic and are left to their own checks.
    BankRow words;
    words.text = QStringLiteral("树上有5只小鸟，飞走了2只，还剩（　　）只。");
    words.answer = QStringLiteral("3");
    // A story is not parsed: no value at all is returned, which differs from the empty string
    // returned for a right answer.
    EXPECT_FALSE(arithmeticFault(words).has_value());
}

// A choice's hint may not compute its right option.
TEST(BankCheck, ChoiceHintThatComputesTheAnswerIsAFault)
{
    BankRow row;
    row.type = Choice;
    row.text = QStringLiteral("把一张长方形纸对折3次，展开后纸被分成（　　）份。");
    row.options = {QStringLiteral("(A):6"), QStringLiteral("(B):4"), QStringLiteral("(C):8"), QString()};
    row.answer = QStringLiteral("C");
    // 2×2×2＝8 works out the value of option C, the right one, so the hint is refused. The same
    // hint without the product raises no guard fault at all.
    row.note = QStringLiteral("每对折一次，份数就乘2：2×2×2＝8。");
    EXPECT_TRUE(guardFaults(row).join(QLatin1Char(' ')).contains(QStringLiteral("gives the answer away")));
    row.note = QStringLiteral("每对折一次，份数就乘2。");
    EXPECT_TRUE(guardFaults(row).isEmpty()) << guardFaults(row).join(QLatin1Char(' ')).toStdString();
}

TEST(BankCheck, ChoiceWithTwoRightOptionsIsAFault)
{
    BankRow row;
    row.text = QStringLiteral("6÷3＝（　　）");
    row.type = Choice;
    // Options carry a label prefix such as "(A):". 4÷2 equals 2, the value of the right option A,
    // so B is reported as right too.
    row.options = {QStringLiteral("(A):2"), QStringLiteral("(B):4÷2"), QStringLiteral("(C):3"), QString()};
    row.answer = QStringLiteral("A");
    const auto fault = arithmeticFault(row);
    ASSERT_TRUE(fault.has_value());
    EXPECT_TRUE(fault->contains(QStringLiteral("option B is right too"))) << fault->toStdString();
    // A stacked fraction option is read as the fraction it shows.
    row.text = QStringLiteral("1/2＋1/4＝（　　）");
    // A stacked fraction puts the numerator, a rule line and the denominator on separate lines.
    // 1/2＋1/4 = 3/4 and 2/6 is 1/3, so only A is right. The result is an empty string, not an
    // empty optional.
    row.options = {QStringLiteral("(A):3\n──\n4"), QStringLiteral("(B):2\n──\n6"), QString(), QString()};
    EXPECT_EQ(arithmeticFault(row), QString());
}

// A well-known puzzle (the snail in the well, sawing a log …) fits many sections; a volume asks it
// in one section only, whatever its numbers. The check reports a second section, and the composer
// leaves the puzzle out of it.
TEST(BankCheck, AWellKnownPuzzleIsAskedInOneSectionOfAVolume)
{
    // Only the depth changes, so the numbers differ but the puzzle is the same. Climbing 3 and
    // slipping 2, depth 5 takes 3 days and depth 6 takes 4, that is depth − 2.
    const auto snail = [](int depth) {
        return QStringLiteral("一只蜗牛从井底往上爬，井深%1米，白天爬3米，夜里滑下2米，它第（　　）天能爬出井口。").arg(depth);
    };
    // Both snails sit in section 1.1, in different papers (rows 4 and 9), so no puzzle fault may
    // appear. Faults of other kinds from the changed rows are not looked at.
    Fixture own;
    own.row(4).text = snail(5), own.row(4).answer = QStringLiteral("3");
    own.row(9).text = snail(6), own.row(9).answer = QStringLiteral("4");
    for (const BankFault &x : checkBank(own.bank, own.sections))
        EXPECT_FALSE(x.reason.contains(QStringLiteral("puzzle"))) << x.toLine().toStdString();

    Fixture two;
    // Adding section 1.2 to the catalogue lets row 9 move there. The fault lands on the later row
    // and names the section that asked the puzzle first.
    two.sections.sections << SectionInfo{1, 1, 2, QStringLiteral("单元"), QStringLiteral("减法"), 2};
    two.row(4).text = snail(5), two.row(4).answer = QStringLiteral("3");
    two.row(9).text = snail(6), two.row(9).answer = QStringLiteral("4"), two.row(9).section = QStringLiteral("2");
    EXPECT_TRUE(hasFault(checkBank(two.bank, two.sections), 9, QStringLiteral("the puzzle 蜗牛爬井 is asked in section 1.1")));

    QuestionFile file;
    file.keywords = {QStringLiteral("复习")};
    // Two hand-written snail questions in a file keyed 复习, with answers depth − 2.
    for (int depth : {5, 6}) {
        HandQuestion q;
        q.type = FillIn;
        q.text = snail(depth);
        q.answer = QString::number(depth - 2);
        file.questions << q;
    }
    // volumeSeen is shared by both composeSection calls, so the order of calls matters. The first
    // section takes both snails and records the puzzle, and the second then leaves it out.
    QSet<QString> volumeSeen;
    // Counts the rows genericPuzzle names as 蜗牛爬井; each comparison adds 1 or 0.
    const auto puzzles = [](const QList<BankRow> &rows) {
        int n = 0;
        for (const BankRow &r : rows)
            n += genericPuzzle(r) == QStringLiteral("蜗牛爬井");
        return n;
    };
    // Two sections of one unit in volume 5, composed in order below.
    const SectionInfo first{5, 9, 1, QStringLiteral("期末复习"), QStringLiteral("期末复习（一）"), 2};
    const SectionInfo second{5, 9, 2, QStringLiteral("期末复习"), QStringLiteral("期末复习（二）"), 2};
    EXPECT_EQ(puzzles(composeSection(first, {file}, 11, {}, &volumeSeen)), 2);
    EXPECT_EQ(puzzles(composeSection(second, {file}, 12, {}, &volumeSeen)), 0);
}

// A section titled by a story takes its unit's mixed topics unless the catalogue names its own
// topics and idea: then it draws only from those, and a topic no generator knows is a fault.
TEST(BankCheck, TheCatalogueNamesASectionsTopicsAndIdea)
{
    // A section titled by a story, with no topics of its own, is not matched by the table.
    SectionInfo story{1, 7, 1, QStringLiteral("加与减（二）"), QStringLiteral("有几棵树"), 2};
    EXPECT_NE(topicsFor(story).matchedBy, QStringLiteral("table"));
    // Once the section names its topics and its idea, topicsFor reports the table match with
    // exactly those topics.
    story.topics = {QStringLiteral("add")};
    story.idea = QStringLiteral("8、7、6加几 进位加法");
    const TopicChoice choice = topicsFor(story);
    EXPECT_EQ(choice.matchedBy, QStringLiteral("table"));
    EXPECT_EQ(choice.topics, QStringList{QStringLiteral("add")});
    // Composed with taught text that names the unit, the section and its idea, there must be at
    // least ten rows to check.
    const QList<BankRow> rows = composeSection(story, {}, 7, QStringLiteral("加与减（二） 有几棵树 8、7、6加几 进位加法"));
    ASSERT_GE(rows.size(), 10);
    // A digit, a full-width plus and a digit, so at least one row must be a written sum.
    static const QRegularExpression sum(QStringLiteral("\\d＋\\d"));
    int sums = 0;
    for (const BankRow &row : rows) {
        // No row may be borrowed from elsewhere and none may subtract, since only add is named.
        EXPECT_TRUE(row.borrowed.isEmpty()) << row.text.toStdString();
        EXPECT_FALSE(row.text.contains(QStringLiteral("－"))) << row.text.toStdString();
        sums += row.text.contains(sum);
    }
    EXPECT_GT(sums, 0);

    Fixture unknown;
    // An unknown topic name beside a known one, on an otherwise clean fixture.
    unknown.sections.sections[0].topics = {QStringLiteral("add"), QStringLiteral("addd")};
    bool reported = false;
    for (const BankFault &f : checkBank(unknown.bank, unknown.sections))
        reported = reported || f.reason.contains(QStringLiteral("unknown topic \"addd\""));
    EXPECT_TRUE(reported);
}
