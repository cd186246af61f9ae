#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

#include "ScreenWindow.h"
#include "WorksheetPaper.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class Random;

// The worksheet screen "智能出题": choose operations, operand range, result range and number
// of questions; compose a paper of random questions, answer it against the clock, hand it in
// to have it marked, save it as a rich-text document or print it. Created for each use and
// freed on close.
class WorksheetScreen : public ScreenWindow
{
    Q_OBJECT

public:
    WorksheetScreen();
    ~WorksheetScreen() override;

    // The worksheet that is open, for the header settings dialog; nullptr when none.
    static WorksheetScreen *current();

    // Operations and options.
    QCheckBox *m_additionBox = nullptr;
    QCheckBox *m_subtractionBox = nullptr;
    QCheckBox *m_multiplicationBox = nullptr;
    QCheckBox *m_divisionBox = nullptr;
    QCheckBox *m_bracketsBox = nullptr;
    QCheckBox *m_singleStepBox = nullptr;
    QComboBox *m_rangeBox = nullptr;
    QComboBox *m_resultRangeBox = nullptr;
    QComboBox *m_countBox = nullptr;
    QPushButton *m_composeButton = nullptr;  // 出题
    QPushButton *m_handInButton = nullptr;  // 交卷
    QPushButton *m_saveButton = nullptr;  // 保存
    QPushButton *m_printButton = nullptr;  // 打印
    QPushButton *m_settingsButton = nullptr;  // 设置
    QPushButton *m_closeButton = nullptr;  // 退出
    QPushButton *m_infoButton = nullptr;
    QPushButton *m_keypadButton = nullptr;
    QLabel *m_clockLabel = nullptr;

    // The paper.
    QScrollArea *m_paperScroll = nullptr;
    QWidget *m_paperArea = nullptr;  // what m_paperScroll scrolls
    QLabel *m_titleLabel = nullptr;
    QLabel *m_headerLabel = nullptr;
    QLabel *m_firstSectionLabel = nullptr;
    QLabel *m_secondSectionLabel = nullptr;
    QLabel *m_measuringLabel = nullptr;
    QLabel *m_progressLabel = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QList<QLabel *> m_questionLabels;
    QList<QLineEdit *> m_answerBoxes;
    QList<QLabel *> m_markLabels;

    // The number keypad.
    QFrame *m_keypad = nullptr;
    // A strip at the paper's right kept free for the keypad while it is shown, so that it never
    // covers a question.
    QWidget *m_keypadDock = nullptr;
    bool m_keypadMoved = false;   // dragged away from its strip by the pupil
    QList<QPushButton *> m_digitKeys;   // btn0 .. btn9
    QPushButton *m_pointKey = nullptr;
    QPushButton *m_deleteKey = nullptr;
    QPushButton *m_nextKey = nullptr;
    QLabel *m_closeKeypadLabel = nullptr;

    QTimer *m_clockTimer = nullptr;

    // Handlers.
    void onComposeClicked();
    void onHandInClicked();
    void onSaveClicked();
    void onPrintClicked();
    void onSettingsClicked();  // the header settings
    void onCloseClicked();
    void onInfoClicked();
    void onOperationClicked();  // the single-step rule, for every operation and bracket box
    void onRangeChanged();      // refill the result-range list
    void onKeyClicked(QPushButton *key);
    void onKeypadClicked();
    void onClockTimer();

    // What the paper holds.
    bool paperShown() const { return m_paperShown; }
    int clockSeconds() const { return m_seconds; }
    const worksheet::WorksheetPaper &paper() const { return m_paper; }
    const QStringList &saveCopy() const { return m_saveCopy; }
    const QList<QStringList> &printRows() const { return m_paper.printRows; }
    WorksheetChoices choices() const;
    qint64 answerOf(int row) const;    // the answer the question label of a row carries
    int fullWidth() const;             // W: one full-width character of the question font
    int columnWidth() const { return m_columnWidth; }
    int columnGap() const { return m_columnGap; }

    // Used by the header settings dialog.
    QString titleLine() const;
    void setTitleLine(const QString &title);
    void setHeaderLine(const QString &header);
    void applyPaperColor();

    // Writes the save copy as RTF; false (after telling the user) when the file cannot be written.
    bool saveTo(const QString &path);
    // Asks for the file name to save to; tests replace the dialog.
    void setSaveFileChooser(std::function<QString(QWidget *)> chooser) { m_chooseSaveFile = std::move(chooser); }
    // The generator the questions are drawn from (the program's own by default).
    void setRandom(Random *random) { m_random = random; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolPanel(QWidget *panel);
    void buildPaper();
    void buildKeypad();
    void prepareForShow();
    void setupMeasuringFont();
    void layoutRows();
    void placeKeypad();
    // Shows or hides the keypad with its strip, laying the questions out again beside it.
    void setKeypadShown(bool shown);
    int keypadDockWidth() const;
    void showProgress(int i, int count);
    void focusNextAnswer(int row);

    static QPointer<WorksheetScreen> s_current;

    QWidget *m_toolPanel = nullptr;
    QLabel *m_welcome = nullptr;
    QWidget *m_keypadCaption = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;

    worksheet::WorksheetPaper m_paper;
    QStringList m_saveCopy;
    QList<qint64> m_answers;       // the answer each question label carries
    bool m_paperShown = false;
    QColor m_appliedPaperColor;   // the paper colour the styles were last made for
    int m_seconds = 0;
    int m_columnWidth = 0;
    int m_columnGap = 50;
    double m_fullWidth = 18;
    int m_lineHeight = 26;
    Random *m_random = nullptr;
    std::function<QString(QWidget *)> m_chooseSaveFile;
};
