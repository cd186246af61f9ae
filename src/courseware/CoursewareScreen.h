#pragma once

#include <QPointer>
#include <QRect>

#include "ScreenWindow.h"

class PlaylistBox;
class QLabel;
class QPushButton;
class QmlMovie;

// 同步课件: the lessons of the chosen edition and volume, one after another. The background
// movie gives the frame and the buttons; the playlist opens at the window's left edge; each
// lesson plays in its own movie player laid over the frame, and a double-click maximises it.
class CoursewareScreen : public ScreenWindow
{
    Q_OBJECT

public:
    explicit CoursewareScreen(QWidget *parent = nullptr);
    ~CoursewareScreen() override;

    // Handlers, named after what raises them.
    void FormShow();
    void FlashbgFSCommand(const QString &command, const QString &args);
    void Getrec(const QString &key);
    void lbListItemClick(int index);
    void btnnotfullClick();
    void choiceBook(const QString &args);
    void loadList();
    void playEntry(int index);
    void maximiseLesson();

    int volume() const { return m_volume; }
    bool rememberOn() const { return m_remember; }
    int currentIndex() const { return m_index; }
    bool listOpened() const { return m_listOpened; }
    bool lessonMaximised() const;
    QString boxTitle() const;

    // Controls, for tests and screenshots.
    QmlMovie *flashbg = nullptr;
    PlaylistBox *lbList = nullptr;
    QLabel *pnl_title = nullptr;
    QPushButton *btnnotfull = nullptr;
    QmlMovie *lessonPlayer() const;
    // Where the lesson player stands when not maximised.
    QRect lessonStageRect() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString code() const;
    void writeVolume();
    void placePlayer();
    void placeTitle();
    void raiseTitle();
    void showList(bool focus);
    void placeList();
    bool isOver(QObject *watched, QWidget *control) const;

    QPointer<QmlMovie> m_player;
    int m_volume = 1;
    bool m_remember = false;
    int m_index = 1;
    bool m_listOpened = false;
    bool m_filterInstalled = false;
    QRect m_savedBounds;
};
