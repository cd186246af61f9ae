#include "WorksheetRtf.h"

namespace {
void appendText(QByteArray &out, const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += static_cast<char>(u);
        } else {
            // \uN takes a signed 16-bit number; "?" is what a reader without Unicode shows.
            out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + '?';
        }
    }
}
}

QByteArray worksheetRtf(const QStringList &saveCopy)
{
    QByteArray out;
    // The font is 宋体 (its GBK name in the font table), with the body at 14 points.
    out += "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052"
           "{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\r\n"
           "{\\*\\generator Qorivo;}\\viewkind4\\uc1\r\n";
    for (int i = 0; i < saveCopy.size(); ++i) {
        if (i == 0)
            out += "\\pard\\qc\\sa120\\f0\\b\\fs36 ";
        else if (i == 2)
            out += "\\pard\\qc\\f0\\b0\\fs28 ";
        else
            out += "\\pard\\ql\\f0\\b0\\fs28 ";
        appendText(out, saveCopy.at(i));
        out += "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}
