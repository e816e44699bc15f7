/*
 * Gives the record layer the field list of each pair type, matching a text name to a member
 * pointer.
 */
#include "game/base/Pairs.h"

#include "engine/json/Reflect.h"

namespace tolvarin {

// The quoted name is independent of the C++ member name: renaming the member leaves the text name
// alone, while editing the string changes the field's name in the data.
void StringToInt::Describe(engine::RecordBuilder<StringToInt>& r) {
  r.Field("Key", &StringToInt::Key);
  r.Field("Value", &StringToInt::Value);
}

void StringToString::Describe(engine::RecordBuilder<StringToString>& r) {
  r.Field("Key", &StringToString::Key);
  r.Field("Value", &StringToString::Value);
}

void StringToFloat::Describe(engine::RecordBuilder<StringToFloat>& r) {
  r.Field("Key", &StringToFloat::Key);
  r.Field("Value", &StringToFloat::Value);
}

// This pair uses From and To, so its data is not interchangeable with the Key and Value pairs.
void StringToBool::Describe(engine::RecordBuilder<StringToBool>& r) {
  r.Field("From", &StringToBool::From);
  r.Field("To", &StringToBool::To);
}

void IntToInt::Describe(engine::RecordBuilder<IntToInt>& r) {
  r.Field("Key", &IntToInt::Key);
  r.Field("Value", &IntToInt::Value);
}

void IntToFloat::Describe(engine::RecordBuilder<IntToFloat>& r) {
  r.Field("Key", &IntToFloat::Key);
  r.Field("Value", &IntToFloat::Value);
}

void FloatToFLoat::Describe(engine::RecordBuilder<FloatToFLoat>& r) {
  r.Field("Key", &FloatToFLoat::Key);
  r.Field("Value", &FloatToFLoat::Value);
}

// The array pairs are named From and To as well.
void StringToFloatArray::Describe(engine::RecordBuilder<StringToFloatArray>& r) {
  r.Field("From", &StringToFloatArray::From);
  r.Field("To", &StringToFloatArray::To);
}

void IntToFloatArray::Describe(engine::RecordBuilder<IntToFloatArray>& r) {
  r.Field("From", &IntToFloatArray::From);
  r.Field("To", &IntToFloatArray::To);
}

}  // namespace tolvarin
