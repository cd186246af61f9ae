#include "QmlMovie.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QVBoxLayout>

#include "AppPaths.h"
#include "Shell.h"

namespace {
// One engine for every movie of the run: each screen's movie shares its type cache and memory.
QPointer<QQmlEngine> &engineSlot()
{
    static QPointer<QQmlEngine> engine;
    return engine;
}

QQmlEngine *sharedEngine()
{
    QPointer<QQmlEngine> &engine = engineSlot();
    if (!engine)
        engine = new QQmlEngine(qApp);
    return engine;
}
}

// How long the program must have been left alone before the engine's garbage is collected: the
// main window has long repainted after a screen closed, and a pupil rarely picks the next command
// sooner.
constexpr int kIdleBeforeCollecting = 300;

void QmlMovie::shutdownEngine()
{
    delete engineSlot().data();
}

void QmlMovie::collectGarbageWhenIdle()
{
    QQmlEngine *engine = engineSlot().data();
    if (!engine)
        return;
    // One timer per engine, restarted by every request: a pupil going from screen to screen
    // gets one collection once they stop.
    auto *timer = engine->findChild<QTimer *>(QStringLiteral("garbageCollection"), Qt::FindDirectChildrenOnly);
    if (!timer) {
        timer = new QTimer(engine);
        timer->setObjectName(QStringLiteral("garbageCollection"));
        timer->setSingleShot(true);
        timer->setInterval(kIdleBeforeCollecting);
        QObject::connect(timer, &QTimer::timeout, engine, [engine] { engine->collectGarbage(); });
    }
    timer->start();
}

QmlMovie::QmlMovie(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QQuickWidget(sharedEngine(), this);
    m_view->setResizeMode(QQuickWidget::SizeViewToRootObject);
    m_view->setClearColor(Qt::black);
    m_view->setAttribute(Qt::WA_AcceptTouchEvents, false);
    m_view->installEventFilter(this);
    layout->addWidget(m_view);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QmlMovie::~QmlMovie()
{
    clear();
}

void QmlMovie::clear()
{
    if (m_root) {
        // A movie may be replaced while one of its own handlers is still on the stack (a command
        // that loads the next movie): it leaves the scene at once and is freed later.
        m_root->disconnect(this);
        m_root->setVisible(false);
        m_root->setParentItem(nullptr);
        m_root->deleteLater();
    }
    m_root = nullptr;
}

bool QmlMovie::loadMovie(const QString &path)
{
    // The pupil is busy: a collection waiting for a quiet moment waits on.
    if (QQmlEngine *engine = engineSlot().data())
        if (auto *timer = engine->findChild<QTimer *>(QStringLiteral("garbageCollection"), Qt::FindDirectChildrenOnly);
            timer && timer->isActive())
            timer->start();
    clear();
    m_path = path;
    m_variables.clear();
    if (!QFileInfo(path).isFile())
        return false;
    QQmlEngine *engine = m_view->engine();
    // Loaded from its file, not from its text: the engine then keeps the compiled movie in its
    // disk cache and compiles it again only when the file changes. Movies import the shared
    // pieces of systxt/qml/ from beside them.
    QQmlComponent component(engine);
    component.loadUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (!component.isReady())
        return false;
    QObject *object = component.create(engine->rootContext());
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        delete object;
        return false;
    }
    m_root = item;
    item->setParent(m_view->quickWindow()->contentItem());
    item->setParentItem(m_view->quickWindow()->contentItem());
    const int w = qRound(item->width()), h = qRound(item->height());
    m_stage = QSize(w > 0 ? w : 768, h > 0 ? h : 480);
    if (item->metaObject()->indexOfSignal("fsCommand(QString,QString)") >= 0)
        connect(item, SIGNAL(fsCommand(QString,QString)), this, SLOT(onRootCommand(QString,QString)));
    placeRoot();
    return true;
}

bool QmlMovie::loadDataMovie(const QString &name)
{
    return loadMovie(AppPaths::dataFile(QStringLiteral("systxt/") + name));
}

void QmlMovie::play()
{
    // QML animations run as soon as the movie is created; nothing to start.
}

void QmlMovie::setVariable(const QString &name, const QString &value)
{
    m_variables.insert(name, value);
    if (!m_root)
        return;
    const QByteArray key = name.toUtf8();
    if (m_root->metaObject()->indexOfProperty(key.constData()) >= 0)
        m_root->setProperty(key.constData(), value);
}

QString QmlMovie::movieProperty(const QString &name) const
{
    if (!m_root)
        return {};
    return m_root->property(name.toUtf8().constData()).toString();
}

void QmlMovie::callFrame()
{
    if (!m_root)
        return;
    if (m_root->metaObject()->indexOfMethod("frame0()") >= 0)
        QMetaObject::invokeMethod(m_root, "frame0");
}

void QmlMovie::sendCommand(const QString &command, const QString &args)
{
    emit fsCommand(command, args);
}

void QmlMovie::onRootCommand(const QString &command, const QString &args)
{
    // Delivered after the QML handler has returned: the screen may then open a modal box or close
    // itself and its movie, which must never happen under a running QML handler.
    QMetaObject::invokeMethod(
        this, [this, command, args] { emit fsCommand(command, args); }, Qt::QueuedConnection);
}

double QmlMovie::stageScale() const
{
    const QSize area = m_view->size();
    if (m_stage.isEmpty() || area.isEmpty())
        return 1.0;
    return qMin(double(area.width()) / m_stage.width(), double(area.height()) / m_stage.height());
}

QRectF QmlMovie::stageToWidget(const QRectF &r) const
{
    const double s = stageScale();
    const QSize area = m_view->size();
    const double ox = (area.width() - m_stage.width() * s) / 2.0;
    const double oy = (area.height() - m_stage.height() * s) / 2.0;
    return QRectF(ox + r.x() * s, oy + r.y() * s, r.width() * s, r.height() * s);
}

void QmlMovie::placeRoot()
{
    if (!m_root)
        return;
    const double s = stageScale();
    const QSize area = m_view->size();
    m_root->setTransformOrigin(QQuickItem::TopLeft);
    m_root->setScale(s);
    m_root->setX((area.width() - m_stage.width() * s) / 2.0);
    m_root->setY((area.height() - m_stage.height() * s) / 2.0);
}

void QmlMovie::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A screen's window closing; the main window hides only while a screen is in front of it.
    if (m_root && window() != Shell::mainWindow())
        collectGarbageWhenIdle();
}

void QmlMovie::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeRoot();
}

bool QmlMovie::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
                return true;  // right-clicks never reach the movie
            break;
        case QEvent::ContextMenu:
            return true;
        case QEvent::Resize:
            QMetaObject::invokeMethod(this, [this] { placeRoot(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
