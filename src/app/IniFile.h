#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// A small INI file: [section] headers and key=value lines, UTF-8. Every write replaces the file
// through a temporary file and a rename, so a crash right after a write leaves the new file.
// Unreadable lines are ignored; nothing here throws.
class IniFile
{
public:
    IniFile() = default;
    explicit IniFile(const QString &path);

    void open(const QString &path);  // reads the file; a missing or unreadable file is empty
    void reload();
    QString path() const { return m_path; }

    std::optional<QString> value(const QString &section, const QString &key) const;
    // Writes at once; false when the file could not be written (the memory copy keeps the value).
    bool setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Entry { QString key; QString value; };
    struct Section { QString name; QList<Entry> entries; };

    bool save() const;

    QString m_path;
    QList<Section> m_sections;
};
