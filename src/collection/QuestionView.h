#pragma once

#include <QImage>
#include <QWidget>

class QFrame;
class QLabel;
class QTextEdit;

// The question area of the favourites and search screens: the question text `m_questionText`, the
// picture `m_pictureLabel` at its right behind a 2-pixel splitter, the full-size pop-up `m_picturePopup`/`m_popupPicture` that
// shows while the mouse is over a shrunk picture, and below them the answer panel with `m_answerLabel`,
// closed (height 0) until the answer is asked for.
class QuestionView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int answerPanelHeight = 74;

    explicit QuestionView(QWidget *parent = nullptr);

    // Hides the pop-up and the picture, puts "答案区" into m_answerLabel and closes the answer panel.
    void reset();
    void setQuestionText(const QString &text);
    QString questionText() const;

    // The picture rule: a box as wide as the picture + 2, but 700 for pictures 700 or wider,
    // stretched when the picture is 336 or taller; a null picture hides the box and the splitter.
    void setPicture(const QImage &picture);
    void hidePicture();
    int pictureBoxWidth() const;
    bool pictureShrunk() const;
    bool popupVisible() const;

    // The type size of the question and the answer, in pixels.
    void setTextPixelSize(int pixels);

    void setAnswerText(const QString &text);
    QString answerText() const;
    // The answer panel opens 74 pixels high (more when the type is larger than usual).
    void openAnswerPanel();
    void closeAnswerPanel();
    bool answerPanelOpen() const;

    QTextEdit *m_questionText;
    QFrame *m_pictureSplitter;
    QLabel *m_pictureLabel;
    QFrame *m_picturePopup;
    QLabel *m_popupPicture;
    QFrame *m_answerPanel;
    QLabel *m_answerLabel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePicture();
    void placePopup();

    QWidget *m_topicRow;
    QImage m_picture;
    int m_boxWidth = 0;
    bool m_stretch = false;
    int m_textPixels = 22;
};
