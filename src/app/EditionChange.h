#pragma once

#include <QString>

#include <functional>

// The edition-changed notification of the edition prompt. The data module listens and reopens
// the question bank; the prompt stays open when that fails.
class EditionChange
{
public:
    using Listener = std::function<bool(const QString &tiku)>;
    static void setListener(Listener listener);
    // True when the listener reopened the bank, or when nothing listens.
    static bool notify(const QString &tiku);
};
