/*
 * Shows one grade's worked examples. formShow runs once, on the first non-spontaneous show: it
 * derives the book folder from the window title, fills the lesson list from a text file of titles
 * and selects lesson 1. Selecting a row, directly or through the previous and next buttons, goes
 * through lbtopicClick to showLesson, which loads that lesson's PNG or GIF picture into a label
 * inside a scroll area. fitPicture scales the stored picture down to the area's width whenever the
 * window or the area resizes. m_selecting is raised while code changes the list, so those changes
 * load no pictures.
 */
#include "OlympiadExamplesScreen.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "AppPaths.h"
#include "Messages.h"
#include "OlympiadLook.h"
#include "OlympiadProblem.h"
#include "Shell.h"

OlympiadExamplesScreen::OlympiadExamplesScreen()
    : ScreenWindow(true)
{
    setObjectName(QStringLiteral("OlympiadExamplesScreen"));
    // Deleted on close, so each visit builds the screen anew and m_shownOnce starts false again.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(QStringLiteral("OlympiadExamplesScreen { background: #eef7ee; }"));
    resize(1024, 768);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 10);
    outer->setSpacing(8);
    lbltitle = olympiad::look::titleBar(this, QColor(0x3f, 0xa6, 0x6a), QColor(0x8f, 0xd1, 0x6a));
    outer->addWidget(lbltitle);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(10, 0, 10, 0);
    row->setSpacing(10);
    lbtopic = new QListWidget(this);
    lbtopic->setObjectName(QStringLiteral("lbtopic"));
    lbtopic->setWordWrap(true);
    lbtopic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbtopic->setStyleSheet(QStringLiteral(
        "QListWidget { background: #ffffff; border: 3px solid #8fd16a; border-radius: 14px; font-size: 15pt;"
        " color: #2d3a2d; padding: 4px; }"
        "QListWidget::item { min-height: 44px; border-bottom: 1px dashed #cfe8cf; padding-left: 4px; }"
        "QListWidget::item:selected { background: #ffd966; color: #5a3b00; border-radius: 10px; }"));
    row->addWidget(lbtopic);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: #f7fbf2; border: 3px solid #8fd16a; border-radius: 14px; }"));
    // No parent is given here, because setWidget below makes the scroll area the label's owner.
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFocusPolicy(Qt::ClickFocus);
    ScrollBox1->setWidget(Image1);
    // Not resizable: the label keeps the picture's size and the area scrolls over it.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->verticalScrollBar()->setSingleStep(30);
    // The area gets its size from the layout after the window's own resize: fit the picture then.
    ScrollBox1->installEventFilter(this);
    row->addWidget(ScrollBox1, 1);
    outer->addLayout(row, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnpre = new QPushButton(QStringLiteral("上一讲"), this);
    btnnext = new QPushButton(QStringLiteral(" 下一讲"), this);
    btnexit = new QPushButton(QStringLiteral("退　出"), this);
    olympiad::look::colourButtons({btnpre, btnnext, btnexit},
                                  {QColor(0x3d, 0x9b, 0xff), QColor(0x4c, 0xc4, 0x6a), QColor(0xff, 0x7a, 0x6b)});
    for (QPushButton *b : {btnpre, btnnext, btnexit}) {
        b->setMinimumHeight(50);
        buttons->addWidget(b);
        buttons->addSpacing(50);
    }
    outer->addLayout(buttons);

    // Row changes made while m_selecting is set, by clear(), addItem or the fall-back to row 0,
    // load no picture.
    connect(lbtopic, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_selecting)
            lbtopicClick(row);
    });
    connect(btnpre, &QPushButton::clicked, this, &OlympiadExamplesScreen::btnpreClick);
    connect(btnnext, &QPushButton::clicked, this, &OlympiadExamplesScreen::btnnextClick);
    connect(btnexit, &QPushButton::clicked, this, &QWidget::close);
}

QString OlympiadExamplesScreen::caption() const
{
    return windowTitle();
}

void OlympiadExamplesScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window; only
    // the first show driven by the program fills the list.
    if (!event->spontaneous() && !m_shownOnce) {
        m_shownOnce = true;
        formShow();
    }
}

void OlympiadExamplesScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    // Wider than the form's 178/1024 of the screen: the lesson titles stay whole in large type.
    lbtopic->setFixedWidth(width() * 250 / 1024);
    fitPicture();
}

bool OlympiadExamplesScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ScrollBox1 && event->type() == QEvent::Resize)
        fitPicture();
    return ScreenWindow::eventFilter(watched, event);
}

