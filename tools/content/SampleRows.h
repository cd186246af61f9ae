#pragma once

#include <QSqlDatabase>
#include <QString>

struct CatalogueEdition;

// A small set of question rows for a bank file, until the full question bank is written over it:
// in every volume, section 1 of every unit gets each of its fixed papers with a fill-in, a choice
// and a true/false question (book1 also a counting question with a picture). Every answer is
// computed from the numbers the question shows.
namespace content {

// Inserts the sample rows of `edition` into an open bank with the question-bank schema.
bool insertSampleRows(QSqlDatabase &db, const CatalogueEdition &edition, QString *error);

// A counting picture: `count` red circles in rows of five, as PNG bytes.
QByteArray sampleCountingPicture(int count);

}
