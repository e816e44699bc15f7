/*
 * Introduces a character with a scroll that unrolls and gives way to a panel with portrait, name
 * and description. The constructor builds the nodes once; UIInit fills them and restarts the
 * clock, OnUpdate advances elapsed_, and Place sets the nodes for that moment. Place works from
 * the total time, not from the previous frame, apart from the switch to the panel that revealed_
 * guards. When the time is up waitAnim is cleared, and from then on a click closes the panel and
 * starts the conversation named in callStr.
 */
#include "game/ui/title/UICharacterIntro.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/ConversationStarter.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/ui/common/LabelRef.h"
#include "game/ui/icons/IconView.h"

namespace tolvarin {
namespace {

using engine::Color;
using engine::ui::Theme;

// With the anchors on the parent's opposite corners, zero offsets and sizes make the node fill the
// parent.
void Stretch(engine::Node& node) {
  node.AnchorMinX = node.AnchorMinY = 0.0f;
  node.AnchorMaxX = node.AnchorMaxY = 1.0f;
  node.X = node.Y = node.Width = node.Height = 0.0f;
}

engine::ui::Panel& Plain(engine::Node& parent, const char* name, Color fill, float w, float h) {
  auto& panel = parent.Add<engine::ui::Panel>(name);
  panel.Fill = fill;
  panel.Border = false;
  panel.Shadow = false;
  // These panels are drawn over the click mask, so they must let clicks through for the mask to
  // close the introduction.
  panel.RaycastTarget = false;
  panel.Width = w;
  panel.Height = h;
  return panel;
}

engine::ui::Label& Text(engine::Node& parent, const char* name, float size, Color colour) {
  auto& label = parent.Add<engine::ui::Label>(name);
  label.FontSize = size;
  label.TextColor = colour;
  label.Horizontal = engine::ui::HAlign::Center;
  label.Vertical = engine::ui::VAlign::Middle;
  return label;
}

// Limiting t lets Place pass times beyond the end of a phase and get the phase's final value.
float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

constexpr Color kScrollPaper{0.93f, 0.87f, 0.72f, 1.0f};
constexpr Color kRollerWood{0.42f, 0.24f, 0.14f, 1.0f};

// Half the mask plus half a roller puts the roller's inner edge exactly on the mask's edge.
// RollerEnd does the same for the unrolled width.
constexpr float RollerStart() {
  return UICharacterIntro::MaskStartWidth / 2 + UICharacterIntro::RollerWidth / 2;
}
constexpr float RollerEnd() {
  return UICharacterIntro::MaskEndWidth / 2 + UICharacterIntro::RollerWidth / 2;
}

}  // namespace

UICharacterIntro::UICharacterIntro() : Widget(TemplateName) {
  Stretch(*this);
  auto& dim = Plain(*this, "Dim", Color{0.0f, 0.0f, 0.0f, 0.7f}, 0, 0);
  Stretch(dim);
  dim.Radius = 0.0f;
  dim_ = dim.Ref();
  // The mask takes every click on the canvas, so nothing under the panel is reached.
  auto& mask = Add<engine::ui::Button>("Mask", "");
  Stretch(mask);
  mask.SetLabelShown(false);
  mask.Opacity = 0.0f;
  mask.PlaysClickClip = false;
  mask.AddListener([this] { Close(); });
  mask_ = mask.Ref();

  auto& content = Add<engine::ui::Widget>("Content");
  content.Width = MaskFinalWidth + 2 * RollerWidth;
  content.Height = MaskHeight + 80.0f;
  content_ = content.Ref();
  auto& scroll = content.Add<engine::ui::Widget>("Scroll");
  Stretch(scroll);
  scroll_ = scroll.Ref();
  auto& scrollMask = scroll.Add<engine::ui::Widget>("ScrollMask");
  scrollMask.Width = MaskStartWidth;
  scrollMask.Height = MaskHeight;
  // The paper has its full width from the start and the clip hides what lies outside the mask.
  // Unrolling therefore widens the mask and never stretches the paper or its frame.
  scrollMask.Clip = true;
  scrollMask_ = scrollMask.Ref();
  auto& paper = Plain(scrollMask, "Paper", kScrollPaper, MaskEndWidth, MaskHeight);
  paper.Radius = 0.0f;
  // A painted border of ink a little inside the paper's edge.
  auto& frame = Plain(paper, "Frame", Theme::WithAlpha(Theme::Ink(), 0.0f), MaskEndWidth - 80.0f,
                      MaskHeight - 80.0f);
  frame.Border = true;
  frame.Radius = 4.0f;
  for (int side : {-1, 1}) {
    auto& roller =
        Plain(scroll, side < 0 ? "LeftRoller" : "RightRoller", kRollerWood, RollerWidth, 1100.0f);
    roller.Radius = RollerWidth / 2;
    roller.Shadow = true;
    // The side, -1 or 1, mirrors the position, so both rollers start equally far from the centre.
    roller.X = static_cast<float>(side) * RollerStart();
    auto& knobTop = Plain(roller, "KnobTop", Theme::Gold(), RollerWidth * 0.7f, 40.0f);
    knobTop.AnchorMinY = knobTop.AnchorMaxY = 1.0f;
    knobTop.Radius = 12.0f;
    auto& knobBottom = Plain(roller, "KnobBottom", Theme::Gold(), RollerWidth * 0.7f, 40.0f);
    knobBottom.AnchorMinY = knobBottom.AnchorMaxY = 0.0f;
    knobBottom.Radius = 12.0f;
    (side < 0 ? left_ : right_) = roller.Ref();
  }
  auto& title = Text(content, "Title", Theme::TitleSize * 2.0f, Theme::Ink());
  title.SetText(TitleText);
  title.Width = 1200.0f;
  title.Height = 200.0f;
  title_ = title.Ref();

  auto& panel = Plain(*this, "IntroPanel", Theme::Paper(), 1500.0f, 860.0f);
  panel.Border = true;
  panel.Shadow = true;
  panel.Radius = Theme::PanelRadius;
  auto& portrait = panel.Add<IconView>("Portrait");
  portrait.AnchorMinX = portrait.AnchorMaxX = 0.0f;
  portrait.PivotX = 0.0f;
  portrait.X = 90.0f;
  portrait.Width = portrait.Height = 480.0f;
  portrait_ = portrait.Ref();
  auto& name = Text(panel, "Name", Theme::TitleSize * 1.2f, Theme::Vermilion());
  name.AnchorMinX = name.AnchorMaxX = 0.0f;
  name.AnchorMinY = name.AnchorMaxY = 1.0f;
  name.PivotX = 0.0f;
  name.PivotY = 1.0f;
  name.X = 660.0f;
  name.Y = -90.0f;
  name.Width = 760.0f;
  name.Height = 110.0f;
  name.Horizontal = engine::ui::HAlign::Left;
  name_ = name.Ref();
  auto& description = Text(panel, "Description", Theme::BodySize * 1.1f, Theme::Ink());
  description.AnchorMinX = description.AnchorMaxX = 0.0f;
  description.AnchorMinY = description.AnchorMaxY = 1.0f;
  description.PivotX = 0.0f;
  description.PivotY = 1.0f;
  description.X = 660.0f;
  description.Y = -230.0f;
  description.Width = 760.0f;
  description.Height = 540.0f;
  description.Horizontal = engine::ui::HAlign::Left;
  description.Vertical = engine::ui::VAlign::Top;
  // Long text in a fixed card: the font follows the text size, the box stays.
  description.ScalesBox = false;
  description_ = description.Ref();
  panel_ = panel.Ref();
  // Hidden until Place reveals it, when the scroll has finished.
  panel.SetActive(false);
}

void UICharacterIntro::UIInit(const std::string& name, const std::string& call) {
  if (auto* dim = dynamic_cast<engine::ui::Panel*>(dim_.Get())) {
    // An earlier showing ended with a white backdrop, so the dark one is put back.
    dim->Fill = Color{0.0f, 0.0f, 0.0f, 0.7f};
  }
  if (title_) title_->SetActive(false);
  callStr = call;
  SetTextOf(name_, name);
  const NpcData* npc = NpcMgr::GetRtNpc(name);
  // A person who is not found gets an empty description, so the text of an earlier showing does
  // not remain.
  SetTextOf(description_, npc ? npc->Description : std::string());
  if (auto* portrait = dynamic_cast<IconView*>(portrait_.Get())) portrait->SetNpc(name, false, 0);
  if (panel_) panel_->SetActive(false);
  // The scroll animation, from its start.
  if (scroll_) scroll_->SetActive(true);
  for (engine::NodeRef* roller : {&left_, &right_}) {
    // Place switches the rollers off at the end of each showing, and turning on their parent alone
    // would not bring them back.
    if (*roller) (*roller)->SetActive(true);
  }
  // Blocks Close until the animation has run through.
  waitAnim = true;
  leftFinished = rightFinished = false;
  revealed_ = false;
  elapsed_ = 0.0f;
  // Setting the first pose now keeps the end state of an earlier showing from appearing until the
  // next update.
  Place(0.0f);
}

void UICharacterIntro::Place(float t) {
  engine::Node* content = content_.Get();
  engine::Node* mask = scrollMask_.Get();
  engine::Node* left = left_.Get();
  engine::Node* right = right_.Get();
  if (!content || !mask || !left || !right) return;
  // The four times are running totals: the pulses, then the turn, then the unrolling, then a pause
  // before the panel. Lengthening one phase moves the later ones along with it.
  const float pulses = PulseSeconds * Pulses;
  const float turned = pulses + TurnSeconds;
  const float unrolled = turned + UnrollSeconds;
  const float revealAt = unrolled + PauseSeconds;
  // Three swings between 0.7 and full size, ending full.
  float scale = 1.0f;
  if (t < pulses) {
    const float p = t / PulseSeconds;
    // Even swings grow and odd ones shrink. At p = 1.25 the swing is 1 and the share 0.25, so with
    // a start scale of 0.7 the size is 1 - 0.3 * 0.25 = 0.925.
    const int swing = static_cast<int>(p);
    const float share = p - static_cast<float>(swing);
    scale = swing % 2 == 0 ? Lerp(StartScale, 1.0f, share) : Lerp(1.0f, StartScale, share);
  }
  content->ScaleX = content->ScaleY = scale;
  // The tilt holds through the pulses and then goes to zero; afterwards Lerp's limit keeps it
  // there.
  content->Rotation = t < pulses ? StartTilt : Lerp(StartTilt, 0.0f, (t - pulses) / TurnSeconds);
  if (t < turned) {
    mask->Width = MaskStartWidth;
    left->X = -RollerStart();
    right->X = RollerStart();
  } else if (t < revealAt) {
    // Runs from 0 to 1 while unrolling and goes above 1 in the pause, where Lerp holds the scroll
    // fully open.
    const float u = (t - turned) / UnrollSeconds;
    if (title_) title_->SetActive(true);
    mask->Width = Lerp(MaskStartWidth, MaskEndWidth, u);
    // The rollers use the same u as the mask width, so they stay on its edges all the way.
    left->X = -Lerp(RollerStart(), RollerEnd(), u);
    right->X = Lerp(RollerStart(), RollerEnd(), u);
    if (u >= 1.0f) leftFinished = rightFinished = true;
  }
  if (t < revealAt) return;
  // Set here as well because one long frame can jump over the branch above before it has marked
  // the rollers as finished.
  leftFinished = rightFinished = true;
  // Runs once per showing, until UIInit clears the flag. The later frames only change the panel's
  // opacity and the end state.
  if (!revealed_) {
    revealed_ = true;
    if (title_) title_->SetActive(false);
    if (scroll_) scroll_->SetActive(false);
    if (panel_) panel_->SetActive(true);
    if (auto* dim = dynamic_cast<engine::ui::Panel*>(dim_.Get())) {
      dim->Fill = Color{1.0f, 1.0f, 1.0f, 0.9f};
    }
  }
  // The fade counts from the reveal, so the panel starts out transparent when the frame lands
  // exactly on that moment.
  if (panel_) panel_->Opacity = Lerp(0.0f, 1.0f, (t - revealAt) / PanelFadeSeconds);
  if (leftFinished && rightFinished) {
    mask->Width = MaskFinalWidth;
    left->SetActive(false);
    right->SetActive(false);
  }
  if (t >= revealAt + SettleSeconds) {
    waitAnim = false;
    // A negative time is the mark for a stopped clock; OnUpdate then returns at once until UIInit
    // sets it to zero.
    elapsed_ = -1.0f;
  }
}

void UICharacterIntro::OnUpdate(float dt) {
  if (elapsed_ < 0.0f) return;
  elapsed_ += dt;
  Place(elapsed_);
}

void UICharacterIntro::Close() {
  if (waitAnim) return;
  // Hidden before the conversation starts, so that a conversation which shows the introduction
  // again is not undone by this close.
  SetActive(false);
  if (callStr.empty()) return;
  if (ConversationStarter::HasCurrent()) ConversationStarter::Current().StartConversation(callStr);
}

std::string UICharacterIntro::NameText() const {
  return TextOf(name_);
}
std::string UICharacterIntro::DescriptionText() const {
  return TextOf(description_);
}
bool UICharacterIntro::ScrollShown() const {
  return scroll_ && scroll_->ActiveSelf();
}
bool UICharacterIntro::PanelShown() const {
  return panel_ && panel_->ActiveSelf();
}
bool UICharacterIntro::TitleShown() const {
  return title_ && title_->ActiveSelf();
}
float UICharacterIntro::MaskWidth() const {
  return scrollMask_ ? scrollMask_->Width : 0.0f;
}
float UICharacterIntro::ContentTilt() const {
  return content_ ? content_->Rotation : 0.0f;
}
float UICharacterIntro::ContentScale() const {
  // Place gives both axes the same scale, so one of them stands for the whole; without the node
  // the answer is 0.
  return content_ ? content_->ScaleX : 0.0f;
}

}  // namespace tolvarin
