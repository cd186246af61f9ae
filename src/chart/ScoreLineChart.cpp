// The chart library: Qt Charts behind LineChart (app/LineChart.h), loaded the first time a chart
// is made, so neither the program's start nor qorivo-cli loads the chart libraries.
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include "LineChartBackend.h"

namespace {

// Draws the point marker: a 12×12 filled square with a white 2-pixel outline inside a transparent
// 14×14 image, matching setMarkerSize(14).
QImage squareMarker()
{
    QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(QRect(1, 1, 12, 12), QColor(0xff, 0x7a, 0x6b));
    p.setPen(QPen(Qt::white, 2));
    p.drawRect(QRect(1, 1, 11, 11));
    return image;
}

class ScoreLineChart final : public LineChartBackend
{
public:
    // Builds one line series on fixed axes, x 0–10 and y 0–100, each with 11 ticks so that every
    // integer step of x and every tenth of y gets a label; the ranges are set only here and do not
    // follow the data.
    explicit ScoreLineChart(QWidget *parent)
    {
        m_series = new QLineSeries;
        m_series->setColor(QColor(0x3d, 0x9b, 0xff));
        QPen pen = m_series->pen();
        pen.setWidth(3);
        m_series->setPen(pen);
        m_series->setLightMarker(squareMarker());
        m_series->setMarkerSize(14);
        m_series->setPointLabelsVisible(true);
        // Each point's label shows its y value.
        m_series->setPointLabelsFormat(QStringLiteral("@yPoint"));
        m_series->setPointLabelsColor(QColor(0x2d, 0x3a, 0x4a));
        auto *chart = new QChart;
        chart->addSeries(m_series);
        chart->legend()->hide();
        chart->setBackgroundRoundness(14);
        chart->setBackgroundBrush(QColor(255, 255, 255, 235));
        chart->setMargins(QMargins(6, 6, 6, 6));
        auto *axisX = new QValueAxis;
        axisX->setRange(0, 10);
        axisX->setTickCount(11);
        axisX->setLabelFormat(QStringLiteral("%d"));
        auto *axisY = new QValueAxis;
        axisY->setRange(0, 100);
        axisY->setTickCount(11);
        axisY->setLabelFormat(QStringLiteral("%d"));
        chart->addAxis(axisX, Qt::AlignBottom);
        chart->addAxis(axisY, Qt::AlignLeft);
        // Attaching needs the series and both axes already added to the chart, hence this order.
        m_series->attachAxis(axisX);
        m_series->attachAxis(axisY);
        // The chart owns the series and the view takes the chart, so m_series stays valid as long
        // as m_view lives; the view is the only widget handed out.
        m_view = new QChartView(chart, parent);
        m_view->setRenderHint(QPainter::Antialiasing);
        m_view->setStyleSheet(QStringLiteral("background: transparent;"));
    }

    QWidget *widget() const override { return m_view; }
    void setPoints(const QList<QPointF> &points) override { m_series->replace(points); }
    void setLabelsFont(const QFont &font) override
    {
        for (QAbstractAxis *axis : m_view->chart()->axes())
            axis->setLabelsFont(font);
    }

private:
    QLineSeries *m_series;
    QChartView *m_view;
};

}

// extern "C" keeps the name unmangled so it can be resolved by name from the loaded library; each
// call returns a new backend, and the caller owns it.
extern "C" Q_DECL_EXPORT LineChartBackend *qorivoCreateLineChartBackend1(QWidget *parent)
{
    return new ScoreLineChart(parent);
}
