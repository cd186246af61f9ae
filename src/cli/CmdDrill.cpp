/*
 * Implements qorivo-cli drill. speeddrill::parseCardOptions turns the arguments into CardOptions,
 * and a Random, seeded only when --seed was given, draws the card's items. The items are then
 * rendered as a PDF report, JSON lines or plain text.
 */
#include <QFileInfo>

#include "CliCommand.h"
#include "DrillUnits.h"
#include "DrillCard.h"
#include "Random.h"
#include "Report.h"

namespace {

int runDrill(const QStringList &args)
{
    const QString command = QStringLiteral("drill");
    speeddrill::CardOptions options;
    QString error;
    if (!speeddrill::parseCardOptions(args, &options, &error))
        return cli::badArguments(command, error);

    Random random;
    // Seeding only when asked lets the same --seed reproduce the same card.
    if (options.seeded)
        random.seed(options.seed);
    const QList<speeddrill::CardItem> items = speeddrill::drawCard(options, random);

    // PDF success is judged afterwards by the file at options.out existing and being non-empty.
    if (options.format == speeddrill::CardFormat::Pdf) {
        // options.unit is dereferenced, so parseCardOptions must have set it whenever it succeeds.
        speeddrill::cardReport(*options.unit, items).writePdf(options.out);
        if (!QFileInfo(options.out).isFile() || QFileInfo(options.out).size() == 0)
            return cli::badArguments(command, QStringLiteral("cannot write '%1'").arg(options.out));
        return 0;
    }
    // Any format other than Pdf or Jsonl is rendered as text and encoded as UTF-8.
    const QByteArray bytes = options.format == speeddrill::CardFormat::Jsonl
                                 ? speeddrill::cardJsonl(*options.unit, items)
                                 : speeddrill::cardText(*options.unit, items).toUtf8();
    // A failed write is reported through badArguments, so it exits with 2 just like a bad option.
    if (!cli::writeOutput(options.out, bytes))
        return cli::badArguments(command, QStringLiteral("cannot write '%1'").arg(options.out));
    return 0;
}

}

static CliRegistration drillCommand{{
    QStringLiteral("drill"),
    QStringLiteral("printable mental-arithmetic cards (口算题卡) from the speed drill's units"),
    QStringLiteral("Usage: qorivo-cli drill --unit <unit name> [--generator K] [--count N] [--seed N]\n"
                   "                        [--format jsonl|text|pdf] [--out FILE]\n\n"
                   "Units: Grade1FirstTerm, Grade1SecondTerm, Grade2FirstTerm, Grade2SecondTerm,\n"
                   "  Grade3FirstTerm, Grade3SecondTerm, Grade4FirstTerm, Grade4SecondTerm, QuickCalculation.\n"
                   "Without --generator the generators are drawn as the speed drill draws them for the unit.\n"
                   "N exercises (default 40, at most 1000). jsonl: one object per exercise,\n"
                   "  {\"unit\": \"...\", \"generator\": K, \"question\": \"...\", \"answer\": \"...\", \"hint\": \"...\"}\n"
                   "text (default): numbered exercises, then the answers.\n"
                   "pdf: an A4 card with a name/date/score line and an answer-key page; needs --out FILE.\n"
                   "The same --seed always gives the same card."),
    &runDrill,
}};
