#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <clocale>
#include <cstring>

#include "app/application.h"
#include "app/pictures.h"
#include "app/start1_window.h"
#include "app/window_registry.h"
#include "eos/background_task.h"
#include "eos/module_state.h"

using namespace app;

namespace {

// What the running program looked like, seen from inside its event loop.
struct SeenWhileRunning {
  bool startWindowShown = false;
  std::int64_t precisionFactor = 0;
  bool numbersInCForm = false;
  bool yieldRunsPendingEvents = false;
  PictureData logo;
};

SeenWhileRunning seen;

// Looks around once the event loop runs, then chooses Quit.
void LookAroundAndQuit() {
  Window* start = FindWindow(typeid(Start1Window));
  seen.startWindowShown = start && start->isVisible();
  seen.precisionFactor = Globals::PrecisionFactor;
  seen.numbersInCForm = std::strcmp(std::setlocale(LC_NUMERIC, nullptr), "C") == 0;
  bool delivered = false;
  QMetaObject::invokeMethod(
      qApp, [&delivered] { delivered = true; }, Qt::QueuedConnection);
  for (int pass = 0; pass < 1000000 && !delivered; ++pass)
    Globals::RunBackgroundTask();
  seen.yieldRunsPendingEvents = delivered;
  seen.logo = LoadPicture(Picture::Logo10);
  for (QAction* item : start->findChild<QMenu*>("FileMenu")->actions())
    item->trigger();
}

void ScheduleLookAround() {
  QTimer::singleShot(0, LookAroundAndQuit);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ScheduleLookAround)

// Runs the whole program, from the application object to its exit status.
class TestApplication : public QObject {
  Q_OBJECT

 private slots:
  void runsFromStartUpToShutDown();
};

void TestApplication::runsFromStartUpToShutDown() {
  char name[] = "test_application";
  char* argv[] = {name, nullptr};
  QCOMPARE(RunApplication(1, argv), 0);

  QVERIFY(seen.startWindowShown);
  QCOMPARE(seen.precisionFactor, std::int64_t{1000000000000});
  QVERIFY(seen.numbersInCForm);
  QVERIFY(seen.yieldRunsPendingEvents);
  // Neither the picture cache nor a window holds the logo any more.
  QCOMPARE(seen.logo.use_count(), 1L);
  seen.logo.reset();
  QVERIFY(!FindWindow(typeid(Start1Window)));
  QCOMPARE(Globals::PrecisionFactor, std::int64_t{0});
}

QTEST_APPLESS_MAIN(TestApplication)
#include "test_application.moc"
