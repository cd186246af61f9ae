/*
 * A modal, always-on-top dialog that edits part of the shared Settings. Each show calls refresh,
 * which reloads the ini file, re-reads some keys into SettingsStore::values() and fills the
 * controls. The save button writes the controls to the file key by key and to the memory copy,
 * then accepts; the quit button only rejects. The full-screen choice goes to the file alone,
 * because the running mode is read from the memory copy.
 */
#include "SettingsScreen.h"
#include "Look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "GradeTerm.h"
#include "Settings.h"

namespace {
// Stored font sizes of the five size entries, in list order; fontSize and fontEntry map between an
// entry and its size.
const int kFontSizes[] = {14, 17, 20, 24, 30};
}

SettingsScreen::SettingsScreen(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SettingsScreen"));
    setWindowTitle(QStringLiteral("设置中心"));
    setModal(true);
    setMinimumWidth(640);
    // "QDialog#SettingsScreen" and "QLabel#tips" match object names set in this constructor, and
    // "QPushButton#BitBtn1" gives the quit button its grey look.
    setStyleSheet(QStringLiteral(
        "QDialog#SettingsScreen { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7fcff, stop:1 #e2f1ff); }"
        "QGroupBox { font-size: 16px; font-weight: bold; color: #1e5fa8; border: 2px solid #a9d3f5;"
        " border-radius: 10px; margin-top: 14px; padding: 10px; background: rgba(255,255,255,180); }"
        "QGroupBox::title { subcontrol-origin: margin; left: 14px; padding: 0 6px; }"
        "QCheckBox, QLabel { font-size: 15px; color: #17406b; }"
        ) + Look::comboStyle(16, QStringLiteral("#7dbbea")) + QStringLiteral(
        "QLabel#tips { font-size: 14px; color: #6a4a00; background: #fff6d8; border-radius: 8px; padding: 10px; }"
        "QPushButton { font-size: 17px; font-weight: bold; color: white; padding: 8px 24px; border-radius: 10px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5cb6ff, stop:1 #2a83e0); }"
        "QPushButton#BitBtn1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #c3ccd6, stop:1 #8d99a6); }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 16);
    layout->setSpacing(10);

    auto *general = new QGroupBox(QStringLiteral("常规设置"), this);
    auto *g = new QVBoxLayout(general);
    m_fullScreenBox = new QCheckBox(QStringLiteral("直接全屏启动软件 （需要重新启动本软件）"), general);
    m_fullScreenBox->setObjectName(QStringLiteral("CheckBox1"));
    m_rememberSectionBox = new QCheckBox(QStringLiteral("同步测试时，智能记录所选年级、单元、小节 （方便同步学习）"), general);
    m_rememberSectionBox->setObjectName(QStringLiteral("CheckBox3"));
    g->addWidget(m_fullScreenBox);
    g->addWidget(m_rememberSectionBox);
    layout->addWidget(general);

    auto *content = new QGroupBox(QStringLiteral("默认内容"), this);
    auto *grid = new QGridLayout(content);
    m_rememberCoursewareBox = new QCheckBox(QStringLiteral("记录同步课件所选年级"), content);
    m_rememberCoursewareBox->setObjectName(QStringLiteral("cb_kejian"));
    m_coursewareVolumeBox = new QComboBox(content);
    m_coursewareVolumeBox->setView(new QListView(m_coursewareVolumeBox));
    m_coursewareVolumeBox->setObjectName(QStringLiteral("cmb_kejian"));
    // Both volume lists hold GradeTerm::longNames() in order, so list index i stands for stored
    // volume number i + 1, as refresh and onSaveClicked assume.
    m_coursewareVolumeBox->addItems(GradeTerm::longNames());
    m_rememberTestBox = new QCheckBox(QStringLiteral("记录综合测试所选年级"), content);
    m_rememberTestBox->setObjectName(QStringLiteral("cb_ceshi"));
    m_testVolumeBox = new QComboBox(content);
    m_testVolumeBox->setView(new QListView(m_testVolumeBox));
    m_testVolumeBox->setObjectName(QStringLiteral("cmb_ceshi"));
    m_testVolumeBox->addItems(GradeTerm::longNames());
    grid->addWidget(m_rememberCoursewareBox, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("同步课件，默认内容为："), content), 0, 1, Qt::AlignRight);
    grid->addWidget(m_coursewareVolumeBox, 0, 2);
    grid->addWidget(m_rememberTestBox, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("综合测试，默认内容为："), content), 1, 1, Qt::AlignRight);
    grid->addWidget(m_testVolumeBox, 1, 2);
    layout->addWidget(content);

    auto *font = new QGroupBox(QStringLiteral("字体大小"), this);
    auto *f = new QHBoxLayout(font);
    f->addWidget(new QLabel(QStringLiteral("【同步测试】和【综合测试】，题目字体大小设置为："), font));
    m_fontSizeBox = new QComboBox(font);
    m_fontSizeBox->setView(new QListView(m_fontSizeBox));
    m_fontSizeBox->setObjectName(QStringLiteral("cmb_TestFontSize"));
    // The five entries follow the order of kFontSizes; entry 2 maps to 20, the Settings default.
    m_fontSizeBox->addItems({QStringLiteral("小号"), QStringLiteral("较小"), QStringLiteral("默认"),
                         QStringLiteral("较大"), QStringLiteral("大号")});
    f->addWidget(m_fontSizeBox);
    f->addStretch();
    layout->addWidget(font);

    auto *tips = new QLabel(QStringLiteral("小提示\n"
                                           "1、在同步课件界面，双击播放的内容，可以最大化显示学习内容！\n"
                                           "2、在同步课件界面，鼠标移到最左侧，可以直接显示目录列表，方便选择！"),
                            this);
    tips->setObjectName(QStringLiteral("tips"));
    tips->setWordWrap(true);
    layout->addWidget(tips);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_saveButton = new QPushButton(QStringLiteral("保存并退出"), this);
    m_saveButton->setObjectName(QStringLiteral("btnnotfull"));
    m_quitButton = new QPushButton(QStringLiteral("直接退出"), this);
    m_quitButton->setObjectName(QStringLiteral("BitBtn1"));
    buttons->addWidget(m_saveButton);
    buttons->addSpacing(16);
    buttons->addWidget(m_quitButton);
    buttons->addStretch();
    layout->addLayout(buttons);

    // A volume list is usable only while its remember box is checked. refresh also sets the
    // enabled state directly, because setChecked emits toggled only when the state changes.
    connect(m_rememberCoursewareBox, &QCheckBox::toggled, m_coursewareVolumeBox, &QWidget::setEnabled);
    connect(m_rememberTestBox, &QCheckBox::toggled, m_testVolumeBox, &QWidget::setEnabled);
    connect(m_saveButton, &QPushButton::clicked, this, &SettingsScreen::onSaveClicked);
    connect(m_quitButton, &QPushButton::clicked, this, &SettingsScreen::onQuitClicked);
}

