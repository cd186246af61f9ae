#pragma once

#include <QPixmap>
#include <QString>

#include <array>

#include "PatternGroup.h"
#include "ScreenWindow.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

// 找规律: five number rows, one term of each hidden behind an answer box, answered against a
// progress bar, marked out of 100 with hand-written red score digits and a sound.
class PatternScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit PatternScreen(QWidget *parent = nullptr);

    // Handlers, named after the controls that raise them.
    void FormShow();
    void btnnextClick();
    void btnkeyClick();
    void btninfoClick();
    void btnexitClick();
    void imgndaClick();
    void CmbRangeClick();
    void Timer1Timer();
    void Timer2Timer();
    void answerBoxKeyPress(int row);   // Enter in the box of row 1 .. 5

    PatternRange range() const;
    PatternLevel level() const;
    const PatternGroup &group() const { return m_group; }
    int rowScore(int row) const { return m_rowScore.at(row - 1); }
    int seconds() const { return m_seconds; }
    int progress() const { return m_progress; }

    // Controls, for tests and screenshots. Rows and positions are 1-based.
    QLabel *term(int row, int position) const { return termGrid.at(row - 1).at(position - 1); }
    QLineEdit *answerBox(int row) const { return answerBoxes.at(row - 1); }
    QLabel *resultLabel(int row) const { return lblkey.at(row - 1); }
    QLabel *scorePicture(const QString &name) const;
    QLabel *infoLabel() const { return lblinfo; }
    QLabel *timeLabel() const { return lbltime; }
    QLabel *percentLabel() const { return lblper; }
    QComboBox *rangeBox() const { return CmbRange; }
    QRadioButton *normalButton() const { return imgnda; }
    QRadioButton *hardButton() const { return imgndb; }
    QTimer *progressTimer() const { return Timer1; }
    QTimer *clockTimer() const { return Timer2; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate();
    void resetGrid();
    void buildGroup();
    void markGroup();
    void layoutScreen();
    void placeRows();
    void placeScorePanel();
    void stopTimers();

    // Main panel, its rows and the score panel.
    QWidget *pnlmain = nullptr;
    QWidget *pnltool = nullptr;
    QWidget *pnlsettings = nullptr;
    QWidget *pnlfs = nullptr;
    QLabel *lbltitle = nullptr;
    QLabel *lblinfo = nullptr;
    std::array<std::array<QLabel *, 8>, 5> termGrid{};
    std::array<QLineEdit *, 5> answerBoxes{};
    std::array<QLabel *, 5> imgkey{};
    std::array<QLabel *, 5> lblkey{};
    std::array<QFrame *, 5> rowBacks{};
    QLabel *img01 = nullptr, *img02 = nullptr, *img1 = nullptr, *img2 = nullptr, *img4 = nullptr,
           *img6 = nullptr, *img8 = nullptr, *imgdx = nullptr;
    QProgressBar *pbper = nullptr;
    QLabel *lblper = nullptr;
    QLabel *lbltime = nullptr;

    // Tool column and settings.
    QLabel *lbldifficulty = nullptr;
    QLabel *lblrange = nullptr;
    QRadioButton *imgnda = nullptr;
    QRadioButton *imgndb = nullptr;
    QComboBox *CmbRange = nullptr;
    QPushButton *btninfo = nullptr, *btnkey = nullptr, *btnnext = nullptr, *btnexit = nullptr;

    QTimer *Timer1 = nullptr;   // progress
    QTimer *Timer2 = nullptr;   // clock, 1 s

    PatternGroup m_group;
    std::array<int, 5> m_rowScore{};
    std::array<QString, 5> m_rowAnswer;
    std::array<QString, 5> m_rowHint;
    std::array<int, 5> m_rowFontPx{};
    int m_seconds = 0;
    int m_progress = 0;
    bool m_groupBuilt = false;

    // Geometry of the grid, set by layoutScreen.
    int m_rowHeight = 60;
    int m_topHeight = 60;
    int m_termWidth = 60;
    int m_fontPx = 24;
    int m_resultPx = 20;
};
