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
    connect(flashbg, &QmlMovie::fsCommand, this, &SectionChooser::FlashbgFSCommand);
    cmbgrade = makeList(98, QStringLiteral("cmbgrade"));
    cmbchapter = makeList(164, QStringLiteral("cmbchapter"));
    cmbsection = makeList(230, QStringLiteral("cmbsection"));
    cmbnandu = makeList(296, QStringLiteral("cmbnandu"));
    cmbgrade->addItems(GradeTerm::shortNames());
    chkgrade = new QCheckBox(QStringLiteral("智能记录所选小节"), this);
    chkgrade->hide();
    connect(cmbgrade, &QComboBox::currentIndexChanged, this, [this] { if (!m_filling) cmbgradeChange(); });
    connect(cmbchapter, &QComboBox::currentIndexChanged, this, [this] { if (!m_filling) cmbchapterChange(); });
    connect(cmbsection, &QComboBox::currentIndexChanged, this, [this] { if (!m_filling) cmbsectionChange(); });
    connect(cmbnandu, &QComboBox::currentIndexChanged, this, [this] { cmbnanduChange(); });
}

int SectionChooser::volume() const
{
    return cmbgrade->currentIndex() + 1;
}

QStringList SectionChooser::paperEntries(int papers)
{
    QStringList entries{QStringLiteral("本节全部题目")};
    for (int k = 1; k <= qBound(2, papers, 3); ++k)
        entries.append(QStringLiteral("本节测试（") + QString::number(k) + QStringLiteral("）"));
    return entries;
}

void SectionChooser::fillUnits()
{
    m_filling = true;
    cmbchapter->clear();
    if (volume() >= 1)
        cmbchapter->addItems(TextbookCatalogue::instance().units(SettingsStore::values().BanBen, volume()));
    cmbchapter->setCurrentIndex(cmbchapter->count() > 0 ? 0 : -1);
    m_filling = false;
    fillSections();
}

void SectionChooser::fillSections()
{
    m_filling = true;
    cmbsection->clear();
    if (volume() >= 1 && cmbchapter->currentIndex() >= 0)
        cmbsection->addItems(TextbookCatalogue::instance().sections(SettingsStore::values().BanBen, volume(),
                                                                    cmbchapter->currentIndex() + 1));
    cmbsection->setCurrentIndex(cmbsection->count() > 0 ? 0 : -1);
    m_filling = false;
    fillPapers();
}

void SectionChooser::fillPapers()
{
    int papers = 2;
    if (volume() >= 1 && cmbchapter->currentIndex() >= 0 && cmbsection->currentIndex() >= 0)
        papers = TextbookCatalogue::instance().paperCount(SettingsStore::values().BanBen, volume(),
                                                          cmbchapter->currentIndex() + 1, cmbsection->currentIndex() + 1);
    cmbnandu->clear();
    cmbnandu->addItems(paperEntries(papers));
    cmbnandu->setCurrentIndex(0);
    m_paperCode = QStringLiteral("0");
}

void SectionChooser::cmbgradeChange()
{
    fillUnits();
}

void SectionChooser::cmbchapterChange()
{
    fillSections();
}

void SectionChooser::cmbsectionChange()
{
    fillPapers();
}

void SectionChooser::cmbnanduChange()
{
    m_paperCode = QString::number(qMax(0, cmbnandu->currentIndex()));
}

