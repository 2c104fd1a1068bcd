#pragma once

#include <memory>

class QSvgRenderer;

// The 39 pictures of the windows (formulas, component labels, the logo).
// Each is read from the application's resources once, the first time a
// window shows it, and then shared by every control that shows it until
// ReleasePictures.
namespace app {

// Named after the picture; the value is its resource number. The number at
// the end of a name is the picture's width in pixels.
enum class Picture {
  eos_223 = 168,
  amix_173,
  bmix_134,
  H2O_42,
  CO2_42,
  CH4_42,
  N2_27,
  C2H6_48,
  H2S_39,
  NH3_41,
  H2_27,
  O2_29,
  CO_35,
  spinodal_295,
  ANV_166,
  AVV_161,
  dpdv_323,
  dpdv2_346,
  Vc_113,
  ac_290,
  bc_251,
  Entropy_148,
  Helmholtz_127,
  Energy_215,
  Enthalpy_161,
  Gibbs_214,
  chem_129,
  Logo10,
  Liquid,
  Vapour,
  C3H8_48,
  iC4H10_66,
  nC4H10_72,
  Ar_31,
  gases_254,
  NaCl_52,
  Vol_250,
  Tc_233,
  Pc_240,
};

inline constexpr int FirstPictureNumber = static_cast<int>(Picture::eos_223);
inline constexpr int PictureCount = static_cast<int>(Picture::Pc_240) - FirstPictureNumber + 1;

using PictureData = std::shared_ptr<QSvgRenderer>;

// The cached picture, read on the first request. Null when the resource
// cannot be read; then nothing is cached and the next request reads again.
PictureData LoadPicture(Picture picture);

// Empties every cache slot, in resource-number order. Controls that still
// show a picture keep it alive until they go.
void ReleasePictures();

}  // namespace app
