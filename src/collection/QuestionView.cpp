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
constexpr int popupMinWidth = 158;
constexpr int popupMinHeight = 118;
}

QuestionView::QuestionView(QWidget *parent)
    : QWidget(parent)
    , txttopic(new QTextEdit)
    , splimg(new QFrame)
    , dbimg(new QLabel)
    , pnlbg(nullptr)
    , imgbg(nullptr)
    , pnlkey(new QFrame)
    , txtkey(new QLabel(answerArea))
    , m_topicRow(new QWidget)
{
    setObjectName(QStringLiteral("QuestionView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *row = new QHBoxLayout(m_topicRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    txttopic->setObjectName(QStringLiteral("txttopic"));
    txttopic->setReadOnly(true);
    txttopic->setFrameShape(QFrame::NoFrame);
    txttopic->setAcceptRichText(false);
    QFont topicFont(AppFonts::sans());
    topicFont.setPixelSize(22);
    txttopic->setFont(topicFont);
    txttopic->setStyleSheet(QStringLiteral("QTextEdit { background: #fffdf5; color: #2d3a4a; padding: 8px; }"));
    splimg->setFixedWidth(0);
    splimg->setStyleSheet(QStringLiteral("background: #d7ecfb;"));
    dbimg->setObjectName(QStringLiteral("dbimg"));
    dbimg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dbimg->setStyleSheet(QStringLiteral("background: #ffffff;"));
    dbimg->setFixedWidth(0);
    dbimg->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    dbimg->setMouseTracking(true);
    dbimg->installEventFilter(this);
    row->addWidget(txttopic, 1);
    row->addWidget(splimg);
    row->addWidget(dbimg);

    pnlkey->setObjectName(QStringLiteral("pnlkey"));
    pnlkey->setStyleSheet(QStringLiteral("QFrame#pnlkey { background: #fff4c2; border-top: 3px solid #ffa63d; }"));
    auto *keyLayout = new QHBoxLayout(pnlkey);
    keyLayout->setContentsMargins(14, 4, 14, 4);
    txtkey->setObjectName(QStringLiteral("txtkey"));
    QFont keyFont(AppFonts::sans());
    keyFont.setPixelSize(22);
    keyFont.setBold(true);
    txtkey->setFont(keyFont);
    txtkey->setWordWrap(true);
    txtkey->setTextInteractionFlags(Qt::TextSelectableByMouse);
    txtkey->setStyleSheet(QStringLiteral("color: #c0392b; background: transparent;"));
    keyLayout->addWidget(txtkey);
    pnlkey->setFixedHeight(0);

    column->addWidget(m_topicRow, 1);
    column->addWidget(pnlkey);

    // The pop-up lies over the question area, at its lower right.
    pnlbg = new QFrame(this);
    pnlbg->setObjectName(QStringLiteral("pnlbg"));
    pnlbg->setStyleSheet(QStringLiteral("QFrame#pnlbg { background: #ffffff; border: 3px solid #3d9bff; border-radius: 6px; }"));
    auto *popupLayout = new QVBoxLayout(pnlbg);
    popupLayout->setContentsMargins(4, 4, 4, 4);
    imgbg = new QLabel(pnlbg);
    imgbg->setObjectName(QStringLiteral("imgbg"));
    imgbg->setAlignment(Qt::AlignCenter);
    popupLayout->addWidget(imgbg);
    pnlbg->hide();
    pnlbg->installEventFilter(this);
}

void QuestionView::reset()
{
    pnlbg->hide();
    hidePicture();
    txtkey->setText(answerArea);
    closeAnswerPanel();
}

void QuestionView::setQuestionText(const QString &text)
{
    txttopic->setPlainText(text);
}

QString QuestionView::questionText() const
{
    return txttopic->toPlainText();
}

void QuestionView::setPicture(const QImage &picture)
{
    pnlbg->hide();
    m_picture = picture;
    const QuestionPresentation::PictureBox box = QuestionPresentation::pictureBox(picture);
    m_boxWidth = box.width;
    m_stretch = box.stretch;
    placePicture();
    if (m_boxWidth > 0) {
        imgbg->setPixmap(QPixmap::fromImage(picture));
        const QSize size(qMax(popupMinWidth, picture.width() + 8), qMax(popupMinHeight, picture.height() + 8));
        pnlbg->resize(size);
        placePopup();
    }
}

void QuestionView::hidePicture()
{
    m_picture = QImage();
    m_boxWidth = 0;
    m_stretch = false;
    pnlbg->hide();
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
    return m_stretch || dbimg->width() < m_picture.width() || dbimg->height() < m_picture.height();
}

bool QuestionView::popupVisible() const
{
    return pnlbg->isVisible();
}

void QuestionView::setAnswerText(const QString &text)
{
    txtkey->setText(text);
}

QString QuestionView::answerText() const
{
    return txtkey->text();
}

void QuestionView::setTextPixelSize(int pixels)
{
    m_textPixels = qMax(12, pixels);
    QFont topic = txttopic->font();
    topic.setPixelSize(m_textPixels);
    txttopic->setFont(topic);
    QFont key = txtkey->font();
    key.setPixelSize(m_textPixels);
    txtkey->setFont(key);
    if (answerPanelOpen())
        openAnswerPanel();
}

void QuestionView::openAnswerPanel()
{
    pnlkey->setFixedHeight(qMax(answerPanelHeight, m_textPixels * 3));
}

void QuestionView::closeAnswerPanel()
{
    pnlkey->setFixedHeight(0);
}

bool QuestionView::answerPanelOpen() const
{
    return pnlkey->maximumHeight() > 0;
}

void QuestionView::placePicture()
{
    dbimg->setFixedWidth(m_boxWidth);
    splimg->setFixedWidth(m_boxWidth > 0 ? 2 : 0);
    if (m_boxWidth <= 0) {
        dbimg->clear();
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(m_picture);
    if (m_stretch && dbimg->height() > 0)
        dbimg->setPixmap(pixmap.scaled(m_boxWidth, dbimg->height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        dbimg->setPixmap(pixmap);
}

void QuestionView::placePopup()
{
    const QRect area = m_topicRow->geometry();
    pnlbg->move(qMax(0, area.right() - pnlbg->width()), qMax(0, area.bottom() - pnlbg->height()));
}

void QuestionView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placePicture();
    placePopup();
}

bool QuestionView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dbimg && event->type() == QEvent::MouseMove) {
        if (pictureShrunk() && !pnlbg->isVisible()) {
            placePopup();
            pnlbg->show();
            pnlbg->raise();
        }
    } else if (watched == pnlbg && event->type() == QEvent::Leave) {
        pnlbg->hide();
    } else if (watched == dbimg && event->type() == QEvent::Resize) {
        if (m_stretch)
            placePicture();
    }
    return QWidget::eventFilter(watched, event);
}
