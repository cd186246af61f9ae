/*
 * Turns the command-line words after "sheet" into a SheetRequest, draws a worksheet paper from it,
 * and renders that paper as JSON lines, saved text or a PDF. parseSheetArguments checks each
 * option and the required ones. composeSheet then seeds a Random and hands the choices to
 * composePaper. The three render functions only read the resulting WorksheetPaper, so any of them
 * can run on the same paper. sheetUsage holds the help text that the error messages point to.
 */
#include "SheetCommand.h"

#include <QBuffer>
#include <QPdfWriter>

#include "Random.h"
#include "WorksheetPrint.h"

namespace worksheet {

namespace {
QByteArray jsonString(const QString &text)
{
    QByteArray out = "\"";
    for (QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        default:
            if (u < 0x20)
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0')).toLatin1();
            else
                out += QString(c).toUtf8();
        }
    }
    return out + '"';
}
}

QString sheetUsage()
{
    return QStringLiteral(
        "qorivo-cli sheet --ops +-*/ [--brackets] --range 20|50|100|1000|none [--limit]\n"
        "                 --count 10|20|30|50|80|100 [--single-step] [--seed N]\n"
        "                 [--format jsonl|text|pdf] [--out FILE]\n\n"
        "  --ops          the operations: any of + - * / (at least one)\n"
        "  --brackets     questions with brackets\n"
        "  --range        the largest operand: 20, 50, 100, 1000 or none\n"
        "  --limit        keep the results within the range as well\n"
        "  --count        the number of questions\n"
        "  --single-step  one operation only: every question a single step, no second section\n"
        "  --seed         draw the same paper again from the same number\n"
        "  --format       jsonl (one question per line, the default), text (the paper as saved\n"
        "                 by the worksheet screen) or pdf (A4 sheet and an answer-key page)\n"
        "  --out          the file to write; standard output when left out\n");
}

