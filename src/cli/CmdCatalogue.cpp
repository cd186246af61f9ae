/*
 * Implements qorivo-cli catalogue. It parses --edition and --sections, resolves each edition
 * through editionFor, then prints TextbookCatalogue::instance()'s lines for the editions in the
 * order asked, one line per volume or per section. An edition absent from the loaded catalogue is
 * reported on stderr and makes the exit code 1, while the other editions still print.
 */
#include <QTextStream>

#include "CliCommand.h"
#include "EditionProfile.h"
#include "TextbookCatalogue.h"

// qorivo-cli catalogue [--edition NAME] [--sections]
// One tab-separated line per volume (edition, volume, units, sections), or with --sections one per
// section (edition, volume number, unit number, unit name, section number, section name, papers).
namespace {
const char *const usage =
    "Usage: qorivo-cli catalogue [--edition NAME] [--sections]\n"
    "Prints the textbook catalogue of the built Data folder as tab-separated lines.\n"
    "  --edition NAME  only this edition: 人民教育出版社, 江苏教育出版社 or 北京师范大学出版社\n"
    "                  (also rj, sj, bsd); all three by default\n"
    "  --sections      one line per section instead of one per volume:\n"
    "                  edition, volume, unit no, unit name, section no, section name, papers\n"
    "Without --sections: edition, volume, unit count, section count.";

// The edition meant by a name, a file code or a branch caption; nullptr when none.
const EditionProfile *editionFor(const QString &text)
{
    // The full name and the branch caption from TextbookCatalogue::branchName must match exactly,
    // the catalogue code in any case; the first match in EditionProfile::all() order wins.
    for (const EditionProfile &e : EditionProfile::all()) {
        if (text == e.name || text.compare(e.kejian, Qt::CaseInsensitive) == 0
            || text == TextbookCatalogue::branchName(e.name))
            return &e;
    }
    return nullptr;
}

int runCatalogue(const QStringList &args)
{
    QStringList editions;
    bool sections = false;
    // Options may come in any order; each --edition adds one edition, and repeating it prints that
    // edition again.
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--sections")) {
            sections = true;
        } else if (a == QLatin1String("--edition")) {
            if (i + 1 >= args.size())
                return cli::badArguments(QStringLiteral("catalogue"), QStringLiteral("--edition needs a name"));
            const EditionProfile *e = editionFor(args.at(++i));
            if (!e)
                return cli::badArguments(QStringLiteral("catalogue"),
                                         QStringLiteral("unknown edition '%1'").arg(args.at(i)));
            editions << e->name;
        } else {
            return cli::badArguments(QStringLiteral("catalogue"), QStringLiteral("unknown option '%1'").arg(a));
        }
    }
    // With no --edition every edition is printed.
    if (editions.isEmpty())
        for (const EditionProfile &e : EditionProfile::all())
            editions << e.name;

    const TextbookCatalogue &catalogue = TextbookCatalogue::instance();
    QTextStream out(stdout);
    QTextStream err(stderr);
    int status = 0;
    for (const QString &name : std::as_const(editions)) {
        const CatalogueEdition *edition = catalogue.edition(name);
        if (!edition) {
            err << "qorivo-cli catalogue: the catalogue of " << name << " is missing from the Data folder\n";
            status = 1;
            continue;
        }
        // catalogue.lines builds the tab-separated lines itself; sections selects the per-section
        // shape.
        for (const QString &line : catalogue.lines(name, sections))
            out << line << '\n';
    }
    return status;
}
}

// The static registration puts the command into qorivo-cli's sorted list before main runs.
static CliRegistration reg{{QStringLiteral("catalogue"), QStringLiteral("units and sections of the textbook volumes"),
                            QString::fromUtf8(usage), &runCatalogue}};
