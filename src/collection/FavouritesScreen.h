#pragma once

#include "FavouriteQueries.h"
#include "QuestionListScreen.h"

class QAction;
class QComboBox;
class QLabel;
class QProgressBar;
class QTimer;
class Random;

// 收藏夹: the questions kept in the favourites, volume by volume, filtered by unit and section;
// read them with their answers and hints, remove one or all, print them, and test them again on
// the test screen. Long-lived; shown on the main movie's "btn_tmsc".
class FavouritesScreen : public QuestionListScreen
{
    Q_OBJECT

public:
    explicit FavouritesScreen(QWidget *parent = nullptr);

    // Shows the screen for the main movie's command. A favourites test closed without handing in
    // leaves this screen shown out of view while the shared query holds the test's rows; it is
    // then shown afresh, so its list is loaded again and matches the query.
    static void openFromMenu(QObject *screen);

    void onMovieCommand(const QString &command, const QString &args);
    void onProgressTimer();
    void onGradeChanged();
    void onUnitChanged();
    void onSectionChanged();
    void loadFavouritesList();
    void showUnitAndSectionNames(QStringList &texts) const;

    // The pop-up menu's entries.
    void onDeleteTriggered();
    void onHintTriggered();
    void onPrintQuestionsTriggered();
    void onPrintAnswersTriggered();

    FavouriteQueries::Filter filter() const { return m_filter; }
    QString favouritesTitle() const { return m_title; }
    int favouritesCount() const { return m_count; }
    bool isLoading() const { return m_loading; }

    // The favourites test draws its order from here (the program's generator unless a test sets one).
    void setRandom(Random *random) { m_random = random; }

    QComboBox *m_gradeBox;
    QComboBox *m_unitBox;
    QComboBox *m_sectionBox;
    QWidget *m_toolPanel;
    QLabel *m_progressLabel;
    QProgressBar *m_progressBar;
    QTimer *m_progressTimer;
    QAction *m_deleteAction;
    QAction *m_hintAction;
    QAction *m_printQuestionsAction;
    QAction *m_printAnswersAction;

protected:
    void showEvent(QShowEvent *event) override;
    bool handleKey(int key) override;
    void placeControls() override;

private:
    void resetQuestionArea();
    void removeSelected(const QString &args);
    void removeAll();
    void print(bool answers);
    void startTest();
    void setProgress(int value, const QString &text);

    FavouriteQueries::Filter m_filter;
    QString m_title;
    int m_count = 0;
    bool m_loading = false;
    Random *m_random = nullptr;
};
