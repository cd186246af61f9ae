/*
 * Reviews a handed-in paper. On each show that does not come from the system, markAndList reads
 * the answers in HandIn::review() and moves the DataModule's bankQuery to each question's record.
 * It fills one tree row per question, marks the paper through AnswerMarking, stores the result
 * through ResultStore and passes the totals to the movie. Choosing a row rebuilds that question
 * from the row's hidden columns for the QuestionPanel, reading only the picture from the dataset.
 * Movie commands and the context menu lead to printing, the chart, favourites, the hint and
 * clearing the stored result. HandIn::review(), TestState::shared() and the DataModule are shared
 * with the rest of the program.
 */
#include "PaperReview.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QTreeWidget>

#include "AppFonts.h"
#include "Dataset.h"
#include "Messages.h"
#include "PaperReports.h"
#include "QmlMovie.h"
#include "QuestionPanel.h"
#include "ResultStore.h"
#include "Shell.h"
#include "DataModule.h"
#include "TestState.h"
#include "ScoreChart.h"

PaperReview::PaperReview(QWidget *parent)
    : ScreenWindow(true, parent)
{
    setWindowTitle(QStringLiteral("试卷评测"));
    resize(1024, 768);
    m_movie = new QmlMovie(this);
    connect(m_movie, &QmlMovie::fsCommand, this, &PaperReview::onMovieCommand);

    m_reviewPanel = new QFrame(this);
    m_reviewPanel->setObjectName(QStringLiteral("pnl_review"));
    m_reviewList = new QTreeWidget(m_reviewPanel);
    m_reviewList->setColumnCount(ColumnCount);
    m_reviewList->setHeaderLabels({QStringLiteral("题号"), QStringLiteral("题目"), QStringLiteral("正确答案"),
                             QStringLiteral("你的答案"), QStringLiteral("判断"), QStringLiteral("分数"),
                             QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                             QStringLiteral("类型")});
    // The hidden columns carry the four options and the type, so showRow can rebuild a question
    // without reading the dataset again.
    for (int c : {ColA, ColB, ColC, ColD, ColType})
        m_reviewList->setColumnHidden(c, true);
    m_reviewList->setRootIsDecorated(false);
    m_reviewList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_reviewList->setUniformRowHeights(true);
    m_reviewList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_reviewList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_reviewList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_reviewList->setAllColumnsShowFocus(true);
    m_reviewList->setContextMenuPolicy(Qt::CustomContextMenu);
    m_reviewList->header()->setStretchLastSection(false);
    m_reviewList->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: white; border: 3px solid #bfe3ff; border-radius: 10px; color: #2d3a4a; }"
        "QTreeWidget::item { border-bottom: 1px solid #e3eef8; border-right: 1px solid #e3eef8; padding: 2px; }"
        "QTreeWidget::item:selected { background: #ffd23f; color: #2d3a4a; }"
        "QHeaderView::section { background: #3d9bff; color: white; padding: 4px; border: none; font-weight: bold; }"));
    QFont listFont(AppFonts::sans());
    listFont.setPointSize(12);
    m_reviewList->setFont(listFont);
    // The item is null while the list is being cleared; skipping it keeps showRow from running
    // with index -1.
    connect(m_reviewList, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            showRow(m_reviewList->indexOfTopLevelItem(item));
    });

    m_questionPanel = new QuestionPanel(QuestionPresentation::Variant::Review, m_reviewPanel);
    m_questionPanel->setScoreLineVisible(false);

    m_popupMenu = new QMenu(this);
    m_popupMenu->addAction(QStringLiteral("收藏本题(&I)"), this, [this] { keepSelected(true); });
    m_popupMenu->addAction(QStringLiteral("收藏全部错题"), this, &PaperReview::keepAllWrong);
    m_popupMenu->addAction(QStringLiteral("本题提示(&H)"), this, &PaperReview::showHint);
    m_popupMenu->addSeparator();
    m_popupMenu->addAction(QStringLiteral("清空记录(&C)"), this, &PaperReview::clearRecord);
    // A right click first makes the row under the cursor current, which sets m_selected through
    // showRow, so the menu acts on that row. A click on empty space opens the menu for the earlier
    // selection.
    connect(m_reviewList, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        if (QTreeWidgetItem *item = m_reviewList->itemAt(at))
            m_reviewList->setCurrentItem(item);
        m_popupMenu->popup(m_reviewList->viewport()->mapToGlobal(at));
    });
}

