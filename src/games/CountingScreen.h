#pragma once

#include <QList>

#include <array>

#include "CountingRules.h"
#include "PictureArchive.h"
#include "ScreenWindow.h"

class QLabel;
class QTimer;
class QmlMovie;

// 数一数: count the objects among twenty small pictures, or the figures in one drawing, and pick
// the right number from four buttons. The movie draws the level buttons, the counter, the prompt
// and the answer buttons; the pictures are ours.
class CountingScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit CountingScreen(QWidget *parent = nullptr);

    void FlashbgFSCommand(const QString &command, const QString &args);
    void FormShow();
    void btn1Click();
    void btn2Click(int level);      // levels 2 and 3
    void btnaClick(int button);     // 0..3 for btna .. btnd
    void Timer1Timer();
    void btn4Click();

    // Shows a given question as the current one (the screen's own draw goes through here too).
    void presentQuestion(const counting::Question &question);

    int levelNo() const { return m_level; }
    int questionCount() const { return m_count; }
    const counting::Question &question() const { return m_question; }
    bool lastRight() const { return m_lastRight; }

    QmlMovie *movie() const { return flashbg; }
    QLabel *largePicture() const { return imglarge; }
    QLabel *slot(int n) const { return m_slots.at(n - 1); }   // imgsmall1 .. imgsmall20
    QLabel *verdictPicture() const { return imgpd; }
    QTimer *nextTimer() const { return Timer1; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectLevel(int level);
    void nextQuestion();
    void layoutScreen();
    void showPictures();

    QmlMovie *flashbg = nullptr;
    QWidget *pnlplay = nullptr;
    QLabel *imglarge = nullptr;
    QList<QLabel *> m_slots;
    QLabel *imgpd = nullptr;
    QTimer *Timer1 = nullptr;

    PictureArchive m_archive;
    counting::Question m_question;
    int m_level = 1;
    int m_count = 0;
    int m_markButton = -1;
    bool m_lastRight = false;
};
