/*
 * Turns seeded draws of find-the-pattern groups and fun-equation puzzles into practice sheets.
 * parseSheetOptions fills a SheetOptions from command-line words and takes a seed from the clock
 * when none is given. patternSheetGroups and puzzleSheetPuzzles then draw `count` items from one
 * Random built from that seed. Each list can be written three ways: as JSON lines, as plain text
 * with all answers after all questions, or as a BandedReport with one HTML band per group or
 * puzzle and a last band of answers. The seed appears in the title of the text and report sheets.
 */
#include "PuzzleSheets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <chrono>

#include "Random.h"
#include "Report.h"

namespace {

// Upper bound of --count; values from 1 to 1000 pass.
constexpr int kMaxCount = 1000;

// Makes a JSON string literal, quotes and escapes included, by serialising a one-element array
// compactly and cutting off the brackets; e.g. a"b serialises as ["a\"b"], and mid(1, size − 2)
// leaves "a\"b".
QString jsonString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString optionsTitle(const SheetOptions &options)
{
    // The two-argument arg fills %1 and %2 with the range and level names in one pass; the
    // following arg then fills the remaining %3 with the seed.
    return QStringLiteral("（%1 · %2，编号 %3）")
        .arg(patternRangeName(options.range), patternLevelName(options.level))
        .arg(options.seed);
}

// The question without its leading line break.
QString questionBody(const Puzzle &puzzle)
{
    QString q = puzzle.question;
    // Strips every leading line break, not just one; other leading spaces and inner line breaks
    // stay.
    while (q.startsWith(QLatin1Char('\n')))
        q.remove(0, 1);
    return q;
}

}

// Reads the arguments as name/value pairs. A repeated name overwrites its earlier value. `options`
// is reset first, so nothing from an earlier call survives. The default count is 4 groups in
// pattern mode and 10 puzzles otherwise.
bool parseSheetOptions(const QStringList &args, bool withRangeAndLevel, SheetOptions &options, QString &error)
{
    options = SheetOptions{};
    options.count = withRangeAndLevel ? 4 : 10;
    bool haveRange = false, haveLevel = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &name = args.at(i);
        // --range and --level count as unknown unless withRangeAndLevel is set, so "puzzle"
        // rejects them.
        const bool known = name == QLatin1String("--count") || name == QLatin1String("--seed")
                           || name == QLatin1String("--format") || name == QLatin1String("--out")
                           || (withRangeAndLevel && (name == QLatin1String("--range") || name == QLatin1String("--level")));
        if (!known) {
            error = QStringLiteral("unknown argument '%1'").arg(name);
            return false;
        }
        // A known name as the last word has no value to read.
        if (i + 1 >= args.size()) {
            error = QStringLiteral("%1 needs a value").arg(name);
            return false;
        }
        // The pre-increment consumes the value, so the loop's own ++i lands on the next name.
        const QString value = args.at(++i);
        if (name == QLatin1String("--range")) {
            if (value == QLatin1String("20"))
                options.range = PatternRange::Within20;
            else if (value == QLatin1String("100"))
                options.range = PatternRange::Within100;
            else if (value == QLatin1String("100+"))
                options.range = PatternRange::Over100;
            else {
                error = QStringLiteral("--range must be 20, 100 or 100+, not '%1'").arg(value);
                return false;
            }
            haveRange = true;
        } else if (name == QLatin1String("--level")) {
            if (value == QLatin1String("normal"))
                options.level = PatternLevel::Normal;
            else if (value == QLatin1String("hard"))
                options.level = PatternLevel::Hard;
            else {
                error = QStringLiteral("--level must be normal or hard, not '%1'").arg(value);
                return false;
            }
            haveLevel = true;
        } else if (name == QLatin1String("--count")) {
            bool ok = false;
            const int n = value.toInt(&ok);
            // Rejects text toInt cannot read as well as 0 and anything above kMaxCount; e.g.
            // "1001" fails.
            if (!ok || n < 1 || n > kMaxCount) {
                error = QStringLiteral("--count must be a whole number from 1 to %1, not '%2'").arg(kMaxCount).arg(value);
                return false;
            }
            options.count = n;
        } else if (name == QLatin1String("--seed")) {
            bool ok = false;
            const quint64 s = value.toULongLong(&ok);
            if (!ok) {
                error = QStringLiteral("--seed must be a whole number, not '%1'").arg(value);
                return false;
            }
            // `seeded` is set even for seed 0, so an explicit 0 is kept and not replaced by the
            // clock seed below.
            options.seed = s;
            options.seeded = true;
        } else if (name == QLatin1String("--format")) {
            if (value == QLatin1String("text"))
                options.format = SheetFormat::Text;
            else if (value == QLatin1String("jsonl"))
                options.format = SheetFormat::Jsonl;
            else if (value == QLatin1String("pdf"))
                options.format = SheetFormat::Pdf;
            else {
                error = QStringLiteral("--format must be jsonl, text or pdf, not '%1'").arg(value);
                return false;
            }
        } else {
            // Only --out reaches this branch, so any value, "-" included, is stored as the output
            // path.
            options.out = value;
        }
    }
    // The required checks run after the loop, so the arguments may come in any order.
    if (withRangeAndLevel && !haveRange) {
        error = QStringLiteral("--range 20|100|100+ is required");
        return false;
    }
    if (withRangeAndLevel && !haveLevel) {
        error = QStringLiteral("--level normal|hard is required");
        return false;
    }
    // A PDF cannot go to standard output; an empty path or "-" means standard output.
    if (options.format == SheetFormat::Pdf && (options.out.isEmpty() || options.out == QLatin1String("-"))) {
        error = QStringLiteral("--format pdf needs --out FILE");
        return false;
    }
    if (!options.seeded)
        options.seed = static_cast<quint64>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000ULL;
    return true;
}

