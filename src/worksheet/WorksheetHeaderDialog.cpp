/*
 * A modal dialog that edits the worksheet's title line, the header line's fields, question
 * numbering and paper colour, all held in the WorksheetState singleton. Each non-spontaneous show
 * reloads the controls from that state and centres the dialog on the primary screen. Picking a
 * colour only changes the pending swatch. Nothing reaches the state until apply or defaults, and
 * both of these also push the title, header line and colour to the current WorksheetScreen when
 * one exists. The colour picker is a stored function, so setColorChooser can replace it.
 */
#include "WorksheetHeaderDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include "WorksheetScreen.h"
#include "WorksheetPaper.h"
#include "WorksheetState.h"

namespace {
// The pressed state uses a slightly darker shade of the same colour (darker(115)), so each action
// button keeps its own hue when pressed.
QString actionStyle(const char *colour)
{
    const QColor c(QString::fromLatin1(colour));
    return QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 12px;"
                          " font-size: 14pt; font-weight: bold; padding: 6px 14px; min-height: 34px; }"
                          "QPushButton:pressed { background: %2; }")
        .arg(c.name(), c.darker(115).name());
}
}

WorksheetHeaderDialog::WorksheetHeaderDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WorksheetHeaderDialog"));
    setWindowTitle(QStringLiteral("智能出题____设置"));
    setModal(true);
    setStyleSheet(QStringLiteral(
        "WorksheetHeaderDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #e6f7ff, stop:1 #ffffff); }"
        "QLabel { font-size: 14pt; color: #2d3a4a; }"
        "QCheckBox { font-size: 14pt; color: #2d3a4a; spacing: 8px; }"
        "QCheckBox::indicator { width: 20px; height: 20px; }"
        "QLineEdit { font-size: 14pt; padding: 4px 8px; border: 2px solid #bfe4fb; border-radius: 8px; background: white; }"));
    // This is the default picker. Cancelling returns an invalid QColor, and onColourClicked then
    // leaves the swatch unchanged.
    m_chooseColor = [](QWidget *parent, const QColor &start) {
        return QColorDialog::getColor(start, parent, QStringLiteral("背景颜色"));
    };

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(22, 18, 22, 18);
    v->setSpacing(12);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("试卷题目："), this));
    m_titleEdit = new QLineEdit(this);
    m_titleEdit->setMinimumWidth(300);
    titleRow->addWidget(m_titleEdit, 1);
    auto *titleNote = new QLabel(QStringLiteral("(每次出题后会改变)"), this);
    titleNote->setStyleSheet(QStringLiteral("font-size: 11pt; color: #5b6b7d;"));
    titleRow->addWidget(titleNote);
    v->addLayout(titleRow);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(24);
    m_classBox = new QCheckBox(QStringLiteral("显示班级"), this);
    m_nameBox = new QCheckBox(QStringLiteral("显示姓名"), this);
    m_scoreBox = new QCheckBox(QStringLiteral("显示得分"), this);
    m_timeBox = new QCheckBox(QStringLiteral("显示时间"), this);
    m_numbersBox = new QCheckBox(QStringLiteral("显示题号"), this);
    fields->addWidget(m_classBox, 0, 0);
    fields->addWidget(m_nameBox, 0, 1);
    fields->addWidget(m_scoreBox, 0, 2);
    fields->addWidget(m_timeBox, 1, 0);
    fields->addWidget(m_numbersBox, 1, 1);
    v->addLayout(fields);

    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("背景颜色"), this));
    m_swatchButton = new QPushButton(this);
    m_swatchButton->setFixedSize(96, 34);
    m_swatchButton->setFocusPolicy(Qt::NoFocus);
    colourRow->addWidget(m_swatchButton);
    m_colourButton = new QPushButton(QStringLiteral("设置颜色"), this);
    m_colourButton->setStyleSheet(actionStyle("#ffa63d"));
    colourRow->addWidget(m_colourButton);
    colourRow->addStretch(1);
    v->addLayout(colourRow);

    auto *note = new QLabel(QStringLiteral("(需在出题系统中重新选择“出题”才生效)"), this);
    note->setStyleSheet(QStringLiteral("font-size: 12pt; color: #d9480f;"));
    v->addWidget(note);

    auto *buttons = new QHBoxLayout;
    m_defaultsButton = new QPushButton(QStringLiteral("恢复默认"), this);
    m_applyButton = new QPushButton(QStringLiteral("应用设置"), this);
    m_quitButton = new QPushButton(QStringLiteral("退　出"), this);
    m_defaultsButton->setStyleSheet(actionStyle("#9a74f0"));
    m_applyButton->setStyleSheet(actionStyle("#4cc46a"));
    m_quitButton->setStyleSheet(actionStyle("#3d9bff"));
    // Only quit is default and auto-default, so pressing Enter (in the title edit, for instance)
    // closes the dialog instead of applying or resetting.
    m_quitButton->setDefault(true);
    for (QPushButton *b : {m_defaultsButton, m_applyButton, m_quitButton}) {
        b->setAutoDefault(b == m_quitButton);
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);

    // The colour button and the swatch itself both open the same picker.
    connect(m_colourButton, &QPushButton::clicked, this, &WorksheetHeaderDialog::onColourClicked);
    connect(m_swatchButton, &QPushButton::clicked, this, &WorksheetHeaderDialog::onColourClicked);
    connect(m_applyButton, &QPushButton::clicked, this, &WorksheetHeaderDialog::onApplyClicked);
    connect(m_defaultsButton, &QPushButton::clicked, this, &WorksheetHeaderDialog::onDefaultsClicked);
    connect(m_quitButton, &QPushButton::clicked, this, &WorksheetHeaderDialog::onQuitClicked);

    // adjustSize runs first so that sizeHint covers every row; the dialog is then fixed at that
    // size and cannot be resized.
    adjustSize();
    setFixedSize(sizeHint());
    // Refresh sets the swatch again on every show, so this only covers the time before the first
    // show.
    setSwatch(WorksheetState::instance().paperColor);
}

