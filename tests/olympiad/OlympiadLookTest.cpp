/*
 * Renders the paper, lesson and stored-paper screens at 1024x768 and 1920x1080 on copied built
 * data, and checks each grab. For each size, a paper is shown at start, after drawing set 1 and
 * after marking, then lesson row 2 is shown. Last, the stored-paper screen is shown once its paper
 * and answer views have both finished loading.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "AnswerBox.h"
#include "DataModule.h"
#include "HtmlView.h"
#include "OlympiadExamplesScreen.h"
#include "OlympiadFixture.h"
#include "OlympiadPaperScreen.h"
#include "OlympiadStoredPapersScreen.h"
#include "Random.h"
#include "TestSupport.h"

namespace {

// Renders the olympiad screens at both window sizes. With QORIVO_SCREENSHOTS set to a folder
// the pictures are written there.
void take(QWidget *w, const QString &name)
{
    // Pending layout and paint events run first, so the grab shows the current state.
    QApplication::processEvents();
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull()) << name.toStdString();
    EXPECT_EQ(shot.size(), w->size()) << name.toStdString();
    const QString folder = qEnvironmentVariable("QORIVO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        shot.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
}

}

TEST(OlympiadLook, PapersAndLessonsRenderAtBothSizes)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    testsupport::TempDataRoot root;
    testsupport::ScopedRecorders recorders;
    ASSERT_TRUE(olympiadtest::copyOlympiadData(root.dataRoot()));
    DataModule dm(DataModule::Startup::Deferred);
    // A fixed seed draws the same papers on each run, so saved pictures stay comparable.
    Random random(3);
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        // 1024 wide gives plain names such as olympiad-start; 1920 gives olympiad-start-1920.
        const QString suffix = size.width() == 1024 ? QString() : QStringLiteral("-1920");
        std::unique_ptr<OlympiadPaperScreen> paper(new OlympiadPaperScreen);
        // Closing must not delete the screen, since the unique_ptr owns it.
        paper->setAttribute(Qt::WA_DeleteOnClose, false);
        paper->setRandom(&random);
        paper->setWindowTitle(QStringLiteral("三年级奥数"));
        paper->resize(size);
        paper->show();
        take(paper.get(), QStringLiteral("olympiad-start") + suffix);
        paper->cmbtype->setCurrentIndex(1);
        paper->btninfoClick();
        take(paper.get(), QStringLiteral("olympiad-paper") + suffix);
        const QList<AnswerBox *> boxes = paper->answerBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(i % 4 == 3 ? QStringLiteral("7") : boxes[i]->expected());
        paper->btnkeyClick();
        take(paper.get(), QStringLiteral("olympiad-marked") + suffix);

        std::unique_ptr<OlympiadExamplesScreen> lessons(new OlympiadExamplesScreen);
        lessons->setAttribute(Qt::WA_DeleteOnClose, false);
        lessons->setWindowTitle(QStringLiteral("四年级奥数精品例题"));
        lessons->resize(size);
        lessons->show();
        lessons->lbtopic->setCurrentRow(2);
        take(lessons.get(), QStringLiteral("olympiad-lesson") + suffix);
        EXPECT_FALSE(lessons->Image1->pixmap().isNull());

        std::unique_ptr<OlympiadStoredPapersScreen> stored(new OlympiadStoredPapersScreen);
        stored->setAttribute(Qt::WA_DeleteOnClose, false);
        stored->setWindowTitle(QStringLiteral("六年级奥数试卷"));
        stored->resize(size);
        stored->show();
        QSignalSpy loaded(stored->WebBrowser1, &HtmlView::loadFinished);
        stored->btninfoClick();
        // The answer view is spied on only after btninfoClick has opened the answer pane.
        QSignalSpy keyLoaded(stored->WebBrowser2, &HtmlView::loadFinished);
        // A load may finish before wait starts, so the count is checked first; 60 seconds allows
        // for a slow web engine start.
        ASSERT_TRUE(loaded.count() > 0 || loaded.wait(60000));
        ASSERT_TRUE(keyLoaded.count() > 0 || keyLoaded.wait(60000));
        // Only for the saved pictures: let the pages paint first.
        if (!qEnvironmentVariableIsEmpty("QORIVO_SCREENSHOTS"))
            QTest::qWait(1500);
        take(stored.get(), QStringLiteral("olympiad-stored") + suffix);
    }
}
