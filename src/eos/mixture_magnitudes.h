#pragma once

#include <vector>

#include "eos/mixture_parameters.h"

// Bounds on the rounding errors of a MixtureParameters record's entries and
// of the amount derivatives made of them, in units of roundingsPerMagnitude
// ε (ε the machine epsilon), as records for the derivative functions to be
// evaluated on. The amounts, the salinity, the temperature and the base
// values stay as they are, so the functions take the same branches.
namespace Globals {

// One larger error of a correlation, of measured size but unknown sign,
// moving several entries at once: a0's exponent all cross terms of the
// brine, the brine diagonal the whole brine block. Taken with the sign it
// has in each amount derivative and on through the Helmholtz derivatives,
// so that where its effects cancel (the brine block's in the derivatives
// by the brine's amounts, as a homogeneous function has them) it counts as
// little as it does there, and not with the magnitudes of the terms it
// enters.
struct MixtureError {
  // The records with Step times the error added and taken away: for
  // derivatives of degree two at most in the entries it moves, their
  // difference is exactly 2·Step times the first-order change.
  static constexpr double Step = 0x1p20;

  MixtureParameters plus, minus;
  double perUnit = 0.0;  // from differences to roundingsPerMagnitude·ε units

  // The first-order change of f(record) by this error, with its sign.
  template <class Derivative>
  double Of(Derivative f) const {
    return (f(plus) - f(minus)) * perUnit;
  }
};

struct MixtureRoundings {
  // Magnitudes M, an error staying below roundingsPerMagnitude·ε·M. An
  // entry's M is its |value| plus its excess, the part of its error that
  // roundings at the size of its value do not cover: the magnitudes of
  // terms that cancel in it, beyond the value (the salinity derivatives),
  // and the errors of the correlations it is formed from that stay within
  // that size. Every amount derivative of n²·a, and of n·b, is a sum of
  // products of the entries, so evaluated on magnitudes it gives its own.
  // A product of magnitudes counts the product of its factors' excesses,
  // of second order in ε, at full size; with no error of a correlation
  // above its value here, that is at most as much again. Counted here at
  // any size, the errors of the slopes of ln a0, up to a thousand times
  // their value, came out squared and times the cross term's: a million
  // times the error.
  MixtureParameters magnitudes;
  // The errors of the correlations above roundingsPerMagnitude·ε times the
  // size of what they move, each apart; none at most states.
  std::vector<MixtureError> errors;
};

MixtureRoundings MixtureRoundingsOf(const MixtureParameters& p, double roundingsPerMagnitude);

}  // namespace Globals
