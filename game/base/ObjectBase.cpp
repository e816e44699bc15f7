#include "game/base/ObjectBase.h"

#include "engine/json/Reflect.h"
#include "game/base/ColorBuffer.h"
#include "game/base/StringHelper.h"

namespace tolvarin {

std::string ObjectBase::ColorName() const {
  return StringHelper::GetRichColor(ColorBuffer::GetQualityHexColor(Quality), Name);
}

std::string ObjectBase::QualityName() const {
  switch (Quality) {
    case ObjectQuality::NORMAL:
      return "普通";
    case ObjectQuality::GOOD:
      return "良好";
    case ObjectQuality::NICE:
      return "优秀";
    case ObjectQuality::RARE:
      return "稀有";
    case ObjectQuality::EPIC:
      return "史诗";
    case ObjectQuality::LEGENDARY:
      return "传奇";
    case ObjectQuality::PERFECT:
      return "无暇";
  }
  return "";
}

std::string ObjectBase::QualityColorName() const {
  return StringHelper::GetRichColor(ColorBuffer::GetQualityHexColor(Quality), QualityName());
}

void ObjectBase::Describe(engine::RecordBuilder<ObjectBase>& r) {
  r.Field("Id", &ObjectBase::Id);
  r.Field("Name", &ObjectBase::Name);
  r.Field("Quality", &ObjectBase::Quality);
}

}  // namespace tolvarin
