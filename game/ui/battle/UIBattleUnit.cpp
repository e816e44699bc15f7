/*
 * Draws one fighter's card and plays its short animations. The constructor builds the widget tree
 * once and keeps pointers into it; UIInit then binds the card to a unit by its ListId and puts it
 * back to rest. From then on the update methods look the unit up afresh through Unit(), while
 * ReceiveDemage and ShowSkill set texts, timers and ages. OnUpdate lets these run out: it hides
 * captions, fades the flash, moves the portrait and removes spent numbers. An age of -1 means that
 * the flash or the movement is not running.
 */
#include "game/ui/battle/UIBattleUnit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Bar.h"
#include "engine/ui/Button.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/ColorBuffer.h"
#include "game/base/EventData.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleData.h"
#include "game/characters/PeopleState.h"
#include "game/session/GameMgr.h"
#include "game/skills/SkillData.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/battle/UIBattleBuff.h"
#include "game/ui/effect/EffectMgr.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kPortrait = 150.0f;
constexpr float kPad = 18.0f;
const engine::Color kLoss{0.86f, 0.16f, 0.12f, 1};
const engine::Color kGain{0.14f, 0.62f, 0.3f, 1};

engine::ui::Label& AddLabel(engine::ui::Widget& parent, const char* name, float size) {
  auto& label = parent.Add<engine::ui::Label>(name);
  label.FontSize = size;
  label.Wrap = false;
  // A line of a fixed card: a larger text size grows the font inside its box, never over the next.
  label.ScalesBox = false;
  // With wrapping off, a long text shrinks inside its box instead, from `size` down to 12.
  label.BestFit = true;
  label.MaxFontSize = static_cast<int>(size);
  label.MinFontSize = 12;
  label.TextColor = Theme::Ink();
  label.Vertical = engine::ui::VAlign::Middle;
  return label;
}

// A share of a maximum that is 0 or less reads against 1, so a bar never gets a non-number.
float Share(float value, float max) {
  return value / (max > 0 ? max : 1.0f);
}

// Falls back to 0 when there is no current state or it holds no portrait number.
int PlayerPortraitId() {
  PeopleState* people = PeopleState::TryCurrent();
  return people && people->PlayerId ? *people->PlayerId : 0;
}

// Compares by Id with the player of the current party. A missing or empty party answers false
// before Player() is asked for.
bool IsThePlayer(const NpcData& n) {
  PeopleState* people = PeopleState::TryCurrent();
  if (!people || !people->Party || people->Party->empty()) return false;
  return people->Player().Id == n.Id;
}

}  // namespace

