#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

class HtmlViewBackend;
class QLabel;
class QPagedPaintDevice;

// A web page inside a screen. The browser itself comes from the web view library, loaded the
// first time a view is in sight, so the program starts without the web engine; each view makes
// its browser right after it has first painted (a short note stands in until then), and what it
// was asked to show before that is shown then. When the library cannot be loaded the view says so
// in a clear message instead of the page, and every call is harmless.
class HtmlView : public QWidget
{
    Q_OBJECT

public:
    explicit HtmlView(QWidget *parent = nullptr);
    ~HtmlView() override;

    // Makes the browser now if it is not there yet; false when it cannot be made (the view then
    // shows unavailableText()).
    bool isAvailable();
    static QString unavailableText();

    void load(const QUrl &url);
    void setHtml(const QString &html, const QUrl &baseUrl = {});
    QUrl url() const;
    // The page's text, handed to `done` once the browser has it (never when unavailable).
    void toPlainText(std::function<void(const QString &text)> done);
    // Prints the page; printFinished follows. False (and no signal) when unavailable.
    bool print(QPagedPaintDevice *printer);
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool ensureBackend();

    enum class Pending { None, Url, Html };
    HtmlViewBackend *m_backend = nullptr;
    QLabel *m_message = nullptr;   // the note until the browser is made, or why it cannot be
    bool m_tried = false;
    bool m_contextMenu = true;
    Pending m_pending = Pending::None;
    QUrl m_pendingUrl;
    QString m_pendingHtml;
};
