#include "Report.h"

#include <QTextDocumentFragment>

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

#include "AppFonts.h"

namespace {
constexpr double kUnitsPerMm = 96.0 / 25.4;
const QSizeF kA4Units(210 * kUnitsPerMm, 297 * kUnitsPerMm);
constexpr double kFooterHeight = 24;

std::unique_ptr<QTextDocument> makeDocument(const QString &html, const QFont &font, double width)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(font);
    doc->setDocumentMargin(0);
    doc->setHtml(html);
    doc->setTextWidth(width);
    return doc;
}

QSizeF imageSize(const QImage &image, double width)
{
    if (image.isNull())
        return {};
    // Pictures are drawn at 96 dpi, shrunk to the column when wider.
    double w = image.width(), h = image.height();
    if (w > width) {
        h = h * width / w;
        w = width;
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

BandedReport::Layout BandedReport::layout() const
{
    Layout out;
    const QSizeF paper = pageUnits();
    const double left = marginsMm.left() * kUnitsPerMm, right = marginsMm.right() * kUnitsPerMm;
    const double top = marginsMm.top() * kUnitsPerMm, bottom = marginsMm.bottom() * kUnitsPerMm;
    const double width = paper.width() - left - right;
    const double bodyBottom = paper.height() - bottom - kFooterHeight;
    const int cols = qMax(1, columns);
    const double colWidth = (width - (cols - 1) * 12) / cols;

    if (!titleHtml.isEmpty())
        out.titleHeight = makeDocument(titleHtml, font, width)->size().height() + bandSpacing;

    int page = 0, column = 0;
    double pageTop = top + out.titleHeight;
    double y = pageTop;
    for (int i = 0; i < bands.size(); ++i) {
        const double h = bandGeometry(bands.at(i), colWidth).height;
        if (bands.at(i).pageBreakBefore && (column > 0 || y > pageTop + 0.5)) {
            column = 0;
            ++page;
            pageTop = top;
            y = pageTop;
        }
        const bool fresh = y <= pageTop + 0.5;
        if (y + h > bodyBottom && !fresh) {
            if (++column >= cols) {
                column = 0;
                ++page;
                pageTop = top;
            }
            y = pageTop;
        }
        out.placed.append({i, page, column, y, h});
        y += h + bandSpacing;
        // A band taller than the page is cut at the page bottom.
    }
    out.pages = page + 1;
    return out;
}

BandedReport::BandGeometry BandedReport::bandGeometry(const ReportBand &b, double width) const
{
    BandGeometry g;
    g.textWidth = width;
    if (b.imageBeside && !b.image.isNull()) {
        g.image = imageSize(b.image, width / 2);
        g.textWidth = width - g.image.width() - 8;
        g.imageAt = QPointF(width - g.image.width(), 0);
        const double text = b.html.isEmpty() ? 0 : makeDocument(b.html, font, g.textWidth)->size().height();
        g.height = qMax(text, g.image.height());
        return g;
    }
    const double text = b.html.isEmpty() ? 0 : makeDocument(b.html, font, width)->size().height();
    g.image = imageSize(b.image, width);
    g.imageAt = QPointF(0, text);
    g.height = text + g.image.height();
    return g;
}

int BandedReport::pageCount() const
{
    return layout().pages;
}

QStringList BandedReport::pageTexts() const
{
    const Layout l = layout();
    QStringList pages(l.pages);
    if (!titleHtml.isEmpty()) {
        QTextDocument d;
        d.setHtml(titleHtml);
        pages[0] += d.toPlainText() + QLatin1Char('\n');
    }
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
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter(device);
    if (!painter.isActive())
        return;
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
        f.setPixelSize(qMax(8, qRound(font.pointSizeF() * 0.8 * 96.0 / 72.0)));
        painter.setFont(f);
        painter.setPen(Qt::black);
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
    for (const Placed &p : l.placed) {
        while (current < p.page) {
            drawFooter(current);
            device->newPage();
            ++current;
        }
        const ReportBand &b = bands.at(p.band);
        const double x = left + p.column * (colWidth + 12);
        painter.save();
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
    while (current < l.pages - 1) {
        drawFooter(current);
        device->newPage();
        ++current;
    }
    drawFooter(current);
}

bool BandedReport::writePdf(const QString &path) const
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(name);
    writer.setCreator(QStringLiteral("Qorivo"));
    paint(&writer);
    return true;
}

namespace {
class PreviewBackend : public ReportPreview::Backend
{
public:
    void show(QWidget *parent, const BandedReport &report) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer.setDocName(report.name);
        QPrintPreviewDialog dialog(&printer, parent);
        // The window is titled by what is printed (the report's title), not by its inner name.
        const QString title = QTextDocumentFragment::fromHtml(report.titleHtml).toPlainText().trimmed();
        dialog.setWindowTitle(title.isEmpty() ? QStringLiteral("打印预览") : title + QStringLiteral(" — 打印预览"));
        dialog.resize(900, 800);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&report](QPrinter *p) { report.paint(p); });
        dialog.exec();
    }
};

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
    PreviewBackend preview;
    preview.show(parent, report);
}

ReportPreview::Backend *ReportPreview::install(Backend *backend)
{
    Backend *previous = currentBackend();
    currentBackend() = backend;
    return previous;
}
