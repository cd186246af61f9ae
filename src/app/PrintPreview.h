#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// A print preview (which prints and saves PDF) of pages the caller paints. The preview and the
// printer come from the printing library (Qt Print Support), loaded the first time something is
// previewed, so the program starts without it; when it cannot be loaded a clear message says so.
class PrintPreview
{
public:
    struct Job
    {
        QString documentName;             // the printed document's name
        QString windowTitle = QStringLiteral("打印预览");
        bool landscape = false;           // A4 on its long side
        QSize windowSize;                 // empty: the preview's own size
        // Paints every page onto the printer, starting new pages itself (asked again whenever
        // the preview or the printer needs the pages).
        std::function<void(QPagedPaintDevice *printer)> paint;
    };

    // Shows the preview modally; false when the printing library is missing (the message has
    // been shown then).
    static bool show(QWidget *parent, const Job &job);
    static QString unavailableText();

    // Where the printing library is looked for: beside the program, then in the installed
    // library folder; tests set other places (an empty list restores the usual ones).
    static QStringList librarySearchPaths();
    static void setLibrarySearchPaths(const QStringList &paths);
};

// The printing library's one entry point: shows the preview of `job` modally.
using ShowPrintPreview = void (*)(QWidget *parent, const PrintPreview::Job &job);
inline constexpr char kPrintPreviewEntry[] = "qorivoShowPrintPreview1";
// The library's file name, looked for beside the program and in the installed library folder.
inline constexpr char kPrintLibraryName[] = "libqorivo-print.so";
