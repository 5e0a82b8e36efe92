#pragma once
// The busy clock of the 3D windows and the 3D print window: 32 x 32 pixels,
// drawn in code.
#include <QPixmap>

namespace view3d {

const QPixmap& clockPixmap();

} // namespace view3d