// Positions count from the anchor with y pointing up, so a distance below the top edge is a
// negative Y. The other methods use the pointers set here without a null check, so a part left out
// here must go from them too.
UIBattleUnit::UIBattleUnit(std::string name, bool inversePos)
    : Widget(std::move(name)), InversePos(inversePos) {
  Width = PanelWidth;
  Height = PanelHeight;
  auto& card = Add<engine::ui::Panel>("Card");
  card.AnchorMinX = card.AnchorMinY = 0.0f;
  card.AnchorMaxX = card.AnchorMaxY = 1.0f;
  card.Fill = Theme::WithAlpha(Theme::Paper(), 0.94f);
  card.RaycastTarget = false;

  // Frame, portrait, flash and dead mark all hang under this holder, so changing its Y moves them
  // together while the card, the texts and the bars stand still.
  auto& holder = Add<engine::ui::Widget>("PortraitHolder");
  holder.AnchorMinX = holder.AnchorMaxX = 0.0f;
  holder.AnchorMinY = holder.AnchorMaxY = 1.0f;
  holder.PivotX = 0.0f;
  holder.PivotY = 1.0f;
  holder.X = kPad;
  holder.Y = -kPad;
  holder.Width = holder.Height = kPortrait + 12.0f;
  holder_ = &holder;
  auto& frame = holder.Add<engine::ui::Panel>("Frame");
  frame.AnchorMinX = frame.AnchorMinY = 0.0f;
  frame.AnchorMaxX = frame.AnchorMaxY = 1.0f;
  frame.Radius = 20.0f;
  frame.Fill = IdleFrame;
  frame.BorderWidth = 5.0f;
  frame.RaycastTarget = false;
  frame_ = &frame;
  auto& button = holder.Add<engine::ui::Button>("PortraitButton");
  button.AnchorMinX = button.AnchorMinY = 0.5f;
  button.AnchorMaxX = button.AnchorMaxY = 0.5f;
  button.Width = button.Height = kPortrait;
  button.SetLabelShown(false);
  button.AddListener([this] { ViewDetail(); });
  portraitButton_ = &button;
  auto& portrait = button.Add<IconView>("Portrait");
  portrait.AnchorMinX = portrait.AnchorMinY = 0.0f;
  portrait.AnchorMaxX = portrait.AnchorMaxY = 1.0f;
  portrait_ = &portrait;
  auto& flash = button.Add<engine::ui::Panel>("Flash");
  flash.AnchorMinX = flash.AnchorMinY = 0.0f;
  flash.AnchorMaxX = flash.AnchorMaxY = 1.0f;
  // The flash stays active with alpha 0 and is shown by raising the alpha alone.
  flash.Fill = engine::Color{1.0f, 0.2f, 0.15f, 0.0f};
  flash.Border = flash.Shadow = false;
  flash.Radius = 16.0f;
  flash.RaycastTarget = false;
  flash_ = &flash;
  auto& dead = holder.Add<engine::ui::Panel>("DeadIcon");
  dead.AnchorMinX = dead.AnchorMinY = 0.0f;
  dead.AnchorMaxX = dead.AnchorMaxY = 1.0f;
  dead.Fill = engine::Color{0.1f, 0.1f, 0.1f, 0.62f};
  dead.Radius = 20.0f;
  dead.Shadow = false;
  // The dead mark's panel covers the portrait button and has to let presses through, or ViewDetail
  // could not be reached for a fallen unit.
  dead.RaycastTarget = false;
  auto& deadText = AddLabel(dead, "DeadText", 44.0f);
  deadText.SetText("倒下");
  deadText.AnchorMinX = deadText.AnchorMinY = 0.0f;
  deadText.AnchorMaxX = deadText.AnchorMaxY = 1.0f;
  deadText.Horizontal = engine::ui::HAlign::Center;
  deadText.TextColor = engine::Color{1.0f, 0.82f, 0.78f, 1};
  dead.SetActive(false);
  deadIcon_ = &dead;

  // Right of the portrait: name, level, the two bars with their numbers.
  const float left = kPad * 2 + kPortrait + 12.0f;
  // The column starts at 18 * 2 + 150 + 12 = 198, which leaves 380 - 198 - 18 = 164 for its width.
  const float width = PanelWidth - left - kPad;
  // Pins a widget by its top left corner, `top` units below the panel's upper edge. The rows are
  // packed closely: the life bar starts at 96 and ends at 112, its number starts at 114, so a
  // higher row means moving those below it.
  auto place = [&](engine::ui::Widget& w, float top, float height) {
    w.AnchorMinX = w.AnchorMaxX = 0.0f;
    w.AnchorMinY = w.AnchorMaxY = 1.0f;
    w.PivotX = 0.0f;
    w.PivotY = 1.0f;
    w.X = left;
    w.Y = -top;
    w.Width = width;
    w.Height = height;
  };
  name_ = &AddLabel(*this, "Name", 30.0f);
  name_->BestFit = true;
  name_->MaxFontSize = 30;
  name_->MinFontSize = 18;
  place(*name_, kPad, 40.0f);
  level_ = &AddLabel(*this, "Level", Theme::CaptionSize);
  level_->TextColor = Theme::Vermilion();
  place(*level_, kPad + 42.0f, 30.0f);
  hpBar_ = &Add<engine::ui::Bar>("HpBar");
  hpBar_->FillColor = engine::Color{0.78f, 0.22f, 0.18f, 1};
  place(*hpBar_, kPad + 78.0f, 16.0f);
  hpText_ = &AddLabel(*this, "HpText", 22.0f);
  place(*hpText_, kPad + 96.0f, 36.0f);
  mpBar_ = &Add<engine::ui::Bar>("MpBar");
  mpBar_->FillColor = engine::Color{0.22f, 0.45f, 0.8f, 1};
  place(*mpBar_, kPad + 136.0f, 16.0f);
  mpText_ = &AddLabel(*this, "MpText", 22.0f);
  place(*mpText_, kPad + 154.0f, 36.0f);

  auto& buffs = Add<UIBattleBuff>();
  buffs.AnchorMinX = 0.0f;
  buffs.AnchorMaxX = 1.0f;
  buffs.AnchorMinY = buffs.AnchorMaxY = 0.0f;
  buffs.PivotY = 0.0f;
  buffs.X = kPad / 2;
  // The anchors span the panel's width and this value is added to that span: 380 - 36 = 344.
  buffs.Width = -kPad * 2;
  buffs.Y = kPad;
  buffs.Height = 2 * UIBattleBuff::IconHeight;
  buffs_ = &buffs;

  auto& content = Add<engine::ui::Widget>("DemageContent");
  content.AnchorMinX = content.AnchorMaxX = 0.0f;
  content.AnchorMinY = content.AnchorMaxY = 1.0f;
  // Just above the panel, where nothing covers the numbers as they rise.
  content.X = kPad + kPortrait / 2 + 40.0f;
  content.Y = 20.0f;
  demageContent_ = &content;

  crit_ = &AddLabel(*this, "Crit", 40.0f);
  crit_->SetText("暴击！");
  crit_->TextColor = engine::Color{0.95f, 0.55f, 0.05f, 1};
  crit_->AnchorMinX = crit_->AnchorMaxX = 0.0f;
  crit_->AnchorMinY = crit_->AnchorMaxY = 1.0f;
  crit_->X = kPad + kPortrait / 2;
  crit_->Y = 20.0f;
  crit_->Width = 200.0f;
  crit_->Height = 50.0f;
  crit_->Horizontal = engine::ui::HAlign::Center;
  crit_->SetActive(false);
  dodge_ = &AddLabel(*this, "Dodge", 40.0f);
  dodge_->SetText("闪避");
  dodge_->TextColor = engine::Color{0.2f, 0.55f, 0.85f, 1};
  dodge_->AnchorMinX = dodge_->AnchorMaxX = 0.0f;
  dodge_->AnchorMinY = dodge_->AnchorMaxY = 1.0f;
  dodge_->X = kPad + kPortrait / 2 + 150.0f;
  dodge_->Y = 20.0f;
  dodge_->Width = 160.0f;
  dodge_->Height = 50.0f;
  dodge_->Horizontal = engine::ui::HAlign::Center;
  dodge_->SetActive(false);

  auto& caption = Add<engine::ui::Panel>("SkillName");
  caption.AnchorMinX = caption.AnchorMaxX = 0.5f;
  caption.AnchorMinY = caption.AnchorMaxY = 1.0f;
  caption.Y = 44.0f;
  caption.Width = 300.0f;
  caption.Height = 64.0f;
  // Half the height of 64, so the caption's ends are fully round.
  caption.Radius = 32.0f;
  caption.Fill = Theme::Ink();
  caption.RaycastTarget = false;
  auto& captionText = AddLabel(caption, "SkillNameText", 32.0f);
  captionText.AnchorMinX = captionText.AnchorMinY = 0.0f;
  captionText.AnchorMaxX = captionText.AnchorMaxY = 1.0f;
  captionText.Horizontal = engine::ui::HAlign::Center;
  captionText.TextColor = Theme::Gold();
  caption.SetActive(false);
  skillName_ = &caption;
  skillNameText_ = &captionText;
}

