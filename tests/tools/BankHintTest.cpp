/*
 * Draws facts from several topic generators with a fixed seed and checks each hint against the
 * question beside it. Each case gives a topic and a section context, a regex that picks which
 * stems to judge, and a check that returns an empty string when the fact is sound or a message
 * when it is not. rhymeWithBlank builds the times-table rhyme a hint must contain. A case also
 * fails if none of its 400 draws matched its stem.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

#include "TopicSupport.h"

using namespace bank;

namespace {

// Indexed by a digit from 0 to 9 to get its numeral.
const QString digitNames = QStringLiteral("零一二三四五六七八九");

// A times-table rhyme with one factor asked as "（几）", the smaller factor said first.
QString rhymeWithBlank(int known, int unknown)
{
    // Known 3 and unknown 7 give 21: the head is the known numeral then the blank, and 21 is said
    // as tens numeral, 十, units numeral. A tens digit of 1 is not said, so 12 starts at 十. A zero
    // units digit is dropped, and products below 10 follow 得.
    const int p = known * unknown;
    const QString k(digitNames.at(known));
    // The smaller factor is said first, so the blank leads when the known factor is larger.
    const QString head = known <= unknown ? k + QStringLiteral("（几）") : QStringLiteral("（几）") + k;
    const QString product = p < 10 ? QStringLiteral("得") + digitNames.at(p)
                            : (p / 10 > 1 ? QString(digitNames.at(p / 10)) : QString()) + QStringLiteral("十")
                                  + (p % 10 ? QString(digitNames.at(p % 10)) : QString());
    return head + product;
}

// Capture i as an integer, or 0 when it is not a number.
int n(const QRegularExpressionMatch &m, int i) { return m.captured(i).toInt(); }

}

// A hint helps with the question it stands beside: it says the rhyme in the order pupils learnt
// it, works a whole-ten factor without its zeros, talks about heights when the question does, and
// does not hand over the answer; a judgement's wrong value is a real mistake, not a sentence
// that contradicts itself.
TEST(BankHints, HintsFitTheQuestionTheyHelpWith)
{
    using Check = std::function<QString(const Fact &, const QRegularExpressionMatch &)>;
    // Fails when the hint contains the answer word itself.
    const Check saysTheWord = [](const Fact &f, const QRegularExpressionMatch &) {
        return f.hint.contains(f.answer) ? QStringLiteral("hint says the word") : QString();
    };
    const struct
    {
        const char *name;
        int volume;
        const char16_t *section;
        const char *topic;
        const char16_t *stem;  // the questions the row looks at
        Check fault;           // empty when the question is sound
    } cases[] = {
        {"a missing factor asks the rhyme in its order", 3, u"7的乘法口诀 表内乘法（二）", "timestable", u"^(\\d)×\\{\\}＝(\\d+)$",
         [](const Fact &f, const QRegularExpressionMatch &m) {
             // In "7×{}＝56" capture 1 is the known factor and capture 2 the product, so the
             // unknown is 56 / 7 = 8 and the hint must hold rhymeWithBlank(7, 8).
             const QString rhyme = rhymeWithBlank(n(m, 1), n(m, 2) / n(m, 1));
             return f.hint.contains(rhyme) ? QString() : QStringLiteral("wants ") + rhyme;
         }},
        {"a quotient asks the rhyme in its order", 3, u"用7、8、9的乘法口诀求商 表内除法（二）", "dividetable", u"^(\\d+)÷(\\d)＝\\{\\}$",
         [](const Fact &f, const QRegularExpressionMatch &m) {
             // In "56÷7＝{}" the divisor 7 is known and the quotient 8 is the blank.
             const QString rhyme = rhymeWithBlank(n(m, 2), n(m, 1) / n(m, 2));
             return f.hint.contains(rhyme) ? QString() : QStringLiteral("wants ") + rhyme;
         }},
        {"a whole-ten factor is worked without its zeros", 6, u"笔算乘法 两位数乘两位数", "multiply", u"^(\\d+)×(\\d+)＝\\{\\}$",
         [](const Fact &f, const QRegularExpressionMatch &m) {
             // Only products with a whole-ten factor are judged.
             if (n(m, 1) % 10 && n(m, 2) % 10)
                 return QString();
             // The hint must mention adding the zeros back and must not mention aligning digits.
             return f.hint.contains(QStringLiteral("末尾添上")) && !f.hint.contains(QStringLiteral("数位对齐")) ? QString()
                                                                                                      : QStringLiteral("wants the zeros added back");
         }},
        {"a question about heights gets a hint about heights", 8, u"三角形的特性 认识三角形", "triangles", u"高",
         [](const Fact &f, const QRegularExpressionMatch &) {
             // The hint must mention height and not deformation.
             return f.hint.contains(QStringLiteral("高")) && !f.hint.contains(QStringLiteral("变形")) ? QString() : QStringLiteral("hint off the question");
         }},
        {"a tangram count is counted, not told", 2, u"平面图形的拼组 七巧板", "plane", u"七巧板",
         [](const Fact &f, const QRegularExpressionMatch &) {
             // Any digit in the hint counts as telling the count.
             return f.hint.contains(QRegularExpression(QStringLiteral("\\d"))) ? QStringLiteral("hint tells the pieces") : QString();
         }},
        {"an angle sentence is judged against the angles it compares", 4, u"认识直角、锐角和钝角 角的初步认识", "angles", u"直角.*\\{\\}|\\{\\}.*直角|锐角和一个钝角",
         [](const Fact &f, const QRegularExpressionMatch &) {
             // The angle the sentence measures against is never offered as the angle it describes.
             const bool againstRight = f.stem.contains(QStringLiteral("比直角"));
             const bool acuteAndObtuse = f.stem.contains(QStringLiteral("锐角和一个钝角"));
             // When the stem compares with a right angle, or pairs an acute and an obtuse angle,
             // no wrong option may be 直角.
             return (againstRight || acuteAndObtuse) && f.wrong.contains(QStringLiteral("直角")) ? QStringLiteral("offers 直角") : QString();
         }},
        {"a definition's hint leads to the word without saying it", 11, u"扇形", "circle", u"叫做\\{\\}",
         saysTheWord},
        {"a definition's hint leads to the word without saying it", 5, u"什么是周长", "perimeter", u"就是它的\\{\\}",
         saysTheWord},
        {"a definition's hint leads to the word without saying it", 8, u"三角形的特性 认识三角形", "triangles", u"叫做(三角形的)?\\{\\}",
         saysTheWord},
    };
    for (const auto &c : cases) {
        const TopicGenerator gen = topicGenerator(QString::fromLatin1(c.topic));
        ASSERT_TRUE(bool(gen)) << c.topic;
        const TopicContext ctx{c.volume, QString::fromUtf16(c.section), QString()};
        const QRegularExpression stem(QString::fromUtf16(c.stem));
        // Every case starts from the same seed, so failures repeat exactly.
        Random r(20261214);
        int seen = 0;
        for (int i = 0; i < 400; ++i) {
            const Fact f = gen(r, ctx);
            const QRegularExpressionMatch m = stem.match(f.stem);
            // Invalid facts and stems outside the case are skipped and not counted.
            if (!f.valid() || !m.hasMatch())
                continue;
            ++seen;
            const QString fault = c.fault(f, m);
            EXPECT_TRUE(fault.isEmpty()) << c.name << ": " << f.stem.toStdString() << " / " << f.hint.toStdString() << ": " << fault.toStdString();
        }
        // Guards against a case that passes only because it judged nothing.
        EXPECT_GT(seen, 0) << c.name << ": no question of this kind was written";
    }
}
