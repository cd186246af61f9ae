/*
 * Implements the puzzle subcommand in the same shape as the pattern command: shared sheet options
 * parsed with false as the second argument, one set of puzzles generated from them, then a PDF
 * report checked on disk or jsonl/text bytes passed to cli::writeOutput. The puzzles are generated
 * once, so every output format shows the same set.
 */
#include <QFileInfo>

#include "CliCommand.h"
#include "PuzzleSheets.h"
#include "Report.h"

namespace {

int runPuzzle(const QStringList &args)
{
    const QString command = QStringLiteral("puzzle");
    SheetOptions options;
    QString error;
    // A parse error ends the command as bad arguments before any puzzle is generated.
    if (!parseSheetOptions(args, false, options, error))
        return cli::badArguments(command, error);

    const QList<Puzzle> puzzles = puzzleSheetPuzzles(options);
    if (options.format == SheetFormat::Pdf) {
        puzzleSheetReport(puzzles, options).writePdf(options.out);
        // The PDF counts as written only if options.out now names a non-empty regular file;
        // otherwise the run reports that it cannot write.
        if (!QFileInfo(options.out).isFile() || QFileInfo(options.out).size() == 0)
            return cli::badArguments(command, QStringLiteral("cannot write '%1'").arg(options.out));
        return 0;
    }
    // Jsonl goes to puzzleSheetJsonl; any other non-PDF format produces the UTF-8 text sheet.
    const QByteArray bytes = options.format == SheetFormat::Jsonl ? puzzleSheetJsonl(puzzles)
                                                                   : puzzleSheetText(puzzles, options).toUtf8();
    if (!cli::writeOutput(options.out, bytes))
        return cli::badArguments(command, QStringLiteral("cannot write '%1'").arg(options.out));
    return 0;
}

}

static CliRegistration puzzleCommand{{
    QStringLiteral("puzzle"),
    QStringLiteral("fun-equation practice sheets (symbol, letter, table and new-operation puzzles)"),
    QStringLiteral("Usage: qorivo-cli puzzle [--count N] [--seed N] [--format jsonl|text|pdf] [--out FILE]\n\n"
                   "Writes N puzzles (default 10). jsonl: one object per puzzle,\n"
                   "  {\"kind\": \"<generator>\", \"question\": \"...\", \"answer\": n, \"answerText\": \"...\",\n"
                   "   \"table\": [16 cells, row by row] (table puzzles only)}\n"
                   "  and \"alsoAccepted\": [...] where another answer is judged right too.\n"
                   "text (default): the questions, answers at the end. pdf: an A4 sheet; needs --out FILE."),
    &runPuzzle,
}};
