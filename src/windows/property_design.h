#pragma once

#include <array>

#include "app/pictures.h"
#include "eos/types.h"

// What tells the five property windows apart: the function they show, their
// texts, their picture and where each control stands. One PropertyWindow
// (property_window.h) is built from any of these records.
namespace app {

enum class Property { Energy, Enthalpy, Entropy, Helmholtz, Gibbs };

inline constexpr std::array<Property, 5> Properties{
    Property::Energy, Property::Enthalpy, Property::Entropy, Property::Helmholtz, Property::Gibbs};

// A molar property of the fluid x of salinity s (mass % NaCl) at T (K) and
// V (cm³/mol).
using PropertyFunction = double (*)(const Globals::Composition& x, double s, double T, double V);

struct Bounds {
  int left;
  int top;
  int width;
  int height;
};

// Where each control stands, from the top-left corner of the content area.
struct PropertyLayout {
  Bounds box;  // the result box, RoundRectangle1
  Bounds result;
  Bounds volumeUnit;  // "cm /mol"
  Bounds cube;        // its raised "3"
  Bounds volumeCaption;
  Bounds result1;
  Bounds propertyUnit;
  Bounds caption;
  Bounds delta;  // "∆" before the caption; unused without one
  Bounds pressure;
  Bounds temperature;
  Bounds dataEntry;
  Bounds dataEntry1;
  Bounds calculate;
  Bounds textChoice0;
  Bounds temperatureUnit;
  Bounds pressureUnit;
  Bounds kelvin;
  Bounds celsius;
  Bounds choice0;
  Bounds choice1;
  Bounds choice2;
  Bounds unitFrame;  // GroupBox1
  Bounds rootFrame;  // GroupBox2
  Bounds textChoice1;
  Bounds textChoice2;
  Bounds heading;
  Bounds reference;
  Bounds note;
  Bounds clear;
  Bounds footnote;
  Bounds picture;
};

struct PropertyDesign {
  const char* title;
  PropertyFunction function;
  const char* heading;
  const char* captionName;  // the property row's caption label
  const char* caption;
  bool delta;        // the energies are relative: "∆" before the caption
  const char* unit;  // of the property row
  const char* noteName;
  const char* footnoteName;
  bool noteBeforeReference;  // creation order of the two labels
  Picture picture;
  int width;  // of the content area
  int height;
  PropertyLayout layout;
};

const PropertyDesign& DesignOf(Property property);

}  // namespace app
