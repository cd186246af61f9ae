/*
 * Reads an INI file into an ordered list of sections and keys, looked up without regard to case,
 * and writes the whole list back on every change. open and reload discard what was held and parse
 * the file again. setValue edits the list and saves at once, so a failed save leaves memory
 * changed but the file as it was. Comments, blank lines and keys outside any section are dropped
 * on reading, so they are not written back.
 */
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRegularExpression>
#include <QStringDecoder>

IniFile::IniFile(const QString &path)
{
    open(path);
}

void IniFile::open(const QString &path)
{
    m_path = path;
    reload();
}

void IniFile::reload()
{
    m_sections.clear();
    QFile file(m_path);
    // A file that cannot be opened leaves no sections, so every value() then returns nullopt.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // At most 4 MiB is read; anything beyond that is ignored.
    const QByteArray bytes = file.read(4 * 1024 * 1024);
    // Bytes that are not valid UTF-8 come out as replacement characters rather than failing the
    // read.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    Section *current = nullptr;
    // Splitting on all three line endings accepts files written with Windows, old Mac or Unix line
    // breaks.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // A repeated header, in any letter case, continues the earlier section, which keeps
            // its first spelling.
            const QString name = line.mid(1, line.size() - 2).trimmed();
            auto it = std::find_if(m_sections.begin(), m_sections.end(),
                                   [&](const Section &s) { return s.name.compare(name, Qt::CaseInsensitive) == 0; });
            if (it == m_sections.end()) {
                m_sections.append({name, {}});
                // current points into m_sections, which grows only at a header, and every header
                // sets current again.
                current = &m_sections.last();
            } else {
                current = &*it;
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Lines with no '=' and lines that start with '=' are skipped; for "a = b = c" the key is
        // a and the value is b = c.
        if (!current || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        auto it = std::find_if(current->entries.begin(), current->entries.end(),
                               [&](const Entry &e) { return e.key.compare(key, Qt::CaseInsensitive) == 0; });
        if (it == current->entries.end())
            current->entries.append({key, value});
        // The first of two equal keys wins, as the old reader did.
    }
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    for (const Section &s : m_sections) {
        if (s.name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        for (const Entry &e : s.entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                return e.value;
    }
    return std::nullopt;
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    // A missing section or key is added at the end with the spelling passed in; a found key keeps
    // its stored spelling, and only its value changes.
    auto sit = std::find_if(m_sections.begin(), m_sections.end(),
                            [&](const Section &s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
    if (sit == m_sections.end()) {
        m_sections.append({section, {}});
        sit = m_sections.end() - 1;
    }
    auto eit = std::find_if(sit->entries.begin(), sit->entries.end(),
                            [&](const Entry &e) { return e.key.compare(key, Qt::CaseInsensitive) == 0; });
    if (eit == sit->entries.end())
        sit->entries.append({key, value});
    else
        eit->value = value;
    // Returns whether the file was saved; the change in memory stays either way.
    return save();
}

bool IniFile::save() const
{
    if (m_path.isEmpty())
        return false;
    const QFileInfo info(m_path);
    // An existing file that cannot be written is refused; a missing file is created, along with
    // its folder.
    if (info.exists() && !info.isWritable())
        return false;
    QDir().mkpath(info.absolutePath());
    QString text;
    for (const Section &s : m_sections) {
        // Each section is followed by a blank line; an empty section list writes an empty file.
        text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Entry &e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    // On a short write, returning before commit lets QSaveFile discard its temporary file, so the
    // old file stays as it was.
    if (out.write(bytes) != bytes.size())
        return false;
    // QSaveFile flushes and fsyncs before the rename, so the new file survives a crash.
    return out.commit();
}
