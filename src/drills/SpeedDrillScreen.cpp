/*
 * Runs the timed arithmetic drill screen. Each exercise is drawn through speeddrill::drawExercise
 * for the chosen range and difficulty, shown in the question card, and answered with the answer
 * box, the on-screen keypad, 确定 or 判断对错. Three timers share the work. The progress timer moves the
 * bar one step per interval and judges the answer at the maximum. The one-second clock counts the
 * time quoted in the answer message. A single-shot timer brings the next exercise shortly after a
 * right answer given with 确定. Whether an exercise has been judged is read from the verdict
 * picture's visibility, so showing and hiding it is part of the state.
 */
#include "SpeedDrillScreen.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>

#include "AppFonts.h"
#include "DrillUnits.h"
#include "SpeedDrillRules.h"
#include "Messages.h"
#include "Random.h"
#include "Shell.h"
#include "SoundPlayer.h"

namespace {
// %1 is the top of the gradient, %2 its bottom and the pressed colour, %3 the text colour.
QString buttonStyle(const QString &top, const QString &bottom, const QString &text = QStringLiteral("white"))
{
    return QStringLiteral(
               "QPushButton { color: %3; border: none; border-radius: 16px; font-weight: bold;"
               " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2); }"
               "QPushButton:hover { border: 3px solid rgba(255,255,255,180); }"
               "QPushButton:pressed { background: %2; }")
        .arg(top, bottom, text);
}

QFont sized(int pixels, bool bold = false)
{
    QFont f(AppFonts::sans());
    // The size is never below 10 pixels, however far the window scale shrinks.
    f.setPixelSize(qMax(10, pixels));
    f.setBold(bold);
    return f;
}
}

