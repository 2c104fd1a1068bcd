#pragma once

// The process from start to exit.
namespace app {

// After the application object exists: the shared module state, the yield
// of long calculations, the menu bar, and the start window, which shows
// itself.
void StartUp();

// After the event loop has returned, in this order: the cached pictures,
// the window instances, the menu bar, the module state. Runs before the
// application object goes, which the pictures and windows need.
void ShutDown();

// Start-up, the event loop until the user quits, shutdown; returns the
// exit status of the event loop.
int RunApplication(int argc, char* argv[]);

}  // namespace app
