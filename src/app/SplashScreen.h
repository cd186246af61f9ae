#pragma once

#include <QWidget>

class QProgressBar;
class QmlMovie;

// The splash window: a picture painted by the window itself, then its movie once the picture is on
// the screen, and a progress bar along its bottom edge while the screens are created.
class SplashScreen : public QWidget
{
    Q_OBJECT

public:
    explicit SplashScreen(QWidget *parent = nullptr);
    void setProgress(int value);
    int progress() const;
    // Loads and plays the movie over the picture (the first movie starts the movie engine).
    void startMovie();
    QmlMovie *movie() const { return m_movie; }

    // The splash reads bFullScreen itself with default true (the main window's default is false).
    static bool readFullScreen();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QmlMovie *m_movie = nullptr;
    QProgressBar *m_progressBar;
};
