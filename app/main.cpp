// Starts the program: the main window loads first; the program ends when
// its last window is closed.
#include "app/windows.h"
#include "platform/Fonts.h"
#include "platform/Forms.h"
#include "platform/Translation.h"
#include "tracing/Form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installFrenchTranslation();
    QApplication::setApplicationName(QStringLiteral("Fuselage tressanes"));
    QApplication::setFont(platform::mapFont(QStringLiteral("MS Sans Serif"), 8.25, false));
    appwindows::declareAll();
    forms::get<Form1>()->Show();
    return app.exec();
}
