/*
 * Checks question-bank rows and whole banks, and summarises them. rowFaults() judges the shape of
 * one row (answer, options, difficulty, points, picture) and adds arithmeticFault(), which
 * recomputes plain arithmetic through holds(). checkBank() runs rowFaults() over every table
 * together with the guard and scope checks, then checks paper sizes and point totals for each
 * catalogue section. bankStats() and borrowedReport() count rows per volume and per section. An
 * optional<QString> fault means nothing when a check does not apply, an empty string when it
 * passes, and the reason otherwise.
 */
#include "BankCheck.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "AnswerMarking.h"
#include "BankArithmetic.h"
#include "BankGuards.h"
#include "TopicSupport.h"

namespace bank {

QString BankFault::toLine() const
{
    return edition + QLatin1Char('\t') + table + QLatin1Char('\t') + QString::number(number) + QLatin1Char('\t') + reason;
}

namespace {

// The text of an option without its label, with a stacked fraction written inline.
QString optionValue(const QString &option, int index)
{
    QString v = ReplaceUpTo20(option, optionLabel(index), QString());
    // A stacked fraction "3\n──\n4" becomes "3/4", which the parser reads as a single fraction
    // literal.
    v.replace(QStringLiteral("\n──\n"), QStringLiteral("/"));
    return v.trimmed();
}

bool isRelation(const QString &s)
{
    return s == QStringLiteral("＞") || s == QStringLiteral("＜") || s == QStringLiteral("＝");
}

// Puts the answer parts into the blanks: numbers in brackets so they keep their value.
QString substitute(QString expr, const QStringList &parts)
{
    // Each part fills the next remaining blank in turn, and parts beyond the last blank are
    // dropped. Example: part "1/2" in "2×", blank, "＝1" gives "2×(1/2)＝1", so the fraction binds
    // as one value. A ＞, ＜ or ＝ part goes in bare so that holds() reads it as a link.
    for (const QString &p : parts) {
        const qsizetype at = expr.indexOf(blank());
        if (at < 0)
            break;
        expr.replace(at, blank().size(), isRelation(p) ? p : QStringLiteral("(") + p + QStringLiteral(")"));
    }
    return expr;
}

// Checks "a÷b＝q……r" with blanks filled: a = b·q + r and 0 ≤ r < b.
std::optional<QString> remainderFault(const QString &filled)
{
    // Spaces are removed first, and each number may sit in its own brackets as substitute() writes
    // them. Example "(17)÷5＝(3)……(2)": 5·3+2 is 17 and 0 ≤ 2 < 5, so the result is an empty
    // string. On a mismatch the message shows the true quotient and remainder, and qMax and the b
    // ? test keep b = 0 from dividing.
    static const QRegularExpression form(QStringLiteral("^\\(?(\\d+)\\)?÷\\(?(\\d+)\\)?＝\\(?(\\d+)\\)?……\\(?(\\d+)\\)?$"));
    const auto m = form.match(QString(filled).remove(QLatin1Char(' ')));
    if (!m.hasMatch())
        return QStringLiteral("unreadable division with remainder");
    const long long a = m.captured(1).toLongLong(), b = m.captured(2).toLongLong(), q = m.captured(3).toLongLong(),
                    r = m.captured(4).toLongLong();
    if (b == 0 || a != b * q + r || r < 0 || r >= b)
        return QStringLiteral("answer differs from the computed value (") + QString::number(a / qMax(1LL, b)) + QStringLiteral("……")
               + QString::number(b ? a % b : 0) + QStringLiteral(")");
    return QString();
}

std::optional<QString> relationFault(const QString &filled)
{
    // The parser does not read "……", so a remainder goes to its own check.
    if (filled.contains(QStringLiteral("……")))
        return remainderFault(filled);
    const auto ok = holds(filled);
    if (!ok)
        return QStringLiteral("unreadable arithmetic: ") + filled;
    if (!*ok)
        return QStringLiteral("answer differs from the computed value: ") + filled;
    return QString();
}

}

std::optional<QString> arithmeticFault(const BankRow &row)
{
    // Strips a 判断： prefix (three characters) and any trailing 。 so that only the arithmetic
    // remains.
    QString text = row.text.trimmed();
    if (text.startsWith(QStringLiteral("判断：")))
        text = text.mid(3);
    while (text.endsWith(QStringLiteral("。")))
        text.chop(1);
    // "x＋5＝20，x＝（　　）": the equation must hold with the answer put in for x.
    static const QRegularExpression equation(QStringLiteral("^([^，：]*x[^，：]*)，x＝（\u3000\u3000）$"));
    const auto eq = equation.match(text);
    // The value is the fill-in answer or, for a choice, the option named by its single letter,
    // with qBound keeping the option index within 0..3. Any other answer leaves the row unchecked.
    if (eq.hasMatch()) {
        QString e = eq.captured(1);
        QString value;
        if (row.type == FillIn)
            value = row.answer;
        else if (row.type == Choice && row.answer.size() == 1)
            value = optionValue(row.options[qBound(0, row.answer.at(0).unicode() - u'A', 3)], row.answer.at(0).unicode() - u'A');
        else
            return std::nullopt;
        // A digit before x is an implied product, so "3x＋5＝20" becomes "3×x＋5＝20". Every x then
        // becomes the bracketed value: value 5 gives "3×(5)＋5＝20", which holds() judges.
        static const QRegularExpression coefficient(QStringLiteral("(\\d)x"));
        e.replace(coefficient, QStringLiteral("\\1×x"));
        e.replace(QLatin1Char('x'), QStringLiteral("(") + value + QStringLiteral(")"));
        if (!isArithmeticText(e))
            return std::nullopt;
        return relationFault(e);
    }
    // A leading instruction ("在（　　）里填上……：") is not part of the expression.
    const qsizetype colon = text.lastIndexOf(QStringLiteral("："));
    // The last full-width colon is used, so everything before it is dropped.
    if (colon >= 0)
        text = text.mid(colon + 1);
    if (!isArithmeticText(text))
        return std::nullopt;
    const int blanks = int(text.count(blank()));
    // A true/false statement has no blanks, and its computed truth must match √ or ×. A "……"
    // statement that holds() cannot read is left unchecked instead of being reported.
    if (row.type == TrueFalse) {
        if (blanks != 0)
            return std::nullopt;
        const auto ok = holds(text);
        if (!ok)
            return text.contains(QStringLiteral("……")) ? std::nullopt : std::optional<QString>(QStringLiteral("unreadable arithmetic: ") + text);
        if ((*ok ? QStringLiteral("√") : QStringLiteral("×")) != row.answer)
            return QStringLiteral("true/false answer differs from the computed truth");
        return QString();
    }
    if (blanks == 0)
        return std::nullopt;
    if (row.type == FillIn) {
        // With several blanks, the answer is split at "，" and the pieces go in order. The count
        // must match exactly: two blanks and "3，4" give the parts "3" and "4".
        const QStringList parts = blanks == 1 ? QStringList{row.answer} : row.answer.split(QStringLiteral("，"));
        if (parts.size() != blanks)
            return QStringLiteral("answer has ") + QString::number(parts.size()) + QStringLiteral(" parts for ") + QString::number(blanks) + QStringLiteral(" blanks");
        return relationFault(substitute(text, parts));
    }
    if (row.type == Choice && blanks == 1) {
        // Only a single letter from A to D is checked. The right option must make the relation
        // true. After that, any other non-empty option that also makes it true is reported,
        // because the question would then have two answers. An option that holds() cannot read is
        // not reported.
        const int right = row.answer.size() == 1 ? row.answer.at(0).unicode() - u'A' : -1;
        if (right < 0 || right > 3)
            return std::nullopt;
        const auto fault = relationFault(substitute(text, {optionValue(row.options[right], right)}));
        if (!fault || !fault->isEmpty())
            return fault;
        for (int i = 0; i < 4; ++i) {
            const QString v = optionValue(row.options[i], i);
            if (i == right || v.isEmpty())
                continue;
            const auto other = holds(substitute(text, {v}));
            if (other && *other)
                return QStringLiteral("option ") + letter(i) + QStringLiteral(" is right too");
        }
        return QString();
    }
    // Choices with several blanks, and any other type, are not treated as plain arithmetic.
    return std::nullopt;
}

QStringList rowFaults(const BankRow &row)
{
    QStringList faults;
    if (row.text.trimmed().isEmpty())
        faults << QStringLiteral("empty 题目");
    switch (row.type) {
    case FillIn:
        // The answer must be unchanged by AnswerMarking::canonicalFillIn, and the message shows
        // what it would become.
        if (row.answer.isEmpty())
            faults << QStringLiteral("fill-in without an answer");
        else if (AnswerMarking::canonicalFillIn(row.answer) != row.answer)
            faults << QStringLiteral("fill-in answer not in canonical form: ") + row.answer + QStringLiteral(" (typed it reads ")
                          + AnswerMarking::canonicalFillIn(row.answer) + QStringLiteral(")");
        // A fill-in text needs the blank, or at least a full-width opening bracket.
        if (!row.text.contains(blank()) && !row.text.contains(QStringLiteral("（")))
            faults << QStringLiteral("fill-in text without a blank");
        break;
    case Choice: {
        int count = 0;
        bool gap = false;
        // Options must fill from A without gaps. Once an empty option has been seen, every later
        // non-empty option is reported. Each non-empty option must also start with its own label.
        for (int i = 0; i < 4; ++i) {
            const QString v = optionValue(row.options[i], i);
            if (v.isEmpty()) {
                gap = true;
                continue;
            }
            if (gap)
                faults << QStringLiteral("option ") + letter(i) + QStringLiteral(" follows an empty option");
            if (!row.options[i].startsWith(optionLabel(i)))
                faults << QStringLiteral("option ") + letter(i) + QStringLiteral(" without its label ") + optionLabel(i);
            ++count;
        }
        if (count < 2)
            faults << QStringLiteral("choice with fewer than 2 options");
        // The answer must be one letter whose index 0..3 names a non-empty option. A longer or
        // empty answer gives -1 and is reported. The || short-circuit keeps an out-of-range index
        // from reaching row.options.
        const int index = row.answer.size() == 1 ? row.answer.at(0).unicode() - u'A' : -1;
        if (index < 0 || index > 3 || optionValue(row.options[index], index).isEmpty())
            faults << QStringLiteral("choice answer outside its options: ") + row.answer;
        // Empty values go into the set too, but they are never reported because the test needs a
        // non-empty value.
        QSet<QString> values;
        for (int i = 0; i < 4; ++i) {
            const QString v = optionValue(row.options[i], i);
            if (!v.isEmpty() && values.contains(v))
                faults << QStringLiteral("two options read the same: ") + v;
            values.insert(v);
        }
        break;
    }
    case TrueFalse:
        if (row.answer != QStringLiteral("√") && row.answer != QStringLiteral("×"))
            faults << QStringLiteral("true/false answer other than √ or ×: ") + row.answer;
        break;
    default:
        faults << QStringLiteral("unknown 题目类型 ") + QString::number(row.type);
    }
    // Rows of any other type must carry no option text, and each non-empty option adds one fault.
    if (row.type != Choice)
        for (int i = 0; i < 4; ++i)
            if (!row.options[i].isEmpty())
                faults << QStringLiteral("option text on a question that is not a choice");
    if (row.difficulty < 1 || row.difficulty > 5)
        faults << QStringLiteral("难度 outside 1..5");
    if (row.points <= 0)
        faults << QStringLiteral("题目分数 not positive");
    if (!row.favourite.isEmpty())
        faults << QStringLiteral("收藏 not empty");
    if (!row.category.isEmpty())
        faults << QStringLiteral("归类 not empty");
    if (!row.picture.isEmpty()) {
        // PNG: the width is the big-endian number at bytes 16..19 of the header.
        if (!row.picture.startsWith("\x89PNG") || row.picture.size() < 24) {
            faults << QStringLiteral("picture is not a PNG");
        } else {
            const auto *b = reinterpret_cast<const unsigned char *>(row.picture.constData());
            // The size test above ensures that bytes 16..19 exist. Example: width bytes 00 00 02
            // BC give 700, the widest width accepted.
            const quint32 width = (quint32(b[16]) << 24) | (quint32(b[17]) << 16) | (quint32(b[18]) << 8) | b[19];
            if (width > 700)
                faults << QStringLiteral("picture wider than 700 pixels");
        }
    }
    // Only a non-empty reason becomes a fault. Nothing (not arithmetic) and an empty string
    // (checked and agreeing) add none.
    if (const auto fault = arithmeticFault(row); fault && !fault->isEmpty())
        faults << *fault;
    return faults;
}

namespace {

// Joins the three values with '/': volume 3, unit "2", section "1" gives "3/2/1". The catalogue
// side writes unit and section with QString::number, so a row whose unit is "02" would not match.
QString sectionKey(int volume, const QString &unit, const QString &section)
{
    return QString::number(volume) + QLatin1Char('/') + unit + QLatin1Char('/') + section;
}

}

QList<BankFault> checkBank(const Bank &bank, const EditionSections &sections)
{
    QList<BankFault> faults;
    // The entries point into sections.sections, so they stay valid only while that list is
    // unchanged.
    QHash<QString, const SectionInfo *> catalogue;
    // What the catalogue has taught up to and including each section, in catalogue order.
    QHash<QString, QString> taught;
    // The list is indexed in step with sections.sections, one entry per section.
    const QStringList taughtSoFar = taughtInOrder(sections.sections);
    for (qsizetype i = 0; i < sections.sections.size(); ++i) {
        const SectionInfo &s = sections.sections[i];
        const QString key = sectionKey(s.volume, QString::number(s.unit), QString::number(s.section));
        catalogue.insert(key, &s);
        taught.insert(key, taughtSoFar[i]);
    }

    QHash<QString, QMap<int, int>> paperSizes;  // section -> paper -> questions
    QHash<QString, int> sectionPoints;
    // Numbers, copies, puzzles and difficulty order are tracked per table (one volume). paperSizes
    // and sectionPoints collect across all tables by section key.
    for (const BankTable &t : bank.tables) {
        const QString table = QStringLiteral("book") + QString::number(t.volume);
        auto fault = [&](int number, const QString &reason) { faults << BankFault{bank.edition, table, number, reason}; };
        QSet<int> numbers;
        QHash<QString, int> volumeQuestions;  // a question's key -> its first 编号 in the volume
        QHash<QString, int> lastDifficulty;
        QHash<QString, QString> puzzleSection;  // a well-known puzzle -> the section of the volume that asks it
        for (const BankRow &row : t.rows) {
            // A repeated 编号 is reported, but the row is still checked.
            if (numbers.contains(row.number))
                fault(row.number, QStringLiteral("编号 used twice"));
            numbers.insert(row.number);
            for (const QString &f : rowFaults(row))
                fault(row.number, f);
            for (const QString &f : guardFaults(row))
                fault(row.number, f);
            const QString key = sectionKey(t.volume, row.unit, row.section);
            const SectionInfo *s = catalogue.value(key);
            // A row outside the catalogue skips the scope, puzzle, copy and paper checks.
            if (!s) {
                fault(row.number, QStringLiteral("第几章 ") + row.unit + QStringLiteral(" 第几节 ") + row.section + QStringLiteral(" not in the catalogue"));
                continue;
            }
            for (const QString &f : scopeFaults(row, s->nameAndIdea(), taught.value(key)))
                fault(row.number, f + QStringLiteral(" (") + s->sectionName + QLatin1Char(')'));
            // The first section that asks a puzzle claims it. A later row of the same section is
            // fine, but a row of another section is reported.
            if (const QString puzzle = genericPuzzle(row); !puzzle.isEmpty()) {
                const QString here = row.unit + QLatin1Char('.') + row.section;
                const QString first = puzzleSection.value(puzzle);
                if (first.isEmpty())
                    puzzleSection.insert(puzzle, here);
                else if (first != here)
                    fault(row.number, QStringLiteral("the puzzle ") + puzzle + QStringLiteral(" is asked in section ") + first
                                          + QStringLiteral(" of this volume already"));
            }
            // The first 编号 of each copy key is kept, and a later row with the same key is reported
            // against it.
            const QString seenKey = copyKey(row);
            if (const int first = volumeQuestions.value(seenKey); first > 0)
                fault(row.number, QStringLiteral("a copy of 编号 ") + QString::number(first) + QStringLiteral(" in the same volume"));
            else
                volumeQuestions.insert(seenKey, row.number);
            bool ok = false;
            const int paper = row.paper.toInt(&ok);
            // The paper must be an integer from 1 to papers, written exactly as QString::number
            // writes it, so "01" or " 1" fails. Such a row is left out of the counts and points
            // below.
            if (!ok || paper < 1 || paper > s->papers || row.paper != QString::number(paper)) {
                fault(row.number, QStringLiteral("试卷范围 \"") + row.paper + QStringLiteral("\" not a paper of its section"));
                continue;
            }
            ++paperSizes[key][paper];
            sectionPoints[key] += row.points;
            const QString paperKey = key + QLatin1Char('#') + row.paper;
            // Difficulty may not drop within one paper, in row order: 1,2,2,3 passes, while 3
            // followed by 2 reports the 2. The first row of a paper compares against 0.
            if (row.difficulty < lastDifficulty.value(paperKey, 0))
                fault(row.number, QStringLiteral("难度 falls within paper ") + row.paper);
            lastDifficulty[paperKey] = row.difficulty;
        }
    }
    // Faults found here belong to a whole section and carry 编号 0.
    for (const SectionInfo &s : sections.sections) {
        const QString key = sectionKey(s.volume, QString::number(s.unit), QString::number(s.section));
        const QString table = QStringLiteral("book") + QString::number(s.volume);
        const QString where = QStringLiteral("section ") + QString::number(s.unit) + QLatin1Char('.') + QString::number(s.section)
                              + QStringLiteral(" ") + s.sectionName;
        // Every topic the catalogue names needs a generator from topicGenerator().
        for (const QString &topic : s.topics)
            if (!topicGenerator(topic))
                faults << BankFault{bank.edition, table, 0, where + QStringLiteral(": the catalogue names an unknown topic \"") + topic
                                                                + QLatin1Char('"')};
        // Each paper from 1 to papers needs 5 to 10 rows. A paper with no rows is reported as
        // missing instead.
        for (int p = 1; p <= s.papers; ++p) {
            const int n = paperSizes.value(key).value(p);
            if (n == 0)
                faults << BankFault{bank.edition, table, 0, where + QStringLiteral(": paper ") + QString::number(p) + QStringLiteral(" missing")};
            else if (n < 5 || n > 10)
                faults << BankFault{bank.edition, table, 0, where + QStringLiteral(": paper ") + QString::number(p) + QStringLiteral(" has ")
                                                                + QString::number(n) + QStringLiteral(" questions (5 to 10 expected)")};
        }
        // Points must total 100. This is checked only when at least one row of the section had a
        // valid paper.
        if (paperSizes.contains(key) && sectionPoints.value(key) != 100)
            faults << BankFault{bank.edition, table, 0, where + QStringLiteral(": points add up to ") + QString::number(sectionPoints.value(key))
                                                            + QStringLiteral(", not 100")};
    }
    return faults;
}

QList<VolumeStats> bankStats(const Bank &bank, const EditionSections &sections)
{
    QList<VolumeStats> out;
    // Always returns twelve entries, for volumes 1 to 12, whether or not the bank has tables for
    // them.
    for (int v = 1; v <= 12; ++v) {
        VolumeStats s;
        s.volume = v;
        for (const SectionInfo &info : sections.sections)
            s.catalogueSections += info.volume == v;
        QSet<QString> seen;
        for (const BankTable &t : bank.tables) {
            if (t.volume != v)
                continue;
            for (const BankRow &row : t.rows) {
                // Sections are keyed by unit/section only, because the volume is fixed in this
                // loop.
                seen.insert(row.unit + QLatin1Char('/') + row.section);
                ++s.questions;
                s.fillIn += row.type == FillIn;
                s.choice += row.type == Choice;
                s.trueFalse += row.type == TrueFalse;
                s.pictures += !row.picture.isEmpty();
            }
        }
        s.sections = int(seen.size());
        // Question forms per section, and copies of one question within the volume.
        QHash<QString, QSet<QString>> forms;
        QSet<QString> questions;
        for (const BankTable &t : bank.tables) {
            if (t.volume != v)
                continue;
            for (const BankRow &row : t.rows) {
                forms[row.unit + QLatin1Char('/') + row.section].insert(questionForm(row));
                const QString key = copyKey(row);
                // Each later copy counts once, so three identical rows add 2.
                if (questions.contains(key))
                    ++s.repeats;
                questions.insert(key);
            }
        }
        // Starting at INT_MAX lets the first section set the minimum. A volume without rows
        // reports 0.
        s.fewestForms = forms.isEmpty() ? 0 : INT_MAX;
        for (auto f = forms.cbegin(); f != forms.cend(); ++f) {
            s.fewestForms = qMin(s.fewestForms, int(f->size()));
            // A section with fewer than six forms is listed as "unit/section: form | form".
            if (f->size() < 6) {
                ++s.sectionsUnderSixForms;
                s.thinSections << f.key() + QStringLiteral(": ") + QStringList(f->cbegin(), f->cend()).join(QStringLiteral(" | "));
            }
        }
        out << s;
    }
    return out;
}

QStringList borrowedKinds()
{
    // This order fixes the count columns of borrowedReport().
    return {QStringLiteral("unit fallback"), QStringLiteral("volume fallback"), QStringLiteral("unit route"),
            QStringLiteral("volume route"), QStringLiteral("unit file")};
}

QStringList borrowedReport(const Bank &bank, const EditionSections &sections)
{
    const QStringList kinds = borrowedKinds();
    QStringList out;
    for (const SectionInfo &info : sections.sections) {
        // A section's rows are taken from bank.tables[volume - 1], so tables are expected in
        // volume order starting at 1. A section whose volume has no table is skipped.
        if (info.volume < 1 || info.volume > bank.tables.size())
            continue;
        const QString unit = QString::number(info.unit), section = QString::number(info.section);
        QList<int> counts(kinds.size(), 0);
        int questions = 0, borrowed = 0;
        for (const BankRow &row : bank.tables[info.volume - 1].rows) {
            if (row.unit != unit || row.section != section)
                continue;
            ++questions;
            // A borrowed value outside the listed kinds, empty included, counts as a question but
            // not as borrowed.
            const qsizetype k = kinds.indexOf(row.borrowed);
            if (k >= 0) {
                ++counts[k];
                ++borrowed;
            }
        }
        if (borrowed == 0)
            continue;
        // Each line holds the edition code, volume, unit, section, both names and the section's
        // question count, followed by one count per kind, for example 8 then 0 1 0 0 2.
        QStringList fields{bank.tiku, QString::number(info.volume), unit, section, info.unitName, info.sectionName, QString::number(questions)};
        for (int c : counts)
            fields << QString::number(c);
        out << fields.join(QLatin1Char('\t'));
    }
    return out;
}

}

