/*
 * Checks the settings store, the settings dialog and the edition prompt against an ini file
 * written into a temporary data root. Each test makes its own TempDataRoot, writes self/Set.ini
 * where it needs one, and calls SettingsStore::load() before reading values or building a dialog,
 * so that what is read comes from that file. Dialogs are driven through their box accessors and
 * their save or next handlers. The results are checked both in the loaded values and in the file
 * as read back by an independent reader.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>

#include "AppPaths.h"
#include "EditionChange.h"
#include "IniFile.h"
#include "Settings.h"
#include "TestSupport.h"
#include "EditionDialog.h"
#include "SettingsScreen.h"

using testsupport::TempDataRoot;

namespace {
// A load case holds the raw file bytes, where a null array means no file is written, and the
// values expected after loading.
struct LoadCase
{
    const char *name;
    QByteArray ini;
    int fontSize;
    int testBook;
    int kejianBook;
    bool remTestSection;
    QString banBen;
    QString tiku;
    QString kejian;
};

// Reads the whole file as UTF-8. An unreadable file gives an empty string, so the contains checks
// on it then fail.
QString iniText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}

TEST(Settings, LoadKeepsDefaultsForWhatCannotBeRead)
{
    const QString rj = QStringLiteral("人民教育出版社");
    // The 512 bytes come from a fixed formula and give the loader a file that is not ini text, so
    // every expected value is a default.
    QByteArray garbage;
    for (int i = 0; i < 512; ++i)
        garbage.append(char((i * 73 + 11) % 256));
    // The defaults are font size 20, both volumes 1, remembering the test section on, and the
    // first edition's name and codes. In the too-large case 99999999999 does not fit an int, so
    // loading stops there: iTest_book=3, read before it, is kept, while the font size and
    // ikejian_book=5 after it stay at 20 and 1.
    const LoadCase cases[] = {
        {"missing file", QByteArray(), 20, 1, 1, true, rj, "PEPMath", "RJ"},
        {"empty file", QByteArray(""), 20, 1, 1, true, rj, "PEPMath", "RJ"},
        {"binary garbage", garbage, 20, 1, 1, true, rj, "PEPMath", "RJ"},
        {"all values",
         "[UserSet]\nbRemTestSection=0\n[TongbuSet]\niTest_book=4\ni_TestFontsize=24\nikejian_book=7\n"
         "[BasicSet]\nBanBen=北京师范大学出版社\n_kejian=bsd\n_tiku=bsd\n_XML=bsdMath\n",
         24, 4, 7, false, QStringLiteral("北京师范大学出版社"), "bsd", "bsd"},
        // The first unreadable value stops the loading: what comes after it keeps its default.
        {"text where a number belongs",
         "[UserSet]\nbRemTestSection=0\n[TongbuSet]\niTest_book=abc\ni_TestFontsize=24\n", 20, 1, 1, false, rj,
         "PEPMath", "RJ"},
        {"number too large", "[TongbuSet]\niTest_book=3\ni_TestFontsize=99999999999\nikejian_book=5\n", 20, 3, 1,
         true, rj, "PEPMath", "RJ"},
        {"empty edition", "[BasicSet]\nBanBen=\n_tiku=sj\n", 20, 1, 1, true, rj, "sj", "RJ"},
        // Only the name is stored: the codes stay those of the first edition until the prompt is confirmed.
        {"edition name alone", "[BasicSet]\nBanBen=江苏教育出版社\n", 20, 1, 1, true,
         QStringLiteral("江苏教育出版社"), "PEPMath", "RJ"},
    };
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.name);
        TempDataRoot root;
        // A null array means no file at all. This differs from the empty-file case, whose array is
        // empty but not null.
        if (!c.ini.isNull()) {
            ASSERT_TRUE(root.writeFile(QStringLiteral("self/Set.ini"), c.ini));
        }
        SettingsStore::load();
        const Settings &s = SettingsStore::values();
        EXPECT_EQ(s.i_TestFontsize, c.fontSize);
        EXPECT_EQ(s.iTest_book, c.testBook);
        EXPECT_EQ(s.ikejian_book, c.kejianBook);
        EXPECT_EQ(s.bRemTestSection, c.remTestSection);
        EXPECT_EQ(s.BanBen, c.banBen);
        EXPECT_EQ(s._tiku, c.tiku);
        EXPECT_EQ(s._kejian, c.kejian);
        // No case sets bFullScreen, so it keeps its default of off in every case.
        EXPECT_FALSE(s.bFullScreen);
    }
}

TEST(Settings, WritesReachTheFileAtOnceAndSurviveAReload)
{
    TempDataRoot root;
    SettingsStore::load();
    // The write calls return whether the value was stored, and each writes the file itself without
    // a separate save.
    ASSERT_TRUE(SettingsStore::writeBool(QStringLiteral("UserSet"), QStringLiteral("bFullScreen"), true));
    ASSERT_TRUE(SettingsStore::writeString(QStringLiteral("BasicSet"), QStringLiteral("BanBen"), QStringLiteral("江苏教育出版社")));
    // A second, independent reader sees the values without any further save.
    IniFile reader(root.path(QStringLiteral("self/Set.ini")));
    EXPECT_EQ(reader.value(QStringLiteral("UserSet"), QStringLiteral("bFullScreen")).value_or(QString()), QStringLiteral("1"));
    EXPECT_EQ(reader.value(QStringLiteral("BasicSet"), QStringLiteral("BanBen")).value_or(QString()), QStringLiteral("江苏教育出版社"));
    // Reloading from the file alone shows that the written value comes back into the in-memory
    // settings.
    SettingsStore::load();
    EXPECT_TRUE(SettingsStore::values().bFullScreen);
}

TEST(Settings, SettingsCentreFontSizesAndVolumeLists)
{
    TempDataRoot root;
    ASSERT_TRUE(root.writeFile(QStringLiteral("self/Set.ini"), "[TongbuSet]\ni_TestFontsize=18\nikejian_book=3\n"));
    SettingsStore::load();
    SettingsScreen dialog;
    // refresh fills the boxes from the loaded values. 18 is not one of the listed sizes, and
    // ikejian_book=3 shows as index 2 because volume 1 is at index 0.
    dialog.refresh();
    // An unexpected stored size shows the default entry.
    EXPECT_EQ(dialog.fontSizeBox()->currentText(), QStringLiteral("默认"));
    EXPECT_EQ(dialog.coursewareVolumeBox()->currentIndex(), 2);
    EXPECT_TRUE(dialog.coursewareVolumeBox()->isEnabled());

    // Index 4 is saved as size 30. The volume index 5 chosen below is saved as ikejian_book=6,
    // which is the index plus one.
    dialog.fontSizeBox()->setCurrentIndex(4);  // 大号
    dialog.rememberCoursewareBox()->setChecked(false);
    EXPECT_FALSE(dialog.coursewareVolumeBox()->isEnabled());  // greyed out at once
    dialog.coursewareVolumeBox()->setCurrentIndex(5);
    dialog.onSaveClicked();

    const QString text = iniText(root.path(QStringLiteral("self/Set.ini")));
    EXPECT_TRUE(text.contains(QStringLiteral("i_TestFontsize=30"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("bRemkejian=0")));
    EXPECT_TRUE(text.contains(QStringLiteral("ikejian_book=6")));
    EXPECT_EQ(SettingsStore::values().i_TestFontsize, 30);
    EXPECT_FALSE(SettingsStore::values().bRemkejian);
}

TEST(Settings, FullScreenChoiceWaitsForTheNextStart)
{
    TempDataRoot root;
    SettingsStore::load();
    SettingsScreen dialog;
    dialog.refresh();
    dialog.fullScreenBox()->setChecked(true);
    dialog.onSaveClicked();
    // Saving writes the choice to the file but leaves the in-memory values as they were. Only the
    // load below picks the choice up.
    EXPECT_FALSE(SettingsStore::values().bFullScreen);  // the running mode is unchanged
    SettingsStore::load();
    EXPECT_TRUE(SettingsStore::values().bFullScreen);
}

TEST(Settings, UnwritableSettingsFileIsSkippedSilently)
{
    TempDataRoot root;
    // A folder where the file should be: nothing can be written there, whoever runs the test.
    ASSERT_TRUE(QDir().mkpath(root.path(QStringLiteral("self/Set.ini"))));
    SettingsStore::load();
    SettingsScreen dialog;
    dialog.refresh();
    // Saving must go through without a crash when the file cannot be created. The direct write
    // below then reports the failure by returning false.
    dialog.fontSizeBox()->setCurrentIndex(0);
    dialog.onSaveClicked();  // no crash, no message
    EXPECT_FALSE(SettingsStore::writeInt(QStringLiteral("TongbuSet"), QStringLiteral("iTest_book"), 3));
}

TEST(EditionPrompt, MapsTheChoiceToItsCodesAndWritesThem)
{
    // kejianFile is what is written to the file and kejianMemory is what the loaded values hold.
    // Of the three editions, only the first has values that differ in case.
    struct Case { int index; const char *name; const char *kejianFile; const char *kejianMemory; const char *tiku; const char *xml; };
    const Case cases[] = {
        {0, "人民教育出版社", "rj", "RJ", "PEPMath", "RJMath"},
        {1, "江苏教育出版社", "sj", "sj", "sj", "SJMath"},
        {2, "北京师范大学出版社", "bsd", "bsd", "bsd", "bsdMath"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempDataRoot root;
        SettingsStore::load();
        QString notified;
        // The listener receives the new tiku code and returns whether the change may go ahead;
        // returning true lets the prompt accept. It is cleared afterwards so that later code finds
        // no listener set.
        EditionChange::setListener([&](const QString &tiku) { notified = tiku; return true; });
        EditionDialog prompt;
        // selectCurrent picks the box entry for the stored edition name before the test overrides
        // the index.
        prompt.selectCurrent();
        prompt.editionBox()->setCurrentIndex(c.index);
        prompt.onNextClicked();
        EditionChange::setListener({});
        EXPECT_EQ(prompt.result(), QDialog::Accepted);
        EXPECT_EQ(notified, QString::fromUtf8(c.tiku));
        const Settings &s = SettingsStore::values();
        EXPECT_EQ(s.BanBen, QString::fromUtf8(c.name));
        EXPECT_EQ(s._kejian, QString::fromUtf8(c.kejianMemory));
        EXPECT_EQ(s._tiku, QString::fromUtf8(c.tiku));
        EXPECT_EQ(s._XML, QString::fromUtf8(c.xml));
        IniFile file(root.path(QStringLiteral("self/Set.ini")));
        EXPECT_EQ(file.value(QStringLiteral("BasicSet"), QStringLiteral("_kejian")).value_or(QString()), QString::fromUtf8(c.kejianFile));
        EXPECT_EQ(file.value(QStringLiteral("BasicSet"), QStringLiteral("BanBen")).value_or(QString()), QString::fromUtf8(c.name));
    }
}

TEST(EditionPrompt, StaysOpenWhenTheBankCannotBeOpenedAndSelectsKnownEditions)
{
    TempDataRoot root;
    ASSERT_TRUE(root.writeFile(QStringLiteral("self/Set.ini"), "[BasicSet]\nBanBen=北京师范大学出版社\n"));
    SettingsStore::load();
    EditionDialog prompt;
    prompt.selectCurrent();
    EXPECT_EQ(prompt.editionBox()->currentIndex(), 2);
    // The in-memory name is changed directly, without touching the file, to check what an unknown
    // name selects.
    SettingsStore::values().BanBen = QStringLiteral("某某出版社");
    prompt.selectCurrent();
    EXPECT_EQ(prompt.editionBox()->currentIndex(), 0);  // an unknown name selects the first edition

    // A listener that returns false refuses the change. The result is reset to 0 first, so the
    // check shows that the prompt did not accept.
    EditionChange::setListener([](const QString &) { return false; });
    prompt.setResult(0);
    prompt.onNextClicked();
    EditionChange::setListener({});
    EXPECT_NE(prompt.result(), QDialog::Accepted);
}
