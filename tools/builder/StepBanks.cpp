#include "BuildStep.h"

#include <QTextStream>

#include "BankCheck.h"
#include "BankComposer.h"
#include "BankQuestionFile.h"
#include "BankStore.h"
#include "ContentPaths.h"
#include "EditionProfile.h"
#include "TextbookCatalogue.h"

// The question banks Data/PEPMath.mth, sj.mth and bsd.mth, written completely: the fixed papers
// of every catalogue section from the topic generators and the hand-written questions under
// content/questions/. A bank with any fault is not written. Beside Data/, bank-borrowed.tsv lists
// the sections that took questions from outside their own topics (qorivo-cli bank stats shows it).
static bool buildBanks(const BuildContext &ctx)
{
    QTextStream err(stderr);
    QStringList problems;
    const TextbookCatalogue catalogue = TextbookCatalogue::loadFromFolder(ctx.contentDir + QStringLiteral("/catalogue"), &problems);
    const QList<bank::QuestionFile> files = bank::loadQuestionFiles(ctx.contentDir + QStringLiteral("/questions"), &problems);
    if (!problems.isEmpty()) {
        for (const QString &p : std::as_const(problems))
            err << "questions: " << p << '\n';
        return false;
    }
    QStringList borrowed;
    for (const EditionProfile &e : EditionProfile::all()) {
        const CatalogueEdition *edition = catalogue.edition(e.name);
        if (!edition) {
            err << "question bank " << e.tiku << ": no catalogue for " << e.name << '\n';
            return false;
        }
        const bank::EditionSections sections = bank::sectionsOf(*edition, e.tiku);
        const bank::Bank built = bank::composeBank(sections, files);
        const QList<bank::BankFault> faults = bank::checkBank(built, sections);
        if (!faults.isEmpty()) {
            for (const bank::BankFault &f : faults)
                err << "question bank fault: " << f.toLine() << '\n';
            return false;
        }
        borrowed += bank::borrowedReport(built, sections);
        QString error;
        int carried = 0;
        if (!bank::writeBank(ctx.dataDir + QLatin1Char('/') + e.tiku + QStringLiteral(".mth"), built, &error, &carried)) {
            err << "question bank " << e.tiku << ": " << error << '\n';
            return false;
        }
        if (carried > 0)
            QTextStream(stdout) << "question bank " << e.tiku << ": " << carried << " favourites carried over\n";
    }
    const QString header = QStringLiteral("bank\tvolume\tunit\tsection\tunit name\tsection name\tquestions\t") + bank::borrowedKinds().join(QLatin1Char('\t'));
    if (!content::writeFile(ctx.dataDir + QStringLiteral("/../bank-borrowed.tsv"), (QStringList{header} + borrowed).join(QLatin1Char('\n')).toUtf8() + '\n')) {
        err << "question banks: cannot write bank-borrowed.tsv\n";
        return false;
    }
    return true;
}

static BuildStepRegistration registration{{QStringLiteral("banks"), 40, &buildBanks}};
