/*
 * Checks buildPatternGroup, which fills a PatternGroup of five rows for a range and a level. Each
 * row holds a role A to E, a rule, its visible terms, a 1-based hidden position and the answer
 * text. ruleViolation re-derives each rule from the terms alone, and rolesPlacedRight checks which
 * rows each role may stand in. A parameterised test runs 600 groups for each entry of kCases
 * against the rules and term counts allowed per role. Further tests cover term ranges, hint
 * wording, answer marking, score pictures and sounds, the clock line, timer intervals, and equal
 * groups from equal seeds.
 */
#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <map>
#include <set>

#include "PatternGroup.h"
#include "Random.h"

namespace {

using Terms = QList<qint64>;

// Checks the visible terms against the rule the row states, from the terms alone wherever the
// rule allows. Returns what is wrong, or an empty string.
std::string ruleViolation(const PatternRow &row)
{
    const Terms &t = row.terms;
    const qsizetype n = t.size();
    auto fail = [&](const char *why) { return std::string(why); };
    // Every case reads t[0] to t[2] or more, which the term counts of kCases, six or more, always
    // supply. Only Period and LinearRecurrence read params; the others judge the terms alone. For
    // example, Arithmetic accepts 3, 5, 7, 9, where every difference is 2, and rejects a row whose
    // first two terms are equal.
    switch (row.rule) {
    case PatternRule::Arithmetic:
        for (qsizetype i = 2; i < n; ++i)
            if (t[i] - t[i - 1] != t[1] - t[0])
                return fail("differences not equal");
        if (t[1] == t[0])
            return fail("arithmetic row does not move");
        return {};
    case PatternRule::Squares: {
        // The root is the first term's square root rounded, so t[0] = 49 gives root 7 and the row
        // must be 49, 64, 81 and so on.
        const qint64 root = qRound64(std::sqrt(double(t[0])));
        for (qsizetype i = 0; i < n; ++i)
            if (t[i] != (root + i) * (root + i))
                return fail("not consecutive squares");
        return {};
    }
    case PatternRule::Period: {
        // params[0] is the period; each term must equal the term p places earlier, so p = 3
        // accepts 1, 4, 2, 1, 4, 2.
        if (row.params.isEmpty() || (row.params[0] != 2 && row.params[0] != 3))
            return fail("period must be 2 or 3");
        const qsizetype p = row.params[0];
        for (qsizetype i = p; i < n; ++i)
            if (t[i] != t[i - p])
                return fail("does not repeat");
        return {};
    }
    // Terms come in pairs that all share the first pair's sum, and each pair starts higher than
    // the one before. For example, 2, 9, 4, 7, 6, 5 has sums of 11 and starts 2, 4, 6. The even
    // count lets t[i + 1] be read safely.
    case PatternRule::PairedSum:
        if (n % 2 != 0)
            return fail("pairs incomplete");
        for (qsizetype i = 2; i < n; i += 2) {
            if (t[i] + t[i + 1] != t[0] + t[1])
                return fail("pair sums differ");
            if (t[i] <= t[i - 2])
                return fail("pair starts do not rise");
        }
        return {};
    // The first drop must be at least 2 and every later drop exactly 1, as in 50, 45, 44, 43.
    case PatternRule::FallThenOnes:
        if (t[0] - t[1] < 2)
            return fail("first drop too small");
        for (qsizetype i = 2; i < n; ++i)
            if (t[i - 1] - t[i] != 1)
                return fail("later terms do not fall by 1");
        return {};
    // The second differences must all equal one nonzero value; for example, 1, 2, 4, 7, 11 has
    // differences 1, 2, 3, 4 and a second difference of 1.
    case PatternRule::ChangingDifference: {
        const qint64 second = (t[2] - t[1]) - (t[1] - t[0]);
        if (second == 0)
            return fail("differences do not change");
        for (qsizetype i = 3; i < n; ++i)
            if ((t[i] - t[i - 1]) - (t[i - 1] - t[i - 2]) != second)
                return fail("differences change unevenly");
        return {};
    }
    // The step into 0-based index i must be i × i, so starting from 3 the row is 3, 4, 8, 17, 33.
    case PatternRule::SquareSteps:
        for (qsizetype i = 1; i < n; ++i)
            if (t[i] - t[i - 1] != i * i)
                return fail("step is not the square of the position");
        return {};
    // Tries a whole ratio of at least 2 in both directions, rising (t[1] = r × t[0]) and falling
    // (t[0] = r × t[1]). ratioOf gives 0 for a zero divisor, an uneven division, a ratio below 2,
    // or any step that breaks it. So 3, 6, 12, 24 passes rising and 96, 48, 24 passes falling.
    case PatternRule::Geometric: {
        auto ratioOf = [&](bool rising) -> qint64 {
            const qint64 from = rising ? t[0] : t[1], to = rising ? t[1] : t[0];
            if (from == 0 || to % from != 0 || to / from < 2)
                return 0;
            const qint64 r = to / from;
            for (qsizetype i = 1; i < n; ++i)
                if ((rising ? t[i] : t[i - 1]) != r * (rising ? t[i - 1] : t[i]))
                    return 0;
            return r;
        };
        if (ratioOf(true) == 0 && ratioOf(false) == 0)
            return fail("no whole ratio");
        return {};
    }
    // Each term is the sum of the two before it, as in 1, 2, 3, 5, 8.
    case PatternRule::SumRule:
        for (qsizetype i = 2; i < n; ++i)
            if (t[i] != t[i - 1] + t[i - 2])
                return fail("term is not the sum of the two before");
        return {};
    // Each term minus the next must equal the one after that, as in 20, 12, 8, 4, 4, 0.
    case PatternRule::DifferenceRule:
        for (qsizetype i = 0; i + 2 < n; ++i)
            if (t[i] - t[i + 1] != t[i + 2])
                return fail("difference of two terms is not the third");
        return {};
    // Even 0-based indices (the 1st, 3rd and 5th terms) rise by step, and the others fall by the
    // same step. With step 2, 5, 10, 7, 8, 9, 6 passes.
    case PatternRule::Interleaved: {
        const qint64 step = t[2] - t[0];
        if (step <= 0)
            return fail("odd positions do not rise");
        for (qsizetype i = 2; i < n; ++i)
            if (t[i] - t[i - 2] != (i % 2 == 0 ? step : -step))
                return fail("odd/even positions uneven");
        return {};
    }
    // Each pair (t[0], t[1]), (t[2], t[3]) and so on must have the same positive gap, while the
    // pairs may start anywhere, as in 4, 7, 1, 4, 10, 13. An odd trailing term is not checked.
    case PatternRule::ConstantPairs:
        for (qsizetype i = 2; i + 1 < n; i += 2)
            if (t[i + 1] - t[i] != t[1] - t[0])
                return fail("pair gaps differ");
        if (t[1] - t[0] <= 0)
            return fail("pair gap not positive");
        return {};
    // params holds a factor of 2 or 3 and a nonzero addend of at most 4 either way. Each term is
    // the factor times the previous term plus the addend, so factor 2 and addend -1 from 3 give 3,
    // 5, 9, 17.
    case PatternRule::LinearRecurrence: {
        if (row.params.size() != 2 || row.params[0] < 2 || row.params[0] > 3 || row.params[1] == 0
            || qAbs(row.params[1]) > 4)
            return fail("factor or addend out of range");
        for (qsizetype i = 1; i < n; ++i)
            if (t[i] != row.params[0] * t[i - 1] + row.params[1])
                return fail("recurrence broken");
        return {};
    }
    }
    // Reached only for a rule value the switch does not list.
    return fail("unknown rule");
}

using R = PatternRule;

// One entry of kCases; rules and counts are indexed 0 to 4 for roles A to E.
struct Case
{
    // Used both as the test instance name and by PrintTo.
    const char *name;
    PatternRange range;
    PatternLevel level;
    // Allowed rules and visible-term counts per role A .. E.
    std::array<std::set<R>, 5> rules;
    std::array<std::set<int>, 5> counts;
};

// Test listings name a case by its name, not by its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

const std::set<R> kArith{R::Arithmetic};
const std::set<R> kSumDiff{R::SumRule, R::DifferenceRule};

// For example, normal100 lets role C be PairedSum or Arithmetic with 6 or 8 terms, while role D
// has the same rules but only 6 terms. hard20 fixes A to ChangingDifference with 6 terms, B to the
// sum or difference rule with 7, and C, D and E to 8 terms each.
const Case kCases[] = {
    {"normal20", PatternRange::Within20, PatternLevel::Normal,
     {{kArith, kArith, {R::Period}, {R::Period}, kArith}},
     {{{6}, {6}, {7, 8}, {7, 8}, {6}}}},
    {"normal100", PatternRange::Within100, PatternLevel::Normal,
     {{kArith, kArith, {R::PairedSum, R::Arithmetic}, {R::PairedSum, R::Arithmetic}, kArith}},
     {{{6, 7, 8}, {6, 7, 8}, {6, 8}, {6}, {6}}}},
    {"normalOver100", PatternRange::Over100, PatternLevel::Normal,
     {{{R::Arithmetic, R::Squares}, kArith, {R::PairedSum, R::FallThenOnes, R::ChangingDifference},
       {R::PairedSum, R::FallThenOnes, R::ChangingDifference}, {R::Geometric}}},
     {{{6}, {6}, {6}, {6}, {6}}}},
    {"hard20", PatternRange::Within20, PatternLevel::Hard,
     {{{R::ChangingDifference}, kSumDiff, {R::Interleaved}, {R::Interleaved}, {R::ConstantPairs}}},
     {{{6}, {7}, {8}, {8}, {8}}}},
    {"hard100", PatternRange::Within100, PatternLevel::Hard,
     {{{R::ChangingDifference}, kSumDiff, {R::Interleaved}, {R::Interleaved}, {R::SquareSteps, R::ConstantPairs}}},
     {{{8}, {8}, {8}, {8}, {8}}}},
    {"hardOver100", PatternRange::Over100, PatternLevel::Hard,
     {{{R::ChangingDifference, R::LinearRecurrence}, kSumDiff, {R::Geometric, R::Interleaved},
       {R::LinearRecurrence, R::Interleaved}, {R::Interleaved, R::ConstantPairs}}},
     {{{8}, {8}, {8}, {8}, {8}}}},
};

// Rows each role may stand in: A among 1-3, B among 4-5, and C, D, E as the roles of A and B fix them.
bool rolesPlacedRight(const PatternGroup &g, std::string &why)
{
    // rowOf[role] holds the 1-based row of each role; 0 means not yet seen, so a second row with
    // the same role is caught.
    int rowOf[5] = {};
    for (int r = 0; r < 5; ++r) {
        // Subtracting 'A' maps A to E onto 0 to 4, so any other letter falls outside and fails.
        const int role = g.rows[r].role.unicode() - u'A';
        if (role < 0 || role > 4 || rowOf[role] != 0) {
            why = "roles are not A..E once each";
            return false;
        }
        rowOf[role] = r + 1;
    }
    // Maps A's row to the rows of C and D: A in row 1 puts C in 3 and D in 2, A in 2 gives 3 and
    // 1, and A in 3 gives 1 and 2. C and D thus take the other two of rows 1 to 3. E takes
    // whichever of rows 4 and 5 B leaves: 9 - 4 = 5 and 9 - 5 = 4.
    static const std::map<int, std::pair<int, int>> cd{{1, {3, 2}}, {2, {3, 1}}, {3, {1, 2}}};
    // rowOf[1] can reach at most 5 because r stops at 4, so only B in rows 1 to 3 needs rejecting.
    if (rowOf[0] < 1 || rowOf[0] > 3 || rowOf[1] < 4) {
        why = "A or B in the wrong rows";
        return false;
    }
    // cd.at cannot throw here, because the check above already limited A's row to 1 to 3.
    if (cd.at(rowOf[0]) != std::make_pair(rowOf[2], rowOf[3]) || rowOf[4] != 9 - rowOf[1]) {
        why = "C, D or E in the wrong rows";
        return false;
    }
    return true;
}

class PatternRules : public ::testing::TestWithParam<Case>
{
};

// Draws 600 groups from one fixed seed. For each row it checks placement, that the rule and term
// count are allowed for the role, the rule itself, and that the hidden position is in range with
// the matching answer. Normal rows must have no hint, and Hard hints must start with their 1-based
// row number.
TEST_P(PatternRules, EveryRowFollowsItsRuleAndHidesOneVisibleTerm)
{
    const Case &c = GetParam();
    Random random(20240601);
    std::array<std::set<R>, 5> seenRules;
    QSet<int> seenHidden;
    for (int n = 0; n < 600; ++n) {
        const PatternGroup g = buildPatternGroup(random, c.range, c.level);
        std::string why;
        ASSERT_TRUE(rolesPlacedRight(g, why)) << c.name << " group " << n << ": " << why;
        for (int r = 0; r < 5; ++r) {
            const PatternRow &row = g.rows[r];
            const int role = row.role.unicode() - u'A';
            SCOPED_TRACE(::testing::Message() << c.name << " group " << n << " row " << r + 1 << " role "
                                              << char('A' + role));
            EXPECT_TRUE(c.rules[role].count(row.rule)) << "rule " << int(row.rule);
            EXPECT_TRUE(c.counts[role].count(int(row.terms.size()))) << "count " << row.terms.size();
            EXPECT_EQ(ruleViolation(row), "");
            ASSERT_GE(row.hidden, 1);
            ASSERT_LE(row.hidden, row.terms.size());
            // The answer is the hidden term as decimal text; hiding position 3 of 2, 4, 6 gives
            // "6".
            EXPECT_EQ(row.answer, QString::number(row.terms.at(row.hidden - 1)));
            seenRules[role].insert(row.rule);
            seenHidden.insert(row.hidden);
            if (c.level == PatternLevel::Normal)
                EXPECT_TRUE(row.hint.isEmpty());
            else
                EXPECT_TRUE(row.hint.startsWith(QStringLiteral("第%1题：").arg(r + 1))) << row.hint.toStdString();
        }
    }
    // Every rule a role may take turns up, and the hidden term falls on every position.
    for (int role = 0; role < 5; ++role)
        EXPECT_EQ(seenRules[role], c.rules[role]) << c.name << " role " << char('A' + role);
    // longest is the largest term count any role allows, 8 for normal20 and 6 for normalOver100;
    // every position up to it must be hidden at least once, whichever role hid it.
    int longest = 0;
    for (const std::set<int> &counts : c.counts)
        longest = std::max(longest, *counts.rbegin());
    for (int p = 1; p <= longest; ++p)
        EXPECT_TRUE(seenHidden.contains(p)) << c.name << " never hides position " << p;
}

// The name generator gives each instance its Case name, so a failure lists, for example, normal20
// instead of a parameter index.
INSTANTIATE_TEST_SUITE_P(AllRangesAndLevels, PatternRules, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// One Random runs across all 800 rounds, so each group differs. At 20以内 every term of both levels
// lies between 0 and 20. At 100以内 一般 terms stay at or below 100 and at or above 0, except role
// E's, which may reach -25.
TEST(PatternRanges, TermsStayInTheirRange)
{
    Random random(77);
    for (int n = 0; n < 800; ++n) {
        for (PatternLevel level : {PatternLevel::Normal, PatternLevel::Hard}) {
            const PatternGroup g = buildPatternGroup(random, PatternRange::Within20, level);
            for (const PatternRow &row : g.rows)
                for (qint64 t : row.terms)
                    ASSERT_TRUE(t >= 0 && t <= 20) << "20以内 term " << t;
        }
        const PatternGroup g = buildPatternGroup(random, PatternRange::Within100, PatternLevel::Normal);
        for (const PatternRow &row : g.rows) {
            for (qint64 t : row.terms) {
                ASSERT_LE(t, 100);
                // Row E steps down without a bound and may end below zero, never by much.
                ASSERT_GE(t, row.role == u'E' ? -25 : 0);
            }
        }
    }
}

// Rows A and B are Arithmetic here, so the step is t[1] - t[0]. With fewer than 8 terms, the next
// term must fall outside 0 to 100. For example, 10, 25 … 85 shown as six terms fails, because 100
// would still be in range; shown as seven, the next term is 115 and passes. All three lengths must
// occur.
TEST(PatternRanges, SeventhAndEighthTermsShowOnlyInRange)
{
    // 100以内, 一般: rows A and B keep six terms when the seventh would leave 0 .. 100.
    Random random(5);
    int six = 0, seven = 0, eight = 0;
    for (int n = 0; n < 1500; ++n) {
        const PatternGroup g = buildPatternGroup(random, PatternRange::Within100, PatternLevel::Normal);
        for (const PatternRow &row : g.rows) {
            if (row.role != u'A' && row.role != u'B')
                continue;
            const qint64 step = row.terms[1] - row.terms[0];
            const qint64 next = row.terms.last() + step;
            if (row.terms.size() < 8) {
                EXPECT_TRUE(next < 0 || next > 100) << "term " << next << " dropped although in range";
            }
            (row.terms.size() == 6 ? six : row.terms.size() == 7 ? seven : eight)++;
        }
    }
    EXPECT_GT(six, 0);
    EXPECT_GT(seven, 0);
    EXPECT_GT(eight, 0);
}

// At 一般 in both smaller ranges, rows B and E must differ in their first six terms in every one of
// the 3000 groups.
TEST(PatternRanges, RowENeverRepeatsRowB)
{
    Random random(9);
    for (PatternRange range : {PatternRange::Within20, PatternRange::Within100}) {
        for (int n = 0; n < 3000; ++n) {
            const PatternGroup g = buildPatternGroup(random, range, PatternLevel::Normal);
            const PatternRow *b = nullptr, *e = nullptr;
            for (const PatternRow &row : g.rows) {
                if (row.role == u'B')
                    b = &row;
                else if (row.role == u'E')
                    e = &row;
            }
            ASSERT_TRUE(b && e);
            EXPECT_NE(b->terms.mid(0, 6), e->terms.mid(0, 6));
        }
    }
}

// The explanations name the rule the row really follows.
TEST(PatternHints, ExplanationsMatchTheTerms)
{
    Random random(31);
    QSet<QString> pairTails;
    bool sawSixDigits = false;
    for (int n = 0; n < 1500; ++n) {
        for (PatternRange range : {PatternRange::Within20, PatternRange::Within100, PatternRange::Over100}) {
            const PatternGroup g = buildPatternGroup(random, range, PatternLevel::Hard);
            for (const PatternRow &row : g.rows) {
                // indexOf finds 题： and the + 2 skips its two characters, leaving only the
                // explanation.
                const QString text = row.hint.mid(row.hint.indexOf(QStringLiteral("题：")) + 2);
                const Terms &t = row.terms;
                SCOPED_TRACE(row.hint.toStdString());
                switch (row.rule) {
                case R::ChangingDifference: {
                    QStringList sizes;
                    for (qsizetype i = 1; i < t.size(); ++i)
                        sizes << QString::number(qAbs(t[i] - t[i - 1]));
                    EXPECT_EQ(text, QStringLiteral("相邻两项的差依次相差：") + sizes.join(QStringLiteral("，")));
                    break;
                }
                case R::SumRule:
                    EXPECT_EQ(text, QStringLiteral("相邻三项中，前两项的和为第三项的值。"));
                    break;
                case R::DifferenceRule:
                    EXPECT_EQ(text, QStringLiteral("相邻三项中，前两项的差为第三项的值。"));
                    break;
                case R::Interleaved: {
                    // Step 1 has its own fixed wording; every other step is filled into the
                    // general one.
                    const qint64 step = t[2] - t[0];
                    EXPECT_EQ(text, step == 1 ? QStringLiteral("奇数项递增1，偶数项递减1")
                                              : QStringLiteral("奇数项递增%1,偶数项递减%1").arg(step));
                    break;
                }
                case R::ConstantPairs:
                    pairTails.insert(text);
                    // The positions listed differ by range, so pairTails must end up with both
                    // wordings, which needs ConstantPairs both at 超100 and in a smaller range.
                    EXPECT_EQ(text, range == PatternRange::Over100
                                        ? QStringLiteral("第n项－第(n-1)项为固定值，其中n为偶数(2，4，6)")
                                        : QStringLiteral("第n项－第(n-1)项为固定值，其中n为偶数(2，4，6，8)"));
                    break;
                case R::Geometric:
                    // The stated ratio is t[0] / t[1] in whole numbers. sawSixDigits records
                    // whether some geometric row's first term has six digits.
                    EXPECT_EQ(text, QStringLiteral("相邻两项的商为%1的关系").arg(t[0] / t[1]));
                    sawSixDigits = sawSixDigits || QString::number(t[0]).size() == 6;
                    break;
                case R::LinearRecurrence: {
                    // The factor is followed by a full-width plus or minus and the addend's size;
                    // params {3, -2} end in 3倍－2.
                    const qint64 k = row.params[1];
                    EXPECT_EQ(text, QStringLiteral("相邻两项中后一项为前一项的%1倍%2%3")
                                        .arg(row.params[0])
                                        .arg(k > 0 ? QStringLiteral("＋") : QStringLiteral("－"))
                                        .arg(qAbs(k)));
                    break;
                }
                case R::SquareSteps:
                    EXPECT_EQ(text, QStringLiteral("后一项比前一项依次大n×n（其中n为前一项的项数）"));
                    break;
                // The Hard entries of kCases allow no other rule, so any other rule here fails.
                default:
                    ADD_FAILURE() << "rule without an explanation at 稍难";
                }
            }
        }
    }
    EXPECT_EQ(pairTails.size(), 2);
    EXPECT_TRUE(sawSixDigits) << "the geometric row never reached six digits";
}

// At 20以内 稍难, every SumRule row's whole hint must be its 1-based row number followed by the fixed
// sentence, and over 400 groups both rows 4 and 5 must occur.
TEST(PatternHints, WholeLineNamesTheRow)
{
    Random random(3);
    QSet<int> rows;
    for (int n = 0; n < 400; ++n) {
        const PatternGroup g = buildPatternGroup(random, PatternRange::Within20, PatternLevel::Hard);
        for (int r = 0; r < 5; ++r) {
            if (g.rows[r].rule != R::SumRule)
                continue;
            EXPECT_EQ(g.rows[r].hint, QStringLiteral("第%1题：相邻三项中，前两项的和为第三项的值。").arg(r + 1));
            rows.insert(r + 1);
        }
    }
    // The sum rule is row B's, which stands in row 4 or 5.
    EXPECT_EQ(rows, (QSet<int>{4, 5}));
}

// Typed answers are trimmed and then compared as text. "07" is wrong against 7, although it is the
// same number, " 12 " is right, and an empty answer is wrong. A right row shows "√ " and a wrong
// row shows the correct answer. Three right rows give a total of 60, 20 each.
TEST(PatternMarking, ComparesTrimmedTextExactly)
{
    PatternGroup g;
    const char *answers[5] = {"7", "12", "0", "-4", "131072"};
    for (int i = 0; i < 5; ++i)
        g.rows[i].answer = QString::fromLatin1(answers[i]);

    struct Row { const char *typed; bool right; };
    const Row rows[] = {{"07", false}, {" 12 ", true}, {"", false}, {"-4", true}, {"131072", true}};
    QStringList typed;
    for (const Row &r : rows)
        typed << QString::fromLatin1(r.typed);
    const PatternMarking m = markPatternAnswers(g, typed);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.right[i], rows[i].right) << "row " << i + 1;
        EXPECT_EQ(m.results[i], rows[i].right ? QStringLiteral("√ ") : g.rows[i].answer) << "row " << i + 1;
    }
    EXPECT_EQ(m.total, 60);
}

