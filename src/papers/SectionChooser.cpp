/*
 * Lets the pupil pick a volume, unit, section and paper for a section test, then either starts the
 * test or prints the section. The four lists form a cascade: each fill function fills one list
 * from the textbook catalogue for the current BanBen setting and then calls the next, so a change
 * at any level refreshes every level below it. m_filling stops the change handlers from starting a
 * second cascade while a list is being refilled. Movie commands drive the buttons: OK writes the
 * choice into the shared TestState, opens the paper in the shared question query and shows the
 * test screen, while print builds a report of the section's questions or answers.
 */
#include "SectionChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QShowEvent>

#include "Dataset.h"
#include "GradeTerm.h"
#include "PaperQueries.h"
#include "PaperReports.h"
#include "QmlMovie.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "DataModule.h"
#include "TestState.h"
#include "TextbookCatalogue.h"
#include "TestScreen.h"

SectionChooser::SectionChooser(QWidget *parent)
    : ChooserWindow(QStringLiteral("小节选择"), parent)
{
    connect(m_movie, &QmlMovie::fsCommand, this, &SectionChooser::onMovieCommand);
    m_gradeBox = makeList(98, QStringLiteral("cmbgrade"));
    m_unitBox = makeList(164, QStringLiteral("cmbchapter"));
    m_sectionBox = makeList(230, QStringLiteral("cmbsection"));
    m_paperBox = makeList(296, QStringLiteral("cmbnandu"));
    m_gradeBox->addItems(GradeTerm::shortNames());
    m_rememberBox = new QCheckBox(QStringLiteral("智能记录所选小节"), this);
    m_rememberBox->hide();
    // While a fill function clears and refills a list, currentIndexChanged fires several times;
    // the m_filling guard keeps those signals from refilling the lower lists again. The paper list
    // has no guard, because onPaperChanged only recomputes m_paperCode.
    connect(m_gradeBox, &QComboBox::currentIndexChanged, this, [this] { if (!m_filling) onGradeChanged(); });
    connect(m_unitBox, &QComboBox::currentIndexChanged, this, [this] { if (!m_filling) onUnitChanged(); });
    connect(m_sectionBox, &QComboBox::currentIndexChanged, this, [this] { if (!m_filling) onSectionChanged(); });
    connect(m_paperBox, &QComboBox::currentIndexChanged, this, [this] { onPaperChanged(); });
}

int SectionChooser::volume() const
{
    // Volumes are 1-based. With no grade selected, currentIndex is -1, so this gives 0, and every
    // fill function treats that as "no volume".
    return m_gradeBox->currentIndex() + 1;
}

QStringList SectionChooser::paperEntries(int papers)
{
    // Item 0 is the whole section, and item k is fixed paper k, so a list index doubles as the
    // paper code. The count is clamped to 2..3: papers = 5 gives four items, and papers = 0 gives
    // three.
    QStringList entries{QStringLiteral("本节全部题目")};
    for (int k = 1; k <= qBound(2, papers, 3); ++k)
        entries.append(QStringLiteral("本节测试（") + QString::number(k) + QStringLiteral("）"));
    return entries;
}

void SectionChooser::fillUnits()
{
    m_filling = true;
    m_unitBox->clear();
    if (volume() >= 1)
        m_unitBox->addItems(TextbookCatalogue::instance().units(SettingsStore::values().BanBen, volume()));
    // An empty list keeps index -1, which fillSections reads as "no unit" and so leaves the
    // section list empty.
    m_unitBox->setCurrentIndex(m_unitBox->count() > 0 ? 0 : -1);
    m_filling = false;
    fillSections();
}

void SectionChooser::fillSections()
{
    m_filling = true;
    m_sectionBox->clear();
    if (volume() >= 1 && m_unitBox->currentIndex() >= 0)
        m_sectionBox->addItems(TextbookCatalogue::instance().sections(SettingsStore::values().BanBen, volume(),
                                                                    m_unitBox->currentIndex() + 1));
    m_sectionBox->setCurrentIndex(m_sectionBox->count() > 0 ? 0 : -1);
    m_filling = false;
    fillPapers();
}

