#include "app/application.h"

#include <QApplication>
#include <clocale>

#include "app/event_loop.h"
#include "app/menu_bar.h"
#include "app/pictures.h"
#include "app/start1_window.h"
#include "app/window_registry.h"
#include "eos/background_task.h"
#include "eos/module_state.h"

namespace app {

void StartUp() {
  Globals::CreateModuleState();
  Globals::SetBackgroundTask(YieldToEventLoop);
  MenuBar1::Instance();
  WindowInstance<Start1Window>();
}

void ShutDown() {
  Globals::SetBackgroundTask(nullptr);
  ReleasePictures();
  ReleaseWindows();
  MenuBar1::Release();
  Globals::ReleaseModuleState();
}

int RunApplication(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // QApplication takes the desktop's locale for the C library; numbers
  // keep the C form so that no conversion depends on the user's language.
  std::setlocale(LC_NUMERIC, "C");
  StartUp();
  const int status = QApplication::exec();
  ShutDown();
  return status;
}

}  // namespace app
