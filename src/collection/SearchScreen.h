#pragma once

#include "QuestionListScreen.h"

class QAction;
class QComboBox;

// 题目查找: finds the questions of one volume whose question or answer contains a text, shows each
// with its answer, hint and place in the textbook, keeps it in the favourites and prints the
// results. Long-lived; shown on the main movie's "btn_tmcz".
class SearchScreen : public QuestionListScreen
{
    Q_OBJECT

public:
    explicit SearchScreen(QWidget *parent = nullptr);

    void onMovieCommand(const QString &command, const QString &args);
    // Enter in the search box: searches unless the text is blank.
    void onSearchEntered();

    void onFavouriteTriggered();
    void onHintTriggered();
    void onLocationTriggered();

    QString searchText() const { return m_search; }
    QString resultTitle() const { return m_title; }
    int resultCount() const;

    QComboBox *m_gradeBox;
    QComboBox *m_searchBox;
    QAction *m_favouriteAction;
    QAction *m_hintAction;
    QAction *m_locationAction;

protected:
    void showEvent(QShowEvent *event) override;
    bool handleKey(int key) override;
    void placeControls() override;

private:
    void search();
    void addToFavourites();
    void print();
    void clearResults();

    QString m_search;
    QString m_title;
    int m_volume = 1;  // the volume of the results shown
};
