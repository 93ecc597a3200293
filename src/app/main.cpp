/*
 * Reads the command line before QApplication exists, so --help, --version and bad options print
 * and return without needing a display. Otherwise it creates the application, builds the workspace
 * at the chosen settings location, registers the calculators and shows the palette. The palette's
 * closed signal quits the event loop.
 */
#include "app/calculators.h"
#include "app/commandline.h"
#include "app/settingsplace.h"
#include "shell/filewriter.h"
#include "shell/palettewindow.h"
#include "shell/pictures.h"
#include "shell/translations.h"
#include "shell/workspace.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const tiskal::CommandLine commandLine = tiskal::readCommandLine(tiskal::argumentsOf(argc, argv));
    tiskal::printMessages(commandLine);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    // argc and argv reach QApplication unchanged, so it reads the toolkit options that the parser
    // let through.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tiskal"));
    tiskal::ignoreFileSizeLimitSignal();
    QApplication::setWindowIcon(tiskal::tiskalIcon());
    tiskal::Workspace workspace(tiskal::settingsLocationFor(
        QCoreApplication::applicationDirPath(), tiskal::installBinFolder(), commandLine.settingsDir));
    tiskal::installToolkitTranslations(app, workspace.locale());
    tiskal::registerCalculators(workspace);
    tiskal::frmtiskal palette(workspace);
    workspace.setWindowOwner(&palette);
    QObject::connect(&palette, &tiskal::frmtiskal::closed, &app, &QCoreApplication::quit);
    palette.show();
    return app.exec();
}
