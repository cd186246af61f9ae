// The widget-free rules: the favourites' filter lists and texts, the search statement, the marking
// of a favourites test and the removal of the questions answered right.
#include <gtest/gtest.h>

#include <QSet>

#include "CollectionFixture.h"
#include "Dataset.h"
#include "FavouriteQueries.h"
#include "FavouriteReview.h"
#include "QuestionSearch.h"
#include "Random.h"
#include "TestState.h"

namespace {
// Walks the dataset from its first row to eof and collects the 题目 column into a set, so checks
// compare which questions came back, not their order or how often they appear.
QSet<QString> texts(Dataset &rows)
{
    QSet<QString> found;
    for (rows.first(); !rows.eof(); rows.next())
        found.insert(rows.text(QStringLiteral("题目")));
    return found;
}

// Builds a QSet from UTF-8 literals so that Chinese test texts compare equal to QString values
// read back from the bank.
QSet<QString> set(std::initializer_list<const char *> items)
{
    QSet<QString> s;
    for (const char *i : items)
        s.insert(QString::fromUtf8(i));
    return s;
}
}

TEST(FavouriteRules, SectionListHasAllEntryOnlyForSeveralSectionsOrEveryUnit)
{
    const QString all = FavouriteQueries::allSections;
    // A true everyUnit always gives only the "all" entry, even when sections exist; otherwise two
    // or more sections get "all" in front, a single section stands alone, and no sections give an
    // empty list.
    const struct { bool everyUnit; QStringList sections; QStringList expected; } cases[] = {
        {true, {}, {all}},
        {true, {"甲", "乙"}, {all}},
        {false, {"甲"}, {"甲"}},  // a single-section unit: no "all" entry
        {false, {"甲", "乙"}, {all, "甲", "乙"}},
        {false, {}, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FavouriteQueries::sectionEntries(c.everyUnit, c.sections), c.expected) << c.sections.join(',').toStdString();
    // Index 0 never filters: it is the "all" entry or the only section.
    EXPECT_EQ(FavouriteQueries::sectionFilterOf(0), 0);
    // Indexes above zero pass through unchanged; in {all, 甲, 乙}, index 2 is 乙, the second section,
    // and it filters on section 2.
    EXPECT_EQ(FavouriteQueries::sectionFilterOf(2), 2);
    EXPECT_EQ(FavouriteQueries::unitEntries({"一", "二"}), (QStringList{FavouriteQueries::allUnits, "一", "二"}));
    // The volume and unit names are joined by three underscores inside 《》, followed by 收藏夹题目.
    EXPECT_EQ(FavouriteQueries::favouritesTitle("一年级上", "全部单元"), "《一年级上___全部单元》收藏夹题目");
}

TEST(FavouriteRules, ChoiceQuestionShowsOptionsCAndDOnlyWhenLongerThanOneCharacter)
{
    // Type "0" shows the question alone even with four options. Type "1" always adds A and B, adds
    // C only when it is longer than one character, and D only when it is longer than one character
    // and C was shown. Type "2" shows the question alone.
    const struct { const char *type; QStringList options; const char *expected; } cases[] = {
        {"0", {"(A):1", "(B):2", "(C):3", "(D):4"}, "问"},
        {"1", {"(A):1", "(B):2", "", "(D):4"}, "问\n(A):1\n(B):2"},
        {"1", {"(A):1", "(B):2", "C", "(D):4"}, "问\n(A):1\n(B):2"},      // one character: left out, and D with it
        {"1", {"(A):1", "(B):2", "(C):3", "D"}, "问\n(A):1\n(B):2\n(C):3"},
        {"1", {"(A):1", "(B):2", "(C):3", "(D):4"}, "问\n(A):1\n(B):2\n(C):3\n(D):4"},
        {"2", {"", "", "", ""}, "问"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FavouriteQueries::questionText("问", c.options, c.type), QString::fromUtf8(c.expected))
            << c.options.join('|').toStdString();
}

TEST(FavouriteRules, RowAfterRemovalKeepsIndexOrTakesNewLastRow)
{
    // With {4,4,3}, five rows had index 4 removed and four remain, so the new last row, index 3,
    // is selected; {0,0,-1} means nothing is left to select.
    const struct { int removed, remaining, expected; } cases[] = {
        {0, 4, 0}, {2, 4, 2}, {4, 4, 3} /* the last row went */, {0, 0, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FavouriteQueries::rowAfterRemoval(c.removed, c.remaining), c.expected) << c.removed;
}

TEST(SearchRules, EscapesWildcardsAndTheEscapeCharacter)
{
    // "%" and "_" get a backslash and a backslash is doubled, so LIKE matches them literally; a
    // quote mark is left as it is because the text is bound rather than spliced into the
    // statement.
    const struct { const char *typed, *escaped; } cases[] = {
        {"50%", "50\\%"}, {"a_b", "a\\_b"}, {"c:\\d", "c:\\\\d"}, {"它's", "它's"}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuestionSearch::escapeLike(QString::fromUtf8(c.typed)), QString::fromUtf8(c.escaped)) << c.typed;
    // The typed text must not appear in the SQL at all. It arrives as two bindings, each wrapped
    // in "%" for a contains match, and volume 3 selects table book3.
    const PaperQueries::Query q = QuestionSearch::search(3, "x'y");
    EXPECT_FALSE(q.sql.contains("x'y"));
    EXPECT_TRUE(q.sql.startsWith("select * from book3 "));
    EXPECT_EQ(q.bindings, (QVariantList{"%x'y%", "%x'y%"}));
    // Volume 13 gives a query that is not valid, so callers can refuse it before opening anything.
    EXPECT_FALSE(QuestionSearch::search(13, "x").isValid());
    // The typed text goes into the title exactly as given, surrounding spaces included.
    EXPECT_EQ(QuestionSearch::resultTitle("二年级上", " 口算 "), "二年级上,包含\" 口算 \"的题目(或答案)");
    EXPECT_EQ(QuestionSearch::locationMessage("一年级上", "3", "2"),
              "本题在[一年级上]册，第3单元，第2节。\n\n你可以收藏本题，也可在同步测试中查看本题！");
}

// The favourites re-test marks as the test screen does: every stored right form counts.
TEST(FavouriteReviewRules, MarkingAcceptsEveryStoredRightForm)
{
    // A leading space is accepted but a space inside is not. Letter case counts. An empty answer
    // matches an empty entry. A full-width bracket matches an ASCII one. An alternative, one per
    // line in the third field, counts as right only when it is stored.
    const struct { const char *typed, *answer, *alternatives, *mark; } cases[] = {
        {"12", "12", "", "√"}, {" 12", "12", "", "√"}, {"1 2", "12", "", "×"}, {"a", "A", "", "×"},
        {"3∶4", "3∶4", "", "√"}, {"", "", "", "√"}, {"", "B", "", "×"}, {"9÷28", "9÷28", "", "√"},
        {"3.5", "7÷2", "3.5\n3又1÷2", "√"}, {"3.5", "7÷2", "", "×"}, {"（5，5）", "(5，5)", "", "√"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FavouriteReview::markOf(QString::fromUtf8(c.typed), QString::fromUtf8(c.answer), QString::fromUtf8(c.alternatives)),
                  QString::fromUtf8(c.mark))
            << c.typed << " vs " << c.answer;
    // The wrong count is derived as tested minus right: 5 − 3 = 2.
    EXPECT_EQ(FavouriteReview::resultsLine("《一年级上___位置》收藏夹题目", 5, 3, "1 分 2 秒"),
              "《一年级上___位置》收藏夹题目：共测试5道，做对3道，做错2道，用时：1 分 2 秒");
    EXPECT_EQ(FavouriteReview::removalMessage(2), "共有2道做对的题目从本年级的收藏夹中删除。");
    // A count of zero switches to a different message instead of reporting 0 removed.
    EXPECT_EQ(FavouriteReview::removalMessage(0), "你本次的测试中，没有做对的题目噢~");
}

using FavouriteQueriesDb = CollectionFixture;

TEST_F(FavouriteQueriesDb, ListFiltersByVolumeUnitAndSection)
{
    add({.unit = 1, .section = 1, .text = "u1s1"});
    add({.unit = 1, .section = 2, .text = "u1s2"});
    add({.unit = 2, .section = 1, .text = "u2s1"});
    // An empty favourite flag and another volume must both keep a row out of every volume 1 list
    // below.
    add({.unit = 1, .section = 1, .text = "not kept", .favourite = ""});
    add({.volume = 2, .unit = 1, .section = 1, .text = "volume 2"});
    // Filter fields are volume, unit and section; a zero unit or section does not filter on that
    // level. Unit 3 has no favourites, so its set is empty.
    const struct { FavouriteQueries::Filter filter; QSet<QString> expected; } cases[] = {
        {{1, 0, 0}, set({"u1s1", "u1s2", "u2s1"})},
        {{1, 1, 0}, set({"u1s1", "u1s2"})},
        {{1, 1, 2}, set({"u1s2"})},
        {{1, 3, 0}, {}},
        {{2, 0, 0}, set({"volume 2"})},
    };
    for (const auto &c : cases) {
        const PaperQueries::Query q = FavouriteQueries::list(c.filter);
        // The check stops here, showing the driver's error, when the statement fails to open, so a
        // broken query is not reported as an empty result.
        ASSERT_TRUE(dm->bankQuery.open(q.sql, q.bindings)) << dm->bankQuery.lastError().toStdString();
        EXPECT_EQ(texts(dm->bankQuery), c.expected) << c.filter.volume << '/' << c.filter.unit << '/' << c.filter.section;
    }
}

TEST_F(FavouriteQueriesDb, TestDrawLeavesOutClassZeroAndShufflesWithTheGivenRandom)
{
    // Every fourth is classed "0"; the eleventh has no class at all, which is not "0".
    for (int i = 1; i <= 12; ++i)
        add({.text = QString::number(i), .category = i % 4 == 0 ? QStringLiteral("0") : i == 11 ? QString() : QStringLiteral("1")});
    const FavouriteQueries::Filter all{1, 0, 0};
    EXPECT_EQ(FavouriteQueries::testableRowids(dm->bankDb, all).size(), 9);

    // Each call builds a fresh Random from the seed, opens the test statement and returns the
    // question texts in row order.
    const auto order = [&](std::uint64_t seed) {
        Random random(seed);
        const PaperQueries::Query q = FavouriteQueries::test(dm->bankDb, all, random);
        EXPECT_TRUE(dm->bankQuery.open(q.sql, q.bindings)) << dm->bankQuery.lastError().toStdString();
        QStringList shown;
        for (dm->bankQuery.first(); !dm->bankQuery.eof(); dm->bankQuery.next())
            shown << dm->bankQuery.text(QStringLiteral("题目"));
        return shown;
    };
    const QStringList first = order(7);
    EXPECT_EQ(first.size(), 9);
    EXPECT_FALSE(first.contains("4") || first.contains("8") || first.contains("12"));
    // Only the Random passed in decides the order, so the same seed repeats it exactly.
    EXPECT_EQ(order(7), first);  // the same seed, the same order
    QStringList sorted = first;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    // Five seeds are tried, because a single shuffle could come out in ascending order by chance.
    bool anyOtherOrder = false;
    for (std::uint64_t seed = 1; seed <= 5; ++seed)
        anyOtherOrder = anyOtherOrder || order(seed) != sorted;
    EXPECT_TRUE(anyOtherOrder);
}

using SearchDb = CollectionFixture;

TEST_F(SearchDb, MatchesTheTypedTextLiterallyInQuestionOrAnswer)
{
    const QString longText(1000, QChar(0x6570));  // 数 x 1000
    add({.text = "打八折就是80%", .answer = "对"});
    add({.text = "80元打折", .answer = "64"});
    add({.text = "填空：a_b", .answer = "1"});
    add({.text = "填空：axb", .answer = "2"});
    add({.text = "小明's 书", .answer = "3"});
    add({.text = "路径 c:\\d", .answer = "4"});
    add({.text = "笑脸😀数一数", .answer = "5"});
    add({.text = "判断题", .answer = "√"});
    // A long question must still be found by its own 1000-character prefix.
    add({.text = longText + "!", .answer = "6"});
    // The same "80%" appears in volume 2, so a volume 1 search must not reach it.
    add({.volume = 2, .text = "80%在第二册"});
    const struct { QString text; QSet<QString> expected; } cases[] = {
        {"80%", set({"打八折就是80%"})},      // "%" is a percent sign, not "anything"
        {"a_b", set({"填空：a_b"})},           // "_" is an underscore, not "any one character"
        {"'s", set({"小明's 书"})},            // a quote mark is an ordinary character
        {"c:\\d", set({"路径 c:\\d"})},
        {"😀", set({"笑脸😀数一数"})},
        {"√", set({"判断题"})},                // found through its answer
        {"没有这道题", {}},
        {longText, {longText + "!"}},
        {QString(30000, QChar('%')), {}},      // beyond the engine's pattern limit: still no failure
    };
    for (const auto &c : cases) {
        const PaperQueries::Query q = QuestionSearch::search(1, c.text);
        ASSERT_TRUE(dm->bankQuery.open(q.sql, q.bindings)) << dm->bankQuery.lastError().toStdString();
        EXPECT_EQ(texts(dm->bankQuery), c.expected) << c.text.left(20).toStdString();
    }
    // The empty text (spaces trimmed away) matches every question of the volume.
    const PaperQueries::Query every = QuestionSearch::search(1, QString());
    ASSERT_TRUE(dm->bankQuery.open(every.sql, every.bindings));
    EXPECT_EQ(dm->bankQuery.recordCount(), 9);
}

using ReviewDb = CollectionFixture;

TEST_F(ReviewDb, ClearsTheFavouriteOfExactlyRightAnswersOnly)
{
    // The three rows cover a written answer, a choice (type 1) and a true-or-false question (type
    // 2).
    const qint64 a = add({.text = "a", .answer = "12"});
    const qint64 b = add({.text = "b", .answer = "B", .type = 1});
    const qint64 c = add({.text = "c", .answer = "√", .type = 2});
    const PaperQueries::Query list = FavouriteQueries::list({1, 0, 0});
    ASSERT_TRUE(dm->bankQuery.open(list.sql, list.bindings));
    HandIn handIn;
    handIn.count = 3;
    // Index 0 of answers and records holds a placeholder here, and the three questions use indexes
    // 1 to 3. "b" fails against "B" and "×" fails against "√".
    handIn.answers = {"", "12", "b", "×"};
    handIn.records = {0, 1, 2, 3};
    const QList<FavouriteReview::Row> rows = FavouriteReview::buildRows(dm->bankQuery, handIn);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mark, "√");
    EXPECT_EQ(rows[1].mark, "×");  // letter case counts
    EXPECT_EQ(FavouriteReview::rightCount(rows), 1);

    const FavouriteReview::Removal removal = FavouriteReview::clearRightAnswers(dm->bankQuery, rows);
    EXPECT_FALSE(removal.failed);
    // cleared holds indexes into rows, not bank numbers, so only a's favourite flag is emptied.
    EXPECT_EQ(removal.cleared, QList<int>{0});
    EXPECT_EQ(favouriteOf(a), "");
    EXPECT_EQ(favouriteOf(b), "1");
    EXPECT_EQ(favouriteOf(c), "1");
}

TEST_F(ReviewDb, ClearsNothingWhenItsTransactionCannotStart)
{
    const qint64 a = add({.text = "a", .answer = "12"});
    const qint64 b = add({.text = "b", .answer = "7"});
    const PaperQueries::Query list = FavouriteQueries::list({1, 0, 0});
    ASSERT_TRUE(dm->bankQuery.open(list.sql, list.bindings));
    HandIn handIn;
    handIn.count = 2;
    handIn.answers = {"", "12", "7"};
    handIn.records = {0, 1, 2};
    const QList<FavouriteReview::Row> rows = FavouriteReview::buildRows(dm->bankQuery, handIn);
    ASSERT_EQ(FavouriteReview::rightCount(rows), 2);

    // A transaction already open on the bank: the clearing must not slip into it.
    QSqlQuery outer(dm->bankDb);
    ASSERT_TRUE(outer.exec(QStringLiteral("BEGIN")));
    const FavouriteReview::Removal refused = FavouriteReview::clearRightAnswers(dm->bankQuery, rows);
    EXPECT_TRUE(refused.failed);
    EXPECT_TRUE(refused.cleared.isEmpty());
    ASSERT_TRUE(outer.exec(QStringLiteral("ROLLBACK")));
    EXPECT_EQ(favouriteOf(a), "1");
    EXPECT_EQ(favouriteOf(b), "1");

    // Once the outer transaction is gone, the same rows clear normally, so the refused call did
    // not consume them.
    const FavouriteReview::Removal removal = FavouriteReview::clearRightAnswers(dm->bankQuery, rows);
    EXPECT_FALSE(removal.failed);
    EXPECT_EQ(removal.cleared, (QList<int>{0, 1}));
    EXPECT_EQ(favouriteOf(a), "");
    EXPECT_EQ(favouriteOf(b), "");
}
