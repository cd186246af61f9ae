#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>

#include "AppStyle.h"

namespace {
bool pictureReadersLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

int inkedPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 128;
    return n;
}
}

// The program's style draws the toolbar's overflow arrows: making the main window's toolbar reads
// no picture file, so no picture-format plugin is loaded before the window shows.
TEST(AppStyle, TheToolbarArrowsAreDrawnAndNoPictureReaderIsLoaded)
{
    const QString previous = QApplication::style()->name();
    const bool loadedBefore = pictureReadersLoaded();
    QApplication::setStyle(new AppStyle(QStyleFactory::create(previous)));
    {
        QMainWindow window;
        auto *toolbar = new QToolBar(&window);
        window.addToolBar(toolbar);
        auto *arrow = toolbar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
        ASSERT_NE(arrow, nullptr);
        const QImage right = arrow->icon().pixmap(16, 16).toImage();
        EXPECT_GT(inkedPixels(right), 8);
        // The vertical toolbar's arrow points down: the same ink, turned.
        const QImage down = AppStyle::toolbarArrow(Qt::Vertical).pixmap(16, 16).toImage();
        EXPECT_NEAR(inkedPixels(down), inkedPixels(right), 4);
        EXPECT_NE(down, right);
        if (!loadedBefore) {
            EXPECT_FALSE(pictureReadersLoaded());
        }
    }
    // Every other icon still comes from the platform style.
    EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_DialogOkButton).isNull());
    QApplication::setStyle(QStyleFactory::create(previous));
}