void SectionChooser::fillPapers()
{
    // With no section to ask about, the list still offers the whole section and two papers.
    int papers = 2;
    if (volume() >= 1 && m_unitBox->currentIndex() >= 0 && m_sectionBox->currentIndex() >= 0)
        papers = TextbookCatalogue::instance().paperCount(SettingsStore::values().BanBen, volume(),
                                                          m_unitBox->currentIndex() + 1, m_sectionBox->currentIndex() + 1);
    m_paperBox->clear();
    m_paperBox->addItems(paperEntries(papers));
    m_paperBox->setCurrentIndex(0);
    // Set explicitly because clearing the list reports index -1, and the refill must leave the
    // code matching item 0.
    m_paperCode = QStringLiteral("0");
}

void SectionChooser::onGradeChanged()
{
    fillUnits();
}

void SectionChooser::onUnitChanged()
{
    fillSections();
}

void SectionChooser::onSectionChanged()
{
    fillPapers();
}

void SectionChooser::onPaperChanged()
{
    // qMax covers the -1 index reported while the list is being cleared, so the code never goes
    // negative.
    m_paperCode = QString::number(qMax(0, m_paperBox->currentIndex()));
}

void SectionChooser::showEvent(QShowEvent *event)
{
    ChooserWindow::showEvent(event);
    // A spontaneous show, such as a restore from minimised, keeps the current choice; only an
    // application-driven show resets it.
    if (event->spontaneous())
        return;
    const Settings &s = SettingsStore::values();
    m_printMode = Shell::sectionChooserPrintMode;
    m_answerSheet = false;
    m_movie->loadDataMovie(QStringLiteral("baschoice.dat"));
    // The guard makes each setCurrentIndex below change only its own list; the explicit fill call
    // that follows then refreshes the next level.
    m_filling = true;
    if (m_printMode) {
        m_gradeBox->setCurrentIndex(0);
        m_filling = false;
        fillUnits();
        m_movie->setVariable(QStringLiteral("bprint"), QStringLiteral("1"));
    } else {
        m_movie->setVariable(QStringLiteral("bprint"), QStringLiteral("0"));
        if (s.bRemTestSection) {
            m_movie->setVariable(QStringLiteral("bRemTestSection"), QStringLiteral("1"));
            m_rememberBox->setChecked(true);
            // An index beyond a list leaves that list without a selection.
            m_gradeBox->setCurrentIndex(s.iTest_book);
            m_filling = false;
            fillUnits();
            m_filling = true;
            m_unitBox->setCurrentIndex(s.iTest_unit);
            m_filling = false;
            fillSections();
            m_filling = true;
            m_sectionBox->setCurrentIndex(s.iTest_section);
            m_filling = false;
            fillPapers();
        } else {
            m_movie->setVariable(QStringLiteral("bRemTestSection"), QStringLiteral("0"));
            m_rememberBox->setChecked(false);
            m_gradeBox->setCurrentIndex(0);
            m_filling = false;
            fillUnits();
        }
    }
    m_filling = false;
    // Every show starts on the whole-section paper, whatever was chosen before.
    m_paperBox->setCurrentIndex(0);
    m_paperCode = QStringLiteral("0");
    m_movie->callFrame();
}

void SectionChooser::onMovieCommand(const QString &command, const QString &args)
{
    // Any exception from a handler is swallowed, so a failing command leaves the chooser open and
    // usable.
    try {
        if (command == QLatin1String("btnauto"))
            m_rememberBox->setChecked(args != QLatin1String("0"));
        else if (command == QLatin1String("btnexit"))
            close();
        else if (command == QLatin1String("btnprintkey")) {
            // Any other argument leaves the answer-sheet choice unchanged.
            if (args == QLatin1String("0"))
                m_answerSheet = false;
            else if (args == QLatin1String("1"))
                m_answerSheet = true;
        } else if (command == QLatin1String("btnprint"))
            onPrintClicked();
        else if (command == QLatin1String("btnok"))
            onOkClicked();
    } catch (...) {
    }
}

