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

    // Handlers of the controls, the timers and the screen itself.
    void prepareForShow();
    void onNextClicked();
    void onJudgeClicked();
    void onHintClicked();
    void onExitClicked();
    void onLevelClicked();
    void onRangeChanged();
    void onProgressTimer();
    void onClockTimer();
    void answerBoxKeyPress(int row);   // Enter in the box of row 1 .. 5

    PatternRange range() const;
    PatternLevel level() const;
    const PatternGroup &group() const { return m_group; }
    int rowScore(int row) const { return m_rowScore.at(row - 1); }
    int seconds() const { return m_seconds; }
    int progress() const { return m_progress; }

    // Controls, for tests and screenshots. Rows and positions are 1-based.
    QLabel *term(int row, int position) const { return m_termGrid.at(row - 1).at(position - 1); }
    QLineEdit *answerBox(int row) const { return m_answerBoxes.at(row - 1); }
    QLabel *resultLabel(int row) const { return m_resultLabels.at(row - 1); }
    QLabel *scorePicture(const QString &name) const;
    QLabel *infoLabel() const { return m_infoLabel; }
    QLabel *timeLabel() const { return m_clockLabel; }
    QLabel *percentLabel() const { return m_progressLabel; }
    QComboBox *rangeBox() const { return m_rangeBox; }
    QRadioButton *normalButton() const { return m_normalButton; }
    QRadioButton *hardButton() const { return m_hardButton; }
    QTimer *progressTimer() const { return m_progressTimer; }
    QTimer *clockTimer() const { return m_clockTimer; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void resetGrid();
    void buildGroup();
    void markGroup();
    void layoutScreen();
    void placeRows();
    void placeScorePanel();
    void stopTimers();

    // Main panel, its rows and the score panel.
    QWidget *m_mainPanel = nullptr;
    QWidget *m_toolPanel = nullptr;
    QWidget *m_settingsPanel = nullptr;
    QWidget *m_scorePanel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    std::array<std::array<QLabel *, 8>, 5> m_termGrid{};
    std::array<QLineEdit *, 5> m_answerBoxes{};
    std::array<QLabel *, 5> m_rowMarkers{};
    std::array<QLabel *, 5> m_resultLabels{};
    std::array<QFrame *, 5> m_rowBacks{};
    QLabel *m_middleZero = nullptr, *m_lastZero = nullptr, *m_digitOne = nullptr, *m_digitTwo = nullptr, *m_digitFour = nullptr,
           *m_digitSix = nullptr, *m_digitEight = nullptr, *m_scoreUnderline = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_progressLabel = nullptr;
    QLabel *m_clockLabel = nullptr;

    // Tool column and settings.
    QLabel *m_levelCaption = nullptr;
    QLabel *m_rangeCaption = nullptr;
    QRadioButton *m_normalButton = nullptr;
    QRadioButton *m_hardButton = nullptr;
    QComboBox *m_rangeBox = nullptr;
    QPushButton *m_hintButton = nullptr, *m_judgeButton = nullptr, *m_nextButton = nullptr, *m_exitButton = nullptr;

    QTimer *m_progressTimer = nullptr;
    QTimer *m_clockTimer = nullptr;  // 1 s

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
