/*
 * Builds every widget once in the constructor, then reloads on each non-spontaneous showing:
 * showEvent shows the loading panel and starts a 10 ms single-shot timer, and its loadList fills
 * the list from the data module's shared knowledge query and selects the first title. Every
 * article shown, whether from a list click, 上一个/下一个 or a font change, goes through showArticle,
 * which moves the query to the list's row and writes a page built by KnowledgePage into the
 * viewer. The list's row (0-based) and the query's record number (1-based) are kept in step, so
 * navigation converts between them with one.
 */
#include "KnowledgeScreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "AppFonts.h"
#include "AppPaths.h"
#include "DataModule.h"
#include "Dataset.h"
#include "HtmlView.h"
#include "Messages.h"
#include "Schema.h"
#include "Shell.h"

namespace {
// Stays on the panel only until the first row is listed, because loadList then writes per-row
// text; once a load ends, loadList puts the second text in for the next showing.
const QString firstLoadingText = QStringLiteral("正在准备收藏夹列表,请等待……");
const QString laterLoadingText = QStringLiteral("正在准备生成列表,请等待……");
// The list's width once it is loaded; each item asks for four pixels less (176).
constexpr int listWidth = 180;
constexpr int answerHeight = 195;
// The space from the bar's right edge and between buttons: with 130-pixel buttons, 退出 starts 180
// pixels from the right, 下一个 360, 上一个 540, 答案 720.
constexpr int buttonGap = 50;

// A vertical gradient from `top` to `bottom`; pressing adds 3 pixels of top padding, so the
// caption drops.
QString buttonStyle(const QString &top, const QString &bottom)
{
    return QStringLiteral("QPushButton { color: white; font-size: 22px; font-weight: bold; border: none; border-radius: 14px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
                          "QPushButton:hover { border: 3px solid #ffffff; }"
                          "QPushButton:pressed { padding-top: 3px; }")
        .arg(top, bottom);
}
}

