// The printing library: Qt Print Support behind PrintPreview (app/PrintPreview.h), loaded the
// first time something is previewed, so neither the program's start nor qorivo-cli loads it.
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "PrintPreview.h"

extern "C" Q_DECL_EXPORT void qorivoShowPrintPreview1(QWidget *parent, const PrintPreview::Job &job)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!job.documentName.isEmpty())
        printer.setDocName(job.documentName);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(job.windowTitle);
    if (job.windowSize.isValid())
        dialog.resize(job.windowSize);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&job](QPrinter *target) {
        if (job.paint)
            job.paint(target);
    });
    dialog.exec();
}
