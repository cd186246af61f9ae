#pragma once

#include <QString>

#include <array>

#include "PuzzleGenerators.h"
#include "ScreenWindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

// 趣味算式: one reasoning puzzle at a time — symbol equations, letter sums, a number table with
// a hidden cell, newly defined operations. The pupil types a whole number; the screen judges it,
// counts right and wrong answers and shows the answer on request.
class PuzzleScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit PuzzleScreen(QWidget *parent = nullptr);

    // Handlers of the controls, the timers and the screen itself.
    void prepareForShow();
    void onNextClicked();
    void onOkClicked();                         // "确定", and Enter in the answer box
    void onJudgeClicked();                      // "判断对错": judge without sound and show the answer
    void onHintClicked();
    void onKeyClicked(const QString &caption);  // a keypad key
    void onClearClicked();                      // "清空"
    void onClockTimer();
    void onExitClicked();

    // Shows a given puzzle as the current one (the screen's own draw goes through here too).
    void presentPuzzle(const Puzzle &puzzle);

    const Puzzle &puzzle() const { return m_puzzle; }
    bool answerShown() const { return m_answerShown; }
    bool judged() const;
    bool lastJudgedRight() const { return m_lastRight; }
    int seconds() const { return m_seconds; }
    QString answerLine() const { return m_answerLine; }   // "<Title1><Center>本题答案:..." or empty

    // Controls, for tests and screenshots.
    QLabel *questionLabel() const { return m_questionLabel; }
    QLabel *answerArea() const { return m_answerArea; }
    QLineEdit *answerBox() const { return m_answerBox; }
    QLabel *verdictPicture() const { return m_verdictPicture; }
    QLabel *countLabel() const { return m_countLabel; }
    QLabel *rightLabel() const { return m_rightLabel; }
    QLabel *wrongLabel() const { return m_wrongLabel; }
    QLabel *timeLabel() const { return m_clockLabel; }
    QWidget *tablePanel() const { return m_tablePanel; }
    QLabel *tableCell(int n) const { return m_cells.at(n - 1); }   // lbl1 .. lbl16
    QPlainTextEdit *topicMemo() const { return m_topicMemo; }
    QTimer *clockTimer() const { return m_clockTimer; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void judge(bool withSound);
    void layoutScreen();

    QWidget *m_mainPanel = nullptr;
    QWidget *m_topPanel = nullptr;
    QWidget *m_toolPanel = nullptr;
    QWidget *m_keypadPanel = nullptr;
    QLabel *m_questionLabel = nullptr;
    QWidget *m_tablePanel = nullptr;
    QWidget *m_tableGrid = nullptr;
    std::array<QLabel *, 16> m_cells{};
    QLabel *m_answerArea = nullptr;
    QLineEdit *m_answerBox = nullptr;
    QPushButton *m_okButton = nullptr;
    QLabel *m_verdictPicture = nullptr;
    QLabel *m_clockLabel = nullptr, *m_countLabel = nullptr, *m_rightLabel = nullptr, *m_wrongLabel = nullptr;
    QList<QLabel *> m_topCaptions;
    QList<QPushButton *> m_keys;
    QPlainTextEdit *m_topicMemo = nullptr;
    QPushButton *m_hintButton = nullptr, *m_judgeButton = nullptr, *m_nextButton = nullptr, *m_exitButton = nullptr;
    QTimer *m_clockTimer = nullptr;

    Puzzle m_puzzle;
    QString m_answerLine;
    bool m_answerShown = false;
    bool m_lastRight = false;
    int m_seconds = 0;
};