int SettingsScreen::fontEntry(int size)
{
    // 20 has no case of its own: it and any unlisted size fall to entry 2. So a stored 18 shows as
    // entry 2 and is saved back as 20.
    switch (size) {
    case 14: return 0;
    case 17: return 1;
    case 24: return 3;
    case 30: return 4;
    default: return 2;
    }
}

int SettingsScreen::fontSize(int entry)
{
    // An index outside 0..4, such as -1 from an empty selection, gives the default 20.
    return entry >= 0 && entry < 5 ? kFontSizes[entry] : 20;
}

void SettingsScreen::refresh()
{
    Settings &s = SettingsStore::values();
    // Re-reads the file so the values below come from its current contents, not from load time.
    SettingsStore::file().reload();
    const QString user = QStringLiteral("UserSet");
    const QString tongbu = QStringLiteral("TongbuSet");
    // Only these six keys are read again; the font size and the test book, unit and section keep
    // their memory values. A missing key takes the same default as Settings.
    try {
        s.bRemTestSection = SettingsStore::readBool(user, QStringLiteral("bRemTestSection")).value_or(true);
        // The stored full-screen value goes to m_fullScreenCopy only. s.bFullScreen, which
        // Shell::fullScreenMode reads, keeps the mode the program started in.
        m_fullScreenCopy = SettingsStore::readBool(user, QStringLiteral("bFullScreen")).value_or(false);
        s.bRemkejian = SettingsStore::readBool(user, QStringLiteral("bRemkejian")).value_or(true);
        s.bRemComprehensiveTest = SettingsStore::readBool(user, QStringLiteral("bRemComprehensiveTest")).value_or(true);
        s.iComprehensive_Test_book = SettingsStore::readInt(tongbu, QStringLiteral("iComprehensive_Test_book")).value_or(1);
        s.ikejian_book = SettingsStore::readInt(tongbu, QStringLiteral("ikejian_book")).value_or(1);
    } catch (const SettingsStore::SettingsError &) {
        // A throw stops the reads part way. Keys already read keep their new values, the rest keep
        // their previous memory values, and the full-screen box shows unchecked.
        m_fullScreenCopy = false;
    }
    m_fullScreenBox->setChecked(m_fullScreenCopy);
    m_rememberSectionBox->setChecked(s.bRemTestSection);
    m_rememberCoursewareBox->setChecked(s.bRemkejian);
    m_rememberTestBox->setChecked(s.bRemComprehensiveTest);
    // Volume numbers are 1-based and list indices 0-based: a stored 1 selects the first entry.
    m_coursewareVolumeBox->setCurrentIndex(s.ikejian_book - 1);
    m_testVolumeBox->setCurrentIndex(s.iComprehensive_Test_book - 1);
    m_coursewareVolumeBox->setEnabled(s.bRemkejian);
    m_testVolumeBox->setEnabled(s.bRemComprehensiveTest);
    // A stored i_TestFontsize of 24 selects entry 3.
    m_fontSizeBox->setCurrentIndex(fontEntry(s.i_TestFontsize));
}

