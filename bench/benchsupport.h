#pragma once
// What every benchmark of the program sets up: the one application (on the
// offscreen platform unless the environment names another) and a fresh
// working folder with fresh project variables.
#include "common/Module1.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

namespace benchsupport {

// Creates the application on the first call.
inline QApplication* application()
{
    static int argc = 1;
    static char name[] = "fuselage_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(qApp);
}

// A temporary working folder, in `repertoire` of fresh project variables.
struct WorkFolder {
    QTemporaryDir dir;

    WorkFolder()
    {
        application();
        Module1 = Module1Vars{};
        Module1.repertoire = dir.path();
    }
    QString file(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
};

} // namespace benchsupport
