#pragma once

#include <QList>
#include <QPointF>
#include <QStringList>
#include <QWidget>

class QFont;
class QLabel;
class LineChartBackend;

// A line chart of scores: numbered attempts (0–10) across, scores (0–100) up, one marked point per
// attempt with its score above it. The chart itself comes from the chart library (Qt Charts),
// loaded the first time a chart is made, so the program starts without it. The points are kept
// here; when the library cannot be loaded the chart's place says so in a clear message and every
// call still works.
class LineChart : public QWidget
{
    Q_OBJECT

public:
    explicit LineChart(QWidget *parent = nullptr);
    ~LineChart() override;

    bool isAvailable() const { return m_backend != nullptr; }
    static QString unavailableText();

    void clear();
    void append(double x, double y);
    QList<QPointF> points() const { return m_points; }
    int count() const { return int(m_points.size()); }
    // The font of the axes' numbers.
    void setLabelsFont(const QFont &font);

    // Where the chart library is looked for: beside the program, then in the installed library
    // folder; tests set other places (an empty list restores the usual ones).
    static QStringList librarySearchPaths();
    static void setLibrarySearchPaths(const QStringList &paths);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    LineChartBackend *m_backend = nullptr;
    QLabel *m_message = nullptr;   // why there is no chart
    QList<QPointF> m_points;
};
