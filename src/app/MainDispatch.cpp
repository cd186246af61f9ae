/*
 * Holds the fixed table that maps main-movie commands to a screen name, a treatment of the main
 * window and a preparation step. It also provides a linear lookup and the caption builder.
 * MainWindow::onMovieCommand looks a command up with find, applies the preparation and shows the
 * screen. caption turns the movie's args into a window title.
 */
#include "MainDispatch.h"

namespace MainDispatch {

const QList<Row> &table()
{
    // The table is built once on the first call and returned by reference, so the Row pointers
    // handed out by find stay valid for the rest of the run. Two commands share SectionChooser and
    // differ only in their preparation.
    static const QList<Row> rows = {
        {QStringLiteral("btn_tbkj"), QStringLiteral("CoursewareScreen"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_tmcz"), QStringLiteral("SearchScreen"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_zgl"), QStringLiteral("PatternScreen"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_aoshu"), QStringLiteral("OlympiadPaperScreen"), MainMode::Hide, Preparation::OlympiadCaption},
        {QStringLiteral("btn_aoshushijuan"), QStringLiteral("OlympiadStoredPapersScreen"), MainMode::Hide, Preparation::OlympiadPapersCaption},
        {QStringLiteral("btn_aoshuliti"), QStringLiteral("OlympiadExamplesScreen"), MainMode::Hide, Preparation::OlympiadExamplesCaption},
        {QStringLiteral("btn_fkss"), QStringLiteral("SpeedDrillScreen"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_kcb"), QStringLiteral("TimetableScreen"), MainMode::Stays, Preparation::None},
        {QStringLiteral("btn_qwss"), QStringLiteral("PuzzleScreen"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_sys"), QStringLiteral("CountingScreen"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_cjpx"), QStringLiteral("SortingScreen"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_sxyx"), QStringLiteral("NumberGamesScreen"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_sxgj"), QStringLiteral("MathToolsScreen"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_tmsc"), QStringLiteral("FavouritesScreen"), MainMode::Hide, Preparation::PlaceAtMain},
        {QStringLiteral("btn_zstz"), QStringLiteral("KnowledgeScreen"), MainMode::Hide, Preparation::KnowledgeCaption},
        {QStringLiteral("btn_tbcs"), QStringLiteral("SectionChooser"), MainMode::Backdrop, Preparation::ChooserTest},
        {QStringLiteral("btn_tmdy"), QStringLiteral("SectionChooser"), MainMode::Backdrop, Preparation::ChooserPrint},
        {QStringLiteral("btn_zhcs"), QStringLiteral("FinalTestChooser"), MainMode::Backdrop, Preparation::None},
        {QStringLiteral("btn_cjqx"), QStringLiteral("ScoreChart"), MainMode::Hide, Preparation::ChartFromMain},
    };
    return rows;
}

const Row *find(const QString &command)
{
    // The search runs in table order and the first exact match wins, so a later row with a
    // duplicate command would never be found.
    for (const Row &r : table())
        if (r.command == command)
            return &r;
    return nullptr;
}

QString caption(Preparation preparation, const QString &args)
{
    // OlympiadCaption with args "3" gives "3年级奥数". Preparations that set no caption return an
    // empty string, which the caller takes as no title.
    switch (preparation) {
    case Preparation::OlympiadCaption: return args + QStringLiteral("年级奥数");
    case Preparation::OlympiadPapersCaption: return args + QStringLiteral("年级奥数试卷");
    case Preparation::OlympiadExamplesCaption: return args + QStringLiteral("年级奥数精品例题");
    case Preparation::KnowledgeCaption: return args;
    default: return {};
    }
}

}
