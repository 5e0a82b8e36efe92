#pragma once
// The program's own pictures, drawn in code.
#include <QIcon>
#include <QImage>

namespace platform {

// The windows' icon: an aeroplane seen from above, 32 x 32 pixels.
QImage aeroplanePicture();
QIcon aeroplaneIcon();
// The clock shown while a print or a drawing runs, 32 x 32 pixels.
QImage clockPicture();

} // namespace platform
