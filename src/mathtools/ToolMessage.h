#pragma once

#include <QString>

// A warning a tool answers bad entries with: the box's title and its text ("\r" breaks lines as
// the message boxes show them, here already "\n").
struct ToolMessage
{
    QString title;
    QString text;
    bool isEmpty() const { return text.isEmpty(); }
};
