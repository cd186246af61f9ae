#include "HtmlView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QOpenGLContext>
#include <QTimer>
#include <QVBoxLayout>

#include "HtmlViewBackend.h"
#include "LibraryEntry.h"

#ifndef QORIVO_WEBVIEW_INSTALL_DIR
#define QORIVO_WEBVIEW_INSTALL_DIR "../lib/qorivo"
#endif

// Qt's own setter of the context every window shares (exported by Qt GUI, declared privately).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// The web engine draws through a context shared with every window. Linked into a program it makes
// that context as the application starts; loaded later, as here, the context is made just before
// the library is loaded, which then finds it.
void ensureSharedContext()
{
    if (QOpenGLContext::globalShareContext() || !QCoreApplication::instance())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

LibraryEntry &library()
{
    static LibraryEntry entry(kHtmlViewBackendEntry, "HtmlView");
    return entry;
}

// The entry point of the web view library, looked up once; null when it cannot be loaded.
CreateHtmlViewBackend backendEntry()
{
    return reinterpret_cast<CreateHtmlViewBackend>(library().resolve(HtmlView::librarySearchPaths(), ensureSharedContext));
}

}

QStringList HtmlView::librarySearchPaths()
{
    return library().paths(LibraryEntry::usualPaths(kHtmlViewLibraryName, QORIVO_WEBVIEW_INSTALL_DIR));
}

void HtmlView::setLibrarySearchPaths(const QStringList &paths)
{
    library().setPaths(paths);
}

QString HtmlView::unavailableText()
{
    return QStringLiteral("无法显示这一页：没有找到网页显示组件。\n请重新安装本软件后再试。");
}

HtmlView::HtmlView(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The browser is made once this view has first painted (starting the web engine takes a
    // moment): the screen is in view at once, with this note where the page will be.
    m_message = new QLabel(QStringLiteral("正在打开，请稍候……"), this);
    m_message->setObjectName(QStringLiteral("htmlViewMessage"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("font-size: 18pt; color: #5b6b7d; background: #ffffff; padding: 24px;"));
    layout->addWidget(m_message);
}

HtmlView::~HtmlView()
{
    // The browser goes first, while this view can still take its last reports.
    if (m_backend) {
        delete m_backend->widget();
        delete m_backend;
    }
}

void HtmlView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_tried)
        QTimer::singleShot(0, this, [this] { ensureBackend(); });
}

bool HtmlView::ensureBackend()
{
    if (m_tried)
        return m_backend != nullptr;
    m_tried = true;
    if (const CreateHtmlViewBackend create = backendEntry()) {
        HtmlViewBackend::Events events;
        events.loadFinished = [this](bool ok) { emit loadFinished(ok); };
        events.printFinished = [this](bool ok) { emit printFinished(ok); };
        m_backend = create(this, events);
    }
    if (!m_backend) {
        m_pending = Pending::None;
        m_pendingHtml.clear();
        m_message->setText(unavailableText());
        m_message->setStyleSheet(QStringLiteral("font-size: 18pt; color: #c0392b; background: #fff7e0; padding: 24px;"));
        return false;
    }
    m_backend->widget()->setContextMenuPolicy(m_contextMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
    layout()->replaceWidget(m_message, m_backend->widget());
    delete m_message;
    m_message = nullptr;
    // What was asked for before the browser existed.
    if (m_pending == Pending::Url)
        m_backend->load(m_pendingUrl);
    else if (m_pending == Pending::Html)
        m_backend->setHtml(m_pendingHtml, m_pendingUrl);
    m_pending = Pending::None;
    m_pendingHtml.clear();
    return true;
}

bool HtmlView::isAvailable()
{
    return ensureBackend();
}

void HtmlView::load(const QUrl &url)
{
    if (m_backend) {
        m_backend->load(url);
    } else if (!m_tried) {
        m_pending = Pending::Url;
        m_pendingUrl = url;
        m_pendingHtml.clear();
    }
}

void HtmlView::setHtml(const QString &html, const QUrl &baseUrl)
{
    if (m_backend) {
        m_backend->setHtml(html, baseUrl);
    } else if (!m_tried) {
        m_pending = Pending::Html;
        m_pendingHtml = html;
        m_pendingUrl = baseUrl;
    }
}

QUrl HtmlView::url() const
{
    if (m_backend)
        return m_backend->url();
    return m_pending == Pending::Url ? m_pendingUrl : QUrl();
}

void HtmlView::toPlainText(std::function<void(const QString &)> done)
{
    if (ensureBackend())
        m_backend->toPlainText(std::move(done));
}

bool HtmlView::print(QPagedPaintDevice *printer)
{
    if (!ensureBackend())
        return false;
    m_backend->print(printer);
    return true;
}

void HtmlView::setContextMenuEnabled(bool enabled)
{
    m_contextMenu = enabled;
    if (m_backend)
        m_backend->widget()->setContextMenuPolicy(enabled ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}
