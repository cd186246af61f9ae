// Start-up time of the program: from process start to the splash's first paint and to the main
// window's first paint with its menu movie, and the resident memory once the main window has
// idled a second. Each iteration launches the built `qorivo --startup-probe`, which prints
//     splash-painted <ms>
//     main-painted <ms>
//     rss-kb <n>
// (milliseconds from the start of its main()) and quits. The launcher also times the lines
// itself from the moment it starts the process, which adds loading the program and its libraries.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

struct StartupRun
{
    double splashWallMs = -1;  // launcher's clock: process start to the line arriving
    double mainWallMs = -1;
    double splashMs = -1;      // the program's own clock, from its main()
    double mainMs = -1;
    double rssKb = -1;
};

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without a display the program draws offscreen; under xvfb-run or a desktop it uses that.
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")) && !env.contains(QStringLiteral("DISPLAY"))
        && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

std::optional<StartupRun> launchOnce(QString *error)
{
    const QString program = QStringLiteral(QORIVO_PROGRAM_PATH);
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--startup-probe")});
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.setProcessEnvironment(childEnvironment());
    process.setProcessChannelMode(QProcess::SeparateChannels);

    StartupRun run;
    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(10000)) {
        *error = QStringLiteral("cannot start ") + program;
        return std::nullopt;
    }
    while (run.rssKb < 0) {
        if (!process.canReadLine() && !process.waitForReadyRead(30000))
            break;
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            const double now = clock.nsecsElapsed() / 1e6;
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() != 2)
                continue;
            const double value = parts.at(1).toDouble();
            if (parts.at(0) == "splash-painted") {
                run.splashMs = value;
                run.splashWallMs = now;
            } else if (parts.at(0) == "main-painted") {
                run.mainMs = value;
                run.mainWallMs = now;
            } else if (parts.at(0) == "rss-kb") {
                run.rssKb = value;
            }
        }
    }
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(2000);
    }
    if (run.splashMs < 0 || run.mainMs < 0 || run.rssKb < 0) {
        *error = QStringLiteral("the probe did not report every figure: ")
                 + QString::fromLocal8Bit(process.readAllStandardError().left(400));
        return std::nullopt;
    }
    return run;
}

// Manual time is the main window's first paint measured by the launcher; the counters carry the
// splash, the program's own figures and the memory. Run with repetitions to get medians.
void BM_Startup(benchmark::State &state)
{
    QString error;
    // One launch first so the font and file caches are warm, as on a machine in daily use.
    if (!launchOnce(&error)) {
        state.SkipWithError(error.toLocal8Bit().constData());
        return;
    }
    StartupRun last;
    for (auto _ : state) {
        const std::optional<StartupRun> run = launchOnce(&error);
        if (!run) {
            state.SkipWithError(error.toLocal8Bit().constData());
            return;
        }
        state.SetIterationTime(run->mainWallMs / 1000.0);
        last = *run;
    }
    state.counters["splash_ms"] = last.splashWallMs;
    state.counters["main_ms"] = last.mainWallMs;
    state.counters["splash_in_main_ms"] = last.splashMs;
    state.counters["main_in_main_ms"] = last.mainMs;
    state.counters["rss_MB"] = last.rssKb / 1024.0;
}

}

BENCHMARK(BM_Startup)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
