/*
 * Shows a pupil's score curve inside a movie. The view box picks a query from
 * PaperQueries::chartView in section or final mode. reload runs it on the shared pupil query and
 * turns each record into a chart point and an attempt entry. Choosing an attempt moves the query
 * to that record, and showDetails fills the detail labels. setLabel mirrors every label into a
 * movie variable. Movie commands switch the mode, clear the view or close the window. m_loading
 * mutes the attempt box's handler while the code itself refills the box, and clearView deletes
 * every record of the query currently open.
 */
#include "ScoreChart.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "AppFonts.h"
#include "Look.h"
#include "Dataset.h"
#include "GradeTerm.h"
#include "LineChart.h"
#include "Messages.h"
#include "PaperQueries.h"
#include "QmlMovie.h"
#include "Shell.h"
#include "DataModule.h"

namespace {
// Value labels, emptied by clearDetails; in final mode some of them carry other fields.
const QStringList kValueLabels = {QStringLiteral("lblbook"), QStringLiteral("lblchapter"), QStringLiteral("lblsection"),
                                  QStringLiteral("lblnandu"), QStringLiteral("lbldate"), QStringLiteral("lbltime"),
                                  QStringLiteral("lblscore"), QStringLiteral("lblwrong")};
// Caption labels, filled in this order by setCaptions.
const QStringList kCaptionLabels = {QStringLiteral("Label2"), QStringLiteral("Label5"), QStringLiteral("Label6"),
                                    QStringLiteral("Label3"), QStringLiteral("Label8"), QStringLiteral("Label11")};
}

ScoreChart::ScoreChart(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(QStringLiteral("成绩曲线"));
    resize(1024, 768);
    m_movie = new QmlMovie(this);
    connect(m_movie, &QmlMovie::fsCommand, this, &ScoreChart::onMovieCommand);

    m_viewPanel = new QFrame(this);
    m_viewPanel->setStyleSheet(Look::comboStyle(16));
    m_viewBox = new QComboBox(m_viewPanel);
    m_viewBox->addItems(viewNames());
    m_viewBox->setMaxVisibleItems(14);
    m_attemptBox = new QComboBox(m_viewPanel);
    m_attemptBox->setMaxVisibleItems(10);
    connect(m_viewBox, &QComboBox::currentIndexChanged, this, [this] { reload(); });
    // m_loading is set while reload and clearView empty or fill the box, so the signals they cause
    // do not call showDetails.
    connect(m_attemptBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_loading)
            showDetails(index);
    });

    // The chart comes from the chart library; without it its place says so.
    m_chart = new LineChart(this);

    // The detail labels hold the texts the movie shows beside the chart.
    m_detailPanel = new QFrame(this);
    // Hidden: the labels only hold text, which the movie shows.
    m_detailPanel->hide();
    for (const QString &name : kValueLabels + kCaptionLabels) {
        auto *l = new QLabel(m_detailPanel);
        l->setObjectName(name);
        // Keyed by object name, the same name setLabel sends to the movie.
        m_labels.insert(name, l);
    }
    m_clearButton = new QPushButton(QStringLiteral("清除本测试信息"), m_detailPanel);
    connect(m_clearButton, &QPushButton::clicked, this, &ScoreChart::clearView);
}

QStringList ScoreChart::viewNames()
{
    // The position in this list is the view index passed to chartHeading and chartView: two fixed
    // views, then one for each volume name.
    QStringList names{QStringLiteral("最近的10次测试"), QStringLiteral("最近的10次不及格")};
    for (const QString &volume : GradeTerm::shortNames())
        names.append(volume + QStringLiteral("最后10次"));
    return names;
}

Dataset *ScoreChart::user() const
{
    DataModule *dm = DataModule::instance();
    // Null when there is no DataModule instance; callers check for it.
    return dm ? &dm->pupilQuery : nullptr;
}

QString ScoreChart::labelText(const QString &name) const
{
    QLabel *l = m_labels.value(name);
    return l ? l->text() : QString();
}