std::optional<SheetRequest> parseSheetArguments(const QStringList &args, QString *error)
{
    // Every error path goes through this, so the message is stored only when the caller gave a
    // place for it, and the caller gets an empty optional either way.
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return std::optional<SheetRequest>();
    };
    SheetRequest request;
    // These presence flags are checked after the loop, so options may come in any order. The limit
    // is held aside until the range is known.
    bool haveOps = false, haveRange = false, haveCount = false, limit = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // Takes the argument after the option and advances i past it, so the loop does not read
        // the value as an option. Returns false when the option is the last argument.
        auto value = [&](QString *to) {
            if (i + 1 >= args.size())
                return false;
            *to = args.at(++i);
            return true;
        };
        QString v;
        if (arg == QLatin1String("--ops")) {
            if (!value(&v) || v.isEmpty())
                return fail(QStringLiteral("--ops needs the operations, e.g. --ops +-*/"));
            // Each character switches one operation on. Repeats are harmless, and a second --ops
            // adds to the first rather than replacing it.
            for (QChar c : v) {
                switch (c.unicode()) {
                case u'+': request.choices.add = true; break;
                case u'-': request.choices.subtract = true; break;
                case u'*': request.choices.multiply = true; break;
                case u'/': request.choices.divide = true; break;
                default:
                    return fail(QStringLiteral("--ops takes only + - * /, not '%1'").arg(c));
                }
            }
            haveOps = true;
        } else if (arg == QLatin1String("--brackets")) {
            request.choices.brackets = true;
        } else if (arg == QLatin1String("--range")) {
            if (!value(&v))
                return fail(QStringLiteral("--range needs 20, 50, 100, 1000 or none"));
            const QStringList names{QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("100"),
                                    QStringLiteral("1000"), QStringLiteral("none")};
            // The stored rangeIndex is the position in this list, so "20" is 0, "100" is 2 and
            // "none" is 4.
            const int index = names.indexOf(v);
            if (index < 0)
                return fail(QStringLiteral("--range must be 20, 50, 100, 1000 or none, not '%1'").arg(v));
            request.choices.rangeIndex = index;
            haveRange = true;
        } else if (arg == QLatin1String("--limit")) {
            limit = true;
        } else if (arg == QLatin1String("--count")) {
            bool ok = false;
            // A missing value leaves ok false, so it fails with the same message as a bad number.
            const int n = value(&v) ? v.toInt(&ok) : 0;
            if (!ok || !counts().contains(n))
                return fail(QStringLiteral("--count must be 10, 20, 30, 50, 80 or 100"));
            request.choices.count = n;
            haveCount = true;
        } else if (arg == QLatin1String("--single-step")) {
            request.choices.singleStep = true;
        } else if (arg == QLatin1String("--seed")) {
            bool ok = false;
            const quint64 seed = value(&v) ? v.toULongLong(&ok) : 0;
            if (!ok)
                return fail(QStringLiteral("--seed needs a whole number"));
            request.seed = seed;
        } else if (arg == QLatin1String("--format")) {
            if (!value(&v) || !(v == QLatin1String("jsonl") || v == QLatin1String("text") || v == QLatin1String("pdf")))
                return fail(QStringLiteral("--format must be jsonl, text or pdf"));
            request.format = v;
        } else if (arg == QLatin1String("--out")) {
            if (!value(&v) || v.isEmpty())
                return fail(QStringLiteral("--out needs a file name"));
            request.out = v;
        } else {
            return fail(QStringLiteral("unknown argument '%1' (see qorivo-cli sheet --help)").arg(arg));
        }
    }
    if (!haveOps)
        return fail(QStringLiteral("--ops is required, e.g. --ops +-"));
    if (!haveRange)
        return fail(QStringLiteral("--range is required: 20, 50, 100, 1000 or none"));
    if (!haveCount)
        return fail(QStringLiteral("--count is required: 10, 20, 30, 50, 80 or 100"));
    // Checked here rather than at --limit, because --range may come later on the line.
    if (limit && request.choices.rangeIndex == kUnlimitedRangeIndex)
        return fail(QStringLiteral("--limit needs a range of 20, 50, 100 or 1000"));
    if (request.choices.singleStep && !singleStepAllowed(request.choices))
        return fail(QStringLiteral("--single-step works with one operation and no brackets"));
    request.choices.limited = limit;
    return request;
}

WorksheetPaper composeSheet(const SheetRequest &request)
{
    Random random;
    // Tests whether a seed was given, not its value, so --seed 0 still seeds. Without a seed, the
    // Random is used as constructed.
    if (request.seed)
        random.seed(*request.seed);
    return composePaper(random, request.choices, true, headerLine(7));
}

QByteArray sheetJsonl(const WorksheetPaper &paper)
{
    QByteArray out;
    for (const WorksheetQuestion &q : paper.questions) {
        // Family, range and limit belong to the whole paper and are repeated on every line, so
        // each line stands alone. Only the question text needs escaping, since the other fields
        // are numbers.
        out += "{\"n\": " + QByteArray::number(q.number) + ", \"section\": " + QByteArray::number(q.section)
            + ", \"type\": " + QByteArray::number(q.type) + ", \"family\": " + QByteArray::number(paper.family)
            + ", \"range\": " + QByteArray::number(paper.range) + ", \"limit\": " + QByteArray::number(paper.limit)
            + ", \"question\": " + jsonString(q.question) + ", \"answer\": " + QByteArray::number(q.answer) + "}\n";
    }
    return out;
}

QByteArray sheetText(const WorksheetPaper &paper)
{
    // Joins the lines with newlines and adds one at the end.
    return (paper.saveCopy.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QByteArray sheetPdf(const WorksheetPaper &paper)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        // Sets 300 dots per inch, which fixes the page's coordinate scale for the painting.
        writer.setResolution(300);
        writer.setTitle(paper.title);
        writer.setCreator(QStringLiteral("Qorivo"));
        sheetReport(paper).paint(&writer);
    }
    buffer.close();
    return bytes;
}

}
