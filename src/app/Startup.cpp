#include "Startup.h"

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
