#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

#include "ScreenWindow.h"

class AnswerBox;
class NumberKeypad;
class ProblemTextLabel;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class Random;
class BandedReport;

// The olympiad training screen "<grade>年级奥数综合训练": draw a paper of twenty problems (a
// random draw or a fixed set), fill in the blanks inside the problem texts, hand it in to have
// every blank marked, read each problem's answer and hint, and print the paper. Created for each
// use (the caption "三年级奥数" is set before it is shown) and freed on close.
class OlympiadPaperScreen : public ScreenWindow
{
    Q_OBJECT

public:
    OlympiadPaperScreen();
    ~OlympiadPaperScreen() override;

    QLabel *lbltitle = nullptr;
    QComboBox *cmbtype = nullptr;
    QPushButton *btninfo = nullptr;   // 抽取试卷
    QPushButton *btnkey = nullptr;    // 交　卷
    QPushButton *btnnext = nullptr;   // 打　印
    QPushButton *btnexit = nullptr;   // 退　出
    QPushButton *CnSpeedButton2 = nullptr;
    NumberKeypad *pnl_find = nullptr;
    QLabel *lblinfo = nullptr;
    QScrollArea *paperBox = nullptr;  // a new one at every draw

    // One drawn problem.
    struct Problem
    {
        int number = 0;                 // 编号
        QString text;                   // 题目
        QString answers;                // 说明
        QString hint;                   // 备注
        QImage image;                   // 题目用图
        QToolButton *answerButton = nullptr;
        ProblemTextLabel *label = nullptr;
        QLabel *picture = nullptr;
        QList<AnswerBox *> boxes;
        QString answerText() const;
    };

    // Handlers.
    void btninfoClick();     // draw a paper
    void btnkeyClick();      // hand in
    void btnnextClick();     // print
    void btnexitClick();
    void CnSpeedButton2Click();
    void keypadKey(const QString &caption);
    void answerButtonClick(int index);
    void labelDoubleClick(int index);

    QString paperState() const { return m_paperState; }
    int gradeNo() const { return m_gradeNo; }
    const QList<Problem> &problems() const { return m_problems; }
    QList<AnswerBox *> answerBoxes() const;
    int rightCount() const { return m_right; }
    int wrongCount() const { return m_wrong; }
    // Where a problem's mark stands after hand-in (for tests and screenshots).
    QList<QLabel *> marks() const { return m_marks; }
    // The report the print button previews.
    BandedReport paperReport() const;

    void setRandom(Random *random) { m_random = random; }
    static QString infoText();
    static QFont problemFont(int areaWidth);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void formShow();
    bool openDatabase();
    bool runQuery();
    void buildPaper();
    void layoutPaper();
    void placeAnswerBoxes(Problem &problem);
    void markPaper();
    void placeKeypad();
    int areaWidth() const;

    QWidget *m_paperHost = nullptr;   // holds lblinfo and paperBox
    QWidget *m_paper = nullptr;       // what paperBox scrolls
    QWidget *m_toolColumn = nullptr;
    QList<Problem> m_problems;
    QList<QLabel *> m_marks;
    QString m_paperState;
    int m_gradeNo = 0;
    int m_right = 0;
    int m_wrong = 0;
    bool m_shownOnce = false;
    int m_laidOutWidth = 0;
    Random *m_random = nullptr;
};
