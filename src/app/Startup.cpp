#include "Startup.h"

#include <QTimer>

#include "ScreenRegistry.h"

namespace Startup {
const QList<Step> &creationOrder()
{
    static const QList<Step> steps = {
        {QStringLiteral("EditionDialog"), 20},
        {QStringLiteral("SettingsScreen"), 0}, {QStringLiteral("CoursewareScreen"), 30},
        {QStringLiteral("TestScreen"), 0}, {QStringLiteral("DataModule"), 0}, {QStringLiteral("PaperReview"), 38},
        {QStringLiteral("SectionChooser"), 0}, {QStringLiteral("ScoreChart"), 0}, {QStringLiteral("FinalTestChooser"), 48},
        {QStringLiteral("Backdrop"), 0}, {QStringLiteral("SearchScreen"), 55},
        {QStringLiteral("FavouritesScreen"), 0}, {QStringLiteral("FavouritesReview"), 62},
        {QStringLiteral("KnowledgeScreen"), 0}, {QStringLiteral("MathToolsScreen"), 68},
        {QStringLiteral("NumberGamesScreen"), 0}, {QStringLiteral("CountingScreen"), 72},
        {QStringLiteral("SortingScreen"), 80},
        {QStringLiteral("PatternScreen"), 90},
        {QStringLiteral("PuzzleScreen"), 0}, {QStringLiteral("SpeedDrillScreen"), 95},
        {QStringLiteral("WorksheetHeaderDialog"), 100},
    };
    return steps;
}
}

namespace Startup {
namespace {
void createFrom(int index, QObject *context, const std::function<void(int)> &progress, const std::function<void()> &done)
{
    const QList<Step> &steps = creationOrder();
    if (index >= steps.size()) {
        if (done)
            done();
        return;
    }
    ScreenRegistry::instance(steps.at(index).screen);
    if (steps.at(index).progressAfter > 0 && progress)
        progress(steps.at(index).progressAfter);
    QTimer::singleShot(0, context, [index, context, progress, done] { createFrom(index + 1, context, progress, done); });
}
}

void createScreensInTurn(QObject *context, std::function<void(int mark)> progress, std::function<void()> done)
{
    QTimer::singleShot(0, context, [context, progress = std::move(progress), done = std::move(done)] {
        createFrom(0, context, progress, done);
    });
}
}
