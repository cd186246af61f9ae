#pragma once

#include <QMainWindow>
#include <QStringList>

class QLabel;
class QTimer;
class QToolBar;
class QToolButton;
class QmlMovie;

// The main window "Qorivo": the toolbar, the menu movie and the status bar. Its movie's
// commands open the screens through the dispatch table; closing it ends the program.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The toolbar buttons in the order they stand: the settings button goes after the quit
    // button on a screen narrower than 1024 pixels.
    static QStringList toolbarOrder(int screenWidth);

    QmlMovie *movie() const { return m_movie; }
    QToolBar *toolbar() const { return m_toolbar; }
    QToolButton *toolButton(const QString &name) const;
    QString statusPanel(int index) const;
    // The movie loaded into the main movie area by the last toolbar press.
    QString currentMenu() const;
    // The 100 ms timer that opens the edition prompt once per run.
    QTimer *editionTimer() const { return m_editionTimer; }
    // False skips the edition prompt (start-up probe).
    void setAskEdition(bool ask) { m_askEdition = ask; }
    // Start-up holds the prompt's timer while it creates the screens after the window shows, so
    // a message box of that time (a missing question bank) never has the prompt under or over it.
    void holdEditionPrompt() { m_editionHeld = true; }
    void releaseEditionPrompt();

public slots:
    void onMovieCommand(const QString &command, const QString &args);
    void showEdition(const QString &editionName);
    void loadMenu(const QString &movieName);
    void openWorksheet();
    void openSettings();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void placeMovie();
    void editionTimerFired();

    QToolBar *m_toolbar = nullptr;
    QWidget *m_movieArea = nullptr;
    QmlMovie *m_movie = nullptr;
    QLabel *m_noticePanel = nullptr;
    QLabel *m_editionPanel = nullptr;
    QTimer *m_editionTimer = nullptr;
    bool m_askEdition = true;
    bool m_editionAsked = false;
    bool m_editionHeld = false;
    QString m_menu;
};