void SectionChooser::onOkClicked()
{
    TestState &state = TestState::shared();
    // Table, unit and section are 1-based numbers taken from the list indices; a list with no
    // selection yields "0".
    state.table = GradeTerm::tableName(m_gradeBox->currentIndex() + 1);
    state.unit = QString::number(m_unitBox->currentIndex() + 1);
    state.section = QString::number(m_sectionBox->currentIndex() + 1);
    state.paperCode = m_paperCode;

    Settings &s = SettingsStore::values();
    const bool remember = m_rememberBox->isChecked();
    // When remembering is off, zeros are stored, so a later show with remembering on starts at the
    // first entry of each list.
    s.iTest_book = remember ? m_gradeBox->currentIndex() : 0;
    s.iTest_unit = remember ? m_unitBox->currentIndex() : 0;
    s.iTest_section = remember ? m_sectionBox->currentIndex() : 0;
    s.bRemTestSection = remember;
    SettingsStore::writeBool(QStringLiteral("UserSet"), QStringLiteral("bRemTestSection"), remember);
    SettingsStore::writeInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_book"), s.iTest_book);
    SettingsStore::writeInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_unit"), s.iTest_unit);
    SettingsStore::writeInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_section"), s.iTest_section);

    const QString sectionName = m_sectionBox->currentText();
    state.paperTitle = QStringLiteral("《") + sectionName + QStringLiteral("》同步测试");
    state.lastSection = m_gradeBox->currentText() + QStringLiteral("——") + sectionName;

    auto *test = qobject_cast<TestScreen *>(ScreenRegistry::instance(QStringLiteral("TestScreen")));
    // count stays 0 if there is no data module, the query is invalid, opening fails or anything
    // throws. The query is closed first, so rows from an earlier paper never remain.
    int count = 0;
    try {
        if (DataModule *dm = DataModule::instance()) {
            const PaperQueries::Query q = PaperQueries::sectionPaper(state.table, state.unit, state.section, state.paperCode);
            dm->bankQuery.close();
            if (q.isValid() && dm->bankQuery.open(q.sql, q.bindings))
                count = dm->bankQuery.recordCount();
        }
    } catch (...) {
    }
    state.preparePaper(count);
    if (test)
        test->fillJumpList(count);

    Shell::toggleMainWindow();
    close();
    if (test) {
        test->setWindowTitle(TestScreen::sectionCaption());
        // The score line is shown only for the whole-section paper, code "0".
        test->setScoreLineShown(state.paperCode == QLatin1String("0"));
        test->show();
    }
}

void SectionChooser::onPrintClicked()
{
    const QString table = GradeTerm::tableName(m_gradeBox->currentIndex() + 1);
    const QString unit = QString::number(m_unitBox->currentIndex() + 1);
    const QString section = QString::number(m_sectionBox->currentIndex() + 1);
    const QString name = m_sectionBox->currentText();
    const QString title = QStringLiteral("《") + name
        + (m_answerSheet ? QStringLiteral("》测试答案") : QStringLiteral("》同步测试"));
    DataModule *dm = DataModule::instance();
    // A local empty dataset stands in when there is no data module, so the report builder always
    // gets a dataset; if no query opens, the report is built from a closed one.
    Dataset empty;
    Dataset *rows = dm ? &dm->bankQuery : &empty;
    try {
        const PaperQueries::Query q = PaperQueries::sectionPrint(table, unit, section);
        rows->close();
        if (q.isValid())
            rows->open(q.sql, q.bindings);
    } catch (...) {
    }
    // m_answerSheet is set by the btnprintkey command and picks the answer report over the
    // question report.
    const BandedReport report = m_answerSheet ? PaperReports::fr_ceshikey(*rows, title) : PaperReports::fr_ceshi(*rows, title);
    ReportPreview::show(this, report);
}
