/*
 * Declares plain pair records whose members start at zero, false or empty, each with a Describe
 * that lists its two fields for the record layer. They hold their data by value, so copying a pair
 * copies its strings and arrays.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/json/Record.h"

namespace tolvarin {

// Small two-member records used in lists inside data files and saves.

struct StringToInt {
  std::string Key;
  int Value = 0;
  static void Describe(engine::RecordBuilder<StringToInt>& r);
};

struct StringToString {
  std::string Key;
  std::string Value;
  static void Describe(engine::RecordBuilder<StringToString>& r);
};

struct StringToFloat {
  std::string Key;
  float Value = 0.0f;
  static void Describe(engine::RecordBuilder<StringToFloat>& r);
};

struct StringToBool {
  std::string From;
  bool To = false;
  static void Describe(engine::RecordBuilder<StringToBool>& r);
};

struct IntToInt {
  int Key = 0;
  int Value = 0;
  static void Describe(engine::RecordBuilder<IntToInt>& r);
};

struct IntToFloat {
  int Key = 0;
  float Value = 0.0f;

  // Declaring the two-argument constructor suppresses the implicit default one, and code that
  // first creates an empty value and then reads into it, such as UtilityHelper::Deserialize, needs
  // it.
  IntToFloat() = default;
  IntToFloat(int key, float value) : Key(key), Value(value) {}

  static void Describe(engine::RecordBuilder<IntToFloat>& r);
};

struct FloatToFLoat {
  float Key = 0.0f;
  float Value = 0.0f;

  // The pair as a 2-component vector, Key first.
  std::array<float, 2> ToVector2() const { return {Key, Value}; }

  static void Describe(engine::RecordBuilder<FloatToFLoat>& r);
};

struct StringToFloatArray {
  std::string From;
  std::vector<float> To;
  static void Describe(engine::RecordBuilder<StringToFloatArray>& r);
};

struct IntToFloatArray {
  int From = 0;
  // Starts empty, and nothing here fixes its length, so check the size before indexing.
  std::vector<float> To;
  static void Describe(engine::RecordBuilder<IntToFloatArray>& r);
};

}  // namespace tolvarin
