/*
 * Wraps an optional chart backend. The constructor asks a shared LibraryEntry for the library's
 * factory, and when that yields no backend it shows a message label instead. The points live in
 * m_points, and each change resends the whole list to the backend when there is one. resizeEvent
 * keeps the backend widget or the message filling this widget.
 */
#include "LineChart.h"

#include <QLabel>

#include "LibraryEntry.h"
#include "LineChartBackend.h"

#ifndef QORIVO_CHART_INSTALL_DIR
#define QORIVO_CHART_INSTALL_DIR "../lib/qorivo"
#endif

namespace {
LibraryEntry &library()
{
    // One LibraryEntry serves every LineChart, so the library search happens once per run. A
    // failed search is not retried unless setLibrarySearchPaths resets it.
    static LibraryEntry entry(kLineChartBackendEntry, "LineChart");
    return entry;
}
}

LineChart::LineChart(QWidget *parent)
    : QWidget(parent)
{
    // The factory itself may return null, which leads to the same message as a missing library.
    if (const auto create = reinterpret_cast<CreateLineChartBackend>(library().resolve(librarySearchPaths())))
        m_backend = create(this);
    if (m_backend)
        return;
    m_message = new QLabel(unavailableText(), this);
    m_message->setObjectName(QStringLiteral("lineChartMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 235); color: #2d3a4a; "
                                            "border-radius: 14px; font-size: 18px;"));
}

LineChart::~LineChart()
{
    // The chart widget is a child and goes with this one; the backend holds no more than it.
    delete m_backend;
}

QString LineChart::unavailableText()
{
    return QStringLiteral("无法显示成绩曲线：没有找到图表组件。\n请重新安装本软件后再试。");
}

void LineChart::clear()
{
    m_points.clear();
    if (m_backend)
        m_backend->setPoints(m_points);
}

void LineChart::append(double x, double y)
{
    m_points.append(QPointF(x, y));
    if (m_backend)
        m_backend->setPoints(m_points);
}

void LineChart::setLabelsFont(const QFont &font)
{
    if (m_backend)
        m_backend->setLabelsFont(font);
}

void LineChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_backend)
        m_backend->widget()->setGeometry(rect());
    if (m_message)
        m_message->setGeometry(rect());
}

QStringList LineChart::librarySearchPaths()
{
    return library().paths(LibraryEntry::usualPaths(kChartLibraryName, QORIVO_CHART_INSTALL_DIR));
}

void LineChart::setLibrarySearchPaths(const QStringList &paths)
{
    library().setPaths(paths);
}
