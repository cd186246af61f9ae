/*
 * Reads the olympiad grade files and checks their problems. readKeyedLines hands each non-note
 * line to a callback as a two-character key and a trimmed value, and readGradeFile uses it to
 * start a problem at each 题 line and attach the 答, 解 and 图 lines that follow to the last one.
 * checkGrade then tests every problem's blanks, answers, solution, picture and likeness to earlier
 * problems. For each equation that equationsIn finds in a solution, it recomputes both sides with
 * evaluate. evaluate turns full-width signs into ASCII and parses with a recursive-descent Reader
 * that holds every value as a reduced 64-bit fraction, so "0.5" and "1/2" compare equal exactly.
 */
#include "OlympiadContent.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <numeric>

#include "OlympiadPicture.h"
#include "OlympiadProblem.h"

namespace olympiad {

bool readKeyedLines(const QString &path, QStringList *problems,
                    const std::function<void(int line, const QString &key, const QString &value)> &take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (problems)
            problems->append(QFileInfo(path).fileName() + QStringLiteral(": cannot be read"));
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int lineNo = 0;
    while (!in.atEnd()) {
        // Lines are counted before the blank and note test, so the numbers passed on are the
        // file's own line numbers even with empty lines or notes in between.
        const QString line = in.readLine().trimmed();
        ++lineNo;
        // The key is the first two characters, e.g. "题：" is the sign plus its full-width colon,
        // and the value is the rest, trimmed.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            take(lineNo, line.left(2), line.mid(2).trimmed());
    }
    return true;
}

QList<ContentProblem> readGradeFile(const QString &path, int grade, QStringList *problems)
{
    QList<ContentProblem> out;
    const QString name = QFileInfo(path).fileName();
    readKeyedLines(path, problems, [&](int lineNo, const QString &key, const QString &value) {
        if (key == QStringLiteral("题：")) {
            ContentProblem p;
            p.grade = grade;
            // Numbers are positions in file order starting at 1, so the first 题 is problem 1
            // whatever its line.
            p.number = out.size() + 1;
            p.line = lineNo;
            // "（）" with any spaces inside, e.g. "（ ）", becomes blankText(), so later code only has
            // to look for one form of blank.
            p.text = QString(value).replace(QRegularExpression(QStringLiteral("（\\s*）")), blankText());
            out.append(p);
        } else if (out.isEmpty()) {
            if (problems)
                problems->append(QStringLiteral("%1:%2: a line before the first 题：").arg(name).arg(lineNo));
        } else if (key == QStringLiteral("答：")) {
            // A second 答, 解 or 图 line in the same block overwrites the first rather than adding to
            // it.
            out.last().answers = value;
        } else if (key == QStringLiteral("解：")) {
            out.last().solution = value;
        } else if (key == QStringLiteral("图：")) {
            out.last().picture = value;
        } else if (problems) {
            problems->append(QStringLiteral("%1:%2: unknown line \"%3\"").arg(name).arg(lineNo).arg(key + value.left(10)));
        }
    });
    return out;
}

namespace {

// After reduce, d is positive and n/d is in lowest terms, so two equal values always have
// identical n and d.
struct Fraction
{
    qint64 n = 0;
    qint64 d = 1;
};

// Example: reduce(6, -4) flips the signs to -6/4, gcd 2 gives -3/2; reduce(0, 5) gives 0/1 because
// gcd(0, 5) is 5.
Fraction reduce(qint64 n, qint64 d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const qint64 g = std::gcd(n < 0 ? -n : n, d);
    return g ? Fraction{n / g, d / g} : Fraction{n, d};
}

// A small recursive-descent reader over the normalised expression (ASCII signs).
class Reader
{
public:
    explicit Reader(const QString &s) : m_s(s) {}
    // Succeeds only when the whole string is consumed, so trailing text such as "3+4x" makes the
    // read fail.
    bool read(Fraction &out)
    {
        if (!sum(out))
            return false;
        return m_at == m_s.size();
    }

private:
    QChar peek() const { return m_at < m_s.size() ? m_s.at(m_at) : QChar(); }
    // Folds left to right, so "8-3-2" is (8-3)-2 = 3.
    bool sum(Fraction &out)
    {
        if (!product(out))
            return false;
        while (peek() == QLatin1Char('+') || peek() == QLatin1Char('-')) {
            const bool add = peek() == QLatin1Char('+');
            ++m_at;
            Fraction r;
            if (!product(r))
                return false;
            // a/b ± c/d is computed as (a·d ± c·b)/(b·d) and then reduced.
            out = reduce(out.n * r.d + (add ? 1 : -1) * r.n * out.d, out.d * r.d);
        }
        return true;
    }
    bool product(Fraction &out)
    {
        if (!factor(out))
            return false;
        // ":" stands for "÷"; a "/" left here (after a bracket) divides as well.
        while (peek() == QLatin1Char('*') || peek() == QLatin1Char(':') || peek() == QLatin1Char('/')) {
            const bool mul = peek() == QLatin1Char('*');
            ++m_at;
            Fraction r;
            if (!factor(r))
                return false;
            if (mul) {
                out = reduce(out.n * r.n, out.d * r.d);
            } else {
                // Division by zero fails the whole expression, not just this term.
                if (r.n == 0)
                    return false;
                out = reduce(out.n * r.d, out.d * r.n);
            }
        }
        return true;
    }
    bool factor(Fraction &out)
    {
        if (peek() == QLatin1Char('(')) {
            ++m_at;
            if (!sum(out) || peek() != QLatin1Char(')'))
                return false;
            ++m_at;
        } else {
            const int start = m_at;
            while (peek().isDigit() || peek() == QLatin1Char('.'))
                ++m_at;
            const QString digits = m_s.mid(start, m_at - start);
            // A number is digits with at most one interior point and no more than 12 characters,
            // so ".5", "5." and "1.2.3" are refused.
            if (digits.isEmpty() || digits.count(QLatin1Char('.')) > 1 || digits.startsWith(QLatin1Char('.'))
                || digits.endsWith(QLatin1Char('.')) || digits.size() > 12)
                return false;
            const int point = digits.indexOf(QLatin1Char('.'));
            qint64 d = 1;
            if (point >= 0)
                for (int i = point + 1; i < digits.size(); ++i)
                    d *= 10;
            // Example: "13.6" has one digit after the point, so d is 10 and 136/10 reduces to
            // 68/5.
            out = reduce(QString(digits).remove(QLatin1Char('.')).toLongLong(), d);
            // "4/9" right after a number is a fraction, bound tighter than × and ÷ as pupils write it.
            if (peek() == QLatin1Char('/') && m_at + 1 < m_s.size() && m_s.at(m_at + 1).isDigit()) {
                ++m_at;
                Fraction below;
                if (!factor(below) || below.n == 0)
                    return false;
                out = reduce(out.n * below.d, out.d * below.n);
            }
        }
        // A percent sign divides by 100 after a number or a bracket, so "50%" is 1/2 and "(1+1)%"
        // is 1/50.
        if (peek() == QLatin1Char('%')) {
            ++m_at;
            out = reduce(out.n, out.d * 100);
        }
        return true;
    }

