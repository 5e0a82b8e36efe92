// Choosing the support section whose outline is drawn next: a mouse-down in
// the profile view, once the contours are started and the list is closed,
// opens the support-section editor for the support section under the click.
#include "tracing/Form1.h"

#include "common/Module1.h"
#include "common/tracefiles.h"
#include "platform/Forms.h"
#include "tracing/calc/supports.h"

class Form4; // the support-section editor, shown through the window registry

void Form1::chooseSupportClick(float X)
{
    Module1Vars& m = Module1;
    std::vector<tracefiles::SupportPos> supports;
    if (!readSupportFile(supports))
        return;
    const int i = tracing::chooseSupport(supports, X, m.xaxe, m.echelle);
    if (i >= 0) {
        m.numappui = supports[std::size_t(i)].index;
        m.absappui = float(supports[std::size_t(i)].position);
        m.nappui = float(i);
    } else {
        // None within reach: the editor opens for the support section chosen before.
        m.nappui = m.dernierappui + 1;
    }
    // Before the first validation a choice leaves the validation as it was:
    // disabling it then would leave the contours with no way to be validated.
    if (contoursValidated_)
        Command5->setEnabled(false);
    openSupportSectionEditor();
}

void Form1::openSupportSectionEditor() { forms::show<Form4>(); }
