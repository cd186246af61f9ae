/*
 * Mounts a Qt binary resource file from the data folder under a fresh root and reads pictures out
 * of it by type and name. open always closes the previous archive first, and close unregisters
 * whatever was mounted, so the destructor leaves nothing registered.
 */
#include "PictureArchive.h"

#include <QFileInfo>
#include <QImage>
#include <QResource>

#include "AppPaths.h"

PictureArchive::~PictureArchive()
{
    close();
}

bool PictureArchive::open(const QString &dataRelativePath)
{
    close();
    const QString file = AppPaths::dataFile(dataRelativePath);
    if (!QFileInfo(file).isFile())
        return false;
    // Shared by every archive, so each successful or failed open takes a new root such as
    // /archive3 and several archives can stay mounted side by side.
    static int serial = 0;
    const QString root = QStringLiteral("/archive%1").arg(++serial);
    if (!QResource::registerResource(file, root))
        return false;
    m_file = file;
    m_root = root;
    return true;
}

void PictureArchive::close()
{
    if (!m_root.isEmpty())
        QResource::unregisterResource(m_file, m_root);
    m_root.clear();
    m_file.clear();
}

QImage PictureArchive::image(const QString &name, const QString &type) const
{
    if (m_root.isEmpty())
        return {};
    // For example, type "JPG" and name "a" under root /archive1 read ":/archive1/JPG/a".
    return QImage(QLatin1Char(':') + m_root + QLatin1Char('/') + type + QLatin1Char('/') + name);
}

QPixmap PictureArchive::picture(const QString &name, const QString &type) const
{
    const QImage img = image(name, type);
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}
