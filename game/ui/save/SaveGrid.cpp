/*
 * Shows one save slot as a button and carries out the save or load that a click asks for. The
 * constructor builds the portrait and the summary lines, and UIInit names the slot without reading
 * its file. UpdateSaveLoad then sets the mode flags and runs UpdateUI, which takes the summary
 * from SaveSlots::Read. OnClickGrid chooses by those same flags.
 */
#include "game/ui/save/SaveGrid.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/Theme.h"
#include "game/base/MessageHelper.h"
#include "game/session/GameMgr.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/save/SaveSlots.h"

namespace tolvarin {
namespace {

using engine::ui::Theme;

// A summary line's box in font sizes: tight, so three lines fit under the name at 150 %.
constexpr float LineBox = 1.25f;
constexpr float TitleTop = 14.0f;
constexpr float TitleHeight = 48.0f;

engine::ui::Label& AddLine(engine::Node& parent, const char* name, float top, float size) {
  auto& label = parent.Add<engine::ui::Label>(name);
  label.AnchorMinX = 0.0f;
  label.AnchorMaxX = 1.0f;
  label.AnchorMinY = label.AnchorMaxY = 1.0f;
  label.PivotX = 0.0f;
  label.PivotY = 1.0f;
  // Room on the left for the portrait.
  label.X = 170.0f;
  // Anchored to both sides, the width is an offset from the parent's: 640 - 190 = 450, so a line
  // runs from 170 to 620.
  label.Width = -190.0f;
  label.Y = -top;
  label.Height = size * LineBox;
  label.FontSize = size;
  label.Wrap = false;
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(size);
  label.MinFontSize = 16;
  label.TextColor = Theme::Ink();
  return label;
}

}  // namespace

SaveGrid::SaveGrid() : Button("SaveGrid") {
  Width = 640.0f;
  Height = 240.0f;
  if (engine::ui::Label* title = GetLabel()) {
    title->AnchorMinY = title->AnchorMaxY = 1.0f;
    title->PivotY = 1.0f;
    title->X = 85.0f;
    title->Y = -TitleTop;
    title->Height = TitleHeight;
    title->FontSize = Theme::BodySize;
  }
  auto& portrait = Add<IconView>("Portrait");
  portrait.AnchorMinX = portrait.AnchorMaxX = 0.0f;
  portrait.AnchorMinY = portrait.AnchorMaxY = 0.5f;
  portrait.PivotX = 0.0f;
  portrait.X = 20.0f;
  portrait.Width = portrait.Height = 136.0f;
  portrait_ = portrait.Ref();
  // The zero tops are placeholders; PlaceLines below stacks the three lines.
  level_ = AddLine(*this, "Level", 0.0f, Theme::CaptionSize).Ref();
  time_ = AddLine(*this, "Time", 0.0f, Theme::CaptionSize).Ref();
  playTime_ = AddLine(*this, "PlayTime", 0.0f, Theme::CaptionSize).Ref();
  PlaceLines();
  AddListener([this] { OnClickGrid(); });
}

void SaveGrid::PlaceLines() {
  // Each line's box grows with the text size about its top, so they are stacked by it.
  const float step =
      Theme::CaptionSize * LineBox * engine::ui::TextScale::For(Theme::CaptionSize) + 2.0f;
  // At a scale of 1 the first line starts at 14 + 48 + 2 = 64; at 1.5 the taller title pushes it
  // to 14 + 72 + 2 = 88.
  float top = TitleTop + TitleHeight * engine::ui::TextScale::For(Theme::BodySize) + 2.0f;
  for (engine::NodeRef* line : {&level_, &time_, &playTime_}) {
    if (engine::Node* node = line->Get()) node->Y = -top;
    top += step;
  }
}

void SaveGrid::UIInit(const std::string& savename, bool issave) {
  saveName = savename;
  isSave = issave;
  SetName("SaveGrid_" + savename);
  SetText(savename);
  // The summary comes with the window's first refresh: each file is read once per refresh.
}

// The flags change nothing that is drawn; OnClickGrid reads them at the click.
void SaveGrid::UpdateSaveLoad(bool issave, bool onlyload) {
  isSave = issave;
  onlyLoad = onlyload;
  UpdateUI();
}

void SaveGrid::UpdateUI() {
  SetText(saveName);
  // Stacked again at each refresh, since the text scale may differ from the one at construction.
  PlaceLines();
  const SaveSlots::Summary summary = SaveSlots::Read(saveName);
  SetTextOf(level_, summary.LevelText);
  SetTextOf(time_, summary.TimeText);
  SetTextOf(playTime_, summary.PlayTimeText);
  auto* portrait = dynamic_cast<IconView*>(portrait_.Get());
  if (!portrait) return;
  // An empty or damaged slot keeps PlayerId at 0, which must not be drawn as if it were the saved
  // player.
  const bool shown = summary.Exists && !summary.Damaged;
  portrait->SetActive(shown);
  if (shown) portrait->SetNpc("", true, summary.PlayerId);
}

void SaveGrid::OnClickGrid() {
  const std::string name = saveName;
  if (isSave) {
    // Refused only in save mode: the auto-save can still be loaded from this list.
    if (name == SaveSlots::AutoSave) {
      MessageHelper::ShowInfo(AutoSaveRefusal, 1.5f);
      return;
    }
    // The slot may be destroyed while the question is open, so the callback holds a reference and
    // its own copy of the name. The save then still runs and only the refresh is skipped.
    engine::NodeRef self = Ref();
    MessageHelper::ShowConfirm("你确定要存档到[" + name + "]吗？", [self, name] {
      if (GameMgr::Instance) GameMgr::Instance->SaveGame(name, true, true);
      if (auto* grid = dynamic_cast<SaveGrid*>(self.Get())) grid->UpdateUI();
    });
    return;
  }
  if (!GameMgr::HaveSave(name)) return;
  // No question here: the one below warns about current progress, and the title screen's list has
  // none to lose.
  if (onlyLoad) {
    GameMgr::LoadGame(name);
    return;
  }
  MessageHelper::ShowConfirm("你确定要读取[" + name + "]存档吗？请注意保存你当前的进度。",
                             [name] { GameMgr::LoadGame(name); });
}

std::string SaveGrid::LevelText() const {
  return TextOf(level_);
}
std::string SaveGrid::TimeText() const {
  return TextOf(time_);
}
std::string SaveGrid::PlayTimeText() const {
  return TextOf(playTime_);
}
bool SaveGrid::PortraitShown() const {
  return portrait_ && portrait_->ActiveSelf();
}

}  // namespace tolvarin
