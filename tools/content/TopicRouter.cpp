/*
 * Maps a textbook section to the question topics to draw from. It tries the section's name first,
 * then its unit's name, and finally falls back to a fixed list for the volume. Names are checked
 * against an ordered table of rules. Each rule holds words to look for as substrings, the topics
 * to return and a volume range, and the first rule in table order that applies wins. A few exact
 * names are decided before the table, and a name with a "——" dash is matched only on the part
 * after it. Each result carries a label naming the level that decided it, and a section that
 * already carries its own topic list skips the matching.
 */
#include "TopicRouter.h"

#include "BankModel.h"

#include <initializer_list>

namespace bank {
namespace {

// One table entry. The name matches if it contains any of the words, and the rule then yields its
// topics, but only for volumes inside the range.
struct Rule
{
    std::initializer_list<const char16_t *> words;
    std::initializer_list<const char16_t *> topics;
    // The bounds are inclusive; the defaults 1 and 12 let a rule apply to every volume.
    int fromVolume = 1;
    int toVolume = 12;
};

// Most specific first: the first rule with a matching word and volume wins.
const Rule rules[] = {
    // Strategy and "math is fun" sections practise their own idea.
    {{u"从条件想起", u"从问题想起", u"我们一起去游园"}, {u"steps"}},
    {{u"列表整理"}, {u"tabulate"}},
    {{u"画示意图"}, {u"diagram"}},
    {{u"转化"}, {u"transform"}},
    {{u"假设"}, {u"suppose"}},
    {{u"编码"}, {u"codes"}},
    {{u"比赛场次"}, {u"matches"}},
    {{u"滴水"}, {u"drips"}},
    {{u"数图形"}, {u"countshapes"}},
    {{u"秋游方案"}, {u"plans"}},
    {{u"计算器", u"计算工具"}, {u"calculator"}},
    {{u"尝试与猜测"}, {u"chickenrabbit"}},
    {{u"看图找关系"}, {u"linechart", u"barchart"}},
    // Views of cube stacks in the upper grades, of single solids before.
    {{u"观察物体", u"搭积木", u"看一看", u"我说你搭"}, {u"cubeviews"}, 7, 12},
    {{u"观察物体", u"看一看"}, {u"views"}, 1, 6},
    {{u"分苹果", u"分草莓", u"租船"}, {u"remainder", u"dividetable"}, 4, 4},
    // Story titles of the times-table units ("一共有多少天" counts weeks of 7 days).
    {{u"一共有多少天"}, {u"timestable"}, 3, 3},
    // Story titles that merely contain a sign's character ("乘车" is riding a bus).
    {{u"乘车"}, {u"addsub", u"chain"}, 1, 2},
    {{u"积的变化规律", u"多位数乘", u"乘一位数", u"乘两位数"}, {u"multiply"}, 5, 12},
    {{u"组合图形"}, {u"polyarea"}, 9, 12},
    {{u"推理"}, {u"pattern"}},
    {{u"商的变化规律", u"商不变"}, {u"divide"}},
    {{u"准备课", u"数一数", u"生活中的数", u"快乐的家园", u"玩具", u"数数", u"文具", u"快乐的午餐"}, {u"count", u"moreless"}, 1, 1},
    {{u"数数", u"数一数", u"数的组成", u"数花生", u"数豆子", u"读数", u"写数", u"数的大小比较", u"谁的红果多", u"养殖场", u"生活中的数"}, {u"tens"}, 2, 2},
    {{u"比多少", u"比一比", u"比长短", u"比高矮", u"比大小", u"动物乐园", u"过生日", u"下课啦", u"跷跷板", u"比较"}, {u"moreless", u"numcompare"}, 1, 1},
    {{u"第几", u"排队"}, {u"ordinal"}, 1, 2},
    {{u"分与合"}, {u"split"}, 1, 2},
    {{u"分一分", u"整理房间", u"一起来分类", u"分类"}, {u"tally"}, 1, 2},
    {{u"数的顺序", u"大小比较"}, {u"numcompare", u"count"}, 1, 1},
    {{u"古人计数", u"计数"}, {u"tens"}, 1, 2},
    {{u"连加", u"连减", u"加减混合"}, {u"chain"}, 1, 4},
    {{u"0的认识", u"0的加减", u"有关0", u"小猫钓鱼"}, {u"zero", u"addsub"}, 1, 2},
    {{u"认识钟表", u"认识时间", u"钟表", u"钟面", u"几时", u"整时", u"小明的一天"}, {u"clock"}, 1, 4},
    // Seconds are new in their section: reading hours and minutes is the clock sections' topic.
    {{u"秒的认识", u"认识秒"}, {u"time"}},
    {{u"时、分、秒", u"时分秒", u"秒的认识", u"认识秒", u"时间的计算", u"经过时间", u"时间单位", u"时和分", u"1分有多长"}, {u"time", u"clock"}},
    {{u"年、月、日", u"年月日", u"24时", u"平年", u"闰年", u"日历", u"一天的时间"}, {u"calendar"}},
    {{u"人民币", u"元、角、分", u"元角分", u"购物", u"买文具", u"小小商店", u"买衣服"}, {u"money"}, 1, 6},
    {{u"公顷", u"平方千米"}, {u"areaunits"}},
    {{u"面积单位", u"面积和面积单位"}, {u"areaunits", u"area"}},
    // Litres and millilitres come long before the volume of a cuboid.
    {{u"升和毫升", u"毫升", u"认识升"}, {u"volumeunits"}, 1, 8},
    {{u"体积单位", u"容积", u"升和毫升", u"毫升", u"体积和体积单位", u"认识升"}, {u"volumeunits", u"cuboid"}},
    {{u"长度单位", u"厘米", u"米的认识", u"毫米", u"分米", u"千米", u"测量", u"量一量", u"有多长", u"线段"}, {u"length"}, 1, 6},
    {{u"千克", u"克和", u"吨", u"质量", u"重量", u"有多重", u"认识克"}, {u"mass"}},
    // "用2～6的乘法口诀求商" divides; "7的乘法口诀和求商" multiplies and divides.
    {{u"口诀和求商"}, {u"timestable", u"dividetable"}, 1, 4},
    {{u"求商"}, {u"dividetable"}, 1, 4},
    {{u"乘法口诀", u"表内乘法", u"乘法的初步认识", u"口诀", u"乘加", u"乘减"}, {u"timestable"}, 1, 4},
    {{u"有余数的除法", u"余数"}, {u"remainder"}},
    {{u"表内除法", u"平均分", u"除法的初步认识", u"用口诀求商", u"除法的意义", u"分物"}, {u"dividetable"}, 1, 4},
    {{u"倍的认识", u"几倍", u"倍"}, {u"timesas"}, 1, 6},
    {{u"运算定律", u"运算律", u"简便计算", u"交换律", u"结合律", u"分配律", u"简便运算"}, {u"laws"}},
    {{u"因数", u"倍数", u"质数", u"合数", u"公因数", u"公倍数", u"奇数", u"偶数", u"数的整除"}, {u"factors"}},
    {{u"百分数", u"折扣", u"成数", u"税率", u"利率", u"百分率", u"合格率", u"纳税", u"利息", u"这月我当家", u"百分之"}, {u"percent"}},
    {{u"比例尺", u"正比例", u"反比例", u"比例", u"变化的量"}, {u"proportion"}},
    {{u"比的意义", u"比的基本性质", u"比的应用", u"比的化简", u"生活中的比", u"比的认识"}, {u"ratio"}},
    {{u"小数乘法", u"小数乘", u"积的近似数", u"小数点搬家"}, {u"decmul"}},
    {{u"小数除法", u"小数除", u"商的近似数", u"商的近似值", u"循环小数", u"除得尽"}, {u"decdiv"}},
    {{u"小数加法", u"小数减法", u"小数的加法", u"小数加减", u"小数的加减", u"小数的意义和加减法"}, {u"decaddsub", u"decmeaning"}},
    {{u"小数的意义", u"小数的性质", u"小数点", u"小数的近似数", u"小数的大小", u"意义和性质", u"小数的读", u"小数的改写", u"小数与单位"}, {u"decmeaning"}},
    {{u"小数的初步认识", u"认识小数", u"小数"}, {u"decintro"}, 1, 6},
    {{u"小数"}, {u"decmeaning", u"decaddsub"}, 7, 8},
    {{u"小数"}, {u"decmul", u"decdiv"}, 9, 12},
    {{u"分数乘法", u"分数除法", u"倒数", u"分数乘", u"分数除", u"分数混合运算", u"分数四则", u"分数连乘"}, {u"fracarith"}},
    {{u"分数的加法和减法", u"分数加减", u"分数加法", u"分数减法", u"分数的加减", u"分数加、减"}, {u"fracarith"}},
    {{u"分数的初步认识", u"认识分数", u"几分之一", u"几分之几", u"分数"}, {u"fracintro"}, 1, 6},
    {{u"分数的意义", u"基本性质", u"约分", u"通分", u"最简分数", u"真分数", u"假分数", u"分数与小数", u"分数和小数", u"分数的再认识", u"分饼", u"分数与除法", u"分数的大小"}, {u"fracmeaning"}},
    {{u"分数"}, {u"fracmeaning", u"fracarith"}, 7, 10},
    {{u"分数"}, {u"fracarith"}, 11, 12},
    {{u"混合运算", u"四则运算", u"运算顺序", u"括号", u"先乘除", u"同级运算"}, {u"mixed"}, 1, 10},
    {{u"负数", u"正数"}, {u"negative"}},
    {{u"方程", u"等式", u"用字母表示", u"字母", u"等量关系", u"邮票的张数", u"相遇问题"}, {u"equation"}},
    {{u"复式"}, {u"compound"}},
    {{u"扇形统计图"}, {u"pie"}},
    {{u"折线统计图"}, {u"linechart"}},
    {{u"条形统计图", u"统计图"}, {u"barchart"}},
    {{u"平均数"}, {u"average", u"barchart"}},
    {{u"统计", u"数据", u"分类", u"整理", u"调查", u"记录", u"统计表"}, {u"tally"}, 1, 6},
    {{u"统计", u"数据", u"生日", u"栽蒜苗"}, {u"barchart", u"linechart"}, 7, 12},
    {{u"可能性", u"可能", u"摸球", u"不确定性", u"谁先走"}, {u"possibility"}},
    {{u"找规律", u"规律", u"数与形"}, {u"pattern"}},
    {{u"搭配", u"排列", u"组合", u"握手", u"比赛场次", u"一一列举"}, {u"combos"}},
    {{u"集合", u"重叠"}, {u"sets"}},
    {{u"优化", u"烙饼", u"沏茶", u"合理安排"}, {u"optimise"}},
    {{u"鸡兔同笼"}, {u"chickenrabbit"}},
    {{u"植树"}, {u"trees"}},
    {{u"找次品"}, {u"defective"}},
    {{u"鸽巢", u"抽屉"}, {u"pigeonhole"}},
    {{u"图形的运动", u"轴对称", u"平移", u"旋转", u"对称", u"图形的变化", u"折一折", u"欣赏与设计", u"密铺"}, {u"motion"}},
    {{u"比的", u"按比", u"比和", u"生活中的比", u"比"}, {u"ratio"}, 11, 12},
    {{u"圆柱", u"圆锥", u"面的旋转"}, {u"cylinder"}},
    {{u"长方体", u"正方体", u"展开"}, {u"cuboid"}, 9, 12},
    {{u"认识图形", u"立体图形", u"长方体", u"正方体", u"圆柱", u"球", u"我说你做"}, {u"solids"}, 1, 1},
    {{u"面积"}, {u"area"}, 1, 8},
    {{u"面积", u"多边形", u"底和高"}, {u"polyarea"}, 9, 12},
    {{u"认识图形", u"平面图形", u"图形拼组", u"图形的拼组", u"七巧板", u"拼一拼", u"长方形", u"正方形", u"三角形", u"图形", u"多边形", u"平行四边形", u"动手做"}, {u"plane"}, 2, 4},
    {{u"圆的周长", u"圆的面积", u"圆"}, {u"circle"}, 10, 12},
    {{u"三角形"}, {u"triangles"}, 7, 12},
    {{u"平行四边形", u"梯形", u"垂直", u"平行", u"垂线", u"四边形"}, {u"plane", u"angles"}, 5, 8},
    {{u"角的度量", u"量角", u"角的初步认识", u"认识角", u"角的分类", u"角", u"射线", u"直线", u"线的认识", u"相交"}, {u"angles"}},
    {{u"周长"}, {u"perimeter"}},
    {{u"长方形和正方形", u"长方形", u"正方形", u"四边形"}, {u"perimeter", u"plane"}, 5, 6},
    {{u"位置与方向", u"方向", u"东南西北", u"认识方向", u"路线", u"东、南", u"去图书馆"}, {u"directions"}},
    {{u"数对", u"确定位置"}, {u"position"}, 7, 12},
    {{u"位置", u"上下", u"前后", u"左右", u"教室"}, {u"position"}},
    {{u"1～5", u"6～10", u"6和7", u"8和9", u"1～10", u"10以内数", u"6～9", u"0和10"}, {u"count", u"numcompare", u"split"}, 1, 1},
    {{u"11～20", u"100以内数", u"数的认识", u"认识100以内", u"数的顺序"}, {u"tens"}, 1, 3},
    {{u"万以内", u"千以内", u"大数", u"更大的数", u"亿", u"多位数", u"整万", u"数的认识", u"认识万以内", u"近似数", u"人口普查", u"国土面积"}, {u"bignum"}},
    {{u"进位加", u"加几", u"加一位数", u"加整十数", u"加两位数", u"加法（"}, {u"add"}},
    {{u"退位减", u"减几", u"减一位数", u"减整十数", u"减两位数", u"减法（"}, {u"sub"}},
    {{u"加与减", u"加减法", u"加法和减法", u"加、减法", u"加减", u"加、减"}, {u"addsub"}},
    {{u"加法", u"一共有多少", u"合起来"}, {u"add"}},
    {{u"减法", u"还剩", u"剩下"}, {u"sub"}},
    {{u"乘法", u"乘"}, {u"timestable"}, 1, 4},
    {{u"除法", u"除"}, {u"dividetable"}, 1, 4},
    {{u"乘法", u"乘"}, {u"multiply"}, 5, 12},
    {{u"除法", u"除"}, {u"divide"}, 5, 12},
    {{u"估算"}, {u"multiply", u"divide"}},
};

// Converts a rule's UTF-16 literals into the QStringList handed back to callers.
QStringList toList(std::initializer_list<const char16_t *> words)
{
    QStringList out;
    for (const char16_t *w : words)
        out << QString::fromUtf16(w);
    return out;
}

// The name is taken by value because it may be cut down to the part after a dash.
QStringList match(int volume, QString name)
{
    // "数学广角——推理": the heading names the topic after the dash.
    const qsizetype dash = name.indexOf(QStringLiteral("——"));
    // "——" is two characters, hence + 2. "数学广角——推理" becomes "推理", which reaches the {推理} rule and
    // yields "pattern"; that generator then switches to the reasoning questions itself.
    if (dash >= 0)
        name = name.mid(dash + 2);
    // A name that is empty, or ends at the dash, matches nothing.
    if (name.isEmpty())
        return {};
    // A section named "0" (or "10") is about that number itself.
    // A section about front and back alone asks a queue, not a grid of up, down, left and right.
    if (name == QStringLiteral("前后"))
        return {QStringLiteral("frontback")};
    if (name == QStringLiteral("0"))
        return {QStringLiteral("zero")};
    // Both the ASCII and the full-width spelling of 10 are accepted.
    if (name == QStringLiteral("10") || name == QStringLiteral("１０"))
        return {QStringLiteral("count"), QStringLiteral("split"), QStringLiteral("numcompare")};
    // The volume range is checked first, then the words in order, and the first hit returns. For
    // example, "秒的认识" stops at the rule giving only "time", before the broader rule that would add
    // "clock".
    for (const Rule &rule : rules) {
        if (volume < rule.fromVolume || volume > rule.toVolume)
            continue;
        for (const char16_t *w : rule.words)
            if (name.contains(QString::fromUtf16(w)))
                return toList(rule.topics);
    }
    // An empty list tells topicsFor to try the next, broader name.
    return {};
}

}

// The fallback used when neither the section nor the unit name matches a rule: a fixed list of
// topics for each of the twelve volumes.
QStringList volumeTopics(int volume)
{
    static const std::initializer_list<const char16_t *> byVolume[] = {
        {u"add", u"sub", u"count", u"numcompare"},
        {u"addsub", u"tens", u"money", u"sub"},
        {u"addsub", u"timestable", u"length", u"mixed"},
        {u"dividetable", u"bignum", u"mixed", u"remainder"},
        {u"addsub", u"multiply", u"perimeter", u"timesas"},
        {u"divide", u"multiply", u"area", u"decintro"},
        {u"bignum", u"multiply", u"divide", u"angles"},
        {u"mixed", u"laws", u"decmeaning", u"decaddsub"},
        {u"decmul", u"decdiv", u"equation", u"polyarea"},
        {u"factors", u"fracmeaning", u"fracarith", u"cuboid"},
        {u"fracarith", u"ratio", u"percent", u"circle"},
        {u"percent", u"proportion", u"negative", u"cylinder"},
    };
    // qBound clamps out-of-range volumes, so 0 reads as volume 1 and 15 as volume 12.
    return toList(byVolume[qBound(1, volume, 12) - 1]);
}

TopicChoice topicsFor(int volume, const QString &unitName, const QString &sectionName)
{
    // The section name is tried before the unit name because it is more specific. The second field
    // of each result records which level decided.
    QStringList t = match(volume, sectionName);
    if (!t.isEmpty())
        return {t, QStringLiteral("section")};
    t = match(volume, unitName);
    if (!t.isEmpty())
        return {t, QStringLiteral("unit")};
    return {volumeTopics(volume), QStringLiteral("volume")};
}

TopicChoice topicsFor(const SectionInfo &section)
{
    // A section that already carries its own topics skips matching entirely, labelled "table".
    if (!section.topics.isEmpty())
        return {section.topics, QStringLiteral("table")};
    return topicsFor(section.volume, section.unitName, section.nameAndIdea());
}

}