int ScoreChart::pointCount() const
{
    return m_chart->count();
}

QList<QPointF> ScoreChart::points() const
{
    return m_chart->points();
}

void ScoreChart::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Only a non-spontaneous show reloads the movie and goes back to section mode; a show from the
    // window system keeps the current state.
    if (event->spontaneous())
        return;
    m_movie->loadDataMovie(QStringLiteral("Mybasic.dat"));
    placeControls();
    switchToSection();
}

void ScoreChart::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    placeControls();
}

void ScoreChart::placeControls()
{
    // The movie is moved up 17 pixels and made 17 taller; the controls are moved up by the same 17
    // so they stay on their stage places.
    m_movie->setGeometry(0, -17, width(), height() + 17);
    const QRectF lists = m_movie->stageToWidget(QRectF(617, 69, 123, 62));
    const QRectF chart = m_movie->stageToWidget(QRectF(31, 75, 498, 316));
    m_viewPanel->setGeometry(lists.toRect().translated(0, -17));
    m_chart->setGeometry(chart.toRect().translated(0, -17));
    // The panel holds two rows with a 4-pixel gap. For a panel 80 high, each row is 38, and the
    // second starts at 42 and ends at 80.
    const int rowHeight = m_viewPanel->height() / 2 - 2;
    const bool compact = height() < 800;
    QFont f(AppFonts::sans());
    // The window is compact below 800 pixels high. A 1000-high window gives a movie 1017 high and
    // 1017 * 7 / 480 − 2 = 12 points, never less than 10.
    f.setPointSize(compact ? 10 : qMax(10, m_movie->height() * 7 / 480 - 2));
    m_viewBox->setFont(f);
    m_attemptBox->setFont(f);
    m_viewBox->setGeometry(0, 0, m_viewPanel->width(), rowHeight);
    const int resultWidth = compact ? qMin(m_viewPanel->width(), 90) : qMin(m_viewPanel->width(), 110);
    m_attemptBox->setGeometry(0, rowHeight + 4, resultWidth, rowHeight);
    QFont axisFont(AppFonts::sans());
    axisFont.setPointSize(compact ? 11 : 13);
    m_chart->setLabelsFont(axisFont);
}

void ScoreChart::setLabel(const QString &name, const QString &text)
{
    if (QLabel *l = m_labels.value(name))
        l->setText(text);
    // Every label is also sent to the movie under its own name.
    m_movie->setVariable(name, text);
    // A movie's property names begin with a lower-case letter: "Label2" reaches it as "label2".
    if (name.at(0).isUpper())
        m_movie->setVariable(name.at(0).toLower() + name.mid(1), text);
}

void ScoreChart::clearDetails()
{
    for (const QString &name : kValueLabels)
        setLabel(name, QString());
    m_movie->callFrame();
}

void ScoreChart::setCaptions(const QStringList &texts)
{
    // A missing text becomes an empty caption.
    for (int i = 0; i < kCaptionLabels.size(); ++i)
        setLabel(kCaptionLabels.at(i), texts.value(i));
}

void ScoreChart::switchToSection()
{
    m_mode = sectionMode();
    setCaptions({QStringLiteral("单  元："), QStringLiteral("小  节："), QStringLiteral("做题日期："),
                 QStringLiteral("用　  时："), QStringLiteral("本节得分："), QStringLiteral("做错题目：")});
    // Shows these labels again, since final mode hides them.
    for (const QString &name : {QStringLiteral("lblscore"), QStringLiteral("lblwrong"), QStringLiteral("lblnandu"),
                                QStringLiteral("Label8"), QStringLiteral("Label11")})
        m_labels.value(name)->setVisible(true);
    m_movie->setVariable(QStringLiteral("mode"), m_mode);
    reload();
}

