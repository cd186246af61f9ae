/*
 * Lists the stored olympiad papers of the grade named by the window caption and shows the chosen
 * paper in an HTML view, with an answer pane and a print preview. The constructor only builds the
 * layout. The first non-spontaneous show creates the paper viewer and fills the list from the
 * grade's folder, and picking a row loads that paper. The answer viewer is created the first time
 * it is asked for. Printing goes through m_openPreview, and m_printing blocks closing while the
 * preview runs.
 */
#include "OlympiadStoredPapersScreen.h"

#include <QCloseEvent>
#include <QDir>
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppPaths.h"
#include "HtmlView.h"
#include "Messages.h"
#include "OlympiadLook.h"
#include "OlympiadProblem.h"
#include "PrintPreview.h"
#include "Shell.h"

namespace {
constexpr int kToolWidth = 210;
}

OlympiadStoredPapersScreen::OlympiadStoredPapersScreen()
    : ScreenWindow(true)
{
    setObjectName(QStringLiteral("OlympiadStoredPapersScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("OlympiadStoredPapersScreen { background: #f3f0ff; }"));
    resize(1024, 768);
    // btnnextClick calls the preview through this member and treats an empty member as a failed
    // preview.
    m_openPreview = &OlympiadStoredPapersScreen::openPreview;

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    lbltitle = olympiad::look::titleBar(this, QColor(0x8a, 0x6c, 0xf0), QColor(0xc7, 0x9c, 0xff));
    outer->addWidget(lbltitle);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(8, 8, 0, 8);
    row->setSpacing(8);
    outer->addLayout(row, 1);

    auto *listColumn = new QVBoxLayout;
    lblgrade = new QLabel(this);
    lblgrade->setAlignment(Qt::AlignCenter);
    lblgrade->setWordWrap(true);
    lblgrade->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold; color: #5b3fc4;"));
    cmbtype = new QListWidget(this);
    cmbtype->setObjectName(QStringLiteral("cmbtype"));
    cmbtype->setFixedWidth(240);
    cmbtype->setWordWrap(true);
    cmbtype->setStyleSheet(QStringLiteral(
        "QListWidget { background: white; border: 3px solid #c79cff; border-radius: 14px; font-size: 14pt; padding: 4px; }"
        "QListWidget::item { min-height: 48px; border-bottom: 1px dashed #e2d6ff; }"
        "QListWidget::item:selected { background: #ffd966; color: #5a3b00; border-radius: 10px; }"));
    listColumn->addWidget(lblgrade);
    listColumn->addWidget(cmbtype, 1);
    row->addLayout(listColumn);

    m_viewerArea = new QWidget(this);
    auto *viewerLayout = new QVBoxLayout(m_viewerArea);
    viewerLayout->setContentsMargins(0, 0, 0, 0);
    viewerLayout->setSpacing(6);
    auto *paperFrame = new QWidget(m_viewerArea);
    paperFrame->setObjectName(QStringLiteral("paperFrame"));
    paperFrame->setAttribute(Qt::WA_StyledBackground);
    paperFrame->setStyleSheet(QStringLiteral("#paperFrame { background: white; border: 3px solid #c79cff; border-radius: 10px; }"));
    m_paperLayout = new QVBoxLayout(paperFrame);
    m_paperLayout->setContentsMargins(4, 4, 4, 4);
    viewerLayout->addWidget(paperFrame, 1);
    pnlkey = new QWidget(m_viewerArea);
    pnlkey->setObjectName(QStringLiteral("pnlkey"));
    pnlkey->setAttribute(Qt::WA_StyledBackground);
    pnlkey->setStyleSheet(QStringLiteral("#pnlkey { background: #fff7e0; border: 3px solid #ffb84d; border-radius: 10px; }"));
    m_keyLayout = new QVBoxLayout(pnlkey);
    m_keyLayout->setContentsMargins(4, 2, 4, 4);
    auto *keyHeading = new QLabel(QStringLiteral("试卷答案"), pnlkey);
    keyHeading->setStyleSheet(QStringLiteral("font-size: 15pt; font-weight: bold; color: #c25e00; border: none;"));
    m_keyLayout->addWidget(keyHeading);
    // The answer pane starts hidden; placeAnswerPane sizes it only while it is visible.
    pnlkey->hide();
    viewerLayout->addWidget(pnlkey);
    row->addWidget(m_viewerArea, 1);

    m_tools = olympiad::look::toolColumn(this, kToolWidth, QColor(0xe4, 0xdc, 0xff));
    row->addWidget(m_tools);
    btninfo = new QPushButton(QStringLiteral("答案解析"), m_tools);
    btnnext = new QPushButton(QStringLiteral("打　印"), m_tools);
    btnexit = new QPushButton(QStringLiteral("退　出"), m_tools);
    olympiad::look::colourButtons({btninfo, btnnext, btnexit},
                                  {QColor(0xff, 0x9f, 0x43), QColor(0x3d, 0x9b, 0xff), QColor(0xff, 0x7a, 0x6b)});
    connect(cmbtype, &QListWidget::currentRowChanged, this, &OlympiadStoredPapersScreen::cmbtypeClick);
    connect(btninfo, &QPushButton::clicked, this, &OlympiadStoredPapersScreen::btninfoClick);
    connect(btnnext, &QPushButton::clicked, this, &OlympiadStoredPapersScreen::btnnextClick);
    // Exit goes through close so that closeEvent can refuse while a print preview is running.
    connect(btnexit, &QPushButton::clicked, this, &QWidget::close);
}

void OlympiadStoredPapersScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Runs once, on the first show. formShow reads windowTitle, so the caption must be set before
    // the screen is first shown.
    if (!event->spontaneous() && !m_shownOnce) {
        m_shownOnce = true;
        createViewers();
        formShow();
    }
}

void OlympiadStoredPapersScreen::createViewers()
{
    WebBrowser1 = new HtmlView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    m_paperLayout->addWidget(WebBrowser1);
}

void OlympiadStoredPapersScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    // The three tool buttons stand at one fifth, one half and four fifths of the column.
    const int h = m_tools->height() > 0 ? m_tools->height() : height() - 64;
    // For a 600-pixel column the centres fall at 120, 300 and 480, so the 56-pixel buttons have
    // their tops at 92, 272 and 452 and are 170 wide.
    const double marks[] = {0.2, 0.5, 0.8};
    int i = 0;
    for (QPushButton *b : {btninfo, btnnext, btnexit})
        b->setGeometry(20, int(h * marks[i++]) - 28, kToolWidth - 40, 56);
    placeAnswerPane();
}

void OlympiadStoredPapersScreen::placeAnswerPane()
{
    // The pane takes a third of the viewer area but never less than 150: a 600-high area gives
    // 200, and a 300-high area gives 150.
    if (pnlkey->isVisible())
        pnlkey->setFixedHeight(qMax(150, m_viewerArea->height() / 3));
}

void OlympiadStoredPapersScreen::formShow()
{
    pnlkey->hide();
    lbltitle->setText(windowTitle());
    lblgrade->setText(windowTitle() + QStringLiteral("列表"));
    // "三年级奥数试卷" gives "book3". Any other caption leaves the folder empty, so the list stays empty.
    m_bookDir = olympiad::bookDirFor(windowTitle(), QStringLiteral("年级奥数试卷"));
    m_names.clear();
    if (!m_bookDir.isEmpty()) {
        const QDir folder(AppPaths::dataFile(QStringLiteral("ASTest/") + m_bookDir));
        // Files come sorted by name, and chopped(4) strips ".mht". m_names and the list rows
        // therefore share indexes, and paperPath and answerPath add the suffix back.
        const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.mht")}, QDir::Files, QDir::Name);
        for (const QFileInfo &f : files)
            m_names << f.fileName().chopped(4);
    }
    cmbtype->clear();
    cmbtype->addItems(m_names);
    if (!m_names.isEmpty())
        cmbtype->setCurrentRow(0);   // shows the first paper
}

QString OlympiadStoredPapersScreen::paperPath(int index) const
{
    // Any out-of-range row, including -1 from an empty list, gives an empty path.
    if (index < 0 || index >= m_names.size())
        return {};
    return AppPaths::dataFile(QStringLiteral("ASTest/") + m_bookDir + QLatin1Char('/') + m_names.at(index) + QStringLiteral(".mht"));
}

QString OlympiadStoredPapersScreen::answerPath(int index) const
{
    if (index < 0 || index >= m_names.size())
        return {};
    // Answer sheets sit in the key subfolder with "答案" appended, so paper "A" uses "key/A答案.mht".
    return AppPaths::dataFile(QStringLiteral("ASTest/") + m_bookDir + QStringLiteral("/key/") + m_names.at(index)
                              + QStringLiteral("答案.mht"));
}

bool OlympiadStoredPapersScreen::answerPaneOpen() const
{
    return pnlkey->isVisible();
}

void OlympiadStoredPapersScreen::cmbtypeClick(int index)
{
    // Changing papers hides the answer pane so it never shows the previous paper's answers;
    // opening it again loads the new sheet.
    pnlkey->hide();
    const QString path = paperPath(index);
    // An empty path means no valid row, and it returns quietly without a message.
    if (path.isEmpty())
        return;
    // WebBrowser1 is null until the first show, and that case reports the same error as a missing
    // file.
    if (!QFileInfo(path).isFile() || !WebBrowser1) {
        Messages::information(this, QStringLiteral("试卷载入出错！"), QStringLiteral("没有找到当前的试卷，可能试卷丢失或文件损坏！"));
        return;
    }
    m_paperUrl = QUrl::fromLocalFile(path);
    WebBrowser1->load(m_paperUrl);
}

void OlympiadStoredPapersScreen::btninfoClick()
{
    // The button toggles: a second press only hides the pane.
    if (pnlkey->isVisible()) {
        pnlkey->hide();
        return;
    }
    // Created inside the pane on the first open and reused afterwards.
    if (!WebBrowser2) {
        WebBrowser2 = new HtmlView(pnlkey);
        WebBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
        m_keyLayout->addWidget(WebBrowser2, 1);
    }
    // The pane is shown before it is sized, because placeAnswerPane leaves a hidden pane alone.
    pnlkey->show();
    placeAnswerPane();
    const QString path = answerPath(cmbtype->currentRow());
    const bool found = !path.isEmpty() && QFileInfo(path).isFile();
    m_answerUrl = found ? QUrl::fromLocalFile(path) : QUrl();
    if (found)
        WebBrowser2->load(m_answerUrl);
    else
        WebBrowser2->setHtml(QString());   // a missing answer sheet leaves the pane empty
}

bool OlympiadStoredPapersScreen::openPreview(QWidget *parent, HtmlView *view)
{
    // An unavailable view returns false, so btnnextClick shows its printing message.
    if (!view->isAvailable())
        return false;
    PrintPreview::Job job;
    // The paint callback waits in a nested event loop until printFinished arrives. If print
    // returns false, it does not wait.
    job.paint = [view](QPagedPaintDevice *target) {
        // The view prints asynchronously; the preview waits for the pages.
        QEventLoop loop;
        QObject::connect(view, &HtmlView::printFinished, &loop, &QEventLoop::quit);
        if (view->print(target))
            loop.exec();
    };
    // Without the printing library the preview has said why itself.
    PrintPreview::show(parent, job);
    return true;
}

void OlympiadStoredPapersScreen::btnnextClick()
{
    // Guards against re-entry, since the nested event loop can deliver another click on this
    // button.
    if (m_printing)
        return;
    // m_paperUrl is set only after the file check in cmbtypeClick succeeds, so a paper that failed
    // to load never counts as shown.
    const bool shown = WebBrowser1 && cmbtype->currentRow() >= 0 && !m_paperUrl.isEmpty();
    bool previewed = false;
    if (shown && m_openPreview) {
        // Making the pages takes a few seconds and runs its own event loop: the screen waits
        // (busy cursor, tools and list off) and cannot be closed under the preview meanwhile.
        m_printing = true;
        m_tools->setEnabled(false);
        cmbtype->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        previewed = m_openPreview(this, WebBrowser1);
        QApplication::restoreOverrideCursor();
        cmbtype->setEnabled(true);
        m_tools->setEnabled(true);
        m_printing = false;
    }
    // Reached when no paper is shown, no preview function is set, or the preview reports the view
    // unavailable.
    if (!previewed)
        Messages::information(this, QStringLiteral("打印提示！"), QStringLiteral("无法进行打印预览，可能是系统浏览器的问题。"));
}

void OlympiadStoredPapersScreen::closeEvent(QCloseEvent *event)
{
    // The window deletes itself on close, so ignoring the close while printing keeps WebBrowser1
    // alive for the paint callback.
    if (m_printing) {
        event->ignore();
        return;
    }
    Shell::toggleMainWindow();
    ScreenWindow::closeEvent(event);
}