TEST(PatternMarking, ScorePicturesAndSounds)
{
    // Each total from 0 to 100 in steps of 20 maps to a picture list and a sound file. For 20 to
    // 80 the first picture is img followed by the total divided by 10, so 80 gives img8.
    struct Row { int total; QStringList pictures; const char *sound; };
    const Row rows[] = {
        {0, {"img01", "imgdx"}, "60down.WAV"},
        {20, {"img2", "img02", "imgdx"}, "60down.WAV"},
        {40, {"img4", "img02", "imgdx"}, "60down.WAV"},
        {60, {"img6", "img02", "imgdx"}, "jiayou.WAV"},
        {80, {"img8", "img02", "imgdx"}, "90down.WAV"},
        {100, {"img1", "img01", "img02", "imgdx"}, "100down.WAV"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(patternScorePictures(r.total), r.pictures) << r.total;
        EXPECT_EQ(patternScoreSound(r.total), QString::fromLatin1(r.sound)) << r.total;
    }
}

TEST(PatternClock, LineAndTimerIntervals)
{
    // Formats a count of seconds as two-digit fields with four trailing spaces; 65 seconds gives
    // 00:01:05.
    EXPECT_EQ(patternClockLine(0), QStringLiteral("本组用时：00:00:00    "));
    EXPECT_EQ(patternClockLine(65), QStringLiteral("本组用时：00:01:05    "));
    EXPECT_EQ(patternClockLine(59 * 60 + 59), QStringLiteral("本组用时：00:59:59    "));
    EXPECT_EQ(patternClockLine(100 * 60 + 7), QStringLiteral("本组用时：00:00:07    "));  // minutes keep two digits

    // At each range, Hard gives twice the Normal interval: 360 to 720, 600 to 1200 and 1000 to
    // 2000.
    EXPECT_EQ(patternTimerInterval(PatternRange::Within20, PatternLevel::Normal), 360);
    EXPECT_EQ(patternTimerInterval(PatternRange::Within100, PatternLevel::Normal), 600);
    EXPECT_EQ(patternTimerInterval(PatternRange::Over100, PatternLevel::Normal), 1000);
    EXPECT_EQ(patternTimerInterval(PatternRange::Within20, PatternLevel::Hard), 720);
    EXPECT_EQ(patternTimerInterval(PatternRange::Within100, PatternLevel::Hard), 1200);
    EXPECT_EQ(patternTimerInterval(PatternRange::Over100, PatternLevel::Hard), 2000);
}

// Two Randoms with seed 42 must build Over100 Hard groups with equal terms and hidden positions in
// all five rows.
TEST(PatternGroups, SameSeedSameGroup)
{
    Random a(42), b(42);
    const PatternGroup x = buildPatternGroup(a, PatternRange::Over100, PatternLevel::Hard);
    const PatternGroup y = buildPatternGroup(b, PatternRange::Over100, PatternLevel::Hard);
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(x.rows[r].terms, y.rows[r].terms);
        EXPECT_EQ(x.rows[r].hidden, y.rows[r].hidden);
    }
}

}
