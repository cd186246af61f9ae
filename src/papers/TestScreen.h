#pragma once

#include <QPointer>

#include <functional>

#include "ScreenWindow.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QmlMovie;
class QuestionPanel;
class Dataset;

// The test screen: one question at a time of the paper its opener loaded into the shared
// question query, the pupil's answers kept per question, hints, keeping a question, printing,
// and the hand-in to the review. Captions: "同步测试" (section paper), "综合测试" (final test),
// "收藏夹题目测试" (favourites test).
class TestScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit TestScreen(QWidget *parent = nullptr);

    static QString sectionCaption() { return QStringLiteral("同步测试"); }
    static QString finalCaption() { return QStringLiteral("综合测试"); }
    static QString favouritesCaption() { return QStringLiteral("收藏夹题目测试"); }

    // The close state: "开始做题", "已经交卷" or "收藏夹交卷".
    QString hint() const { return m_hint; }
    bool scoreLineShown() const;
    void setScoreLineShown(bool shown);
    // The jump list "1" .. N; the openers fill it.
    void fillJumpList(int count);

    // The favourites test's hand-in shows the favourites review; the collection screens install it.
    static std::function<void(TestScreen *)> &favouritesHandInHook();
    // Brings the favourites window back after a favourites hand-in was closed.
    static std::function<void()> &favouritesRestoreHook();

    void onMovieCommand(const QString &command, const QString &args);
    void onPreviousClicked();
    void onNextClicked();
    void onFindClicked();
    void onStartFindClicked();
    void onInfoClicked();
    void onHandwritingClicked();
    void handInPaper(const QString &elapsed);

    QmlMovie *m_movie;
    QuestionPanel *m_questionPanel;
    QFrame *m_findPanel;
    QComboBox *m_findBox;
    QPushButton *m_startFindButton;
    QLabel *m_closeFindLabel;

    // Where the handwriting pad is looked for: Data/hand/ + the platform's program name.
    static QString handwritingProgram();
    // True when that program is there to start: only then is the 手写板 button shown.
    static bool handwritingAvailable();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Dataset *questions() const;
    QString boxTitle() const;
    void placeControls();
    // The question and option sizes: the setting, with a floor for young pupils that grows with
    // the window.
    void applyFontSizes();
    void captureCurrent();
    // Positions the query on question `number` and shows it; a failure hides the picture.
    void showCurrent();
    void writeCurrent();
    void keepQuestion();
    void showHint();
    void printPaper();

    QString m_hint = QStringLiteral("开始做题");
    bool m_scoreShown = true;
};
