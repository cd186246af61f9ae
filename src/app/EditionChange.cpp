/*
 * Keeps one replaceable listener in a function-local static; notify hands it the bank code, or
 * returns true when none is set.
 */
#include "EditionChange.h"

namespace {
EditionChange::Listener &listener()
{
    static EditionChange::Listener l;
    return l;
}
}

void EditionChange::setListener(Listener l)
{
    listener() = std::move(l);
}

bool EditionChange::notify(const QString &tiku)
{
    return listener() ? listener()(tiku) : true;
}
