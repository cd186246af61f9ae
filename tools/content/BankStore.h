#pragma once

#include <QSqlDatabase>
#include <QString>

#include "BankModel.h"

struct CatalogueEdition;

// Question-bank files on disk (SQLite, the schema of the data module) and the catalogue sections
// the banks are written for.
namespace bank {

// Writes a complete bank file: the schema, then every table's rows in one transaction. The file
// is replaced only when everything was written. When `path` already holds a bank, every favourite
// of it is carried over to the new rows by the question's identity (FavouriteCarryOver); a bank
// whose favourites cannot be read is not replaced. `carried` receives how many were carried.
bool writeBank(const QString &path, const Bank &bank, QString *error, int *carried = nullptr);

// Carries the pupil's favourites of the bank file at `oldPath` (when there is one) onto the rows of
// `db`, a new bank that is about to replace it. False with `error` set when they cannot be read.
bool carryFavourites(const QString &oldPath, QSqlDatabase &db, int *carried, QString *error);

// Reads every row of book1 .. book12. False with `error` set when the file is missing, is not a
// database or lacks a table.
bool readBank(const QString &path, Bank &bank, QString *error);

// The sections of a catalogue edition in catalogue order, with the edition's bank file code.
EditionSections sectionsOf(const CatalogueEdition &edition, const QString &tiku);

}
