#pragma once

namespace app {

// Tells the procedure window which window each procedure opens. The
// program calls it once before start-up; calling it again changes nothing.
void RegisterCalculationWindows();

}  // namespace app