void OlympiadExamplesScreen::fitPicture()
{
    // Nothing to fit before the first lesson has loaded.
    if (m_picture.isNull())
        return;
    // The room leaves space for the scroll bar a tall picture brings, so its right edge is never cut.
    const int room = ScrollBox1->contentsRect().width() - ScrollBox1->verticalScrollBar()->sizeHint().width() - 4;
    // Scales only when the picture is wider than the room and the room exceeds 200 pixels. A
    // 900-pixel picture in 700 pixels of room shows 700 wide, while with 150 pixels of room it
    // stays unscaled. Scaling always starts from m_picture, so repeated resizes lose no quality.
    const QPixmap shown = m_picture.width() > room && room > 200
        ? m_picture.scaledToWidth(room, Qt::SmoothTransformation)
        : m_picture;
    Image1->setPixmap(shown);
    Image1->resize(shown.size());
}

void OlympiadExamplesScreen::formShow()
{
    lbltitle->setText(caption());
    // An empty folder name leaves the lesson list empty.
    m_bookDir = olympiad::bookDirFor(caption(), QStringLiteral("年级奥数精品例题"));
    m_selecting = true;
    lbtopic->clear();
    if (!m_bookDir.isEmpty()) {
        // The .dat file is UTF-8 text with one lesson title per line. Blank lines are skipped and
        // titles are trimmed.
        QFile list(AppPaths::dataFile(QStringLiteral("ASLiti/") + m_bookDir + QStringLiteral(".dat")));
        if (list.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QStringList lines = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'));
            for (const QString &line : lines)
                if (!line.trimmed().isEmpty())
                    lbtopic->addItem(line.trimmed());
        }
    }
    m_selecting = false;
    // With m_selecting now false, setCurrentRow(0) reaches showLesson through currentRowChanged.
    // m_shown stays −1 whenever no picture has loaded, so in that case lesson 1 is tried once more
    // directly.
    if (lbtopic->count() > 0) {
        lbtopic->setCurrentRow(0);   // shows lesson 1
        if (m_shown < 0)
            showLesson(0);
    }
}

void OlympiadExamplesScreen::lbtopicClick(int index)
{
    // Negative rows come from an emptied list or from no selection, and they are ignored.
    if (index >= 0)
        showLesson(index);
}

void OlympiadExamplesScreen::showLesson(int index)
{
    // Rows from the fourth on are refused with a notice. The list snaps back to row 0 under
    // m_selecting, so that change does not re-enter showLesson, and lesson 1 is shown instead.
    if (index > 2) {
        Messages::information(this, QStringLiteral("操作说明！"),
                              QStringLiteral("后续内容正在持续增加中，请耐心等待！\n\n如有好的原创内容，可及时向我们提供！"));
        m_selecting = true;
        lbtopic->setCurrentRow(0);
        m_selecting = false;
        index = 0;
    }
    // The pictures are plain image files: read straight into the label, never copied to disk.
    const QString base = QStringLiteral("ASLiti/") + m_bookDir + QStringLiteral("/%1").arg(index + 1);
    QPixmap picture(AppPaths::dataFile(base + QStringLiteral(".png")));
    if (picture.isNull())
        picture = QPixmap(AppPaths::dataFile(base + QStringLiteral(".gif")));
    if (picture.isNull())
        return;   // a missing picture leaves the area as it was
    m_picture = picture;
    fitPicture();
    // A new lesson starts scrolled to the top left.
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    // Set only after a successful load, so shownLesson() reports what is on screen.
    m_shown = index;
}

void OlympiadExamplesScreen::btnpreClick()
{
    const int row = lbtopic->currentRow();
    // At the first row, or with nothing selected (−1), a notice replaces the move.
    if (row <= 0) {
        Messages::information(this, QStringLiteral("[ ") + caption() + QStringLiteral(" ] 说明！"),
                              QStringLiteral("已经是第一节了！"));
        return;
    }
    // The row change loads the picture through currentRowChanged.
    lbtopic->setCurrentRow(row - 1);
}

void OlympiadExamplesScreen::btnnextClick()
{
    const int row = lbtopic->currentRow();
    // This is also true for an empty list, where currentRow and count − 1 are both −1.
    if (row >= lbtopic->count() - 1) {
        Messages::information(this, QStringLiteral("[ ") + caption() + QStringLiteral(" ] 说明！"),
                              QStringLiteral("已经是最后一节！"));
        return;
    }
    lbtopic->setCurrentRow(row + 1);
}

void OlympiadExamplesScreen::closeEvent(QCloseEvent *event)
{
    // Hands control back to the main window before the base class handles the close.
    Shell::toggleMainWindow();
    ScreenWindow::closeEvent(event);
}
