/*
 * Turns command-line arguments into CardOptions, draws a card of exercises from a drill unit, and
 * writes it as JSON lines, plain text or a BandedReport for printing. parseCardOptions has to
 * succeed first: drawCard returns nothing without options.unit. The three writers take the unit
 * and the drawn items and never draw themselves, so one draw can be written in any format.
 */
#include "DrillCard.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "DrillUnits.h"
#include "SpeedDrillRules.h"
#include "Random.h"
#include "Report.h"

namespace speeddrill {

namespace {
// Example: for a"b the array prints as ["a\"b"], and mid drops the brackets, leaving "a\"b" with
// its quotes. The result can stand as a JSON value in cardJsonl as it is.
QString jsonString(const QString &text)
{
    // A one-element array gives the escaped string between its brackets.
    const QByteArray a = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// Band text keeps the blank's spaces: HTML would fold them into one.
QString bandText(const QString &text)
{
    // Escaping comes first and the spaces are replaced after it, so the inserted &nbsp; entities
    // are not escaped again.
    return BandedReport::escape(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// Both bounds are inclusive. Text that is not a whole number within qint64 fails toLongLong, and
// value is written only on success.
bool readInt(const QString &text, qint64 low, qint64 high, qint64 *value)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v < low || v > high)
        return false;
    *value = v;
    return true;
}

QString unitNames()
{
    QStringList names;
    for (const DrillUnit &u : drillUnits())
        names << u.name;
    return names.join(QStringLiteral(", "));
}
}

bool parseCardOptions(const QStringList &args, CardOptions *options, QString *error)
{
    *options = CardOptions{};
    QString generatorText;
    for (int i = 0; i < args.size(); ++i) {
        const QString &name = args.at(i);
        // Every argument is a name followed by its value. A name given twice keeps its last value.
        static const QStringList known = {QStringLiteral("--unit"),   QStringLiteral("--generator"),
                                          QStringLiteral("--count"),  QStringLiteral("--seed"),
                                          QStringLiteral("--format"), QStringLiteral("--out")};
        if (!known.contains(name)) {
            *error = QStringLiteral("unknown argument '%1'").arg(name);
            return false;
        }
        if (i + 1 >= args.size()) {
            *error = QStringLiteral("%1 needs a value").arg(name);
            return false;
        }
        const QString value = args.at(++i);
        qint64 n = 0;
        if (name == QLatin1String("--unit")) {
            options->unit = findDrillUnit(value);
            if (!options->unit) {
                *error = QStringLiteral("unknown unit '%1' (one of %2)").arg(value, unitNames());
                return false;
            }
        } else if (name == QLatin1String("--generator")) {
            // The generator is kept as text and checked after the loop. Its range, 1 to
            // generatorCount, depends on the unit, and --unit may come later on the line.
            generatorText = value;
        } else if (name == QLatin1String("--count")) {
            if (!readInt(value, 1, kMaxCardCount, &n)) {
                *error = QStringLiteral("--count must be a whole number from 1 to %1").arg(kMaxCardCount);
                return false;
            }
            options->count = int(n);
        } else if (name == QLatin1String("--seed")) {
            bool ok = false;
            // toULongLong rejects negatives and text. seeded records that a seed was given, since
            // 0 is also a valid seed.
            options->seed = value.toULongLong(&ok);
            if (!ok) {
                *error = QStringLiteral("--seed must be a whole number, not '%1'").arg(value);
                return false;
            }
            options->seeded = true;
        } else if (name == QLatin1String("--format")) {
            if (value == QLatin1String("jsonl"))
                options->format = CardFormat::Jsonl;
            else if (value == QLatin1String("text"))
                options->format = CardFormat::Text;
            else if (value == QLatin1String("pdf"))
                options->format = CardFormat::Pdf;
            else {
                *error = QStringLiteral("--format must be jsonl, text or pdf, not '%1'").arg(value);
                return false;
            }
        } else {
            // The only name left at this point is --out.
            options->out = value;
        }
    }
    if (!options->unit) {
        *error = QStringLiteral("--unit is required (one of %1)").arg(unitNames());
        return false;
    }
    if (!generatorText.isEmpty()) {
        qint64 n = 0;
        if (!readInt(generatorText, 1, options->unit->generatorCount(), &n)) {
            *error = QStringLiteral("--generator must be from 1 to %1 for %2")
                         .arg(options->unit->generatorCount())
                         .arg(options->unit->name);
            return false;
        }
        options->generator = int(n);
    }
    // PDF cannot go to standard output, so an empty --out or "-" is rejected here rather than when
    // the card is written.
    if (options->format == CardFormat::Pdf && (options->out.isEmpty() || options->out == QLatin1String("-"))) {
        *error = QStringLiteral("--format pdf needs --out FILE");
        return false;
    }
    return true;
}

QList<CardItem> drawCard(const CardOptions &options, Random &random)
{
    QList<CardItem> items;
    if (!options.unit)
        return items;
    for (int i = 0; i < options.count; ++i) {
        // With generator 0, each item draws its own generator, so one card can mix generators. A
        // fixed generator gives every item the same one.
        const int g = options.generator > 0 ? options.generator : drawGenerator(*options.unit, random);
        items.append({g, options.unit->run(g, random)});
    }
    return items;
}

QString cardLevel(const DrillUnit &unit)
{
    // A unit with no difficulty text shows only its range, without the separating dot.
    if (unit.difficulty.isEmpty())
        return unit.range;
    return unit.range + QStringLiteral(" · ") + unit.difficulty;
}

QByteArray cardJsonl(const DrillUnit &unit, const QList<CardItem> &items)
{
    QString out;
    for (const CardItem &item : items) {
        // The unit name and the three exercise texts go through jsonString, which supplies their
        // quotes. The generator goes in as a bare number.
        out += QStringLiteral("{\"unit\": %1, \"generator\": %2, \"question\": %3, \"answer\": %4, \"hint\": %5}\n")
                   .arg(jsonString(unit.name))
                   .arg(item.generator)
                   .arg(jsonString(item.exercise.question), jsonString(item.exercise.answer),
                        jsonString(item.exercise.hint));
    }
    return out.toUtf8();
}

QString cardText(const DrillUnit &unit, const QList<CardItem> &items)
{
    // The header gives the level and the item count, followed by a line of blanks for name, date,
    // time and score to be filled in by hand.
    QString out = QStringLiteral("口算题卡  %1  共%2题\n").arg(cardLevel(unit)).arg(items.size());
    out += QStringLiteral("姓名：__________  日期：__________  用时：________  得分：________\n\n");
    for (int i = 0; i < items.size(); ++i)
        out += QStringLiteral("%1. %2\n").arg(i + 1).arg(items.at(i).exercise.question);
    out += QStringLiteral("\n答案\n");
    for (int i = 0; i < items.size(); ++i) {
        out += QStringLiteral("%1. %2\n").arg(i + 1).arg(items.at(i).exercise.answer);
        // Later lines of a multi-line hint are indented by three spaces so they sit under 提示.
        // Example: a hint "a\nb" is written as "   提示：a" and then "   b".
        if (!items.at(i).exercise.hint.isEmpty())
            out += QStringLiteral("   提示：") + QString(items.at(i).exercise.hint).replace(QLatin1Char('\n'), QStringLiteral("\n   ")) + QLatin1Char('\n');
    }
    return out;
}

BandedReport cardReport(const DrillUnit &unit, const QList<CardItem> &items)
{
    BandedReport report;
    report.name = QStringLiteral("口算题卡");
    report.font.setPointSize(13);
    report.marginsMm = QMarginsF(14, 12, 14, 12);
    report.bandSpacing = 11;

    // The length is counted in QChars of the question text, Chinese characters included.
    qsizetype longest = 0;
    for (const CardItem &item : items)
        longest = qMax(longest, item.exercise.question.size());
    // Short sentences stand three to a row, long ones (series, decimals, chains) two.
    report.columns = longest <= 16 ? 3 : 2;

    // %3 appears twice, for name and date, and %4 twice, for time and score. Each pair is filled
    // with the same underlined run of non-breaking spaces, 24 for %3 and 12 for %4.
    report.titleHtml =
        QStringLiteral("<div align=\"center\" style=\"font-size:22pt; font-weight:bold;\">口算题卡</div>"
                       "<div align=\"center\" style=\"font-size:14pt;\">%1　共 %2 题</div>"
                       "<p style=\"font-size:12pt;\">姓名：<u>%3</u>　　日期：<u>%3</u>　　"
                       "用时：<u>%4</u>　　得分：<u>%4</u></p><hr>")
            .arg(BandedReport::escape(cardLevel(unit)))
            .arg(items.size())
            // Non-breaking spaces: the rich-text layout folds other runs of blanks into one.
            .arg(QStringLiteral("&nbsp;").repeated(24), QStringLiteral("&nbsp;").repeated(12));

    // One band per exercise, numbered from 1. The answers further down reuse the same numbers.
    for (int i = 0; i < items.size(); ++i)
        report.addBand(QStringLiteral("<b>%1.</b>&nbsp;%2").arg(i + 1).arg(bandText(items.at(i).exercise.question)));

    // The answer key on a page of its own, five answers to a line.
    ReportBand heading;
    // The heading is appended as a band of its own so that pageBreakBefore can be set on it. The
    // answer bands added after it follow it on the new page.
    heading.html = QStringLiteral("<div style=\"font-size:16pt; font-weight:bold;\">答案</div>");
    heading.pageBreakBefore = true;
    report.bands.append(heading);
    for (int i = 0; i < items.size(); ++i)
        report.addBand(QStringLiteral("<b>%1.</b>&nbsp;%2").arg(i + 1).arg(bandText(items.at(i).exercise.answer)));
    return report;
}

}
