/*
 * Lays out and paints a BandedReport on A4 in units of 1/96 inch. layout() places every band on a
 * page and a column, top to bottom, and both pageTexts() and paint() follow that placement, so the
 * text tests read and the printed pages agree. A band's height comes from its HTML laid out in a
 * QTextDocument at the column width plus its scaled picture. paint() draws the title on the first
 * page, a small repeated header on later ones and a numbered footer on each. ReportPreview hands
 * the report to an installed backend, or else to the print preview.
 */
#include "Report.h"

#include <QTextDocumentFragment>

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>

#include "AppFonts.h"
#include "PrintPreview.h"

namespace {
// Millimetres to 1/96-inch units: the 210 mm width of A4 is about 793.7 units and its 297 mm
// height about 1122.5.
constexpr double kUnitsPerMm = 96.0 / 25.4;
const QSizeF kA4Units(210 * kUnitsPerMm, 297 * kUnitsPerMm);
constexpr double kFooterHeight = 24;
constexpr double kPageHeaderHeight = 30;

std::unique_ptr<QTextDocument> makeDocument(const QString &html, const QFont &font, double width)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(font);
    // No inner margin, so the document's size is its text alone and its height follows from the
    // width set last.
    doc->setDocumentMargin(0);
    doc->setHtml(html);
    doc->setTextWidth(width);
    return doc;
}

QSizeF imageSize(const QImage &image, double width, double maxHeight)
{
    if (image.isNull())
        return {};
    // Pictures are drawn at 96 dpi, shrunk to the column when wider and to the height limit when
    // taller, so that a page still holds several questions.
    double w = image.width(), h = image.height();
    // A 1000×600 picture in a 400-unit column becomes 400×240; with a height limit of 200 it then
    // becomes about 333×200.
    if (w > width) {
        h = h * width / w;
        w = width;
    }
    if (maxHeight > 0 && h > maxHeight) {
        w = w * maxHeight / h;
        h = maxHeight;
    }
    return {w, h};
}
}

BandedReport::BandedReport()
    : font(AppFonts::serif(), 12)
{
}

void BandedReport::addBand(const QString &html, const QImage &image)
{
    bands.append({html, image});
}

QSizeF BandedReport::pageUnits() const
{
    return landscape ? kA4Units.transposed() : kA4Units;
}

QString BandedReport::escape(const QString &text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")).replace(QLatin1Char('\r'), QString());
}

// Walks the bands in order with a cursor y in the current page and column; a band that does not
// fit moves to the next column, and past the last column to a new page whose top leaves room for
// the repeated header.
BandedReport::Layout BandedReport::layout() const
{
    Layout out;
    const QSizeF paper = pageUnits();
    const double left = marginsMm.left() * kUnitsPerMm, right = marginsMm.right() * kUnitsPerMm;
    const double top = marginsMm.top() * kUnitsPerMm, bottom = marginsMm.bottom() * kUnitsPerMm;
    const double width = paper.width() - left - right;
    const double bodyBottom = paper.height() - bottom - kFooterHeight;
    const int cols = qMax(1, columns);
    // Columns are 12 units apart: a 700-unit body in two columns gives columns of 344 units.
    const double colWidth = (width - (cols - 1) * 12) / cols;

    if (!titleHtml.isEmpty())
        out.titleHeight = makeDocument(titleHtml, font, width)->size().height() + bandSpacing;

    const double laterTop = top + pageHeaderHeight();
    QList<double> heights;
    heights.reserve(bands.size());
    for (const ReportBand &b : bands)
        heights.append(bandGeometry(b, colWidth).height);

    int page = 0, column = 0;
    double pageTop = top + out.titleHeight;
    double y = pageTop;
    for (int i = 0; i < bands.size(); ++i) {
        const double h = heights.at(i);
        // A forced break opens a new page, never just a new column, and only when something
        // already sits on this page or column; the 0.5 absorbs rounding.
        if (bands.at(i).pageBreakBefore && (column > 0 || y > pageTop + 0.5)) {
            column = 0;
            ++page;
            pageTop = laterTop;
            y = pageTop;
        }
        // A band kept with the next needs room for the whole run up to the first band that is not.
        double needed = h;
        // The run kept together stops before a band that breaks the page itself, since that band
        // starts elsewhere anyway.
        for (int j = i; j + 1 < bands.size() && bands.at(j).keepWithNext && !bands.at(j + 1).pageBreakBefore; ++j)
            needed += bandSpacing + heights.at(j + 1);
        const bool fresh = y <= pageTop + 0.5;
        // A band at the top of a page or column never moves, so one taller than the body stays and
        // is cut. Otherwise it moves when it alone overflows, or when its kept-together run
        // overflows here but would fit from a fresh top; a run too long for any page is not moved
        // for its own sake.
        if (!fresh && (y + h > bodyBottom || (needed > h && y + needed > bodyBottom && pageTop + needed <= bodyBottom))) {
            if (++column >= cols) {
                column = 0;
                ++page;
                pageTop = laterTop;
            }
            y = pageTop;
        }
        out.placed.append({i, page, column, y, h});
        y += h + bandSpacing;
        // A band taller than the page is cut at the page bottom.
    }
    // With no bands this is still one page, which carries the title and the footer.
    out.pages = page + 1;
    return out;
}