// Every dataset step goes through the DataModule's bankQuery; callers get null and do nothing when
// there is no instance.
Dataset *PaperReview::questions() const
{
    DataModule *dm = DataModule::instance();
    return dm ? &dm->bankQuery : nullptr;
}

// Only a section paper with code "0" counts as whole; only then are points shown and the paper
// marked as WholeSection.
bool PaperReview::isWholeSection() const
{
    return !HandIn::review().finalTest && TestState::shared().paperCode == QLatin1String("0");
}

void PaperReview::placeControls()
{
    // The movie starts 17 px above the window and is 17 px taller, so its top strip stays hidden.
    m_movie->setGeometry(0, -17, width(), height() + 17);
    const QRect area = QuestionPresentation::reviewQuestionArea(m_movie->size());
    m_reviewPanel->setGeometry(area);
    // The list takes a third of the area less 30 (at least 60), and the panel takes the rest below
    // a 6 px gap (at least 80). Worked: an area 600 high gives a list of 170 and a panel of 424.
    const int listHeight = qMax(60, area.height() / 3 - 30);
    m_reviewList->setGeometry(0, 0, area.width(), listHeight);
    m_questionPanel->setGeometry(0, listHeight + 6, area.width(), qMax(80, area.height() - listHeight - 6));
    m_questionPanel->setAnswerAreaHeight(listHeight + 30);

    const bool final = HandIn::review().finalTest;
    // The fixed columns total 50+120+120+80+70 = 440, or 370 with points hidden in a final test;
    // the text column gets what is left, at least 80. Worked: a listWidth of 900 leaves 460, or
    // 530 in a final test.
    const int listWidth = area.width() - m_reviewList->frameWidth() * 2 - m_reviewList->verticalScrollBar()->sizeHint().width() - 8;
    m_reviewList->setColumnWidth(ColNumber, 50);
    m_reviewList->setColumnWidth(ColAnswer, 120);
    m_reviewList->setColumnWidth(ColYours, 120);
    m_reviewList->setColumnWidth(ColMark, 80);
    m_reviewList->setColumnHidden(ColPoints, final);
    m_reviewList->setColumnWidth(ColPoints, final ? 0 : 70);
    m_reviewList->setColumnWidth(ColText, qMax(80, listWidth - (final ? 370 : 440)));
}

void PaperReview::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // A show sent by the system, such as a restore, skips this. Every other show reloads the movie
    // and calls markAndList, which marks and stores the result again.
    if (event->spontaneous())
        return;
    m_movie->loadDataMovie(QStringLiteral("myshow.txt"));
    placeControls();
    // Windows less than 800 px high get smaller fonts.
    const bool compact = height() < 800;
    m_questionPanel->setFontSizes(compact ? 16 : 18, compact ? 15 : 17);
    markAndList();
}

void PaperReview::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    placeControls();
}

