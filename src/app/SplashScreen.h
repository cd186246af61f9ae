#pragma once

#include <QWidget>

// The splash window: a picture painted by the window itself (no movie: it is in view only while the
// main window is made, and starting the movie engine for it would keep it blank that long) and a
// progress bar along its bottom edge.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);
    void setProgress(int value);
    int progress() const;

    // The splash reads bFullScreen itself with default true (the main window's default is false).
    static bool readFullScreen();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kProgressHeight = 8;
    QRect progressRect() const;

    int m_progress = 0;
};
