/*
 * Builds one button per table entry up front, all hidden, and later shows those whose window can
 * be opened. The window name ties the parts together: it names the button node, is handed to the
 * opener and is what the existence check looks up. Refresh runs at start and can be called again
 * when the set of windows changes.
 */
#include "game/ui/main/UIBottomFunction.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Theme.h"
#include "game/base/Templates.h"
#include "game/ui/PanelOpener.h"
#include "game/ui/UIMgr.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

// A window counts when its prefab is registered or when UIMgr already knows one by that name;
// either is enough.
bool WindowExists(const std::string& name) {
  return Templates::Has("Prefabs/" + name) || UIMgr::GetWnd(name) != nullptr;
}

}  // namespace

// The log window is not among them: it is always in place and shows its lines by itself.
const std::vector<UIBottomFunction::Entry>& UIBottomFunction::Entries() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<Entry> entries = {
      {"人物", "CharacterWindow"}, {"队伍", "CharacterGroupWindow"},
      {"物品", "InventoryWindow"}, {"装备", "InventoryEquipWindow"},
      {"技能", "SkillWindow"},     {"功法", "GongFaWindow"},
      {"任务", "MissionWindow"},   {"日程", "ScheduleWindow"},
      {"地图", "MapWindow"},       {"手机", "PhoneWindow"},
      {"消息", "MessageWindow"},   {"设置", "SettingWindow"},
  };
  return entries;
}

UIBottomFunction::UIBottomFunction() : Panel("UIBottomFunction") {
  auto& row = Add<engine::ui::HorizontalLayout>("Buttons");
  row.AnchorMinX = row.AnchorMinY = 0.0f;
  row.AnchorMaxX = row.AnchorMaxY = 1.0f;
  row.ChildAlignment = engine::ui::Align::MiddleCenter;
  row.Spacing = 28.0f;
  for (const Entry& entry : Entries()) {
    auto& button = row.Add<engine::ui::Button>(entry.Window + "Button", entry.Label);
    button.Width = 184.0f;
    button.Height = 76.0f;
    if (engine::ui::Label* label = button.GetLabel()) label->FontSize = Theme::BodySize;
    button.Add<PanelOpener>(UIPanelEnum::ConfirmWindow, entry.Window);
    // Stays hidden until Refresh has checked the window.
    button.SetActive(false);
  }
}

void UIBottomFunction::OnStarted() {
  Panel::OnStarted();
  Refresh();
}

// Depends on the node names given in the constructor; returns null when the row or the button is
// missing.
engine::ui::Button* UIBottomFunction::ButtonFor(const std::string& window) const {
  engine::Node* row = Find("Buttons");
  return row ? dynamic_cast<engine::ui::Button*>(row->Find(window + "Button")) : nullptr;
}

void UIBottomFunction::Refresh() {
  bool any = false;
  for (const Entry& entry : Entries()) {
    engine::ui::Button* button = ButtonFor(entry.Window);
    if (!button) continue;
    const bool exists = WindowExists(entry.Window);
    // Touches the active state only on a real change.
    if (button->ActiveSelf() != exists) button->SetActive(exists);
    any = any || exists;
  }
  // An empty bar would be a strip of paper with nothing on it.
  Opacity = any ? 1.0f : 0.0f;
  // Opacity only makes the bar invisible, so pointer hits are switched off along with it.
  RaycastTarget = any;
}

}  // namespace tolvarin
