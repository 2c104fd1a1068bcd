/*
 * Entry point: hands the command line to app::RunApplication and returns its exit code.
 */
#include "app/application.h"

int main(int argc, char* argv[]) {
  return app::RunApplication(argc, argv);
}
