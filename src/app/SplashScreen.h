#pragma once

#include <QWidget>

class QProgressBar;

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
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QProgressBar *m_progressBar;
};
