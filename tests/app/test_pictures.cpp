/*
 * Checks the picture loader. Every picture loads at the size its controls use. A picture read once
 * is shared by each window that shows it until ReleasePictures drops the cache. A run whose
 * picture resources are gone leaves the controls blank without stopping the windows.
 */
#include <QSvgRenderer>
#include <QTest>

#include "app/bulk_comp.h"
#include "app/pictures.h"
#include "app/shapes.h"
#include "app/start1_window.h"
#include "app/start2_window.h"
#include "app/window_test.h"

using namespace app;
using app::test::Click;
using app::test::StartFresh;
using app::test::TypeInto;

// Compiled-in resources can be taken away and given back, to try a run in
// which the pictures cannot be read.
static void RemovePictureResources() {
  // Q_CLEANUP_RESOURCE and Q_INIT_RESOURCE cannot be used inside a namespace, which is why these
  // helpers stand outside the anonymous one.
  Q_CLEANUP_RESOURCE(pictures);
}
static void RestorePictureResources() {
  Q_INIT_RESOURCE(pictures);
}

namespace {

// One row of Sizes; number is the value the Picture enumerator must convert to.
struct PictureSize {
  Picture picture;
  int number;
  QSize size;
};

// Every picture with its resource number and the size of the controls
// that show it.
const PictureSize Sizes[] = {
    {Picture::eos_223, 168, {223, 55}},       {Picture::amix_173, 169, {173, 50}},
    {Picture::bmix_134, 170, {134, 50}},      {Picture::H2O_42, 171, {42, 25}},
    {Picture::CO2_42, 172, {42, 25}},         {Picture::CH4_42, 173, {42, 25}},
    {Picture::N2_27, 174, {27, 25}},          {Picture::C2H6_48, 175, {48, 25}},
    {Picture::H2S_39, 176, {39, 25}},         {Picture::NH3_41, 177, {41, 25}},
    {Picture::H2_27, 178, {27, 25}},          {Picture::O2_29, 179, {29, 25}},
    {Picture::CO_35, 180, {35, 25}},          {Picture::spinodal_295, 181, {295, 100}},
    {Picture::ANV_166, 182, {166, 60}},       {Picture::AVV_161, 183, {161, 60}},
    {Picture::dpdv_323, 184, {323, 60}},      {Picture::dpdv2_346, 185, {346, 60}},
    {Picture::Vc_113, 186, {113, 50}},        {Picture::ac_290, 187, {290, 50}},
    {Picture::bc_251, 188, {251, 50}},        {Picture::Entropy_148, 189, {148, 55}},
    {Picture::Helmholtz_127, 190, {127, 55}}, {Picture::Energy_215, 191, {215, 55}},
    {Picture::Enthalpy_161, 192, {161, 25}},  {Picture::Gibbs_214, 193, {214, 25}},
    {Picture::chem_129, 194, {129, 60}},      {Picture::Logo10, 195, {368, 87}},
    {Picture::Liquid, 196, {120, 45}},        {Picture::Vapour, 197, {120, 45}},
    {Picture::C3H8_48, 198, {48, 25}},        {Picture::iC4H10_66, 199, {66, 25}},
    {Picture::nC4H10_72, 200, {72, 25}},      {Picture::Ar_31, 201, {31, 25}},
    {Picture::gases_254, 202, {254, 70}},     {Picture::NaCl_52, 203, {52, 25}},
    {Picture::Vol_250, 204, {250, 80}},       {Picture::Tc_233, 205, {233, 60}},
    {Picture::Pc_240, 206, {240, 60}},
};

const PictureData& Shown(Window& window, const char* control) {
  return window.control<PictureView>(control).picture();
}

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void init() { StartFresh(); }
  void cleanupTestCase() { test::FinishTests(); }

  void everyPictureLoadsAtItsSize();
  void aPictureIsReadOnceAndShared();
  void releasedPicturesAreReadAgain();
  void missingPicturesLeaveTheirControlsBlank();
};

void TestPictures::everyPictureLoadsAtItsSize() {
  // The table must be as long as PictureCount, so a picture added without a row fails here.
  QCOMPARE(std::size(Sizes), std::size_t(PictureCount));
  for (const PictureSize& expected : Sizes) {
    QCOMPARE(static_cast<int>(expected.picture), expected.number);
    const PictureData picture = LoadPicture(expected.picture);
    // The resource number is the failure message, naming the picture that did not load.
    QVERIFY2(picture, qPrintable(QString::number(expected.number)));
    QCOMPARE(picture->defaultSize(), expected.size);
  }
}

// The component formulas of the fluid and the bulk-composition windows are
// one picture each, read when the fluid window was built.
void TestPictures::aPictureIsReadOnceAndShared() {
  Start2Window& fluid = WindowInstance<Start2Window>();
  TypeInto(fluid, "H2Onumber", "1");
  Click(fluid, "PushButton1");
  Window& bulk = *FindWindow(typeid(BulkComp));
  for (int canvas = 1; canvas <= 15; ++canvas) {
    const QByteArray name = "Canvas" + QByteArray::number(canvas);
    QVERIFY(Shown(fluid, name));
    // Equal PictureData means one loaded object, so both windows hold a single shared picture
    // rather than two reads.
    QCOMPARE(Shown(bulk, name), Shown(fluid, name));
  }
  QCOMPARE(Shown(fluid, "Canvas15"), LoadPicture(Picture::NaCl_52));
}

void TestPictures::releasedPicturesAreReadAgain() {
  // first stays alive across ReleasePictures, so the second load cannot hand back the same object
  // and must differ from it.
  const PictureData first = LoadPicture(Picture::Logo10);
  ReleasePictures();
  const PictureData second = LoadPicture(Picture::Logo10);
  QVERIFY(second);
  QVERIFY(second != first);
}

void TestPictures::missingPicturesLeaveTheirControlsBlank() {
  // The cache is emptied first; otherwise cached pictures would be shown without the resources
  // being read.
  ReleasePictures();
  RemovePictureResources();
  Start1Window& start = WindowInstance<Start1Window>();
  const bool blank = !Shown(start, "ImageWell2") && !Shown(start, "Canvas4");
  // Restored before the checks, so a failing QVERIFY does not leave later tests without resources.
  RestorePictureResources();
  QVERIFY(blank);
  QVERIFY(start.isVisible());
  Click(start, "continue1");
  QVERIFY(FindWindow(typeid(Start2Window)));
  // Once restored, the resources load again.
  QVERIFY(LoadPicture(Picture::Logo10));
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
