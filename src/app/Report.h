#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QWidget;

// One band of a report: a piece of rich text (QTextDocument HTML) and an optional picture below
// it, or at its right when `imageBeside` is set (then at most half the column wide).
struct ReportBand
{
    QString html;
    QImage image;
    bool imageBeside = false;
    bool pageBreakBefore = false;  // starts a new page (in its first column), e.g. an answer key
    bool keepWithNext = false;     // never the last band of a column: a heading moves on with its first line
};

// A small banded report: A4 portrait (or landscape), margins in millimetres, a title band on the first page
// and a one-line page header repeating the title on every later page, one band per record (never
// split across pages unless taller than a page), and a page footer whose "[PAGE#]" becomes the page
// number. Layout is in 1/96-inch units and scaled to the device.
class BandedReport
{
public:
    QString name;                                   // shown as the preview's title
    QString titleHtml;                              // the title band, first page only
    QString footerText = QStringLiteral("第[PAGE#]页");  // right-aligned at the page bottom
    QMarginsF marginsMm{10, 10, 10, 10};
    QFont font;                                     // the base font of every band
    int columns = 1;                                // bands flow down column 1, then column 2
    double bandSpacing = 6;                         // between bands, in 1/96 inch
    bool landscape = false;                         // A4 on its long side
    bool repeatTitle = true;                        // pages after the first start with the title in one small line
    double maxPictureHeight = 200;                  // a taller picture is shrunk to this (1/96 inch); 0: no limit
    QList<ReportBand> bands;

    BandedReport();
    void addBand(const QString &html, const QImage &image = {});

    int pageCount() const;
    // The plain text of each page, footer included, for tests.
    QStringList pageTexts() const;
    // Paints every page onto the device (a QPrinter or QPdfWriter), starting new pages itself.
    void paint(QPagedPaintDevice *device) const;
    bool writePdf(const QString &path) const;

    // The title as one line of plain text: the header of the pages after the first.
    QString pageHeaderText() const;

    // The report text escaped for use inside a band's HTML.
    static QString escape(const QString &text);

private:
    QSizeF pageUnits() const;  // the paper in 1/96-inch units
    struct Placed { int band; int page; int column; double y; double height; };
    struct Layout { QList<Placed> placed; double titleHeight = 0; int pages = 1; };
    double pageHeaderHeight() const;
    Layout layout() const;
    // The band's text width, its picture's size and place, and its height in a column of `width`.
    struct BandGeometry { double textWidth = 0; QSizeF image; QPointF imageAt; double height = 0; };
    BandGeometry bandGeometry(const ReportBand &band, double width) const;
};

// Shows a report in a print preview (which prints and saves PDF). Tests install a recorder.
class ReportPreview
{
public:
    static void show(QWidget *parent, const BandedReport &report);

    class Backend
    {
    public:
        virtual ~Backend() = default;
        virtual void show(QWidget *parent, const BandedReport &report) = 0;
    };
    static Backend *install(Backend *backend);
};

class RecordingReports : public ReportPreview::Backend
{
public:
    void show(QWidget *, const BandedReport &report) override { shown.append(report); }
    QList<BandedReport> shown;
};