// m_random starts as the global generator; setRandom can swap it. Widgets are placed by hand
// without layouts, and resizeControls at the end gives them geometry.
SpeedDrillScreen::SpeedDrillScreen(QWidget *parent)
    : ScreenWindow(true, parent)
    , m_random(&Random::global())
{
    setWindowTitle(QStringLiteral("疯狂算术"));
    setObjectName(QStringLiteral("SpeedDrillScreen"));
    resize(1024, 768);

    m_title = new QLabel(QStringLiteral("疯狂算术"), this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral(
        "QLabel { color: white; border-radius: 22px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ff8a65, stop:1 #ffb74d); }"));

    // Counters: caption and number on one coloured pill each.
    auto pill = [this](const QString &caption, const QString &colour, QLabel *&captionLabel) {
        // Returns the number label; the caption label goes out through the reference.
        // resizeControls later moves the whole pill through the number's parentWidget().
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("pill"));
        frame->setStyleSheet(QStringLiteral("QFrame#pill { background: %1; border-radius: 18px; }"
                                            "QLabel { color: white; background: transparent; }")
                                 .arg(colour));
        auto *row = new QHBoxLayout(frame);
        row->setContentsMargins(16, 2, 16, 2);
        row->setSpacing(2);
        captionLabel = new QLabel(caption, frame);
        auto *number = new QLabel(QStringLiteral("0"), frame);
        number->setMinimumWidth(40);
        row->addStretch(1);
        row->addWidget(captionLabel);
        row->addWidget(number);
        row->addStretch(1);
        return number;
    };
    m_countLabel = pill(QStringLiteral("做题数："), QStringLiteral("#42a5f5"), m_countCaption);
    m_rightLabel = pill(QStringLiteral("对题数："), QStringLiteral("#43a047"), m_rightCaption);
    m_wrongLabel = pill(QStringLiteral("错题数："), QStringLiteral("#ef5350"), m_wrongCaption);

    m_progressBar = new QProgressBar(this);
    // The range 0 .. 101 gives 101 steps, and the label shows "0%" .. "100%".
    m_progressBar->setRange(0, speeddrill::kProgressMaximum);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar { background: white; border: 3px solid #90caf9; border-radius: 14px; }"
        "QProgressBar::chunk { border-radius: 10px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #81c784, stop:1 #ffb74d); }"));
    // The bar is the time limit of the exercise; its caption says so.
    m_limitCaption = new QLabel(this);
    m_limitCaption->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    m_limitCaption->setStyleSheet(QStringLiteral("QLabel { color: #37474f; background: transparent; }"));
    m_progressLabel = new QLabel(QStringLiteral("0%"), this);
    m_progressLabel->setAlignment(Qt::AlignCenter);
    // The label is laid exactly over the bar; it lets clicks through to the bar.
    m_progressLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_progressLabel->setStyleSheet(QStringLiteral("QLabel { color: #37474f; background: transparent; }"));

    m_questionLabel = new QLabel(this);
    m_questionLabel->setAlignment(Qt::AlignCenter);
    m_questionLabel->setWordWrap(true);
    // Plain text, so a question with '<' is never read as markup.
    m_questionLabel->setTextFormat(Qt::PlainText);
    m_questionLabel->setStyleSheet(QStringLiteral(
        "QLabel { color: #263238; background: white; border: 4px solid #90caf9; border-radius: 28px;"
        " padding: 12px; }"));

    // The elapsed-time line is never shown; the answer message quotes it.
    m_clockLabel = new QLabel(QStringLiteral("用时：0秒"), this);
    m_clockLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_clockLabel->setVisible(false);

    m_answerBox = new QLineEdit(this);
    m_answerBox->setMaxLength(12);
    m_answerBox->setAlignment(Qt::AlignCenter);
    // The answer box takes no input-method text, only key presses.
    m_answerBox->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_answerBox->setStyleSheet(QStringLiteral(
        "QLineEdit { color: #0d47a1; background: white; border: 4px solid #ffb74d; border-radius: 18px; }"
        "QLineEdit:read-only { background: #f5f5f5; border-color: #cfd8dc; }"));
    // Return and Enter are caught in eventFilter before the line edit handles them.
    m_answerBox->installEventFilter(this);

    m_okButton = new QPushButton(QStringLiteral("确定"), this);
    // The buttons never take focus, so the keyboard stays in the answer box.
    m_okButton->setFocusPolicy(Qt::NoFocus);
    m_okButton->setStyleSheet(buttonStyle(QStringLiteral("#66bb6a"), QStringLiteral("#388e3c")));

    m_verdictPicture = new QLabel(this);
    m_verdictPicture->setAlignment(Qt::AlignCenter);
    m_verdictPicture->setStyleSheet(QStringLiteral("QLabel { background: transparent; }"));
    m_verdictPicture->setVisible(false);

    const QStringList keys = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                              QStringLiteral("9"), QStringLiteral("0"), QStringLiteral(".")};
    for (const QString &k : keys) {
        auto *b = new QPushButton(k, this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(buttonStyle(QStringLiteral("#fff59d"), QStringLiteral("#ffe082"), QStringLiteral("#5d4037")));
        // Each key captures its own caption by value, so one handler serves all eleven keys.
        connect(b, &QPushButton::clicked, this, [this, k] { onKeyClicked(k); });
        m_keypad.append(b);
    }
    m_clearButton = new QPushButton(QStringLiteral("清空"), this);
    m_clearButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton->setStyleSheet(buttonStyle(QStringLiteral("#ffab91"), QStringLiteral("#ff8a65")));

    // The choice panel: difficulty and range.
    m_choicePanel = new QFrame(this);
    m_choicePanel->setObjectName(QStringLiteral("choice"));
    m_choicePanel->setStyleSheet(QStringLiteral(
        "QFrame#choice { background: rgba(255,255,255,200); border: 3px solid #ffcc80; border-radius: 22px; }"
        "QLabel, QRadioButton { color: #4e342e; background: transparent; }"
        "QRadioButton { spacing: 8px; }"
        "QRadioButton::indicator { width: 18px; height: 18px; border-radius: 12px; border: 3px solid #ffb74d;"
        " background: white; }"
        "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,"
        " stop:0 #ff7043, stop:0.55 #ff7043, stop:0.65 white); }"
        "QComboBox { color: #4e342e; background: #fffde7; border: 3px solid #ffcc80; border-radius: 12px;"
        " padding-left: 8px; }"
        "QComboBox::drop-down { border: none; width: 26px; }"
        "QComboBox::down-arrow { image: none; width: 0; height: 0; }"
        "QLabel#arrow { color: #ff7043; }"
        "QComboBox QAbstractItemView { color: #4e342e; background: white; selection-background-color: #ffe082;"
        " selection-color: #4e342e; }"));
    m_levelCaption = new QLabel(QStringLiteral("难度："), m_choicePanel);
    m_normalButton = new QRadioButton(QStringLiteral("一般"), m_choicePanel);
    m_hardButton = new QRadioButton(QStringLiteral("稍难"), m_choicePanel);
    m_normalButton->setChecked(true);
    m_normalButton->setFocusPolicy(Qt::NoFocus);
    m_hardButton->setFocusPolicy(Qt::NoFocus);
    m_rangeCaption = new QLabel(QStringLiteral("范围："), m_choicePanel);
    m_rangeBox = new QComboBox(m_choicePanel);
    for (int r = 0; r < speeddrill::kRangeCount; ++r)
        m_rangeBox->addItem(speeddrill::rangeName(r));
    m_rangeBox->setCurrentIndex(0);
    m_rangeBox->setFocusPolicy(Qt::NoFocus);
    // The style sheet hides the box's own arrow (no image, zero size), so this label draws one. It
    // is a child of the box and lets clicks through to it.
    m_arrow = new QLabel(QStringLiteral("▼"), m_rangeBox);
    m_arrow->setObjectName(QStringLiteral("arrow"));
    m_arrow->setAlignment(Qt::AlignCenter);
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_hintButton = new QPushButton(QStringLiteral("提　示"), this);
    m_judgeButton = new QPushButton(QStringLiteral("判断对错"), this);
    m_nextButton = new QPushButton(QStringLiteral("下一题"), this);
    m_exitButton = new QPushButton(QStringLiteral("退　出"), this);
    m_hintButton->setStyleSheet(buttonStyle(QStringLiteral("#ba68c8"), QStringLiteral("#8e24aa")));
    m_judgeButton->setStyleSheet(buttonStyle(QStringLiteral("#ffb74d"), QStringLiteral("#f57c00")));
    m_nextButton->setStyleSheet(buttonStyle(QStringLiteral("#4fc3f7"), QStringLiteral("#0288d1")));
    m_exitButton->setStyleSheet(buttonStyle(QStringLiteral("#ef9a9a"), QStringLiteral("#e53935")));
    for (QPushButton *b : {m_hintButton, m_judgeButton, m_nextButton, m_exitButton})
        b->setFocusPolicy(Qt::NoFocus);

    m_progressTimer = new QTimer(this);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    m_nextTimer = new QTimer(this);
    // The right mark stays 300 ms before the next exercise.
    m_nextTimer->setSingleShot(true);
    m_nextTimer->setInterval(300);

    connect(m_progressTimer, &QTimer::timeout, this, &SpeedDrillScreen::onProgressTimer);
    connect(m_clockTimer, &QTimer::timeout, this, &SpeedDrillScreen::onClockTimer);
    connect(m_nextTimer, &QTimer::timeout, this, &SpeedDrillScreen::onNextTimer);
    connect(m_nextButton, &QPushButton::clicked, this, &SpeedDrillScreen::onNextClicked);
    connect(m_judgeButton, &QPushButton::clicked, this, &SpeedDrillScreen::onJudgeClicked);
    connect(m_hintButton, &QPushButton::clicked, this, &SpeedDrillScreen::onHintClicked);
    connect(m_exitButton, &QPushButton::clicked, this, &SpeedDrillScreen::onExitClicked);
    connect(m_okButton, &QPushButton::clicked, this, &SpeedDrillScreen::onOkClicked);
    connect(m_clearButton, &QPushButton::clicked, this, &SpeedDrillScreen::onClearClicked);
    // 一般 goes through onLevelClicked, which refuses on the tricks range; 稍难 draws a new exercise
    // directly.
    connect(m_normalButton, &QRadioButton::clicked, this, &SpeedDrillScreen::onLevelClicked);
    connect(m_hardButton, &QRadioButton::clicked, this, &SpeedDrillScreen::onNextClicked);
    // Picking a new item emits both signals, but re-picking the current one emits only activated.
    // The draw counter lets onRangeChosen skip the second draw.
    connect(m_rangeBox, &QComboBox::currentIndexChanged, this, &SpeedDrillScreen::onRangeChanged);
    connect(m_rangeBox, &QComboBox::activated, this, &SpeedDrillScreen::onRangeChosen);

    resizeControls();
}

