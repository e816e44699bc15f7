/*
 * Keeps one badge for each state the engine knows, built hidden in the constructor, and afterwards
 * only shows, moves and relabels them. A refresh walks the unit's good states and then its bad
 * ones, placing the badges in use side by side without gaps. The map from state name to badge is
 * the link between the engine's lists and the widgets, so names must match exactly.
 */
#include "game/ui/battle/UIBattleBuff.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/battle/BattleData.h"
#include "game/battle/BattleUnit.h"
#include "game/session/GameMgr.h"
#include "game/session/InternalData.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/widgets/UIShowSmallTips.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

std::string DescriptionOf(const std::string& state) {
  // Without a running game session there are no descriptions, and badges can still be built, with
  // an empty one.
  if (!GameMgr::Instance) return {};
  const std::string* d = GameMgr::InData().BuffDescription.Find(state);
  return d ? *d : std::string();
}

std::string FirstCharacter(const std::string& text) {
  if (text.empty()) return {};
  const unsigned char c = static_cast<unsigned char>(text[0]);
  // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0 two,
  // below 0xF0 three, otherwise four. A lead byte of 0xE4 therefore takes three bytes, a whole
  // Chinese character.
  const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
  return text.substr(0, n);
}

}  // namespace

UIBattleBuff::UIBattleBuff() : Widget("Buffs") {
  for (const char* name : BattleData::GoodStates)
    AddBadge(name, true);
  for (const char* name : BattleData::BadStates)
    AddBadge(name, false);
}

void UIBattleBuff::AddBadge(const std::string& name, bool good) {
  auto& icon = Add<engine::ui::Panel>(name);
  icon.AnchorMinX = icon.AnchorMaxX = 0.0f;
  icon.AnchorMinY = icon.AnchorMaxY = 0.5f;
  icon.PivotX = 0.0f;
  icon.Width = IconWidth;
  icon.Height = IconHeight;
  icon.Radius = 12.0f;
  icon.Shadow = false;
  icon.Fill = good ? Theme::Jade() : Theme::Vermilion();
  auto& text = icon.Add<engine::ui::Label>("Text", FirstCharacter(name));
  text.AnchorMinX = text.AnchorMinY = 0.0f;
  text.AnchorMaxX = text.AnchorMaxY = 1.0f;
  text.FontSize = 22.0f;
  text.Wrap = false;
  text.Horizontal = engine::ui::HAlign::Center;
  text.Vertical = engine::ui::VAlign::Middle;
  text.TextColor = engine::Color{1, 1, 1, 1};
  auto& tip = icon.Add<UIShowSmallTips>(BattleText::BuffTip(name, DescriptionOf(name), 0));
  icon.SetActive(false);
  // The pointers do not own anything: the icon belongs to this widget, and the text and tip belong
  // to the icon.
  buffDict[name] = Badge{&icon, &tip, &text};
}

void UIBattleBuff::Refresh(const BattleUnit& unit) {
  float x = 0;
  // A badge is hidden only by an entry with a value of 0 or less, and x moves on only for shown
  // ones. Three held states thus stand at 0, 84 and 168, whatever lies between them in the lists.
  // Names without a badge are skipped.
  auto show = [&](const StringToInt& s) {
    auto it = buffDict.find(s.Key);
    if (it == buffDict.end()) return;
    Badge& b = it->second;
    const bool on = s.Value > 0;
    b.Icon->SetActive(on);
    if (!on) return;
    b.Icon->X = x;
    x += IconWidth + Spacing;
    // The casts here and below rely on AddBadge, which stores a Label in Text and a
    // UIShowSmallTips in Tip.
    static_cast<engine::ui::Label*>(b.Text)->SetText(FirstCharacter(s.Key) +
                                                     std::to_string(s.Value));
    static_cast<UIShowSmallTips*>(b.Tip)->tipStr =
        BattleText::BuffTip(s.Key, DescriptionOf(s.Key), s.Value);
  };
  for (const StringToInt& s : unit.GoodStates)
    show(s);
  for (const StringToInt& s : unit.BadStates)
    show(s);
}

std::string UIBattleBuff::TipOf(const std::string& state) const {
  auto it = buffDict.find(state);
  // A hidden badge still answers, with the text it was last given.
  return it == buffDict.end() ? std::string()
                              : static_cast<UIShowSmallTips*>(it->second.Tip)->tipStr;
}

bool UIBattleBuff::Shows(const std::string& state) const {
  auto it = buffDict.find(state);
  return it != buffDict.end() && it->second.Icon->ActiveSelf();
}

}  // namespace tolvarin
