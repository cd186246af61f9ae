#pragma once

#include <QList>
#include <QPointF>

class QFont;
class QWidget;

// What the chart library gives LineChart: one chart widget, a child of the parent handed to the
// entry point.
class LineChartBackend
{
public:
    virtual ~LineChartBackend() = default;
    virtual QWidget *widget() const = 0;
    virtual void setPoints(const QList<QPointF> &points) = 0;
    virtual void setLabelsFont(const QFont &font) = 0;
};

// The library's one entry point: makes a chart widget inside `parent`.
using CreateLineChartBackend = LineChartBackend *(*)(QWidget *parent);
inline constexpr char kLineChartBackendEntry[] = "qorivoCreateLineChartBackend1";
// The library's file name, looked for beside the program and in the installed library folder.
inline constexpr char kChartLibraryName[] = "libqorivo-chart.so";
