/*
 * Builds the fixed-size edition prompt: a header, a combo box filled from EditionProfile::all() in
 * order, a start button and a note. Each time the prompt is shown it selects the stored edition.
 * The button copies the chosen edition into the in-memory settings and the BasicSet section of the
 * file, tells the shell, and closes the prompt only when the edition-change listener reports
 * success.
 */
#include "EditionDialog.h"
#include "Look.h"

#include <QComboBox>
#include <QListView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "EditionChange.h"
#include "EditionProfile.h"
#include "Settings.h"
#include "Shell.h"

EditionDialog::EditionDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("EditionDialog"));
    setWindowTitle(QStringLiteral("教材设置——设置好后，请点击开始学习"));
    setModal(true);
    // CustomizeWindowHint with only WindowTitleHint leaves a title bar without the default
    // buttons, so there is no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(520, 330);
    setStyleSheet(QStringLiteral(
        "QDialog#EditionDialog { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4fbff, stop:1 #dcefff); }"
        "QLabel#header { font-size: 26px; font-weight: bold; color: #ffffff;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3d9cf0, stop:1 #6cc3ff);"
        " border-radius: 10px; padding: 8px; }"
        "QLabel { font-size: 17px; color: #17406b; }"
        "QLabel#note { font-size: 14px; color: #7a4a00; background: #fff5d6; border-radius: 8px; padding: 8px; }"
        ) + Look::comboStyle(20, QStringLiteral("#6cb8f5")) + QStringLiteral(
        "QPushButton { font-size: 22px; font-weight: bold; color: white; padding: 10px 28px; border-radius: 12px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffb347, stop:1 #ff8a00); }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffc56b, stop:1 #ff9d24); }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(12);
    auto *header = new QLabel(QStringLiteral("  教材设置"), this);
    header->setObjectName(QStringLiteral("header"));
    layout->addWidget(header);
    layout->addWidget(new QLabel(QStringLiteral("请选择教材版本："), this));
    m_editionBox = new QComboBox(this);
    m_editionBox->setView(new QListView(m_editionBox));
    m_editionBox->setObjectName(QStringLiteral("cmbtype"));
    // Item i of the box is edition i of all(); selectCurrent and onNextClicked both rely on that
    // order.
    for (const EditionProfile &e : EditionProfile::all())
        m_editionBox->addItem(e.name);
    layout->addWidget(m_editionBox);
    m_nextButton = new QPushButton(QStringLiteral("开始学习"), this);
    m_nextButton->setObjectName(QStringLiteral("btnnext"));
    m_nextButton->setToolTip(QStringLiteral("点击直接进入软件"));
    m_nextButton->setCursor(Qt::PointingHandCursor);
    layout->addWidget(m_nextButton, 0, Qt::AlignHCenter);
    auto *note = new QLabel(QStringLiteral("【说明】：如不知教材版本，请看课本封面下方写的是什么出版社"), this);
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    layout->addWidget(note);
    connect(m_nextButton, &QPushButton::clicked, this, &EditionDialog::onNextClicked);
}

void EditionDialog::selectCurrent()
{
    // indexOf gives 0 for a stored name it does not know, so the first edition is shown then.
    m_editionBox->setCurrentIndex(EditionProfile::indexOf(SettingsStore::values().BanBen));
}

void EditionDialog::showEvent(QShowEvent *event)
{
    // The selection is made on every showing, before the base class shows the window, so the list
    // always opens on the stored edition rather than on the last pick.
    selectCurrent();
    QDialog::showEvent(event);
}

void EditionDialog::onNextClicked()
{
    // qMax turns the -1 reported when no item is current into index 0, the first edition.
    const EditionProfile &e = EditionProfile::all().at(qMax(0, m_editionBox->currentIndex()));
    Settings &s = SettingsStore::values();
    s.BanBen = e.name;
    s._kejian = e.kejian;
    // The first edition's courseware code stays in upper case in memory; the file gets "rj".
    if (e.kejian == QLatin1String("rj"))
        s._kejian = QStringLiteral("RJ");
    s._tiku = e.tiku;
    s._XML = e.xml;
    // The file gets each code exactly as EditionProfile lists it, one write per key, after the
    // memory values are already changed.
    const QString basic = QStringLiteral("BasicSet");
    SettingsStore::writeString(basic, QStringLiteral("BanBen"), e.name);
    SettingsStore::writeString(basic, QStringLiteral("_kejian"), e.kejian);
    SettingsStore::writeString(basic, QStringLiteral("_tiku"), e.tiku);
    SettingsStore::writeString(basic, QStringLiteral("_XML"), e.xml);
    // The shell shows the new name before the bank is reopened, so the name has changed even when
    // the prompt then stays open.
    Shell::showEdition(e.name);
    // The data store reopens the bank; on failure it has said so and the prompt stays open.
    if (EditionChange::notify(e.tiku))
        accept();
}
