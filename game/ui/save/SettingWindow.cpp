#include "game/ui/save/SettingWindow.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/Toggle.h"
#include "game/base/Templates.h"
#include "game/session/GameMgr.h"
#include "game/session/SystemData.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/save/SaveSlots.h"
#include "game/ui/save/SaveWindow.h"

namespace tolvarin {

SettingWindow::SettingWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, 900.0f, 1000.0f);
  DialogLook::AddTitle(card, "Title").SetText("设置");
  auto& column = card.Add<engine::ui::VerticalLayout>("Buttons");
  column.AnchorMinX = column.AnchorMaxX = 0.5f;
  column.AnchorMinY = column.AnchorMaxY = 0.5f;
  column.Y = -50.0f;
  column.Width = 520.0f;
  column.Height = 760.0f;
  column.Spacing = 24.0f;
  column.ChildAlignment = engine::ui::Align::MiddleCenter;
  auto& toggle = column.Add<engine::ui::Toggle>("AutoSave", AutoSaveText, true);
  toggle.Width = 520.0f;
  toggle.Height = 100.0f;
  toggle.AddChangeListener([](bool on) {
    GameMgr::sysData().IsAutoSave = on;
    // Kept at once: the switch belongs to the player, not to the save being played.
    if (auto status = SystemData::SaveSystem(); !status) {
      engine::Log::Debug("SettingWindow: the settings were not stored: " + status.Error());
    }
  });
  autoSave_ = toggle.Ref();
  auto add = [&column](const char* name, const char* text, auto action) {
    auto& button = column.Add<engine::ui::Button>(name, text);
    button.Width = 520.0f;
    button.Height = 100.0f;
    button.AddListener(action);
  };
  add("QuickSave", QuickSaveText, [this] { QuickSave(); });
  add("QuickLoad", QuickLoadText, [this] { QuickLoad(); });
  add("Save", SaveText, [this] { OpenSave(); });
  add("Load", LoadText, [this] { OpenLoad(); });
  add("Exit", ExitText, [this] { Exit(); });
  AddCloseButton();
}

engine::ui::Toggle* SettingWindow::AutoSaveToggle() const {
  return dynamic_cast<engine::ui::Toggle*>(autoSave_.Get());
}

void SettingWindow::OnOpen() {
  BaseWindow::OnOpen();
  if (engine::ui::Toggle* toggle = AutoSaveToggle()) {
    toggle->SetIsOnWithoutNotify(GameMgr::sysData().IsAutoSave);
  }
}

void SettingWindow::QuickSave() {
  if (GameMgr::Instance) GameMgr::Instance->SaveGame(SaveSlots::QuickSave, true, true);
}

void SettingWindow::QuickLoad() {
  // An empty slot does nothing.
  GameMgr::LoadGame(SaveSlots::QuickSave);
}

SaveWindow* SettingWindow::OpenSave() {
  engine::ui::Widget* layer = UIMgr::NormalTrans();
  if (!layer) return nullptr;
  auto* window = dynamic_cast<SaveWindow*>(
      Templates::Create(std::string("Prefabs/") + SaveWindow::TemplateName, *layer));
  if (window) window->InitGrid();
  return window;
}

SaveWindow* SettingWindow::OpenLoad() {
  SaveWindow* window = OpenSave();
  if (window && window->LoadTab()) window->LoadTab()->SetIsOn(true);
  return window;
}

void SettingWindow::Exit() {
  // At once and without saving.
  if (engine::App* app = GetApp()) app->Quit();
}

}  // namespace tolvarin
