#include "SplashScreen.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include "AppFonts.h"
#include "AppPaths.h"
#include "IniFile.h"

SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(QStringLiteral("欢迎使用【Qorivo】"));
    // The window paints its own picture: nothing but plain widgets stands between the start and
    // the first look at the program, and the movie engine starts only with the main window.
    setAttribute(Qt::WA_OpaquePaintEvent);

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
}

void SplashScreen::paintEvent(QPaintEvent *)
{
    // The splash movie's first frame as a picture: the sky, the name and the greeting, on its
    // 768 x 480 stage scaled into the window with its top 17-pixel strip above the edge.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(0x6c, 0xc8, 0xff));
    sky.setColorAt(1, QColor(0xff, 0xf6, 0xd8));
    p.fillRect(rect(), sky);

    const double scale = qMin(width() / 768.0, (height() + 17) / 480.0);
    p.translate((width() - 768 * scale) / 2, (height() + 17 - 480 * scale) / 2 - 17);
    p.scale(scale, scale);

    QFont name(AppFonts::sans());
    name.setPixelSize(86);
    name.setBold(true);
    QPainterPath logo;
    const QString title = QStringLiteral("Qorivo");
    const double titleWidth = QFontMetricsF(name).horizontalAdvance(title);
    logo.addText((768 - titleWidth) / 2, 236, name, title);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(logo);
    p.fillPath(logo, QColor(0xff, 0x8a, 0x00));

    QFont line(AppFonts::sans());
    line.setPixelSize(30);
    line.setBold(true);
    p.setFont(line);
    p.setPen(QColor(0x1e, 0x78, 0xd8));
    p.drawText(QRectF(0, 258, 768, 44), Qt::AlignCenter, QStringLiteral("小学数学学习伙伴"));
    line.setPixelSize(20);
    p.setFont(line);
    p.setPen(QColor(0x4a, 0x5a, 0x6e));
    p.drawText(QRectF(0, 314, 768, 32), Qt::AlignCenter, QStringLiteral("正在准备，请稍候……"));

    // The progress bar along the bottom edge, painted here too: no style sheet stands between the
    // start and the first look.
    p.resetTransform();
    const QRect bar = progressRect();
    p.fillRect(bar, QColor(0x11, 0x3a, 0x63));
    QLinearGradient chunk(bar.left(), 0, bar.right(), 0);
    chunk.setColorAt(0, QColor(0xff, 0xd3, 0x4d));
    chunk.setColorAt(1, QColor(0xff, 0x8a, 0x00));
    p.fillRect(QRect(bar.left(), bar.top(), bar.width() * m_progress / 100, bar.height()), chunk);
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
    m_progress = qBound(0, value, 100);
    if (isVisible())
        repaint(progressRect());
}

int SplashScreen::progress() const
{
    return m_progress;
}

QRect SplashScreen::progressRect() const
{
    return QRect(0, height() - kProgressHeight, width(), kProgressHeight);
}
