#pragma once

#include <string>
#include <vector>

#include "engine/app/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Bar;
class Button;
class Label;
class Panel;
}  // namespace engine::ui

namespace tolvarin {

class IconView;
class UIBattleBuff;
struct BattleUnit;
struct EventDemageDto;

// One unit's panel on the battle screen: portrait (the content's picture or the painted
// medallion) in a frame that lights up while the unit acts, name and level, life and inner-force
// bars with their numbers, the state icons, floating numbers, the critical and dodge captions,
// the skill caption and the dead mark. The unit is read from the engine by its ListId, so the
// panel never holds on to a unit of an earlier battle.
class UIBattleUnit : public engine::ui::Widget {
 public:
  static constexpr float PanelWidth = 380.0f;
  static constexpr float PanelHeight = 330.0f;
  static constexpr float FloatSeconds = 0.9f;
  static constexpr float CaptionSeconds = 0.3f;
  static constexpr float FlashSeconds = 0.15f;
  static constexpr float MoveDistance = 36.0f;
  static inline const engine::Color ActingFrame{0.0f, 0.7471f, 1.0f, 1.0f};
  static inline const engine::Color IdleFrame{0.8352f, 0.5254f, 0.3176f, 1.0f};

  // inversePos: the side facing the other way (its attack moves down, its hits push up).
  UIBattleUnit(std::string name, bool inversePos);

  void UIInit(const BattleUnit& unit);
  void UpdateState();
  void BattleUpdate();
  void ReceiveDemage(const EventDemageDto& dto);
  void ShowSkill(const std::string& skill);
  // The hit effect of the giver's skill family (0 … 5), at this panel.
  void PlayReceiveEffect(int family);
  void UpdateBuffs();
  void ViewDetail();

  int ListId() const { return listId_; }
  bool InversePos = false;

  // What the panel shows, for tests and tools.
  std::string NameText() const;
  std::string HpText() const;
  std::string MpText() const;
  float HpValue() const;
  float MpValue() const;
  bool DeadShown() const;
  bool CritShown() const;
  bool DodgeShown() const;
  std::string SkillCaption() const;  // empty while hidden
  std::vector<std::string> FloatingTexts() const;
  engine::Color FrameColor() const;
  const UIBattleBuff& Buffs() const { return *buffs_; }
  const IconView& Portrait() const { return *portrait_; }
  engine::ui::Button& PortraitButton() const { return *portraitButton_; }

 protected:
  void OnUpdate(float dt) override;

 private:
  const BattleUnit* Unit() const;
  void AddFloating(const std::string& text, engine::Color color);
  void Move(float offset, float seconds);

  int listId_ = -1;
  engine::ui::Panel* frame_ = nullptr;
  engine::ui::Widget* holder_ = nullptr;  // moves the portrait
  IconView* portrait_ = nullptr;
  engine::ui::Panel* flash_ = nullptr;
  engine::ui::Button* portraitButton_ = nullptr;
  engine::ui::Label* name_ = nullptr;
  engine::ui::Label* level_ = nullptr;
  engine::ui::Bar* hpBar_ = nullptr;
  engine::ui::Label* hpText_ = nullptr;
  engine::ui::Bar* mpBar_ = nullptr;
  engine::ui::Label* mpText_ = nullptr;
  engine::ui::Widget* demageContent_ = nullptr;
  engine::ui::Label* crit_ = nullptr;
  engine::ui::Label* dodge_ = nullptr;
  engine::ui::Panel* skillName_ = nullptr;
  engine::ui::Label* skillNameText_ = nullptr;
  engine::ui::Panel* deadIcon_ = nullptr;
  UIBattleBuff* buffs_ = nullptr;

  float critLeft_ = 0;
  float dodgeLeft_ = 0;
  float captionLeft_ = 0;
  float flashAge_ = -1;
  // The portrait's movement: out to `moveTo_` and back, `moveHalf_` seconds each way.
  float moveTo_ = 0;
  float moveHalf_ = 0;
  float moveAge_ = -1;
  struct Floating {
    engine::ui::Label* Label;
    float Age;
  };
  std::vector<Floating> floating_;
};

}  // namespace tolvarin
