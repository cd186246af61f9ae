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
    QCheckBox *cbjiafa = nullptr;
    QCheckBox *cbjianfa = nullptr;
    QCheckBox *cbchengfa = nullptr;
    QCheckBox *cbchufa = nullptr;
    QCheckBox *cbkuohao = nullptr;
    QCheckBox *chkdbys = nullptr;
    QComboBox *cmbyunsuan = nullptr;
    QComboBox *cmbdeshu = nullptr;
    QComboBox *cmbshuliang = nullptr;
    QPushButton *btntool_1 = nullptr;   // 出题
    QPushButton *btntool_2 = nullptr;   // 交卷
    QPushButton *btntool_3 = nullptr;   // 保存
    QPushButton *btntool_4 = nullptr;   // 打印
    QPushButton *btntool_5 = nullptr;   // 设置
    QPushButton *btntool_6 = nullptr;   // 退出
    QPushButton *btninfo = nullptr;
    QPushButton *CnSpeedButton1 = nullptr;
    QLabel *lbltime = nullptr;

    // The paper.
    QScrollArea *sbox = nullptr;
    QWidget *paperArea = nullptr;       // what sbox scrolls
    QLabel *lblName = nullptr;
    QLabel *lblminxi = nullptr;
    QLabel *lblFirst = nullptr;
    QLabel *lblsecond = nullptr;
    QLabel *lbl_height = nullptr;
    QLabel *lblper = nullptr;
    QProgressBar *pbper = nullptr;
    QList<QLabel *> questionLabels;
    QList<QLineEdit *> answerBoxes;
    QList<QLabel *> markLabels;

    // The number keypad.
    QFrame *pnl_find = nullptr;
    QList<QPushButton *> digitKeys;     // btn0 .. btn9
    QPushButton *btnpoint = nullptr;
    QPushButton *btnclear = nullptr;
    QPushButton *btnnext = nullptr;
    QLabel *Label4 = nullptr;

    QTimer *Timer1 = nullptr;

    // Handlers.
    void btntool_1Click();   // compose a paper
    void btntool_2Click();   // hand in
    void btntool_3Click();   // save
    void btntool_4Click();   // print
    void btntool_5Click();   // header settings
    void btntool_6Click();   // close
    void btninfoClick();
    void cbjiafaClick();     // the single-step rule, for every operation and bracket box
    void cmbyunsuanClick();  // refill the result-range list
    void btn0Click(QPushButton *key);
    void CnSpeedButton1Click();
    void Timer1Timer();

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
    void formShow();
    void setupMeasuringFont();
    void layoutRows();
    void placeKeypad();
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
    int m_seconds = 0;
    int m_columnWidth = 0;
    int m_columnGap = 50;
    double m_fullWidth = 18;
    int m_lineHeight = 26;
    Random *m_random = nullptr;
    std::function<QString(QWidget *)> m_chooseSaveFile;
};