void WorksheetHeaderDialog::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system, such as a restore after minimising. Skipping
    // them keeps the user's unapplied edits and the dialog's position.
    if (!event->spontaneous()) {
        refresh();
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

// m_swatch is the pending colour that onApplyClicked writes to the state. The button's style sheet
// only displays it.
void WorksheetHeaderDialog::setSwatch(const QColor &colour)
{
    m_swatch = colour;
    m_swatchButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 2px solid #8aa0b5; border-radius: 8px; }")
                                .arg(colour.name()));
}

void WorksheetHeaderDialog::refresh()
{
    const WorksheetState &state = WorksheetState::instance();
    setSwatch(state.paperColor);
    const WorksheetScreen *sheet = WorksheetScreen::current();
    // The open worksheet's current title line is preferred, because composing a paper changes it.
    // The stored paperTitle is used only when no worksheet screen exists.
    m_titleEdit->setText(sheet ? sheet->titleLine() : state.paperTitle);
    m_classBox->setChecked(state.showClass);
    m_nameBox->setChecked(state.showName);
    m_scoreBox->setChecked(state.showScore);
    m_timeBox->setChecked(state.showTime);
    m_numbersBox->setChecked(state.showNumbers);
}

void WorksheetHeaderDialog::onColourClicked()
{
    // A null chooser yields an invalid colour, so the click does nothing.
    const QColor chosen = m_chooseColor ? m_chooseColor(this, m_swatch) : QColor();
    if (chosen.isValid())
        setSwatch(chosen);
}

// When no worksheet screen is open, only WorksheetState has changed and the new values show once a
// sheet is composed.
void WorksheetHeaderDialog::applyToWorksheet(const QString &title, const QString &header)
{
    if (WorksheetScreen *sheet = WorksheetScreen::current()) {
        sheet->setTitleLine(title);
        sheet->setHeaderLine(header);
        sheet->applyPaperColor();
    }
}

void WorksheetHeaderDialog::onApplyClicked()
{
    WorksheetState &state = WorksheetState::instance();
    state.paperColor = m_swatch;
    state.showClass = m_classBox->isChecked();
    state.showName = m_nameBox->isChecked();
    state.showScore = m_scoreBox->isChecked();
    state.showTime = m_timeBox->isChecked();
    // The bits match headerLine: 1 class, 2 name, 4 score, 8 time. For example, class and score
    // checked gives 1 + 4 = 5, a header with 班级 and 得分 only. Numbering is kept apart from the
    // mask.
    const int mask = (state.showClass ? 1 : 0) + (state.showName ? 2 : 0) + (state.showScore ? 4 : 0)
        + (state.showTime ? 8 : 0);
    state.headerMask = QString::number(mask);
    state.showNumbers = m_numbersBox->isChecked();
    // The title is taken from the edit box as typed and goes only to the worksheet screen;
    // state.paperTitle stays unchanged.
    applyToWorksheet(m_titleEdit->text(), worksheet::headerLine(mask));
}

// Resets everything to class, name, score and numbers shown, time hidden, and the default colour;
// mask 7 = 1 + 2 + 4. Unlike a colour pick, this is applied at once. The title returns to
// state.paperTitle, which this method does not change.
void WorksheetHeaderDialog::onDefaultsClicked()
{
    WorksheetState &state = WorksheetState::instance();
    state.paperColor = WorksheetState::defaultColor();
    setSwatch(state.paperColor);
    m_titleEdit->setText(state.paperTitle);
    for (QCheckBox *box : {m_numbersBox, m_classBox, m_nameBox, m_scoreBox})
        box->setChecked(true);
    m_timeBox->setChecked(false);
    state.showNumbers = state.showClass = state.showName = state.showScore = true;
    state.showTime = false;
    state.headerMask = QStringLiteral("7");
    applyToWorksheet(state.paperTitle, worksheet::headerLine(7));
}

void WorksheetHeaderDialog::onQuitClicked()
{
    // Closing keeps whatever was last applied. An unapplied swatch is discarded by refresh on the
    // next show.
    close();
}
