/*
 * Resolves the printing library's entry point through one LibraryEntry kept for the whole run and
 * calls it with the job; when it cannot be resolved, shows the error box and returns false
 * instead.
 */
#include "PrintPreview.h"

#include "LibraryEntry.h"
#include "Messages.h"

#ifndef QORIVO_PRINT_INSTALL_DIR
#define QORIVO_PRINT_INSTALL_DIR "../lib/qorivo"
#endif

namespace {
LibraryEntry &library()
{
    // Built on first call, so search paths that tests set and the paths show() resolves with go to
    // this same entry.
    static LibraryEntry entry(kPrintPreviewEntry, "PrintPreview");
    return entry;
}
}

bool PrintPreview::show(QWidget *parent, const Job &job)
{
    const auto preview = reinterpret_cast<ShowPrintPreview>(library().resolve(librarySearchPaths()));
    if (!preview) {
        Messages::error(parent, QStringLiteral("无法打印"), unavailableText());
        return false;
    }
    preview(parent, job);
    return true;
}

QString PrintPreview::unavailableText()
{
    return QStringLiteral("无法打印：没有找到打印组件。\n请重新安装本软件后再试。");
}

QStringList PrintPreview::librarySearchPaths()
{
    return library().paths(LibraryEntry::usualPaths(kPrintLibraryName, QORIVO_PRINT_INSTALL_DIR));
}

void PrintPreview::setLibrarySearchPaths(const QStringList &paths)
{
    library().setPaths(paths);
}
