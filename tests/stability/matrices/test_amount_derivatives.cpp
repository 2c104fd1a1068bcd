#include "stability/matrices/amount_derivatives.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "eos/mixing.h"
#include "stability/matrices/present_components.h"
#include "thermo/attraction_derivatives.h"
#include "thermo/composition_derivatives.h"
#include "thermo/covolume_derivatives.h"
#include "thermo/states.h"

namespace {

using namespace Globals;

// The derivatives one call at a time, as each model function stands alone:
// aMixture and bMixture fill the module arrays, then every derivative is
// asked with the composition and state.
AmountDerivatives OneCallAtATime(const states::State& f) {
  AmountDerivatives d;
  d.present = PresentComponents(f.x);
  for (Component c : d.present)
    d.amount.push_back(f.x[c]);
  d.attraction = aMixture(f.x, f.s, f.T);
  d.coVolume = bMixture(f.x, f.s);
  for (Component i : d.present) {
    d.a1.push_back(dAdn(i, f.x, f.s, f.T));
    d.b1.push_back(dBdn(i, f.x));
  }
  for (Component i : d.present) {
    for (Component j : d.present) {
      d.a2.push_back(dAdn2(i, j, f.x, f.s, f.T));
      d.b2.push_back(dBdn2(i, j, f.x));
    }
  }
  for (Component i : d.present) {
    for (Component j : d.present) {
      for (Component k : d.present) {
        d.a3.push_back(dAdn3(i, j, k, f.x, f.s, f.T));
        d.b3.push_back(dBdn3(i, j, k, f.x));
      }
    }
  }
  return d;
}

void ExpectBitIdentical(const std::vector<double>& fast, const std::vector<double>& plain,
                        const char* what) {
  ASSERT_EQ(fast.size(), plain.size()) << what;
  for (std::size_t i = 0; i < fast.size(); ++i) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(fast[i]), std::bit_cast<std::uint64_t>(plain[i]))
        << what << " [" << i << "]: " << fast[i] << " and " << plain[i];
  }
}

// Building the mixture parameters once per state gives every derivative to
// the last bit, so every stability matrix built on the record is the one
// the model functions give call by call.
TEST(AmountDerivatives, OneRecordPerStateIsBitIdenticalToCallByCall) {
  for (const states::State& f : states::States()) {
    SCOPED_TRACE(f.name);
    const AmountDerivatives fast = AmountDerivativesOf(f.x, f.s, f.T, DerivativeOrder::Third);
    const AmountDerivatives plain = OneCallAtATime(f);
    EXPECT_EQ(fast.present, plain.present);
    ExpectBitIdentical({fast.attraction, fast.coVolume}, {plain.attraction, plain.coVolume},
                       "a, b");
    ExpectBitIdentical(fast.a1, plain.a1, "a_i");
    ExpectBitIdentical(fast.b1, plain.b1, "b_i");
    ExpectBitIdentical(fast.a2, plain.a2, "a_ij");
    ExpectBitIdentical(fast.b2, plain.b2, "b_ij");
    ExpectBitIdentical(fast.a3, plain.a3, "a_ijk");
    ExpectBitIdentical(fast.b3, plain.b3, "b_ijk");
  }
}

}  // namespace
