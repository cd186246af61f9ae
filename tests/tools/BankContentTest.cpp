/*
 * Exercises the question bank end to end: picture functions must yield small white-backed PNGs
 * with visible ink and shapes in proportion, question files must parse or fail with a telling
 * reason, and banks must survive a write and read. Banks are built from BankRow values grouped in
 * one BankTable per volume inside a Bank, written with writeBank and read back with readBank. The
 * rebuild test opens the written file directly through Qt's SQLite driver to mark favourites, then
 * writes again to see them carried over. The last test loads the shipped banks and checks them
 * against the textbook catalogue with checkBank and bankStats.
 */
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "BankCheck.h"
#include "BankQuestionFile.h"
#include "BankStore.h"
#include "EditionProfile.h"
#include "Picture.h"
#include "TestSupport.h"
#include "TextbookCatalogue.h"

using namespace bank;

TEST(BankPictures, DrawingsAreSmallWhiteAndNotEmpty)
{
    namespace p = bank::picture;
    // Each drawing is paired with a label so a failing expectation names the picture that broke
    // it.
    const struct { const char *name; QByteArray png; } drawings[] = {
        {"clock", p::clock(10, 10)},
        {"counting", p::counting(p::Thing::Apple, 17)},
        {"two rows", p::twoRows(p::Thing::Star, 7, p::Thing::Fish, 4)},
        {"row", p::row({p::Thing::Apple, p::Thing::Pear, p::Thing::Flower})},
        {"number line", p::numberLine(-6, 6, 1, {-6, 0, 6}, -2)},
        {"plane", p::planeShape(QStringLiteral("梯形"))},
        {"solid", p::solid(QStringLiteral("圆锥"))},
        {"rectangle", p::rectangle(QStringLiteral("12厘米"), QStringLiteral("5厘米"), false)},
        {"parallelogram", p::parallelogram(QStringLiteral("8米"), QStringLiteral("5米"))},
        {"triangle", p::triangle(QStringLiteral("8米"), QStringLiteral("5米"))},
        {"trapezoid", p::trapezoid(QStringLiteral("4米"), QStringLiteral("9米"), QStringLiteral("5米"))},
        {"circle", p::circle(QStringLiteral("r＝3厘米"), false)},
        {"cuboid", p::cuboid(QStringLiteral("8厘米"), QStringLiteral("5厘米"), QStringLiteral("4厘米"))},
        {"cylinder", p::cylinder(QStringLiteral("r＝2分米"), QStringLiteral("h＝5分米"), false)},
        {"angle", p::angle(120)},
        {"triangle angles", p::triangleAngles(50, 60)},
        {"bar chart", p::barChart(QStringLiteral("同学们最喜欢的水果"), {QStringLiteral("苹果"), QStringLiteral("梨"), QStringLiteral("桃"), QStringLiteral("橘子"), QStringLiteral("葡萄")}, {12, 7, 9, 15, 4}, QStringLiteral("单位：人"))},
        {"line chart", p::lineChart(QStringLiteral("销量"), {QStringLiteral("1月"), QStringLiteral("2月"), QStringLiteral("3月")}, {20, 34, 28}, QStringLiteral("单位：台"))},
        {"table", p::table({QStringLiteral("项目"), QStringLiteral("跳绳")}, {{QStringLiteral("人数"), QStringLiteral("12")}})},
        {"grid", p::grid(8, 6, {{QStringLiteral("猫"), 3, 2}}, true)},
        {"compass", p::compass(QStringLiteral("学校"), {{QStringLiteral("公园"), 1}, {QStringLiteral("医院"), 4}})},
        {"fraction", p::fractionShape(8, 3, true)},
        {"money", p::money({QStringLiteral("5元"), QStringLiteral("1元"), QStringLiteral("5角")})},
        {"ruler", p::ruler(12, 2, 6)},
    };
    for (const auto &d : drawings) {
        QImage image;
        // An ASSERT inside the loop ends the whole test, so one undecodable PNG hides the checks
        // on every later drawing.
        ASSERT_TRUE(image.loadFromData(d.png, "PNG")) << d.name;
        EXPECT_LE(image.width(), 700) << d.name;
        EXPECT_LT(d.png.size(), 40000) << d.name;
        // The top-left corner stands for the background, which must be pure white.
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << d.name;
        int inked = 0;
        // Only every third pixel in each direction is sampled: a 300×300 image gives 100×100
        // samples, so more than 20 inked samples is a low bar that only rules out blank images.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                inked += image.pixelColor(x, y) != QColor(Qt::white);
        EXPECT_GT(inked, 20) << d.name;
    }
    // Equal arguments must give byte-identical PNGs, and moving the minute hand must change the
    // bytes.
    EXPECT_EQ(p::clock(3, 30), p::clock(3, 30));
    EXPECT_NE(p::clock(3, 30), p::clock(3, 0));
}