// Looks the unit up by using the ListId as an index into the battle's Units. Gives null before
// UIInit (-1), without a battle, or when the current battle has fewer units. The pointer goes into
// the vector, so callers use it at once and do not store it.
const BattleUnit* UIBattleUnit::Unit() const {
  BattleData* bd = BattleData::Instance;
  if (!bd || listId_ < 0 || listId_ >= static_cast<int>(bd->Units.size())) return nullptr;
  return &bd->Units[static_cast<std::size_t>(listId_)];
}

// Binds the card to a unit and clears what an earlier one left behind. listId_ has to be set
// first, because UpdateState and UpdateBuffs at the end find the unit through it.
void UIBattleUnit::UIInit(const BattleUnit& unit) {
  listId_ = unit.ListId;
  buffs_->Init(unit.ListId);
  const NpcData& n = unit.Unit;
  name_->SetText(n.Name);
  level_->SetText("Lv." + std::to_string(n.GetLevel()));
  // Both bars start full, while the numbers below already show the unit's values; BattleUpdate
  // sets the bars to the real shares.
  hpBar_->SetValue(1.0f);
  mpBar_->SetValue(1.0f);
  hpText_->SetText("生命 " + BattleText::TwoDecimals(std::max(0.0f, n.GetHp())));
  mpText_->SetText("内力 " + BattleText::TwoDecimals(std::max(0.0f, n.GetMp())));
  // The side is checked as well as the Id, so a unit of another Kind does not get the player's
  // portrait even if its Id is equal.
  const bool player = unit.Kind == 0 && IsThePlayer(n);
  portrait_->SetEnemy(unit.Kind == 1);
  portrait_->SetNpc(n.Name, player, PlayerPortraitId());
  frame_->BorderColor = ColorBuffer::GetQualityColor(n.Quality);
  deadIcon_->SetActive(false);
  crit_->SetActive(false);
  dodge_->SetActive(false);
  skillName_->SetActive(false);
  // The labels live in the widget tree and the list just points to them, so they are destroyed
  // before the list is emptied.
  for (Floating& f : floating_)
    f.Label->Destroy();
  floating_.clear();
  // The caption timers need no reset: running out merely hides a caption again, and showing one
  // sets its timer anew.
  flashAge_ = moveAge_ = -1;
  holder_->Y = -kPad;
  flash_->Fill.A = 0;
  UpdateState();
  UpdateBuffs();
}

