#pragma once

#include <QString>

#include "DrillExercise.h"
#include "ScreenWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class Random;

// 疯狂算术: one mental-arithmetic exercise at a time against a running progress bar. The pupil
// picks a range and a difficulty, types the number for the blank, and the screen marks it,
// counts done, right and wrong exercises and plays a sound. When the bar runs full the
// exercise is marked with whatever has been typed.
class SpeedDrillScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit SpeedDrillScreen(QWidget *parent = nullptr);

    // Handlers.
    void prepareForShow();
    void onNextClicked();
    void onLevelClicked();
    void onRangeChanged();
    void onRangeChosen();
    void onOkClicked();
    void onJudgeClicked();
    void onAnswerKey(int key);
    void judgeAnswer();
    void onHintClicked();
    void onKeyClicked(const QString &caption);
    void onClearClicked();
    void onProgressTimer();
    void onClockTimer();
    // The short pause after a right answer given with "确定", then the next exercise.
    void onNextTimer();
    void onExitClicked();

    // The generator the screen draws from (the program's by default).
    void setRandom(Random *random);

    // What the screen holds for the current exercise.
    const DrillExercise &exercise() const { return m_exercise; }
    QString currentHint() const { return m_hint; }
    int seconds() const { return m_seconds; }
    bool marked() const;
    int difficulty() const;
    // The last generator drawn: unit name and number.
    QString lastUnit() const { return m_lastUnit; }
    int lastGenerator() const { return m_lastGenerator; }

    // Controls (public, so tests reach them).
    QComboBox *m_rangeBox;
    QRadioButton *m_normalButton;
    QRadioButton *m_hardButton;
    QLabel *m_countLabel;
    QLabel *m_rightLabel;
    QLabel *m_wrongLabel;
    QLabel *m_clockLabel;
    QLabel *m_progressLabel;
    QProgressBar *m_progressBar;
    QLabel *m_questionLabel;
    QLineEdit *m_answerBox;
    QPushButton *m_okButton;
    QLabel *m_verdictPicture;
    QPushButton *m_hintButton;
    QPushButton *m_judgeButton;
    QPushButton *m_nextButton;
    QPushButton *m_exitButton;
    QPushButton *m_clearButton;
    QList<QPushButton *> m_keypad;
    QTimer *m_progressTimer;
    QTimer *m_clockTimer;
    QTimer *m_nextTimer;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void resizeControls();
    void stopClock();
    void addOne(QLabel *counter);
    void showMark(bool right);
    void showAnswerMessage();
    void showTopic();
    void fitTopicFont();

    QLabel *m_title;
    QLabel *m_rangeCaption;
    QLabel *m_levelCaption;
    QLabel *m_countCaption;
    QLabel *m_limitCaption;
    QLabel *m_rightCaption;
    QLabel *m_wrongCaption;
    QWidget *m_choicePanel;
    QLabel *m_arrow;

    Random *m_random;
    DrillExercise m_exercise;
    QString m_hint;
    int m_seconds = 0;
    int m_topicPixels = 56;
    QString m_lastUnit;
    int m_lastGenerator = 0;
    // A range chosen by the pupil is drawn once, though both the change and the click report it.
    int m_draws = 0;
    int m_drawnOnChange = -1;
};
