#include "TimetableReport.h"

#include <QFont>

#include "AppFonts.h"

namespace Timetable {

QString fieldName(int period, int column)
{
    return fieldName(kColumns * (period - 1) + column);
}

QString fieldName(int cell)
{
    return QStringLiteral("txt") + QString::number(cell);
}

QStringList columnHeadings()
{
    return {QStringLiteral("上课时间"), QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
            QStringLiteral("星期四"), QStringLiteral("星期五"), QStringLiteral("星期六"), QStringLiteral("星期日")};
}

BandedReport report(const QStringList &cells)
{
    BandedReport r;
    r.name = QStringLiteral("课程表");
    r.landscape = true;
    r.footerText.clear();
    r.marginsMm = QMarginsF(12, 10, 12, 8);
    r.font = QFont(AppFonts::serif(), 13);
    r.titleHtml = QStringLiteral("<p align=\"center\" style=\"font-size: 26pt; font-weight: bold;\">课 程 表</p>");

    QString html = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"10\" width=\"100%\" style=\"border-collapse: collapse;"
        " border-color: #000000;\">");
    html += QStringLiteral("<tr><td colspan=\"2\" width=\"9%\"><p align=\"right\">星期</p><p align=\"left\">节次</p></td>");
    for (const QString &h : columnHeadings())
        html += QStringLiteral("<td width=\"11%\" align=\"center\" valign=\"middle\"><b>") + h + QStringLiteral("</b></td>");
    html += QStringLiteral("</tr>");
    for (int period = 1; period <= kPeriods; ++period) {
        if (period == 5)  // the rule between morning and afternoon
            html += QStringLiteral("<tr><td colspan=\"10\" bgcolor=\"#000000\" style=\"font-size: 2pt;\"></td></tr>");
        html += QStringLiteral("<tr>");
        if (period == 1 || period == 5)
            html += QStringLiteral("<td rowspan=\"4\" align=\"center\" valign=\"middle\"><b>")
                  + (period == 1 ? QStringLiteral("上<br><br>午") : QStringLiteral("下<br><br>午"))
                  + QStringLiteral("</b></td>");
        html += QStringLiteral("<td align=\"center\">") + QString::number(period) + QStringLiteral("</td>");
        for (int column = 1; column <= kColumns; ++column) {
            const int index = kColumns * (period - 1) + column - 1;
            const QString text = index < cells.size() ? cells.at(index) : QString();
            html += QStringLiteral("<td align=\"center\">") + BandedReport::escape(text) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    r.addBand(html);
    return r;
}

}
