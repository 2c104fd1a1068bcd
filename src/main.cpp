/*
 * Registers the calculation windows, then runs the application with the arguments.
 */
#include "app/application.h"
#include "windows/registration.h"

int main(int argc, char* argv[]) {
  app::RegisterCalculationWindows();
  return app::RunApplication(argc, argv);
}
