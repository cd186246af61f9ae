/*
 * Turns the 64 stored timetable texts into a one-band printable report, and maps period and column
 * pairs to the txt field names that the screen and the Mylesson row share.
 */
#include "TimetableReport.h"

#include <QFont>

#include "AppFonts.h"

namespace Timetable {

// Cells run row by row: period 3, column 2 gives 8 × 2 + 2 = 18, so "txt18".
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
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" style=\"border-collapse: collapse;"
        " border-color: #000000;\">");
    // The corner cell spans the mark and number columns, so the heading row has 2 + 8 = 10 cells,
    // the same as each body row.
    html += QStringLiteral("<tr><td colspan=\"2\" width=\"9%\"><p align=\"right\">星期</p><p align=\"left\">节次</p></td>");
    for (const QString &h : columnHeadings())
        html += QStringLiteral("<td width=\"11%\" align=\"center\" valign=\"middle\" style=\"padding-top: 10px; padding-bottom: 10px;\"><b>") + h + QStringLiteral("</b></td>");
    html += QStringLiteral("</tr>");
    for (int period = 1; period <= kPeriods; ++period) {
        html += QStringLiteral("<tr>");
        // A strong rule under the morning's last period and its mark.
        const QString cell = period == 4 ? QStringLiteral("<td align=\"center\" style=\"padding-top: 14px; padding-bottom: 14px;"
                                                          " border-bottom: 4px solid #000000;\">")
                                         : QStringLiteral("<td align=\"center\" style=\"padding-top: 14px; padding-bottom: 14px;\">");
        // The 上午 and 下午 marks are emitted only on periods 1 and 5, with rowspan 4, so rows 2–4 and
        // 6–8 start with the number cell. The morning mark carries the same strong bottom border
        // as period 4's cells, so the rule runs unbroken across the table.
        if (period == 1 || period == 5)
            html += QStringLiteral("<td rowspan=\"4\" align=\"center\" valign=\"middle\"")
                  + (period == 1 ? QStringLiteral(" style=\"border-bottom: 4px solid #000000;\"><b>") : QStringLiteral("><b>"))
                  + (period == 1 ? QStringLiteral("上<br><br>午") : QStringLiteral("下<br><br>午"))
                  + QStringLiteral("</b></td>");
        html += cell + QString::number(period) + QStringLiteral("</td>");
        for (int column = 1; column <= kColumns; ++column) {
            // Zero-based position in cells, the same order as the fields: period 2, column 1 gives
            // 8.
            const int index = kColumns * (period - 1) + column - 1;
            // A short or empty list prints its missing cells blank instead of failing.
            const QString text = index < cells.size() ? cells.at(index) : QString();
            // Escaped so that typed text is shown literally and cannot change the table markup.
            html += cell + BandedReport::escape(text) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    r.addBand(html);
    return r;
}

}
