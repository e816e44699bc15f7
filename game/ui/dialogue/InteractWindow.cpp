/*
 * Shows one scene entry and runs the actions offered for it. The constructor builds every button
 * once; UIInit copies the entry, fills the texts and picture and shows just the buttons that fit
 * its type. The actions work from the name in that copy and look the person or object up again
 * when pressed, so they stop quietly if it is gone. Talking, using and fighting close this window
 * before they start what follows, while looking and giving leave it open.
 */
#include "game/ui/dialogue/InteractWindow.h"

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/GamePresenter.h"
#include "game/base/MessageHelper.h"
#include "game/battle/BattleData.h"
#include "game/characters/MyHelper.h"
#include "game/characters/NpcData.h"
#include "game/characters/NpcMgr.h"
#include "game/dialogue/DialogueDisplay.h"
#include "game/dialogue/Interaction.h"
#include "game/dialogue/TalkEntries.h"
#include "game/items/InventoryMgr.h"
#include "game/items/ItemBase.h"
#include "game/session/GameMgr.h"
#include "game/ui/UIMgr.h"
#include "game/ui/common/DialogLook.h"
#include "game/ui/dialogue/UITalkPanel.h"
#include "game/ui/icons/IconView.h"
#include "game/ui/steal/StealWindow.h"
#include "game/world/SceneObjectData.h"
#include "game/world/UseSceneObject.h"
#include "game/world/WorldMgr.h"

