/*
 * Times the speed-drill code in two ways: one exercise drawn for each of five ranges at two
 * difficulties, and a 100-exercise card turned into a report whose page count is read. The card's
 * items are drawn once before timing, so only the report's layout is measured. A Qt GUI
 * application is created before any benchmark runs.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "DrillUnits.h"
#include "DrillCard.h"
#include "SpeedDrillRules.h"
#include "Random.h"
#include "Report.h"

// One speed-drill exercise: the table's draw and the generator, for each of the nine units.
static void BM_DrillExercise(benchmark::State &state)
{
    const int range = int(state.range(0));
    const int difficulty = int(state.range(1));
    // Built once outside the loop, so its state carries from one iteration to the next and each
    // iteration draws a new exercise.
    Random random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(speeddrill::drawExercise(range, difficulty, random));
}
// Five ranges times two difficulties gives ten runs.
BENCHMARK(BM_DrillExercise)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 2}});

// A 100-exercise card of the grade-2 unit, laid out as the printed report.
static void BM_DrillCardLayout(benchmark::State &state)
{
    speeddrill::CardOptions options;
    QString error;
    speeddrill::parseCardOptions({QStringLiteral("--unit"), QStringLiteral("Grade2FirstTerm"), QStringLiteral("--count"),
                            QStringLiteral("100")},
                           &options, &error);
    Random random(1);
    const QList<speeddrill::CardItem> items = speeddrill::drawCard(options, random);
    for (auto _ : state)
        benchmark::DoNotOptimize(speeddrill::cardReport(*options.unit, items).pageCount());
}
BENCHMARK(BM_DrillCardLayout)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Offscreen only when the caller named no platform, so an explicit QT_QPA_PLATFORM still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