void SpeedDrillScreen::setRandom(Random *random)
{
    // A null pointer puts back the global generator.
    m_random = random ? random : &Random::global();
}

bool SpeedDrillScreen::marked() const
{
    // isHidden reads the picture's own flag, so the answer counts as judged even while the window
    // itself is hidden.
    return !m_verdictPicture->isHidden();
}

int SpeedDrillScreen::difficulty() const
{
    return m_hardButton->isChecked() ? 2 : 1;
}

void SpeedDrillScreen::showEvent(QShowEvent *event)
{
    ScreenWindow::showEvent(event);
    // Only non-spontaneous shows reset the screen. A re-show from the window system, as after
    // minimising, keeps the counters and the exercise.
    if (!event->spontaneous())
        prepareForShow();
}

void SpeedDrillScreen::prepareForShow()
{
    // New session: counters are zeroed, the mark is hidden and the range row is shown again before
    // the first draw.
    m_countLabel->setText(QStringLiteral("0"));
    m_rightLabel->setText(QStringLiteral("0"));
    m_wrongLabel->setText(QStringLiteral("0"));
    m_verdictPicture->hide();
    m_rangeCaption->setText(QStringLiteral("范围："));
    m_rangeBox->show();
    resizeControls();
    m_clockTimer->start();
    // onNextClicked restarts the clock just started, together with the progress timer.
    onNextClicked();
}