    QString m_s;
    int m_at = 0;
};

// Maps the full-width plus, minus, brackets and percent, and the multiplication and division
// signs, to the ASCII forms Reader expects; division becomes ':' so that '/' stays free for
// fractions.
QString normalise(QString s)
{
    s.replace(QChar(0xFF0B), QLatin1Char('+'));
    s.replace(QChar(0xFF0D), QLatin1Char('-'));
    s.replace(QChar(0x00D7), QLatin1Char('*'));
    s.replace(QChar(0x00F7), QLatin1Char(':'));
    s.replace(QChar(0xFF08), QLatin1Char('('));
    s.replace(QChar(0xFF09), QLatin1Char(')'));
    s.replace(QChar(0xFF05), QLatin1Char('%'));
    return s;
}

bool isExpressionChar(QChar c)
{
    // Only ASCII digits count, so a full-width digit ends a run; the full-width equals sign is
    // left for equationsIn to test separately.
    return (c.isDigit() && c.unicode() < 128)
        || QStringLiteral(".＋－×÷/（）()+-%％").contains(c);
}

// Two problems are alike when their texts agree once punctuation, spaces and numbers are set aside.
QString skeleton(const QString &text)
{
    QString s;
    for (const QChar c : text)
        if (c.isLetter() || c.script() == QChar::Script_Han)
            s += c;
    return s;
}

bool answerForm(const QString &a)
{
    // Accepted forms are a whole number, a decimal or a/b, or one to six Han or Latin letters;
    // "-3", "3个" and "1.5/2" are refused.
    static const QRegularExpression number(QStringLiteral("^(\\d+(\\.\\d+)?|\\d+/\\d+)$"));
    static const QRegularExpression word(QStringLiteral("^[\\p{Han}A-Za-z]{1,6}$"));
    return number.match(a).hasMatch() || word.match(a).hasMatch();
}

}

// On failure neither output pointer is written.
bool evaluate(const QString &expression, qint64 *numerator, qint64 *denominator)
{
    Fraction f;
    Reader reader(normalise(expression));
    if (!reader.read(f))
        return false;
    if (numerator)
        *numerator = f.n;
    if (denominator)
        *denominator = f.d;
    return true;
}

// Example: "3＋4＋1＝8（人）" gives the run "3＋4＋1＝8（"; the trailing bracket is chopped and the chain
// ["3＋4＋1", "8"] is returned.
QList<QStringList> equationsIn(const QString &text)
{
    QList<QStringList> chains;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        if (!isExpressionChar(text.at(i)) && text.at(i) != QChar(0xFF1D)) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < n && (isExpressionChar(text.at(i)) || text.at(i) == QChar(0xFF1D)))
            ++i;
        QString run = text.mid(start, i - start);
        // "x＝13.6÷4＝3.4": the unknown's side is left out, the rest still recomputes.
        const bool fromUnknown = run.startsWith(QChar(0xFF1D));
        if (fromUnknown)
            run.remove(0, 1);
        // An expression glued to a letter or symbol before it ("x＋3＝8", "□－2＝5") is an
        // equation with an unknown, not arithmetic to recompute.
        if (start > 0 && !fromUnknown) {
            const QChar before = text.at(start - 1);
            if ((before.isLetterOrNumber() && before.script() != QChar::Script_Han) || before.isSymbol()
                || QStringLiteral("※□△○☆?？又").contains(before))
                continue;
        }
        // "□" after it is an unknown; "……" after it is a division with a remainder.
        if (i < n && QStringLiteral("□△○☆…").contains(text.at(i)))
            continue;
        // A unit in brackets after a number ("8（人）") leaves an opening bracket at the end.
        while (!run.isEmpty() && QStringLiteral("（(").contains(run.back()))
            run.chop(1);
        // A run with no equals sign is plain arithmetic with nothing to check it against.
        if (!run.contains(QChar(0xFF1D)))
            continue;
        QStringList sides = run.split(QChar(0xFF1D));
        // Runs such as "8＝" or "3＝＝4" have an empty side and are skipped whole.
        if (sides.size() < 2 || sides.contains(QString()))
            continue;
        chains.append(sides);
    }
    return chains;
}

