#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "HtmlView.h"
#include "LineChart.h"
#include "PrintPreview.h"
#include "SoundPlayer.h"
#include "TestSupport.h"

int main(int argc, char **argv)
{
    // Every test is headless.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    testsupport::installFonts();
    // The libraries the program loads when first needed are built beside the programs and the
    // Data folder, not beside the tests.
    const QString libraries = testsupport::builtDataRoot() + QStringLiteral("/../");
    HtmlView::setLibrarySearchPaths({libraries + QStringLiteral("libqorivo-webview.so")});
    SoundPlayer::setLibrarySearchPaths({libraries + QStringLiteral("libqorivo-sound.so")});
    PrintPreview::setLibrarySearchPaths({libraries + QStringLiteral("libqorivo-print.so")});
    LineChart::setLibrarySearchPaths({libraries + QStringLiteral("libqorivo-chart.so")});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
