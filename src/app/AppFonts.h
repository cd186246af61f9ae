#pragma once

#include <QString>

// The program's fonts: "宋体", "黑体" and "仿宋_GB2312" map to the installed CJK fonts, and the
// application font is a clear CJK sans.
class AppFonts
{
public:
    static void install();
    static QString sans();   // family for 黑体-like text
    static QString serif();  // family for 宋体-like text
};
