#pragma once

#include <QString>

#include "BankModel.h"

struct CatalogueEdition;

// Question-bank files on disk (SQLite, the schema of the data module) and the catalogue sections
// the banks are written for.
namespace bank {

// Writes a complete bank file: the schema, then every table's rows in one transaction. The file
// is replaced only when everything was written.
bool writeBank(const QString &path, const Bank &bank, QString *error);

// Reads every row of book1 .. book12. False with `error` set when the file is missing, is not a
// database or lacks a table.
bool readBank(const QString &path, Bank &bank, QString *error);

// The sections of a catalogue edition in catalogue order, with the edition's bank file code.
EditionSections sectionsOf(const CatalogueEdition &edition, const QString &tiku);

}
