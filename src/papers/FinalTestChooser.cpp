/*
 * The final-test dialog: it fills its three lists, follows the movie's button commands, and on
 * "btnok" builds a paper. onOkClicked resets the shared TestState for a whole-volume test, counts
 * and then draws questions through PaperQueries into DataModule's bankQuery, sizes the state and
 * the test screen's jump list by the result, then closes itself, toggles the main window and shows
 * the registered TestScreen. The grade list drives the unit list through onGradeChanged; showEvent
 * sets the starting grade from the settings with signals blocked and then calls onGradeChanged
 * once itself.
 */
#include "FinalTestChooser.h"

#include <QComboBox>
#include <QLabel>
#include <QShowEvent>

#include "AppFonts.h"
#include "Dataset.h"
#include "GradeTerm.h"
#include "Messages.h"
#include "PaperQueries.h"
#include "QmlMovie.h"
#include "Random.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "DataModule.h"
#include "TestState.h"
#include "TextbookCatalogue.h"
#include "TestScreen.h"

FinalTestChooser::FinalTestChooser(QWidget *parent)
    : ChooserWindow(QStringLiteral("综合测试"), parent)
{
    connect(m_movie, &QmlMovie::fsCommand, this, &FinalTestChooser::onMovieCommand);
    m_gradeBox = makeList(110, QStringLiteral("cmbgrade"));
    m_unitBox = makeList(176, QStringLiteral("cmbchapter"));
    m_rangeBox = makeList(242, QStringLiteral("cmbfanwei"));
    m_gradeBox->addItems(GradeTerm::shortNames());
    m_gradeBox->setMaxVisibleItems(12);
    m_infoLabel = new QLabel(this);
    m_infoLabel->setGeometry(60, 300, 510, 30);
    m_infoLabel->setAlignment(Qt::AlignCenter);
    QFont f(AppFonts::sans());
    f.setPointSize(12);
    m_infoLabel->setFont(f);
    m_infoLabel->setStyleSheet(QStringLiteral("color: #2d3a4a; background: rgba(255,255,255,190); border-radius: 10px;"));
    connect(m_gradeBox, &QComboBox::currentIndexChanged, this, [this] { onGradeChanged(); });
}

void FinalTestChooser::setInfo(const QString &text)
{
    m_infoLabel->setText(text);
    // repaint draws the label immediately rather than on a later event-loop pass, so each message
    // appears even while the slow paper draw that follows keeps the loop busy.
    m_infoLabel->repaint();
}

void FinalTestChooser::onGradeChanged()
{
    m_unitBox->clear();
    // The units come from the textbook edition in the settings and the 1-based grade.
    m_unitBox->addItems(TextbookCatalogue::instance().units(SettingsStore::values().BanBen, m_gradeBox->currentIndex() + 1));
    // The first unit is selected, or none when the grade has no units.
    m_unitBox->setCurrentIndex(m_unitBox->count() > 0 ? 0 : -1);
}

void FinalTestChooser::showEvent(QShowEvent *event)
{
    ChooserWindow::showEvent(event);
    if (event->spontaneous())
        return;
    m_movie->loadDataMovie(QStringLiteral("baszhcs.dat"));
    setInfo(QStringLiteral("本部分内容，采取随机抽题方式，非常灵活和多样！"));
    // The stored grade is 1-based; 0, an unset value or one past the list falls back to the first
    // grade.
    const int book = SettingsStore::values().iComprehensive_Test_book - 1;
    // With the signal blocked, onGradeChanged runs exactly once below, even when the index does
    // not change.
    const QSignalBlocker block(m_gradeBox);
    m_gradeBox->setCurrentIndex(book >= 0 && book < m_gradeBox->count() ? book : 0);
    onGradeChanged();
    m_rangeBox->clear();
    m_rangeBox->addItem(QStringLiteral("期末测试"));
    m_rangeBox->setCurrentIndex(0);
    m_movie->callFrame();
}

void FinalTestChooser::onMovieCommand(const QString &command, const QString &)
{
    // Any exception from close or onOkClicked is swallowed here, so none leaves the movie's
    // signal.
    try {
        if (command == QLatin1String("btnexit"))
            close();
        else if (command == QLatin1String("btnok"))
            onOkClicked();
    } catch (...) {
    }
}

void FinalTestChooser::onOkClicked()
{
    TestState &state = TestState::shared();
    // With no grade selected (index -1), the volume is still 1.
    const int volume = qMax(1, m_gradeBox->currentIndex() + 1);
    const QString table = GradeTerm::tableName(volume);
    state.table = table;
    // Unit, section and paper code are cleared because a final test covers the whole table.
    state.unit.clear();
    state.section.clear();
    state.paperCode.clear();
    state.lastSection.clear();
    state.paperTitle = GradeTerm::shortName(volume) + QStringLiteral("期末测试");
    setInfo(QStringLiteral("正在初始化试卷模块，请等待……"));
    setInfo(QStringLiteral("完成试卷布局，正在随机生成题目，请等待……"));

    // The registered screen may be missing; every later use checks it.
    auto *test = qobject_cast<TestScreen *>(ScreenRegistry::instance(QStringLiteral("TestScreen")));
    int count = 0;
    bool ok = false;
    DataModule *dm = DataModule::instance();
    try {
        if (dm) {
            Dataset &q = dm->bankQuery;
            const PaperQueries::Query eligible = PaperQueries::finalEligible(table);
            q.close();
            if (q.open(eligible.sql, eligible.bindings)) {
                const int total = q.recordCount();
                count = total;
                // Questions are drawn only when more than one row is eligible; with 0 or 1 the
                // counting query stays open as the paper and counts as a success.
                if (total > 1) {
                    const QList<qint64> drawn = PaperQueries::drawSample(
                        PaperQueries::eligibleRowids(dm->bankDb, table), PaperQueries::finalPaperSize(total),
                        Random::global());
                    const PaperQueries::Query paper = PaperQueries::finalDraw(table, drawn);
                    ok = q.open(paper.sql, paper.bindings);
                    // A failed draw leaves a paper of 0 questions.
                    count = ok ? q.recordCount() : 0;
                } else {
                    ok = true;
                }
            }
        }
    } catch (...) {
        ok = false;
    }
    // The state and the jump list are sized even on failure, then with the count reached so far.
    state.preparePaper(count);
    if (test)
        test->fillJumpList(count);
    if (ok) {
        setInfo(QStringLiteral("试卷生成成功！"));
    } else {
        setInfo(QStringLiteral("生成试卷失败，请检查软件完整性！"));
        Messages::error(this, QStringLiteral("题库出错！"),
                        QStringLiteral("当前没有测试的题库文件（或者是你的题库结构损坏）\n\n建议你重新导入测试的题库！"));
    }

    // The dialog closes, hiding the backdrop, and the test screen still opens after a failed draw.
    close();
    Shell::toggleMainWindow();
    if (test) {
        test->setWindowTitle(TestScreen::finalCaption());
        test->setScoreLineShown(false);
        test->show();
    }
}
