#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>

#include "ScreenWindow.h"

class QLabel;
class QListWidget;
class QPushButton;
class QVBoxLayout;
class HtmlView;

// The stored papers screen "<grade>年级奥数试卷": the grade's ready-made papers (web archives
// under Data/ASTest/book<N>/) in a list, the chosen paper in an HtmlView, its answer sheet in an
// answer pane below it, and a print preview. The web views are made when the screen is first
// shown, never before. Created for each use and freed on close.
class OlympiadStoredPapersScreen : public ScreenWindow
{
    Q_OBJECT

public:
    OlympiadStoredPapersScreen();

    QLabel *lbltitle = nullptr;
    QLabel *lblgrade = nullptr;
    QListWidget *cmbtype = nullptr;
    QWidget *pnlkey = nullptr;
    QPushButton *btninfo = nullptr;   // 答案解析
    QPushButton *btnnext = nullptr;   // 打　印
    QPushButton *btnexit = nullptr;
    HtmlView *WebBrowser1 = nullptr;  // made on first show
    HtmlView *WebBrowser2 = nullptr;  // made when the answer pane first opens

    // Handlers.
    void cmbtypeClick(int index);
    void btninfoClick();
    void btnnextClick();

    QString bookDir() const { return m_bookDir; }
    QStringList paperNames() const { return m_names; }
    QString paperPath(int index) const;
    QString answerPath(int index) const;
    bool answerPaneOpen() const;
    // What each viewer was last asked to show (the views report their own URL only once loaded).
    QUrl paperUrl() const { return m_paperUrl; }
    QUrl answerUrl() const { return m_answerUrl; }

    // Opens the print preview of the shown paper; tests replace it. Returns false when the
    // viewer cannot give one.
    using PreviewOpener = std::function<bool(QWidget *parent, HtmlView *view)>;
    void setPreviewOpener(PreviewOpener opener) { m_openPreview = std::move(opener); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void formShow();
    void createViewers();
    void placeAnswerPane();
    static bool openPreview(QWidget *parent, HtmlView *view);

    QWidget *m_viewerArea = nullptr;
    QVBoxLayout *m_paperLayout = nullptr;
    QVBoxLayout *m_keyLayout = nullptr;
    QWidget *m_tools = nullptr;
    QString m_bookDir;
    QStringList m_names;
    QUrl m_paperUrl;
    QUrl m_answerUrl;
    PreviewOpener m_openPreview;
    bool m_printing = false;   // the preview's pages are being made
    bool m_shownOnce = false;
};
