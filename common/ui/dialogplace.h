#pragma once
// Where the program puts its fixed-size dialogs: centred on the screen size
// the main window recorded (`largeurecran`, `hauteurecran`), by the outer
// size each dialog was designed with rather than by the size it has.
#include "platform/Form.h"

namespace dialogplace {

struct Size {
    float width; // twips
    float height;
};

// Fixes the dialog's client area at `client` and moves the dialog to where a
// window of size `outer` is centred, never past the screen's left or top edge.
void centre(platform::Form* dialog, Size outer, Size client);

} // namespace dialogplace