// ---- find the pattern ----

QList<PatternGroup> patternSheetGroups(const SheetOptions &options)
{
    // One generator serves all groups, so each group continues the sequence of the one before.
    Random random(options.seed);
    QList<PatternGroup> groups;
    for (int g = 0; g < options.count; ++g)
        groups << buildPatternGroup(random, options.range, options.level);
    return groups;
}

// One line per row, five rows per group, with 1-based group and row numbers; e.g. {"group": 1,
// "row": 2, "terms": [3, 6, 9], "hidden": 2, "answer": "6", "hint": ""}. Numbers go in bare;
// answer and hint go through jsonString.
QByteArray patternSheetJsonl(const QList<PatternGroup> &groups)
{
    QString out;
    for (int g = 0; g < groups.size(); ++g) {
        // Each group is read as exactly five rows, rows[0] to rows[4].
        for (int r = 0; r < 5; ++r) {
            const PatternRow &row = groups.at(g).rows[r];
            QStringList terms;
            for (qint64 t : row.terms)
                terms << QString::number(t);
            out += QStringLiteral("{\"group\": %1, \"row\": %2, \"terms\": [%3], \"hidden\": %4, \"answer\": %5, \"hint\": %6}\n")
                       .arg(g + 1)
                       .arg(r + 1)
                       .arg(terms.join(QStringLiteral(", ")))
                       .arg(row.hidden)
                       .arg(jsonString(row.answer), jsonString(row.hint));
        }
    }
    return out.toUtf8();
}

namespace {
QString rowLine(const PatternRow &row)
{
    QStringList cells;
    for (int i = 0; i < row.terms.size(); ++i)
        cells << (i + 1 == row.hidden ? QStringLiteral("（　　）") : QString::number(row.terms.at(i)));
    return cells.join(QStringLiteral("，"));
}
}

QString patternSheetText(const QList<PatternGroup> &groups, const SheetOptions &options)
{
    // Heading with range, level and seed, then the instruction, then every group's rows, then the
    // answers section.
    QString out = QStringLiteral("找规律练习") + optionsTitle(options) + QStringLiteral("\n按规律在括号里填上合适的数。\n");
    for (int g = 0; g < groups.size(); ++g) {
        out += QStringLiteral("\n第%1组\n").arg(g + 1);
        for (int r = 0; r < 5; ++r)
            out += QStringLiteral("  %1. %2\n").arg(r + 1).arg(rowLine(groups.at(g).rows[r]));
    }
    out += QStringLiteral("\n答案\n");
    for (int g = 0; g < groups.size(); ++g) {
        QStringList answers;
        for (int r = 0; r < 5; ++r)
            answers << QStringLiteral("%1. %2").arg(r + 1).arg(groups.at(g).rows[r].answer);
        out += QStringLiteral("第%1组：%2\n").arg(g + 1).arg(answers.join(QStringLiteral("　")));
        // A row's hint line is written, indented under its group's answers, only when the hint is
        // not empty.
        for (int r = 0; r < 5; ++r)
            if (!groups.at(g).rows[r].hint.isEmpty())
                out += QStringLiteral("  ") + groups.at(g).rows[r].hint + QLatin1Char('\n');
    }
    return out;
}

