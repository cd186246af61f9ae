#pragma once

#include <QString>

#include "IniFile.h"

// The process-wide settings, named after the keys of Set.ini, and the file they come from.
// Loaded once when the main window is created; every write goes to the file at once.
struct Settings
{
    // UserSet
    bool bFullScreen = false;
    bool bRemTestSection = true;
    bool bRemkejian = true;
    bool bRemComprehensiveTest = true;
    // TongbuSet
    int iComprehensive_Test_book = 1;
    int iTest_book = 1;
    int iTest_unit = 1;
    int iTest_section = 1;
    int i_TestFontsize = 20;
    int ikejian_book = 1;
    // BasicSet
    QString BanBen = QStringLiteral("人民教育出版社");
    QString _kejian = QStringLiteral("RJ");  // "RJ" in memory until the edition prompt is confirmed
    QString _tiku = QStringLiteral("PEPMath");
    QString _XML = QStringLiteral("RJMath");
};

class SettingsStore
{
public:
    static Settings &values();
    static IniFile &file();

    // Resets the memory copy to the defaults and reads Set.ini from AppPaths::selfFile("Set.ini"),
    // key by key in the fixed order; the first value that cannot be read stops the loading and
    // leaves the rest at their defaults.
    static void load();
    static void loadFrom(const QString &path);

    // Reads one value; nullopt when the key is missing, throws SettingsError when it cannot be read.
    struct SettingsError {};
    static std::optional<bool> readBool(const QString &section, const QString &key);
    static std::optional<int> readInt(const QString &section, const QString &key);
    static std::optional<QString> readString(const QString &section, const QString &key);

    // Write at once; false when the file could not be written.
    static bool writeBool(const QString &section, const QString &key, bool value);
    static bool writeInt(const QString &section, const QString &key, int value);
    static bool writeString(const QString &section, const QString &key, const QString &value);
};
