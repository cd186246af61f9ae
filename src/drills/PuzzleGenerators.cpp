/*
 * Builds the drill's arithmetic puzzles as Puzzle values, each holding the question text, the
 * numeric answer, the list of accepted answers and a line showing the answer. The families are
 * three-symbol and two-symbol equation systems, letter-digit equations, a 4×4 table with one
 * hidden cell, and a newly defined operator. Each family draws numbers from the caller's Random
 * and then works backwards, so the hidden value comes out as a whole number. nextPuzzle picks a
 * family at random, and the kind overloads reach a chosen subcase directly. puzzleAnswerIsRight
 * checks typed text against a finished Puzzle, and the last two functions format output. Every
 * generator takes its draws from the same Random in a fixed order, so the same sequence of draws
 * gives the same puzzle.
 */
#include "PuzzleGenerators.h"

#include "Random.h"

namespace {

// Full-width operator glyphs, concatenated directly into the question text.
const QString kPlus = QStringLiteral("＋");
const QString kMinus = QStringLiteral("－");
const QString kEquals = QStringLiteral("＝");
const QString kTimes = QStringLiteral("×");
const QString kDivide = QStringLiteral("÷");
const QString kBreak = QStringLiteral("\n");

QString num(qint64 n)
{
    return QString::number(n);
}

// "\n" + "  ⑴  " + equation, for the n-th equation (1 .. 3).
QString equationLine(int n, const QString &equation)
{
    static const QString circled[] = {QStringLiteral("⑴"), QStringLiteral("⑵"), QStringLiteral("⑶")};
    return kBreak + QStringLiteral("  ") + circled[n - 1] + QStringLiteral("  ") + equation;
}

// Opening sentence of every symbol puzzle; asked is the symbol whose value is wanted.
QString symbolHeader(const QString &asked)
{
    return kBreak + QStringLiteral("看下面的符号算式运算，你知道") + asked + QStringLiteral("代表什么数字吗？");
}

// A symbol-family puzzle: the usual header, the equations, and "X＝answer".
Puzzle symbolPuzzle(const QString &kind, const QString &asked, const QStringList &equations, int answer)
{
    // The only accepted answer is the computed one, and answerText shows it as "symbol＝value".
    Puzzle p;
    p.kind = kind;
    p.question = symbolHeader(asked);
    for (int i = 0; i < equations.size(); ++i)
        p.question += equationLine(i + 1, equations.at(i));
    p.answer = answer;
    p.accepted = {answer};
    p.answerText = asked + kEquals + num(answer);
    return p;
}

// Shorthand for draws that start at zero, used to index the fixed tables and to choose subcases.
int rand(Random &r, int n)
{
    return r.rnd(0, n);
}

}

