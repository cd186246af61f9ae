/*
 * Declares the window for the four number games, a ScreenWindow whose public handlers, one per
 * control, are called by the movie's commands, the board cells, the digit buttons and the timers,
 * and can also be called directly by tests. Board state lives in m_cells, a 9 × 9 row-major list
 * of BoardCell entries reached through index(), while m_rows and m_cols hold the grid size. The
 * guessing game keeps its code in m_code and the framed box in m_frame. The accessors expose this
 * state and the widgets so a test can drive a game and read the result, and setCode and setSeconds
 * let it fix the hidden code and the clock.
 */
#pragma once

#include <QList>
#include <QString>

#include <array>

#include "NumberGameRules.h"
#include "PictureArchive.h"
#include "ScreenWindow.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTimer;
class QmlMovie;

// 数字游戏: four timed games. Games 0 to 2 share a board of number cells over a picture; game 3
// guesses a four-digit code from A/B verdicts. The movie draws the game buttons, the title, the
// status line, the clock and the right-hand buttons; the board and the guessing panel are ours.
class NumberGamesScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit NumberGamesScreen(QWidget *parent = nullptr);

    // Handlers, named after the controls that raise them.
    void FlashbgFSCommand(const QString &command, const QString &args);
    void btnzsClick(int game);          // games 0 to 2
    void btnfsClick();                  // game 3
    void btnjsClick();
    void btnbeginClick();
    void btnclick(int cellIndex);       // cell (row - 1) * 9 + (col - 1)
    void imgoneClick(int digit);
    void lblaClick(int box);            // 1..4
    void imgclearClick();
    void imgokClick();
    void btnqcClick();
    void btntzClick();
    void Timer1Timer();
    void Timer2Timer();
    void btnbackClick();

    // State, for tests.
    int gameMode() const { return m_gameMode; }
    int targetNum() const { return m_target; }
    int pairsToClear() const { return m_pairs; }
    int matchedCount() const { return m_matched; }
    int gridRows() const { return m_rows; }
    int gridCols() const { return m_cols; }
    int seconds() const { return m_seconds; }
    int framePosition() const { return m_frame; }
    bool running() const;
    const std::array<int, 4> &code() const { return m_code; }
    void setCode(const std::array<int, 4> &code) { m_code = code; }   // tests
    void setSeconds(int seconds) { m_seconds = seconds; }           // tests
    int cellValue(int row, int col) const { return m_cells.at(index(row, col)).value; }
    bool cellSelected(int row, int col) const { return m_cells.at(index(row, col)).selected; }
    // Rows and columns count from 1 and every row is 9 wide whatever m_cols is, so row 2, column 3
    // gives 9 + 2 = 11. cellValue, cellSelected and cell go through QList::at, which asserts in
    // debug builds on an index outside the list.
    static int index(int row, int col) { return (row - 1) * 9 + (col - 1); }

    // Controls, for tests and screenshots.
    QmlMovie *movie() const { return flashbg; }
    QPushButton *cell(int row, int col) const { return m_cells.at(index(row, col)).button; }
    QComboBox *rangeList() const { return cmbnandu; }
    QListWidget *history() const { return cmbshow; }
    QCheckBox *smartFrame() const { return chk_csz; }
    QLabel *keyInfo() const { return lblkeyinfo; }
    QLabel *keyLine() const { return lblkey; }
    // Boxes are numbered 1..4, the same as lblaClick's argument, so box 1 is m_boxes[0].
    QPushButton *digitBox(int box) const { return m_boxes.at(box - 1); }
    QPushButton *digitButton(int digit) const { return m_digitButtons.at(digit); }
    QPushButton *okButton() const { return imgok; }
    QPushButton *beginButton() const { return btnbegin; }
    QLabel *verdictPicture() const { return imgpd; }
    QWidget *board() const { return pnlmain; }
    QWidget *guessPanel() const { return pnl_csz; }
    QTimer *clock() const { return Timer1; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Pairs one board button with its number and its selection flag. placeRow and placeCol start
    // at 1, the first row and column in index()'s 1-based terms.
    struct BoardCell
    {
        QPushButton *button = nullptr;
        int value = 0;        // shown (games 0, 1) or hidden (game 2)
        bool selected = false;
        int placeRow = 1, placeCol = 1;
    };

    void setStatus(const QString &text);
    void setForm(const QString &form);
    void showTime();
    void stopClock();
    void paintCell(BoardCell &cell);
    void layoutScreen();
    void layoutBoard();
    void layoutGuessPanel();
    void drawCode();
    void moveFrame(int box);
    void enterDigit(int digit);
    bool boxesHoldCode() const;
    QString codeText() const;
    void showVerdict(bool right);
    void winCode(const QString &title, const QString &text);
    void loadBoardPicture(int number);

    QmlMovie *flashbg = nullptr;
    QWidget *pnlmain = nullptr;
    QLabel *imgbg = nullptr;
    QComboBox *cmbnandu = nullptr;
    QCheckBox *chk_csz = nullptr;
    QListWidget *cmbshow = nullptr;
    QWidget *pnl_csz = nullptr;
    QLabel *lblkeyinfo = nullptr;
    QLabel *lblkey = nullptr;
    QList<QPushButton *> m_boxes;          // lbla .. lbld
    QFrame *shpshow = nullptr;
    QLabel *imgpd = nullptr;
    QList<QPushButton *> m_digitButtons;   // index = digit
    QPushButton *imgclear = nullptr, *imgok = nullptr;
    QPushButton *btnbegin = nullptr, *btnrule = nullptr, *btnquit = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // Addressed only through index(), which assumes 9 columns, so a smaller grid leaves the tail
    // of each row unused rather than packing the cells.
    QList<BoardCell> m_cells;   // 9 × 9, row-major
    PictureArchive m_archive;
    QPixmap m_boardPicture;
    QString m_form = QStringLiteral("board");
    int m_gameMode = 0;
    // The default grid is 4 × 5 = 20 cells, and half of that is the default 10 held in m_pairs.
    int m_rows = 4, m_cols = 5;
    int m_target = 10;
    int m_maximum = 10;
    int m_pairs = 10;
    int m_matched = 0;
    int m_seconds = 0;
    int m_frame = 0;
    // Value-initialised to four zeros until it is set. setCode replaces all four digits at once.
    std::array<int, 4> m_code{};
};
