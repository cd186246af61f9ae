#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class HtmlViewBackend;
class QLabel;
class QPrinter;

// A web page inside a screen. The browser itself comes from the web view library, loaded the
// first time any HtmlView is made, so the program starts without the web engine. When the library
// cannot be loaded the view says so in a clear message instead of the page, and every call is
// harmless.
class HtmlView : public QWidget
{
    Q_OBJECT

public:
    explicit HtmlView(QWidget *parent = nullptr);
    ~HtmlView() override;

    // False when the browser could not be made: the view shows unavailableText() instead.
    bool isAvailable() const { return m_backend != nullptr; }
    static QString unavailableText();

    void load(const QUrl &url);
    void setHtml(const QString &html, const QUrl &baseUrl = {});
    QUrl url() const;
    // The page's text, handed to `done` once the browser has it (never when unavailable).
    void toPlainText(std::function<void(const QString &text)> done);
    // Prints the page; printFinished follows. False (and no signal) when unavailable.
    bool print(QPrinter *printer);
    // The browser's own right-click menu (on by default).
    void setContextMenuEnabled(bool enabled);

    // Where the web view library is looked for: beside the program, then in the installed
    // library folder.
    static QStringList librarySearchPaths();
    // Tests look in other places (an empty list restores the usual ones); views made afterwards
    // look the library up again.
    static void setLibrarySearchPaths(const QStringList &paths);

signals:
    void loadFinished(bool ok);
    void printFinished(bool ok);

private:
    HtmlViewBackend *m_backend = nullptr;
    QLabel *m_message = nullptr;
};
