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

    // Handlers, named after the controls that raise them.
    void FormShow();
    void btnnextClick();
    void imgokClick();            // "确定", and Enter in the answer box
    void btnkeyClick();           // "判断对错": judge without sound and show the answer
    void btninfoClick();
    void imgoneClick(const QString &caption);   // a keypad key
    void CnSpeedButton2Click();   // "清空"
    void Timer1Timer();
    void btnexitClick();

    // Shows a given puzzle as the current one (the screen's own draw goes through here too).
    void presentPuzzle(const Puzzle &puzzle);

    const Puzzle &puzzle() const { return m_puzzle; }
    bool answerShown() const { return m_answerShown; }
    bool judged() const;
    bool lastJudgedRight() const { return m_lastRight; }
    int seconds() const { return m_seconds; }
    QString answerLine() const { return m_answerLine; }   // "<Title1><Center>本题答案:..." or empty

    // Controls, for tests and screenshots.
    QLabel *questionLabel() const { return lbltitle; }
    QLabel *answerArea() const { return cnkey; }
    QLineEdit *answerBox() const { return txtkey; }
    QLabel *verdictPicture() const { return imgpd; }
    QLabel *countLabel() const { return lblcount; }
    QLabel *rightLabel() const { return lblright; }
    QLabel *wrongLabel() const { return lblwrong; }
    QLabel *timeLabel() const { return lbltime; }
    QWidget *tablePanel() const { return Panel3; }
    QLabel *tableCell(int n) const { return m_cells.at(n - 1); }   // lbl1 .. lbl16
    QPlainTextEdit *topicMemo() const { return memotopic; }
    QTimer *clockTimer() const { return Timer1; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void judge(bool withSound);
    void layoutScreen();

    QWidget *pnlmain = nullptr;
    QWidget *pnltop = nullptr;
    QWidget *pnltool = nullptr;
    QWidget *pnlkeypad = nullptr;
    QLabel *lbltitle = nullptr;
    QWidget *Panel3 = nullptr;
    QWidget *pnlgl = nullptr;
    std::array<QLabel *, 16> m_cells{};
    QLabel *cnkey = nullptr;
    QLineEdit *txtkey = nullptr;
    QPushButton *imgok = nullptr;
    QLabel *imgpd = nullptr;
    QLabel *lbltime = nullptr, *lblcount = nullptr, *lblright = nullptr, *lblwrong = nullptr;
    QList<QLabel *> m_topCaptions;
    QList<QPushButton *> m_keys;
    QPlainTextEdit *memotopic = nullptr;
    QPushButton *btninfo = nullptr, *btnkey = nullptr, *btnnext = nullptr, *btnexit = nullptr;
    QTimer *Timer1 = nullptr;

    Puzzle m_puzzle;
    QString m_answerLine;
    bool m_answerShown = false;
    bool m_lastRight = false;
    int m_seconds = 0;
};
