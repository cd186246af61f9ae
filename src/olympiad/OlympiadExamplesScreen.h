#pragma once

#include <QPixmap>
#include <QStringList>

#include "ScreenWindow.h"

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

// The worked-examples screen "<grade>年级奥数精品例题": the grade's lesson list on the left and the
// chosen lesson's picture, a worked example written out as on a blackboard, in a scrolling
// area. Only the first three lessons of a grade open. Created for each use and freed on close.
class OlympiadExamplesScreen : public ScreenWindow
{
    Q_OBJECT

public:
    OlympiadExamplesScreen();

    QLabel *lbltitle = nullptr;
    QListWidget *lbtopic = nullptr;
    QScrollArea *ScrollBox1 = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *btnpre = nullptr;    // 上一讲
    QPushButton *btnnext = nullptr;   // 下一讲
    QPushButton *btnexit = nullptr;

    // Handlers.
    void lbtopicClick(int index);
    void btnpreClick();
    void btnnextClick();

    QString bookDir() const { return m_bookDir; }
    int shownLesson() const { return m_shown; }  // 0-based; -1 before any picture was shown

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void formShow();
    void showLesson(int index);
    void fitPicture();
    QString caption() const;

    QString m_bookDir;
    QPixmap m_picture;   // the lesson picture as drawn; shown no larger, smaller to fit the area
    int m_shown = -1;
    bool m_shownOnce = false;
    bool m_selecting = false;
};