void PaperReview::markAndList()
{
    const HandIn &store = HandIn::review();
    m_reviewList->clear();
    // Resetting the selection and the marks first means a failed read later leaves no data from an
    // earlier review.
    m_selected = 0;
    m_marked = {};
    Dataset *q = questions();
    try {
        // A closed dataset that still has its SQL is reopened; a failure is swallowed so the
        // review still lists the handed-in answers.
        if (q && !q->isOpen() && !q->sql().isEmpty())
            q->requery();
    } catch (...) {
    }

    QStringList answers, solutions, alternatives;
    QList<int> points;
    const bool final = store.finalTest;
    const bool whole = isWholeSection();
    // Handed-in numbers run from 1 to count, and record(j) gives the dataset record of question j.
    // If the read fails, the question stays default-built: the row still shows the pupil's answer
    // and is marked against an empty solution.
    for (int j = 1; j <= store.count; ++j) {
        QuestionPresentation::Question question;
        try {
            if (q && q->isOpen()) {
                q->setRecNo(store.record(j));
                question = QuestionPresentation::Question::fromRecord(*q);
            }
        } catch (...) {
        }
        answers.append(store.answer(j));
        solutions.append(question.answer);
        alternatives.append(question.alternatives);
        points.append(question.points);
        // This per-row verdict only sets the tick and the colours. The score comes from markPaper,
        // which takes the four lists filled in this loop in the same order, item j-1 for question
        // j.
        const bool right = AnswerMarking::isAccepted(store.answer(j), question.answer, question.alternatives);
        auto *item = new QTreeWidgetItem;
        item->setText(ColNumber, QString::number(j));
        item->setText(ColText, question.text);
        item->setText(ColAnswer, AnswerMarking::displayAnswer(question.text, question.answer));
        // The display column holds displayAnswer's form of the answer; the raw answer is kept
        // under UserRole for showRow.
        item->setData(ColAnswer, Qt::UserRole, question.answer);
        item->setText(ColYours, store.answer(j));
        item->setText(ColMark, right ? QStringLiteral("✔") : QStringLiteral("×"));
        item->setText(ColPoints, whole ? QString::number(question.points) : QString());
        for (int o = 0; o < 4; ++o)
            item->setText(ColA + o, question.options.value(o));
        item->setText(ColType, QString::number(question.type));
        item->setData(ColNumber, Qt::UserRole, question.hint);
        item->setTextAlignment(ColNumber, Qt::AlignCenter);
        item->setTextAlignment(ColMark, Qt::AlignCenter);
        item->setTextAlignment(ColPoints, Qt::AlignCenter);
        item->setForeground(ColMark, right ? QColor(0x2f, 0xb8, 0x5a) : QColor(0xd0, 0x30, 0x30));
        if (!right)
            for (int c = 0; c < ColumnCount; ++c)
                item->setBackground(c, wrongRowColour());
        m_reviewList->addTopLevelItem(item);
    }
    const AnswerMarking::PaperKind kind = final ? AnswerMarking::PaperKind::FinalTest
        : whole                                 ? AnswerMarking::PaperKind::WholeSection
                                                : AnswerMarking::PaperKind::FixedPaper;
    // The paper kind picks the marking rule: final test, whole section or fixed paper.
    m_marked = AnswerMarking::markPaper(kind, answers, solutions, points, alternatives);
    m_score = m_marked.score;

    // Making the first row current shows it through currentItemChanged; an empty list clears the
    // panel instead.
    if (m_reviewList->topLevelItemCount() > 0)
        m_reviewList->setCurrentItem(m_reviewList->topLevelItem(0));
    else
        m_questionPanel->reset();

    // The result is stored before the movie is updated, so an error message comes before the score
    // appears.
    storeResult();

    QString title = store.title;
    // A final-test title containing 《 is shown without its first six characters.
    if (final && title.contains(QStringLiteral("《")))
        title = title.mid(6);
    m_movie->setVariable(QStringLiteral("txt_title"), title);
    m_movie->setVariable(QStringLiteral("txtright"), QString::number(m_marked.rightCount));
    m_movie->setVariable(QStringLiteral("txtwrong"), QString::number(m_marked.wrongCount));
    m_movie->setVariable(QStringLiteral("txttotal"), QString::number(store.count));
    m_movie->setVariable(QStringLiteral("txt_time"), store.elapsed);
    m_movie->setVariable(QStringLiteral("txtscore"), QString::number(m_score));
    m_movie->callFrame();
}