// One band per group: a bordered table of five rows, each with a row number and eight term cells.
// A final band holds all answers and hints.
BandedReport patternSheetReport(const QList<PatternGroup> &groups, const SheetOptions &options)
{
    BandedReport report;
    report.name = QStringLiteral("找规律练习");
    report.titleHtml = QStringLiteral("<div align=\"center\" style=\"font-size:20pt; font-weight:bold;\">找规律练习</div>"
                                      "<div align=\"center\" style=\"font-size:11pt;\">%1　按规律在空格里填上合适的数。</div>")
                           .arg(BandedReport::escape(optionsTitle(options)));
    for (int g = 0; g < groups.size(); ++g) {
        QString html = QStringLiteral("<p style=\"font-size:13pt; font-weight:bold;\">第%1组</p>"
                                      "<table cellspacing=\"0\" cellpadding=\"6\" border=\"1\" style=\"border-collapse:collapse;\">")
                           .arg(g + 1);
        for (int r = 0; r < 5; ++r) {
            const PatternRow &row = groups.at(g).rows[r];
            html += QStringLiteral("<tr><td align=\"center\" width=\"28\">%1</td>").arg(r + 1);
            // Always eight cells, so every table has the same width. A shorter row ends in empty
            // cells, and terms past the eighth are not drawn.
            for (int i = 0; i < 8; ++i) {
                QString cell;
                if (i < row.terms.size())
                    cell = i + 1 == row.hidden ? QStringLiteral("&nbsp;") : QString::number(row.terms.at(i));
                html += QStringLiteral("<td align=\"center\" width=\"72\" style=\"font-size:13pt;\">%1</td>").arg(cell);
            }
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
        report.addBand(html);
    }
    // The answers band mirrors the text sheet: one line per group, then any non-empty hints in
    // smaller, indented type.
    QString answers = QStringLiteral("<p style=\"font-size:13pt; font-weight:bold;\">答案</p>");
    for (int g = 0; g < groups.size(); ++g) {
        QStringList parts;
        for (int r = 0; r < 5; ++r)
            parts << QStringLiteral("%1. %2").arg(r + 1).arg(BandedReport::escape(groups.at(g).rows[r].answer));
        answers += QStringLiteral("<p>第%1组：%2</p>").arg(g + 1).arg(parts.join(QStringLiteral("　")));
        for (int r = 0; r < 5; ++r)
            if (!groups.at(g).rows[r].hint.isEmpty())
                answers += QStringLiteral("<p style=\"font-size:10pt; margin-left:16px;\">%1</p>")
                               .arg(BandedReport::escape(groups.at(g).rows[r].hint));
    }
    report.addBand(answers);
    return report;
}

// ---- fun equations ----

QList<Puzzle> puzzleSheetPuzzles(const SheetOptions &options)
{
    // As with the pattern groups, one seeded generator is shared by all puzzles in order.
    Random random(options.seed);
    QList<Puzzle> puzzles;
    for (int i = 0; i < options.count; ++i)
        puzzles << nextPuzzle(random);
    return puzzles;
}

// One object per puzzle. `answer` is written as a bare number; kind, question and answerText go
// through jsonString. The optional fields follow only when they have something to say.
QByteArray puzzleSheetJsonl(const QList<Puzzle> &puzzles)
{
    QString out;
    for (const Puzzle &p : puzzles) {
        out += QStringLiteral("{\"kind\": %1, \"question\": %2, \"answer\": %3, \"answerText\": %4")
                   .arg(jsonString(p.kind), jsonString(p.question))
                   .arg(p.answer)
                   .arg(jsonString(p.answerText));
        // Entry 0 of `accepted` is skipped; the rest are listed only when there are at least two
        // entries.
        if (p.accepted.size() > 1) {
            QStringList others;
            for (qsizetype i = 1; i < p.accepted.size(); ++i)
                others << QString::number(p.accepted.at(i));
            out += QStringLiteral(", \"alsoAccepted\": [%1]").arg(others.join(QStringLiteral(", ")));
        }
        // The table field is written only when the puzzle has table cells.
        if (!p.table.isEmpty()) {
            QStringList cells;
            for (const QString &c : p.table)
                cells << jsonString(c);
            out += QStringLiteral(", \"table\": [%1]").arg(cells.join(QStringLiteral(", ")));
        }
        out += QStringLiteral("}\n");
    }
    return out.toUtf8();
}

QString puzzleSheetText(const QList<Puzzle> &puzzles, const SheetOptions &options)
{
    // Title with the seed, then each puzzle's question with its table, then an answer list built
    // from answerText.
    QString out = QStringLiteral("趣味算式练习（编号 %1）\n").arg(options.seed);
    for (int i = 0; i < puzzles.size(); ++i) {
        const Puzzle &p = puzzles.at(i);
        out += QStringLiteral("\n第%1题\n").arg(i + 1) + questionBody(p) + QLatin1Char('\n');
        // The table prints only when it has exactly 16 cells, as four rows of four. Each cell is
        // right-justified to width 4, and cells are joined by " |".
        for (int row = 0; row < 4 && p.table.size() == 16; ++row) {
            QStringList cells;
            for (int col = 0; col < 4; ++col)
                cells << p.table.at(row * 4 + col).rightJustified(4);
            out += QStringLiteral("  ") + cells.join(QStringLiteral(" |")) + QLatin1Char('\n');
        }
    }
    out += QStringLiteral("\n答案\n");
    for (int i = 0; i < puzzles.size(); ++i)
        out += QStringLiteral("第%1题：%2\n").arg(i + 1).arg(puzzles.at(i).answerText);
    return out;
}

// One band per puzzle with its question, its 4×4 table when there is one, and a blank answer line;
// a last band lists the answers.
BandedReport puzzleSheetReport(const QList<Puzzle> &puzzles, const SheetOptions &options)
{
    BandedReport report;
    report.name = QStringLiteral("趣味算式练习");
    report.titleHtml = QStringLiteral("<div align=\"center\" style=\"font-size:20pt; font-weight:bold;\">趣味算式练习</div>"
                                      "<div align=\"center\" style=\"font-size:11pt;\">编号 %1</div>")
                           .arg(options.seed);
    for (int i = 0; i < puzzles.size(); ++i) {
        const Puzzle &p = puzzles.at(i);
        QString html = QStringLiteral("<p style=\"font-size:13pt;\"><b>第%1题</b><br>%2</p>")
                           .arg(i + 1)
                           .arg(BandedReport::escape(questionBody(p)));
        // Same 16-cell condition as the text sheet; cell texts are escaped because they are free
        // strings.
        if (p.table.size() == 16) {
            html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"8\" border=\"1\" style=\"border-collapse:collapse;\">");
            for (int row = 0; row < 4; ++row) {
                html += QStringLiteral("<tr>");
                for (int col = 0; col < 4; ++col)
                    html += QStringLiteral("<td align=\"center\" width=\"48\" style=\"font-size:13pt;\">%1</td>")
                                .arg(BandedReport::escape(p.table.at(row * 4 + col)));
                html += QStringLiteral("</tr>");
            }
            html += QStringLiteral("</table>");
        }
        // A blank line for the pupil's written answer under each puzzle.
        html += QStringLiteral("<p>答：________</p>");
        report.addBand(html);
    }
    // The answers come from answerText, escaped, one paragraph per puzzle.
    QString answers = QStringLiteral("<p style=\"font-size:13pt; font-weight:bold;\">答案</p>");
    for (int i = 0; i < puzzles.size(); ++i)
        answers += QStringLiteral("<p>第%1题：%2</p>").arg(i + 1).arg(BandedReport::escape(puzzles.at(i).answerText));
    report.addBand(answers);
    return report;
}
