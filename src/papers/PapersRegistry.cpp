/*
 * Lists the papers module's five screens, TestScreen, PaperReview, SectionChooser, ScoreChart and
 * FinalTestChooser, as ScreenType entries. Each entry has a name, ScreenLife::LongLived, a factory
 * that builds a new instance returned as QObject*, and an empty last field.
 */
#include "PapersRegistry.h"

#include "FinalTestChooser.h"
#include "TestScreen.h"
#include "PaperReview.h"
#include "ScoreChart.h"
#include "SectionChooser.h"

QList<ScreenType> papersScreenTypes()
{
    return {
        {QStringLiteral("TestScreen"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new TestScreen); }, {}},
        {QStringLiteral("PaperReview"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new PaperReview); }, {}},
        {QStringLiteral("SectionChooser"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new SectionChooser); }, {}},
        {QStringLiteral("ScoreChart"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new ScoreChart); }, {}},
        {QStringLiteral("FinalTestChooser"), ScreenLife::LongLived, [] { return static_cast<QObject *>(new FinalTestChooser); }, {}},
    };
}
