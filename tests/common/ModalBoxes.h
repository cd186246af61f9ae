#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace testsupport {

// Answers the real modal message boxes of a test, one after another: while it lives it watches
// for a modal QMessageBox, keeps its title and text, and clicks the next button of `presses` with
// the mouse (Ok when the list is used up).
class ModalBoxCloser
{
public:
    explicit ModalBoxCloser(QList<QMessageBox::StandardButton> presses = {})
        : m_presses(std::move(presses))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start();
    }

    QStringList titles;
    QStringList texts;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_last)
            return;
        m_last = box;
        titles << box->windowTitle();
        texts << box->text();
        const QMessageBox::StandardButton which = m_presses.isEmpty() ? QMessageBox::Ok : m_presses.takeFirst();
        QAbstractButton *button = box->button(which);
        if (!button)
            button = box->buttons().value(0);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
    }

    QList<QMessageBox::StandardButton> m_presses;
    QPointer<QMessageBox> m_last;
    QTimer m_timer;
};

}
