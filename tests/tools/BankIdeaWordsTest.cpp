#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>

#include "TopicSupport.h"

using namespace bank;

// A section named by a story ("跷跷板", "有多重") is followed by the words of its idea, and the
// generators read those words: each question practises that idea, none reaches for a sibling
// section's idea or for what the section has not taught yet, and there are enough different ones.
TEST(BankIdeaWords, GeneratorsKeepToTheIdeaTheirWordsName)
{
    const struct
    {
        int volume;
        const char16_t *unit;
        const char16_t *section;  // the section's name followed by its idea
        const char16_t *topic;
        const char16_t *needs;      // every question (with its hint) holds one of these
        const char16_t *forbidden;  // no question holds any of these
    } sections[] = {
        {1, u"生活中的数", u"小猫钓鱼 0的认识 10以内", u"zero", u"0", u"＋|－"},
        {1, u"比较", u"下课啦 比高矮 比长短", u"moreless", u"高|矮|长|短", u"\\d|重|轻"},
        {1, u"比较", u"跷跷板 比轻重", u"moreless", u"重|轻", u"\\d|高|长"},
        {2, u"生活中的数", u"数豆子 100以内 数的组成 读数写数", u"tens", u"\\d", u"“＞”"},
        {3, u"数一数与乘法", u"数一数 乘法的初步认识 几个几 连加 1～6", u"timestable", u"×|相加|乘法", u"口诀"},
        {3, u"分一分与除法", u"分物游戏 平均分", u"dividetable", u"分|里面有|装", u"÷|除法"},
        {3, u"测量", u"课桌有多长 认识厘米 厘米", u"length", u"厘米", u"(?<!厘)米"},
        {3, u"测量", u"教室有多长 统一长度单位", u"length", u"小棒|步", u"米"},
        {6, u"千克、克、吨", u"有多重 千克和克", u"mass", u"克", u"吨"},
        {9, u"倍数与因数", u"倍数与因数 倍数和因数的意义", u"factors", u"倍数|因数", u"质数|合数|公因数|公倍数|奇数|偶数"},
        {9, u"倍数与因数", u"探索活动：3的倍数的特征", u"factors", u"3", u"[25]的倍数|奇数|偶数|质数"},
        {11, u"比的认识", u"生活中的比 比的意义 比值", u"ratio", u"∶", u"最简|分给|周长|基本性质"},
        {11, u"比的认识", u"比的应用 按比分配", u"ratio", u"分给|周长", u"最简|比值"},
        {11, u"百分数", u"合格率 合格率 百分率", u"percent", u"%", u"的\\d+%是"},
        {6, u"认识分数", u"分一分（二） 一个整体的几分之几", u"fracintro", u"分", u"＋"},
        {5, u"认识小数", u"文具店 认识小数 元角分", u"decintro", u"\\d", u"\\d\\.\\d\\d|＋|－"},
        {5, u"乘与除", u"需要多少钱 两位数乘一位数 口算", u"multiply", u"×|乘", u"\\d{3}×|×\\d\\d|×\\d+0(?!\\d)"},
        {2, u"加与减（二）", u"青蛙吃虫子 两位数减一位数 两位数减整十数 不退位 100以内", u"sub", u"\\d", u"－[1-9][1-9](?!\\d)"},
        {2, u"加与减（三）", u"回收废电池 两位数减两位数 退位减法 100以内", u"sub", u"\\d", u"－[1-9](?!\\d)"},
        {7, u"认识更大的数", u"国土面积 大数的大小比较", u"bignum", u"“＞”|最大|最小", u"约是|读作"},
    };
    for (const auto &s : sections) {
        const QString name = QString::fromUtf16(s.section);
        const TopicContext ctx{s.volume, name, QString::fromUtf16(s.unit)};
        const TopicGenerator gen = topicGenerator(QString::fromUtf16(s.topic));
        ASSERT_TRUE(bool(gen)) << name.toStdString();
        const QRegularExpression needs(QString::fromUtf16(s.needs)), forbidden(QString::fromUtf16(s.forbidden));
        Random r(20261214);
        QSet<QString> distinct;
        for (int i = 0; i < 80; ++i) {
            const Fact f = gen(r, ctx);
            if (!f.valid())
                continue;
            const QString all = f.stem + QLatin1Char(' ') + f.answer + QLatin1Char(' ') + f.wrong.join(QLatin1Char(' ')) + QLatin1Char(' ') + f.hint;
            EXPECT_TRUE(all.contains(needs)) << name.toStdString() << ": " << all.toStdString();
            EXPECT_FALSE(all.contains(forbidden)) << name.toStdString() << ": " << all.toStdString();
            distinct.insert(f.stem + QLatin1Char('|') + f.answer + QLatin1Char('|')
                            + QString::fromLatin1(QCryptographicHash::hash(f.picture, QCryptographicHash::Md5).toHex()));
        }
        EXPECT_GE(distinct.size(), 14) << name.toStdString();
    }
}
