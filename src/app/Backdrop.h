#pragma once

#include <QPixmap>
#include <QWidget>

// The backdrop: black, alpha-blended at 150 of 255, swallowing mouse input, laid over a window
// while a small dialog-like screen is open.
class Backdrop : public QWidget
{
    Q_OBJECT

public:
    explicit Backdrop(QWidget *parent = nullptr);
    void cover(QWidget *window, bool fullScreen);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_coveredWindow;
};
