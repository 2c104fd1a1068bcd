#pragma once

#include <array>

// The temperature and salinity correlations from which aMixture builds its
// attraction matrix and bMixture the brine co-volume. The derivative
// functions differentiate the same coefficients, so they live here once.
// t is the temperature in °C, s the salinity in mass % NaCl; results in the
// units of a (MPa·cm⁶·K^0.5·mol⁻²) or of b (cm³/mol).
namespace Globals::Correlations {

// Brine diagonal (NaCl and H2O):
// (111.3057 + 50.70033·E − 8.05658·E·s)·101325 with E = exp(−0.00982646·t).
inline constexpr double BrineFixed = 111.3057;
inline constexpr double BrineTemperature = 50.70033;
inline constexpr double BrineSalinity = -8.05658;
inline constexpr double BrineDecay = -0.00982646;  // per °C
// From the units of the brine and a0 correlations (bar) to those of a.
inline constexpr double BrineUnit = 101325;
inline constexpr std::array<double, 3> BrineDiagonalCoefficients{BrineFixed, BrineTemperature,
                                                                 BrineSalinity};

// CO2 diagonal, (73030000 − 71400·t + 21.57·t²)·0.101325, by powers of t.
inline constexpr std::array<double, 3> CO2DiagonalCoefficients{73030000, -71400, 21.57};
inline constexpr double CO2Unit = 0.101325;
// CO2 base value of the cross terms.
inline constexpr double CO2CrossBase = 4660950;

// CH4 and N2, diagonal and base value alike: value at 0 °C, then slope.
inline constexpr std::array<double, 2> CH4Line{3124440, -2400};
inline constexpr std::array<double, 2> N2Line{1634250, -5000};

// a0 = 101325·exp(c0 + c1·s + c2·s² + c3·s³); row k holds c_k by powers
// of t.
inline constexpr std::array<std::array<double, 4>, 4> a0Exponent{{
    {4.881243, 0.001823047, -1.712269e-05, 6.479419e-09},
    {0.02636494, -0.000536994, 2.687074e-06, -4.321741e-09},
    {0.006802827, -9.48023e-05, 3.770339e-07, -5.075318e-10},
    {5.235827e-05, -3.505272e-08, 0, 0},
}};

// Association increment of H2O–CO2 and NaCl–CO2, R²·T²·√T·K/2 with
// K = exp(f)/0.101325 and f = −11.071 + 5953/T − 2746000/T² + 464600000/T³,
// by powers of 1/T (T in K).
inline constexpr std::array<double, 4> AssociationExponent{-11.071, 5953, -2746000, 464600000};
inline constexpr double AssociationUnit = 0.101325;

// Brine co-volume 14.6 − 0.04420283·s, cm³/mol.
inline constexpr double BrineCoVolumeAtZero = 14.6;
inline constexpr double BrineCoVolumeSlope = -0.04420283;  // per mass % NaCl

double BrineDiagonal(double s, double t);
double CO2Diagonal(double t);
double CH4Diagonal(double t);
double N2Diagonal(double t);
// K of the association increment, T in K.
double AssociationConstant(double T);
double Association(double T);

double BrineCoVolume(double s);

}  // namespace Globals::Correlations
