/*
 * Builds coloured display texts for an object from its Name and Quality; both take their hex
 * colour from the same ColorBuffer lookup.
 */
#include "game/base/ObjectBase.h"

#include "engine/json/Reflect.h"
#include "game/base/ColorBuffer.h"
#include "game/base/StringHelper.h"

namespace tolvarin {

std::string ObjectBase::ColorName() const {
  return StringHelper::GetRichColor(ColorBuffer::GetQualityHexColor(Quality), Name);
}

std::string ObjectBase::QualityName() const {
  return std::string(engine::EnumText(Quality));
}

std::string ObjectBase::QualityColorName() const {
  return StringHelper::GetRichColor(ColorBuffer::GetQualityHexColor(Quality), QualityName());
}

// A member not listed here returns from a JSON copy at its creation value.
void ObjectBase::Describe(engine::RecordBuilder<ObjectBase>& r) {
  r.Field("Id", &ObjectBase::Id);
  r.Field("Name", &ObjectBase::Name);
  r.Field("Quality", &ObjectBase::Quality);
}

}  // namespace tolvarin
