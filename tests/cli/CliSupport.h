#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the built qorivo-cli with `args`; returns its exit code and fills out/err.
inline int runCli(const QStringList &args, QString *out = nullptr, QString *err = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(QORIVO_CLI_PATH), args);
    if (!p.waitForFinished(120000))
        return -1;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
