/*
 * Checks TextbookCatalogue against the catalogue files of the built data folder, and checks its
 * parser against small texts. Most tests share one catalogue loaded by built(). They compare the
 * unit and section counts of each volume, the whole first rj volume, empty results for unknown
 * keys, and the tab-separated lines the catalogue exports. The parse tests build a minimal valid
 * text of twelve lines, spoil it one way at a time, and expect a failure with a message; they also
 * check that format output parses back to the same edition. One test uses
 * TextbookCatalogue::instance() on a temporary data root that starts empty and then receives the
 * three .tsv files.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "GradeTerm.h"
#include "TestSupport.h"
#include "TextbookCatalogue.h"

namespace {

// These are the three edition keys that every lookup takes. The count test walks them in this
// order, which fixes the edition index e used with counts.
const QString rj = QStringLiteral("人民教育出版社");
const QString sj = QStringLiteral("江苏教育出版社");
const QString bsd = QStringLiteral("北京师范大学出版社");

// Loads the catalogue once, on the first call, into a function-local static, so every test that
// calls built() shares a single load. A load error is reported as a failure of whichever test
// calls it first.
const TextbookCatalogue &built()
{
    static const TextbookCatalogue catalogue = [] {
        QStringList errors;
        // Each problem found while reading is appended to errors, and they are joined one per line
        // into the failure message.
        TextbookCatalogue c = TextbookCatalogue::loadFromFolder(testsupport::builtDataRoot() + QStringLiteral("/systxt/catalogue"), &errors);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
        return c;
    }();
    return catalogue;
}

// Units and sections of every volume, per edition.
const struct
{
    // Indexed as counts[v - 1].units[e] for volume v from 1 to 12 and edition e in the order rj,
    // sj, bsd. For example, counts[0] says volume 1 has 8 units and 20 sections in rj, 10 and 27
    // in sj, and 8 and 34 in bsd.
    int units[3];
    int sections[3];
} counts[12] = {
    {{8, 10, 8}, {20, 27, 34}}, {{7, 6, 6}, {14, 24, 27}},  {{8, 7, 9}, {22, 21, 25}}, {{9, 8, 8}, {19, 22, 26}},
    {{10, 7, 9}, {23, 21, 26}}, {{8, 10, 8}, {21, 23, 24}}, {{8, 9, 9}, {18, 17, 27}}, {{9, 9, 7}, {22, 20, 25}},
    {{7, 9, 8}, {20, 24, 30}},  {{8, 8, 8}, {19, 22, 23}},  {{8, 6, 8}, {20, 23, 22}}, {{5, 6, 4}, {10, 12, 11}},
};

// Walks every edition, volume, unit and section with the 1-based numbers the catalogue takes,
// bounded by the sizes it returns. The ASSERT on the unit count ends the test before the loops run
// over a list of the wrong length.
TEST(TextbookCatalogue, EveryVolumeHasTheUnitAndSectionCountsOfTheTextbooks)
{
    const TextbookCatalogue &c = built();
    const QString editions[3] = {rj, sj, bsd};
    int units = 0, sections = 0, threePaper = 0;
    for (int e = 0; e < 3; ++e) {
        for (int v = 1; v <= 12; ++v) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(editions[e], GradeTerm::shortName(v)).toStdString());
            const QStringList unitNames = c.units(editions[e], v);
            ASSERT_EQ(unitNames.size(), counts[v - 1].units[e]);
            int inVolume = 0;
            for (int u = 1; u <= unitNames.size(); ++u) {
                const QStringList names = c.sections(editions[e], v, u);
                EXPECT_FALSE(names.isEmpty());
                inVolume += static_cast<int>(names.size());
                for (int s = 1; s <= names.size(); ++s) {
                    const int papers = c.paperCount(editions[e], v, u, s);
                    // Only two and three papers occur in the built data; the bool on the next line
                    // adds one for each three-paper section.
                    EXPECT_TRUE(papers == 2 || papers == 3);
                    threePaper += papers == 3;
                }
            }
            EXPECT_EQ(inVolume, counts[v - 1].sections[e]);
            units += static_cast<int>(unitNames.size());
            sections += inVolume;
        }
    }
    // These are totals over all 36 volumes and must agree with the sums of the counts table.
    EXPECT_EQ(units, 282);
    EXPECT_EQ(sections, 784);
    // The 16 is the sum of the section lists in the next test: 1 + 1 + 7 + 1 + 5 + 1 sections in
    // units 1 to 6.
    EXPECT_EQ(threePaper, 16);  // units 1 to 6 of 人教版 一年级上, nowhere else
}

// Compares rj volume 1 in full: the unit names in order, each unit's section names, and the paper
// count of every section, which is 3 in units 1 to 6 and 2 in units 7 and 8.
TEST(TextbookCatalogue, RenjiaoFirstVolumeIsAsTheTextbookLists)
{
    const TextbookCatalogue &c = built();
    // Names must match character for character, full-width punctuation included, and QStringList
    // comparison also checks the order.
    EXPECT_EQ(c.units(rj, 1), (QStringList{"准备课", "位置", "1～5的认识和加减法", "认识图形（一）", "6～10的认识和加减法",
                                           "11～20各数的认识", "认识钟表", "20以内的进位加法"}));
    // Section names of units 1 to 8 in order; the fourth name of unit 5 holds U+3000, the
    // ideographic space, between its two words.
    const QList<QStringList> sections = {
        {"准备课"},
        {"位置"},
        {"1～5的认识", "比多少", "第几", "分与合", "加法", "减法", "0"},
        {"认识图形（一）"},
        {"6和7", "8和9", "10", "连加\u3000连减", "加减混合"},
        {"11～20各数的认识"},
        {"认识钟表"},
        {"9加几", "8、7、6加几", "5、4、3、2加几"},
    };
    // u runs from 1 because the catalogue numbers units from 1, so the expected list is at u - 1.
    for (int u = 1; u <= sections.size(); ++u) {
        EXPECT_EQ(c.sections(rj, 1, u), sections.at(u - 1)) << "unit " << u;
        for (int s = 1; s <= sections.at(u - 1).size(); ++s)
            EXPECT_EQ(c.paperCount(rj, 1, u, s), u <= 6 ? 3 : 2) << "unit " << u << " section " << s;
    }
}

TEST(TextbookCatalogue, LookUpsAtTheEdges)
{
    const TextbookCatalogue &c = built();
    // The last volume differs by edition, 5 units in rj and 4 in bsd, as counts[11] also says.
    EXPECT_EQ(c.units(rj, 12).size(), 5);
    EXPECT_EQ(c.units(bsd, 12).size(), 4);
    // Unit 8 comes after the three-paper units. Section 7 of unit 3 is the last section of that
    // unit and still has 3 papers. Volume 1 of sj has no three-paper sections.
    EXPECT_EQ(c.paperCount(rj, 1, 8, 1), 2);
    EXPECT_EQ(c.paperCount(rj, 1, 3, 7), 3);
    EXPECT_EQ(c.paperCount(sj, 1, 1, 1), 2);

    // An unknown edition, volume, unit or section gives nothing.
    for (const QString &edition : {QStringLiteral("人教版"), QString(), QStringLiteral("外研社")}) {
        EXPECT_TRUE(c.units(edition, 1).isEmpty());
        EXPECT_TRUE(c.sections(edition, 1, 1).isEmpty());
        EXPECT_EQ(c.paperCount(edition, 1, 1, 1), 0);
        EXPECT_TRUE(c.lines(edition, false).isEmpty());
    }
    // Volumes run only from 1 to 12, rj volume 1 has units 1 to 8, and unit 3 has 7 sections, so
    // unit 0, unit 9 and section 8 all give nothing.
    EXPECT_TRUE(c.units(rj, 0).isEmpty());
    EXPECT_TRUE(c.units(rj, 13).isEmpty());
    EXPECT_TRUE(c.sections(rj, 1, 0).isEmpty());
    EXPECT_TRUE(c.sections(rj, 1, 9).isEmpty());
    EXPECT_EQ(c.paperCount(rj, 1, 3, 8), 0);

    // Both are static mappings from the edition key alone; fileName gives the name the next test
    // copies in.
    EXPECT_EQ(TextbookCatalogue::branchName(sj), QStringLiteral("苏教版题库"));
    EXPECT_EQ(TextbookCatalogue::fileName(bsd), QStringLiteral("bsd.tsv"));
}

// The test expects instance() to follow the files present in the temporary root: empty before any
// catalogue is there, then equal to built() with three editions once the files are copied in.
TEST(TextbookCatalogue, TheProgramReadsTheCatalogueOfItsDataFolder)
{
    testsupport::TempDataRoot root;
    EXPECT_TRUE(TextbookCatalogue::instance().units(rj, 1).isEmpty());  // nothing there yet
    // Copies each edition file to the same relative path under the temporary root; a failed copy
    // stops the test.
    for (const char *f : {"rj.tsv", "sj.tsv", "bsd.tsv"})
        ASSERT_TRUE(root.copyFromBuilt(QStringLiteral("systxt/catalogue/") + QString::fromLatin1(f)));
    EXPECT_EQ(TextbookCatalogue::instance().units(rj, 1), built().units(rj, 1));
    EXPECT_EQ(TextbookCatalogue::instance().editions().size(), 3);
}

// lines(edition, false) gives one tab-separated line per volume: edition, volume short name, unit
// count and section count. With true it gives one line per section: edition, volume number, unit
// number, unit name, section number, section name and paper count.
TEST(TextbookCatalogue, LinesListVolumesAndSections)
{
    const TextbookCatalogue &c = built();
    const QStringList volumes = c.lines(sj, false);
    ASSERT_EQ(volumes.size(), 12);
    EXPECT_EQ(volumes.first(), QStringLiteral("江苏教育出版社\t一年级上\t10\t27"));
    EXPECT_EQ(volumes.last(), QStringLiteral("江苏教育出版社\t六年级下\t6\t12"));
    const QStringList sections = c.lines(rj, true);
    // 228 is the rj column of counts summed: 20 + 14 + 22 + 19 + 23 + 21 + 18 + 22 + 20 + 19 + 20
    // + 10.
    ASSERT_EQ(sections.size(), 228);
    // Units 1 and 2 of volume 1 have one section each, so index 2 is the first section of unit 3.
    EXPECT_EQ(sections.at(2), QStringLiteral("人民教育出版社\t1\t3\t1～5的认识和加减法\t1\t1～5的认识\t3"));
}

TEST(TextbookCatalogue, ParseRejectsFaultyFilesWithTheLine)
{
    // A valid file to spoil: one unit with one section in each volume.
    QString valid;
    // Each line has six columns: volume short name, unit number, unit name, section number,
    // section name and paper count. Here every volume gets unit 1, named 单元, holding section 1
    // with 2 papers.
    for (int v = 1; v <= 12; ++v)
        valid += GradeTerm::shortName(v) + QStringLiteral("\t1\t单元\t1\t小节\t2\n");
    CatalogueEdition edition;
    // The line starting with # and the blank line are skipped, and twelve volumes of one unit each
    // give a unitCount of 12.
    ASSERT_TRUE(TextbookCatalogue::parse(QStringLiteral("# 注释\n\n") + valid, edition));
    EXPECT_EQ(edition.unitCount(), 12);
    // As a Windows editor saves it: byte-order mark and CR LF line ends.
    CatalogueEdition windows;
    // The leading U+FEFF and the CR LF endings must both be dropped, so the section name comes out
    // without a stray character.
    ASSERT_TRUE(TextbookCatalogue::parse(QChar(0xFEFF) + QString(valid).replace(QStringLiteral("\n"), QStringLiteral("\r\n")), windows));
    EXPECT_EQ(windows.volumes.at(0).at(0).sections.at(0).name, QStringLiteral("小节"));

    // Each case has one fault, named in why. The extra line is appended after all twelve volumes
    // and returns to volume 1; the parser allows that, as the withIdeas text below shows. For
    // example, "a skipped unit" jumps from unit 1 to unit 3. "four papers" goes beyond the 2 or 3
    // found in the data. The last case deletes the 六年级下 line, so volume 12 has no units.
    const struct
    {
        const char *why;
        QString extra;  // appended to the valid text
        QString text;   // replaces it when set
    } cases[] = {
        {"five columns", QStringLiteral("一年级上\t1\t单元\t2\t小节\n"), {}},
        {"nine columns", QStringLiteral("一年级上\t1\t单元\t2\t小节\t2\tadd\t进位加法\t多余\n"), {}},
        {"a skipped unit", QStringLiteral("一年级上\t3\t单元三\t1\t小节\t2\n"), {}},
        {"a skipped section", QStringLiteral("一年级上\t1\t单元\t3\t小节\t2\n"), {}},
        {"a new unit not starting at section 1", QStringLiteral("一年级上\t2\t单元二\t2\t小节\t2\n"), {}},
        {"a unit renamed between its lines", QStringLiteral("一年级上\t1\t另一个名字\t2\t小节\t2\n"), {}},
        {"four papers", QStringLiteral("一年级上\t2\t单元二\t1\t小节\t4\n"), {}},
        {"an unknown volume", QStringLiteral("七年级上\t1\t单元\t2\t小节\t2\n"), {}},
        {"a number that is no number", QStringLiteral("一年级上\t二\t单元\t1\t小节\t2\n"), {}},
        {"an empty name", QStringLiteral("一年级上\t2\t\t1\t小节\t2\n"), {}},
        {"a volume without units", {}, QString(valid).remove(QRegularExpression(QStringLiteral("六年级下[^\n]*\n")))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        CatalogueEdition e;
        QString error;
        // An empty text selects valid + extra; each faulty text must fail and leave a non-empty
        // error.
        EXPECT_FALSE(TextbookCatalogue::parse(c.text.isEmpty() ? valid + c.extra : c.text, e, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // The question banks' columns: topics and idea, either may be empty; a format keeps them.
    CatalogueEdition withIdeas;
    ASSERT_TRUE(TextbookCatalogue::parse(valid + QStringLiteral("一年级上\t1\t单元\t2\t有几棵树\t2\tadd, chain\t8、7、6加几 进位加法\n"
                                                                "一年级上\t1\t单元\t3\t背土豆\t2\t\t退位减法\n"),
                                         withIdeas));
    // Runs the same checks on the parsed edition and on the result of formatting it and parsing it
    // again. So format must keep an empty topics column, which leaves the idea in column eight.
    for (const CatalogueEdition &e : {withIdeas, [&] {
             CatalogueEdition again;
             EXPECT_TRUE(TextbookCatalogue::parse(TextbookCatalogue::format(withIdeas), again));
             return again;
         }()}) {
        const QList<CatalogueSection> &sections = e.volumes.at(0).at(0).sections;
        ASSERT_EQ(sections.size(), 3);
        EXPECT_TRUE(sections.at(0).topics.isEmpty() && sections.at(0).idea.isEmpty());
        EXPECT_EQ(sections.at(1).topics, QStringLiteral("add, chain"));
        EXPECT_EQ(sections.at(1).idea, QStringLiteral("8、7、6加几 进位加法"));
        EXPECT_TRUE(sections.at(2).topics.isEmpty());
        EXPECT_EQ(sections.at(2).idea, QStringLiteral("退位减法"));
    }

    QString error;
    CatalogueEdition e;
    EXPECT_FALSE(TextbookCatalogue::parse(valid + QStringLiteral("一年级上\t1\t单元\t3\t小节\t2\n"), e, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("13:"))) << error.toStdString();
}

// Round trip of bsd through format and parse, comparing the unit names, section names and paper
// counts of every volume; topics and idea are not compared here.
TEST(TextbookCatalogue, FormatAndParseRoundTrip)
{
    const CatalogueEdition *original = built().edition(bsd);
    // The pointer is dereferenced throughout the loop, so the test stops here if it is null.
    ASSERT_NE(original, nullptr);
    CatalogueEdition again;
    ASSERT_TRUE(TextbookCatalogue::parse(TextbookCatalogue::format(*original), again));
    ASSERT_EQ(again.volumes.size(), 12);
    for (int v = 1; v <= 12; ++v) {
        ASSERT_EQ(again.volumes.at(v - 1).size(), original->volumes.at(v - 1).size());
        for (int u = 0; u < again.volumes.at(v - 1).size(); ++u) {
            const CatalogueUnit &a = again.volumes.at(v - 1).at(u);
            const CatalogueUnit &b = original->volumes.at(v - 1).at(u);
            EXPECT_EQ(a.name, b.name);
            ASSERT_EQ(a.sections.size(), b.sections.size());
            for (int s = 0; s < a.sections.size(); ++s) {
                EXPECT_EQ(a.sections.at(s).name, b.sections.at(s).name);
                EXPECT_EQ(a.sections.at(s).papers, b.sections.at(s).papers);
            }
        }
    }
}

}
