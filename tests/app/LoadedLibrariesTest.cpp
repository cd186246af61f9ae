#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QTimer>

#include "LineChart.h"
#include "PrintPreview.h"
#include "TestSupport.h"

// The print preview and the score chart come from libraries the program loads when they are first
// needed. With the built libraries they work; with a library missing, the user is told in Chinese
// and nothing breaks.

namespace {
// Points a library lookup at a file that is not there while the object lives.
template <typename Library>
class MissingLibrary
{
public:
    MissingLibrary() : m_paths(Library::librarySearchPaths())
    {
        Library::setLibrarySearchPaths({QStringLiteral("/nonexistent/qorivo/libmissing.so")});
    }
    ~MissingLibrary() { Library::setLibrarySearchPaths(m_paths); }

private:
    QStringList m_paths;
};

// Closes the modal dialog as soon as it is up, as a user pressing its close button would.
void closeModalWhenShown(QString *title)
{
    QTimer::singleShot(20, [title] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            *title = dialog->windowTitle();
            dialog->reject();
            return;
        }
        closeModalWhenShown(title);
    });
}
}

TEST(PrintPreview, ThePrintingLibraryShowsThePreviewAndAsksForThePages)
{
    PrintPreview::Job job;
    job.windowTitle = QStringLiteral("口算练习 — 打印预览");
    job.landscape = true;
    int paints = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    job.paint = [&](QPagedPaintDevice *printer) {
        ++paints;
        orientation = printer->pageLayout().orientation();
    };
    QString shownTitle;
    closeModalWhenShown(&shownTitle);
    EXPECT_TRUE(PrintPreview::show(nullptr, job));
    EXPECT_EQ(shownTitle, job.windowTitle);
    EXPECT_GE(paints, 1);
    EXPECT_EQ(orientation, QPageLayout::Landscape);
}

TEST(PrintPreview, AMissingPrintingLibraryIsExplainedNotACrash)
{
    testsupport::ScopedRecorders recorders;
    MissingLibrary<PrintPreview> missing;
    bool painted = false;
    PrintPreview::Job job;
    job.paint = [&painted](QPagedPaintDevice *) { painted = true; };
    EXPECT_FALSE(PrintPreview::show(nullptr, job));
    EXPECT_FALSE(painted);
    ASSERT_EQ(recorders.messages.count(), 1);
    EXPECT_EQ(recorders.messages.shown.last().icon, Messages::Icon::Error);
    EXPECT_EQ(recorders.messages.lastText(), PrintPreview::unavailableText());
}

TEST(LineChart, TheChartLibraryDrawsThePointsKeptHere)
{
    LineChart chart;
    chart.resize(500, 320);
    chart.show();
    ASSERT_TRUE(chart.isAvailable());
    EXPECT_EQ(chart.findChild<QLabel *>(QStringLiteral("lineChartMessage")), nullptr);
    chart.append(1, 80);
    chart.append(2, 95);
    EXPECT_EQ(chart.points(), (QList<QPointF>{{1, 80}, {2, 95}}));
    chart.clear();
    EXPECT_EQ(chart.count(), 0);
    chart.append(1, 60);
    // The chart widget fills the chart's place and paints.
    const QList<QWidget *> children = chart.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children.first()->geometry(), chart.rect());
    EXPECT_FALSE(chart.grab().isNull());
}

TEST(LineChart, AMissingChartLibraryShowsWhyAndKeepsThePoints)
{
    MissingLibrary<LineChart> missing;
    LineChart chart;
    chart.resize(500, 320);
    chart.show();
    EXPECT_FALSE(chart.isAvailable());
    auto *message = chart.findChild<QLabel *>(QStringLiteral("lineChartMessage"));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), LineChart::unavailableText());
    EXPECT_EQ(message->geometry(), chart.rect());
    chart.append(1, 70);
    chart.setLabelsFont(QFont());
    EXPECT_EQ(chart.count(), 1);
}
