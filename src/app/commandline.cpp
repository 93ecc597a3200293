/*
 * Parses the arguments with QCommandLineParser into a CommandLine. That result either carries an
 * exit code with text for standard output or standard error, or lets the program go on with an
 * optional absolute settings folder. Toolkit options are registered but hidden, so the parser
 * accepts them instead of reporting them as unknown. Checks run in order: parse failure, stray
 * arguments, help, version, then the settings folder, so --help together with a bad folder still
 * prints the help. The settings folder is created and tested here, before any window exists.
 */
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace tiskal {

namespace {

const QString programName = QStringLiteral("tiskal");

struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("pokazuje tę pomoc i kończy")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("pokazuje wersję programu i kończy")};
    QCommandLineOption settingsDir{QStringLiteral("settings-dir"),
                                   QStringLiteral("przechowuje pliki ustawień w folderze FOLDER "
                                                  "(tworzy go, jeśli go nie ma)"),
                                   QStringLiteral("FOLDER")};
};

// Options that the toolkit reads from the same command line when it starts; accepted here so
// that they reach it.
void addToolkitOptions(QCommandLineParser &parser)
{
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
          "qwindowgeometry", "qwindowtitle", "qwindowicon", "style", "stylesheet", "session"}) {
        // The value name makes each toolkit option take a value, so in "-style fusion" the word
        // "fusion" is consumed by the option instead of becoming a stray argument.
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("x"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // This toolkit option takes no value, so it is added apart from the loop.
    QCommandLineOption reverse(QStringLiteral("reverse"));
    reverse.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(reverse);
}

QString helpText(const Options &options)
{
    QString text = QStringLiteral("Użycie: %1 [opcje]\n"
                                  "Tiskal – kalkulatory dla drukarni i studiów przygotowalni.\n\n"
                                  "Opcje:\n")
                       .arg(programName);
    // Only these three options are listed; the toolkit options are hidden from the help text.
    for (const QCommandLineOption *option : {&options.help, &options.version, &options.settingsDir}) {
        QStringList names;
        for (const QString &name : option->names())
            names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
        QString left = names.join(QStringLiteral(", "));
        if (!option->valueName().isEmpty())
            left += u' ' + option->valueName();
        // A field width of -24 pads the left column on its right to 24 characters, so "-h, --help"
        // (10 characters) gets 14 spaces before its description.
        text += QStringLiteral("  %1  %2\n").arg(left, -24).arg(option->description());
    }
    return text;
}

QString tryHelp()
{
    return QStringLiteral("Spróbuj „%1 --help”, aby uzyskać więcej informacji.\n").arg(programName);
}

// The argument that carried option `name`, as the user typed it ("-x", "--x" or "--x=1" gives
// "-x" or "--x").
QString asTyped(const QStringList &arguments, const QString &name)
{
    // mid(1) skips the program's name; the first argument whose name before any '=' matches is
    // returned.
    for (const QString &argument : arguments.mid(1)) {
        const QString option = argument.section(u'=', 0, 0);
        if (option.startsWith(u'-') &&
            QStringView(option).mid(option.startsWith(QStringLiteral("--")) ? 2 : 1) == name)
            return option;
    }
    // When no argument matches, the name is shown in its long form.
    return QStringLiteral("--") + name;
}

CommandLine failure(const QString &message, bool withHint)
{
    CommandLine result;
    result.exitCode = commandLineFailure;
    // The message reads "tiskal: <message>" on its own line, followed by the try-help line when
    // asked for.
    result.error = QStringLiteral("%1: %2\n").arg(programName, message) + (withHint ? tryHelp() : QString());
    return result;
}

// Why `folder` cannot hold the settings files, after creating it when missing; nothing when it can.
std::optional<QString> unusableFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // An existing path that is not a folder is rejected before any attempt to create anything.
    if (info.exists() && !info.isDir())
        return QStringLiteral("to nie jest folder");
    if (!info.exists() && !QDir().mkpath(folder))
        return QStringLiteral("nie można go utworzyć");
    // A fresh QFileInfo is needed here because `info` still describes the path as it was before
    // mkpath created it.
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("brak prawa zapisu");
    return std::nullopt;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Parsing single-dash words as long options lets "-platform" or "-style" be read whole rather
    // than as a run of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const Options options;
    parser.addOptions({options.help, options.version, options.settingsDir});
    addToolkitOptions(parser);

    // parse() fails on an unknown option or on an option that lacks its value.
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            return failure(QStringLiteral("nieznana opcja „%1”")
                               .arg(asTyped(arguments, parser.unknownOptionNames().constFirst())),
                           true);
        }
        // The only other failure: the option at the end of the line lacks its value.
        return failure(QStringLiteral("brak wartości opcji „%1”").arg(arguments.constLast()), true);
    }
    // The program takes no plain arguments, so any word not consumed by an option is an error.
    if (!parser.positionalArguments().isEmpty())
        return failure(
            QStringLiteral("nieoczekiwany argument „%1”").arg(parser.positionalArguments().constFirst()),
            true);

    CommandLine result;
    if (parser.isSet(options.help)) {
        result.exitCode = 0;
        result.output = helpText(options);
        return result;
    }
    if (parser.isSet(options.version)) {
        result.exitCode = 0;
        result.output = versionText() + u'\n';
        return result;
    }
    if (parser.isSet(options.settingsDir)) {
        const QString given = parser.value(options.settingsDir);
        // An empty value, as given by "--settings-dir=", is rejected before it could resolve to
        // the current folder.
        if (given.isEmpty())
            return failure(QStringLiteral("pusta nazwa folderu w opcji „--settings-dir”"), true);
        // A relative path is made absolute against the current working folder, while the error
        // message still quotes the folder as the user typed it.
        const QString folder = QFileInfo(given).absoluteFilePath();
        if (const std::optional<QString> reason = unusableFolder(folder))
            return failure(
                QStringLiteral("nie można przechowywać ustawień w folderze „%1”: %2").arg(given, *reason),
                false);
        result.settingsDir = folder;
    }
    return result;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    // Each argument is decoded with the locale's 8-bit encoding.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void printMessages(const CommandLine &commandLine)
{
    const QByteArray output = commandLine.output.toLocal8Bit();
    const QByteArray error = commandLine.error.toLocal8Bit();
    std::fwrite(output.constData(), 1, std::size_t(output.size()), stdout);
    std::fwrite(error.constData(), 1, std::size_t(error.size()), stderr);
    // Only stdout is flushed, since standard error is unbuffered by the C standard.
    std::fflush(stdout);
}

QString versionText()
{
    // TISKAL_VERSION must be a string literal, because it is joined to "Tiskal " at compile time.
    return QStringLiteral("Tiskal " TISKAL_VERSION);
}

} // namespace tiskal