// Without a unit the frame falls back to the idle colour.
void UIBattleUnit::UpdateState() {
  const BattleUnit* u = Unit();
  const bool acting =
      u && (u->UnitState == BattleUnitState::CHOOSED || u->UnitState == BattleUnitState::ACTIONING);
  frame_->Fill = acting ? ActingFrame : IdleFrame;
}

// Numbers below zero are written as 0. When no unit is found, the card keeps what it last showed.
void UIBattleUnit::BattleUpdate() {
  const BattleUnit* u = Unit();
  if (!u) return;
  const NpcData& n = u->Unit;
  hpBar_->SetValue(Share(n.GetHp(), n.MaxHp));
  mpBar_->SetValue(Share(n.GetMp(), n.MaxMp));
  hpText_->SetText("生命 " + BattleText::TwoDecimals(std::max(0.0f, n.GetHp())));
  mpText_->SetText("内力 " + BattleText::TwoDecimals(std::max(0.0f, n.GetMp())));
}

void UIBattleUnit::UpdateBuffs() {
  if (const BattleUnit* u = Unit()) buffs_->Refresh(*u);
}

// Adds a number at the bottom of its path; OnUpdate raises, fades and removes it. The offset is
// taken before the label joins the list, so with 0, 1, 2 and 3 numbers in flight the new one
// stands at -30, 0, 30 and -30.
void UIBattleUnit::AddFloating(const std::string& text, engine::Color color) {
  auto& label = AddLabel(*demageContent_, "Demage", 52.0f);
  label.SetText(text);
  label.TextColor = color;
  label.Horizontal = engine::ui::HAlign::Center;
  label.Width = 300.0f;
  label.Height = 70.0f;
  // Numbers that come together stand apart.
  label.X = static_cast<float>(floating_.size() % 3) * 30.0f - 30.0f;
  floating_.push_back(Floating{&label, 0});
}

