/*
 * Entry point and shared plumbing of qorivo-cli. Sub-commands register through CliRegistration
 * objects during static initialisation, which insert them into a function-local registry kept
 * sorted by name. main() then handles --version and help, takes the first argument as the command
 * name and passes the remaining arguments to that command's run function, whose return value
 * becomes the exit code.
 */
#include "CliCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {
QList<CliCommand> &registry()
{
    // A function-local static is built on first use, so registrations made by other files' static
    // initialisers can never run before it exists.
    static QList<CliCommand> commands;
    return commands;
}

void printHelp(QTextStream &out)
{
    out << "qorivo-cli — Qorivo without its windows: printable sheets and content checks.\n\n"
        << "Usage: qorivo-cli <command> [options]\n\nCommands:\n";
    for (const CliCommand &c : cliCommands())
        out << "  " << c.name.leftJustified(12) << c.summary << '\n';
    out << "\n'qorivo-cli <command> --help' shows a command's options.\n";
}
}

CliRegistration::CliRegistration(CliCommand command)
{
    QList<CliCommand> &commands = registry();
    // Inserts before the first name that sorts after the new one, keeping the help listing
    // ordered; e.g. "catalogue" registered into [bank, drill] lands between them. A duplicate name
    // goes after the existing one, so main runs the earlier registration.
    auto at = std::find_if(commands.begin(), commands.end(),
                           [&](const CliCommand &c) { return c.name > command.name; });
    commands.insert(at, std::move(command));
}

const QList<CliCommand> &cliCommands()
{
    return registry();
}

namespace cli {
int badArguments(const QString &command, const QString &message)
{
    QTextStream err(stderr);
    err << "qorivo-cli " << command << ": " << message << '\n';
    return 2;
}

bool writeOutput(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || path == QLatin1String("-")) {
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
        return true;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // False also on a short write or a failed flush, not only when the file cannot be opened.
    return file.write(bytes) == bytes.size() && file.flush();
}
}

namespace {
// The tool speaks for itself on stderr; Qt's own chatter (a missing runtime folder under a
// headless session, font notes) would only confuse a script reading it.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}
}

int main(int argc, char *argv[])
{
    qInstallMessageHandler(quietMessages);
    // PDF output draws text, which needs a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);

    if (!args.isEmpty() && args.first() == QLatin1String("--version")) {
        out << "qorivo-cli " << QORIVO_VERSION << '\n';
        return 0;
    }
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")
        || args.first() == QLatin1String("help")) {
        printHelp(out);
        // A bare qorivo-cli prints help and exits with 2; asking for help explicitly exits with 0.
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const CliCommand &c : cliCommands()) {
        if (c.name != name)
            continue;
        // --help anywhere among the command's arguments prints its usage instead of running it.
        if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
            out << c.usage << '\n';
            return 0;
        }
        return c.run(args);
    }
    QTextStream err(stderr);
    err << "qorivo-cli: unknown command '" << name << "' (see qorivo-cli --help)\n";
    return 2;
}