// A final test is stored by title, clock text and today's date; a section paper is stored under
// the four keys held in TestState. A missing DataModule or a failed write both lead to the error
// message.
void PaperReview::storeResult()
{
    const HandIn &store = HandIn::review();
    const TestState &state = TestState::shared();
    DataModule *dm = DataModule::instance();
    bool ok = false;
    if (dm) {
        if (store.finalTest) {
            ok = ResultStore::storeFinalTest(dm->pupilQuery, store.title, store.elapsed, m_marked.wrongCount, m_score,
                                             ResultStore::today());
        } else {
            ResultStore::SectionPaperResult r;
            r.table = state.table;
            r.unit = state.unit;
            r.section = state.section;
            r.paperCode = state.paperCode;
            r.elapsed = store.elapsed;
            r.wrongNumbers = m_marked.wrongNumbers;
            r.lastSection = state.lastSection;
            r.score = m_score;
            ok = ResultStore::storeSectionPaper(dm->pupilQuery, r, ResultStore::today());
        }
    }
    if (!ok)
        Messages::error(this, QStringLiteral("库文件有错误！"),
                        QStringLiteral("用于保存测试成绩的库文件有错！\n\n该错误可能是库结构损坏所致!"));
}

void PaperReview::showRow(int index)
{
    // The magnifier is hidden before the item check, so it closes even when the index has no row.
    m_questionPanel->m_magnifier->hide();
    QTreeWidgetItem *item = m_reviewList->topLevelItem(index);
    if (!item)
        return;
    // The list index is 0-based, while m_selected and HandIn count from 1.
    m_selected = index + 1;
    QuestionPresentation::Question question;
    question.text = item->text(ColText);
    question.answer = item->data(ColAnswer, Qt::UserRole).toString();
    question.type = item->text(ColType).toInt();
    for (int o = 0; o < 4; ++o)
        question.options.append(item->text(ColA + o));
    QImage picture;
    // The picture is the only part read from the dataset; a failed read shows the question without
    // one.
    try {
        Dataset *q = questions();
        if (q && q->isOpen()) {
            q->setRecNo(HandIn::review().record(m_selected));
            picture = q->picture(QStringLiteral("题目用图"));
        }
    } catch (...) {
        picture = QImage();
    }
    m_questionPanel->showReview(question, picture);
}

void PaperReview::onMovieCommand(const QString &command, const QString &)
{
    // Unknown commands are ignored, and exceptions are caught so a failing action never leaves
    // this handler.
    try {
        if (command == QLatin1String("btnexit"))
            close();
        else if (command == QLatin1String("btnprint"))
            printPaper();
        else if (command == QLatin1String("btncjqx"))
            openChart();
        else if (command == QLatin1String("btnfav"))
            keepSelected(false);
        else if (command == QLatin1String("btnfavall"))
            keepAllWrong();
    } catch (...) {
    }
}

void PaperReview::printPaper()
{
    Dataset *q = questions();
    if (HandIn::review().count <= 0 || !q || !q->isOpen()) {
        Messages::information(this, QStringLiteral("打印说明！"), QStringLiteral("本小节没有可供打印的题目！"));
        return;
    }
    // fr_ceshi walks every row of bankQuery that has a question, not just the handed-in record
    // numbers.
    const BandedReport report = PaperReports::fr_ceshi(*q, HandIn::review().title);
    ReportPreview::show(this, report);
}

void PaperReview::openChart()
{
    // The chart deletes itself when closed and blocks the rest of the application while open.
    auto *chart = new ScoreChart;
    chart->setAttribute(Qt::WA_DeleteOnClose);
    chart->setWindowModality(Qt::ApplicationModal);
    Shell::chartFromReview = true;
    chart->show();
}

void PaperReview::keepSelected(bool fromMenu)
{
    // 0 means no row has been shown yet, so there is nothing to keep.
    if (m_selected < 1)
        return;
    Dataset *q = questions();
    try {
        if (!q)
            return;
        if (!q->isOpen() && !q->requery())
            return;
        q->setRecNo(HandIn::review().record(m_selected));
        // Only 收藏 is set to "1" and posted. If anything throws, cancel() drops the pending edit.
        q->edit();
        q->setField(QStringLiteral("收藏"), QStringLiteral("1"));
        q->post();
        Messages::information(this, QStringLiteral("收藏题目成功！"),
                              fromMenu ? QStringLiteral("本题已经成功加入本年级收藏夹！\n\n请通过【同步课堂】中的〖收藏夹〗查看和管理收藏的题目！")
                                       : QStringLiteral("本题已经成功加入本年级收藏夹！\n\n你可以通过【 同步课堂 】中的〖收藏夹〗查看和管理你收藏的题目！"));
    } catch (...) {
        if (q)
            q->cancel();
    }
}

