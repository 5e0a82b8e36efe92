/*
 * Centres a dialog in twips from its designed outer size, converting to pixels only at the end.
 */
#include "common/ui/dialogplace.h"

#include "common/Module1.h"
#include "platform/Twips.h"

#include <algorithm>

namespace dialogplace {

void centre(platform::Form* dialog, Size outer, Size client)
{
    const float left = (Module1.largeurecran - outer.width) / 2;
    const float top = (Module1.hauteurecran - outer.height) / 2;
    dialog->setFixedSize(platform::twipsToPixelsX(client.width), platform::twipsToPixelsY(client.height));
    // An outer width of 15000 on a 12000-twip screen gives left = -1500, raised to 0.
    dialog->move(std::max(0, platform::twipsToPixelsX(left)), std::max(0, platform::twipsToPixelsY(top)));
}

} // namespace dialogplace
