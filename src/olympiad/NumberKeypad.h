#pragma once

#include <QFrame>
#include <QList>
#include <QPoint>

class QLabel;
class QPushButton;

// The floating number keypad "  数字键盘": keys 1..9, 0, ".", "删除", "下一题"; dragged by its
// caption bar, closed with "×" (red under the mouse). It never takes the focus: key() reports the
// key's caption and the screen types it into the focused answer box.
class NumberKeypad : public QFrame
{
    Q_OBJECT

public:
    explicit NumberKeypad(QWidget *parent);

    QPushButton *keyButton(const QString &caption) const;
    QLabel *closeMark() const { return m_close; }

signals:
    void key(const QString &caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_caption = nullptr;
    QLabel *m_close = nullptr;
    QList<QPushButton *> m_keys;
    QPoint m_grab;
    bool m_dragging = false;
};
