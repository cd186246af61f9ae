#pragma once

#include <QList>

#include "FavouriteReview.h"
#include "ScreenWindow.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QuestionPanel;

// 收藏夹题目评测: the review of a handed-in favourites test. Lists every question with the right
// answer, the pupil's answer and an exact mark, shows each as the test reviews do, and removes from
// the favourites the questions now answered right. A long-lived window of its own over the backdrop.
class FavouritesReview : public ScreenWindow
{
    Q_OBJECT

public:
    explicit FavouritesReview(QWidget *parent = nullptr);

    void showHandIn();
    void onReviewItemSelected(QTreeWidgetItem *item);
    void onDeleteClicked();
    void onBackClicked();

    const QList<FavouriteReview::Row> &rows() const { return m_rows; }
    int selectedQuestion() const { return m_selected; }
    QString resultsLine() const;

    QLabel *m_resultsLabel;
    QTreeWidget *m_reviewList;
    QuestionPanel *m_questionPanel;
    QPushButton *m_backButton;
    QPushButton *m_deleteButton;

    // The background of rows marked wrong: red 118, green 175, blue 222.
    static QColor wrongRowColour();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeWindow();
    void sizePanels();

    QList<FavouriteReview::Row> m_rows;
    int m_selected = 0;
    bool m_rightRemoved = false;
};
