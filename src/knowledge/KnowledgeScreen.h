#pragma once

#include <QString>

#include <array>

#include "KnowledgePage.h"
#include "ScreenWindow.h"

class QFrame;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;
class QVBoxLayout;
class Dataset;
class HtmlView;

// 知识拓展: the short illustrated articles of one category. The window title is the category
// ("数学名题", "数学趣题", ...), set by the main window before it shows the screen. Every showing
// reloads the category's titles (at most twenty) into the list on the left; the chosen article is
// shown as a generated page in an HtmlView, which is made the first time the screen is shown.
// "数学趣题" adds the 答案 button and an answer area under the page.
class KnowledgeScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit KnowledgeScreen(QWidget *parent = nullptr);
    ~KnowledgeScreen() override;

    // Handlers, named after the controls that raise them.
    void loadList();           // the loading timer: fills the list, shows the first article
    void lbtopicClick();       // a title chosen in the list
    void btnkeyClick();        // "答案"
    void btnpreClick();        // "上一个"
    void btnnextClick();       // " 下一个"
    void fontButtonClick(int button);   // 0 小号字体, 1 中号字体, 2 大号字体

    // Shows the article of the list's current row.
    void showArticle();

    QString fontSize() const { return m_fontSize; }
    QString pageHeader() const { return m_pageHeader; }
    QString currentPage() const { return m_page; }   // the page last written into the view
    int currentRow() const;                          // the query's row, 1-based; 0 when none

    // Controls, for tests and screenshots.
    QLabel *titleLabel() const { return m_title; }
    QListWidget *titleList() const { return m_list; }
    HtmlView *viewer() const { return m_viewer; }   // nullptr until first shown
    QTextEdit *answerArea() const { return m_answer; }
    QFrame *loadingPanel() const { return m_loadingPanel; }
    QLabel *loadingLabel() const { return m_loadingLabel; }
    QProgressBar *loadingBar() const { return m_loadingBar; }
    QFrame *bottomBar() const { return m_bottomBar; }
    QFrame *header() const { return m_header; }
    QPushButton *answerButton() const { return m_answerButton; }
    QPushButton *previousButton() const { return m_previousButton; }
    QPushButton *nextButton() const { return m_nextButton; }
    QPushButton *quitButton() const { return m_quitButton; }
    QRadioButton *fontButton(int button) const { return m_fontButtons.at(button); }
    QTimer *loadTimer() const { return m_loadTimer; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Dataset *query() const;
    void ensureViewer();
    void writePage(const QString &page);
    void rebuildHeader();
    void setAnswerOpen(bool open);
    void layoutBottomBar();
    void selectRow(int row);

    QString m_fontSize;
    QString m_pageHeader;
    QString m_page;
    bool m_fontChanged = false;
    KnowledgePage::Category m_category;

    QFrame *m_header = nullptr;
    QLabel *m_title = nullptr;
    std::array<QRadioButton *, 3> m_fontButtons{};
    QListWidget *m_list = nullptr;
    QWidget *m_viewerHost = nullptr;
    QVBoxLayout *m_viewerLayout = nullptr;
    HtmlView *m_viewer = nullptr;
    QTextEdit *m_answer = nullptr;
    QFrame *m_loadingPanel = nullptr;
    QLabel *m_loadingLabel = nullptr;
    QProgressBar *m_loadingBar = nullptr;
    QFrame *m_bottomBar = nullptr;
    QPushButton *m_answerButton = nullptr;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    QTimer *m_loadTimer = nullptr;
};
