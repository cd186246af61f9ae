// The web view library: Qt WebEngine behind HtmlViewBackend. The program loads it the first time a
// screen shows a page, so the web engine costs nothing at start-up.
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

#include "HtmlViewBackend.h"

namespace {

class WebEngineBackend final : public HtmlViewBackend
{
public:
    WebEngineBackend(QWidget *parent, const Events &events)
        : m_view(new QWebEngineView(parent)), m_printFinished(events.printFinished)
    {
        // The callbacks live as long as the view: the view is the context of every connection.
        QObject::connect(m_view, &QWebEngineView::loadFinished, m_view, [done = events.loadFinished](bool ok) {
            if (done)
                done(ok);
        });
        QObject::connect(m_view, &QWebEngineView::printFinished, m_view, [done = events.printFinished](bool ok) {
            if (done)
                done(ok);
        });
    }

    QWidget *widget() const override { return m_view; }
    void load(const QUrl &url) override { m_view->load(url); }
    void setHtml(const QString &html, const QUrl &baseUrl) override { m_view->setHtml(html, baseUrl); }
    QUrl url() const override { return m_view->url(); }
    void toPlainText(std::function<void(const QString &)> done) override
    {
        m_view->page()->toPlainText(std::move(done));
    }
    void print(QPagedPaintDevice *device) override
    {
        if (auto *printer = dynamic_cast<QPrinter *>(device))
            m_view->print(printer);
        else if (m_printFinished)
            m_printFinished(false);   // the browser prints only onto a printer
    }

private:
    QWebEngineView *m_view;
    std::function<void(bool)> m_printFinished;
};

}

extern "C" Q_DECL_EXPORT HtmlViewBackend *qorivoCreateHtmlViewBackend1(QWidget *parent,
                                                                        const HtmlViewBackend::Events &events)
{
    // Chromium will not start its sandbox for the root user; it runs without it only then.
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return new WebEngineBackend(parent, events);
}