void ScoreChart::switchToFinal()
{
    m_mode = finalMode();
    // Final mode hides the score and wrong-answer labels and their captions; final rows put the
    // score in lbltime instead.
    for (const QString &name : {QStringLiteral("lblscore"), QStringLiteral("lblwrong"), QStringLiteral("Label8"),
                                QStringLiteral("Label11")})
        m_labels.value(name)->setVisible(false);
    setLabel(QStringLiteral("lblnandu"), QStringLiteral("全部范围"));
    setCaptions({QStringLiteral("测试单元："), QStringLiteral("做题日期："), QStringLiteral("用　  时："),
                 QStringLiteral("本次成绩："), QString(), QString()});
    setLabel(QStringLiteral("lblwrong"), QString());
    setLabel(QStringLiteral("lblscore"), QString());
    m_movie->setVariable(QStringLiteral("mode"), m_mode);
    reload();
}

// Any exception a command throws is caught and dropped here.
void ScoreChart::onMovieCommand(const QString &command, const QString &)
{
    try {
        if (command == QLatin1String("btnexit"))
            close();
        else if (command == QLatin1String("btnclear"))
            clearView();
        else if (command == QLatin1String("tbcs"))
            switchToSection();
        else if (command == QLatin1String("zhcs"))
            switchToFinal();
    } catch (...) {
    }
}

void ScoreChart::reload()
{
    // The chart and the attempt list are emptied before the query runs, so a failed open leaves
    // them both empty.
    m_chart->clear();
    m_loading = true;
    m_attemptBox->clear();
    m_loading = false;
    m_loaded = 0;
    // An empty view box gives −1, which is treated as view 0.
    const int view = qMax(0, m_viewBox->currentIndex());
    m_movie->setVariable(QStringLiteral("txttitle"), PaperQueries::chartHeading(view));
    m_movie->setVariable(QStringLiteral("cmbtest"), QStringLiteral("清除") + m_viewBox->currentText() + QStringLiteral("成绩"));
    Dataset *q = user();
    const bool section = m_mode == sectionMode();
    const PaperQueries::Query query =
        PaperQueries::chartView(section ? PaperQueries::ChartMode::Section : PaperQueries::ChartMode::Final, view);
    if (!q || !q->open(query.sql, query.bindings)) {
        clearDetails();
        return;
    }
    const QString scoreField = section ? QStringLiteral("本节得分") : QStringLiteral("本次成绩");
    m_loading = true;
    try {
        int n = 0;
        // Attempts are numbered from 1: the chart's x value and the "第n次" entry share n.
        for (q->first(); !q->eof(); q->next()) {
            ++n;
            m_chart->append(n, q->integer(scoreField));
            m_attemptBox->addItem(QStringLiteral("第") + QString::number(n) + QStringLiteral("次"));
        }
        // Set only when the loop finishes; after an exception it stays 0, while the points added
        // before the exception remain in the chart.
        m_loaded = n;
    } catch (...) {
    }
    m_loading = false;
    if (m_attemptBox->count() > 0)
        m_attemptBox->setCurrentIndex(0);
    // Called directly: entry 0 became current while m_loading muted the handler. With no records,
    // it clears the details.
    showDetails(0);
}

