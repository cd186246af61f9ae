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

    void FlashbgFSCommand(const QString &command, const QString &args);
    void Timer1Timer();
    void cmbgradeClick();
    void cmbchapterClick();
    void cmbsectionClick();
    void LoadFavouritesList();

    // The pop-up menu's entries.
    void miDeleteClick();
    void miHintClick();
    void miPrintQuestionsClick();
    void miPrintAnswersClick();

    FavouriteQueries::Filter filter() const { return m_filter; }
    QString favouritesTitle() const { return m_title; }
    int favouritesCount() const { return m_count; }
    bool isLoading() const { return m_loading; }

    // The favourites test draws its order from here (the program's generator unless a test sets one).
    void setRandom(Random *random) { m_random = random; }

    QComboBox *cmbgrade;
    QComboBox *cmbchapter;
    QComboBox *cmbsection;
    QWidget *pnltool;
    QLabel *lblper;
    QProgressBar *pbper;
    QTimer *Timer1;
    QAction *miDelete;
    QAction *miHint;
    QAction *miPrintQuestions;
    QAction *miPrintAnswers;

protected:
    void showEvent(QShowEvent *event) override;
    bool FormKeyDown(int key) override;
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