QStringList checkGrade(int grade, const QList<ContentProblem> &problems, int *equationsChecked)
{
    QStringList faults;
    const QString where = QStringLiteral("grade %1").arg(grade);
    // problemCount gives the full number of problems the grade must have; any other size is one
    // fault.
    const int expected = problemCount(grade);
    if (problems.size() != expected)
        faults << QStringLiteral("%1: %2 problems, expected %3").arg(where).arg(problems.size()).arg(expected);
    QHash<QString, int> seen;
    int equations = 0;
    for (const ContentProblem &p : problems) {
        const QString at = QStringLiteral("%1 problem %2 (line %3)").arg(where).arg(p.number).arg(p.line);
        const int blanks = blankCount(p.text);
        const QStringList answers = splitAnswers(p.answers);
        if (blanks == 0)
            faults << at + QStringLiteral(": no blank");
        if (blanks != answers.size())
            faults << at + QStringLiteral(": %1 blanks but %2 answers").arg(blanks).arg(answers.size());
        for (const QString &a : answers)
            if (!answerForm(a))
                faults << at + QStringLiteral(": answer \"%1\" is not what a pupil types").arg(a);
        // A solution under 12 characters counts as showing no steps.
        if (p.solution.size() < 12)
            faults << at + QStringLiteral(": the solution shows no steps");
        // The answer only has to occur as a substring, so an answer "8" is also met by "18" in the
        // solution.
        for (const QString &a : answers)
            if (!a.isEmpty() && !p.solution.contains(a))
                faults << at + QStringLiteral(": the solution never reaches the answer \"%1\"").arg(a);
        for (const QStringList &chain : equationsIn(p.solution)) {
            qint64 n0 = 0, d0 = 1;
            // A chain holds when every side reduces to the first side's fraction. A mismatch is
            // reported once and stops that chain; a chain that cannot be read is skipped without a
            // fault and is not counted.
            bool readable = evaluate(chain.first(), &n0, &d0);
            for (int s = 1; readable && s < chain.size(); ++s) {
                qint64 n1 = 0, d1 = 1;
                if (!evaluate(chain.at(s), &n1, &d1)) {
                    readable = false;
                    break;
                }
                if (n0 != n1 || d0 != d1) {
                    faults << at + QStringLiteral(": \"%1\" does not hold").arg(chain.join(QChar(0xFF1D)));
                    readable = false;
                }
            }
            if (readable)
                ++equations;
        }
        if (!p.picture.isEmpty()) {
            QString why;
            if (drawPicture(p.picture, &why).isEmpty())
                faults << at + QStringLiteral(": picture \"%1\": %2").arg(p.picture, why);
        }
        // Alike: the same text, or the same story of twelve or more characters told with other numbers.
        QString key = skeleton(p.text);
        // Texts whose skeleton is shorter than 12 characters fall back to the whole text minus
        // whitespace, so short problems are alike only when they are word-for-word equal.
        if (key.size() < 12)
            key = QString(p.text).remove(QRegularExpression(QStringLiteral("\\s")));
        // The fault names the earlier problem, since only the first number for a key is stored.
        if (seen.contains(key))
            faults << at + QStringLiteral(": alike problem %1").arg(seen.value(key));
        else
            seen.insert(key, p.number);
    }
    // Adds to the caller's count instead of resetting it, so one counter can total several grades.
    if (equationsChecked)
        *equationsChecked += equations;
    return faults;
}

}
