/*
 * Runs the registered content-build steps in order to fill the Data folder from the content
 * folder. Each step adds itself to a shared list at static initialisation, kept sorted by order.
 * main reads --content and --out, creates the Data folder, and runs every step or only those named
 * in --only. It stops at the first failure.
 */
#include "BuildStep.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

namespace {
QList<BuildStep> &steps()
{
    // A function-local static, so registrations made from other files' static initialisers find
    // the list already built.
    static QList<BuildStep> list;
    return list;
}
}

BuildStepRegistration::BuildStepRegistration(const BuildStep &step)
{
    QList<BuildStep> &list = steps();
    // Inserted before the first step with a greater order, so equal orders keep registration
    // order: a new 50 goes after an existing 50 and before a 60.
    auto at = std::find_if(list.begin(), list.end(), [&](const BuildStep &s) { return s.order > step.order; });
    list.insert(at, step);
}

const QList<BuildStep> &buildSteps()
{
    return steps();
}

int main(int argc, char *argv[])
{
    // Uses the offscreen platform unless one is set, so the builder runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Builds Qorivo's Data folder from content/."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("content"), QStringLiteral("the content folder"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("out"), QStringLiteral("the Data folder to write"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("only"), QStringLiteral("run only the named steps (comma-separated)"), QStringLiteral("steps")});
    parser.process(app);

    QTextStream err(stderr);
    const BuildContext context{QDir(parser.value(QStringLiteral("content"))).absolutePath(),
                               QDir(parser.value(QStringLiteral("out"))).absolutePath()};
    // Checks the raw option values; the absolute paths above are never empty.
    if (parser.value(QStringLiteral("content")).isEmpty() || parser.value(QStringLiteral("out")).isEmpty()) {
        err << "qorivo-build-data: --content and --out are required\n";
        // 2 marks a usage error and 1 a failed step.
        return 2;
    }
    QDir().mkpath(context.dataDir);
    // Empty names from stray commas are dropped; an empty list runs every step.
    const QStringList only = parser.value(QStringLiteral("only")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const BuildStep &step : buildSteps()) {
        if (!only.isEmpty() && !only.contains(step.name))
            continue;
        QElapsedTimer timer;
        timer.start();
        if (!step.run(context)) {
            err << "qorivo-build-data: step '" << step.name << "' failed\n";
            return 1;
        }
        err << "  " << step.name << ": " << timer.elapsed() << " ms\n";
    }
    return 0;
}
