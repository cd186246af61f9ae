#include "BuildStep.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include "BankStore.h"
#include "EditionProfile.h"
#include "SampleRows.h"
#include "Schema.h"
#include "SchemaFiles.h"
#include "TextbookCatalogue.h"

// The database files and the catalogue of the Data folder:
//   Data/systxt/catalogue/<code>.tsv   the textbook catalogue, checked and copied from content/catalogue/
//   Data/PEPMath.mth, sj.mth, bsd.mth  the question banks: schema and a few sample rows per section
//                                      (the question-bank step after this one writes them in full);
//                                      the pupil's favourites of existing banks are carried over
//   Data/self/默认用户.mat              the pupil's database: created once, upgraded in place after that
//   Data/zstz.mth                      the knowledge database: schema (its rows come from its own step)
static bool buildDatabases(const BuildContext &ctx)
{
    QTextStream err(stderr);
    QStringList problems;
    const QString catalogueSource = ctx.contentDir + QStringLiteral("/catalogue");
    const TextbookCatalogue catalogue = TextbookCatalogue::loadFromFolder(catalogueSource, &problems);
    if (!problems.isEmpty() || catalogue.editions().size() != EditionProfile::all().size()) {
        for (const QString &p : std::as_const(problems))
            err << "catalogue: " << p << '\n';
        return false;
    }
    const QString catalogueTarget = ctx.dataDir + QStringLiteral("/systxt/catalogue");
    QDir().mkpath(catalogueTarget);
    for (const EditionProfile &e : EditionProfile::all()) {
        const QString name = TextbookCatalogue::fileName(e.name);
        QFile::remove(catalogueTarget + QLatin1Char('/') + name);
        if (!QFile::copy(catalogueSource + QLatin1Char('/') + name, catalogueTarget + QLatin1Char('/') + name)) {
            err << "cannot copy catalogue " << name << '\n';
            return false;
        }
        QFile::setPermissions(catalogueTarget + QLatin1Char('/') + name,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    QString error;
    for (const EditionProfile &e : EditionProfile::all()) {
        const CatalogueEdition *edition = catalogue.edition(e.name);
        const QString path = ctx.dataDir + QLatin1Char('/') + e.tiku + QStringLiteral(".mth");
        if (!content::writeDatabase(path, &Schema::createQuestionBank,
                                    [edition, &path](QSqlDatabase &db, QString *why) {
                                        // The pupil's favourites of an existing bank stay.
                                        return content::insertSampleRows(db, *edition, why)
                                            && bank::carryFavourites(path, db, nullptr, why);
                                    },
                                    &error)) {
            err << "question bank " << e.tiku << ": " << error << '\n';
            return false;
        }
    }

    if (!content::ensureSelfDatabase(ctx.dataDir + QStringLiteral("/self/默认用户.mat"), &error)) {
        err << "pupil's database: " << error << '\n';
        return false;
    }

    // The knowledge database: its tables are made when missing; rows another step wrote stay.
    const QString zstz = ctx.dataDir + QStringLiteral("/zstz.mth");
    if (!content::withDatabase(zstz, &Schema::createKnowledge, &error)) {
        err << "knowledge database: " << error << '\n';
        return false;
    }
    return true;
}

static BuildStepRegistration registration{{QStringLiteral("databases"), 30, &buildDatabases}};
