/*
 * Gives the workspace a callback that builds a new about dialog on each call and runs it modally
 * under the given parent.
 */
#include "about/registration.h"

#include "about/aboutwindow.h"
#include "shell/workspace.h"

namespace tiskal {

void registerAbout(Workspace &workspace)
{
    workspace.setAboutWindow([](QWidget *parent) {
        frmInfo window(parent);
        window.exec();
    });
}

} // namespace tiskal