void PaperReview::keepAllWrong()
{
    // Nothing changes unless the pupil confirms.
    if (Messages::question(this, QStringLiteral("收藏题目？"), QStringLiteral("你真的要收藏全部错题至本年级的收藏夹吗？"))
        != Messages::Answer::Yes)
        return;
    const HandIn &store = HandIn::review();
    Dataset *q = questions();
    int kept = 0;
    try {
        if (!q || !q->isOpen())
            return;
        for (int j = 1; j <= store.count; ++j) {
            q->setRecNo(store.record(j));
            // Each question is marked again from the dataset's 解答 and 其他解答, not from the list.
            // Each wrong question is posted on its own.
            if (!AnswerMarking::isAccepted(store.answer(j), q->text(QStringLiteral("解答")), q->text(QStringLiteral("其他解答")))) {
                q->edit();
                q->setField(QStringLiteral("收藏"), QStringLiteral("1"));
                q->post();
                ++kept;
            }
        }
    } catch (...) {
        if (q)
            q->cancel();
        return;
    }
    if (kept > 0)
        Messages::information(this, QStringLiteral("错题收藏说明！"),
                              QStringLiteral("你本次的测试中，共有") + QString::number(kept) + QStringLiteral("道错题加入到本年级的收藏夹中。"));
    else
        Messages::information(this, QStringLiteral("错题收藏说明！"), QStringLiteral("你本次的测试中，没有错题。"));
}

void PaperReview::showHint()
{
    if (m_selected < 1)
        return;
    QString note;
    try {
        Dataset *q = questions();
        if (q && q->isOpen()) {
            q->setRecNo(HandIn::review().record(m_selected));
            note = q->text(QStringLiteral("备注"));
        }
    } catch (...) {
    }
    // A 备注 that is empty or only whitespace counts as no hint.
    if (!note.trimmed().isEmpty())
        Messages::information(this, QStringLiteral("题目提示说明！"), note);
    else
        Messages::information(this, QStringLiteral("题目提示说明！"), QStringLiteral("本题没有相应的提示！"));
}

void PaperReview::clearRecord()
{
    // A list of fewer than six questions is taken to mean no result was written, so nothing is
    // deleted.
    if (m_reviewList->topLevelItemCount() < 6) {
        Messages::information(this, QStringLiteral("清空记录说明！"), QStringLiteral("你本次的测试成绩未写入成绩测试表，不用清除！"));
        return;
    }
    if (Messages::question(this, QStringLiteral("清空记录？"),
                           QStringLiteral("本操作将清空你本次的成绩等相关信息，清空后将不再恢复！\n\n你真的要清空本次的学习信息吗？"))
        != Messages::Answer::Yes)
        return;
    const HandIn &store = HandIn::review();
    const TestState &state = TestState::shared();
    DataModule *dm = DataModule::instance();
    bool ok = false;
    if (dm) {
        // A final test is cleared by title, today's date and clock text, so a row written on
        // another day does not match. A section paper is cleared by the four TestState keys.
        ok = store.finalTest ? ResultStore::clearFinalTest(dm->pupilQuery, store.title, ResultStore::today(), store.elapsed)
                             : ResultStore::clearSectionPaper(dm->pupilQuery, state.table, state.unit, state.section,
                                                              state.paperCode);
    }
    if (ok)
        Messages::information(this, QStringLiteral("清除信息成功！"),
                              QStringLiteral("清除信息成功！\n\n你可以重新测试并可以将新测试的成绩保存。"));
    else
        Messages::warning(this, QStringLiteral("清空记录失败！"),
                          QStringLiteral("清空信息时出现错误，请进入成绩曲线查看详细的情况！"));
}

void PaperReview::closeEvent(QCloseEvent *event)
{
    // The main window is toggled before the base class handles the close.
    Shell::toggleMainWindow();
    ScreenWindow::closeEvent(event);
}