void SpeedDrillScreen::onNextClicked()
{
    const int range = m_rangeBox->currentIndex();
    const int d = difficulty();
    // The draw counter is compared in onRangeChosen. A pending next-timer is stopped so a queued
    // advance cannot draw a second time.
    ++m_draws;
    m_nextTimer->stop();
    m_progressTimer->setInterval(speeddrill::progressInterval(range, d));
    // Interval × 101 / 1000 in whole seconds; e.g. range 0 at difficulty 1: 200 × 101 / 1000 = 20,
    // "限时20秒".
    m_limitCaption->setText(QStringLiteral("限时%1秒")
                                .arg(speeddrill::progressInterval(range, d) * speeddrill::kProgressMaximum / 1000));

    // The box becomes writable again for the new exercise after a judged one left it read-only.
    m_answerBox->setReadOnly(false);
    m_progressTimer->stop();
    m_progressBar->setValue(0);
    m_progressLabel->setText(QStringLiteral("0%"));
    m_clockTimer->stop();
    m_clockLabel->setText(QStringLiteral("用时：0秒"));
    m_seconds = 0;
    m_progressTimer->start();
    m_clockTimer->start();
    m_answerBox->clear();
    m_verdictPicture->hide();
    // The hint is cleared, so ranges other than tricks leave it empty.
    m_hint.clear();

    // Unit name and generator number are kept for inspection; the exercise is copied in.
    const speeddrill::Choice choice = speeddrill::drawExercise(range, d, *m_random);
    m_exercise = choice.exercise;
    m_lastUnit = choice.unit->name;
    m_lastGenerator = choice.generator;
    showTopic();
    if (range == speeddrill::Tricks)
        m_hint = m_exercise.hint;
    m_answerBox->setFocus();
}

void SpeedDrillScreen::showTopic()
{
    // The blank stays on one line: its spaces do not break.
    m_questionLabel->setText(QString(m_exercise.question).replace(QLatin1Char(' '), QChar(0x00A0)));
    fitTopicFont();
}

