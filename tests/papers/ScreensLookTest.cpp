/*
 * Checks how the synchronised-test screens look. The first test loads each test movie by file
 * name, compares its stage size, and checks that its root item declares the listed variables and a
 * frame0() method. It then runs the clock frame once. The second test fills the fixture bank with
 * four questions of different kinds. It then walks the chooser, test screen, review, score chart
 * and final-test chooser in that order, fetching each from ScreenRegistry by name. ScreenShots
 * grabs each screen and asserts that the picture is not null and matches the widget's size.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QTableWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QQuickItem>
#include <QTest>

#include "AppPaths.h"
#include "PapersFixture.h"
#include "QmlMovie.h"
#include "QuestionPanel.h"
#include "ScreenRegistry.h"
#include "Shell.h"
#include "FinalTestChooser.h"
#include "TestState.h"
#include "TestScreen.h"
#include "PaperReview.h"
#include "LineChart.h"
#include "ScoreChart.h"
#include "SectionChooser.h"

namespace {

// Every movie of the synchronised tests loads and declares the variables its screen writes.
TEST(PapersMovies, LoadAndDeclareTheirVariables)
{
    PapersFixture f(true);
    // Each entry pairs a movie file with the stage size it must report and the variable names its
    // screen writes; an empty list only checks loading, size and frame0().
    const struct
    {
        const char *movie;
        QSize stage;
        QStringList variables;
    } movies[] = {
        {"sysbasic.dat", {768, 497}, {"txt_title", "txt_time", "str_second", "str_minute", "txt_total", "txt_cur"}},
        {"sysall.dat", {768, 497}, {"txt_title", "txt_time", "str_second", "str_minute", "txt_total", "txt_cur"}},
        {"baschoice.dat", {630, 423}, {"bprint", "bRemTestSection"}},
        {"baszhcs.dat", {630, 423}, {}},
        {"myshow.txt", {768, 480}, {"txt_title", "txtright", "txtwrong", "txttotal", "txt_time", "txtscore"}},
        {"Mybasic.dat", {768, 480}, {"txttitle", "cmbtest", "lblbook", "lblchapter", "lblsection", "lblnandu", "lbldate",
                                     "lbltime", "lblscore", "lblwrong", "label2", "label5", "label6", "label3", "label8",
                                     "label11"}},
    };
    for (const auto &m : movies) {
        QmlMovie movie;
        // ASSERT stops at the first movie that fails to load, because the checks below would
        // dereference its root item.
        ASSERT_TRUE(movie.loadDataMovie(QString::fromLatin1(m.movie))) << m.movie;
        EXPECT_EQ(movie.stageSize(), m.stage) << m.movie;
        for (const QString &name : m.variables)
            EXPECT_GE(movie.rootItem()->metaObject()->indexOfProperty(name.toUtf8().constData()), 0) << m.movie << " " << name.toStdString();
        EXPECT_GE(movie.rootItem()->metaObject()->indexOfMethod("frame0()"), 0) << m.movie;
    }

    // The test movie starts its clock from the variables and hands it in with "btnjiaojuan".
    QmlMovie test;
    ASSERT_TRUE(test.loadDataMovie(QStringLiteral("sysbasic.dat")));
    test.setVariable(QStringLiteral("str_minute"), QStringLiteral("2"));
    test.setVariable(QStringLiteral("str_second"), QStringLiteral("5"));
    // callFrame runs the frame code on the variables just set. With minute 2 and second 5 it
    // formats txt_time as "2 分 5 秒".
    test.callFrame();
    EXPECT_EQ(test.movieProperty(QStringLiteral("txt_time")), QStringLiteral("2 分 5 秒"));
}

// Renders the screens over their movies at 1024 x 768. With QORIVO_SCREENSHOTS set to a folder
// the pictures are written there (after the movies' opening animations have run).
class ScreenShots
{
public:
    ScreenShots()
        : m_folder(qEnvironmentVariable("QORIVO_SCREENSHOTS"))
    {
    }

    void take(QWidget *w, const QString &name)
    {
        // The long wait happens only when pictures are saved, so ordinary runs stay fast and still
        // grab a complete widget.
        if (!m_folder.isEmpty())
            QTest::qWait(900);
        // Pending layout and paint events are handled first so the grab shows the screen's current
        // state rather than the one before the last change.
        QCoreApplication::processEvents();
        const QPixmap shot = w->grab();
        EXPECT_FALSE(shot.isNull()) << name.toStdString();
        EXPECT_EQ(shot.size(), w->size()) << name.toStdString();
        if (!m_folder.isEmpty()) {
            QDir().mkpath(m_folder);
            // Each picture is written as <folder>/<name>.png; an existing file of that name is
            // overwritten.
            shot.save(m_folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        }
    }

private:
    QString m_folder;
};

TEST(PapersMovies, ScreensRenderOverTheirMovies)
{
    PapersFixture f(true);
    // Four questions with difficulty 1 to 4: fill-in, fraction choice, true/false with a picture,
    // and labelled choice. The test screen below visits them in that same order.
    BankRow fill;
    fill.text = QStringLiteral("一节课40分钟，第一节课8时开始，课间休息10分钟，第二节课（　　）时（　　）分开始。");
    fill.answer = QStringLiteral("8，50");
    fill.difficulty = 1;
    f.addQuestion(fill);
    BankRow fraction;
    fraction.type = 1;
    fraction.text = QStringLiteral("把一块蛋糕平均切成 4 份，吃掉 1 份，吃掉的是这块蛋糕的几分之几？");
    // Each option is a numerator, a bar and a denominator on three lines. The kind check after the
    // first btnnext expects these to show as FractionChoice.
    fraction.options = {QStringLiteral("  1\n───\n  2"), QStringLiteral("  1\n───\n  3"), QStringLiteral("  1\n───\n  4"),
                        QStringLiteral("  3\n───\n  4")};
    fraction.answer = QStringLiteral("C");
    fraction.difficulty = 2;
    f.addQuestion(fraction);
    BankRow judge;
    judge.type = 2;
    judge.text = QStringLiteral("看图判断：图中一共有 3 个圆。");
    judge.answer = QStringLiteral("√");
    judge.picture = PapersFixture::picture(260, 130);
    judge.difficulty = 3;
    f.addQuestion(judge);
    BankRow choice;
    choice.type = 1;
    choice.text = QStringLiteral("下面哪个数最大？");
    choice.options = {QStringLiteral("(A):12"), QStringLiteral("(B):21"), QStringLiteral("(C):19"), QStringLiteral("(D):9")};
    choice.answer = QStringLiteral("B");
    choice.difficulty = 4;
    f.addQuestion(choice);
    f.openDataModule();
    ScreenShots shots;

    auto *c = ScreenRegistry::instanceAs<SectionChooser>(QStringLiteral("SectionChooser"));
    c->show();
    // Index 0 picks the first grade; the first-grade size checks later in this test depend on it.
    c->m_gradeBox->setCurrentIndex(0);
    EXPECT_TRUE(c->m_movie->isLoaded());
    shots.take(c, QStringLiteral("papers-chooser"));
    // btnok starts the chosen paper and opens the test screen fetched next.
    c->m_movie->sendCommand(QStringLiteral("btnok"));

    auto *t = ScreenRegistry::instanceAs<TestScreen>(QStringLiteral("TestScreen"));
    ASSERT_TRUE(t->isVisible());
    // The resize comes before the first grab so every test-screen picture is 1024 x 768.
    t->resize(1024, 768);
    EXPECT_TRUE(t->m_movie->isLoaded());
    EXPECT_TRUE(t->m_questionPanel->isCompact());
    // Two blanks in one box: the hint beside the label says how to keep the answers apart.
    EXPECT_TRUE(t->m_questionPanel->m_blankHint->isVisibleTo(t));
    shots.take(t, QStringLiteral("papers-fillin-empty"));
    // The two blanks are typed with "、" between them, while the bank answer uses "，".
    t->m_questionPanel->m_answerBox->setPlainText(QStringLiteral("8、50"));
    shots.take(t, QStringLiteral("papers-fillin"));
    t->m_movie->sendCommand(QStringLiteral("btnnext"));
    EXPECT_EQ(t->m_questionPanel->kind(), QuestionPresentation::Kind::FractionChoice);
    QTest::mouseClick(t->m_questionPanel->m_optionC, Qt::LeftButton);
    shots.take(t, QStringLiteral("papers-fraction"));
    t->m_movie->sendCommand(QStringLiteral("btnnext"));
    EXPECT_EQ(t->m_questionPanel->kind(), QuestionPresentation::Kind::TrueFalse);
    QTest::mouseClick(t->m_questionPanel->m_tickRow, Qt::LeftButton);
    shots.take(t, QStringLiteral("papers-truefalse"));
    // This moves to the fourth question, the labelled choice, which the size loop measures.
    t->m_movie->sendCommand(QStringLiteral("btnnext"));
    // A first-grade paper: the question at 32 pixels or more, options and keys at least 48
    // pixels tall, in a small window and a large one.
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        t->resize(size);
        QuestionPanel *p = t->m_questionPanel;
        // QFontInfo reports the pixel size the font actually resolved to, not the requested one.
        EXPECT_GE(QFontInfo(p->m_questionText->font()).pixelSize(), 32) << size.width();
        for (int i = 0; i < 4; ++i)
            EXPECT_GE(p->option(i)->height(), 48) << size.width() << " option " << i;
        EXPECT_GE(p->m_characterGrid->rowHeight(0), 48);
        // The panel's bottom edge must stay inside the window, so nothing is cut off at either
        // size.
        EXPECT_LE(p->geometry().bottom(), t->height() - 1);
    }
    t->resize(1024, 768);
    // Option A is picked although the bank answer is B, so the review has a wrong answer to show.
    QTest::mouseClick(t->m_questionPanel->m_optionA, Qt::LeftButton);

    // The single queued Ok confirms the hand-in box that btnjiaojuan raises.
    f.recorders.messages.answers = {Messages::Answer::Ok};
    t->m_movie->sendCommand(QStringLiteral("btnjiaojuan"), QStringLiteral("3 分 12 秒"));
    auto *r = ScreenRegistry::instanceAs<PaperReview>(QStringLiteral("PaperReview"));
    ASSERT_TRUE(r->isVisible());
    EXPECT_TRUE(r->m_movie->isLoaded());
    shots.take(r, QStringLiteral("papers-review"));
    r->close();

    // A few earlier results for the chart.
    const int scores[] = {60, 75, 90, 55, 85, 100};
    // SQLite's || appends the index to the date text, so each row gets a different day. With i = 2
    // the time is "4 分 20 秒" and the score 90.
    for (int i = 0; i < 6; ++i)
        f.selfExec(QStringLiteral("insert into ceshi (书籍, 第几章, 第几节, 试卷范围, 做题日期, 做题时间, 本节得分, 错题) "
                                  "values ('book1', '1', '1', '1', '2024-05-1' || ?, ?, ?, ' 2, 5,')"),
                   {i, QStringLiteral("%1 分 %2 秒").arg(2 + i).arg(10 * i), scores[i]});
    auto *chart = ScreenRegistry::instanceAs<ScoreChart>(QStringLiteral("ScoreChart"));
    chart->show();
    // Seven points: the six rows inserted here plus the one row the hand-in above stored in ceshi.
    EXPECT_EQ(chart->pointCount(), 7);
    EXPECT_TRUE(chart->m_chart->isAvailable());
    EXPECT_TRUE(chart->m_movie->isLoaded());
    shots.take(chart, QStringLiteral("papers-chart"));
    chart->close();

    // The final-test chooser is only opened, checked for its movie and grabbed.
    auto *u = ScreenRegistry::instanceAs<FinalTestChooser>(QStringLiteral("FinalTestChooser"));
    u->show();
    EXPECT_TRUE(u->m_movie->isLoaded());
    shots.take(u, QStringLiteral("papers-finalchooser"));
    u->close();
}

}
