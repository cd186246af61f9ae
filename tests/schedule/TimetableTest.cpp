// The class timetable on the pupil's database: loading, saving, clearing and printing, read back
// through a second connection; and once from the main window with real clicks and real boxes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "DataModule.h"
#include "MainWindow.h"
#include "ModalBoxes.h"
#include "MovieClicks.h"
#include "Report.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "TestSupport.h"
#include "TimetableReport.h"
#include "TimetableScreen.h"

using testsupport::ScopedRecorders;
using testsupport::TempDataRoot;

namespace {
// A file-level registration makes "TimetableScreen" known to ScreenRegistry with a per-use life
// and a factory that builds a new screen each time.
ScreenRegistration timetable{{QStringLiteral("TimetableScreen"), ScreenLife::PerUse, [] { return new TimetableScreen; }, {}}};

// A relative path inside the temporary data root; SetUp copies it from the built data and each
// SecondConnection opens it.
const QString selfName = QStringLiteral("self/默认用户.mat");

// Reads or writes the pupil's database through a connection of its own, as another program would.
class SecondConnection
{
public:
    // A UUID connection name keeps each instance apart from the data module's connection and from
    // other SecondConnection objects. A failed open shows up as failing queries, not as an
    // exception.
    explicit SecondConnection(const QString &path)
        : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // Removing the named connection here is safe from lingering handles, because the QSqlDatabase
    // and QSqlQuery objects above are all locals that are already gone.
    ~SecondConnection() { QSqlDatabase::removeDatabase(m_name); }

    QStringList cells() const
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        QStringList out;
        // A failed query or a table with no row gives an empty list, so callers comparing with a
        // full week simply fail.
        if (!q.exec(QStringLiteral("select * from Mylesson")) || !q.next())
            return out;
        // Only the first row is read, one text per cell in cell order, so index 0 is cell 1.
        for (int cell = 1; cell <= Timetable::kCells; ++cell)
            out << q.value(Timetable::fieldName(cell)).toString();
        return out;
    }
    bool set(int cell, const QString &text)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        // There is no where clause, so every row of Mylesson gets the new text. The column name
        // comes from fieldName and the text is bound.
        q.prepare(QStringLiteral("update Mylesson set ") + Timetable::fieldName(cell) + QStringLiteral("=?"));
        q.addBindValue(text);
        return q.exec();
    }

private:
    QString m_name;
};

class TimetableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts from a fresh copy of the pupil's database, default settings and no
        // parked main window.
        ASSERT_TRUE(root.copyFromBuilt(selfName));
        SettingsStore::values() = Settings();
        Shell::resetParked();
    }
    // The data module with the pupil's database open, as at start-up.
    DataModule &openData()
    {
        // The deferred start-up opens nothing by itself, so openSelf is called here. A test that
        // skips openData keeps the pupil's database closed.
        dm = std::make_unique<DataModule>(DataModule::Startup::Deferred);
        EXPECT_TRUE(dm->openSelf());
        return *dm;
    }
    TimetableScreen *openScreen()
    {
        // The screen is returned raw: tests either wrap it in unique_ptr or watch it with QPointer
        // when it frees itself on close.
        auto *s = new TimetableScreen;
        s->show();
        return s;
    }

    TempDataRoot root;
    ScopedRecorders recorders;
    RecordingReports reports;
    // reports is declared just above, so it already exists when this initialiser installs it; the
    // backend it replaced is put back in TearDown.
    ReportPreview::Backend *previousReports = ReportPreview::install(&reports);
    std::unique_ptr<DataModule> dm;

    void TearDown() override { ReportPreview::install(previousReports); }
};

// Builds one text per cell, prefix followed by the cell number, so the last is prefix plus kCells
// (for example "课64").
QStringList week(const QString &prefix)
{
    QStringList cells;
    for (int cell = 1; cell <= Timetable::kCells; ++cell)
        cells << prefix + QString::number(cell);
    return cells;
}
}

