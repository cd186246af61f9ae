/*
 * Implements qorivo-cli counting: with --figures it serialises every drawing from figureDrawings()
 * as one JSON line each, optionally keeping only one level, and writes them all to stdout.
 */
#include <QFile>

#include "CliCommand.h"
#include "FigureDrawings.h"

// qorivo-cli counting --figures [--level N]
// One JSON line per figure drawing of 数一数: the geometry the picture is drawn from and the
// answer the screen uses.
namespace {

const char *const usage =
    "Usage: qorivo-cli counting --figures [--level 1|2|3]\n"
    "Prints one JSON line per figure drawing of the counting screen (70 per level):\n"
    "  {\"level\":1,\"prefix\":\"NPSan\",\"index\":3,\"answer\":2,\"points\":[[x,y],...],\"segments\":[[i,j],...]}\n"
    "  and for the small cubes {\"level\":..,\"prefix\":\"NPbox\",\"index\":..,\"answer\":..,\"heights\":[[2,1,0],...]}\n"
    "  (heights by row from the back, columns from the left).";

int runCounting(const QStringList &args)
{
    const QString command = QStringLiteral("counting");
    bool figures = false;
    // 0 means no --level was given, so every level is printed; an explicit level must parse as 1,
    // 2 or 3.
    int level = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QStringLiteral("--figures")) {
            figures = true;
        } else if (a == QStringLiteral("--level") && i + 1 < args.size()) {
            bool ok = false;
            level = args.at(++i).toInt(&ok);
            if (!ok || level < 1 || level > 3)
                return cli::badArguments(command, QStringLiteral("--level must be 1, 2 or 3"));
        } else {
            return cli::badArguments(command, QStringLiteral("unknown argument '%1'").arg(a));
        }
    }
    // --figures is required even though it is the only output; without it nothing is printed and
    // the exit code is 2.
    if (!figures)
        return cli::badArguments(command, QStringLiteral("say --figures"));
    QByteArray out;
    for (const FigureDrawing &d : figureDrawings())
        if (level == 0 || d.level == level)
            out += figureDrawingJson(d) + '\n';
    // All lines are gathered first and written in a single call.
    if (!cli::writeOutput(QString(), out))
        return cli::badArguments(command, QStringLiteral("cannot write the output"));
    return 0;
}

}

static CliRegistration countingCommand{{
    QStringLiteral("counting"),
    QStringLiteral("the figure drawings of the counting screen as JSON lines"),
    QString::fromUtf8(usage),
    &runCounting,
}};