void ScoreChart::showDetails(int index)
{
    Dataset *q = user();
    // index is zero-based and record numbers are one-based: index 2 needs at least 3 records and
    // moves to record 3.
    if (index < 0 || !q || !q->isOpen() || q->recordCount() < index + 1) {
        clearDetails();
        return;
    }
    try {
        q->setRecNo(index + 1);
        if (m_mode == sectionMode()) {
            const QString book = q->text(QStringLiteral("书籍"));
            const int volume = GradeTerm::fromTableName(book);
            // A book name that does not round-trip through GradeTerm clears the details.
            if (volume == 0 || GradeTerm::tableName(volume) != book) {
                clearDetails();
                return;
            }
            const QString paper = q->text(QStringLiteral("试卷范围"));
            setLabel(QStringLiteral("lblbook"), GradeTerm::longName(volume));
            setLabel(QStringLiteral("lblchapter"), QStringLiteral("第") + q->text(QStringLiteral("第几章")) + QStringLiteral("单元"));
            setLabel(QStringLiteral("lblsection"), QStringLiteral("第") + q->text(QStringLiteral("第几节")) + QStringLiteral("小节"));
            setLabel(QStringLiteral("lblscore"), q->text(QStringLiteral("本节得分")) + QStringLiteral(" 分"));
            // An empty or "0" paper code shows the whole section.
            setLabel(QStringLiteral("lblnandu"), !paper.isEmpty() && paper != QLatin1String("0")
                                                     ? QStringLiteral("本节测试卷（") + paper + QStringLiteral("）")
                                                     : QStringLiteral("本节全部题目"));
            setLabel(QStringLiteral("lblwrong"), q->text(QStringLiteral("错题")));
            setLabel(QStringLiteral("lbldate"), q->text(QStringLiteral("做题日期")));
            setLabel(QStringLiteral("lbltime"), q->text(QStringLiteral("做题时间")));
        } else {
            const QString book = q->text(QStringLiteral("书籍"));
            // Shows the first four characters and everything from the seventh on; the two
            // characters between are skipped.
            setLabel(QStringLiteral("lblbook"), book.left(4));
            setLabel(QStringLiteral("lblchapter"), book.mid(6));
            // In final mode the labels carry other fields: lblsection the date, lbldate the time,
            // lbltime the score, matching the captions set in switchToFinal.
            setLabel(QStringLiteral("lblsection"), q->text(QStringLiteral("做题日期")));
            setLabel(QStringLiteral("lbldate"), q->text(QStringLiteral("做题时间")));
            setLabel(QStringLiteral("lbltime"), q->text(QStringLiteral("本次成绩")) + QStringLiteral(" 分"));
            setLabel(QStringLiteral("lblnandu"), QStringLiteral("全部范围"));
            setLabel(QStringLiteral("lblwrong"), QString());
            setLabel(QStringLiteral("lblscore"), QString());
        }
        m_movie->callFrame();
    } catch (...) {
        clearDetails();
    }
}

void ScoreChart::clearView()
{
    // With no attempts loaded, there is nothing to clear.
    if (m_attemptBox->count() == 0) {
        Messages::error(this, QStringLiteral("测试信息为空！"), QStringLiteral("当前的查看选项中没有要清除的测试信息！"));
        return;
    }
    if (Messages::question(this, QStringLiteral("清空测试？"),
                           QStringLiteral("你要清除当前显示的测试信息吗？\n\n点击\"确定\"按钮将进行清除！\n\n"
                                          "若你想保留信息，请点击\"取消\"按钮。"),
                           Messages::Buttons::OkCancel)
        != Messages::Answer::Ok)
        return;
    m_chart->clear();
    clearDetails();
    m_loading = true;
    m_attemptBox->clear();
    m_loading = false;
    m_loaded = 0;
    try {
        Dataset *q = user();
        // Thrown so that a missing or closed query shows the failure message.
        if (!q || !q->isOpen())
            throw DatasetError("closed");
        // Deletes at the cursor until the open query, the current view's rows, is empty.
        q->first();
        while (q->recordCount() > 0)
            q->deleteCurrent();
        Messages::information(this, QStringLiteral("清除信息成功！"),
                              QStringLiteral("清除信息成功！\n\n你可以重新测试并可以将新测试的成绩保存。"));
    } catch (...) {
        Messages::warning(this, QStringLiteral("清除信息失败！"),
                          QStringLiteral("清除信息时出现错误，可能这些信息已经被清除或者你将题库设置为只读！"));
    }
}

void ScoreChart::closeEvent(QCloseEvent *event)
{
    // The main window is toggled back unless the chart was opened from a review.
    if (!Shell::chartFromReview)
        Shell::toggleMainWindow();
    ScreenWindow::closeEvent(event);
}