namespace tolvarin {

using engine::ui::Theme;

namespace {

constexpr float kHeight = 640.0f;
constexpr float kPicture = 420.0f;
constexpr float kPad = 60.0f;
const char* const kButtons[] = {"对话", "查看", "赠送", "战斗", "暗取", "互动", "使用"};

void OpenTalk(const NpcData& person, bool isObject) {
  UIMgr::OpenWnd(UITalkPanel::WndName);
  if (auto* panel = UIMgr::GetWnd<UITalkPanel>()) panel->UIInit(person, isObject);
}

}  // namespace

InteractWindow::InteractWindow() : BaseWindow(WndName) {
  windowType = WindowType::Normal;
  _clickBackClose = true;
  auto& card = DialogLook::AddCard(*this, ObjectWidth, kHeight);
  auto& picture = card.Add<IconView>("Picture");
  picture.AnchorMinX = picture.AnchorMaxX = 0.0f;
  picture.AnchorMinY = picture.AnchorMaxY = 0.5f;
  picture.PivotX = 0.0f;
  picture.X = kPad;
  picture.Y = 40.0f;
  picture.Width = picture.Height = kPicture;
  picture_ = &picture;

  auto addText = [&](const char* name, float size, float y, float height) -> engine::ui::Label& {
    auto& label = card.Add<engine::ui::Label>(name);
    label.AnchorMinX = 0.0f;
    label.AnchorMaxX = 1.0f;
    label.AnchorMinY = label.AnchorMaxY = 1.0f;
    label.PivotY = 1.0f;
    // Places the text right of the picture with kPad on each side. On a 1600 wide card the label
    // is 1600 - 600 = 1000 wide and its centre moves 240 to the right, so it runs from 540 (60 +
    // 420 + 60) to 1540.
    label.X = (kPicture + kPad) / 2.0f;
    label.Width = -(kPicture + kPad * 3);
    label.Y = y;
    label.Height = height;
    label.FontSize = size;
    label.TextColor = Theme::Ink();
    // Beside the picture: a larger text size grows the font inside the box, not over the picture.
    label.ScalesBox = false;
    label.BestFit = true;
    label.MaxFontSize = static_cast<int>(size);
    label.MinFontSize = 16;
    return label;
  };
  name_ = &addText("Name", Theme::TitleSize, -kPad, 80.0f);
  name_->Wrap = false;
  kind_ = &addText("Kind", Theme::CaptionSize, -kPad - 84.0f, 50.0f);
  kind_->TextColor = Theme::Vermilion();
  description_ = &addText("Description", Theme::BodySize, -kPad - 140.0f, 260.0f);

  row_ = &DialogLook::AddButtonRow(card);
  for (const char* name : kButtons) {
    engine::ui::Button& button = DialogLook::AddButton(*row_, name, name);
    button.Width = 220.0f;
    // The caption is also the key: the listeners below and UIInit find buttons by these exact
    // strings, so a caption changed in one place must change in the others.
    buttons_[name] = &button;
  }
  buttons_["对话"]->AddListener([this] { Talk(); });
  buttons_["查看"]->AddListener([this] { Look(); });
  buttons_["赠送"]->AddListener([this] { Gift(); });
  buttons_["战斗"]->AddListener([this] { Fight(); });
  buttons_["暗取"]->AddListener([this] { Steal(); });
  buttons_["互动"]->AddListener([this] { Interact(); });
  buttons_["使用"]->AddListener([this] { Use(); });
  DialogLook::AddCloseButton(*this, [this] { Close(); });
}

// An unknown name gives null and adds no entry to the map; UIInit uses each stored pointer without
// a test.
engine::ui::Button* InteractWindow::ButtonOf(const std::string& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

// Looks the person up afresh on each call instead of keeping a pointer from UIInit. The result is
// null when the entry is not a person or the name is no longer known.
NpcData* InteractWindow::Person() const {
  if (nowInterect.Type != SceneGridType::Npc) return nullptr;
  NpcData* person = NpcMgr::GetRtNpc(nowInterect.Name);
  if (person == nullptr) engine::Log::Debug("InteractWindow: no person " + nowInterect.Name);
  return person;
}

void InteractWindow::UIInit(const SceneGridData& entry) {
  nowInterect = entry;
  kind_->SetText(entry.GetTypeName());
  name_->SetText(entry.Name);
  // Starts from the object width, so a person shown earlier does not leave the window at
  // PersonWidth.
  Width = ObjectWidth;
  std::string description;
  // Hides the whole set first. An entry that is neither person nor object therefore ends up with
  // no action buttons.
  for (auto& [name, button] : buttons_)
    button->SetActive(false);
  if (entry.Type == SceneGridType::Npc) {
    Width = PersonWidth;
    if (const NpcData* person = NpcMgr::GetRtNpc(entry.Name)) {
      description = person->Description;
      // The ObjectId marks an object dressed up as a talk partner, as Interact makes one, so it
      // gets no trade note.
      if (person->Id != TalkEntries::ObjectId) {
        for (const TradeData& trade : GameMgr::RtData().Trades) {
          if (trade.Name == entry.Name) description += "<color=red>(可交易)</color>";
        }
      }
      picture_->SetEnemy(person->IsEnemy);
    }
    picture_->Set(IconKind::Person, entry.Name, -1, "Icons/Npcs/" + entry.Name);
    for (const char* name : {"对话", "查看", "赠送", "战斗", "暗取"})
      buttons_[name]->SetActive(true);
  } else if (entry.Type == SceneGridType::Object) {
    if (const SceneObjectData* obj = WorldMgr::GetInSceneObject(entry.Name)) {
      description = obj->Description;
    }
    picture_->Set(IconKind::Object, entry.Name, -1, "Icons/Objects/" + entry.Name);
    for (const char* name : {"互动", "使用"})
      buttons_[name]->SetActive(true);
  } else {
    picture_->Set(IconKind::Scene, entry.Name, -1, "Icons/Places/" + entry.Name);
  }
  description_->SetText(description);
  // The set of visible buttons has changed, so the row must be arranged again.
  row_->MarkLayoutDirty();
  // A window still closing counts as not open; without the second test, an entry picked at that
  // moment would vanish with it.
  if (!isOpen() || IsClosing()) Open();
}

std::string InteractWindow::NameText() const {
  return name_->Text();
}
std::string InteractWindow::DescriptionText() const {
  return description_->Text();
}

void InteractWindow::Talk() {
  NpcData* person = Person();
  if (person == nullptr) return;
  // A refused talk returns before Close, so the player can still choose another action.
  if (!Interaction::CanTalk(*person)) {
    MessageHelper::ShowInfo(Interaction::TooLowText, 2.0f);
    return;
  }
  Close();
  OpenTalk(*person, false);
}

void InteractWindow::Interact() {
  // The talk panel takes an NpcData, which an object lacks, so a temporary one carries the name
  // and the ObjectId.
  NpcData object;
  object.Name = nowInterect.Name;
  object.Id = TalkEntries::ObjectId;
  Close();
  OpenTalk(object, true);
}

void InteractWindow::Use() {
  // The lookup comes before Close, so a missing object leaves the window up.
  const SceneObjectData* obj = WorldMgr::GetInSceneObject(nowInterect.Name);
  if (obj == nullptr) {
    engine::Log::Debug("InteractWindow: no scene object " + nowInterect.Name);
    return;
  }
  Close();
  UseSceneObject::Use(*obj);
}

void InteractWindow::Look() {
  NpcData* person = Person();
  if (person == nullptr) return;
  // The figures come from the computed totals, not from the person's own record.
  const NpcData total = NpcMgr::GetNpcTotal(*person, true);
  // The cast to int drops the fraction, so 12.9 is shown as 12.
  auto num = [](float v) { return MyHelper::NumText(static_cast<float>(static_cast<int>(v))); };
  std::string text =
      total.Name + "  等级" + std::to_string(total.GetLevel()) + "  好感" +
      std::to_string(total.Feeling) + (total.IsEnemy ? "  <color=red>敌对</color>" : "") + "\n" +
      total.Description + "\n生命:" + num(total.MaxHp) + "  内力:" + num(total.MaxMp) +
      "  攻击:" + num(total.Attack) + "  防御:" + num(total.Defend) + "  速度:" + num(total.Speed);
  GamePresenter::Current().ShowAlert(text);
}

void InteractWindow::Gift() {
  NpcData* person = Person();
  if (person == nullptr) return;
  std::vector<std::string> names;
  for (const std::string& name : InventoryMgr::GetItemsBySubType(ItemSubType::Gift)) {
    // Offers just the gifts in stock; with none, the player gets a message instead of an empty
    // list.
    if (InventoryMgr::GetItemNum(name) > 0) names.push_back(name);
  }
  if (names.empty()) {
    MessageHelper::ShowInfo("背包里没有可以送的礼物", 2.0f);
    return;
  }
  const std::string who = person->Name;
  // The gift is tested before it is taken, so a refused one stays in the bag.
  auto give = [who](const ItemBase* item) {
    NpcData* target = NpcMgr::GetRtNpc(who);
    if (target == nullptr || item == nullptr) return;
    const Interaction::GiftDecision gift = Interaction::DecideGift(*target, *item);
    switch (gift.Outcome) {
      case Interaction::GiftOutcome::NotAGift:
        engine::Log::Debug("gift " + item->Name + ": its 送礼 value is not a whole number");
        MessageHelper::ShowInfo("这件东西不能当作礼物", 2.0f);
        return;
      case Interaction::GiftOutcome::Full:
        MessageHelper::ShowInfo(Interaction::GiftFullText, 2.0f);
        return;
      case Interaction::GiftOutcome::Given:
        InventoryMgr::AddItem(item->Name, -1, true);
        MyHelper::AddFeeling(who, gift.Feeling, true);
        return;
    }
  };
  // The item choice window when there is a screen, the menu only without one.
  auto chosen = [give](int id) {
    // A negative id means no item, so nothing is given.
    if (id < 0) return;
    give(InventoryMgr::GetItem(id));
  };
  // True means the list is up and `chosen` will handle the answer; the menu below must not open as
  // well.
  if (GamePresenter::Current().ShowItemList(names, chosen, false, false, GiftTitle)) return;
  DialogueDisplay* display = DialogueDisplay::TryCurrent();
  if (display == nullptr) return;
  std::vector<std::string> texts;
  for (const std::string& name : names) {
    texts.push_back(name + "*" + std::to_string(InventoryMgr::GetItemNum(name)));
  }
  // The texts are in the same order as `names`, so the index picks the item. The name comes from
  // the list because the text also holds the count, as in "name*3". An index past the end gives
  // nothing.
  display->ShowMenu(texts, [names, give](std::size_t i) {
    if (i >= names.size()) return;
    give(InventoryMgr::GetItem(names[i]));
  });
}

void InteractWindow::Fight() {
  NpcData* person = Person();
  if (person == nullptr) return;
  // The check comes before the cost, so a player who is short pays nothing and the person's
  // feeling does not change.
  if (!MyHelper::CheckTp(1, true)) return;
  MyHelper::AddTp(-1, true);
  // Attacking someone who is not yet an enemy costs 3 feeling.
  if (!person->IsEnemy) MyHelper::AddFeeling(person->Name, -3, true);
  // The lookup and the random range are passed in as functions, so FightSide needs neither manager
  // itself. The side is held by value, ready before the window closes.
  const std::vector<NpcData> side = Interaction::FightSide(
      *person, [](const std::string& name) -> const NpcData* { return NpcMgr::GetRtNpc(name); },
      [](int a, int b) { return engine::Random::Range(a, b); });
  Close();
  if (BattleData* battle = BattleData::Instance) {
    battle->BattleInit(side, BattleTypeEnum::NULL_);
  } else {
    engine::Log::Debug("InteractWindow: no battle engine for a fight against " + person->Name);
  }
}

void InteractWindow::Steal() {
  if (NpcData* person = Person()) StealWindow::Show(*person);
}

}  // namespace tolvarin
