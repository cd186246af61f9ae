/*
 * Tests the lesson text tools: parseTopicFile turns one topic file into its sections and example
 * sets, collecting errors; arithmeticFaults checks the sums written in the examples; and
 * LessonPlanner picks an example set for a textbook section. The helpers build a minimal valid
 * topic file, so each case changes only the piece it is testing. The last test loads the real
 * courseware and catalogue folders and requires every catalogue section to get a plan.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "LessonText.h"
#include "TextbookCatalogue.h"
#include "TopicRouter.h"

namespace {

// Builds a header with 题型 add and one [讲解] section with a title, a text and a tenframe picture,
// then appends the given example blocks.
QString file(const QString &examples)
{
    return QStringLiteral("# 课件：测试\n题型: add\n\n[讲解]\n标题: 凑十\n文字: 9＋1＝10。\n图: tenframe 9 4\n\n")
        + examples;
}

QString exampleBlock(const QString &suits, const QString &step, const QString &tryLine, const QString &answer)
{
    // Each block holds two 例/步 pairs, as the parser requires. The second step is fixed and correct
    // (8＋2＝10, 10＋3＝13), so any arithmetic fault comes only from the step, try line or answer that
    // is passed in.
    return QStringLiteral("[例题]\n适用: %1\n例: 9＋5＝？\n步: %2\n例: 8＋5＝？\n步: 8＋2＝10，10＋3＝13。\n试: %3\n答: %4\n\n")
        .arg(suits, step, tryLine, answer);
}

}

TEST(LessonText, ArithmeticInTheTextsIsChecked)
{
    struct Case { const char *name; const char *step; const char *tryLine; const char *answer; bool fault; };
    // Steps are checked as equations and 答 is checked against 试. For example, 13÷4＝3……1 holds
    // because 4×3+1 is 13; 14÷4＝2……6 fails even though 4×2+6 is 14, because the remainder 6 is not
    // below the divisor 4. 200×30% gives 60, and the chain 0.25＜0.38＜0.4 is checked pair by pair.
    const Case cases[] = {
        {"all right", "9＋1＝10，10＋4＝14。", "9＋8＝？", "17", false},
        {"a wrong step", "9＋1＝10，10＋4＝15。", "9＋8＝？", "17", true},
        {"a wrong answer", "9＋1＝10，10＋4＝14。", "9＋8＝？", "16", true},
        {"units after the number", "9＋5＝14（个）", "3元＋2元＝？", "5元", false},
        {"letters are left alone", "x＋5＝12，所以x＝7。", "a×3＝？", "3a", false},
        {"remainders", "13÷4＝3……1", "29÷6＝？", "4……5", false},
        {"a wrong remainder", "13÷4＝3……2", "29÷6＝？", "4……5", true},
        {"a remainder too big", "14÷4＝2……6", "29÷6＝？", "4……5", true},
        {"a wrong remainder answer", "13÷4＝3……1", "29÷6＝？", "4……4", true},
        {"fractions and percents", "1/2＋1/3＝5/6，200×30%＝60", "3/4－1/4＝？", "1/2", false},
        {"comparisons", "0.25＜0.38＜0.4", "7－0＝？", "7", false},
        {"a wrong comparison", "0.5＞0.6", "7－0＝？", "7", true},
    };
    for (const Case &c : cases) {
        QStringList errors;
        const lessons::TopicFile f = lessons::parseTopicFile(
            QStringLiteral("t.txt"),
            file(exampleBlock(QStringLiteral("9加几"), QString::fromUtf8(c.step), QString::fromUtf8(c.tryLine),
                              QString::fromUtf8(c.answer))),
            errors);
        // Every case must parse without errors, so an expected fault can only come from
        // arithmeticFaults.
        EXPECT_TRUE(errors.isEmpty()) << c.name << ": " << errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(!lessons::arithmeticFaults(f).isEmpty(), c.fault) << c.name;
    }
}

TEST(LessonText, MalformedFilesAreReportedWithTheirLine)
{
    struct Case { const char *name; const char *text; const char *fault; };
    // Each malformed text must yield an error that contains the given phrase; the rest of the
    // message is not compared.
    const Case cases[] = {
        {"no topics", "[讲解]\n标题: a\n文字: b\n", "the header needs 题型"},
        {"unknown picture", "题型: add\n[讲解]\n标题: a\n文字: b\n图: rocket 1\n", "unknown picture 'rocket'"},
        {"one example only", "题型: add\n[讲解]\n标题: a\n文字: b\n[例题]\n例: 1＋1＝？\n步: 2\n试: 1＋2＝？\n答: 3\n",
         "needs two 例"},
        {"no answer", "题型: add\n[讲解]\n标题: a\n文字: b\n[例题]\n例: q\n步: s\n例: q\n步: s\n试: 1＋2＝？\n",
         "needs 试 and 答"},
        {"bad volumes", "题型: add\n[讲解]\n册: 3-1\n标题: a\n文字: b\n", "bad volume range"},
        {"unknown key", "题型: add\n[讲解]\n标题: a\n文字: b\n颜色: 红\n", "unknown key '颜色'"},
    };
    for (const Case &c : cases) {
        QStringList errors;
        lessons::parseTopicFile(QStringLiteral("t.txt"), QString::fromUtf8(c.text), errors);
        EXPECT_TRUE(errors.join(QLatin1Char('\n')).contains(QString::fromUtf8(c.fault)))
            << c.name << ": " << errors.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(LessonText, SectionsTakeTheirOwnExamplesAndShareTheRestInTurn)
{
    QStringList errors;
    // Three example sets: the first suits only the section 9加几, and the other two suit the topic
    // add that the file declares in its header.
    const QList<lessons::TopicFile> files{lessons::parseTopicFile(
        QStringLiteral("t.txt"),
        file(exampleBlock(QStringLiteral("9加几"), QStringLiteral("a"), QStringLiteral("q1"), QStringLiteral("1"))
             + exampleBlock(QStringLiteral("add"), QStringLiteral("b"), QStringLiteral("q2"), QStringLiteral("2"))
             + exampleBlock(QStringLiteral("add"), QStringLiteral("c"), QStringLiteral("q3"), QStringLiteral("3"))),
        errors)};
    ASSERT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    lessons::LessonPlanner planner(files);
    lessons::LessonPlan plan;
    const QString unit = QStringLiteral("20以内的进位加法");
    // The request gives publisher, volume, unit and section; a set written for the section wins,
    // and matchedBy records how the match was made.
    ASSERT_TRUE(planner.plan({QStringLiteral("人民教育出版社"), 1, unit, QStringLiteral("9加几")}, plan));
    EXPECT_EQ(plan.matchedBy, QStringLiteral("section"));
    EXPECT_EQ(plan.set->tryQuestion, QStringLiteral("q1"));
    QStringList turns;
    for (int i = 0; i < 3; ++i) {
        // 8、7、6加几 has no set of its own, so it falls back to the topic's sets. The section-only
        // set q1 is never used here, and repeated plans cycle through q2 and q3 in turn.
        ASSERT_TRUE(planner.plan({QStringLiteral("人民教育出版社"), 1, unit, QStringLiteral("8、7、6加几")}, plan));
        EXPECT_EQ(plan.matchedBy, QStringLiteral("topic"));
        turns << plan.set->tryQuestion;
    }
    EXPECT_EQ(turns.join(QLatin1Char(' ')), QStringLiteral("q2 q3 q2"));
    QString why;
    // Volume 12's 圆柱 has no topic file, so plan returns false and fills why.
    EXPECT_FALSE(planner.plan({QStringLiteral("人民教育出版社"), 12, QStringLiteral("圆柱与圆锥"), QStringLiteral("圆柱")},
                              plan, &why));
    EXPECT_TRUE(why.contains(QStringLiteral("no lesson file"))) << why.toStdString();
}

TEST(LessonText, TheContentTeachesEverySectionOfTheCatalogue)
{
    // QORIVO_SOURCE_CONTENT is the content source root; the courseware and catalogue folders are
    // read from beneath it.
    const QString content = QStringLiteral(QORIVO_SOURCE_CONTENT);
    QStringList errors;
    const QList<lessons::TopicFile> files = lessons::loadTopicFolder(content + QStringLiteral("/courseware"), errors);
    for (const lessons::TopicFile &f : files)
        errors << lessons::arithmeticFaults(f);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    const TextbookCatalogue catalogue = TextbookCatalogue::loadFromFolder(content + QStringLiteral("/catalogue"));
    lessons::LessonPlanner planner(files);
    int sections = 0, bySection = 0;
    QStringList missing;
    for (const CatalogueEdition &e : catalogue.editions())
        for (int v = 1; v <= e.volumes.size(); ++v)
            for (const CatalogueUnit &u : e.volumes.at(v - 1))
                for (const CatalogueSection &s : u.sections) {
                    ++sections;
                    lessons::LessonPlan plan;
                    QString why;
                    if (!planner.plan({e.name, v, u.name, s.name}, plan, &why))
                        missing << e.code + QString::number(v) + QLatin1Char(' ') + s.name + QStringLiteral(": ") + why;
                    else if (plan.matchedBy == QLatin1String("section") || plan.matchedBy == QLatin1String("unit"))
                        ++bySection;
                }
    // The catalogue holds 784 sections, so the majority check below needs more than 392 of them
    // matched by section or unit.
    EXPECT_EQ(sections, 784);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
    // Most sections find examples written for their own section or unit.
    EXPECT_GT(bySection * 2, sections);
}
