#include "MainDispatch.h"

namespace MainDispatch {

const QList<Row> &table()
{
    static const QList<Row> rows = {
        {QStringLiteral("btn_tbkj"), QStringLiteral("Tfrm_tbkj"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_tmcz"), QStringLiteral("TfrmFind"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_zgl"), QStringLiteral("Tfrmzgl"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_aoshu"), QStringLiteral("Tfrmaszx"), MainMode::Hide, Preparation::OlympiadCaption},
        {QStringLiteral("btn_aoshushijuan"), QStringLiteral("Tfrmassj"), MainMode::Hide, Preparation::OlympiadPapersCaption},
        {QStringLiteral("btn_aoshuliti"), QStringLiteral("Tfrmasliti"), MainMode::Hide, Preparation::OlympiadExamplesCaption},
        {QStringLiteral("btn_fkss"), QStringLiteral("Tfrmfkss"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_kcb"), QStringLiteral("Tfrmlesson"), MainMode::Stays, Preparation::None},
        {QStringLiteral("btn_qwss"), QStringLiteral("Tfrmqwss"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_sys"), QStringLiteral("Tfrm_sys"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_cjpx"), QStringLiteral("Tfrmcjpx"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_sxyx"), QStringLiteral("TfrmNumGames"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_sxgj"), QStringLiteral("Tfrmmathtool"), MainMode::Hide, Preparation::None},
        {QStringLiteral("btn_tmsc"), QStringLiteral("TfrmFav"), MainMode::Hide, Preparation::PlaceAtMain},
        {QStringLiteral("btn_zstz"), QStringLiteral("Tfrmzstz"), MainMode::Hide, Preparation::KnowledgeCaption},
        {QStringLiteral("btn_tbcs"), QStringLiteral("Tfrmtestchoice"), MainMode::Backdrop, Preparation::ChooserTest},
        {QStringLiteral("btn_tmdy"), QStringLiteral("Tfrmtestchoice"), MainMode::Backdrop, Preparation::ChooserPrint},
        {QStringLiteral("btn_zhcs"), QStringLiteral("TFrmUnitTest"), MainMode::Backdrop, Preparation::None},
        {QStringLiteral("btn_cjqx"), QStringLiteral("Tfrmstudychart"), MainMode::Hide, Preparation::ChartFromMain},
    };
    return rows;
}

const Row *find(const QString &command)
{
    for (const Row &r : table())
        if (r.command == command)
            return &r;
    return nullptr;
}

QString caption(Preparation preparation, const QString &args)
{
    switch (preparation) {
    case Preparation::OlympiadCaption: return args + QStringLiteral("年级奥数");
    case Preparation::OlympiadPapersCaption: return args + QStringLiteral("年级奥数试卷");
    case Preparation::OlympiadExamplesCaption: return args + QStringLiteral("年级奥数精品例题");
    case Preparation::KnowledgeCaption: return args;
    default: return {};
    }
}

}
