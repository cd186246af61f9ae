#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One sub-command of qorivo-cli. Each sub-command lives in its own file and registers itself:
//
//     static CliRegistration reg{"sheet", "printable worksheets", "usage text...", &runSheet};
//
// run() gets the arguments after the sub-command's name and returns the exit code:
// 0 done, 1 a fault found (checks), 2 bad arguments (after printing one line to stderr).
struct CliCommand
{
    QString name;
    QString summary;
    QString usage;
    std::function<int(const QStringList &args)> run;
};

struct CliRegistration
{
    explicit CliRegistration(CliCommand command);
};

const QList<CliCommand> &cliCommands();

// Helpers shared by the sub-commands.
namespace cli {
// Prints "qorivo-cli <command>: <message>" to stderr and returns 2.
int badArguments(const QString &command, const QString &message);
// Writes bytes to the file, or to stdout when path is empty or "-". False when the file cannot be written.
bool writeOutput(const QString &path, const QByteArray &bytes);
}
