#pragma once

#include <QEvent>
#include <QObject>

#include <functional>

// An event filter that runs `action` once, right after the watched widget has painted for the
// first time (the paint itself first, so a time taken in `action` includes it).
class FirstPaint : public QObject
{
public:
    FirstPaint(QObject *parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_action)
            return QObject::eventFilter(watched, event);
        const std::function<void()> action = std::move(m_action);
        m_action = nullptr;
        watched->event(event);
        action();
        return true;
    }

private:
    std::function<void()> m_action;
};
