#pragma once

#include <QList>
#include <QPoint>

#include <array>

#include "PictureArchive.h"
#include "ScreenWindow.h"
#include "SortingRules.h"

class QLabel;
class QTimer;
class QmlMovie;

// 超级排序: four cards in the lower row are dragged into four slots so that they run from the left
// label's quality to the right label's, then checked. The movie draws the clock, counters,
// prompt and buttons; the slots and cards are ours.
class SortingScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit SortingScreen(QWidget *parent = nullptr);

    void FlashbgFSCommand(const QString &command, const QString &args);
    void FormShow();
    void newTask();
    void btnkeyClick();
    void btnnextClick();
    void btnexitClick();
    void Timer1Timer();
    void Timer2Timer();

    // Dragging card k (0..3): press, follow, release; positions in the play area's coordinates.
    void spic1MouseDown(int card, QPoint at);
    void dragMove(QPoint at);
    void dragRelease();

    // Shows a given task as the current one (the screen's own draw goes through here too).
    void presentTask(const sorting::Task &task);

    const sorting::Task &task() const { return m_task; }
    const sorting::Board &board() const { return m_board; }
    int seconds() const { return m_seconds; }

    QmlMovie *movie() const { return flashbg; }
    QWidget *playArea() const { return pnlplay; }
    QWidget *card(int k) const { return m_cards.at(k); }         // pnl1 .. pnl4
    QWidget *slotFrame(int s) const { return m_slotFrames.at(s); }  // skeyspic1 .. skeyspic4
    QLabel *verdictPicture() const { return imgpd; }
    QLabel *leftLabel() const { return lblzc; }
    QLabel *rightLabel() const { return lblyc; }
    QTimer *nextTimer() const { return Timer1; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutScreen();
    void placeCards();
    void paintCard(int k);
    void setCounter(const QString &name, int value);

    QmlMovie *flashbg = nullptr;
    QWidget *pnlplay = nullptr;
    QList<QWidget *> m_cards;
    QList<QLabel *> m_cardTexts;     // Label1 .. Label4
    QList<QLabel *> m_cardPictures;  // pic1 .. pic4
    QList<QWidget *> m_slotFrames;
    QLabel *lblzc = nullptr, *lblyc = nullptr;
    QLabel *imgpd = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr;

    PictureArchive m_archive;
    sorting::Task m_task;
    sorting::Board m_board;
    QPixmap m_picture;
    std::array<int, 4> m_slotLefts{};
    std::array<int, 4> m_homeLefts{};
    int m_slotTop = 0, m_homeTop = 0, m_side = 100;
    int m_dragging = -1;
    QPoint m_grab;
    int m_count = 0, m_right = 0, m_wrong = 0, m_seconds = 0;
};
