/*
 * Runs one shipped paper end to end over the question bank and pupil database the build produced.
 * The test moves through the screens' own order: chooser, test, hand-in, review. A fixture copies
 * the built files into a temporary Data folder and opens its own SQLite connections to read them.
 * The chooser picks a paper, the test screen is driven with the bank's own answers, and the review
 * screen and pupil database are checked for full marks and one stored row. Screens are reached
 * through ScreenRegistry and driven by sending movie commands.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "Dataset.h"
#include "PapersFixture.h"
#include "PapersRegistry.h"
#include "QmlMovie.h"
#include "QuestionPanel.h"
#include "Report.h"
#include "ResultStore.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "Shell.h"
#include "DataModule.h"
#include "TestState.h"
#include "TestSupport.h"
#include "TestScreen.h"
#include "PaperReview.h"
#include "SectionChooser.h"

namespace {

using Kind = QuestionPresentation::Kind;

// The question bank, the pupil's database and the movies and catalogue exactly as the build wrote
// them, in a temporary Data folder, with the papers screens registered and the data module open.
class BuiltBank
{
public:
    // State is reset and the report backend swapped first. The data module is created last, after
    // the files are in place and both check connections are open.
    BuiltBank()
    {
        resetPaperState(root.path(QStringLiteral("self/Set.ini")), QDate(2024, 9, 16));
        m_previousReports = ReportPreview::install(&reports);

        const QDir built(testsupport::builtDataRoot());
        copied = root.copyFromBuilt(QStringLiteral("PEPMath.mth"))
            && root.copyFromBuilt(QStringLiteral("self/默认用户.mat"));
        // Every file under systxt is copied, subdirectories included, using its path relative to
        // the built root.
        QDirIterator it(built.filePath(QStringLiteral("systxt")), QDir::Files, QDirIterator::Subdirectories);
        // The copy call comes first in the expression, so one failure does not short-circuit the
        // remaining copies, yet copied still ends false.
        while (it.hasNext())
            copied = root.copyFromBuilt(built.relativeFilePath(it.next())) && copied;

        // Named connections keep these reads apart from Qt's default connection.
        m_bank = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("real-bank-check"));
        m_bank.setDatabaseName(root.path(QStringLiteral("PEPMath.mth")));
        m_bank.open();
        m_self = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("real-self-check"));
        m_self.setDatabaseName(root.path(QStringLiteral("self/默认用户.mat")));
        m_self.open();
        dm = std::make_unique<DataModule>();
    }

    // Tear-down runs in reverse order: screens, then the data module, then the check connections.
    // Each QSqlDatabase handle is emptied before removeDatabase, since Qt warns and keeps the
    // connection while a handle to it exists. The report backend, stored date and main-window
    // state are then put back.
    ~BuiltBank()
    {
        ScreenRegistry::destroyAll();
        dm.reset();
        m_bank.close();
        m_self.close();
        m_bank = QSqlDatabase();
        m_self = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("real-bank-check"));
        QSqlDatabase::removeDatabase(QStringLiteral("real-self-check"));
        ReportPreview::install(m_previousReports);
        ResultStore::setToday(QDate());
        Shell::resetParked();
        Shell::hideBackdrop();
    }

    QVariant bankValue(const QString &sql, const QVariantList &bindings = {}) { return firstValue(m_bank, sql, bindings); }
    QVariant selfValue(const QString &sql, const QVariantList &bindings = {}) { return firstValue(m_self, sql, bindings); }

    testsupport::TempDataRoot root;
    testsupport::ScopedRecorders recorders;
    RecordingReports reports;
    bool copied = false;
    std::unique_ptr<DataModule> dm;

private:
    // Values are bound positionally in order. An invalid QVariant comes back when the query fails
    // or yields no row, and it reads as 0 through toInt and as empty through toString.
    static QVariant firstValue(QSqlDatabase &db, const QString &sql, const QVariantList &bindings)
    {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant &v : bindings)
            q.addBindValue(v);
        if (!q.exec() || !q.next())
            return {};
        return q.value(0);
    }

    QSqlDatabase m_bank;
    QSqlDatabase m_self;
    ReportPreview::Backend *m_previousReports = nullptr;
};

// With QORIVO_SCREENSHOTS naming a folder, the screen is written there after its movie settled.
void saveShot(QWidget *w, const QString &name)
{
    // Without the variable the function returns at once, so ordinary runs neither wait nor write
    // files.
    const QString folder = qEnvironmentVariable("QORIVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // The wait lets the movie settle before the grab. The size check relies on the caller having
    // resized the screen to 1024x768.
    QTest::qWait(900);
    QCoreApplication::processEvents();
    const QPixmap shot = w->grab();
    ASSERT_EQ(shot.size(), QSize(1024, 768));
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// 一年级上, unit 7 "认识钟表", section 1, paper 1 from the shipped bank: the clock questions carry
// their clock faces. Every question is answered with the bank's own answer through the screen's
// controls, so the paper must come back with full marks and be stored.
TEST(RealBank, ClockPaperShowsItsPicturesAndScoresFullMarks)
{
    BuiltBank f;
    ASSERT_TRUE(f.copied);
    ASSERT_TRUE(DataModule::instance());
    // Bindings for unit, section and paper code, in that order.
    const QVariantList where = {QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("1")};
    // The paper should hold the rows with non-empty 题目 and 归类 other than '0'. Through ifnull, a
    // NULL 归类 counts as kept.
    const int paperRows = f.bankValue(QStringLiteral("select count(*) from book1 where 第几章=? and 第几节=? and 试卷范围=? "
                                                     "and 题目<>'' and ifnull(归类, '')<>'0'"),
                                      where)
                              .toInt();
    const int pictureRows = f.bankValue(QStringLiteral("select count(*) from book1 where 第几章=? and 第几节=? and 试卷范围=? "
                                                       "and 题目<>'' and ifnull(归类, '')<>'0' and length(题目用图)>0"),
                                        where)
                                .toInt();
    ASSERT_GT(pictureRows, 0) << "the clock paper of the shipped bank has no picture";
    // Counted before the run so the hand-in can be shown to add exactly one row.
    const int storedBefore = f.selfValue(QStringLiteral("select count(*) from ceshi")).toInt();

    auto *c = ScreenRegistry::instanceAs<SectionChooser>(QStringLiteral("SectionChooser"));
    c->show();
    // Indices are zero-based: grade 0, then unit index 6 (the seventh unit) and section 0. Paper
    // index 1 is the one whose code is '1'.
    c->m_gradeBox->setCurrentIndex(0);
    ASSERT_GE(c->m_unitBox->count(), 7);
    c->m_unitBox->setCurrentIndex(6);
    EXPECT_EQ(c->m_unitBox->currentText(), QStringLiteral("认识钟表"));
    ASSERT_GE(c->m_sectionBox->count(), 1);
    c->m_sectionBox->setCurrentIndex(0);
    c->m_paperBox->setCurrentIndex(1);
    ASSERT_EQ(c->paperCode(), QStringLiteral("1"));
    // btnok is the chooser's confirm command; afterwards the test screen must be visible.
    c->m_movie->sendCommand(QStringLiteral("btnok"));

    auto *t = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
    ASSERT_TRUE(t->isVisible());
    // The resize gives layout checks and any screenshot the 1024x768 size that saveShot asserts.
    t->resize(1024, 768);
    const TestState &state = TestState::shared();
    ASSERT_EQ(state.count, paperRows);
    EXPECT_EQ(state.paperTitle, QStringLiteral("《认识钟表》同步测试"));

    int picturesSeen = 0;
    bool shotTaken = false;
    for (int number = 1; number <= state.count; ++number) {
        ASSERT_EQ(state.current, number);
        // The data module's bank query stands on the row the screen shows. Its 编号 therefore ties
        // the on-screen question to the bank row read below.
        const int id = f.dm->bankQuery.value(QStringLiteral("编号")).toInt();
        const QVariantList key = {id};
        const QString text = f.bankValue(QStringLiteral("select 题目 from book1 where 编号=?"), key).toString();
        const QString answer = f.bankValue(QStringLiteral("select 解答 from book1 where 编号=?"), key).toString().trimmed();
        const int type = f.bankValue(QStringLiteral("select 题目类型 from book1 where 编号=?"), key).toInt();
        const bool hasPicture = f.bankValue(QStringLiteral("select length(题目用图)>0 from book1 where 编号=?"), key).toBool();
        SCOPED_TRACE(QStringLiteral("question %1 (编号 %2)").arg(number).arg(id).toStdString());

        QuestionPanel *p = t->m_questionPanel;
        EXPECT_EQ(QuestionPresentation::withoutJoiners(p->m_questionText->text()), text);
        EXPECT_TRUE(p->m_questionText->isVisibleTo(t));
        if (hasPicture) {
            ++picturesSeen;
            EXPECT_TRUE(p->m_pictureLabel->isVisibleTo(t));
            EXPECT_GT(p->m_pictureLabel->width(), 0);
            EXPECT_FALSE(p->m_pictureLabel->pixmap().isNull());
            // The picture sits beside the text, inside the question area, above the answer area.
            EXPECT_GE(p->m_pictureLabel->x(), p->m_textArea->geometry().right());
            EXPECT_LE(p->m_pictureLabel->geometry().right(), p->width());
            EXPECT_LE(p->m_pictureLabel->geometry().bottom(), p->m_answerArea->y());
            EXPECT_GT(p->m_textArea->width(), 0);
        } else {
            EXPECT_TRUE(p->m_pictureLabel->isHidden());
        }

        switch (type) {
        case 0:
            ASSERT_EQ(p->kind(), Kind::FillIn);
            p->m_answerBox->setPlainText(answer);
            break;
        case 1: {
            ASSERT_TRUE(p->kind() == Kind::GeneralChoice || p->kind() == Kind::FractionChoice);
            // The bank answer is a letter, and its index in ABCD picks the option button. For
            // example 'c', upper-cased, gives 2, which must be below the number of options shown.
            const int index = QStringLiteral("ABCD").indexOf(answer.toUpper());
            ASSERT_GE(index, 0) << answer.toStdString();
            ASSERT_LT(index, p->shownOptionCount());
            QTest::mouseClick(p->option(index), Qt::LeftButton);
            EXPECT_TRUE(p->option(index)->isChecked());
            break;
        }
        case 2:
            ASSERT_EQ(p->kind(), Kind::TrueFalse);
            ASSERT_TRUE(answer == QStringLiteral("√") || answer == QStringLiteral("×")) << answer.toStdString();
            // A true/false answer is one of two symbols, and the matching row is clicked.
            QTest::mouseClick(answer == QStringLiteral("√") ? p->m_tickRow : p->m_crossRow, Qt::LeftButton);
            break;
        default:
            FAIL() << "unknown question type " << type;
        }

        // Only the first question that has a picture is captured.
        if (hasPicture && !shotTaken) {
            shotTaken = true;
            saveShot(t, QStringLiteral("papers-bank-picture"));
        }
        // btnnext is not sent on the last question, so that question is still on screen at
        // hand-in.
        if (number < state.count)
            t->m_movie->sendCommand(QStringLiteral("btnnext"));
    }
    EXPECT_EQ(picturesSeen, pictureRows);

    // The hand-in asks for confirmation, and the recorder is primed to answer Ok.
    f.recorders.messages.answers = {Messages::Answer::Ok};
    // The second argument is the elapsed-time text, which ends up stored as is in the result row.
    t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QStringLiteral("2 分 30 秒"));
    EXPECT_FALSE(t->isVisible());

    auto *r = ScreenRegistry::instanceAs<PaperReview>(QStringLiteral("PaperReview"));
    ASSERT_TRUE(r->isVisible());
    EXPECT_EQ(r->m_reviewList->topLevelItemCount(), paperRows);
    EXPECT_EQ(r->marked().rightCount, paperRows);
    EXPECT_EQ(r->m_movie->variable(QStringLiteral("txtscore")), QStringLiteral("100"));
    EXPECT_EQ(r->m_movie->variable(QStringLiteral("txtwrong")), QStringLiteral("0"));

    // Exactly one new row is expected. The newest row by 序号 carries the book, the position, full
    // score, that elapsed text and the date given to resetPaperState.
    EXPECT_EQ(f.selfValue(QStringLiteral("select count(*) from ceshi")).toInt(), storedBefore + 1);
    EXPECT_EQ(f.selfValue(QStringLiteral("select 书籍 || '|' || 第几章 || '|' || 第几节 || '|' || 试卷范围 || '|' || 本节得分 "
                                         "|| '|' || 做题时间 || '|' || 做题日期 from ceshi order by 序号 desc"))
                  .toString(),
              QStringLiteral("book1|7|1|1|100|2 分 30 秒|2024-09-16"));
}

}