void SpeedDrillScreen::fitTopicFont()
{
    // The largest type (down to a third of it) that shows the whole sentence in the card.
    const QRect room = m_questionLabel->contentsRect().adjusted(16, 16, -16, -16);
    // One line when a slightly smaller type allows it.
    for (int pixels = m_topicPixels; pixels >= m_topicPixels * 7 / 10; pixels -= 2) {
        if (QFontMetrics(sized(pixels, true)).horizontalAdvance(m_questionLabel->text()) <= room.width()) {
            m_questionLabel->setFont(sized(pixels, true));
            return;
        }
    }
    // Then wraps words within the room's width on a very tall rect, from full size down. The first
    // size whose wrapped text fits both ways wins. If none fits, the loop ends at the first size
    // not above a third and uses it unchecked; e.g. 56 tries 56 .. 20 and ends on 18.
    int pixels = m_topicPixels;
    for (; pixels > m_topicPixels / 3; pixels -= 2) {
        const QFontMetrics m(sized(pixels, true));
        const QRect need = m.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::AlignCenter,
                                          m_questionLabel->text());
        if (need.width() <= room.width() && need.height() <= room.height())
            break;
    }
    m_questionLabel->setFont(sized(pixels, true));
}

void SpeedDrillScreen::onLevelClicked()
{
    // Tricks has no difficulty: only a message, no new draw; the radio button still stays as
    // clicked.
    if (m_rangeBox->currentIndex() == speeddrill::Tricks) {
        Messages::information(this, QStringLiteral("趣味速算难度提示！"),
                              QStringLiteral("“趣味速算”中的题目，不分难度！"));
        return;
    }
    onNextClicked();
}

void SpeedDrillScreen::onRangeChanged()
{
    onNextClicked();
    // Recorded after the draw, so the activated signal that follows sees an equal count.
    m_drawnOnChange = m_draws;
}

void SpeedDrillScreen::onRangeChosen()
{
    // A new choice has been drawn already by the change.
    if (m_drawnOnChange == m_draws) {
        // Equal counts mean this choice already drew through the change; the marker is cleared, so
        // a later re-pick of the same item draws anew.
        m_drawnOnChange = -1;
        return;
    }
    onNextClicked();
}

void SpeedDrillScreen::stopClock()
{
    m_progressTimer->stop();
    m_clockTimer->stop();
    // The seconds reset but the clock label keeps its text, so the answer message still quotes the
    // time used.
    m_seconds = 0;
}

void SpeedDrillScreen::addOne(QLabel *counter)
{
    // The label's text is the count's only store, read back and increased each time.
    counter->setText(QString::number(counter->text().toInt() + 1));
}