void SectionChooser::showEvent(QShowEvent *event)
{
    ChooserWindow::showEvent(event);
    if (event->spontaneous())
        return;
    const Settings &s = SettingsStore::values();
    m_printMode = Shell::sectionChooserPrintMode;
    m_answerSheet = false;
    flashbg->loadDataMovie(QStringLiteral("baschoice.dat"));
    m_filling = true;
    if (m_printMode) {
        cmbgrade->setCurrentIndex(0);
        m_filling = false;
        fillUnits();
        flashbg->setVariable(QStringLiteral("bprint"), QStringLiteral("1"));
    } else {
        flashbg->setVariable(QStringLiteral("bprint"), QStringLiteral("0"));
        if (s.bRemTestSection) {
            flashbg->setVariable(QStringLiteral("bRemTestSection"), QStringLiteral("1"));
            chkgrade->setChecked(true);
            // An index beyond a list leaves that list without a selection.
            cmbgrade->setCurrentIndex(s.iTest_book);
            m_filling = false;
            fillUnits();
            m_filling = true;
            cmbchapter->setCurrentIndex(s.iTest_unit);
            m_filling = false;
            fillSections();
            m_filling = true;
            cmbsection->setCurrentIndex(s.iTest_section);
            m_filling = false;
            fillPapers();
        } else {
            flashbg->setVariable(QStringLiteral("bRemTestSection"), QStringLiteral("0"));
            chkgrade->setChecked(false);
            cmbgrade->setCurrentIndex(0);
            m_filling = false;
            fillUnits();
        }
    }
    m_filling = false;
    cmbnandu->setCurrentIndex(0);
    m_paperCode = QStringLiteral("0");
    flashbg->callFrame();
}

void SectionChooser::FlashbgFSCommand(const QString &command, const QString &args)
{
    try {
        if (command == QLatin1String("btnauto"))
            chkgrade->setChecked(args != QLatin1String("0"));
        else if (command == QLatin1String("btnexit"))
            close();
        else if (command == QLatin1String("btnprintkey")) {
            if (args == QLatin1String("0"))
                m_answerSheet = false;
            else if (args == QLatin1String("1"))
                m_answerSheet = true;
        } else if (command == QLatin1String("btnprint"))
            btnprintClick();
        else if (command == QLatin1String("btnok"))
            btnokClick();
    } catch (...) {
    }
}

void SectionChooser::btnokClick()
{
    TestState &state = TestState::shared();
    state.table = GradeTerm::tableName(cmbgrade->currentIndex() + 1);
    state.unit = QString::number(cmbchapter->currentIndex() + 1);
    state.section = QString::number(cmbsection->currentIndex() + 1);
    state.paperCode = m_paperCode;

    Settings &s = SettingsStore::values();
    const bool remember = chkgrade->isChecked();
    s.iTest_book = remember ? cmbgrade->currentIndex() : 0;
    s.iTest_unit = remember ? cmbchapter->currentIndex() : 0;
    s.iTest_section = remember ? cmbsection->currentIndex() : 0;
    s.bRemTestSection = remember;
    SettingsStore::writeBool(QStringLiteral("UserSet"), QStringLiteral("bRemTestSection"), remember);
    SettingsStore::writeInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_book"), s.iTest_book);
    SettingsStore::writeInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_unit"), s.iTest_unit);
    SettingsStore::writeInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_section"), s.iTest_section);

    const QString sectionName = cmbsection->currentText();
    state.paperTitle = QStringLiteral("《") + sectionName + QStringLiteral("》同步测试");
    state.lastSection = cmbgrade->currentText() + QStringLiteral("——") + sectionName;

    auto *test = qobject_cast<TestScreen *>(ScreenRegistry::instance(QStringLiteral("TestScreen")));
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
        test->setScoreLineShown(state.paperCode == QLatin1String("0"));
        test->show();
    }
}

void SectionChooser::btnprintClick()
{
    const QString table = GradeTerm::tableName(cmbgrade->currentIndex() + 1);
    const QString unit = QString::number(cmbchapter->currentIndex() + 1);
    const QString section = QString::number(cmbsection->currentIndex() + 1);
    const QString name = cmbsection->currentText();
    const QString title = QStringLiteral("《") + name
        + (m_answerSheet ? QStringLiteral("》测试答案") : QStringLiteral("》同步测试"));
    DataModule *dm = DataModule::instance();
    Dataset empty;
    Dataset *rows = dm ? &dm->bankQuery : &empty;
    try {
        const PaperQueries::Query q = PaperQueries::sectionPrint(table, unit, section);
        rows->close();
        if (q.isValid())
            rows->open(q.sql, q.bindings);
    } catch (...) {
    }
    const BandedReport report = m_answerSheet ? PaperReports::fr_ceshikey(*rows, title) : PaperReports::fr_ceshi(*rows, title);
    ReportPreview::show(this, report);
}