KnowledgeScreen::KnowledgeScreen(QWidget *parent)
    : ScreenWindow(true, parent)
    , m_fontSize(KnowledgePage::smallFont)
{
    setWindowTitle(QStringLiteral("知识拓展"));
    setObjectName(QStringLiteral("KnowledgeScreen"));
    resize(1024, 740);
    setStyleSheet(QStringLiteral("KnowledgeScreen { background: #fdf7ee; }"));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new QFrame(this);
    m_header->setObjectName(QStringLiteral("knowledgeHeader"));
    m_header->setFixedHeight(68);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(24, 0, 24, 0);
    headerRow->setSpacing(18);
    m_title = new QLabel(m_header);
    m_title->setObjectName(QStringLiteral("lbltitle"));
    QFont titleFont(AppFonts::sans());
    titleFont.setPixelSize(32);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    headerRow->addWidget(m_title, 1);
    const QStringList fontCaptions = {QStringLiteral("小号字体"), QStringLiteral("中号字体"), QStringLiteral("大号字体")};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(fontCaptions.at(i), m_header);
        b->setObjectName(QStringLiteral("cxRadioButton%1").arg(i + 1));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QRadioButton { color: white; font-size: 20px; background: transparent; spacing: 8px; }"
                                        "QRadioButton::indicator { width: 14px; height: 14px; border: 3px solid white;"
                                        " border-radius: 10px; background: transparent; }"
                                        "QRadioButton::indicator:checked { background: #ffd166; }"));
        // toggled fires for the button turned off as well as the one turned on, so only `on` acts
        // and fontButtonClick runs once per change.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                fontButtonClick(i);
        });
        headerRow->addWidget(b);
        m_fontButtons[i] = b;
    }
    {
        // With signals blocked, the initial check does not call fontButtonClick, which would set
        // m_fontChanged and show an article before anything is loaded.
        const QSignalBlocker block(m_fontButtons[0]);
        m_fontButtons[0]->setChecked(true);
    }
    root->addWidget(m_header);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lbtopic"));
    // A width of 0 keeps the list out of sight until loadList has filled it; showEvent sets it
    // back to 0 on every showing.
    m_list->setFixedWidth(0);
    m_list->setWordWrap(true);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont listFont(AppFonts::sans());
    listFont.setPixelSize(18);
    m_list->setFont(listFont);
    // A cleared list reports row -1, which is skipped; loadList and selectRow change rows with
    // signals blocked, so this handles rows chosen in the list itself.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            lbtopicClick();
    });
    body->addWidget(m_list);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_viewerHost = new QWidget(this);
    m_viewerHost->setObjectName(QStringLiteral("viewerHost"));
    m_viewerLayout = new QVBoxLayout(m_viewerHost);
    m_viewerLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_viewerHost, 1);
    m_answer = new QTextEdit(this);
    m_answer->setObjectName(QStringLiteral("txtkey"));
    m_answer->setReadOnly(true);
    QFont answerFont(QStringLiteral("仿宋_GB2312"));
    answerFont.setPixelSize(20);
    answerFont.setBold(true);
    m_answer->setFont(answerFont);
    m_answer->setStyleSheet(QStringLiteral("QTextEdit { background: white; color: #222222; border: none;"
                                           " border-top: 3px solid #f0c36d; padding: 6px 16px; }"));
    m_answer->setFixedHeight(answerHeight);
    m_answer->hide();
    column->addWidget(m_answer);
    body->addLayout(column, 1);
    root->addLayout(body, 1);

    m_bottomBar = new QFrame(this);
    m_bottomBar->setObjectName(QStringLiteral("bottomBar"));
    m_bottomBar->setFixedHeight(70);
    m_bottomBar->setStyleSheet(QStringLiteral("#bottomBar { background: #fff1d6; border-top: 2px solid #f0c36d; }"));
    m_answerButton = new QPushButton(QStringLiteral("答案"), m_bottomBar);
    m_previousButton = new QPushButton(QStringLiteral("上一个"), m_bottomBar);
    m_nextButton = new QPushButton(QStringLiteral(" 下一个"), m_bottomBar);
    m_quitButton = new QPushButton(QStringLiteral("退　出"), m_bottomBar);
    m_answerButton->setStyleSheet(buttonStyle(QStringLiteral("#ffc857"), QStringLiteral("#f59f00")));
    m_previousButton->setStyleSheet(buttonStyle(QStringLiteral("#6bb8ff"), QStringLiteral("#2f80ed")));
    m_nextButton->setStyleSheet(buttonStyle(QStringLiteral("#6bb8ff"), QStringLiteral("#2f80ed")));
    m_quitButton->setStyleSheet(buttonStyle(QStringLiteral("#ff9a8b"), QStringLiteral("#e8594a")));
    for (QPushButton *b : {m_answerButton, m_previousButton, m_nextButton, m_quitButton}) {
        b->setFixedSize(130, 50);
        b->setCursor(Qt::PointingHandCursor);
        // Without focus, a click leaves keyboard focus in the list, where showArticle puts it.
        b->setFocusPolicy(Qt::NoFocus);
    }
    // loadList shows it again only for a category whose showsAnswer is set.
    m_answerButton->hide();
    connect(m_answerButton, &QPushButton::clicked, this, &KnowledgeScreen::btnkeyClick);
    connect(m_previousButton, &QPushButton::clicked, this, &KnowledgeScreen::btnpreClick);
    connect(m_nextButton, &QPushButton::clicked, this, &KnowledgeScreen::btnnextClick);
    connect(m_quitButton, &QPushButton::clicked, this, &QWidget::close);
    root->addWidget(m_bottomBar);

    m_loadingPanel = new QFrame(this);
    m_loadingPanel->setObjectName(QStringLiteral("loadingPanel"));
    m_loadingPanel->setStyleSheet(QStringLiteral("#loadingPanel { background: white; border: 3px solid #f0c36d; border-radius: 18px; }"));
    auto *loading = new QVBoxLayout(m_loadingPanel);
    loading->setContentsMargins(28, 20, 28, 20);
    m_loadingLabel = new QLabel(firstLoadingText, m_loadingPanel);
    m_loadingLabel->setObjectName(QStringLiteral("lblper"));
    m_loadingLabel->setStyleSheet(QStringLiteral("font-size: 22px; color: #6b4b2a; background: transparent; border: none;"));
    m_loadingBar = new QProgressBar(m_loadingPanel);
    m_loadingBar->setRange(0, 100);
    m_loadingBar->setValue(0);
    m_loadingBar->setTextVisible(false);
    m_loadingBar->setFixedHeight(18);
    loading->addWidget(m_loadingLabel);
    loading->addWidget(m_loadingBar);
    m_loadingPanel->resize(460, 110);
    m_loadingPanel->hide();

    // The delay lets the loading panel paint before loadList runs its long loop.
    m_loadTimer = new QTimer(this);
    m_loadTimer->setSingleShot(true);
    m_loadTimer->setInterval(10);
    connect(m_loadTimer, &QTimer::timeout, this, &KnowledgeScreen::loadList);

    // m_category is still default-constructed here; loadList replaces the header colour with the
    // category's.
    rebuildHeader();
    m_header->setStyleSheet(QStringLiteral("#knowledgeHeader { background: %1; }").arg(m_category.headerColour.name()));
    // The screen's own connection to the knowledge database; a failure leaves the lists empty.
    if (DataModule *data = DataModule::instance())
        data->openKnowledgeArticles();
}

