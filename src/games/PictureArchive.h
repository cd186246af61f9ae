#pragma once

#include <QPixmap>
#include <QString>

// A picture archive under Data (bgshow.dll, sys1.dll, cjpx.dll, ...): a Qt binary resource file
// holding pictures by type and name (":/<type>/<name>" inside it). Opening registers it under a
// root of its own; a missing archive or picture gives an empty pixmap.
class PictureArchive
{
public:
    PictureArchive() = default;
    explicit PictureArchive(const QString &dataRelativePath) { open(dataRelativePath); }
    ~PictureArchive();
    PictureArchive(const PictureArchive &) = delete;
    PictureArchive &operator=(const PictureArchive &) = delete;

    bool open(const QString &dataRelativePath);
    void close();
    bool isOpen() const { return !m_root.isEmpty(); }
    QPixmap picture(const QString &name, const QString &type) const;
    QImage image(const QString &name, const QString &type) const;

private:
    QString m_file;
    QString m_root;
};