TEST(TimetableLayout, CellsMapToFieldsRowByRow)
{
    // Cells count row by row, eight to a row: field number = (row - 1) * 8 + column. For example,
    // 5,3 gives 4 * 8 + 3 = 35.
    EXPECT_EQ(Timetable::fieldName(1, 1), QStringLiteral("txt1"));
    EXPECT_EQ(Timetable::fieldName(1, 8), QStringLiteral("txt8"));
    EXPECT_EQ(Timetable::fieldName(2, 1), QStringLiteral("txt9"));
    EXPECT_EQ(Timetable::fieldName(5, 3), QStringLiteral("txt35"));
    EXPECT_EQ(Timetable::fieldName(8, 8), QStringLiteral("txt64"));
    EXPECT_EQ(Timetable::columnHeadings().size(), 8);
    EXPECT_EQ(Timetable::columnHeadings().at(1), QStringLiteral("星期一"));
}

TEST_F(TimetableTest, ShowsTheStoredRowAndSavesWhatWasTypedForASecondConnection)
{
    openData();
    SecondConnection other(root.path(selfName));
    ASSERT_TRUE(other.set(1, QStringLiteral("8:00")));
    // Cell 10 is row 2, column 2, which box(2, 2) must show.
    ASSERT_TRUE(other.set(10, QStringLiteral("语文")));

    // QPointer is used because back-clicking deletes the screen later, and the pointer turns null
    // at that point.
    QPointer<TimetableScreen> s = openScreen();
    EXPECT_EQ(s->size(), QSize(800, 554));
    EXPECT_TRUE(s->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(s->box(1)->text(), QStringLiteral("8:00"));
    EXPECT_EQ(s->box(2, 2)->text(), QStringLiteral("语文"));
    // Boxes accept at most 12 characters, which the main-window test shows by truncating a longer
    // subject.
    EXPECT_EQ(s->box(64)->maxLength(), 12);
    EXPECT_EQ(s->box(64)->font().pixelSize(), 21);

    const QStringList typed = week(QStringLiteral("课"));
    for (int cell = 1; cell <= Timetable::kCells; ++cell)
        s->box(cell)->setText(typed.at(cell - 1));

    recorders.messages.answers = {Messages::Answer::Cancel};
    s->btnsaveClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("保存课程表？"));
    EXPECT_EQ(recorders.messages.shown.last().buttons, Messages::Buttons::OkCancel);
    // With Cancel answered, the other connection still sees the old first cell, so nothing was
    // written.
    EXPECT_EQ(other.cells().at(0), QStringLiteral("8:00"));  // cancelled: nothing written

    recorders.messages.answers = {Messages::Answer::Ok};
    s->btnsaveClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("保存成功！"));
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("课程表的内容已经成功保存！"));
    // Written to the file at once: another connection reads it while ours is still open.
    EXPECT_EQ(other.cells(), typed);

    // A new window shows what was saved.
    s->btnbackClick();
    // The zero-length wait and the deferred-delete pass let a deleteLater posted by the close run
    // before the pointer is checked.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());  // it frees itself on close
    QPointer<TimetableScreen> again = openScreen();
    EXPECT_EQ(again->box(64)->text(), QStringLiteral("课64"));
    delete again;
}

TEST_F(TimetableTest, ClearingEmptiesTheRowAndTheBoxes)
{
    openData();
    SecondConnection other(root.path(selfName));
    ASSERT_TRUE(other.set(5, QStringLiteral("数学")));
    std::unique_ptr<TimetableScreen> s(openScreen());
    ASSERT_EQ(s->box(5)->text(), QStringLiteral("数学"));

    recorders.messages.answers = {Messages::Answer::Cancel};
    s->btndelClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("初始化课程表？"));
    EXPECT_EQ(s->box(5)->text(), QStringLiteral("数学"));

    recorders.messages.answers = {Messages::Answer::Ok};
    s->btndelClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("清空课程表成功！"));
    // Clearing writes an empty string to every field rather than deleting the row, so cells()
    // still finds a row.
    EXPECT_EQ(other.cells(), QStringList(Timetable::kCells, QString()));
    EXPECT_TRUE(s->box(5)->text().isEmpty());

    // Clearing and then printing prints an empty grid.
    s->btnprintClick();
    ASSERT_EQ(reports.shown.size(), 1);
    EXPECT_FALSE(reports.shown.first().pageTexts().first().contains(QStringLiteral("数学")));
}

