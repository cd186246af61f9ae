#include "BankModel.h"

namespace bank {

QString blank()
{
    return QStringLiteral("（\u3000\u3000）");
}

QString letter(int index)
{
    return QString(QChar(u'A' + index));
}

QString optionLabel(int letter)
{
    return QStringLiteral("(") + QChar(u'A' + letter) + QStringLiteral("):");
}

}
