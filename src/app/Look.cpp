/*
 * Builds the style sheet text for the program's drop-down lists.
 */
#include "Look.h"

QString Look::comboStyle(int fontPx, const QString &border)
{
    // A fontPx of 0 or less leaves both the font rule and the minimum height rule empty. A fontPx
    // of 18 gives font-size: 18px and min-height: 32px.
    const QString font = fontPx > 0 ? QStringLiteral("font-size: %1px;").arg(fontPx) : QString();
    const QString height = fontPx > 0 ? QStringLiteral("min-height: %1px;").arg(fontPx + 14) : QString();
    // %1 appears twice, so the font also applies to the open list. %3 is the height and goes only
    // on the closed box.
    return QStringLiteral(
               "QComboBox { %1 %3 background: white; color: #2d3a4a; border: 2px solid %2;"
               " border-radius: 8px; padding: 4px 8px; }"
               "QComboBox:hover { border-color: #ffa63d; }"
               "QComboBox:disabled { color: #9aa7b4; background: #eef2f5; }"
               "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 32px;"
               " border: none; }"
               "QComboBox::down-arrow { image: url(:/look/arrow-down.png); width: 22px; height: 22px; }"
               "QComboBox QAbstractItemView { %1 background: white; color: #2d3a4a;"
               " selection-background-color: #ffd23f; selection-color: #2d3a4a; outline: none; }")
        .arg(font, border, height);
}
