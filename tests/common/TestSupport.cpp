/*
 * Test helpers that change process-wide state for the life of an object and then put it back.
 * TempDataRoot points AppPaths at a temporary Data tree, ScopedUserData points XDG_DATA_HOME at a
 * temporary folder, and ScopedRecorders installs recording message and sound sinks. Each
 * constructor saves the value it replaces, and the matching destructor restores it. Nested helpers
 * of one kind therefore undo correctly only when they are destroyed in reverse order.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AppFonts.h"
#include "AppPaths.h"

namespace testsupport {

QString builtDataRoot()
{
    return QStringLiteral(QORIVO_BUILT_DATA);
}

void installFonts()
{
    AppFonts::install();
}

TempDataRoot::TempDataRoot()
    : m_previousRoot(AppPaths::dataRoot())
{
    // mkpath creates Data and Data/self in one call, and the data root is switched only after the
    // folder exists.
    QDir(m_dir.path()).mkpath(QStringLiteral("Data/self"));
    AppPaths::setDataRoot(dataRoot());
}

TempDataRoot::~TempDataRoot()
{
    AppPaths::setDataRoot(m_previousRoot);
}

QString TempDataRoot::dataRoot() const
{
    return m_dir.path() + QStringLiteral("/Data");
}

QString TempDataRoot::path(const QString &relative) const
{
    return dataRoot() + QLatin1Char('/') + relative;
}

bool TempDataRoot::copyFromBuilt(const QString &relative)
{
    const QString from = builtDataRoot() + QLatin1Char('/') + relative;
    const QString to = path(relative);
    QDir().mkpath(QFileInfo(to).absolutePath());
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(to);
    // The copy's permissions are reset so the owner can write it, whatever the built file allowed.
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
}

ScopedUserData::ScopedUserData()
    : m_previous(qgetenv("XDG_DATA_HOME"))
    , m_hadPrevious(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
{
    qputenv("XDG_DATA_HOME", m_dir.path().toUtf8());
}

ScopedUserData::~ScopedUserData()
{
    // m_hadPrevious tells an unset variable from an empty one, so a variable that was unset is
    // unset again rather than left empty.
    if (m_hadPrevious)
        qputenv("XDG_DATA_HOME", m_previous);
    else
        qunsetenv("XDG_DATA_HOME");
}

QString ScopedUserData::path(const QString &relative) const
{
    return relative.isEmpty() ? m_dir.path() : m_dir.path() + QLatin1Char('/') + relative;
}

bool ScopedUserData::write(const QString &relative, const QByteArray &bytes) const
{
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool TempDataRoot::writeFile(const QString &relative, const QByteArray &bytes)
{
    const QString to = path(relative);
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile file(to);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

ScopedRecorders::ScopedRecorders()
    : m_previousMessages(Messages::install(&messages))
    , m_previousSound(SoundPlayer::install(&sounds))
{
}

ScopedRecorders::~ScopedRecorders()
{
    Messages::install(m_previousMessages);
    SoundPlayer::install(m_previousSound);
}

}
