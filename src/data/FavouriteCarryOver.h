#pragma once

#include <QSqlDatabase>
#include <QString>

// The pupil's favourites live in the question bank (收藏 = "1" on a row of book1 .. book12), so
// a bank that is rebuilt or replaced by a new copy would lose them. Carrying them over finds each
// favourite of the old bank in the new one by the question itself, never by its row number:
//
//   1. the same volume, question text, options and picture;
//   2. else the same volume, question text, options and 解答, when exactly one row fits.
//
// A favourite whose question is no longer in the new bank is not dropped: its old row is appended
// to the new table (a fresh 编号, every column the new table shares with the old one), so the
// pupil still finds it among the favourites. No mark of the new bank is ever cleared.
namespace FavouriteCarryOver {

struct Outcome
{
    bool ok = false;
    int found = 0;     // favourites matched to a question of the new bank
    int appended = 0;  // favourites whose question is gone, kept as rows of their own
    QString error;

    int carried() const { return found + appended; }
};

// Carries every favourite of `oldBank` into `newBank` in one transaction of `newBank`. Tables
// missing from the old bank are skipped; a failure leaves `newBank` as it was.
Outcome carry(QSqlDatabase &oldBank, QSqlDatabase &newBank);

// The same on two files: `oldPath` is opened read-only; a missing old file carries nothing and
// succeeds.
Outcome carryFiles(const QString &oldPath, const QString &newPath);

// The identity of a question (text, options, picture) as the first match uses it.
QString identity(const QString &text, const QStringList &options, const QByteArray &picture);

}
