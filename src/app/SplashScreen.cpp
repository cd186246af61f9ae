#include "SplashScreen.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>

#include "AppPaths.h"
#include "IniFile.h"
#include "QmlMovie.h"

SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QStringLiteral("欢迎使用【Qorivo】"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);

    m_movie = new QmlMovie(this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedHeight(8);
    m_progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar { border: none; background: #113a63; }"
        "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ffd34d, stop:1 #ff8a00); }"));

    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect whole = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect work = screen ? screen->availableGeometry() : whole;
    if (readFullScreen()) {
        setWindowFlag(Qt::FramelessWindowHint, true);
        setGeometry(0, 0, whole.width(), whole.height());
    } else {
        resize(whole.width(), work.height());
        move(0, 0);
    }
    m_movie->loadDataMovie(QStringLiteral("ST.txt"));
    m_movie->play();
}

bool SplashScreen::readFullScreen()
{
    IniFile ini(AppPaths::selfFile(QStringLiteral("Set.ini")));
    const std::optional<QString> v = ini.value(QStringLiteral("UserSet"), QStringLiteral("bFullScreen"));
    if (!v)
        return true;
    bool ok = false;
    const int n = v->toInt(&ok);
    return ok ? n != 0 : true;
}

void SplashScreen::setProgress(int value)
{
    m_progressBar->setValue(value);
    m_progressBar->repaint();
}

int SplashScreen::progress() const
{
    return m_progressBar->value();
}

void SplashScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The movie covers the window, its top 17-pixel strip hidden above the edge.
    m_movie->setGeometry(0, -17, width(), height() + 17);
    m_progressBar->setGeometry(0, height() - m_progressBar->height(), width(), m_progressBar->height());
    m_progressBar->raise();
}
