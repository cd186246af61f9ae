// The yardstick for start-up: a bare Qt Widgets window with one label of Chinese text, the
// least a Qt program does to put a window on the screen. It prints when the label first paints
// (milliseconds from the start of main) and, a second later, its resident memory, then quits.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {
class Label : public QLabel
{
public:
    Label(const QString &text, const QElapsedTimer &clock) : QLabel(text), m_clock(clock) {}

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!m_painted) {
            m_painted = true;
            std::printf("window-painted %lld\n", static_cast<long long>(m_clock.elapsed()));
            std::fflush(stdout);
        }
    }

private:
    const QElapsedTimer &m_clock;
    bool m_painted = false;
};

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
}

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    Label label(QStringLiteral("你好，小朋友！一起来学数学吧。"), clock);
    label.setAlignment(Qt::AlignCenter);
    QFont font = label.font();
    font.setPixelSize(32);
    label.setFont(font);
    label.resize(1024, 700);
    label.show();
    QTimer::singleShot(1000, &app, [] {
        std::printf("rss-kb %ld\n", residentKb());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    return app.exec();
}