// `seconds` is the time for one way, so the whole movement takes twice as long. A new call
// replaces a running movement and starts again from the rest position.
void UIBattleUnit::Move(float offset, float seconds) {
  moveTo_ = offset;
  moveHalf_ = seconds;
  moveAge_ = 0;
}

// Turns one battle event into what the card shows; an unknown Kind changes nothing. Life and inner
// force themselves are not touched here, as BattleUpdate reads them from the unit.
void UIBattleUnit::ReceiveDemage(const EventDemageDto& dto) {
  if (dto.Kind == "Hp") {
    AddFloating(BattleText::DemageText(dto.Num), BattleText::IsLoss(dto.Num) ? kLoss : kGain);
    // Healing gets its floating number but neither flash nor push.
    if (dto.Num < 0) {
      flashAge_ = 0;
      // The push has to fit into the engine's wait between actions: a wait of 1.0 gives 1.0 * 0.5
      // - 0.1 = 0.4 seconds each way. Waits of 0.2 or less, such as the fallback 0.075, come out
      // at 0 and the portrait stays in place.
      const float wait = BattleData::Instance ? BattleData::Instance->WaitActionTime : 0.075f;
      const float half = wait * 0.5f - 0.1f;
      Move(InversePos ? MoveDistance : -MoveDistance, half > 0 ? half : 0);
    }
  } else if (dto.Kind == "Crit") {
    crit_->SetActive(true);
    // The critical caption stays for the whole wait, but for 0.4 seconds at least.
    critLeft_ = std::max(0.4f, BattleData::Instance ? BattleData::Instance->WaitActionTime : 0.4f);
  } else if (dto.Kind == "Dodge") {
    dodge_->SetActive(true);
    dodgeLeft_ = 0.4f;
  } else if (dto.Kind == "Die") {
    deadIcon_->SetActive(true);
  } else if (dto.Kind == "Live") {
    deadIcon_->SetActive(false);
  }
}

// The lunge goes the opposite way to the push of a hit. At 0.08 seconds each way it is over after
// 0.16, before the caption goes at 0.3.
void UIBattleUnit::ShowSkill(const std::string& skill) {
  skillNameText_->SetText(skill);
  skillName_->SetActive(true);
  captionLeft_ = CaptionSeconds;
  Move(InversePos ? -MoveDistance : MoveDistance, 0.08f);
}

void UIBattleUnit::PlayReceiveEffect(int family) {
  static const char* kNames[] = {"技能拳掌通用", "技能刀剑通用", "技能远程通用",
                                 "技能棍棒通用", "技能暗器通用", "技能内功通用"};
  // Keeps the index inside the six names; -1 or 6 plays nothing.
  if (family < 0 || family > 5) return;
  // Measured at the moment of the call, so the effect starts from wherever the moving portrait is
  // just then.
  const engine::ui::Rect r = engine::ui::CanvasRect(*portraitButton_);
  // The effect layer spans the canvas with its origin at the centre: canvas points are local.
  EffectMgr::CreateEffect(kNames[family], r.CentreX(), r.CentreY(), !InversePos);
}

