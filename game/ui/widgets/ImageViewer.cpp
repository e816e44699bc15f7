/*
 * Covers its parent with a dim panel and shows in it a large copy of another node's picture. The
 * constructor puts an empty image in the child "Icon"; Show finds the source picture and either
 * copies its look into that child or replaces the child with one of the right type.
 */
#include "game/ui/widgets/ImageViewer.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {
namespace {

void Centre(engine::Node& node, float size) {
  node.AnchorMinX = node.AnchorMaxX = 0.5f;
  node.AnchorMinY = node.AnchorMaxY = 0.5f;
  node.Width = size;
  node.Height = size;
}

// Tries the node itself, then the "Icon" that FindDeep returns. If that one is no picture the
// search ends with null; a null icon fails both casts too.
const engine::Node* PictureOf(const engine::Node& source) {
  auto isPicture = [](const engine::Node* n) {
    return dynamic_cast<const engine::ui::Image*>(n) || dynamic_cast<const IconView*>(n);
  };
  if (isPicture(&source)) return &source;
  if (const engine::Node* icon = source.FindDeep("Icon"); isPicture(icon)) return icon;
  return nullptr;
}

}  // namespace

ImageViewer::ImageViewer() : Panel("ImageViewer") {
  using engine::ui::Theme;
  AnchorMinX = AnchorMinY = 0.0f;
  AnchorMaxX = AnchorMaxY = 1.0f;
  Fill = Theme::WithAlpha(Theme::Ink(), 0.75f);
  Radius = 0.0f;
  Border = false;
  Shadow = false;
  RaycastTarget = true;
  Handlers.Click = [this](const engine::ui::PointerEvent&) { Destroy(); };
  auto& icon = Add<engine::ui::Image>("Icon");
  Centre(icon, PictureSize);
  icon.PreserveAspect = true;
  // The picture takes no hits, so a click on it reaches the cover, whose handler destroys the
  // viewer.
  icon.RaycastTarget = false;
}

bool ImageViewer::Show(const engine::Node& source) {
  const engine::Node* picture = PictureOf(source);
  engine::Node* old = Find("Icon");
  if (!picture || !old) {
    engine::Log::Debug("ImageViewer: " + source.Name() + " has no picture");
    return false;
  }
  if (const auto* image = dynamic_cast<const engine::ui::Image*>(picture)) {
    auto* shown = dynamic_cast<engine::ui::Image*>(old);
    // An earlier Show may have left an IconView here, which cannot take an image's fields.
    if (!shown) {
      old->DestroyImmediate();
      shown = &Add<engine::ui::Image>("Icon");
      Centre(*shown, PictureSize);
      shown->RaycastTarget = false;
    }
    shown->Path = image->Path;
    shown->ShareEncoded(*image);
    shown->Uv = image->Uv;
    shown->Slices = image->Slices;
    shown->Tint = image->Tint;
    shown->PreserveAspect = true;
    return true;
  }
  const auto& painted = dynamic_cast<const IconView&>(*picture);
  // The old child goes at once, so that Find("Icon") meets the new one next time.
  old->DestroyImmediate();
  auto& shown = Add<IconView>("Icon");
  Centre(shown, PictureSize);
  shown.Set(painted.Kind(), painted.ThingName(), painted.Quality());
  return true;
}

}  // namespace tolvarin
