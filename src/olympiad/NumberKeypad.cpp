/*
 * Builds a small framed keypad panel inside its parent: a green caption bar with a title and a
 * close mark, then a grid of twelve keys with a wide 下一题 key beneath. Each key emits key() with
 * its own caption, and because no key takes the focus, the answer box elsewhere keeps it. The
 * panel filters the events of its caption and close mark itself. A press on the caption starts a
 * drag that moves the panel but keeps it inside the parent, and a release on the close mark hides
 * the panel.
 */
#include "NumberKeypad.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

NumberKeypad::NumberKeypad(QWidget *parent)
    : QFrame(parent)
{
    // The object name anchors the #pnl_find rule, so the frame style applies to this panel and not
    // to its children. WA_StyledBackground lets the sheet paint the background.
    setObjectName(QStringLiteral("pnl_find"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#pnl_find { background: #fffdf5; border: 3px solid #7cc47f; border-radius: 16px; }"
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eefbea, stop:1 #c9efc0);"
        " color: #24462a; border: none; border-radius: 10px; font-size: 18pt; font-weight: bold; }"
        "QPushButton:pressed { background: #a8e39a; }"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(8, 4, 8, 10);
    v->setSpacing(6);

    m_caption = new QWidget(this);
    m_caption->setObjectName(QStringLiteral("Panel3"));
    m_caption->setAttribute(Qt::WA_StyledBackground);
    m_caption->setStyleSheet(QStringLiteral("#Panel3 { background: #7cc47f; border-radius: 10px; }"));
    // The size-all cursor marks the caption as the drag handle that eventFilter serves.
    m_caption->setCursor(Qt::SizeAllCursor);
    auto *bar = new QHBoxLayout(m_caption);
    bar->setContentsMargins(4, 0, 4, 0);
    auto *title = new QLabel(QStringLiteral("  数字键盘"), m_caption);
    title->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold; color: white;"));
    m_close = new QLabel(QStringLiteral("×"), m_caption);
    m_close->setObjectName(QStringLiteral("Label4"));
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setAttribute(Qt::WA_Hover);
    m_close->setStyleSheet(QStringLiteral("#Label4 { font-size: 20pt; font-weight: bold; color: white; padding: 0 6px; }"
                                          "#Label4:hover { color: #e53935; }"));
    bar->addWidget(title, 1);
    bar->addWidget(m_close);
    // Both filters route their events to eventFilter below.
    m_caption->installEventFilter(this);
    m_close->installEventFilter(this);
    v->addWidget(m_caption);

    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    const QStringList captions{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                               QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                               QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("."), QStringLiteral("删除")};
    // Index i lands at row i / 3, column i % 3. Caption 0 at i = 9 goes to row 3, column 0, and 删除
    // at i = 11 goes to row 3, column 2.
    for (int i = 0; i < captions.size(); ++i) {
        auto *b = new QPushButton(captions.at(i), this);
        grid->addWidget(b, i / 3, i % 3);
        m_keys.append(b);
    }
    auto *next = new QPushButton(QStringLiteral("下一题"), this);
    next->setStyleSheet(QStringLiteral("QPushButton { background: #3d9bff; color: white; font-size: 16pt; }"
                                       "QPushButton:pressed { background: #2a7fd6; }"));
    grid->addWidget(next, 4, 0, 1, 3);
    // 下一题 is appended last as index 12, which leaves 删除 at index 11 for the next line to shrink.
    m_keys.append(next);
    m_keys.at(11)->setStyleSheet(QStringLiteral("font-size: 15pt;"));
    v->addLayout(grid);
    // NoFocus keeps the focus in the answer box when a key is clicked. The signal carries the
    // button's current text, so keyButton and the receivers match keys by caption.
    for (QPushButton *b : std::as_const(m_keys)) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setMinimumSize(58, 44);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, b] { emit key(b->text()); });
    }
    adjustSize();
}

// Returns the first button whose caption matches exactly, or nullptr.
QPushButton *NumberKeypad::keyButton(const QString &caption) const
{
    for (QPushButton *b : m_keys)
        if (b->text() == caption)
            return b;
    return nullptr;
}

bool NumberKeypad::eventFilter(QObject *watched, QEvent *event)
{
    // A release on the mark hides the panel and is consumed.
    if (watched == m_close && event->type() == QEvent::MouseButtonRelease) {
        hide();
        return true;
    }
    if (watched == m_caption) {
        // The cast is used only in the three mouse cases below; other event types reach default
        // without reading it.
        auto *e = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // Only the left button arms the drag. Every press records the pointer's global
            // position minus the panel's position, so later moves keep that offset.
            m_dragging = e->button() == Qt::LeftButton;
            m_grab = e->globalPosition().toPoint() - pos();
            return true;
        case QEvent::MouseMove:
            if (m_dragging && parentWidget()) {
                QPoint to = e->globalPosition().toPoint() - m_grab;
                // The new spot is clamped to the parent's rectangle: with a parent 1000 wide and a
                // panel 300 wide, x stays within 0..700. qMax(0, …) keeps the bound from going
                // negative when the panel is larger than the parent, which pins the panel to the
                // edge.
                to.setX(qBound(0, to.x(), qMax(0, parentWidget()->width() - width())));
                to.setY(qBound(0, to.y(), qMax(0, parentWidget()->height() - height())));
                move(to);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // A release of any button ends the drag.
            m_dragging = false;
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}
