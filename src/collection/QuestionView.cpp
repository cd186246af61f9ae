/*
 * Builds and drives the question area: a text pane with an optional picture at its right, an
 * answer bar below that opens and closes through its fixed height, and a pop-up that shows the
 * full picture. setPicture gets a box width and a stretch flag from QuestionPresentation, then
 * placePicture sizes the label and the splitter and scales the pixmap. Resize events on the view
 * or on the label run placePicture again, so the pixmap follows the label's current height. The
 * pop-up opens when the mouse moves over a shrunk picture and closes when the mouse leaves the
 * pop-up.
 */
#include "QuestionView.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTextEdit>
#include <QVBoxLayout>

#include "AppFonts.h"
#include "QuestionPresentation.h"

namespace {
const QString answerArea = QStringLiteral("答案区");
// The smallest pop-up size, used when the picture plus the pop-up's 4-pixel margins on each side
// is smaller.
constexpr int popupMinWidth = 158;
constexpr int popupMinHeight = 118;
}

QuestionView::QuestionView(QWidget *parent)
    : QWidget(parent)
    , m_questionText(new QTextEdit)
    , m_pictureSplitter(new QFrame)
    , m_pictureLabel(new QLabel)
    , m_picturePopup(nullptr)
    , m_popupPicture(nullptr)
    , m_answerPanel(new QFrame)
    , m_answerLabel(new QLabel(answerArea))
    , m_topicRow(new QWidget)
{
    setObjectName(QStringLiteral("QuestionView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *row = new QHBoxLayout(m_topicRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_questionText->setObjectName(QStringLiteral("txttopic"));
    m_questionText->setReadOnly(true);
    m_questionText->setFrameShape(QFrame::NoFrame);
    m_questionText->setAcceptRichText(false);
    QFont topicFont(AppFonts::sans());
    topicFont.setPixelSize(22);
    m_questionText->setFont(topicFont);
    m_questionText->setStyleSheet(QStringLiteral("QTextEdit { background: #fffdf5; color: #2d3a4a; padding: 8px; }"));
    // The picture and its splitter start 0 wide, so the text takes the whole row until a picture
    // is set.
    m_pictureSplitter->setFixedWidth(0);
    m_pictureSplitter->setStyleSheet(QStringLiteral("background: #d7ecfb;"));
    m_pictureLabel->setObjectName(QStringLiteral("dbimg"));
    m_pictureLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pictureLabel->setStyleSheet(QStringLiteral("background: #ffffff;"));
    m_pictureLabel->setFixedWidth(0);
    // With an ignored vertical policy the pixmap does not set the row's height; the row gives the
    // label its height and placePicture scales to it.
    m_pictureLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    // Without mouse tracking, MouseMove would reach the event filter only while a button is held.
    m_pictureLabel->setMouseTracking(true);
    m_pictureLabel->installEventFilter(this);
    row->addWidget(m_questionText, 1);
    row->addWidget(m_pictureSplitter);
    row->addWidget(m_pictureLabel);

    m_answerPanel->setObjectName(QStringLiteral("pnlkey"));
    m_answerPanel->setStyleSheet(QStringLiteral("QFrame#pnlkey { background: #fff4c2; border-top: 3px solid #ffa63d; }"));
    auto *keyLayout = new QHBoxLayout(m_answerPanel);
    keyLayout->setContentsMargins(14, 4, 14, 4);
    m_answerLabel->setObjectName(QStringLiteral("txtkey"));
    QFont keyFont(AppFonts::sans());
    keyFont.setPixelSize(22);
    keyFont.setBold(true);
    m_answerLabel->setFont(keyFont);
    m_answerLabel->setWordWrap(true);
    m_answerLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_answerLabel->setStyleSheet(QStringLiteral("color: #c0392b; background: transparent;"));
    keyLayout->addWidget(m_answerLabel);
    // Height 0 is the closed state that answerPanelOpen tests.
    m_answerPanel->setFixedHeight(0);

    column->addWidget(m_topicRow, 1);
    column->addWidget(m_answerPanel);

    // The pop-up lies over the question area, at its lower right.
    m_picturePopup = new QFrame(this);
    // The pop-up is in no layout: placePopup moves it by hand and raise keeps it above its
    // siblings when shown.
    m_picturePopup->setObjectName(QStringLiteral("pnlbg"));
    m_picturePopup->setStyleSheet(QStringLiteral("QFrame#pnlbg { background: #ffffff; border: 3px solid #3d9bff; border-radius: 6px; }"));
    auto *popupLayout = new QVBoxLayout(m_picturePopup);
    popupLayout->setContentsMargins(4, 4, 4, 4);
    m_popupPicture = new QLabel(m_picturePopup);
    m_popupPicture->setObjectName(QStringLiteral("imgbg"));
    m_popupPicture->setAlignment(Qt::AlignCenter);
    popupLayout->addWidget(m_popupPicture);
    m_picturePopup->hide();
    // The filter hides the pop-up on Leave.
    m_picturePopup->installEventFilter(this);
}

void QuestionView::reset()
{
    m_picturePopup->hide();
    hidePicture();
    m_answerLabel->setText(answerArea);
    closeAnswerPanel();
}

void QuestionView::setQuestionText(const QString &text)
{
    // The text is shown through keepBlanksWhole; questionText reads it back through withoutJoiners
    // instead of returning the pane's text as is.
    m_questionText->setPlainText(QuestionPresentation::keepBlanksWhole(text));
}

QString QuestionView::questionText() const
{
    return QuestionPresentation::withoutJoiners(m_questionText->toPlainText());
}

void QuestionView::setPicture(const QImage &picture)
{
    // Hidden first so a pop-up still open cannot go on showing the previous picture.
    m_picturePopup->hide();
    m_picture = picture;
    const QuestionPresentation::PictureBox box = QuestionPresentation::pictureBox(picture);
    m_boxWidth = box.width;
    m_stretch = box.stretch;
    placePicture();
    if (m_boxWidth > 0) {
        m_popupPicture->setPixmap(QPixmap::fromImage(picture));
        // Example: a 100 x 50 picture gives a 158 x 118 pop-up; a 300 x 200 one gives 308 x 208.
        const QSize size(qMax(popupMinWidth, picture.width() + 8), qMax(popupMinHeight, picture.height() + 8));
        m_picturePopup->resize(size);
        placePopup();
    }
}

void QuestionView::hidePicture()
{
    m_picture = QImage();
    m_boxWidth = 0;
    m_stretch = false;
    m_picturePopup->hide();
    placePicture();
}

int QuestionView::pictureBoxWidth() const
{
    return m_boxWidth;
}

bool QuestionView::pictureShrunk() const
{
    if (m_picture.isNull())
        return false;
    // Example: a picture 500 high in a label 400 high counts as shrunk, as does any stretched
    // picture.
    return m_stretch || m_pictureLabel->width() < m_picture.width() || m_pictureLabel->height() < m_picture.height();
}

bool QuestionView::popupVisible() const
{
    return m_picturePopup->isVisible();
}

void QuestionView::setAnswerText(const QString &text)
{
    m_answerLabel->setText(text);
}

QString QuestionView::answerText() const
{
    return m_answerLabel->text();
}

void QuestionView::setTextPixelSize(int pixels)
{
    m_textPixels = qMax(12, pixels);
    QFont topic = m_questionText->font();
    topic.setPixelSize(m_textPixels);
    m_questionText->setFont(topic);
    QFont key = m_answerLabel->font();
    key.setPixelSize(m_textPixels);
    m_answerLabel->setFont(key);
    // Opening again recomputes the height for the new size: 30 pixels gives max(74, 90) = 90.
    if (answerPanelOpen())
        openAnswerPanel();
}

void QuestionView::openAnswerPanel()
{
    // At the usual 22 pixels, 66 is less than 74, so the bar is 74 high.
    m_answerPanel->setFixedHeight(qMax(answerPanelHeight, m_textPixels * 3));
}

void QuestionView::closeAnswerPanel()
{
    m_answerPanel->setFixedHeight(0);
}

bool QuestionView::answerPanelOpen() const
{
    // setFixedHeight sets the maximum height too, so a maximum of 0 means closed.
    return m_answerPanel->maximumHeight() > 0;
}

void QuestionView::placePicture()
{
    m_pictureLabel->setFixedWidth(m_boxWidth);
    // The splitter is 2 pixels wide only while a picture box shows.
    m_pictureSplitter->setFixedWidth(m_boxWidth > 0 ? 2 : 0);
    if (m_boxWidth <= 0) {
        m_pictureLabel->clear();
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(m_picture);
    // The height can be 0 before the view has been laid out; the picture then shows at full size
    // until the label's Resize event runs this again.
    const int height = m_pictureLabel->height();
    // A stretched picture fills the box exactly, aspect ratio ignored.
    if (m_stretch && height > 0)
        m_pictureLabel->setPixmap(pixmap.scaled(m_boxWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else if (height > 0 && pixmap.height() > height)
        // The open answer bar leaves less room: the whole picture shrinks rather than being cut.
        m_pictureLabel->setPixmap(pixmap.scaled(m_boxWidth, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        m_pictureLabel->setPixmap(pixmap);
}

void QuestionView::placePopup()
{
    const QRect area = m_topicRow->geometry();
    // The lower right corner of the question row; clamping at 0 puts a pop-up larger than the row
    // at its left or top edge instead of outside the view.
    m_picturePopup->move(qMax(0, area.right() - m_picturePopup->width()), qMax(0, area.bottom() - m_picturePopup->height()));
}

void QuestionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The label's height follows the view's, so the pixmap is scaled again and the pop-up moved
    // with the row.
    placePicture();
    placePopup();
}

bool QuestionView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pictureLabel && event->type() == QEvent::MouseMove) {
        // The pop-up is moved first because the row may have moved since it was last placed.
        if (pictureShrunk() && !m_picturePopup->isVisible()) {
            placePopup();
            m_picturePopup->show();
            m_picturePopup->raise();
        }
    } else if (watched == m_picturePopup && event->type() == QEvent::Leave) {
        m_picturePopup->hide();
    } else if (watched == m_pictureLabel && event->type() == QEvent::Resize) {
        placePicture();
    }
    // No event is consumed here; each goes on to the normal handling.
    return QWidget::eventFilter(watched, event);
}
