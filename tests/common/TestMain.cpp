#include <gtest/gtest.h>

#include <QApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "HtmlView.h"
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
    // The web view and sound libraries are built beside the programs and the Data folder, not
    // beside the tests.
    HtmlView::setLibrarySearchPaths({testsupport::builtDataRoot() + QStringLiteral("/../libqorivo-webview.so")});
    SoundPlayer::setLibrarySearchPaths({testsupport::builtDataRoot() + QStringLiteral("/../libqorivo-sound.so")});
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
