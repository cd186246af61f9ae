#pragma once

#include <QColor>
#include <QString>

// The worksheet's state shared by the worksheet screen and its header settings dialog. It lives
// in memory only; the screen resets it (all but the colour) each time it is shown.
struct WorksheetState
{
    QString headerMask = QStringLiteral("7");    // decimal: 1 班级 + 2 姓名 + 4 得分 + 8 时间
    bool showClass = true;
    bool showName = true;
    bool showScore = true;
    bool showTime = false;
    bool showNumbers = true;
    QString paperTitle = QStringLiteral("试卷题目");  // the generated title of the last paper
    QColor paperColor = defaultColor();
    int questionCount = 0;
    QString answerKey;

    static QColor defaultColor() { return QColor(197, 245, 227); }   // Windows colour 14939589
    int mask() const { return headerMask.toInt(); }
    // Everything but the colour back to its value on showing the screen.
    void resetForShow();

    static WorksheetState &instance();
};