// A rectangle, a parallelogram, a triangle or a cuboid whose measures are given in one unit is drawn to their
// proportion: a long thin strip looks long and thin, a tall triangle stands tall.
TEST(BankPictures, RectanglesAreDrawnToTheirSides)
{
    // Takes the bounding box of bluish pixels (blue above 150, red below 90) as the shape's
    // outline; a PNG that fails to load gives an empty image and so an empty box.
    const auto outline = [](const QByteArray &png) {
        QImage image;
        image.loadFromData(png, "PNG");
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (const QColor c = image.pixelColor(x, y); c.blue() > 150 && c.red() < 90)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    namespace p = bank::picture;
    // Turns a UTF-16 literal into a QString for the unit-bearing side labels.
    const auto S = [](const char16_t *s) { return QString::fromUtf16(s); };
    const struct
    {
        const char *name;
        QByteArray png;
        bool wide;      // the longer side of the outline
        double factor;  // how many times longer it is at least
    } shapes[] = {
        {"strip", p::rectangle(S(u"14厘米"), S(u"2厘米"), false), true, 5},
        {"tall rectangle", p::rectangle(S(u"3米"), S(u"6米"), false), false, 1.5},
        {"flat triangle", p::triangle(S(u"16分米"), S(u"4分米")), true, 3},
        {"tall triangle", p::triangle(S(u"4厘米"), S(u"12厘米")), false, 1.4},
        {"flat parallelogram", p::parallelogram(S(u"12米"), S(u"3米")), true, 2.5},
        {"tall parallelogram", p::parallelogram(S(u"3厘米"), S(u"9厘米")), false, 1.1},
        // The outline of a cuboid takes in its receding top and side.
        {"slab", p::cuboid(S(u"12分米"), S(u"8分米"), S(u"2分米")), true, 2.4},
        {"tower", p::cuboid(S(u"2米"), S(u"2米"), S(u"10米")), false, 1.5},
    };
    for (const auto &s : shapes) {
        const QRect box = outline(s.png);
        // The wide flag picks which box side must be the longer. For the 14 by 2 strip the true
        // ratio is 7, but only more than 5 is asked, leaving room for margins and line width.
        const double longer = s.wide ? box.width() : box.height(), shorter = s.wide ? box.height() : box.width();
        EXPECT_GT(longer, s.factor * shorter) << s.name << ": " << box.width() << "x" << box.height();
    }
    // Sides in different units, or unknown, keep the usual shape.
    const QRect mixed = outline(p::rectangle(QStringLiteral("14厘米"), QStringLiteral("2分米"), false));
    EXPECT_GT(mixed.width(), mixed.height());
    EXPECT_LT(mixed.width(), 3 * mixed.height());
}

// A chart of favourite colours draws each colour's bar in that colour.
TEST(BankPictures, ColourBarsAreTheirColour)
{
    QImage image;
    ASSERT_TRUE(image.loadFromData(bank::picture::barChart(QStringLiteral("最喜欢的颜色"), {QStringLiteral("黄色"), QStringLiteral("红色"), QStringLiteral("蓝色")},
                                                           {5, 8, 3}, QStringLiteral("单位：人")),
                                   "PNG"));
    // Counts only pixels exactly equal to this yellow, so blended edge pixels are not counted;
    // more than 100 still requires a solid bar of that colour.
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            yellow += image.pixelColor(x, y) == QColor(0xff, 0xd1, 0x3d);
    EXPECT_GT(yellow, 100);
}

TEST(BankQuestionFiles, ParsesQuestionsAndRefusesFaultyOnes)
{
    // A header of 标题, 关键词 and a 册 range, a blank line, then question blocks that each open with a
    // type key (判断, 选择 or 填空) followed by 答案 and optional keys such as 难度, 图 and 提示.
    const QString good = QStringLiteral(
        "# 示例\n关键词: 位置, 上下\n册: 1-2\n\n"
        "判断: 小鸟在树上，小兔在树下。\n答案: √\n\n"
        "选择: 能滚动的是（　　）。\nA: 魔方\nB: 乒乓球\n答案: B\n难度: 1\n图: 立体 球\n\n"
        "填空: 1个十和6个一是（　　）。\n答案: 16\n提示: 十位写1，个位写6。\n");
    QuestionFile file;
    QString error;
    ASSERT_TRUE(parseQuestionFile(good, file, &error)) << error.toStdString();
    EXPECT_EQ(file.keywords, (QStringList{QStringLiteral("位置"), QStringLiteral("上下")}));
    EXPECT_EQ(file.fromVolume, 1);
    EXPECT_EQ(file.toVolume, 2);
    ASSERT_EQ(file.questions.size(), 3);
    // The choice question has options A and B only, so two options are stored, and its 难度 line
    // sets level 1.
    EXPECT_EQ(file.questions[1].options.size(), 2);
    EXPECT_EQ(file.questions[1].level, 1);
    // The spec "立体 球" must render to a non-empty picture.
    EXPECT_FALSE(pictureFor(file.questions[1].picture).isEmpty());
    // Volume 2 lies inside the 1-2 range and is served; volume 3 lies outside and is not.
    EXPECT_TRUE(file.serves(2, QStringLiteral("位置"), QStringLiteral("上下")));
    EXPECT_FALSE(file.serves(3, QStringLiteral("位置"), QStringLiteral("上下")));
    // Keywords are split at commas only: "时、分、秒" stays one keyword.
    QuestionFile commas;
    ASSERT_TRUE(parseQuestionFile(QStringLiteral("关键词: 时、分、秒\n\n填空: 1分＝（　　）秒。\n答案: 60\n"), commas, &error));
    // The expected false shows that the keyword line, kept whole, does not make the file serve
    // that 测量 section.
    EXPECT_FALSE(commas.serves(5, QStringLiteral("测量"), QStringLiteral("毫米、分米的认识")));

    // Each case gives a label, the file text, and a fragment the error message must contain, which
    // ties the test to the parser's exact wording.
    const struct { const char *name; const char16_t *text; const char16_t *what; } bad[] = {
        {"no keywords", u"填空: 1＋1＝（　　）\n答案: 2\n", u"关键词"},
        {"no answer", u"关键词: 加法\n\n填空: 1＋1＝（　　）\n", u"without 答案"},
        {"choice answer outside", u"关键词: 加法\n\n选择: 1＋1＝（　　）\nA: 2\nB: 3\n答案: C\n", u"outside its options"},
        {"one option", u"关键词: 加法\n\n选择: 1＋1＝（　　）\nA: 2\n答案: A\n", u"2 to 4 options"},
        {"true/false mark", u"关键词: 加法\n\n判断: 1＋1＝2\n答案: 对\n", u"√ or ×"},
        {"unknown key", u"关键词: 加法\n\n填空: 1＋1＝（　　）\n答案: 2\n解析: 略\n", u"unknown key"},
        {"bad picture", u"关键词: 钟\n\n填空: 几时？（　　）\n答案: 3\n图: 钟 13:00\n", u"picture"},
        {"bad volume", u"关键词: 加法\n册: 0-13\n", u"册"},
    };
    for (const auto &b : bad) {
        QuestionFile f;
        QString why;
        // A failed parse must also explain itself: an empty reason would fail the contains check.
        EXPECT_FALSE(parseQuestionFile(QString::fromUtf16(b.text), f, &why)) << b.name;
        EXPECT_TRUE(why.contains(QString::fromUtf16(b.what))) << b.name << ": " << why.toStdString();
    }
}

TEST(BankStore, RowsSurviveAWriteAndARead)
{
    // The temporary directory and the bank file inside it are removed when the test ends.
    QTemporaryDir dir;
    Bank bank;
    // Twelve tables stand for volumes 1 to 12; the row goes into index 4, which is volume 5.
    for (int v = 1; v <= 12; ++v)
        bank.tables << BankTable{v, {}};
    BankRow row;
    row.number = 7;
    row.unit = QStringLiteral("2");
    row.section = QStringLiteral("3");
    row.text = QStringLiteral("1/2＋1/4＝") + blank();
    // Four option slots with C and D empty; the whole list is compared after the read, so the
    // empty slots must survive too.
    row.options = {QStringLiteral("(A):3\n──\n4"), QStringLiteral("(B):1\n──\n3"), QString(), QString()};
    row.answer = QStringLiteral("A");
    row.type = Choice;
    row.points = 8;
    row.picture = picture::fractionShape(4, 3, true);
    row.paper = QStringLiteral("2");
    row.difficulty = 4;
    row.note = QStringLiteral("先通分。");
    // Alternative answers are held as one newline-separated string.
    row.alternatives = QStringLiteral("0.75\n3÷4");
    bank.tables[4].rows << row;
    QString error;
    const QString path = dir.filePath(QStringLiteral("test.mth"));
    ASSERT_TRUE(writeBank(path, bank, &error)) << error.toStdString();
    Bank back;
    ASSERT_TRUE(readBank(path, back, &error)) << error.toStdString();
    ASSERT_EQ(back.tables.size(), 12);
    ASSERT_EQ(back.tables[4].rows.size(), 1);
    const BankRow &r = back.tables[4].rows[0];
    EXPECT_EQ(r.number, 7);
    EXPECT_EQ(r.text, row.text);
    EXPECT_EQ(r.options, row.options);
    EXPECT_EQ(r.picture, row.picture);
    EXPECT_EQ(r.paper, QStringLiteral("2"));
    EXPECT_EQ(r.difficulty, 4);
    EXPECT_EQ(r.alternatives, row.alternatives);
    // favourite was never set, so it must read back empty.
    EXPECT_TRUE(r.favourite.isEmpty());
    // Reading a file that does not exist must fail.
    EXPECT_FALSE(readBank(dir.filePath(QStringLiteral("missing.mth")), back, &error));
}

// Rebuilding a bank over the pupil's copy: five favourites before, the same five after, though
// every row moved to another 编号.
TEST(BankStore, ARebuildCarriesTheFavouritesOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PEPMath.mth"));
    // Both builds hold the same 20 rows; the reversed one flips their order before numbering, so
    // the row "1×3＝" has 编号 1 in the first build and 20 in the second.
    auto build = [](bool reversed) {
        Bank bank;
        for (int v = 1; v <= 12; ++v)
            bank.tables << BankTable{v, {}};
        for (int i = 1; i <= 20; ++i) {
            BankRow row;
            row.text = QStringLiteral("%1×3＝").arg(i) + blank();
            row.answer = QString::number(3 * i);
            // Chained assignment sets unit, section and paper all to "1".
            row.unit = row.section = row.paper = QStringLiteral("1");
            bank.tables[5].rows << row;
        }
        if (reversed)
            std::reverse(bank.tables[5].rows.begin(), bank.tables[5].rows.end());
        for (int i = 0; i < 20; ++i)
            bank.tables[5].rows[i].number = i + 1;
        return bank;
    };
    QString error;
    // Starting at -1 proves writeBank actually stores a count.
    int carried = -1;
    ASSERT_TRUE(writeBank(path, build(false), &error, &carried)) << error.toStdString();
    // The first write goes to a new file, so there is nothing to carry over.
    EXPECT_EQ(carried, 0);
    {
        const QString name = QStringLiteral("mark-favourites");
        // A named connection avoids the default one; closing, then dropping the query and the
        // handle before removeDatabase, lets Qt release the connection without a still-in-use
        // warning.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        // Table index 5 is volume 6, stored as book6; 收藏 = '1' marks rows 1, 4, 7, 10 and 13 as
        // favourites.
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE book6 SET 收藏 = '1' WHERE 编号 IN (1, 4, 7, 10, 13)")));
        db.close();
        q = QSqlQuery();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    // After reversal 编号 1 holds "20×3＝", so matching favourites by 编号 would mark the wrong texts;
    // the checks below compare texts instead.
    ASSERT_TRUE(writeBank(path, build(true), &error, &carried)) << error.toStdString();
    EXPECT_EQ(carried, 5);
    Bank back;
    ASSERT_TRUE(readBank(path, back, &error)) << error.toStdString();
    QStringList favourites;
    for (const BankRow &r : back.tables[5].rows)
        if (r.favourite == QStringLiteral("1"))
            favourites << r.text;
    ASSERT_EQ(favourites.size(), 5);
    // Every question marked before the rebuild must still be a favourite after it.
    for (int i : {1, 4, 7, 10, 13})
        EXPECT_TRUE(favourites.contains(QStringLiteral("%1×3＝").arg(i) + blank())) << i;
    EXPECT_EQ(back.tables[5].rows.size(), 20);
}

// The banks the build wrote: every catalogue section covered, no fault, at least 10000 questions.
TEST(BankBuilt, ShippedBanksPassTheChecks)
{
    // Reads the data folder produced by the build, not files made by this test.
    const QString data = testsupport::builtDataRoot();
    QStringList problems;
    // Catalogue loading reports its problems into the list rather than failing, so an empty list
    // is asserted first.
    const TextbookCatalogue catalogue = TextbookCatalogue::loadFromFolder(data + QStringLiteral("/systxt/catalogue"), &problems);
    ASSERT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    int questions = 0, sections = 0;
    // Each edition profile names its catalogue edition and, through tiku, the .mth bank file that
    // holds it.
    for (const EditionProfile &e : EditionProfile::all()) {
        const CatalogueEdition *edition = catalogue.edition(e.name);
        ASSERT_NE(edition, nullptr);
        Bank bank;
        QString error;
        ASSERT_TRUE(readBank(data + QLatin1Char('/') + e.tiku + QStringLiteral(".mth"), bank, &error)) << error.toStdString();
        bank.edition = e.name;
        // The sections of that edition covered by this bank are the yardstick for both the fault
        // check and the per-volume stats.
        const EditionSections list = sectionsOf(*edition, e.tiku);
        const QList<BankFault> faults = checkBank(bank, list);
        // Only the first fault is printed, to keep the failure message short.
        EXPECT_TRUE(faults.isEmpty()) << e.tiku.toStdString() << ": " << (faults.isEmpty() ? std::string() : faults.first().toLine().toStdString());
        for (const VolumeStats &s : bankStats(bank, list)) {
            // Each volume must cover every one of its catalogue sections and hold at least one
            // choice and one true/false question.
            EXPECT_EQ(s.sections, s.catalogueSections) << e.tiku.toStdString() << " volume " << s.volume;
            EXPECT_GT(s.choice, 0);
            EXPECT_GT(s.trueFalse, 0);
            questions += s.questions;
            sections += s.sections;
        }
    }
    // The section total over all editions is fixed, so adding or removing catalogue sections means
    // updating this number.
    EXPECT_EQ(sections, 784);
    EXPECT_GE(questions, 10000);
}