// Letter mode chooses one of three fixed letter triples. Shape mode chooses an ordered triple of
// distinct shapes from ○, Δ, □ and ☆, so S1, S2 and S3 never share a glyph.
PuzzleSymbols pickSymbols(Random &random, SymbolMode mode)
{
    if (mode == SymbolMode::Letters) {
        switch (random.rnd(1, 4)) {
        case 1: return {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        case 2: return {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
        default: return {QStringLiteral("M"), QStringLiteral("N"), QStringLiteral("P")};
        }
    }
    const QString circle = QStringLiteral("○"), delta = QStringLiteral("Δ");
    const QString square = QStringLiteral("□"), star = QStringLiteral("☆");
    switch (random.rnd(1, 11)) {
    case 1: return {circle, delta, square};
    case 2: return {circle, square, star};
    case 3: return {circle, star, delta};
    case 4: return {delta, square, circle};
    case 5: return {delta, star, square};
    case 6: return {square, star, circle};
    case 7: return {star, circle, delta};
    case 8: return {star, delta, circle};
    case 9: return {square, delta, star};
    default: return {square, circle, star};
    }
}

// The kind is drawn here, and the chosen kind then selects a switch case, with every value past 5
// falling to the default case.
Puzzle symbolSystems(Random &random)
{
    return symbolSystems(random, random.rnd(1, 7));
}

Puzzle symbolSystems(Random &random, int kind)
{
    const QString kindName = QStringLiteral("symbolSystems");
    const PuzzleSymbols s = pickSymbols(random, SymbolMode::Shapes);
    const QString &S1 = s.s1, &S2 = s.s2, &S3 = s.s3;

    switch (kind) {
    // S1+S2+S3=q and S1+S2−S3=a subtract to 2·S3=q−a, and the second variant's pair likewise gives
    // 2·S2=q−a. Bumping q keeps q−a even. For example, q=50 and a=20 give 15.
    case 1: {
        const int variant = random.rnd(1, 3);
        const int a = random.rnd(0, 40);
        int q = random.rnd(a, 101);
        if ((q - a) % 2 != 0)
            q += 1;
        if (variant == 1)
            return symbolPuzzle(kindName, S3,
                                {S1 + kPlus + S2 + kPlus + S3 + kEquals + num(q),
                                 S1 + kPlus + S2 + kMinus + S3 + kEquals + num(a)},
                                (q - a) / 2);
        return symbolPuzzle(kindName, S2,
                            {S1 + kMinus + S2 + kMinus + S3 + kEquals + num(a),
                             S1 + kPlus + S2 + kMinus + S3 + kEquals + num(q)},
                            (q - a) / 2);
    }
    // The three pairwise sums f, g and v give S1=(f+v−g)/2, S2=(f+g−v)/2 and S3=(g+v−f)/2. Each
    // branch nudges one given value by one to make its numerator even. For example, f=10, g=40 and
    // v=36 give S1=3, S2=7 and S3=33.
    case 2: {
        int f = random.rnd(5, 31);
        const int g = random.rnd(30, 80);
        int v = random.rnd(g - f, f + g);
        const int variant = random.rnd(1, 4);
        QString asked;
        int answer = 0;
        if (variant == 1) {
            if ((f + v - g) % 2 != 0)
                f += 1;
            asked = S1;
            answer = (f + v - g) / 2;
        } else if (variant == 2) {
            if ((f + g - v) % 2 != 0)
                v -= 1;
            asked = S2;
            answer = (f + g - v) / 2;
        } else {
            if ((g + v - f) % 2 != 0)
                f -= 1;
            asked = S3;
            answer = (g + v - f) / 2;
        }
        return symbolPuzzle(kindName, asked,
                            {S1 + kPlus + S2 + kEquals + num(f), S2 + kPlus + S3 + kEquals + num(g),
                             S3 + kPlus + S1 + kEquals + num(v)},
                            answer);
    }
    // S1−S2=l and S2−S3=h fix S1−S3=l+h. With S3+S1=v added, S1=(l+h+v)/2, S2=S1−l and
    // S3=(v−l−h)/2. For example, l=5, h=3 and v=20 give 14, 9 and 6.
    case 3: {
        const int variant = random.rnd(1, 3);
        int l = random.rnd(1, 60);
        int h = random.rnd(1, 60);
        int v = random.rnd(l + h, 121);
        if (variant == 1) {
            // Asks for the difference of the outer symbols, which the two equations fix.
            Puzzle p;
            p.kind = kindName;
            p.question = kBreak + QStringLiteral("看下面的符号算式运算，你知道“") + S1 + kMinus + S3
                         + QStringLiteral("”是多少吗？") + equationLine(1, S1 + kMinus + S2 + kEquals + num(l))
                         + equationLine(2, S2 + kMinus + S3 + kEquals + num(h));
            p.answer = l + h;
            p.accepted = {p.answer};
            p.answerText = S1 + kMinus + S3 + kEquals + num(l + h);
            return p;
        }
        const int asked = random.rnd(1, 3);
        QString symbol;
        int answer = 0;
        if (asked == 1) {
            if ((l + h + v) % 2 != 0)
                l += 1;
            symbol = S1;
            answer = (l + h + v) / 2;
        } else if (asked == 2) {
            if ((h + v - l) % 2 != 0)
                h += 1;
            symbol = S2;
            answer = (h + v - l) / 2;
        } else {
            if ((v - h - l) % 2 != 0)
                v += 1;
            symbol = S3;
            answer = (v - h - l) / 2;
        }
        return symbolPuzzle(kindName, symbol,
                            {S1 + kMinus + S2 + kEquals + num(l), S2 + kMinus + S3 + kEquals + num(h),
                             S3 + kPlus + S1 + kEquals + num(v)},
                            answer);
    }
    // The equations o−S1=S2 and S1−S2=r make S1+S2=o, so S1=(o+r)/2 and S2=(o−r)/2, with r lowered
    // to make o+r even. For example, r=10 and o=30 give 20 and 10.
    case 4: {
        int r = random.rnd(1, 31);
        const int o = random.rnd(r + 1, 71);
        if ((r + o) % 2 != 0)
            r -= 1;
        const int v1 = (o + r) / 2, v2 = (o - r) / 2;
        const int form = random.rnd(1, 3);
        const int asked = random.rnd(1, 4);
        QStringList equations;
        int v3 = 0;
        // Here S2+S3=w, so S3=w−S2. The drawn w starts at v2, which keeps S3 from going negative.
        if (form == 1) {
            const int w = random.rnd(v2, o + r);
            v3 = w - v2;
            equations = {num(o) + kMinus + S1 + kEquals + S2, S1 + kMinus + S2 + kEquals + num(r),
                         S2 + kPlus + S3 + kEquals + num(w)};
        } else {
            // Here S2−S3=w with w drawn starting at 0, so S3=v2−w.
            const int w = random.rnd(0, v2);
            v3 = v2 - w;
            equations = {num(o) + kMinus + S1 + kEquals + S2, S2 + kMinus + S3 + kEquals + num(w),
                         S1 + kMinus + S2 + kEquals + num(r)};
        }
        if (asked == 1)
            return symbolPuzzle(kindName, S1, equations, v1);
        if (asked == 2)
            return symbolPuzzle(kindName, S2, equations, v2);
        return symbolPuzzle(kindName, S3, equations, v3);
    }
    // S1=y·S2 and S2=x·S3 chain to S1=xy·S3, and the answer is the factor in the parentheses. For
    // example, y=3 and x=4 give 12.
    case 5: {
        const int y = random.rnd(2, 9);
        const int x = random.rnd(2, 11);
        Puzzle p;
        p.kind = kindName;
        p.question = equationLine(1, S1 + kEquals + num(y) + S2) + equationLine(2, S2 + kEquals + num(x) + S3) + kBreak
                     + QStringLiteral("看上面的符号运算，请在下面的括号里填上正确的数字。") + kBreak
                     + QStringLiteral("    ") + S1 + QStringLiteral("＝（    ）") + S3;
        p.answer = x * y;
        p.accepted = {p.answer};
        p.answerText = num(p.answer);
        return p;
    }
    // Choosing w=k·(qr+1) makes S3+S1=S3·(1+qr)=w exact, so S3=k, S2=rk and S1=qrk. For example,
    // q=2, r=3 and k=2 give w=14 and the values 12, 6 and 2.
    default: {
        const int q = random.rnd(2, 6);
        const int r = random.rnd(2, 7);
        const int k = random.rnd(1, 5);
        const int w = k * (q * r + 1);
        const int asked = random.rnd(1, 4);
        const QStringList equations{S1 + kEquals + num(q) + S2, S2 + kEquals + num(r) + S3,
                                    S3 + kPlus + S1 + kEquals + num(w)};
        if (asked == 1)
            return symbolPuzzle(kindName, S1, equations, q * r * k);
        if (asked == 2)
            return symbolPuzzle(kindName, S3, equations, k);
        return symbolPuzzle(kindName, S2, equations, r * k);
    }
    }
}

// The kind is drawn here, and every value past 3 falls to the default case.
Puzzle twoSymbolSystems(Random &random)
{
    return twoSymbolSystems(random, random.rnd(1, 5));
}

Puzzle twoSymbolSystems(Random &random, int kind)
{
    const QString kindName = QStringLiteral("twoSymbolSystems");
    const PuzzleSymbols s = pickSymbols(random, SymbolMode::Shapes);
    const QString &S1 = s.s1, &S2 = s.s2;

    switch (kind) {
    // S1+S1=2r fixes S1=r. S2 is then t−r from the sum or r−t from the difference, and the bounds
    // on t keep it non-negative.
    case 1: {
        const int variant = random.rnd(1, 3);
        const int r = random.rnd(4, 40);
        if (variant == 1) {
            const int t = random.rnd(r, 101);
            return symbolPuzzle(kindName, S2,
                                {S1 + kPlus + S2 + kEquals + num(t), S1 + kPlus + S1 + kEquals + num(2 * r)}, t - r);
        }
        const int t = random.rnd(0, r);
        return symbolPuzzle(kindName, S2,
                            {S1 + kMinus + S2 + kEquals + num(t), S1 + kPlus + S1 + kEquals + num(2 * r)}, r - t);
    }
    // The sum p and difference o give S1=(o+p)/2 and S2=(p−o)/2. Raising p makes p−o even, so both
    // divisions are exact. The form only swaps the order of the two lines.
    case 2: {
        const int form = random.rnd(1, 3);
        const int o = random.rnd(1, 70);
        int p = random.rnd(o + 1, 101);
        if ((p - o) % 2 != 0)
            p += 1;
        const int asked = random.rnd(1, 3);
        const QString sum = S1 + kPlus + S2 + kEquals + num(p);
        const QString difference = S1 + kMinus + S2 + kEquals + num(o);
        const QStringList equations = form == 1 ? QStringList{sum, difference} : QStringList{difference, sum};
        if (asked == 1)
            return symbolPuzzle(kindName, S1, equations, (o + p) / 2);
        return symbolPuzzle(kindName, S2, equations, (p - o) / 2);
    }
    // Both variants fix S1=m+k or S1=o−k, so S2 is o−m−k either way. For example, k=4, m=20 and
    // o=50 give 26.
    case 3: {
        const int k = random.rnd(1, 11);
        if (random.rnd(1, 3) == 1) {
            const int m = random.rnd(11, 70);
            const int o = random.rnd(m + k, 120);
            return symbolPuzzle(kindName, S2,
                                {S1 + kMinus + num(k) + kEquals + num(m), S1 + kPlus + S2 + kEquals + num(o)},
                                o - m - k);
        }
        const int m = random.rnd(1, 50);
        const int o = random.rnd(m + k, 100);
        return symbolPuzzle(kindName, S2,
                            {num(k) + kPlus + S1 + kEquals + num(o), S1 + kMinus + S2 + kEquals + num(m)}, o - m - k);
    }
    // Subtracting S2+k−S1=m from S1+j+S2=p gives 2·S1=p+k−m−j. For example, j=3, k=5, m=20 and
    // p=30 give S1=6 and S2=21.
    default: {
        if (random.rnd(1, 3) == 1) {
            const int j = random.rnd(1, 11);
            const int k = random.rnd(j, j + 11);
            const int m = random.rnd(20, 50);
            int p = random.rnd(m + j - k, 101);
            if ((p + k - m - j) % 2 != 0)
                p += 1;
            return symbolPuzzle(kindName, S1,
                                {S2 + kPlus + num(k) + kMinus + S1 + kEquals + num(m),
                                 S1 + kPlus + num(j) + kPlus + S2 + kEquals + num(p)},
                                (p + k - m - j) / 2);
        }
        // d×S1=m·d fixes S1=m, and S2÷t−S1=r then gives S2=(r+m)·t. For example, m=3, r=5 and t=4
        // give 32.
        const int d = random.rnd(2, 12);
        const int m = random.rnd(1, 12);
        const int r = random.rnd(0, 50);
        const int t = random.rnd(2, 10);
        return symbolPuzzle(kindName, S2,
                            {num(d) + kTimes + S1 + kEquals + num(m * d),
                             S2 + kDivide + num(t) + kMinus + S1 + kEquals + num(r)},
                            (r + m) * t);
    }
    }
}

// The kind is drawn here, and every value past 4 falls to the default case.
Puzzle letterPuzzles(Random &random)
{
    return letterPuzzles(random, rand(random, 6));
}

Puzzle letterPuzzles(Random &random, int kind)
{
    const PuzzleSymbols s = pickSymbols(random, SymbolMode::Letters);
    const QString &A = s.s1, &B = s.s2, &C = s.s3;
    const QString distinct = QStringLiteral("是1～9中的不同整数，");
    const QString ABC = A + B + C;

    Puzzle p;
    p.kind = QStringLiteral("letterPuzzles");
    p.question = kBreak + QStringLiteral("下面是由") + A + QStringLiteral("、") + B + QStringLiteral("、") + C
                 + QStringLiteral("组成的等式，") + A + QStringLiteral("、") + B + QStringLiteral("、") + C;
    QString equation;
    QString asked = ABC;

    switch (kind) {
    // AA+BB+CC is 11·(A+B+C), so it equals ABC only for 198, since 11·18=198.
    case 0:
        p.question += distinct + QStringLiteral("你知道数字") + ABC + QStringLiteral("代表什么数吗？");
        equation = A + A + kPlus + B + B + kPlus + C + C + kEquals + ABC;
        p.answer = 198;
        break;
    // The sum 11k means A+B+C=k with A>B>C. For example, k=7 gives 4+2+1, so the answer is 421.
    case 1: {
        const int k = random.rnd(6, 9);
        p.question += QStringLiteral("是1～9中的不同整数，且") + A + QStringLiteral("大于") + B + QStringLiteral(",") + B
                      + QStringLiteral("大于") + C + QStringLiteral("你知道数字") + ABC + QStringLiteral("代表什么数吗？");
        equation = A + A + kPlus + B + B + kPlus + C + C + kEquals + num(11 * k);
        p.answer = k == 6 ? 321 : k == 7 ? 421 : 521;
        if (k == 8)
            p.accepted = {521, 431};  // 4 + 3 + 1 is 8 as well: both orderings meet every condition
        break;
    }
    // 22+88+11=121, which matches the digits C A C for A=2, B=8 and C=1.
    case 2:
        p.question += distinct + QStringLiteral("你知道数字") + ABC + QStringLiteral("代表什么数吗？");
        equation = A + A + kPlus + B + B + kPlus + C + C + kEquals + C + A + C;
        p.answer = 281;
        break;
    // The equation reduces to 11A+C=2B. Both fixed answers read as CBA: 3,7,1 gives 13+1−7=7, and
    // 7,9,1 gives 17+1−9=9.
    case 3: {
        const bool smallest = rand(random, 2) == 1;
        asked = C + B + A;
        p.question += distinct + QStringLiteral("数字") + asked
                      + (smallest ? QStringLiteral("最小是几？") : QStringLiteral("最大是几？"));
        equation = A + C + kPlus + A + kMinus + B + kEquals + B;
        p.answer = smallest ? 371 : 791;
        break;
    }
    // 111·(A+B+C) equals ABBC only as 111·18=1998, which gives A=1, B=9 and C=8.
    case 4:
        p.question += distinct + QStringLiteral("你知道数字") + ABC + QStringLiteral("代表什么数吗？");
        equation = A + A + A + kPlus + B + B + B + kPlus + C + C + C + kEquals + A + B + B + C;
        p.answer = 198;
        break;
    // The three rotations each add up to 111·(A+B+C), so the sum 111k means A+B+C=k.
    default: {
        const int k = random.rnd(6, 10);
        asked = A + kPlus + B + kPlus + C;
        p.question += distinct + QStringLiteral("你知道") + asked + QStringLiteral("的值是多少吗？");
        equation = ABC + kPlus + B + C + A + kPlus + C + A + B + kEquals + num(111 * k);
        p.answer = k;
        break;
    }
    }
    p.question += kBreak + QStringLiteral("  ") + equation;
    // Only case 1 with k=8 sets more than one accepted answer, and every other case falls back to
    // the single answer.
    if (p.accepted.isEmpty())
        p.accepted = {p.answer};
    p.answerText = asked + kEquals + num(p.answer);
    // Any alternative answers are appended after the first one, joined with "或".
    for (qsizetype i = 1; i < p.accepted.size(); ++i)
        p.answerText += QStringLiteral("或") + num(p.accepted.at(i));
    return p;
}

Puzzle tablePuzzleFrom(const std::array<int, 12> &operands, int rule, int hiddenCell, const QString &placeholder)
{
    // Cell values in reading order: row i holds operands 3i .. 3i+2 and its result.
    std::array<int, 16> grid{};
    for (int row = 0; row < 4; ++row) {
        const int a = operands[row * 3], b = operands[row * 3 + 1], c = operands[row * 3 + 2];
        grid[row * 4] = a;
        grid[row * 4 + 1] = b;
        grid[row * 4 + 2] = c;
        // The row result uses the same rule on every row. Rule 0 is a·b+c, rule 1 is a+b+c, and
        // any other rule is (a+c)·b. For example, 2, 3 and 4 under the last rule give 18.
        grid[row * 4 + 3] = rule == 0 ? a * b + c : rule == 1 ? a + b + c : (a + c) * b;
    }
    // lbl1 .. lbl12 are the operands row by row, lbl13 .. lbl16 the results.
    const int at = hiddenCell <= 12 ? ((hiddenCell - 1) / 3) * 4 + (hiddenCell - 1) % 3 : (hiddenCell - 13) * 4 + 3;

    Puzzle p;
    p.kind = QStringLiteral("tablePuzzle");
    p.question = kBreak + QStringLiteral("在下面表格中的") + placeholder + QStringLiteral("处，该填什么数字呢？");
    p.answer = grid[at];
    p.accepted = {p.answer};
    p.answerText = placeholder + kEquals + num(p.answer);
    // The table is sent row by row, with the placeholder shown in place of the hidden value.
    for (int i = 0; i < 16; ++i)
        p.table << (i == at ? placeholder : num(grid[i]));
    return p;
}

Puzzle tablePuzzle(Random &random)
{
    // The hidden cell may be any of the 12 operands or the 4 results, so the solver may need to
    // work the rule forwards or backwards.
    const int hidden = random.rnd(1, 17);
    static const QString placeholders[] = {QStringLiteral("？"), QStringLiteral("A"), QStringLiteral("X"),
                                           QStringLiteral("Δ"), QStringLiteral("□"), QStringLiteral("☆"),
                                           QStringLiteral("B")};
    const QString placeholder = placeholders[rand(random, 7)];
    std::array<int, 12> operands{};
    for (int &cell : operands)
        cell = random.rnd(1, 10);
    const int rule = rand(random, 3);
    return tablePuzzleFrom(operands, rule, hidden, placeholder);
}

// The question shows the operator's definition, and apply computes that same definition. For
// example, definition 1 with d=3 and e=4 gives (3+2)×4=20.
Puzzle newOperation(Random &random)
{
    static const QString operators[] = {QStringLiteral("※"), QStringLiteral("Δ"), QStringLiteral("☆"),
                                        QStringLiteral("⊕")};
    const QString op = operators[rand(random, 4)];
    const int definition = rand(random, 4);
    const qint64 d = random.rnd(1, 16), e = random.rnd(2, 22), f = random.rnd(4, 30);
    const int form = rand(random, 2);
    qint64 u = 0;
    QString written = QStringLiteral("a") + op;
    switch (definition) {
    case 0: written += QStringLiteral("b＝a×b－a＋b"); break;
    case 1: written += QStringLiteral("b＝(a＋2)×b"); break;
    case 2: written += QStringLiteral("b＝a×a＋b×b"); break;
    default:
        u = random.rnd(1, 20);
        written += QStringLiteral("b＝a×(b＋a)－a") + kPlus + num(u);
        break;
    }
    auto apply = [definition, u](qint64 x, qint64 y) -> qint64 {
        switch (definition) {
        case 0: return x * y - x + y;
        case 1: return (x + 2) * y;
        case 2: return x * x + y * y;
        default: return x * (y + x) - x + u;
        }
    };

    QString askedText;
    qint64 value = 0;
    if (form == 0) {
        askedText = num(d) + op + num(e) + QStringLiteral("＝(     )");
        value = apply(d, e);
    } else {
        askedText = num(d) + op + num(e) + op + num(f) + QStringLiteral("＝(     )");
        // The chained form is evaluated left to right, so the first result becomes a in the second
        // application.
        value = apply(apply(d, e), f);
    }

    Puzzle p;
    p.kind = QStringLiteral("newOperation");
    p.question = kBreak + QStringLiteral("对任意自然数a,b，定义新运算“") + op + QStringLiteral("”：") + kBreak + written
                 + kBreak + QStringLiteral("求：") + askedText;
    p.answer = static_cast<int>(value);
    p.accepted = {p.answer};
    p.answerText = num(p.answer);
    return p;
}

// Each family is equally likely, with the default covering only newOperation.
Puzzle nextPuzzle(Random &random)
{
    switch (random.rnd(1, 6)) {
    case 1: return twoSymbolSystems(random);
    case 2: return symbolSystems(random);
    case 3: return letterPuzzles(random);
    case 4: return tablePuzzle(random);
    default: return newOperation(random);
    }
}

// The answer is compared as text against the decimal form of each accepted value, so surrounding
// spaces are ignored, but forms such as "012" or "+12" are rejected.
bool puzzleAnswerIsRight(const Puzzle &puzzle, const QString &typed)
{
    const QString text = typed.trimmed();
    for (int answer : puzzle.accepted)
        if (text == QString::number(answer))
            return true;
    // Falls back to the single answer only when no accepted list was filled in.
    return puzzle.accepted.isEmpty() && text == QString::number(puzzle.answer);
}

QString puzzleAnswerLine(const Puzzle &puzzle)
{
    return QStringLiteral("<Title1><Center>本题答案:") + puzzle.answerText;
}

// Wraps the count into one hour, including negative counts, and always shows the hours as 00. For
// example, −5 becomes 3595, which prints as "00:59:55".
QString puzzleClockText(int seconds)
{
    const int s = ((seconds % 3600) + 3600) % 3600;
    return QStringLiteral("00:%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}
