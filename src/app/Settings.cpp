/*
 * Holds the process-wide Settings and the IniFile as function-local statics and converts between
 * them. loadFrom resets the values, opens the file and reads each key through the typed readers.
 * These return nullopt for a missing key and throw SettingsError for text that is not a number.
 * The writers turn values into text and hand them to the file.
 */
#include "Settings.h"

#include "AppPaths.h"

Settings &SettingsStore::values()
{
    static Settings settings;
    return settings;
}

IniFile &SettingsStore::file()
{
    static IniFile ini;
    return ini;
}

void SettingsStore::load()
{
    loadFrom(AppPaths::selfFile(QStringLiteral("Set.ini")));
}

void SettingsStore::loadFrom(const QString &path)
{
    Settings &s = values();
    // Resetting first means a key missing from this file falls back to its default instead of
    // keeping a value from an earlier load.
    s = Settings{};
    file().open(path);
    const QString user = QStringLiteral("UserSet");
    const QString tongbu = QStringLiteral("TongbuSet");
    const QString basic = QStringLiteral("BasicSet");
    // The reads run in a fixed order. A throw at iTest_unit leaves that key and every later one at
    // its default: iTest_section, i_TestFontsize, ikejian_book and the four BasicSet strings.
    try {
        if (auto v = readBool(user, QStringLiteral("bFullScreen"))) s.bFullScreen = *v;
        if (auto v = readBool(user, QStringLiteral("bRemTestSection"))) s.bRemTestSection = *v;
        if (auto v = readBool(user, QStringLiteral("bRemComprehensiveTest"))) s.bRemComprehensiveTest = *v;
        if (auto v = readBool(user, QStringLiteral("bRemkejian"))) s.bRemkejian = *v;
        if (auto v = readInt(tongbu, QStringLiteral("iComprehensive_Test_book"))) s.iComprehensive_Test_book = *v;
        if (auto v = readInt(tongbu, QStringLiteral("iTest_book"))) s.iTest_book = *v;
        if (auto v = readInt(tongbu, QStringLiteral("iTest_unit"))) s.iTest_unit = *v;
        if (auto v = readInt(tongbu, QStringLiteral("iTest_section"))) s.iTest_section = *v;
        if (auto v = readInt(tongbu, QStringLiteral("i_TestFontsize"))) s.i_TestFontsize = *v;
        if (auto v = readInt(tongbu, QStringLiteral("ikejian_book"))) s.ikejian_book = *v;
        if (auto v = readString(basic, QStringLiteral("BanBen"))) s.BanBen = *v;
        if (auto v = readString(basic, QStringLiteral("_kejian"))) s._kejian = *v;
        if (auto v = readString(basic, QStringLiteral("_tiku"))) s._tiku = *v;
        if (auto v = readString(basic, QStringLiteral("_XML"))) s._XML = *v;
    } catch (const SettingsError &) {
        // The first unreadable value stops the loading; the rest keep their defaults.
    }
}

std::optional<int> SettingsStore::readInt(const QString &section, const QString &key)
{
    const std::optional<QString> text = file().value(section, key);
    if (!text)
        return std::nullopt;
    bool ok = false;
    // An empty value or text such as "abc" fails here and throws instead of reading as 0.
    const int v = text->toInt(&ok);
    if (!ok)
        throw SettingsError{};
    return v;
}

std::optional<bool> SettingsStore::readBool(const QString &section, const QString &key)
{
    const std::optional<int> v = readInt(section, key);
    if (!v)
        return std::nullopt;
    // Any non-zero number counts as true, so "2" or "-1" read as true. The word "true" is not a
    // number and throws.
    return *v != 0;
}

std::optional<QString> SettingsStore::readString(const QString &section, const QString &key)
{
    std::optional<QString> text = file().value(section, key);
    // An empty value counts as missing: the default stays.
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

bool SettingsStore::writeBool(const QString &section, const QString &key, bool value)
{
    // Booleans are stored as "1"/"0" so that readBool, which parses through readInt, reads them
    // back.
    return file().setValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::writeInt(const QString &section, const QString &key, int value)
{
    return file().setValue(section, key, QString::number(value));
}

bool SettingsStore::writeString(const QString &section, const QString &key, const QString &value)
{
    return file().setValue(section, key, value);
}
