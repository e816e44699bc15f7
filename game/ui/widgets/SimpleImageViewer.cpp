/*
 * Hooks the parent's click and answers it by creating the viewer template on the main canvas,
 * filling it from the parent and raising it.
 */
#include "game/ui/widgets/SimpleImageViewer.h"

#include "engine/base/Log.h"
#include "game/base/Templates.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/CanvasOrder.h"
#include "game/ui/widgets/ImageViewer.h"
#include "game/ui/widgets/PointerHooks.h"

namespace tolvarin {

void SimpleImageViewer::OnCreated() {
  engine::ui::Widget* element = PointerTarget(*this, "SimpleImageViewer");
  if (!element) return;
  const engine::NodeRef self = Ref();
  // The closure holds a node reference and resolves it at the click, because the handler belongs
  // to the parent and can outlast this node.
  ChainPointerHook(element->Handlers.Click, self, [self](const engine::ui::PointerEvent&) {
    if (auto* viewer = dynamic_cast<SimpleImageViewer*>(self.Get())) viewer->Open();
  });
}

void SimpleImageViewer::Open() {
  engine::ui::Widget* canvas = UIMgr::Canvas();
  engine::Node* element = Parent();
  if (!canvas || !element) {
    engine::Log::Debug("SimpleImageViewer: no main canvas for the viewer");
    return;
  }
  engine::Node* made = Templates::Create(ImageViewerTemplate, *canvas);
  if (!made) return;
  if (auto* viewer = dynamic_cast<ImageViewer*>(made)) viewer->Show(*element);
  RaiseOnCanvas(*made);
  // Kept as a reference, as the viewer destroys itself when clicked.
  viewer_ = made->Ref();
}

}  // namespace tolvarin
