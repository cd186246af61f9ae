// Worksheet engine speed: one question per family and type, and a whole 100-question paper
// composed without the screen (titles, copies and answer list included).

#include <benchmark/benchmark.h>

#include "Random.h"
#include "WorksheetQuestions.h"
#include "WorksheetPaper.h"

namespace {
void BM_MakeQuestion(benchmark::State &state)
{
    const int family = static_cast<int>(state.range(0));
    const int type = static_cast<int>(state.range(1));
    const int range = static_cast<int>(state.range(2));
    Random random(12345);
    DivisorTable::entry(0);   // the table is built once, outside the timing
    for (auto _ : state) {
        // With R of 1500 the fourth argument becomes -1; with R of 99 the same 99 is passed in
        // both places.
        MathQuestion q = MakeQuestion(random, family, range, range == 1500 ? -1 : range, type);
        benchmark::DoNotOptimize(q);
    }
}

// Codes 1 to 15, each as itself and plus 100, each with type 0 and 1, give 60 runs at R 99; the
// four extra runs at 1500 make 64.
void familyArguments(benchmark::internal::Benchmark *b)
{
    for (int code = 1; code <= 15; ++code)
        for (int family : {code, code + 100})
            for (int type : {0, 1})
                b->Args({family, type, 99});
    // The widest range, unlimited, for the families whose products grow fastest.
    for (int family : {4, 104, 15, 115})
        b->Args({family, 1, 1500});
}
BENCHMARK(BM_MakeQuestion)->Apply(familyArguments)->ArgNames({"family", "type", "R"});

void BM_ComposePaper(benchmark::State &state)
{
    // A paper of all four operations, range index 2, limited, 100 questions; the run's argument
    // turns brackets off (0) or on (1).
    WorksheetChoices choices;
    choices.add = choices.subtract = choices.multiply = choices.divide = true;
    choices.brackets = state.range(0) != 0;
    choices.rangeIndex = 2;
    choices.limited = true;
    choices.count = 100;
    // The header and the random source are made once outside the loop, so each iteration composes
    // a fresh paper from the advancing random state.
    const QString header = worksheet::headerLine(7);
    Random random(777);
    DivisorTable::entry(0);
    for (auto _ : state) {
        worksheet::WorksheetPaper paper = worksheet::composePaper(random, choices, true, header);
        benchmark::DoNotOptimize(paper);
    }
}
BENCHMARK(BM_ComposePaper)->Arg(0)->Arg(1)->ArgName("brackets")->Unit(benchmark::kMicrosecond);

void BM_ComposeTwoSectionPaper(benchmark::State &state)
{
    // Only multiplication and division, range index 3, unlimited, 100 questions and an empty
    // header, drawn from its own source so the other benchmark's draws do not shift it.
    WorksheetChoices choices;
    choices.multiply = choices.divide = true;
    choices.rangeIndex = 3;
    choices.limited = false;
    choices.count = 100;
    Random random(778);
    DivisorTable::entry(0);
    for (auto _ : state) {
        worksheet::WorksheetPaper paper = worksheet::composePaper(random, choices, true, QString());
        benchmark::DoNotOptimize(paper);
    }
}
BENCHMARK(BM_ComposeTwoSectionPaper)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_MAIN();
