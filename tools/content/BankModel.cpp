/*
 * Builds the small texts that rows share: the blank, option letters and labels (index 0 gives "A"
 * and "(A):"), and copyKey, which joins the text, all four options and the picture's MD5 with '|'.
 */
#include "BankModel.h"

#include <QCryptographicHash>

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

QString copyKey(const BankRow &row)
{
    QString key = row.text;
    for (const QString &o : row.options)
        key += QLatin1Char('|') + o;
    if (!row.picture.isEmpty())
        key += QLatin1Char('|') + QString::fromLatin1(QCryptographicHash::hash(row.picture, QCryptographicHash::Md5).toHex());
    return key;
}

}
