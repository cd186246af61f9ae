#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>

#include <optional>

#include "QuestionPresentation.h"

class FractionView;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QToolButton;

// One answer option: the fixed letter label (56 pixels wide) and a word-wrapped radio option.
// The option under the mouse is drawn blue; a checked option is highlighted.
class OptionRow : public QFrame
{
    Q_OBJECT

public:
    OptionRow(const QString &letter, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setOptionEnabled(bool enabled);
    bool isOptionEnabled() const { return m_enabled; }
    void setCentred(bool centred);
    void setOptionFont(const QFont &font);
    bool isHot() const { return m_hot; }

    QLabel *letterLabel() const { return m_letter; }
    QLabel *optionLabel() const { return m_option; }

signals:
    void chosen();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void restyle();
    // Shrinks the option's font until its lines fit the row's height (tall fractions).
    void fitText();

    QFont m_font;
    QLabel *m_letter = nullptr;
    QLabel *m_option = nullptr;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_hot = false;
};

// The question panel shared by the test screen and the two reviews: the question text
// `m_questionText`, the picture box `m_pictureLabel` with its splitter `m_pictureSplitter`, the score
// line `m_scoreLine`, and the answer area `m_answerArea` with the option panels, the true/false panel
// and the fill-in panel.
class QuestionPanel : public QFrame
{
    Q_OBJECT

public:
    using Kind = QuestionPresentation::Kind;
    using Question = QuestionPresentation::Question;

    explicit QuestionPanel(QuestionPresentation::Variant variant, QWidget *parent = nullptr);

    QuestionPresentation::Variant variant() const { return m_variant; }

    // Question text and option font sizes (points); the compact layout suits windows lower than
    // 800 pixels.
    void setFontSizes(int questionSize, int optionSize);
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }

    // Clears everything: picture, panels, score line, choices, the text box.
    void reset();
    // The test form: the pupil's stored answer is put into the answer area.
    void showQuestion(const Question &question, const QImage &picture, const QString &stored);
    // The review form: the correct answer is shown, the rest disabled.
    void showReview(const Question &question, const QImage &picture);
    // The text only, as after a failure to read the row.
    void hidePicture();

    Kind kind() const { return m_kind; }
    int shownOptionCount() const { return m_optionCount; }

    // The answer the area holds, as CaptureAnswer reads it: the fill-in box (canonical form), else
    // the true/false choice, else the options; nullopt when no answer area is visible.
    std::optional<QString> captureAnswer() const;

    void setScoreLine(const QString &text);
    void setScoreLineVisible(bool visible);

    // The height of the answer area; the rest goes to the question.
    void setAnswerAreaHeight(int height);
    int answerAreaHeight() const { return m_answerHeight; }

    // Places the panels of the current kind in the answer area again (after a resize).
    void layoutAnswerArea();

    // Controls (names as the screens know them).
    QScrollArea *m_textArea = nullptr;
    QLabel *m_questionText = nullptr;
    QLabel *m_scoreLine = nullptr;
    QFrame *m_pictureSplitter = nullptr;
    QLabel *m_pictureLabel = nullptr;
    QLabel *m_magnifier = nullptr;  // review form: the picture at natural size while the mouse is over a shrunk box
    QWidget *m_answerArea = nullptr;
    OptionRow *m_optionA = nullptr;
    OptionRow *m_optionB = nullptr;
    OptionRow *m_optionC = nullptr;
    OptionRow *m_optionD = nullptr;
    QFrame *m_trueFalsePanel = nullptr;
    OptionRow *m_tickRow = nullptr;
    OptionRow *m_crossRow = nullptr;
    QFrame *m_fillInPanel = nullptr;
    QLabel *m_fillInLabel = nullptr;
    QLabel *m_blankHint = nullptr;   // shown under a question with two or more blanks
    QPlainTextEdit *m_answerBox = nullptr;
    QToolButton *m_clearButton = nullptr;
    QToolButton *m_infoButton = nullptr;
    QTableWidget *m_characterGrid = nullptr;
    QToolButton *m_handwritingButton = nullptr;
    // Test form, fraction answers: 分数 opens the fraction entry over the character grid, where
    // the pupil writes an optional whole number, the numerator over the denominator, and 填入
    // writes it into the text box ("9/28", "3又1/2").
    QToolButton *m_fractionButton = nullptr;
    QFrame *m_fractionPanel = nullptr;
    QLineEdit *m_wholeEdit = nullptr;
    QLineEdit *m_numeratorEdit = nullptr;
    QLineEdit *m_denominatorEdit = nullptr;
    QToolButton *m_fractionOkButton = nullptr;
    QToolButton *m_fractionCloseButton = nullptr;
    // Review form: a fraction answer drawn as a fraction in place of the text box.
    FractionView *m_answerView = nullptr;

    bool isFractionAnswer() const { return m_fractionAnswer; }
    void showFractionEntry(bool shown);
    // Writes the fraction entry into the text box at the caret; false (nothing written) while the
    // numerator or the denominator is missing or the denominator is 0.
    bool insertFraction();

    OptionRow *option(int index) const;
    // The character grid's cell texts, row by row.
    static QStringList gridCharacters();
    // A grid cell's text replaces the selection of the text box at the caret.
    void insertGridText(const QString &text);

signals:
    void questionDoubleClicked();
    void infoRequested();
    void handwritingRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void relayout();
    // Resets the panel, takes the question's text, score line and picture, and decides its kind;
    // returns the cleaned option texts.
    QStringList beginQuestion(const Question &question, const QImage &picture);
    void placePicture();
    void hideAnswerPanels();
    void choose(int index);
    void chooseJudge(bool right);
    void layoutFillInPanel();
    QSize fillInSize() const;

    QuestionPresentation::Variant m_variant = QuestionPresentation::Variant::Test;
    Kind m_kind = Kind::None;
    int m_optionCount = 0;
    QImage m_picture;
    QuestionPresentation::PictureBox m_box;
    bool m_compact = false;
    int m_answerHeight = 160;
    int m_optionFontSize = 20;
    bool m_fractionAnswer = false;
};