BandedReport::BandGeometry BandedReport::bandGeometry(const ReportBand &b, double width) const
{
    BandGeometry g;
    g.textWidth = width;
    if (b.imageBeside && !b.image.isNull()) {
        g.image = imageSize(b.image, width / 2, maxPictureHeight);
        g.textWidth = width - g.image.width() - 8;
        g.imageAt = QPointF(width - g.image.width(), 0);
        const double text = b.html.isEmpty() ? 0 : makeDocument(b.html, font, g.textWidth)->size().height();
        g.height = qMax(text, g.image.height());
        return g;
    }
    const double text = b.html.isEmpty() ? 0 : makeDocument(b.html, font, width)->size().height();
    g.image = imageSize(b.image, width, maxPictureHeight);
    g.imageAt = QPointF(0, text);
    g.height = text + g.image.height();
    return g;
}

QString BandedReport::pageHeaderText() const
{
    // The title's first line: the name and score fields under it belong to the first page.
    QTextDocument d;
    d.setHtml(titleHtml);
    // The header is the first line with visible text, with its runs of whitespace folded to single
    // spaces.
    const QStringList lines = d.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            return line.simplified();
    return {};
}

double BandedReport::pageHeaderHeight() const
{
    // Room for the header is kept only when the title is repeated and there is a title to repeat.
    return repeatTitle && !titleHtml.isEmpty() ? kPageHeaderHeight : 0;
}

int BandedReport::pageCount() const
{
    // Runs the whole layout, laying out every band's text again.
    return layout().pages;
}

QStringList BandedReport::pageTexts() const
{
    const Layout l = layout();
    // One string per page, filled in the order paint() draws: title, header, bands, then footer.
    QStringList pages(l.pages);
    if (!titleHtml.isEmpty()) {
        QTextDocument d;
        d.setHtml(titleHtml);
        pages[0] += d.toPlainText() + QLatin1Char('\n');
    }
    if (pageHeaderHeight() > 0)
        for (int i = 1; i < pages.size(); ++i)
            pages[i] += pageHeaderText() + QLatin1Char('\n');
    for (const Placed &p : l.placed) {
        QTextDocument d;
        d.setHtml(bands.at(p.band).html);
        pages[p.page] += d.toPlainText() + QLatin1Char('\n');
    }
    for (int i = 0; i < pages.size(); ++i)
        pages[i] += QString(footerText).replace(QStringLiteral("[PAGE#]"), QString::number(i + 1));
    return pages;
}

