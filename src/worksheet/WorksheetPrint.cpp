/*
 * Builds BandedReport page descriptions whose bands are small HTML fragments. worksheetReport lays
 * out the worksheet screen's print rows under a title band and spots section titles by their "一、"
 * or "二、" prefix. sheetReport lays out a composed WorksheetPaper: its questions in two columns,
 * then an answer key that starts on a new page with three answers per row. Both share the title
 * band, the cell escaping and the type size by range. Keep-with-next flags hold each section
 * heading on the page with the rows under it.
 */
#include "WorksheetPrint.h"

#include <QFontDatabase>
#include <QImage>

#include "AppFonts.h"
#include "WorksheetPaper.h"

namespace worksheet {

namespace {
// Escaped for a band, with every space kept (the blank is six spaces wide).
QString cellHtml(const QString &text)
{
    // An empty line becomes a non-breaking space so that it still takes a line's height.
    if (text.isEmpty())
        return QStringLiteral("&nbsp;");
    // HTML folds white space, the full-width space after a question number included.
    return QStringLiteral("<span style=\"white-space:pre-wrap;\">%1</span>").arg(BandedReport::escape(text));
}

QString titleBand(const QString &title, const QString &header)
{
    QString html = QStringLiteral("<div align=\"center\" style=\"font-family:'%1'; font-size:20pt; font-weight:bold;\">%2</div>")
                       .arg(AppFonts::sans(), BandedReport::escape(title));
    html += QStringLiteral("<div align=\"center\" style=\"font-size:13pt; margin-top:8px;\">%1</div>").arg(cellHtml(header));
    return html;
}

QString sectionBand(const QString &title)
{
    return QStringLiteral("<div style=\"font-family:'%1'; font-size:14pt; font-weight:bold; margin-top:6px;\">%2</div>")
        .arg(AppFonts::sans(), BandedReport::escape(title));
}

// Long questions of the wide ranges get a smaller face, so that each fits its column.
int questionPoints(int range)
{
    // For example, range 50 gives 13 pt, 999 gives 11 pt and 1500 gives 10 pt.
    return range <= 99 ? 13 : range <= 999 ? 11 : 10;
}

QString rowBand(const QStringList &cells)
{
    // A single cell fills the width, and an empty row also lands here as &nbsp;. Two cells split
    // the width in half, so both questions of a line start at fixed columns.
    if (cells.size() < 2)
        return QStringLiteral("<div>%1</div>").arg(cellHtml(cells.value(0)));
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td width=\"50%\">%1</td><td width=\"50%\">%2</td></tr></table>")
        .arg(cellHtml(cells.at(0)), cellHtml(cells.at(1)));
}
}

QString questionFontFamily()
{
    // The choice is made once per run. When that face is not installed, AppFonts' serif face is
    // used instead.
    static const QString family = [] {
        const QString mono = QStringLiteral("Noto Sans Mono CJK SC");
        return QFontDatabase::families().contains(mono) ? mono : AppFonts::serif();
    }();
    return family;
}

BandedReport worksheetReport(const QString &title, const QString &header, const QList<QStringList> &rows, int range)
{
    BandedReport report;
    report.name = title;
    report.marginsMm = QMarginsF(10, 12, 10, 12);
    report.font = QFont(questionFontFamily(), questionPoints(range));
    report.bandSpacing = 4;
    report.titleHtml = titleBand(title, header);
    bool afterTitle = false;
    for (const QStringList &row : rows) {
        // Headings are recognised only by the prefixes that sectionTitles gives them.
        const bool sectionTitle = row.size() == 1 && (row.first().startsWith(QStringLiteral("一、"))
                                                      || row.first().startsWith(QStringLiteral("二、")));
        report.addBand(sectionTitle ? sectionBand(row.first()) : rowBand(row));
        // A section title and the empty line under it go to the next page with the first questions.
        const bool spacer = row.size() == 1 && row.first().isEmpty();
        // For example, rows [title], [""], [q1, q2]: the title keeps with the empty line, and that
        // empty line keeps with the q1/q2 row. afterTitle is true only for the row right after a
        // section title.
        report.bands.last().keepWithNext = sectionTitle || (afterTitle && spacer);
        afterTitle = sectionTitle;
    }
    return report;
}

BandedReport sheetReport(const WorksheetPaper &paper)
{
    BandedReport report;
    report.name = paper.title;
    report.marginsMm = QMarginsF(10, 12, 10, 12);
    report.font = QFont(questionFontFamily(), questionPoints(paper.range));
    // Here each question is its own band and the report's two columns carry the pairing, unlike
    // worksheetReport's two-cell rows.
    report.columns = 2;
    report.bandSpacing = 14;
    report.titleHtml = titleBand(paper.title, paper.header);

    for (const WorksheetQuestion &q : paper.questions) {
        // A section heading goes before question 1 and before question firstSection + 1.
        if (paper.twoSections && (q.number == 1 || q.number == paper.firstSection + 1)) {
            report.addBand(sectionBand(paper.sections.at(q.section - 1)));
            report.bands.last().keepWithNext = true;
        }
        report.addBand(QStringLiteral("<div>%1</div>").arg(cellHtml(q.labelText)));
    }

    // The answer key starts on a page of its own.
    report.addBand(sectionBand(QStringLiteral("参考答案")));
    report.bands.last().pageBreakBefore = true;
    report.bands.last().keepWithNext = true;
    constexpr int perRow = 3;
    int section = 0;
    QStringList row;
    // Each key row is padded with &nbsp; cells so that every column keeps a third of the width.
    // For example, 50 answers in one section make 16 full rows and one row of 2.
    auto flush = [&] {
        if (row.isEmpty())
            return;
        QString cells;
        for (int i = 0; i < perRow; ++i)
            cells += QStringLiteral("<td width=\"33%\">%1</td>").arg(i < row.size() ? row.at(i) : QStringLiteral("&nbsp;"));
        report.addBand(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>%1</tr></table>").arg(cells));
        row.clear();
    };
    for (const WorksheetQuestion &q : paper.questions) {
        // section starts at 0, so in a two-section paper the first answer always brings the
        // section-one heading first. One-section papers get no headings.
        if (paper.twoSections && q.section != section) {
            flush();
            section = q.section;
            report.addBand(QStringLiteral("<div style=\"font-weight:bold;\">%1</div>")
                               .arg(BandedReport::escape(paper.sections.at(section - 1))));
            report.bands.last().keepWithNext = true;
        }
        // numberInSection restarts at 1 in section two, matching the numbers printed on the
        // questions.
        row << QStringLiteral("(%1)&nbsp;%2").arg(q.numberInSection).arg(q.answer);
        if (row.size() == perRow)
            flush();
    }
    // Writes out the last partial row, if one remains.
    flush();
    return report;
}

}
