/*
 * Keeps one process-wide worksheet state whose reset restores defaults but keeps the paper colour.
 */
#include "WorksheetState.h"

void WorksheetState::resetForShow()
{
    const QColor colour = paperColor;
    *this = WorksheetState();
    paperColor = colour;
}

WorksheetState &WorksheetState::instance()
{
    // Built on the first call; every later call returns this same object.
    static WorksheetState state;
    return state;
}
