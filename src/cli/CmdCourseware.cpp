/*
 * Implements qorivo-cli courseware check. It validates the options, then hands the catalogue, the
 * chosen edition codes and a progress callback to CoursewareCheck::run. It prints each fault on
 * stdout and a summary of lists, lessons and faults on stderr.
 */
#include <QTextStream>

#include "CliCommand.h"
#include "CoursewareCheck.h"
#include "TextbookCatalogue.h"

// qorivo-cli courseware check [--edition CODE] [--verbose]
namespace {
const char *const usage =
    "Usage: qorivo-cli courseware check [--edition rj|sj|bsd] [--verbose]\n"
    "Loads every lesson list and every lesson movie of the built Data folder in an offscreen QML\n"
    "engine. Prints one tab-separated line per fault (edition, volume, entry, reason): a list whose\n"
    "entries disagree with the textbook catalogue, a lesson movie that is missing, fails to load or\n"
    "shows QML warnings. Exits 1 when there is a fault.";

int runCourseware(const QStringList &args)
{
    // args.value(0) gives an empty string when there are no arguments, so a bare call fails here
    // instead of reading past the end.
    if (args.value(0) != QLatin1String("check"))
        return cli::badArguments(QStringLiteral("courseware"), QStringLiteral("expected 'check'"));
    QStringList codes;
    bool verbose = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args.at(i);
        if (a == QLatin1String("--verbose")) {
            verbose = true;
        } else if (a == QLatin1String("--edition") && i + 1 < args.size()) {
            // Codes are lowered before the check, so RJ and rj name the same edition; without
            // --edition the list stays empty.
            const QString code = args.at(++i).toLower();
            if (code != QLatin1String("rj") && code != QLatin1String("sj") && code != QLatin1String("bsd"))
                return cli::badArguments(QStringLiteral("courseware"), QStringLiteral("unknown edition '%1'").arg(code));
            codes << code;
        } else {
            return cli::badArguments(QStringLiteral("courseware"), QStringLiteral("unknown option '%1'").arg(a));
        }
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CoursewareCheck::Result result = CoursewareCheck::run(
        TextbookCatalogue::instance(), codes, [&](const QString &line) {
            // Progress lines go to stderr only with --verbose, and each is flushed at once so it
            // appears while the check runs.
            if (verbose)
                err << line << '\n' << Qt::flush;
        });
    for (const CoursewareCheck::Fault &f : result.faults)
        out << f.toLine() << '\n';
    err << result.lists << " lists, " << result.lessons << " lessons, " << result.faults.size() << " faults\n";
    // The exit code follows only the fault count; the list and lesson counts are informational.
    return result.faults.isEmpty() ? 0 : 1;
}
}

static CliRegistration reg{{QStringLiteral("courseware"), QStringLiteral("checks the lesson lists and lesson movies"),
                            QString::fromUtf8(usage), &runCourseware}};
