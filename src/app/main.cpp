#include "app/calculators.h"
#include "shell/filewriter.h"
#include "shell/palettewindow.h"
#include "shell/pictures.h"
#include "shell/settings.h"
#include "shell/translations.h"
#include "shell/workspace.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    tiskal::ignoreFileSizeLimitSignal();
    QApplication::setWindowIcon(tiskal::tiskalIcon());
    tiskal::Workspace workspace(tiskal::withTrailingSeparator(QCoreApplication::applicationDirPath()));
    tiskal::installToolkitTranslations(app, workspace.locale());
    tiskal::registerCalculators(workspace);
    tiskal::frmtiskal palette(workspace);
    workspace.setWindowOwner(&palette);
    QObject::connect(&palette, &tiskal::frmtiskal::closed, &app, &QCoreApplication::quit);
    palette.show();
    return app.exec();
}
