/*
 * Builds the settings window and ties its controls to the stored system data, the display and the
 * save functions. The constructor creates the controls and their listeners but not their current
 * values, which OnOpen fills in at each opening. A change by the player goes into the system data,
 * is applied where it concerns the display, and is written by Store. The save and load buttons
 * open a SaveWindow, while the quick ones act directly on the quick save slot.
 */
#include "game/ui/save/SettingWindow.h"

#include "engine/app/App.h"
#include "engine/app/Display.h"
#include "engine/base/Log.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Toggle.h"
#include "game/base/Templates.h"
#include "game/session/GameMgr.h"
#include "game/session/SystemData.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/save/DisplaySettings.h"
#include "game/ui/save/SaveSlots.h"
#include "game/ui/save/SaveWindow.h"

namespace tolvarin {
namespace {

constexpr float kColumnWidth = 560.0f;
constexpr float kRowHeight = 100.0f;

// Kept at once: the settings belong to the player, not to the save being played.
void Store() {
  // A failed write is only logged: the changed setting stays in effect in memory.
  if (auto status = SystemData::SaveSystem(); !status) {
    engine::Log::Debug("SettingWindow: the settings were not stored: " + status.Error());
  }
}

engine::ui::VerticalLayout& AddColumn(engine::ui::Widget& card, const char* name, float x) {
  auto& column = card.Add<engine::ui::VerticalLayout>(name);
  column.AnchorMinX = column.AnchorMaxX = 0.5f;
  column.AnchorMinY = column.AnchorMaxY = 0.5f;
  column.X = x;
  column.Y = -40.0f;
  column.Width = kColumnWidth;
  // Room for six rows: 6 * 100 + 5 * 24 = 720. A seventh would need 844, so a new row means a
  // taller column or less spacing.
  column.Height = 760.0f;
  column.Spacing = 24.0f;
  column.ChildAlignment = engine::ui::Align::UpperCenter;
  return column;
}

template <typename T>
T& AddRow(engine::ui::VerticalLayout& column, const std::string& name, const std::string& text) {
  auto& row = column.Add<T>(name, text);
  row.Width = kColumnWidth;
  row.Height = kRowHeight;
  return row;
}

}  // namespace

SettingWindow::SettingWindow() : BaseWindow(WndName) {
  auto& card = DialogLook::AddCard(*this, 1500.0f, 1060.0f);
  DialogLook::AddTitle(card, "Title").SetText("设置");
  auto& column = AddColumn(card, "Buttons", -340.0f);
  auto& toggle = AddRow<engine::ui::Toggle>(column, "AutoSave", AutoSaveText);
  toggle.AddChangeListener([](bool on) {
    GameMgr::sysData().IsAutoSave = on;
    Store();
  });
  autoSave_ = toggle.Ref();
  // The helper holds the column by reference, which is fine because it is used only inside the
  // constructor; the actions it passes on capture just the window.
  auto add = [&column](const char* name, const char* text, auto action) {
    AddRow<engine::ui::Button>(column, name, text).AddListener(action);
  };
  add("QuickSave", QuickSaveText, [this] { QuickSave(); });
  add("QuickLoad", QuickLoadText, [this] { QuickLoad(); });
  add("Save", SaveText, [this] { OpenSave(); });
  add("Load", LoadText, [this] { OpenLoad(); });
  add("Exit", ExitText, [this] { Exit(); });

  auto& display = AddColumn(card, "Display", 340.0f);
  auto& heading = display.Add<engine::ui::Label>("DisplayTitle", DisplayText);
  heading.Width = kColumnWidth;
  heading.Height = kRowHeight;
  heading.FontSize = engine::ui::Theme::BodySize;
  heading.Horizontal = engine::ui::HAlign::Center;
  heading.Vertical = engine::ui::VAlign::Middle;
  heading.TextColor = engine::ui::Theme::Ink();
  auto& full = AddRow<engine::ui::Toggle>(display, "Fullscreen", FullscreenText);
  full.AddChangeListener([](bool on) {
    DisplaySettings::SetFullscreen(GameMgr::sysData(), on);
    Store();
  });
  fullscreen_ = full.Ref();
  // Shows the bare prefix until ShowDisplay adds the size.
  auto& size = AddRow<engine::ui::Button>(display, "WindowSize", WindowSizePrefix);
  size.AddListener([this] { NextWindowSize(); });
  windowSize_ = size.Ref();
  auto& group = card.Add<engine::ui::ToggleGroup>("TextSizes");
  for (int percent : DisplaySettings::TextSizes()) {
    auto& text = AddRow<engine::ui::Toggle>(display, "TextSize" + std::to_string(percent),
                                            TextSizePrefix + std::to_string(percent) + "%");
    text.SetGroup(&group);
    text.AddChangeListener([percent](bool on) {
      // The size being left reports its change too; without this check it could set and store the
      // old size over the new one.
      if (!on) return;
      DisplaySettings::SetTextSize(GameMgr::sysData(), percent);
      Store();
    });
    // Kept in the order of TextSizes(), since TextSizeToggle matches the two lists by index.
    textSizes_.push_back(text.Ref());
  }
  AddCloseButton();
}

engine::ui::Toggle* SettingWindow::AutoSaveToggle() const {
  return dynamic_cast<engine::ui::Toggle*>(autoSave_.Get());
}

engine::ui::Toggle* SettingWindow::FullscreenToggle() const {
  return dynamic_cast<engine::ui::Toggle*>(fullscreen_.Get());
}

// Gives null for a percentage that is not offered, so a stored value has to go through
// NearestTextSize first.
engine::ui::Toggle* SettingWindow::TextSizeToggle(int percent) const {
  const std::vector<int>& sizes = DisplaySettings::TextSizes();
  for (std::size_t i = 0; i < sizes.size() && i < textSizes_.size(); ++i) {
    if (sizes[i] == percent) return dynamic_cast<engine::ui::Toggle*>(textSizes_[i].Get());
  }
  return nullptr;
}

std::string SettingWindow::WindowSizeText() const {
  auto* button = dynamic_cast<engine::ui::Button*>(windowSize_.Get());
  return button ? button->Text() : std::string();
}

void SettingWindow::NextWindowSize() {
  SystemData& data = GameMgr::sysData();
  int width = 0;
  int height = 0;
  // The step starts from the window's real size, not the stored one, so a window resized by other
  // means moves on from where it is.
  engine::Display::WindowSize(width, height);
  const DisplaySettings::Size next = DisplaySettings::NextWindowSize(width, height);
  DisplaySettings::SetWindowSize(data, next.Width, next.Height);
  Store();
  // The button text is read back from the window, so it shows the size in effect and not merely
  // the one asked for.
  ShowDisplay();
}

// Brings the display controls in line with the present state. The toggles are set silently,
// because their listeners would apply the setting again and write the system data each time the
// window opens.
void SettingWindow::ShowDisplay() {
  if (engine::ui::Toggle* full = FullscreenToggle()) {
    // F11 switches without this window: the window itself tells.
    full->SetIsOnWithoutNotify(engine::Display::IsFullscreen());
  }
  if (auto* button = dynamic_cast<engine::ui::Button*>(windowSize_.Get())) {
    int width = 0;
    int height = 0;
    engine::Display::WindowSize(width, height);
    button->SetText(WindowSizePrefix + DisplaySettings::SizeText(width, height));
  }
  // The rounding only picks the toggle to light; the stored value stays as it is until the player
  // chooses a size.
  const int percent = DisplaySettings::NearestTextSize(GameMgr::sysData().TextSize);
  if (engine::ui::Toggle* text = TextSizeToggle(percent)) text->SetIsOnWithoutNotify(true);
}

// The window can be opened again after settings changed elsewhere, so the values are read here and
// not in the constructor.
void SettingWindow::OnOpen() {
  BaseWindow::OnOpen();
  if (engine::ui::Toggle* toggle = AutoSaveToggle()) {
    toggle->SetIsOnWithoutNotify(GameMgr::sysData().IsAutoSave);
  }
  ShowDisplay();
}

void SettingWindow::QuickSave() {
  // Overwrites the quick save without the question a slot click asks, and does nothing when there
  // is no GameMgr instance.
  if (GameMgr::Instance) GameMgr::Instance->SaveGame(SaveSlots::QuickSave, true, true);
}

void SettingWindow::QuickLoad() {
  // An empty slot does nothing.
  GameMgr::LoadGame(SaveSlots::QuickSave);
}

SaveWindow* SettingWindow::OpenSave() {
  return OpenList(false);
}

SaveWindow* SettingWindow::OpenLoad() {
  return OpenList(true);
}

// Opens the list on the wanted tab and returns it, or null when there is no layer to put it on or
// the template does not give a SaveWindow. Both tabs stay usable, and onlyLoad stays false, so
// loading from here asks before the current progress is dropped.
SaveWindow* SettingWindow::OpenList(bool load) {
  engine::ui::Widget* layer = UIMgr::NormalTrans();
  if (!layer) return nullptr;
  auto* window = dynamic_cast<SaveWindow*>(
      Templates::Create(std::string("Prefabs/") + SaveWindow::TemplateName, *layer));
  if (!window) return nullptr;
  // The load tab is turned on before the list is built, so its one refresh reads each file
  // once in the mode it shows (the save tab starts on otherwise).
  if (load && window->LoadTab()) window->LoadTab()->SetIsOnWithoutNotify(true);
  // Has to come after the tab is set, because it connects the listeners and refreshes the slots in
  // the mode it finds.
  window->InitGrid();
  return window;
}

void SettingWindow::Exit() {
  // At once and without saving.
  if (engine::App* app = GetApp()) app->Quit();
}

}  // namespace tolvarin