KnowledgeScreen::~KnowledgeScreen() = default;

// nullptr when no data module exists; every caller checks for it.
Dataset *KnowledgeScreen::query() const
{
    DataModule *data = DataModule::instance();
    return data ? &data->knowledgeQuery : nullptr;
}

// 0 doubles as "nothing open", so the navigation handlers stop on it.
int KnowledgeScreen::currentRow() const
{
    const Dataset *q = query();
    return q && q->isOpen() ? q->recNo() : 0;
}

// showArticle reads m_pageHeader, so this must run after any change to m_fontSize or m_fontChanged
// and before the page is rebuilt.
void KnowledgeScreen::rebuildHeader()
{
    m_pageHeader = KnowledgePage::pageHeader(m_fontSize, AppPaths::dataFile(QStringLiteral("bg/zstz1.jpg")), m_fontChanged);
}

// The viewer is made on the first showing rather than in the constructor; later calls return at
// once.
void KnowledgeScreen::ensureViewer()
{
    if (m_viewer)
        return;
    m_viewer = new HtmlView(m_viewerHost);
    m_viewer->setObjectName(QStringLiteral("WebBrowser1"));
    m_viewer->setContextMenuEnabled(false);
    m_viewerLayout->addWidget(m_viewer);
    m_viewer->load(QUrl(QStringLiteral("about:blank")));
}

void KnowledgeScreen::writePage(const QString &page)
{
    // Kept even without a viewer, so currentPage reports what would have been shown.
    m_page = page;
    // The page refers to its pictures by file URL, which a page from a file URL may load.
    if (m_viewer)
        m_viewer->setHtml(page, QUrl::fromLocalFile(AppPaths::dataRoot() + QStringLiteral("/zstz/")));
}

void KnowledgeScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // A spontaneous show comes from the window system, not from show(), and does not reload the
    // list.
    if (event->spontaneous())
        return;
    ensureViewer();
    m_list->setFixedWidth(0);
    m_loadingPanel->show();
    m_loadingPanel->raise();
    m_bottomBar->hide();
    m_viewer->hide();
    m_title->setText(windowTitle());
    // loadList runs from the event loop once the hidden viewer and the visible panel can paint.
    m_loadTimer->start();
}

void KnowledgeScreen::closeEvent(QCloseEvent *event)
{
    // A load still pending would otherwise start after the screen has closed.
    m_loadTimer->stop();
    Shell::toggleMainWindow();
    event->accept();
}

void KnowledgeScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    // Centred: a 1024×740 window puts the 460×110 panel at (282, 315).
    m_loadingPanel->move((width() - m_loadingPanel->width()) / 2, (height() - m_loadingPanel->height()) / 2);
    layoutBottomBar();
}

// The buttons are placed by hand, not by a layout, so this runs on every resize and after loadList
// shows the bar; the hidden 答案 still keeps its slot.
void KnowledgeScreen::layoutBottomBar()
{
    // From the right edge: 退出, 下一个, 上一个, 答案, with equal gaps.
    int right = m_bottomBar->width();
    // With a 70-pixel bar and 50-pixel buttons, the top is 10.
    const int top = (m_bottomBar->height() - m_quitButton->height()) / 2;
    for (QPushButton *b : {m_quitButton, m_nextButton, m_previousButton, m_answerButton}) {
        right -= buttonGap + b->width();
        b->move(right, top);
    }
}

void KnowledgeScreen::setAnswerOpen(bool open)
{
    m_answer->setVisible(open);
}

void KnowledgeScreen::loadList()
{
    m_loadTimer->stop();
    {
        const QSignalBlocker block(m_list);
        m_list->clear();
    }
    setAnswerOpen(false);
    m_answerButton->hide();
    const QString caption = windowTitle();
    m_title->setText(caption);
    // The window title picks the category; a title that names none gives an empty table and so an
    // empty list.
    m_category = KnowledgePage::categoryFor(caption);
    m_answerButton->setVisible(m_category.showsAnswer);
    m_header->setStyleSheet(QStringLiteral("#knowledgeHeader { background: %1; }").arg(m_category.headerColour.name()));
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: #fffaf0; border: none; border-right: 2px solid #f0c36d; }"
                                         "QListWidget::item { height: 50px; padding-left: 8px; color: #3d2f22;"
                                         " border-bottom: 1px dashed #ead9b8; }"
                                         "QListWidget::item:selected { background: %1; color: white; }")
                              .arg(m_category.headerColour.name()));

    Dataset *q = query();
    const QString sql = KnowledgePage::listSql(m_category.table);
    if (q && !sql.isEmpty()) {
        // Closed first so every load starts from a fresh query.
        q->close();
        try {
            if (q->open(sql)) {
                const int count = q->recordCount();
                for (int i = 1; i <= count; ++i) {
                    q->setRecNo(i);
                    m_loadingBar->setValue(KnowledgePage::loadingPercent(i, count));
                    m_loadingLabel->setText(KnowledgePage::loadingText(i, count));
                    m_loadingPanel->repaint();
                    // Paint the progress, but take no clicks while the list is half made.
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    auto *item = new QListWidgetItem(q->text(Schema::Field::question));
                    item->setSizeHint(QSize(listWidth - 4, 50));
                    item->setToolTip(item->text());
                    // With the list's signals blocked while items are added, no article is shown
                    // before the load ends.
                    const QSignalBlocker block(m_list);
                    m_list->addItem(item);
                }
            }
        } catch (const DatasetError &) {
            // What was listed stays listed.
        }
    }

    m_list->setFixedWidth(listWidth);
    // The first title's article opens; with no titles, the page is blanked.
    if (m_list->count() > 0)
        selectRow(0);
    else
        writePage(QString());
    m_loadingPanel->hide();
    if (m_viewer)
        m_viewer->show();
    // The next showing starts with the later text and an empty bar.
    m_loadingLabel->setText(laterLoadingText);
    m_loadingBar->setValue(0);
    m_bottomBar->show();
    layoutBottomBar();
}

// Setting the row with signals blocked and then calling showArticle shows the article exactly
// once, even when the row was already current and no signal would fire.
void KnowledgeScreen::selectRow(int row)
{
    {
        const QSignalBlocker block(m_list);
        m_list->setCurrentRow(row);
    }
    showArticle();
}