void SpeedDrillScreen::showMark(bool right)
{
    const QPixmap mark = right ? Shell::rightMark() : Shell::wrongMark();
    // The mark is at least 32 pixels square, so it shows even before the picture has a real
    // height.
    const int side = qMax(32, m_verdictPicture->height());
    m_verdictPicture->setPixmap(mark.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_verdictPicture->show();
}

void SpeedDrillScreen::showAnswerMessage()
{
    // The message joins the stored answer and the clock label's elapsed-time line.
    Messages::information(this, QStringLiteral("本题答案！"),
                          QStringLiteral("本题的答案为：") + m_exercise.answer + QStringLiteral("\n\n") + m_clockLabel->text());
}

void SpeedDrillScreen::onOkClicked()
{
    // The clock stops even on an already judged exercise; a second press then changes nothing, so
    // each exercise is counted once. A wrong answer waits for 下一题, and only a right one starts the
    // next-timer.
    stopClock();
    if (marked())
        return;
    addOne(m_countLabel);
    m_answerBox->setReadOnly(true);
    if (!speeddrill::answerRight(m_answerBox->text(), m_exercise.answer)) {
        showMark(false);
        addOne(m_wrongLabel);
        SoundPlayer::play(QStringLiteral("jiayou.WAV"));
        return;
    }
    showMark(true);
    addOne(m_rightLabel);
    SoundPlayer::play(QStringLiteral("100down.WAV"));
    // The right mark stays a moment before the next exercise comes.
    m_nextTimer->start();
}

void SpeedDrillScreen::onNextTimer()
{
    // The single-shot timer is stopped again, then the next exercise is drawn.
    m_nextTimer->stop();
    onNextClicked();
}

void SpeedDrillScreen::judgeAnswer()
{
    // Unlike onOkClicked, a wrong answer also shows the answer message, and a right one never
    // moves on by itself. Nothing here checks marked(): onJudgeClicked checks it, and every
    // judging path stops the progress timer that also calls here.
    m_answerBox->setReadOnly(true);
    addOne(m_countLabel);
    if (!speeddrill::answerRight(m_answerBox->text(), m_exercise.answer)) {
        showMark(false);
        addOne(m_wrongLabel);
        SoundPlayer::play(QStringLiteral("jiayou.WAV"));
        showAnswerMessage();
        return;
    }
    showMark(true);
    addOne(m_rightLabel);
    SoundPlayer::play(QStringLiteral("100down.WAV"));
}

void SpeedDrillScreen::onJudgeClicked()
{
    stopClock();
    // Already judged: the answer is shown again without counting.
    if (marked()) {
        showAnswerMessage();
        return;
    }
    judgeAnswer();
}

void SpeedDrillScreen::onAnswerKey(int key)
{
    // 13 stands for Return or Enter as passed by eventFilter; any other code is ignored.
    if (key == 13)
        onJudgeClicked();
}

void SpeedDrillScreen::onHintClicked()
{
    // Only the range after Upper, the tricks, has a hint; it was set when the exercise was drawn.
    if (m_rangeBox->currentIndex() > speeddrill::Upper) {
        Messages::information(this, QStringLiteral("疯狂算术说明！"), m_hint);
        return;
    }
    Messages::information(this, QStringLiteral("提示！"),
                          QStringLiteral("本年级没有相应的提示，只有“趣味速算”模块才有相应的提示信息！"));
}

void SpeedDrillScreen::onKeyClicked(const QString &caption)
{
    // The m_keypad always acts, also on a marked answer (the keyboard does not: the box is read-only then).
    m_answerBox->insert(caption);
    m_answerBox->setFocus();
}

void SpeedDrillScreen::onClearClicked()
{
    m_answerBox->clear();
    m_answerBox->setFocus();
}

void SpeedDrillScreen::onProgressTimer()
{
    // The value is capped at the maximum. Reaching it stops the timers and judges whatever is
    // typed; e.g. 101 steps of 200 ms give 20.2 s.
    m_progressBar->setValue(qMin(m_progressBar->value() + 1, speeddrill::kProgressMaximum));
    m_progressLabel->setText(speeddrill::progressLabel(m_progressBar->value()));
    if (m_progressBar->value() >= speeddrill::kProgressMaximum) {
        stopClock();
        judgeAnswer();
    }
}

void SpeedDrillScreen::onClockTimer()
{
    ++m_seconds;
    // The count goes on until a judging path or a new draw stops it.
    m_clockLabel->setText(QStringLiteral("用时：") + QString::number(m_seconds) + QStringLiteral("秒"));
}

void SpeedDrillScreen::onExitClicked()
{
    close();
}

void SpeedDrillScreen::closeEvent(QCloseEvent *event)
{
    // All three timers are stopped, so none fires while the screen is closed, and the main window
    // is toggled back.
    m_progressTimer->stop();
    m_clockTimer->stop();
    m_nextTimer->stop();
    Shell::toggleMainWindow();
    ScreenWindow::closeEvent(event);
}

bool SpeedDrillScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_answerBox && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Both Return and the keypad's Enter are consumed, so the line edit never sees them. A
        // read-only box still gets the key, so Enter on a judged answer shows the answer again.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            onAnswerKey(13);
            return true;
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}