void SettingsScreen::showEvent(QShowEvent *event)
{
    // Refreshing before the base show lets the controls hold the file's values when the dialog
    // first paints.
    refresh();
    QDialog::showEvent(event);
}

void SettingsScreen::onSaveClicked()
{
    Settings &s = SettingsStore::values();
    const QString user = QStringLiteral("UserSet");
    const QString tongbu = QStringLiteral("TongbuSet");
    // Each write reaches the disk at once; the first failure ends the saving silently.
    [&] {
        // The full-screen choice goes only to the file, not to s.bFullScreen, so it takes effect
        // at the next start through load.
        if (!SettingsStore::writeBool(user, QStringLiteral("bFullScreen"), m_fullScreenBox->isChecked()))
            return;
        // Memory is updated before each group's writes, so it keeps the new choices even when a
        // later write fails.
        s.bRemTestSection = m_rememberSectionBox->isChecked();
        s.bRemkejian = m_rememberCoursewareBox->isChecked();
        s.bRemComprehensiveTest = m_rememberTestBox->isChecked();
        if (!SettingsStore::writeBool(user, QStringLiteral("bRemTestSection"), s.bRemTestSection)
            || !SettingsStore::writeBool(user, QStringLiteral("bRemkejian"), s.bRemkejian)
            || !SettingsStore::writeBool(user, QStringLiteral("bRemComprehensiveTest"), s.bRemComprehensiveTest))
            return;
        s.i_TestFontsize = fontSize(m_fontSizeBox->currentIndex());
        // Written as text, but with the same digits writeInt would give, so readInt reads it back.
        if (!SettingsStore::writeString(tongbu, QStringLiteral("i_TestFontsize"), QString::number(s.i_TestFontsize)))
            return;
        // Indices map back to 1-based volume numbers: the third entry, index 2, is stored as 3.
        s.iComprehensive_Test_book = m_testVolumeBox->currentIndex() + 1;
        s.ikejian_book = m_coursewareVolumeBox->currentIndex() + 1;
        if (!SettingsStore::writeInt(tongbu, QStringLiteral("iComprehensive_Test_book"), s.iComprehensive_Test_book))
            return;
        SettingsStore::writeInt(tongbu, QStringLiteral("ikejian_book"), s.ikejian_book);
    }();
    // The dialog closes as accepted even when saving stopped part way.
    accept();
}

void SettingsScreen::onQuitClicked()
{
    // Leaves the file and the memory copy unchanged; the next show fills the controls again from
    // the file.
    reject();
}
