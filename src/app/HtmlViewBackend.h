#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QPagedPaintDevice;
class QWidget;

// What the web view library gives HtmlView: one browser widget and the few things the screens
// ask of it. A plain interface (no signals of its own), so the library needs nothing of ours but
// this header; the library reports through the callbacks it is handed.
class HtmlViewBackend
{
public:
    struct Events
    {
        std::function<void(bool ok)> loadFinished;
        std::function<void(bool ok)> printFinished;
    };

    virtual ~HtmlViewBackend() = default;

    // The browser widget, a child of the parent handed to the entry point.
    virtual QWidget *widget() const = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void setHtml(const QString &html, const QUrl &baseUrl) = 0;
    virtual QUrl url() const = 0;
    virtual void toPlainText(std::function<void(const QString &text)> done) = 0;
    // Prints asynchronously onto a printer; Events::printFinished follows.
    virtual void print(QPagedPaintDevice *printer) = 0;
};

// The library's one entry point: makes a browser widget inside `parent`.
using CreateHtmlViewBackend = HtmlViewBackend *(*)(QWidget *parent, const HtmlViewBackend::Events &events);
inline constexpr char kHtmlViewBackendEntry[] = "qorivoCreateHtmlViewBackend1";
// The library's file name, looked for beside the program and in the installed library folder.
inline constexpr char kHtmlViewLibraryName[] = "libqorivo-webview.so";