TEST_F(TimetableTest, PrintingShowsTheStoredRowOnALandscapePage)
{
    openData();
    SecondConnection other(root.path(selfName));
    ASSERT_TRUE(other.set(1, QStringLiteral("8:00")));
    ASSERT_TRUE(other.set(64, QStringLiteral("休息")));
    std::unique_ptr<TimetableScreen> s(openScreen());

    // Only a later cell changed: no hint, and the stored (older) text is printed.
    s->box(64)->setText(QStringLiteral("美术"));
    s->btnprintClick();
    // No hint was shown: the printed text comes from the stored row, not from the boxes.
    EXPECT_EQ(recorders.messages.count(), 0);
    ASSERT_EQ(reports.shown.size(), 1);
    // The first report is copied out because the second print below appends to the same list.
    const BandedReport report = reports.shown.first();
    EXPECT_TRUE(report.landscape);
    EXPECT_EQ(report.pageCount(), 1);
    const QString page = report.pageTexts().first();
    for (const char *text : {"课 程 表", "上课时间", "星期一", "星期日", "节次", "星期", "8:00", "休息", "上", "午", "下"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(page.contains(QStringLiteral("美术")));

    // The first cell differs from the stored one: the hint first.
    s->box(1)->setText(QStringLiteral("7:50"));
    s->btnprintClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("打印提示！"));
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("打印功能，是对保存过的课程表内容进行打印的噢！"));
    ASSERT_EQ(reports.shown.size(), 2);
    // Even after the hint, the page still prints the stored "8:00" rather than the typed "7:50".
    EXPECT_TRUE(reports.shown.last().pageTexts().first().contains(QStringLiteral("8:00")));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("timetable.pdf"));
    ASSERT_TRUE(report.writePdf(pdf));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // A4 on its long side: 842 × 595 points.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 842") || bytes.contains("/MediaBox [0 0 841")) << bytes.left(600).constData();
}

TEST_F(TimetableTest, SavingWhileAnotherScreenHoldsTheSharedQueryStillWritesTheTimetable)
{
    DataModule &data = openData();
    std::unique_ptr<TimetableScreen> s(openScreen());
    // The data module's shared query is left open on another table while saving, which must not
    // block the timetable update.
    ASSERT_TRUE(data.pupilQuery.open(QStringLiteral("select * from ceshi")));  // e.g. the score chart
    s->box(3)->setText(QStringLiteral("音乐"));
    recorders.messages.answers = {Messages::Answer::Ok};
    s->btnsaveClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("保存成功！"));
    SecondConnection other(root.path(selfName));
    EXPECT_EQ(other.cells().at(2), QStringLiteral("音乐"));
}

TEST_F(TimetableTest, AClosedDatabaseIsReportedAndTheBoxesKeepWhatWasTyped)
{
    // Without openSelf, both save and clear take their error paths, shown with the error icon.
    dm = std::make_unique<DataModule>(DataModule::Startup::Deferred);  // the pupil's database not open
    std::unique_ptr<TimetableScreen> s(openScreen());
    s->box(1)->setText(QStringLiteral("8:00"));
    // defaultAnswer covers every box raised here without queuing them one by one.
    recorders.messages.defaultAnswer = Messages::Answer::Ok;
    s->btnsaveClick();
    EXPECT_EQ(recorders.messages.shown.last().icon, Messages::Icon::Error);
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("保存课程表出错！"));
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("修改课程表出错，可能是数据表信息被破坏所致！"));
    s->btndelClick();
    EXPECT_EQ(recorders.messages.lastTitle(), QStringLiteral("清空课程表出错！"));
    EXPECT_EQ(recorders.messages.lastText(), QStringLiteral("初始化数据时出错，可能是数据表信息被破坏所致！"));
    // A failed save or clear leaves the typed text in the boxes.
    EXPECT_EQ(s->box(1)->text(), QStringLiteral("8:00"));
}

