/*
 * Implements the pattern subcommand. Options are parsed by the shared parseSheetOptions (with true
 * here, where the puzzle command passes false), the groups are generated once from those options,
 * and the same groups feed whichever writer the format selects. A PDF is written straight to
 * options.out by the report and verified afterwards, while jsonl and text output become bytes
 * handed to cli::writeOutput.
 */
#include <QFileInfo>

#include "CliCommand.h"
#include "PuzzleSheets.h"
#include "Report.h"

namespace {

int runPattern(const QStringList &args)
{
    const QString command = QStringLiteral("pattern");
    SheetOptions options;
    QString error;
    // Any parse error text is returned as a bad-arguments exit, so nothing is generated.
    if (!parseSheetOptions(args, true, options, error))
        return cli::badArguments(command, error);

    const QList<PatternGroup> groups = patternSheetGroups(options);
    if (options.format == SheetFormat::Pdf) {
        patternSheetReport(groups, options).writePdf(options.out);
        // writePdf gives no result here, so success is judged from the file itself: it must exist
        // as a regular file with a non-zero size.
        if (!QFileInfo(options.out).isFile() || QFileInfo(options.out).size() == 0)
            return cli::badArguments(command, QStringLiteral("cannot write '%1'").arg(options.out));
        return 0;
    }
    // Every format other than Jsonl reaches this point only as text, because Pdf returned above.
    const QByteArray bytes = options.format == SheetFormat::Jsonl ? patternSheetJsonl(groups)
                                                                   : patternSheetText(groups, options).toUtf8();
    if (!cli::writeOutput(options.out, bytes))
        return cli::badArguments(command, QStringLiteral("cannot write '%1'").arg(options.out));
    return 0;
}

}

static CliRegistration patternCommand{{
    QStringLiteral("pattern"),
    QStringLiteral("find-the-pattern practice sheets (number rows with a hidden term)"),
    QStringLiteral("Usage: qorivo-cli pattern --range 20|100|100+ --level normal|hard [--count N] [--seed N]\n"
                   "                          [--format jsonl|text|pdf] [--out FILE]\n\n"
                   "Writes N groups of five rows (default 4). jsonl: one object per row,\n"
                   "  {\"group\": g, \"row\": r, \"terms\": [...], \"hidden\": <1-based position>, \"answer\": \"...\", \"hint\": \"...\"}\n"
                   "text (default): the rows with the hidden terms left blank, answers at the end.\n"
                   "pdf: an A4 sheet; needs --out FILE. The same --seed always gives the same sheet."),
    &runPattern,
}};
