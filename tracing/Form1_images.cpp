// Import of the profile and top-view images.
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <algorithm>

using namespace platform;

namespace {
// Loads each picture into a hidden box, then paints it scaled into the visible view. The profile
// comes first: it sets the ratio that the top view reuses, so both are drawn at one scale.
// Module1.vueprofil carries this order from one method to the other.
const QString kImageFilter = QStringLiteral("*.jpg|*.jpg|*.bmp|*.bmp|*.gif|*.gif");
}

void Form1::profil_Click()
{
    Module1.vueprofil = vueprofil::Profil;
    QDir::setCurrent(Module1.repertoire);
    cmdlg1.DialogTitle = QStringLiteral("Importer la vue de profil");
    cmdlg1.InitDir = Module1.repertoire;
    cmdlg1.Flags = 8;
    cmdlg1.Filter = kImageFilter;
    cmdlg1.ShowOpen(this);
    // A cancelled dialog or a file that is no picture ends the import quietly.
    if (!cmdlg1.FileName.isEmpty() && Picture3->LoadPicture(cmdlg1.FileName)) {
        const float w3 = Picture3->ScaleWidth(), h3 = Picture3->ScaleHeight();
        const float w1 = Picture1->ScaleWidth(), h1 = Picture1->ScaleHeight();
        if (w3 > 0 && h3 > 0) {
            // The smaller ratio fits the whole picture without distorting it. A 4000 by 1000
            // picture in an 8000 by 3000 view gives min(2, 3) = 2, hence 8000 by 2000.
            Module1.rapport = std::min(w1 / w3, h1 / h3);
            Module1.largimage = Module1.rapport * w3;
            Module1.hautimage = Module1.rapport * h3;
            Picture1->AutoRedraw = true;
            Picture1->PaintPicture(Picture3->Picture(), 0, 0, Module1.largimage, Module1.hautimage);
        }
    }
    QDir::setCurrent(Module1.repertoire);
    showWorkingFolder();
}

void Form1::dessus_Click()
{
    if (Module1.vueprofil.isEmpty()) {
        msgBox(QStringLiteral("Importer d'abord la vue de profil"), MsgIcon::Exclamation, MsgButtons::Ok,
               QStringLiteral("Vue de profil absente"));
        return;
    }
    Picture1->AutoRedraw = true;
    Picture2->AutoRedraw = true;
    cmdlg2.DialogTitle = QStringLiteral("Importer la vue de dessus");
    cmdlg2.InitDir = Module1.repertoire;
    cmdlg2.Flags = 8;
    cmdlg2.Filter = kImageFilter;
    cmdlg2.ShowOpen(this);
    if (!cmdlg2.FileName.isEmpty() && Picture4->LoadPicture(cmdlg2.FileName)) {
        const float w4 = Picture4->ScaleWidth(), h4 = Picture4->ScaleHeight();
        // The profile's ratio is used as it is, so the top view is not fitted to Picture2.
        Module1.largimagedessus = Module1.rapport * w4;
        Module1.hautimagedessus = Module1.rapport * h4;
        Picture2->PaintPicture(Picture4->Picture(), 0, 0, Module1.largimagedessus, Module1.hautimagedessus);
        // A further top view now needs the profile to be imported again.
        Module1.vueprofil.clear();
    }
    QDir::setCurrent(Module1.repertoire);
    showWorkingFolder();
}
