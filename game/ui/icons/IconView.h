#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "game/ui/icons/IconKind.h"

namespace tolvarin {

// A picture of a named thing that fills its rectangle: the content's picture at `path` when
// that resource exists, otherwise a painted tile (kind colour, frame in the quality colour,
// the name's first characters; people get a round medallion with the surname). The same
// name always gives the same picture. Set() may be called again on a recycled cell.
class IconView : public engine::ui::Widget {
 public:
  explicit IconView(std::string name = "Icon");

  // quality: 0..6, or -1 when the thing has none (no quality frame).
  void Set(IconKind kind, const std::string& thingName, int quality = -1,
           const std::string& path = {});

  IconKind Kind() const { return kind_; }
  const std::string& ThingName() const { return thingName_; }
  int Quality() const { return quality_; }

 private:
  IconKind kind_ = IconKind::Item;
  std::string thingName_;
  int quality_ = -1;
};

}  // namespace tolvarin
