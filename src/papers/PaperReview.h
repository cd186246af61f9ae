#pragma once

#include <QColor>

#include "AnswerMarking.h"
#include "ScreenWindow.h"

class Dataset;
class QFrame;
class QMenu;
class QTreeWidget;
class QmlMovie;
class QuestionPanel;

// The review of a handed-in section paper or final test: marks the answers, stores the result,
// shows the score and every question with the correct and the pupil's answer. Wrong questions
// can be kept in the favourites, a question's hint read, the stored result cleared.
class PaperReview : public ScreenWindow
{
    Q_OBJECT

public:
    explicit PaperReview(QWidget *parent = nullptr);

    // The list's columns.
    enum Column { ColNumber, ColText, ColAnswer, ColYours, ColMark, ColPoints, ColA, ColB, ColC, ColD, ColType, ColumnCount };
    static QColor wrongRowColour() { return QColor(118, 175, 222); }

    void onMovieCommand(const QString &command, const QString &args);
    // Keeps the selected question; `fromMenu` picks the menu's wording of the message.
    void keepSelected(bool fromMenu);
    void keepAllWrong();
    void showHint();
    void clearRecord();
    void printPaper();
    void openChart();

    int selectedNumber() const { return m_selected; }
    const AnswerMarking::MarkedPaper &marked() const { return m_marked; }

    QmlMovie *m_movie;
    QFrame *m_reviewPanel;
    QTreeWidget *m_reviewList;
    QuestionPanel *m_questionPanel;
    QMenu *m_popupMenu;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Dataset *questions() const;
    void placeControls();
    void markAndList();
    void storeResult();
    void showRow(int index);
    bool isWholeSection() const;

    AnswerMarking::MarkedPaper m_marked;
    int m_selected = 0;
    int m_score = 0;
};
