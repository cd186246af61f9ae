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
    m_chooseColor = [](QWidget *parent, const QColor &start) {
        return QColorDialog::getColor(start, parent, QStringLiteral("背景颜色"));
    };

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(22, 18, 22, 18);
    v->setSpacing(12);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new QLabel(QStringLiteral("试卷题目："), this));
    txtshijuanname = new QLineEdit(this);
    txtshijuanname->setMinimumWidth(300);
    titleRow->addWidget(txtshijuanname, 1);
    auto *titleNote = new QLabel(QStringLiteral("(每次出题后会改变)"), this);
    titleNote->setStyleSheet(QStringLiteral("font-size: 11pt; color: #5b6b7d;"));
    titleRow->addWidget(titleNote);
    v->addLayout(titleRow);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(24);
    cbbanji = new QCheckBox(QStringLiteral("显示班级"), this);
    cbxingming = new QCheckBox(QStringLiteral("显示姓名"), this);
    cbdefen = new QCheckBox(QStringLiteral("显示得分"), this);
    cbshijian = new QCheckBox(QStringLiteral("显示时间"), this);
    cbtihao = new QCheckBox(QStringLiteral("显示题号"), this);
    fields->addWidget(cbbanji, 0, 0);
    fields->addWidget(cbxingming, 0, 1);
    fields->addWidget(cbdefen, 0, 2);
    fields->addWidget(cbshijian, 1, 0);
    fields->addWidget(cbtihao, 1, 1);
    v->addLayout(fields);

    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(QStringLiteral("背景颜色"), this));
    btncolor = new QPushButton(this);
    btncolor->setFixedSize(96, 34);
    btncolor->setFocusPolicy(Qt::NoFocus);
    colourRow->addWidget(btncolor);
    btn8 = new QPushButton(QStringLiteral("设置颜色"), this);
    btn8->setStyleSheet(actionStyle("#ffa63d"));
    colourRow->addWidget(btn8);
    colourRow->addStretch(1);
    v->addLayout(colourRow);

    auto *note = new QLabel(QStringLiteral("(需在出题系统中重新选择“出题”才生效)"), this);
    note->setStyleSheet(QStringLiteral("font-size: 12pt; color: #d9480f;"));
    v->addWidget(note);

    auto *buttons = new QHBoxLayout;
    BitBtn2 = new QPushButton(QStringLiteral("恢复默认"), this);
    btnnotfull = new QPushButton(QStringLiteral("应用设置"), this);
    BitBtn1 = new QPushButton(QStringLiteral("退　出"), this);
    BitBtn2->setStyleSheet(actionStyle("#9a74f0"));
    btnnotfull->setStyleSheet(actionStyle("#4cc46a"));
    BitBtn1->setStyleSheet(actionStyle("#3d9bff"));
    BitBtn1->setDefault(true);
    for (QPushButton *b : {BitBtn2, btnnotfull, BitBtn1}) {
        b->setAutoDefault(b == BitBtn1);
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b);
    }
    v->addLayout(buttons);

    connect(btn8, &QPushButton::clicked, this, &WorksheetHeaderDialog::btn8Click);
    connect(btncolor, &QPushButton::clicked, this, &WorksheetHeaderDialog::btn8Click);
    connect(btnnotfull, &QPushButton::clicked, this, &WorksheetHeaderDialog::btnnotfullClick);
    connect(BitBtn2, &QPushButton::clicked, this, &WorksheetHeaderDialog::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &WorksheetHeaderDialog::BitBtn1Click);

    adjustSize();
    setFixedSize(sizeHint());
    setSwatch(WorksheetState::instance().paperColor);
}

void WorksheetHeaderDialog::showEvent(QShowEvent *event)
{
    if (!event->spontaneous()) {
        FormShow();
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

void WorksheetHeaderDialog::setSwatch(const QColor &colour)
{
    m_swatch = colour;
    btncolor->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 2px solid #8aa0b5; border-radius: 8px; }")
                                .arg(colour.name()));
}

void WorksheetHeaderDialog::FormShow()
{
    const WorksheetState &state = WorksheetState::instance();
    setSwatch(state.paperColor);
    const WorksheetScreen *sheet = WorksheetScreen::current();
    txtshijuanname->setText(sheet ? sheet->titleLine() : state.paperTitle);
    cbbanji->setChecked(state.showClass);
    cbxingming->setChecked(state.showName);
    cbdefen->setChecked(state.showScore);
    cbshijian->setChecked(state.showTime);
    cbtihao->setChecked(state.showNumbers);
}

void WorksheetHeaderDialog::btn8Click()
{
    const QColor chosen = m_chooseColor ? m_chooseColor(this, m_swatch) : QColor();
    if (chosen.isValid())
        setSwatch(chosen);
}

void WorksheetHeaderDialog::applyToWorksheet(const QString &title, const QString &header)
{
    if (WorksheetScreen *sheet = WorksheetScreen::current()) {
        sheet->setTitleLine(title);
        sheet->setHeaderLine(header);
        sheet->applyPaperColor();
    }
}

void WorksheetHeaderDialog::btnnotfullClick()
{
    WorksheetState &state = WorksheetState::instance();
    state.paperColor = m_swatch;
    state.showClass = cbbanji->isChecked();
    state.showName = cbxingming->isChecked();
    state.showScore = cbdefen->isChecked();
    state.showTime = cbshijian->isChecked();
    const int mask = (state.showClass ? 1 : 0) + (state.showName ? 2 : 0) + (state.showScore ? 4 : 0)
        + (state.showTime ? 8 : 0);
    state.headerMask = QString::number(mask);
    state.showNumbers = cbtihao->isChecked();
    applyToWorksheet(txtshijuanname->text(), worksheet::headerLine(mask));
}

void WorksheetHeaderDialog::BitBtn2Click()
{
    WorksheetState &state = WorksheetState::instance();
    state.paperColor = WorksheetState::defaultColor();
    setSwatch(state.paperColor);
    txtshijuanname->setText(state.paperTitle);
    for (QCheckBox *box : {cbtihao, cbbanji, cbxingming, cbdefen})
        box->setChecked(true);
    cbshijian->setChecked(false);
    state.showNumbers = state.showClass = state.showName = state.showScore = true;
    state.showTime = false;
    state.headerMask = QStringLiteral("7");
    applyToWorksheet(state.paperTitle, worksheet::headerLine(7));
}

void WorksheetHeaderDialog::BitBtn1Click()
{
    close();
}