// From the main window: the 课程表 tile of the classroom menu clicked with the mouse; the window
// opens over the main window, which stays in view; a cell typed, 保存 clicked and both real boxes
// answered with the mouse; 返回 frees the window.
TEST_F(TimetableTest, FromTheMainWindowWithRealClicksAndBoxes)
{
    // The main window's menu movies come from the systxt folder, which is copied into the
    // temporary root.
    ASSERT_TRUE(testsupport::copyBuiltFolder(root, QStringLiteral("systxt")));
    // Installing null switches to real message boxes; the recorder is put back at the end of the
    // test.
    Messages::install(nullptr);  // real message boxes
    openData();
    MainWindow main;
    main.setAskEdition(false);
    main.resize(1024, 768);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_EQ(main.currentMenu(), QStringLiteral("kczx.dat"));
    // The click goes to the btn_kcb command of the kczx.dat menu movie checked just above.
    ASSERT_TRUE(testsupport::clickMovieCommand(main.movie(), QStringLiteral("btn_kcb")));
    QPointer<TimetableScreen> s;
    // The new screen is found by polling the top-level widgets for a visible TimetableScreen, for
    // up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&s] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<TimetableScreen *>(w); t && t->isVisible())
                s = t;
        return !s.isNull();
    }, 2000));
    EXPECT_FALSE(Shell::mainParked());  // checked again after the boxes, long past a park timer's 20 ms
    EXPECT_TRUE(main.isVisible());

    // Row 3, column 4 is cell 20, read back as index 19 of cells().
    QTest::mouseClick(s->box(3, 4), Qt::LeftButton);
    // Typed key by key (Chinese text arrives as key events carrying their text).
    for (const QChar ch : QStringLiteral("科学课特别长的名字超过十二个字"))
        QTest::sendKeyEvent(QTest::Click, s->box(3, 4), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    // Fifteen characters were typed and the box's limit keeps the first 12.
    EXPECT_EQ(s->box(3, 4)->text().size(), 12);
    {
        // The closer answers the two real boxes with Ok in turn and records their titles for the
        // check below.
        testsupport::ModalBoxCloser closer({QMessageBox::Ok, QMessageBox::Ok});
        QTest::mouseClick(s->saveButton(), Qt::LeftButton);
        ASSERT_EQ(closer.titles, (QStringList{QStringLiteral("保存课程表？"), QStringLiteral("保存成功！")}));
    }
    SecondConnection other(root.path(selfName));
    EXPECT_EQ(other.cells().at(19), QStringLiteral("科学课特别长的名字超过十"));

    QTest::mouseClick(s->backButton(), Qt::LeftButton);
    // Back-clicking frees the window, which the QPointer shows by becoming null.
    EXPECT_TRUE(QTest::qWaitFor([&s] { return s.isNull(); }, 2000));
    EXPECT_FALSE(Shell::mainParked());
    // The recorder is restored here and not in TearDown, so later tests again get recorded boxes.
    Messages::install(&recorders.messages);
}

// A filled-in week: every typed subject fits its box. With QORIVO_SCREENSHOTS naming a folder the
// window and the printed page are written there as pictures.
TEST_F(TimetableTest, AFilledWeekFitsItsBoxes)
{
    // Installing the test fonts makes the width checks below depend on known fonts.
    testsupport::installFonts();
    openData();
    std::unique_ptr<TimetableScreen> s(openScreen());
    const QStringList times{"8:00", "8:50", "9:50", "10:40", "14:00", "14:50", "15:40", "16:30"};
    const QStringList subjects{"语文", "数学", "英语", "科学", "音乐", "体育", "美术", "道德与法治", "信息", "书法"};
    for (int period = 1; period <= 8; ++period) {
        s->box(period, 1)->setText(times.at(period - 1));
        for (int day = 2; day <= 6; ++day)
            s->box(period, day)->setText(subjects.at((period * 3 + day * 7) % subjects.size()));
    }
    s->box(1, 7)->setText(QStringLiteral("兴趣小组"));
    s->box(2, 7)->setText(QStringLiteral("课外阅读"));
    for (int cell = 1; cell <= Timetable::kCells; ++cell) {
        QLineEdit *b = s->box(cell);
        // The text must fit with 4 pixels to spare inside the box's contents rectangle, so no
        // subject is clipped.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->contentsRect().width() - 4) << cell;
        EXPECT_TRUE(s->rect().contains(b->geometry()));
    }
    for (QPushButton *b : {s->printButton(), s->clearButton(), s->saveButton(), s->backButton()})
        EXPECT_TRUE(s->rect().contains(b->geometry()));

    const QString folder = qEnvironmentVariable("QORIVO_SCREENSHOTS");
    // Without the environment variable, the test ends after the fit checks.
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    s->grab().save(folder + QStringLiteral("/timetable.png"));
    // One Ok answers the save confirmation, so the printed page shows the saved week.
    recorders.messages.answers = {Messages::Answer::Ok};
    s->btnsaveClick();
    s->btnprintClick();
    ASSERT_FALSE(reports.shown.isEmpty());
    reports.shown.last().writePdf(folder + QStringLiteral("/timetable-print.pdf"));
}
