#pragma once

#include <string>

#include "engine/app/NodeRef.h"
#include "engine/ui/Button.h"
#include "game/base/ObjectQuality.h"

namespace tolvarin {

class IconView;

// The look of an inventory cell: the picture, the name in its quality colour and a count
// line. Things of quality LEGENDARY or PERFECT get a shine crossing the picture once a second.
class InventoryCell : public engine::ui::Button {
 public:
  static constexpr float ShineSeconds = 1.0f;

  explicit InventoryCell(std::string name);

  static bool Shines(ObjectQuality quality) {
    return quality == ObjectQuality::LEGENDARY || quality == ObjectQuality::PERFECT;
  }

  std::string NameText() const;
  std::string CountText() const;
  IconView* Icon() const;
  bool HasShine() const;
  // Where the shine is on the picture, 0 (left edge) to 1 (right edge).
  float ShinePosition() const { return shine_; }

 protected:
  void SetTexts(const std::string& name, const std::string& count);
  void SetShine(bool on);
  void OnUpdate(float dt) override;

 private:
  engine::NodeRef icon_;
  engine::NodeRef name_;
  engine::NodeRef count_;
  engine::NodeRef shineBar_;
  float shine_ = 0.0f;
};

}  // namespace tolvarin
