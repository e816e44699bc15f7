/*
 * Fills two detail popups, one for a skill and one for an inner art. Build lays out the same frame
 * for both and gives each label a node name; UIInit asks SkillTexts for the finished strings at
 * the given level and writes them to the labels by those names. The views keep no person or id, so
 * a later change of level shows only after another UIInit.
 */
#include "game/ui/skill/InteractSkill.h"

#include <string>

#include "game/skills/GongFaData.h"
#include "game/skills/SkillData.h"
#include "game/skills/SkillEnums.h"
#include "game/ui/character/ScreenParts.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/icons/IconPaths.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/skill/SkillTexts.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kWidth = 1500.0f;
constexpr float kHeight = 1150.0f;

// The shared frame of both views: icon and name at the top, two rows of small labels, then the
// texts one under another.
IconView& Build(BaseWindow& window, const std::vector<std::pair<const char*, float>>& texts) {
  window.windowType = WindowType::Popup;
  auto& card = DialogLook::AddCard(window, kWidth, kHeight);
  auto& icon = card.Add<IconView>("Icon");
  ScreenParts::Place(icon, 80.0f, 80.0f, 200.0f, 200.0f);
  auto& name = ScreenParts::AddLabel(card, "Name", 320.0f, 80.0f, 1000.0f, 80.0f, Theme::TitleSize);
  name.Wrap = false;
  // The two arrays pair up by index, and UIInit finds the labels by the names in the first, so a
  // rename here has to be made there too.
  const char* small[] = {"Level", "Cost", "Mp", "YinYang", "Family"};
  const char* captions[] = {"等级", "升级点数", "", "阴阳", "类别"};
  for (int i = 0; i < 5; ++i) {
    // Three to a row: Family, i = 4, gets x = 320 + 380 = 700 and y = 180 + 60 = 240.
    const float x = 320.0f + static_cast<float>(i % 3) * 380.0f;
    const float y = 180.0f + static_cast<float>(i / 3) * 60.0f;
    // An empty caption takes no width, so the Mp text starts at x itself and gets all 360; the
    // others start 130 further right and get 230.
    const float captionWidth = captions[i][0] != '\0' ? 130.0f : 0.0f;
    auto& caption = ScreenParts::AddLabel(card, std::string(small[i]) + "Caption", x, y,
                                          captionWidth, 56.0f, Theme::CaptionSize);
    caption.SetText(captions[i]);
    caption.Wrap = false;
    caption.TextColor = Theme::WithAlpha(Theme::Ink(), 0.6f);
    auto& label =
        ScreenParts::AddLabel(card, small[i], x + captionWidth, y, 360.0f - captionWidth, 56.0f);
    label.Wrap = false;
  }
  // Each text begins 20 below the end of the one before: for a skill at 320, 510 and 790, the last
  // ending at 930 of the card's 1150.
  float y = 320.0f;
  for (const auto& [textName, height] : texts) {
    auto& label = ScreenParts::AddLabel(card, textName, 80.0f, y, kWidth - 160.0f, height);
    label.Vertical = engine::ui::VAlign::Top;
    label.BestFit = true;
    label.MaxFontSize = static_cast<int>(Theme::BodySize);
    label.MinFontSize = 18;
    y += height + 20.0f;
  }
  window.AddCloseButton();
  return icon;
}

// The name has to be one that Build gave a label, as the result of the cast is dereferenced
// directly.
engine::ui::Label& LabelIn(const BaseWindow& window, const char* name) {
  return *dynamic_cast<engine::ui::Label*>(window.Find("Card")->Find(name));
}

}  // namespace

InteractSkill::InteractSkill() : BaseWindow(WndName) {
  icon_ = &Build(*this, {{"Description", 170.0f}, {"Effect", 260.0f}, {"Special", 140.0f}});
}

engine::ui::Label& InteractSkill::Text(const char* name) const {
  return LabelIn(*this, name);
}

void InteractSkill::UIInit(const SkillData& sk, int level) {
  const SkillTexts::SkillDetail d = SkillTexts::DetailOf(sk, level);
  Text("Name").SetText(d.Name);
  Text("Description").SetText(d.Description);
  Text("Effect").SetText(d.Effect);
  Text("Special").SetText(d.Special);
  Text("Level").SetText(d.Level);
  Text("Cost").SetText(d.Cost);
  Text("Mp").SetText(d.Mp);
  Text("YinYang").SetText(d.YinYang);
  // Neutral is white on a dark card; on this paper it is the ink.
  Text("YinYang").TextColor = sk.YinYang == YinYangType::Null ? Theme::Ink() : d.YinYangColor;
  Text("Family").SetText(d.Family);
  icon_->Set(IconKind::Skill, sk.Name, static_cast<int>(sk.Quality), IconPaths::Skill(sk.Name));
}

InteractGongFa::InteractGongFa() : BaseWindow(WndName) {
  icon_ = &Build(
      *this, {{"Description", 150.0f}, {"Add", 180.0f}, {"Battle", 180.0f}, {"Special", 120.0f}});
}

engine::ui::Label& InteractGongFa::Text(const char* name) const {
  return LabelIn(*this, name);
}

void InteractGongFa::UIInit(const GongFaData& gf, int level) {
  const SkillTexts::GongFaDetail d = SkillTexts::DetailOf(gf, level);
  Text("Name").SetText(d.Name);
  Text("Description").SetText(d.Description);
  Text("Add").SetText(d.Add);
  Text("Battle").SetText(d.Battle);
  Text("Special").SetText(d.Special);
  Text("Level").SetText(d.Level);
  Text("Cost").SetText(d.Cost);
  Text("Mp").SetText("");
  // An inner art has no inner-force cost and no family.
  Text("FamilyCaption").SetActive(false);
  Text("YinYang").SetText(d.YinYang);
  // As in the skill view, white for the neutral kind gives way to ink.
  Text("YinYang").TextColor = gf.Type == YinYangType::Null ? Theme::Ink() : d.YinYangColor;
  Text("Family").SetText("");
  icon_->Set(IconKind::GongFa, gf.Name, static_cast<int>(gf.Quality), IconPaths::GongFa(gf.Name));
}

}  // namespace tolvarin
