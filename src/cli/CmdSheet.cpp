// qorivo-cli sheet: printable worksheets for parents and teachers, without opening the program.

#include <QTextStream>

#include "CliCommand.h"
#include "SheetCommand.h"

namespace {
// parseSheetArguments yields an empty result on bad input and leaves the message in error, which
// becomes a bad-arguments exit.
int runSheet(const QStringList &args)
{
    QString error;
    const auto request = worksheet::parseSheetArguments(args, &error);
    if (!request)
        return cli::badArguments(QStringLiteral("sheet"), error);

    // The paper is composed once and then rendered in the single requested format.
    const worksheet::WorksheetPaper paper = worksheet::composeSheet(*request);
    QByteArray bytes;
    // Any format other than pdf or text is rendered as JSONL.
    if (request->format == QLatin1String("pdf"))
        bytes = worksheet::sheetPdf(paper);
    else if (request->format == QLatin1String("text"))
        bytes = worksheet::sheetText(paper);
    else
        bytes = worksheet::sheetJsonl(paper);

    // An empty rendering is treated as a write failure as well. When no --out was given, the
    // message names "the output".
    if (bytes.isEmpty() || !cli::writeOutput(request->out, bytes)) {
        QTextStream(stderr) << "qorivo-cli sheet: cannot write " << (request->out.isEmpty() ? QStringLiteral("the output") : request->out) << '\n';
        return 1;
    }
    return 0;
}

CliRegistration reg{{QStringLiteral("sheet"), QStringLiteral("printable arithmetic worksheets (jsonl, text or pdf)"),
                     worksheet::sheetUsage(), &runSheet}};
}
