/*
 * Checks the puzzle generators by solving each generated puzzle again from its text alone. A
 * linear-form reader and a Gauss-Jordan solver handle symbol equations, a brute-force search over
 * distinct digits 1..9 handles letter puzzles, a search over three row rules handles tables, and a
 * small recursive-descent evaluator handles defined operations. Each checker returns an empty
 * string when the puzzle's answer matches and a message otherwise, so each test compares the
 * result with "". Further tests pin text layout, symbol picking, the family mix, answer judging
 * and the clock text.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <optional>
#include <set>

#include "PuzzleGenerators.h"
#include "Random.h"

namespace {

// ---- an independent reader and solver of the written symbol equations ----

const QString kShapes = QStringLiteral("○Δ□☆");

// A linear form: coefficients per symbol plus a constant.
struct Linear
{
    // Coefficient of each symbol on this side.
    QMap<QChar, double> coef;
    // Sum of the plain numbers on this side.
    double constant = 0;
};

// Reads one side: signed terms such as 12, ○, 3Δ, 4×○ or ☆÷5.
std::optional<Linear> readSide(const QString &side)
{
    Linear out;
    int i = 0;
    double sign = 1;
    // Each term is an optional number, an optional ×, then either a shape with an optional
    // ÷divisor or nothing; "3Δ－☆÷5" gives Δ 3 and ☆ -0.2.
    while (i < side.size()) {
        const QChar c = side.at(i);
        if (c == u'＋' || c == u'－') {
            sign = c == u'＋' ? 1 : -1;
            ++i;
            continue;
        }
        double number = 1;
        bool haveNumber = false;
        // A digit run is the coefficient, or a constant if no shape follows.
        if (c.isDigit()) {
            int j = i;
            while (j < side.size() && side.at(j).isDigit())
                ++j;
            number = side.mid(i, j - i).toDouble();
            haveNumber = true;
            i = j;
        }
        // The multiplication sign between number and shape is optional.
        if (i < side.size() && side.at(i) == u'×')
            ++i;
        if (i < side.size() && kShapes.contains(side.at(i))) {
            const QChar symbol = side.at(i++);
            double divisor = 1;
            if (i < side.size() && side.at(i) == u'÷') {
                // Skips the ÷ and reads the divisor digits that follow it.
                int j = ++i;
                while (j < side.size() && side.at(j).isDigit())
                    ++j;
                divisor = side.mid(i, j - i).toDouble();
                i = j;
            }
            out.coef[symbol] += sign * number / divisor;
        } else if (haveNumber) {
            out.constant += sign * number;
        } else {
            // A character that starts no term makes the whole side unreadable.
            return std::nullopt;
        }
        // A sign applies only to the term right after it.
        sign = 1;
    }
    return out;
}

// "lhs＝rhs" as coefficients on the left and a constant on the right.
std::optional<std::pair<QMap<QChar, double>, double>> readEquation(const QString &text)
{
    // Exactly one full-width equals sign is allowed.
    const QStringList sides = text.split(u'＝');
    if (sides.size() != 2)
        return std::nullopt;
    const auto l = readSide(sides[0]), r = readSide(sides[1]);
    if (!l || !r)
        return std::nullopt;
    // Symbols move to the left and constants to the right: "2○＋3＝☆" becomes ○ 2, ☆ -1 with
    // constant -3.
    QMap<QChar, double> coef = l->coef;
    for (auto it = r->coef.cbegin(); it != r->coef.cend(); ++it)
        coef[it.key()] -= it.value();
    return std::make_pair(coef, r->constant - l->constant);
}

// Whether `target`·x is fixed by the equations, and its value: Gauss-Jordan on the equations,
// then the target reduced by the pivot rows must vanish.
struct Solved
{
    // True when the target is a combination of the equations.
    bool determined = false;
    // The target's value when it is determined.
    double value = 0;
    // Each symbol whose value the equations fix on its own.
    QMap<QChar, double> known;   // symbols fixed by the equations
};

Solved solve(const QList<std::pair<QMap<QChar, double>, double>> &equations, const QMap<QChar, double> &target)
{
    // Symbols are numbered in order of first appearance, equations first, then any that appear
    // only in the target.
    QList<QChar> symbols;
    for (const auto &e : equations)
        for (auto it = e.first.cbegin(); it != e.first.cend(); ++it)
            if (!symbols.contains(it.key()))
                symbols << it.key();
    for (auto it = target.cbegin(); it != target.cend(); ++it)
        if (!symbols.contains(it.key()))
            symbols << it.key();
    const int n = int(symbols.size());
    QList<QList<double>> rows;
    for (const auto &e : equations) {
        // Augmented row: one coefficient per symbol, then the constant.
        QList<double> row(n + 1, 0);
        for (int j = 0; j < n; ++j)
            row[j] = e.first.value(symbols[j]);
        row[n] = e.second;
        rows << row;
    }
    QList<int> pivots;
    int r = 0;
    // Partial pivoting picks the largest entry in the column; a column with no nonzero entry left
    // is skipped as a free symbol.
    for (int col = 0; col < n && r < rows.size(); ++col) {
        int best = -1;
        for (int i = r; i < rows.size(); ++i)
            if (std::abs(rows[i][col]) > 1e-9 && (best < 0 || std::abs(rows[i][col]) > std::abs(rows[best][col])))
                best = i;
        if (best < 0)
            continue;
        rows.swapItemsAt(r, best);
        const double p = rows[r][col];
        // Scales the pivot row so its pivot is 1.
        for (double &v : rows[r])
            v /= p;
        // Elimination clears the pivot column in every other row, above as well as below, so the
        // first pivots.size() rows end in reduced form.
        for (int i = 0; i < rows.size(); ++i) {
            if (i == r || std::abs(rows[i][col]) < 1e-12)
                continue;
            const double f = rows[i][col];
            for (int j = 0; j <= n; ++j)
                rows[i][j] -= f * rows[r][j];
        }
        pivots << col;
        ++r;
    }
    Solved out;
    // Subtracts each pivot row times the form's entry in its pivot column while summing the
    // matching constants; any coefficient left over means the form is not fixed. With ○＋Δ＝5 and
    // ○－Δ＝1 the target ○－Δ reduces to 1, while ○＋Δ＝5 alone leaves ○ undetermined.
    auto reduce = [&](QList<double> f, double &value) {
        value = 0;
        for (int k = 0; k < pivots.size(); ++k) {
            const double m = f[pivots[k]];
            for (int j = 0; j < n; ++j)
                f[j] -= m * rows[k][j];
            value += m * rows[k][n];
        }
        for (int j = 0; j < n; ++j)
            if (std::abs(f[j]) > 1e-9)
                return false;
        return true;
    };
    QList<double> t(n, 0);
    for (int j = 0; j < n; ++j)
        t[j] = target.value(symbols[j]);
    out.determined = reduce(t, out.value);
    // Testing each symbol as a unit form finds every symbol the equations fix individually.
    for (int j = 0; j < n; ++j) {
        QList<double> unit(n, 0);
        unit[j] = 1;
        double v = 0;
        if (reduce(unit, v))
            out.known[symbols[j]] = v;
    }
    return out;
}

bool isWhole(double v)
{
    // Counts as whole when within 1e-9 of the nearest integer.
    return std::abs(v - std::round(v)) < 1e-9;
}

// Solves a symbol puzzle from its text alone; returns a message on failure.
std::string checkSymbolPuzzle(const Puzzle &p)
{
    const QStringList lines = p.question.split(u'\n');
    QList<std::pair<QMap<QChar, double>, double>> equations;
    QMap<QChar, double> target;
    // Normally the asked value must equal the answer; the units question resets this to 0.
    double expected = p.answer;
    // Equation lines start with two spaces, a circled number and two more spaces.
    static const QRegularExpression numbered(QStringLiteral("^  [⑴⑵⑶]  (.+)$"));
    static const QRegularExpression askedSymbol(QStringLiteral("你知道(.)代表什么数字吗？$"));
    // A difference question asks for the first symbol minus the second.
    static const QRegularExpression askedDifference(QStringLiteral("你知道“(.)－(.)”是多少吗？$"));
    static const QRegularExpression askedUnits(QStringLiteral("^    (.)＝（    ）(.)$"));
    for (const QString &line : lines) {
        if (const auto m = numbered.match(line); m.hasMatch()) {
            const auto e = readEquation(m.captured(1));
            if (!e)
                return "unreadable equation: " + m.captured(1).toStdString();
            equations << *e;
        } else if (const auto m = askedSymbol.match(line); m.hasMatch()) {
            target[m.captured(1).at(0)] = 1;
        } else if (const auto m = askedDifference.match(line); m.hasMatch()) {
            target[m.captured(1).at(0)] = 1;
            target[m.captured(2).at(0)] = -1;
        } else if (const auto m = askedUnits.match(line); m.hasMatch()) {
            // S1 = (answer) S3: S1 - answer·S3 is fixed at 0.
            target[m.captured(1).at(0)] = 1;
            target[m.captured(2).at(0)] = -p.answer;
            expected = 0;
        }
    }
    // A puzzle must ask something and give at least two equations.
    if (target.isEmpty() || equations.size() < 2)
        return "no question found";
    const Solved s = solve(equations, target);
    if (!s.determined)
        return "the equations do not fix the asked value";
    if (std::abs(s.value - expected) > 1e-6)
        return "solved " + std::to_string(s.value) + " but the answer is " + std::to_string(p.answer);
    // Every symbol the equations fix must be a whole number of at least 0, not only the asked
    // ones.
    for (auto it = s.known.cbegin(); it != s.known.cend(); ++it)
        if (it.value() < -1e-9 || !isWhole(it.value()))
            return "a symbol is not a whole number >= 0";
    if (p.answer < 0)
        return "negative answer";
    return {};
}

// ---- letters: every assignment of distinct digits 1..9 ----

std::string checkLetterPuzzle(const Puzzle &p)
{
    // The three letter names come from the header in their written order.
    static const QRegularExpression letters(QStringLiteral("下面是由(.)、(.)、(.)组成的等式"));
    const auto lm = letters.match(p.question);
    if (!lm.hasMatch())
        return "letters not found";
    const QString names = lm.captured(1) + lm.captured(2) + lm.captured(3);
    // The equation is the question's last line.
    const QString equation = p.question.section(u'\n', -1).trimmed();
    // The asked word is the answer text before its equals sign.
    const QString asked = p.answerText.section(u'＝', 0, 0);
    const bool ordered = p.question.contains(QStringLiteral("大于"));
    // An ordered puzzle must state first > second and second > third in exactly this wording.
    if (ordered && !p.question.contains(names.at(0) + QStringLiteral("大于") + names.at(1) + QStringLiteral(",")
                                        + names.at(1) + QStringLiteral("大于") + names.at(2)))
        return "ordering condition not as expected";

    // Builds the number digit by digit, taking literal digits as they are and letters from the
    // assignment; with B = 2 and A = 5, "BA" is 25.
    auto value = [&](const QString &word, const int digit[3]) {
        qint64 v = 0;
        for (QChar c : word)
            v = v * 10 + (c.isDigit() ? c.digitValue() : digit[names.indexOf(c)]);
        return v;
    };
    // A trailing ＋ flushes the last word; each sign applies to the word after it.
    auto sideValue = [&](const QString &side, const int digit[3]) {
        qint64 total = 0;
        int sign = 1;
        QString word;
        for (QChar c : side + QStringLiteral("＋")) {
            if (c == u'＋' || c == u'－') {
                total += sign * value(word, digit);
                word.clear();
                sign = c == u'＋' ? 1 : -1;
            } else {
                word += c;
            }
        }
        return total;
    };
    // The asked value may be a sum of words or a single word.
    auto askedValue = [&](const int digit[3]) {
        if (asked.contains(u'＋'))
            return sideValue(asked, digit);
        return value(asked, digit);
    };

    std::set<qint64> solutions;
    const QString lhs = equation.section(u'＝', 0, 0), rhs = equation.section(u'＝', 1);
    // Tries all 9 × 8 × 7 = 504 assignments of distinct digits, keeping only decreasing ones when
    // ordered.
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            for (int c = 1; c <= 9; ++c) {
                if (a == b || b == c || a == c)
                    continue;
                if (ordered && !(a > b && b > c))
                    continue;
                const int digit[3] = {a, b, c};
                if (sideValue(lhs, digit) == sideValue(rhs, digit))
                    solutions.insert(askedValue(digit));
            }
    if (solutions.empty())
        return "no solution at all";
    std::set<qint64> expected;
    // If the question asks for the smallest (最小) or largest (最大) value, only that one is expected;
    // otherwise every solution must be accepted.
    if (p.question.contains(QStringLiteral("最小")))
        expected = {*solutions.begin()};
    else if (p.question.contains(QStringLiteral("最大")))
        expected = {*solutions.rbegin()};
    else
        expected = solutions;
    const std::set<qint64> accepted(p.accepted.begin(), p.accepted.end());
    if (accepted != expected)
        return "accepted answers differ from the solutions of " + equation.toStdString();
    if (!expected.count(p.answer))
        return "answer is not a solution";
    return {};
}

// ---- tables: find the rules the complete rows follow, then solve the hidden cell ----

std::set<int> tableAnswers(const QStringList &cells)
{
    // Rule 0 is a × b + c, rule 1 is a + b + c and rule 2 is (a + c) × b, with a, b, c in columns
    // 0..2 and the result in column 3.
    auto ruleValue = [](int rule, qint64 a, qint64 b, qint64 c) {
        return rule == 0 ? a * b + c : rule == 1 ? a + b + c : (a + c) * b;
    };
    int hiddenRow = -1, hiddenCol = -1;
    // Cells are row-major, four per row, and the hidden cell is the one that does not read as an
    // integer.
    for (int i = 0; i < 16; ++i) {
        bool ok = false;
        cells.at(i).toInt(&ok);
        if (!ok) {
            hiddenRow = i / 4;
            hiddenCol = i % 4;
        }
    }
    std::set<int> answers;
    // Each rule that fits every complete row is tried, and all values 1..200 that complete the
    // hidden row under it are collected.
    for (int rule = 0; rule < 3; ++rule) {
        bool fits = true;
        for (int row = 0; row < 4 && fits; ++row) {
            if (row == hiddenRow)
                continue;
            fits = ruleValue(rule, cells[row * 4].toInt(), cells[row * 4 + 1].toInt(), cells[row * 4 + 2].toInt())
                   == cells[row * 4 + 3].toInt();
        }
        if (!fits)
            continue;
        for (int x = 1; x <= 200; ++x) {
            qint64 v[4];
            for (int col = 0; col < 4; ++col)
                v[col] = col == hiddenCol ? x : cells[hiddenRow * 4 + col].toInt();
            if (ruleValue(rule, v[0], v[1], v[2]) == v[3])
                answers.insert(x);
        }
    }
    return answers;
}

// ---- new operations: evaluate the written definition ----

struct Expr
{
    // Refers to the caller's string, so the evaluator must not outlive it.
    const QString &s;
    // Read position in s.
    int i = 0;
    // Values substituted for a and b.
    qint64 a = 0, b = 0;

    qint64 sum()
    {
        qint64 v = product();
        while (i < s.size() && (s[i] == u'＋' || s[i] == u'－')) {
            const bool plus = s[i++] == u'＋';
            const qint64 r = product();
            v = plus ? v + r : v - r;
        }
        return v;
    }
    qint64 product()
    {
        qint64 v = atom();
        while (i < s.size() && s[i] == u'×') {
            ++i;
            v *= atom();
        }
        return v;
    }
    qint64 atom()
    {
        if (s[i] == u'(') {
            ++i;
            const qint64 v = sum();
            // Steps over the closing bracket without looking at it.
            ++i;  // ')'
            return v;
        }
        // a and b read the operand values.
        if (s[i] == u'a' || s[i] == u'b')
            return s[i++] == u'a' ? a : b;
        int j = i;
        while (j < s.size() && s[j].isDigit())
            ++j;
        // An empty digit run gives 0 and leaves the position unchanged.
        const qint64 v = s.mid(i, j - i).toLongLong();
        i = j;
        return v;
    }
};

std::string checkNewOperation(const Puzzle &p)
{
    const QStringList lines = p.question.split(u'\n');
    static const QRegularExpression head(QStringLiteral("定义新运算“(.)”："));
    const auto hm = head.match(p.question);
    // The question must have four lines: an empty first line, the header, the definition and the
    // question.
    if (!hm.hasMatch() || lines.size() != 4)
        return "layout not as expected";
    const QChar op = hm.captured(1).at(0);
    // The definition line is "a", the operator, "b", "＝", so the body starts at index 4.
    const QString definition = lines[2];
    if (!definition.startsWith(QStringLiteral("a") + op + QStringLiteral("b＝")))
        return "definition not as expected";
    const QString body = definition.mid(4);
    auto apply = [&](qint64 x, qint64 y) {
        Expr e{body};
        e.a = x;
        e.b = y;
        return e.sum();
    };
    QString asked = lines[3];
    // The question line starts with a two-character prefix and ends with the eight-character blank
    // "＝(     )".
    if (!asked.startsWith(QStringLiteral("求：")) || !asked.endsWith(QStringLiteral("＝(     )")))
        return "question line not as expected";
    asked = asked.mid(2, asked.size() - 2 - 8);
    // Chained uses fold from the left: x op y op z is (x op y) op z.
    const QStringList operands = asked.split(op);
    qint64 v = operands[0].toLongLong();
    for (int k = 1; k < operands.size(); ++k)
        v = apply(v, operands[k].toLongLong());
    if (v != p.answer)
        return "evaluated " + std::to_string(v) + " but the answer is " + std::to_string(p.answer);
    return {};
}

// ---- the tests ----

TEST(SymbolPuzzles, EveryKindSolvesFromItsText)
{
    // Name, number of kinds, first kind number, and the generator for one kind.
    struct Family { const char *name; int kinds; int first; Puzzle (*make)(Random &, int); };
    const Family families[] = {
        {"symbolSystems", 6, 1, [](Random &r, int k) { return symbolSystems(r, k); }},
        {"twoSymbolSystems", 4, 1, [](Random &r, int k) { return twoSymbolSystems(r, k); }},
    };
    // One generator shared by both families keeps the whole run deterministic.
    Random random(2024);
    for (const Family &f : families) {
        for (int kind = f.first; kind < f.first + f.kinds; ++kind) {
            QSet<QString> askedSymbols;
            for (int n = 0; n < 400; ++n) {
                const Puzzle p = f.make(random, kind);
                EXPECT_EQ(p.kind.toStdString(), f.name);
                // Every question starts with an empty line, which the checkers' line layout relies
                // on.
                ASSERT_TRUE(p.question.startsWith(u'\n'));
                EXPECT_EQ(checkSymbolPuzzle(p), "") << f.name << " kind " << kind << ":\n" << p.question.toStdString();
                // The answer text ends with the answer's digits.
                EXPECT_TRUE(p.answerText.endsWith(QString::number(p.answer)));
                askedSymbols.insert(p.answerText.section(u'＝', 0, 0));
            }
            EXPECT_FALSE(askedSymbols.isEmpty());
        }
    }
}

TEST(SymbolPuzzles, TextLayoutOfTheFamilies)
{
    Random random(8);
    // The usual header, equations introduced by two spaces, the circled number and two spaces.
    const Puzzle p = symbolSystems(random, 6);
    // Five lines: the empty first line, the header and three equations.
    const QStringList lines = p.question.split(u'\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QString());
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("看下面的符号算式运算，你知道")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("  ⑴  ")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("  ⑵  ")));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("  ⑶  ")));

    // Kind 5 has no header and asks for the number of S3 in S1; its answer text is the number alone.
    const Puzzle units = symbolSystems(random, 5);
    const QStringList u = units.question.split(u'\n');
    ASSERT_EQ(u.size(), 5);
    EXPECT_TRUE(u[1].startsWith(QStringLiteral("  ⑴  ")));
    EXPECT_EQ(u[3], QStringLiteral("看上面的符号运算，请在下面的括号里填上正确的数字。"));
    EXPECT_TRUE(u[4].contains(QStringLiteral("＝（    ）")));
    EXPECT_EQ(units.answerText, QString::number(units.answer));
}

TEST(SymbolPuzzles, KindFourFormTwoWithZeroGivesEqualSymbols)
{
    // Form 2 reads o－S1＝S2; S2－S3＝w; S1－S2＝r. With w = 0, S3 equals S2.
    Random random(11);
    int found = 0;
    // Draws until five form-2 puzzles with w = 0 appear, up to 20000 tries.
    for (int n = 0; n < 20000 && found < 5; ++n) {
        const Puzzle p = symbolSystems(random, 4);
        const QStringList lines = p.question.split(u'\n');
        ASSERT_EQ(lines.size(), 5);
        // Form 2 has a minus sign in its third equation and w sits at the end of the second.
        const bool formTwo = lines[4].contains(u'－');
        if (!formTwo || !lines[3].endsWith(QStringLiteral("＝0")))
            continue;
        ++found;
        // The prefix "  ⑵  " is five characters, so S2 and S3 sit at 5 and 7 around the minus
        // sign.
        const QChar s2 = lines[3].at(5), s3 = lines[3].at(7);
        // mid(5) strips each equation's numbered prefix before reading it.
        const Solved s = solve({*readEquation(lines[2].mid(5)), *readEquation(lines[3].mid(5)),
                                *readEquation(lines[4].mid(5))},
                               {{s3, 1}});
        ASSERT_TRUE(s.known.contains(s2) && s.known.contains(s3));
        EXPECT_EQ(s.known.value(s2), s.known.value(s3));
        // When S3 is asked, its answer must equal S2's value.
        if (p.answerText.startsWith(s3)) {
            EXPECT_EQ(p.answer, qRound(s.known.value(s2)));
        }
    }
    EXPECT_GT(found, 0) << "form 2 with w = 0 never drawn";
}

TEST(LetterPuzzles, EveryKindMatchesABruteForceSearch)
{
    Random random(99);
    for (int kind = 0; kind < 6; ++kind) {
        // 120 draws for each of the six kinds.
        for (int n = 0; n < 120; ++n) {
            const Puzzle p = letterPuzzles(random, kind);
            EXPECT_EQ(p.kind, QStringLiteral("letterPuzzles"));
            EXPECT_EQ(checkLetterPuzzle(p), "") << "kind " << kind << ":\n" << p.question.toStdString();
        }
    }
}

TEST(LetterPuzzles, KindOneWithEightAcceptsBothOrderings)
{
    // A＋B＋C = 8 with A > B > C has two solutions, 521 and 431; a pupil giving either is right.
    Random random(5);
    for (int n = 0; n < 500; ++n) {
        const Puzzle p = letterPuzzles(random, 1);
        // Skips draws until one ends in ＝88; the first such draw is checked and the test returns.
        if (!p.question.endsWith(QStringLiteral("＝88")))
            continue;
        EXPECT_EQ(p.answer, 521);
        EXPECT_TRUE(puzzleAnswerIsRight(p, QStringLiteral("521")));
        EXPECT_TRUE(puzzleAnswerIsRight(p, QStringLiteral("431")));
        EXPECT_FALSE(puzzleAnswerIsRight(p, QStringLiteral("421")));
        EXPECT_TRUE(p.answerText.endsWith(QStringLiteral("＝521或431"))) << p.answerText.toStdString();
        return;
    }
    // Reached only if none of the 500 draws matched.
    FAIL() << "k = 8 never drawn";
}

TEST(LetterPuzzles, KindOneQuestionText)
{
    Random random(1);
    const Puzzle p = letterPuzzles(random, 1);
    // With the leading newline and the header, the three letters sit at indices 5, 7 and 9.
    const QString a = p.question.mid(5, 1), b = p.question.mid(7, 1), c = p.question.mid(9, 1);
    EXPECT_TRUE(p.question.contains(QStringLiteral("是1～9中的不同整数，且") + a + QStringLiteral("大于") + b
                                    + QStringLiteral(",") + b + QStringLiteral("大于") + c + QStringLiteral("你知道数字")
                                    + a + b + c + QStringLiteral("代表什么数吗？")))
        << p.question.toStdString();
}

TEST(TablePuzzles, AnswerSolvesTheHiddenCell)
{
    Random random(123);
    int largest = 0;
    QSet<int> hiddenCells;
    for (int n = 0; n < 3000; ++n) {
        const Puzzle p = tablePuzzle(random);
        ASSERT_EQ(p.table.size(), 16);
        const std::set<int> answers = tableAnswers(p.table);
        // The generator's answer must be one of the values the independent search finds.
        EXPECT_TRUE(answers.count(p.answer)) << p.table.join(QLatin1Char(' ')).toStdString();
        int hidden = -1;
        for (int i = 0; i < 16; ++i)
            if (!p.table[i].at(0).isDigit())
                hidden = i;
        hiddenCells.insert(hidden);
        const QString placeholder = p.table[hidden];
        EXPECT_EQ(p.question, QStringLiteral("\n在下面表格中的") + placeholder + QStringLiteral("处，该填什么数字呢？"));
        EXPECT_EQ(p.answerText, placeholder + QStringLiteral("＝") + QString::number(p.answer));
        largest = std::max(largest, p.answer);
    }
    // Over 3000 draws each of the 16 cells is hidden at least once.
    EXPECT_EQ(hiddenCells.size(), 16);
    // The largest reachable value is (9 + 9) × 9 = 162.
    EXPECT_LE(largest, 162);
}

TEST(TablePuzzles, ResultCellReachesOneHundredSixtyTwo)
{
    // Hidden cell lbl13 is the first row's result: (9 + 9) × 9.
    std::array<int, 12> nines;
    nines.fill(9);
    // tablePuzzleFrom takes the twelve operands, the rule, the 1-based cell to hide and the
    // placeholder.
    const Puzzle p = tablePuzzleFrom(nines, 2, 13, QStringLiteral("？"));
    EXPECT_EQ(p.answer, 162);
    EXPECT_EQ(p.table[3], QStringLiteral("？"));   // the placeholder replaces a result, not an operand
    EXPECT_EQ(p.table[0], QStringLiteral("9"));

    // Numbering of the cells: lbl1 .. lbl12 operands row by row, lbl13 .. lbl16 the results.
    const std::array<int, 12> ops{1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    // at is the index in table: operand cell k goes to (k - 1) / 3 × 4 + (k - 1) % 3, so cell 9
    // goes to 10, and result cell 13 + r goes to r × 4 + 3.
    struct Row { int cell; int rule; int answer; int at; };
    // For example cell 14 with rule 0 is 4 × 5 + 6 = 26 at index 7, and cell 16 with rule 2 is (1
    // + 3) × 2 = 8 at index 15.
    const Row rows[] = {{1, 0, 1, 0},  {6, 1, 6, 6},   {9, 2, 9, 10},
                        {14, 0, 26, 7}, {15, 1, 24, 11}, {16, 2, 8, 15}};
    for (const Row &r : rows) {
        const Puzzle q = tablePuzzleFrom(ops, r.rule, r.cell, QStringLiteral("A"));
        EXPECT_EQ(q.answer, r.answer) << "lbl" << r.cell;
        EXPECT_EQ(q.table[r.at], QStringLiteral("A")) << "lbl" << r.cell;
    }
}

TEST(NewOperationPuzzles, AnswerIsTheWrittenDefinitionEvaluated)
{
    Random random(7);
    QSet<QString> definitions;
    int chained = 0;
    for (int n = 0; n < 2000; ++n) {
        const Puzzle p = newOperation(random);
        EXPECT_EQ(checkNewOperation(p), "") << p.question.toStdString();
        EXPECT_EQ(p.answerText, QString::number(p.answer));
        // The first six characters of each definition body are collected; four different ones must
        // appear.
        definitions.insert(p.question.split(u'\n')[2].mid(4, 6));
        // The question is chained when it uses the operator twice.
        if (p.question.split(u'\n')[3].count(p.question.split(u'\n')[2].at(1)) == 2)
            ++chained;
    }
    EXPECT_EQ(definitions.size(), 4);
    EXPECT_GT(chained, 0);
}

TEST(SymbolPicking, SymbolTriplesAndLetters)
{
    Random random(3);
    QSet<QString> triples;
    for (int n = 0; n < 500; ++n) {
        const PuzzleSymbols s = pickSymbols(random, SymbolMode::Shapes);
        for (const QString &x : {s.s1, s.s2, s.s3})
            ASSERT_TRUE(x.size() == 1 && kShapes.contains(x.at(0))) << x.toStdString();
        ASSERT_TRUE(s.s1 != s.s2 && s.s2 != s.s3 && s.s1 != s.s3);
        triples.insert(s.s1 + s.s2 + s.s3);
    }
    // The test expects exactly ten distinct ordered shape triples over 500 draws.
    EXPECT_EQ(triples.size(), 10);
    QSet<QString> letters;
    for (int n = 0; n < 100; ++n) {
        const PuzzleSymbols s = pickSymbols(random, SymbolMode::Letters);
        letters.insert(s.s1 + s.s2 + s.s3);
    }
    // Letter mode draws only from these three fixed triples.
    EXPECT_EQ(letters, (QSet<QString>{QStringLiteral("ABC"), QStringLiteral("XYZ"), QStringLiteral("MNP")}));
}

TEST(PuzzleDraw, EveryFamilyIsDrawn)
{
    Random random(17);
    QMap<QString, int> seen;
    for (int n = 0; n < 500; ++n)
        ++seen[nextPuzzle(random).kind];
    // QMap keys come out sorted, so this compares the set of families drawn.
    EXPECT_EQ(seen.keys(), (QStringList{QStringLiteral("letterPuzzles"), QStringLiteral("newOperation"),
                                        QStringLiteral("symbolSystems"), QStringLiteral("tablePuzzle"),
                                        QStringLiteral("twoSymbolSystems")}));
}

TEST(PuzzleJudging, ComparesTrimmedNumeralsAsText)
{
    Puzzle p;
    p.answer = 7;
    p.accepted = {7};
    struct Row { const char *typed; bool right; };
    // Answers are compared as trimmed text, so a leading zero, a decimal point or an empty entry
    // is wrong.
    const Row rows[] = {{"7", true}, {" 7 ", true}, {"07", false}, {"", false}, {"7.0", false}, {"abc", false}};
    for (const Row &r : rows)
        EXPECT_EQ(puzzleAnswerIsRight(p, QString::fromLatin1(r.typed)), r.right) << '"' << r.typed << '"';
    // The answer line carries the report's title and centring markup.
    EXPECT_EQ(puzzleAnswerLine(p), QStringLiteral("<Title1><Center>本题答案:"));
}

TEST(PuzzleClock, TwoDigitMinutesAndSecondsWrappingAtAnHour)
{
    EXPECT_EQ(puzzleClockText(0), QStringLiteral("00:00:00"));
    EXPECT_EQ(puzzleClockText(65), QStringLiteral("00:01:05"));
    EXPECT_EQ(puzzleClockText(3599), QStringLiteral("00:59:59"));
    // Hours never show; 3600 seconds wraps back to zero.
    EXPECT_EQ(puzzleClockText(3600), QStringLiteral("00:00:00"));
}

}
