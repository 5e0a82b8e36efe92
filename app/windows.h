#pragma once
// The program's windows, declared to the window registry so that a window
// of one subsystem can show a window of another (forms::show<Form2>())
// without including it. Called once at start, before any window is shown.

namespace appwindows {

void declareAll();

} // namespace appwindows
