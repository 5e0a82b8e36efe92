#pragma once
// The toolkit's own texts (standard buttons, the open-file dialog) in French.

namespace platform {

// Loads the toolkit's French translation into the application; false when
// this system has none installed (the toolkit then speaks English).
bool installFrenchTranslation();

} // namespace platform