void BandedReport::paint(QPagedPaintDevice *device) const
{
    // Page size, orientation and zero margins are set before the painter begins on the device, so
    // the first page already has them.
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter(device);
    if (!painter.isActive())
        return;
    // Turns 1/96-inch units into device units: at 300 dpi one unit is 3.125 device pixels.
    const double scale = device->logicalDpiX() / 96.0;
    painter.scale(scale, scale);
    // The device's own origin may sit inside an unprintable edge; our margins are from the paper edge.
    const Layout l = layout();
    const QSizeF paper = pageUnits();
    const double left = marginsMm.left() * kUnitsPerMm, right = marginsMm.right() * kUnitsPerMm;
    const double top = marginsMm.top() * kUnitsPerMm, bottom = marginsMm.bottom() * kUnitsPerMm;
    const double width = paper.width() - left - right;
    const int cols = qMax(1, columns);
    const double colWidth = (width - (cols - 1) * 12) / cols;
    const double bodyBottom = paper.height() - bottom - kFooterHeight;

    auto drawFooter = [&](int page) {
        // Pixels in the painter's 1/96-inch units: a point size would be scaled by the device twice.
        QFont f = font;
        // At 12 pt the footer is 13 pixels (12 × 0.8 × 96/72 = 12.8, rounded), and never under 8.
        f.setPixelSize(qMax(8, qRound(font.pointSizeF() * 0.8 * 96.0 / 72.0)));
        painter.setFont(f);
        painter.setPen(Qt::black);
        // The footer sits in the strip under bodyBottom, 4 units below the body.
        const QRectF r(left, paper.height() - bottom - kFooterHeight + 4, width, kFooterHeight - 4);
        painter.drawText(r, Qt::AlignRight | Qt::AlignVCenter,
                         QString(footerText).replace(QStringLiteral("[PAGE#]"), QString::number(page + 1)));
    };

    int current = 0;
    if (!titleHtml.isEmpty()) {
        auto doc = makeDocument(titleHtml, font, width);
        painter.save();
        painter.translate(left, top);
        doc->drawContents(&painter);
        painter.restore();
    }
    // Later pages start with the title in one small line over a thin rule.
    const QString header = pageHeaderText();
    auto drawHeader = [&] {
        if (pageHeaderHeight() <= 0)
            return;
        QFont f = font;
        // At 12 pt the header is 14 pixels (12 × 0.85 × 96/72 = 13.6, rounded), and never under
        // 10.
        f.setPixelSize(qMax(10, qRound(font.pointSizeF() * 0.85 * 96.0 / 72.0)));
        painter.setFont(f);
        painter.setPen(QColor(0x55, 0x55, 0x55));
        const QRectF r(left, top, width, kPageHeaderHeight - 8);
        painter.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(header, Qt::ElideRight, int(width)));
        painter.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
        painter.drawLine(QPointF(left, top + kPageHeaderHeight - 6), QPointF(left + width, top + kPageHeaderHeight - 6));
    };
    // The footer belongs to the page being left, so it is drawn before newPage(); the header is
    // drawn on the new page after it.
    auto nextPage = [&] {
        drawFooter(current);
        device->newPage();
        ++current;
        drawHeader();
    };
    for (const Placed &p : l.placed) {
        // Pages before a band's page are emitted in turn, each with its footer and header, also
        // when no band lands on them.
        while (current < p.page)
            nextPage();
        const ReportBand &b = bands.at(p.band);
        const double x = left + p.column * (colWidth + 12);
        painter.save();
        // Clipped to the band's column and the body bottom, so a band taller than the page is cut
        // there instead of running into the footer or the next column.
        painter.setClipRect(QRectF(x, p.y, colWidth, bodyBottom - p.y));
        painter.translate(x, p.y);
        const BandGeometry g = bandGeometry(b, colWidth);
        if (!b.html.isEmpty()) {
            auto doc = makeDocument(b.html, font, g.textWidth);
            doc->drawContents(&painter);
        }
        if (!b.image.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(g.imageAt, g.image), b.image);
        }
        painter.restore();
    }
    // Emits any page the layout counts after the last band's page, then the last page's footer.
    while (current < l.pages - 1)
        nextPage();
    drawFooter(current);
}

bool BandedReport::writePdf(const QString &path) const
{
    QPdfWriter writer(path);
    // paint() scales its units by the writer's logical dpi, which follows this resolution.
    writer.setResolution(300);
    writer.setTitle(name);
    writer.setCreator(QStringLiteral("Qorivo"));
    paint(&writer);
    return true;
}

namespace {
// The report in the print preview of the printing library.
class PreviewBackend : public ReportPreview::Backend
{
public:
    void show(QWidget *parent, const BandedReport &report) override
    {
        PrintPreview::Job job;
        job.landscape = report.landscape;
        // The window and the document are named by what is printed (the report's title), not by
        // the report's inner name.
        const QString title = QTextDocumentFragment::fromHtml(report.titleHtml).toPlainText().trimmed();
        job.documentName = title.isEmpty() ? report.name : title;
        job.windowTitle = title.isEmpty() ? QStringLiteral("打印预览") : title + QStringLiteral(" — 打印预览");
        job.windowSize = QSize(900, 800);
        // The report is captured by reference and PrintPreview::show is modal, so the pages are
        // painted while this call is still running.
        job.paint = [&report](QPagedPaintDevice *printer) { report.paint(printer); };
        PrintPreview::show(parent, job);
    }
};

// Nullptr means no backend is installed and show() uses the print preview.
ReportPreview::Backend *&currentBackend()
{
    static ReportPreview::Backend *backend = nullptr;
    return backend;
}
}

void ReportPreview::show(QWidget *parent, const BandedReport &report)
{
    if (Backend *b = currentBackend()) {
        b->show(parent, report);
        return;
    }
    // With no backend installed, a PreviewBackend made on the stack shows the print preview.
    PreviewBackend preview;
    preview.show(parent, report);
}

ReportPreview::Backend *ReportPreview::install(Backend *backend)
{
    Backend *previous = currentBackend();
    // The previous backend is returned so a test can install its own and put the old one back
    // afterwards.
    currentBackend() = backend;
    return previous;
}