void SpeedDrillScreen::resizeEvent(QResizeEvent *event)
{
    ScreenWindow::resizeEvent(event);
    resizeControls();
}

void SpeedDrillScreen::resizeControls()
{
    const int w = width(), h = height();
    // Scale is the smaller of width / 1024 and height / 768, bounded to 0.6 .. 2.5; e.g. 1280 ×
    // 800 gives min(1.25, 1.042) = 1.042.
    const double s = qBound(0.6, qMin(w / 1024.0, h / 768.0), 2.5);
    const int margin = int(20 * s);
    const int gap = int(14 * s);

    // Right-hand column: the choice panel on top, the four tool buttons below it.
    const int colW = qMax(int(250 * s), w / 5);
    const int colX = w - margin - colW;
    const int panelH = int(180 * s);
    m_choicePanel->setGeometry(colX, margin, colW, panelH);
    const int inner = int(16 * s);
    const int rowH = int(40 * s);
    const QFont choiceFont = sized(int(24 * s), true);
    for (QWidget *c : std::initializer_list<QWidget *>{m_levelCaption, m_normalButton, m_hardButton, m_rangeCaption, m_rangeBox})
        c->setFont(choiceFont);
    const int captionW = int(76 * s);
    m_levelCaption->setGeometry(inner, inner, colW - 2 * inner, rowH);
    const int radioW = (colW - 2 * inner) / 2;
    m_normalButton->setGeometry(inner + int(8 * s), inner + rowH, radioW - int(8 * s), rowH);
    m_hardButton->setGeometry(inner + radioW, inner + rowH, radioW, rowH);
    m_rangeCaption->setGeometry(inner, inner + 2 * rowH + int(4 * s), captionW, rowH);
    m_rangeBox->setGeometry(inner + captionW, inner + 2 * rowH + int(4 * s), colW - 2 * inner - captionW,
                          rowH + int(4 * s));
    m_rangeBox->view()->setFont(choiceFont);
    // The parent panel's sheet still sets the colours; this one only sizes the indicator with the
    // scale. Its radius is half the side plus 3.
    const QString indicator = QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; border-radius: %2px; }")
                                  .arg(int(18 * s))
                                  .arg(int(18 * s) / 2 + 3);
    m_normalButton->setStyleSheet(indicator);
    m_hardButton->setStyleSheet(indicator);
    m_arrow->setFont(sized(int(16 * s)));
    // The arrow label's coordinates are inside the box, since it is the box's child.
    m_arrow->setGeometry(m_rangeBox->width() - int(30 * s), 0, int(24 * s), m_rangeBox->height());

    const int toolTop = margin + panelH;
    const int toolH = h - toolTop - margin;
    const int buttonH = qBound(int(44 * s), toolH / 7, int(90 * s));
    const QFont toolFont = sized(int(28 * s), true);
    const QList<QPushButton *> tools = {m_hintButton, m_judgeButton, m_nextButton, m_exitButton};
    for (int i = 0; i < tools.size(); ++i) {
        tools[i]->setFont(toolFont);
        // The four tools start at 1/10, 3/10, 5/10 and 7/10 of the space below the panel.
        tools[i]->setGeometry(colX + int(10 * s), toolTop + toolH * (2 * i + 1) / 10, colW - int(20 * s), buttonH);
    }

    // Left-hand area.
    const int left = margin;
    const int areaW = colX - gap - left;
    int y = margin;
    const int titleH = int(64 * s);
    m_title->setFont(sized(int(36 * s), true));
    m_title->setGeometry(left, y, areaW, titleH);
    y += titleH + gap;

    const int pillH = int(44 * s);
    const int pillW = (areaW - 2 * gap) / 3;
    const QFont pillFont = sized(int(24 * s), true);
    const QList<QLabel *> numbers = {m_countLabel, m_rightLabel, m_wrongLabel};
    const QList<QLabel *> captions = {m_countCaption, m_rightCaption, m_wrongCaption};
    for (int i = 0; i < 3; ++i) {
        numbers[i]->setFont(pillFont);
        captions[i]->setFont(pillFont);
        // The number's parent is the pill frame, which is moved as a whole.
        numbers[i]->parentWidget()->setGeometry(left + i * (pillW + gap), y, pillW, pillH);
    }
    y += pillH + gap;

    const int barH = int(36 * s);
    const int limitW = int(130 * s);
    m_limitCaption->setFont(sized(int(22 * s), true));
    m_limitCaption->setGeometry(left, y, limitW - gap / 2, barH);
    m_progressBar->setGeometry(left + limitW, y, areaW - limitW, barH);
    m_progressLabel->setFont(sized(int(22 * s), true));
    // The percentage label gets the bar's own rectangle so it sits centred over it.
    m_progressLabel->setGeometry(m_progressBar->geometry());
    y += barH + gap;

    const int keyH = int(60 * s);
    const int answerH = int(76 * s);
    const int bottom = h - margin;
    // Two keypad rows fill the bottom with half a gap between them; the answer row sits above the
    // keypad.
    const int keypadTop = bottom - 2 * keyH - gap / 2;
    const int answerTop = keypadTop - gap - answerH;
    // The question card takes what is left between the bar and the answer row, but never less than
    // 120 × s.
    const int topicH = qMax(int(120 * s), answerTop - gap - y);
    // The base size is set before fitTopicFont so the refit uses the new scale.
    m_topicPixels = int(56 * s);
    m_questionLabel->setGeometry(left, y, areaW, topicH);
    fitTopicFont();
    m_clockLabel->setFont(sized(int(18 * s)));
    m_clockLabel->setGeometry(left, y + topicH - int(30 * s), areaW - int(20 * s), int(26 * s));

    const int okW = int(140 * s);
    const int markW = answerH;
    // The answer box is at most 360 × s wide, and the box, 确定 and the mark are centred as one row.
    const int keyW = qMin(int(360 * s), areaW - okW - markW - 2 * gap);
    const int rowX = left + (areaW - keyW - okW - markW - 2 * gap) / 2;
    m_answerBox->setFont(sized(int(44 * s), true));
    m_answerBox->setGeometry(rowX, answerTop, keyW, answerH);
    m_okButton->setFont(sized(int(32 * s), true));
    m_okButton->setGeometry(rowX + keyW + gap, answerTop, okW, answerH);
    m_verdictPicture->setGeometry(rowX + keyW + okW + 2 * gap, answerTop, markW, answerH);

    // Twelve keys (eleven plus 清空) at six per row make two rows; 清空, the last one, gets a smaller
    // font.
    const int perRow = 6;
    const int kGap = int(10 * s);
    const int kW = (areaW - (perRow - 1) * kGap) / perRow;
    QList<QPushButton *> keys = m_keypad;
    keys.append(m_clearButton);
    const QFont keyFont = sized(int(32 * s), true);
    for (int i = 0; i < keys.size(); ++i) {
        keys[i]->setFont(i == keys.size() - 1 ? sized(int(26 * s), true) : keyFont);
        keys[i]->setGeometry(left + (i % perRow) * (kW + kGap), keypadTop + (i / perRow) * (keyH + gap / 2), kW, keyH);
    }
}

void SpeedDrillScreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xe3, 0xf2, 0xfd));
    g.setColorAt(1, QColor(0xff, 0xf8, 0xe1));
    p.fillRect(rect(), g);
    // A few soft bubbles for a friendly background.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor bubbles[] = {QColor(255, 204, 128, 60), QColor(129, 199, 132, 50), QColor(144, 202, 249, 60)};
    // Bubble centres are fractions of the window size and their radii fractions of its shorter
    // side, so they scale with it.
    const QPointF at[] = {{0.08, 0.9}, {0.55, 0.06}, {0.9, 0.95}};
    const double r[] = {0.12, 0.08, 0.1};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bubbles[i]);
        const double rad = r[i] * qMin(width(), height());
        p.drawEllipse(QPointF(at[i].x() * width(), at[i].y() * height()), rad, rad);
    }
}
