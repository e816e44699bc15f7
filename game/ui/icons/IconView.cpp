#include "game/ui/icons/IconView.h"

#include <utility>

namespace tolvarin {

IconView::IconView(std::string name) : engine::ui::Widget(std::move(name)) {}

void IconView::Set(IconKind kind, const std::string& thingName, int quality,
                   const std::string& /*path*/) {
  kind_ = kind;
  thingName_ = thingName;
  quality_ = quality;
}

}  // namespace tolvarin
