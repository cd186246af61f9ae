#pragma once

#include <QProxyStyle>

// The program's style: the platform's own, except that the toolbar's overflow arrows are drawn
// here. The platform style reads them from picture files, and reading the first picture file
// loads every picture-format plugin (the JPEG library among them) while the main window is being
// made, though its toolbar never overflows on a usual screen.
class AppStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    // An arrow of two chevrons pointing right (horizontal toolbar) or down (vertical toolbar).
    static QIcon toolbarArrow(Qt::Orientation toolbar);
};
