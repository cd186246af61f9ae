#pragma once

#include <QWidget>

class QProgressBar;
class QmlMovie;

// The splash window: its movie and a progress bar along its bottom edge while the screens are created.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);
    void setProgress(int value);
    int progress() const;
    QmlMovie *movie() const { return m_movie; }

    // The splash reads bFullScreen itself with default true (the main window's default is false).
    static bool readFullScreen();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QmlMovie *m_movie;
    QProgressBar *m_progressBar;
};