void KnowledgeScreen::lbtopicClick()
{
    showArticle();
}

void KnowledgeScreen::showArticle()
{
    Dataset *q = query();
    const int row = m_list->currentRow();
    // List row r is record r+1, so a row at or past recordCount has no record.
    if (!q || !q->isOpen() || row < 0 || row >= q->recordCount())
        return;
    try {
        q->setRecNo(row + 1);
        const QString caption = windowTitle();
        const QString title = m_list->item(row)->text();
        QString figure;
        // Left null when the query has no figure field, so picturePath names the picture after the
        // title.
        const QString *figureField = nullptr;
        if (q->hasField(Schema::Field::figure)) {
            figure = q->text(Schema::Field::figure);
            figureField = &figure;
        }
        const QString picture = KnowledgePage::picturePath(caption, title, figureField);
        // A picture file that does not exist is left out of the page rather than shown broken.
        const bool withPicture = QFileInfo(picture).isFile();
        writePage(KnowledgePage::articlePage(m_pageHeader, withPicture ? picture : QString(), q->text(Schema::Field::explanation)));
    } catch (const DatasetError &) {
        // Returns before the focus and answer steps, so a failed read leaves the previous page and
        // answer as they were.
        return;
    }
    m_list->setFocus();
    if (m_category.showsAnswer)
        setAnswerOpen(false);
}

void KnowledgeScreen::btnkeyClick()
{
    Dataset *q = query();
    // Acts only for the answer category and only with a record current.
    if (!m_category.showsAnswer || !q || currentRow() == 0)
        return;
    // The fixed first line ends in \r, so the split always yields it on its own; a note "a\r\nb"
    // gives three lines, the first in red and each escaped, joined with <br>.
    const QString text = QStringLiteral("本题解答如下:\r") + q->text(Schema::Field::note);
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QString html = QStringLiteral("<span style=\"color:#d0021b;\">") + lines.first().toHtmlEscaped() + QStringLiteral("</span>");
    for (qsizetype i = 1; i < lines.size(); ++i)
        html += QStringLiteral("<br>") + lines.at(i).toHtmlEscaped();
    m_answer->setHtml(html);
    setAnswerOpen(true);
}

void KnowledgeScreen::btnnextClick()
{
    Dataset *q = query();
    if (!q || currentRow() == 0)
        return;
    // At the last record the row stays: with 20 records, current 5 selects list row 5 (record 6),
    // while current 20 selects row 19 and shows the same article again.
    const int row = currentRow() < q->recordCount() ? currentRow() + 1 : currentRow();
    selectRow(row - 1);
}

void KnowledgeScreen::btnpreClick()
{
    Dataset *q = query();
    if (!q || currentRow() == 0)
        return;
    // On the first record, a message replaces the move.
    if (currentRow() == 1) {
        Messages::information(this, QStringLiteral("[ ") + windowTitle() + QStringLiteral(" ] 说明！"),
                              QStringLiteral("已经是第一个了！"));
        return;
    }
    // Record n is list row n-1, so the previous record is row n-2: current 5 selects row 3 (record
    // 4).
    selectRow(currentRow() - 2);
}

void KnowledgeScreen::fontButtonClick(int button)
{
    static const QString sizes[] = {KnowledgePage::smallFont, KnowledgePage::middleFont, KnowledgePage::largeFont};
    // Any index outside the three buttons is ignored.
    if (button < 0 || button > 2)
        return;
    m_fontSize = sizes[button];
    // Stays true from the first change on, so the header keeps the rebuilt form of the body rule.
    m_fontChanged = true;
    rebuildHeader();
    {
        // Checks the button for a direct call too, with signals blocked so the toggled handler
        // does not call this again.
        const QSignalBlocker block(m_fontButtons[button]);
        m_fontButtons[button]->setChecked(true);
    }
    // Redraws the current article with the new header; with nothing loaded, showArticle does
    // nothing.
    showArticle();
}
