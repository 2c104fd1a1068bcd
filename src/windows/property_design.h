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

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

// Where each control stands, from the top-left corner of the content area.
struct PropertyLayout {
  Rect box;  // the result box, RoundRectangle1
  Rect result;
  Rect volumeUnit;  // "cm /mol"
  Rect cube;        // its raised "3"
  Rect volumeCaption;
  Rect result1;
  Rect propertyUnit;
  Rect caption;
  Rect delta;  // "∆" before the caption; unused without one
  Rect pressure;
  Rect temperature;
  Rect dataEntry;
  Rect dataEntry1;
  Rect calculate;
  Rect textChoice0;
  Rect temperatureUnit;
  Rect pressureUnit;
  Rect kelvin;
  Rect celsius;
  Rect choice0;
  Rect choice1;
  Rect choice2;
  Rect unitFrame;  // GroupBox1
  Rect rootFrame;  // GroupBox2
  Rect textChoice1;
  Rect textChoice2;
  Rect heading;
  Rect reference;
  Rect note;
  Rect clear;
  Rect footnote;
  Rect picture;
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