// The text is put together when the portrait is pressed and shows the unit as it is at that
// moment.
void UIBattleUnit::ViewDetail() {
  const BattleUnit* u = Unit();
  if (!u) return;
  MessageHelper::ShowConfirm(
      BattleText::UnitDetail(*u), [] {}, "战斗信息");
}

void UIBattleUnit::OnUpdate(float dt) {
  // The first test keeps an idle timer from counting on, so a caption is hidden once, in the frame
  // where its time crosses zero.
  if (critLeft_ > 0 && (critLeft_ -= dt) <= 0) crit_->SetActive(false);
  if (dodgeLeft_ > 0 && (dodgeLeft_ -= dt) <= 0) dodge_->SetActive(false);
  if (captionLeft_ > 0 && (captionLeft_ -= dt) <= 0) skillName_->SetActive(false);
  if (flashAge_ >= 0) {
    flashAge_ += dt;
    const float t = flashAge_ / FlashSeconds;
    // Up to alpha 0.6 in the first 0.15 seconds and down again in the next: t = 0.5 gives 0.3, t =
    // 1 gives 0.6, t = 1.5 gives 0.3 again.
    flash_->Fill.A = t < 1 ? 0.6f * t : t < 2 ? 0.6f * (2 - t) : 0.0f;
    if (t >= 2) flashAge_ = -1;
  }
  if (moveAge_ >= 0) {
    moveAge_ += dt;
    float offset = 0;
    // Out and back in a straight line: halfway out t = 0.5 gives half of moveTo_, and so does t =
    // 1.5 on the way back. At the end, or with a half time of 0, the offset stays 0 and the holder
    // lands exactly on its rest position.
    if (moveHalf_ > 0 && moveAge_ < 2 * moveHalf_) {
      const float t = moveAge_ / moveHalf_;
      offset = moveTo_ * (t < 1 ? t : 2 - t);
    } else {
      moveAge_ = -1;
    }
    holder_->Y = -kPad + offset;
  }
  for (std::size_t i = 0; i < floating_.size();) {
    Floating& f = floating_[i];
    f.Age += dt;
    if (f.Age >= FloatSeconds) {
      f.Label->Destroy();
      // Erasing shifts the next entry into place i, so the index is not advanced, and `f` must not
      // be used after this.
      floating_.erase(floating_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const float t = f.Age / FloatSeconds;
    f.Label->Y = 70.0f * t;
    // Fully opaque for the first 60 percent of the way, then fading evenly: t = 0.8 gives 1 - 0.2
    // / 0.4 = 0.5.
    f.Label->Opacity = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
    ++i;
  }
}

std::string UIBattleUnit::NameText() const {
  return name_->Text();
}
std::string UIBattleUnit::HpText() const {
  return hpText_->Text();
}
std::string UIBattleUnit::MpText() const {
  return mpText_->Text();
}
float UIBattleUnit::HpValue() const {
  return hpBar_->Value();
}
float UIBattleUnit::MpValue() const {
  return mpBar_->Value();
}
bool UIBattleUnit::DeadShown() const {
  return deadIcon_->ActiveSelf();
}
bool UIBattleUnit::CritShown() const {
  return crit_->ActiveSelf();
}
bool UIBattleUnit::DodgeShown() const {
  return dodge_->ActiveSelf();
}
// Hiding the caption leaves its text in the label, so the answer depends on whether the caption is
// active.
std::string UIBattleUnit::SkillCaption() const {
  return skillName_->ActiveSelf() ? skillNameText_->Text() : std::string();
}
// Oldest first, since new numbers are appended and removal keeps the order.
std::vector<std::string> UIBattleUnit::FloatingTexts() const {
  std::vector<std::string> texts;
  for (const Floating& f : floating_)
    texts.push_back(f.Label->Text());
  return texts;
}
// The fill tells acting from idle; the border carries the colour of the unit's quality.
engine::Color UIBattleUnit::FrameColor() const {
  return frame_->Fill;
}

}  // namespace tolvarin
