/*
 * Plays a craft as a list of timed events. Start checks everything before it changes any state,
 * then queues one Take per material, MakeProduct and the closing End. Step and Finish move
 * elapsed_ forward, and RunDue runs whatever is due, in list order. The events capture this, so
 * the object must stay at its address while a run is going.
 */
#include "game/activities/MixCraft.h"

#include "engine/base/Log.h"
#include "game/base/MessageHelper.h"
#include "game/items/EquipQualityDatabase.h"
#include "game/items/InventoryMgr.h"

namespace tolvarin {
namespace {

// Float sums of the steps land a hair off their marks; a step this close counts as reached.
constexpr float kSlack = 1e-4f;

}  // namespace

const MixCraft::Timing& MixCraft::TimingOf(MixKind kind) {
  return kind == MixKind::Make ? MakeTiming : CookTiming;
}

// Each material, the last included, is followed by a full MaterialWait. Making with 3 materials
// takes them at 0, 0.35 and 0.7 s, hands over the product at 3 x 0.35 + 0.35 = 1.4 s and ends at
// 1.9 s.
float MixCraft::ProductTime(MixKind kind, std::size_t materials) {
  const Timing& t = TimingOf(kind);
  return static_cast<float>(materials) * t.MaterialWait + t.BeforeProduct;
}

float MixCraft::TotalTime(MixKind kind, std::size_t materials) {
  return ProductTime(kind, materials) + TimingOf(kind).AfterProduct;
}

bool MixCraft::Start(MixKind kind, const MixData& recipe, const std::string& maker) {
  if (running_) return false;
  if (!MixManager::HasMaterials(recipe, true)) return false;
  const std::string product = MixManager::ProductName(kind, recipe.Name);
  const bool exists = kind == MixKind::Make ? InventoryMgr::GetOriEquip(product) != nullptr
                                            : InventoryMgr::GetItem(product) != nullptr;
  if (!exists) {
    engine::Log::Debug("MixCraft: no product " + product + " for " + recipe.Name);
    MessageHelper::ShowInfo("无法制作", 1.5f);
    return false;
  }
  kind_ = kind;
  recipe_ = recipe;
  maker_ = maker;
  product_ = product;
  elapsed_ = 0.0f;
  next_ = 0;
  aborted_ = false;
  taken_.clear();
  made_.reset();
  events_.clear();
  const Timing& t = TimingOf(kind);
  // Events are added in rising time order, because RunDue stops at the first one that is not yet
  // due.
  for (std::size_t i = 0; i < recipe_.Data.size(); ++i) {
    events_.push_back({static_cast<float>(i) * t.MaterialWait, [this, i] { Take(i); }});
  }
  events_.push_back({ProductTime(kind, recipe_.Data.size()), [this] { MakeProduct(); }});
  events_.push_back({TotalTime(kind, recipe_.Data.size()), [this] { End(true); }});
  // Set before RunDue, which does nothing unless a run is going; this call takes the first
  // material.
  running_ = true;
  RunDue();
  return true;
}

void MixCraft::Step(float dt) {
  if (!running_) return;
  // A negative dt counts as 0. A large one may make several events due, and they all run in this
  // call.
  elapsed_ += dt > 0.0f ? dt : 0.0f;
  RunDue();
}

void MixCraft::Finish() {
  while (running_ && next_ < events_.size()) {
    // Jumps the clock to the next event, so the rest runs in the usual order with the usual
    // callbacks.
    elapsed_ = events_[next_].At;
    RunDue();
  }
}

void MixCraft::RunDue() {
  while (running_ && next_ < events_.size() && events_[next_].At <= elapsed_ + kSlack) {
    // Moved out first: what it runs may end the run and drop the list.
    std::function<void()> run = std::move(events_[next_++].Run);
    run();
  }
}

void MixCraft::Take(std::size_t index) {
  if (aborted_) return;
  const StringToInt& material = recipe_.Data[index];
  // Checked for the whole run before it started; a script may still have spent some since.
  if (!InventoryMgr::ItemCheck(material.Key, material.Value, true)) {
    // Gives back only what this run took; the material that failed the check was not removed.
    for (std::size_t given : taken_)
      InventoryMgr::AddItem(recipe_.Data[given].Key, recipe_.Data[given].Value, false);
    aborted_ = true;
    End(false);
    return;
  }
  InventoryMgr::AddItem(material.Key, -material.Value, false);
  taken_.push_back(index);
  if (OnMaterialTaken) OnMaterialTaken(index, material.Key);
}

void MixCraft::MakeProduct() {
  if (kind_ == MixKind::Make) {
    const ObjectQuality quality =
        EquipQualityDatabase::GetRandomQuality(recipe_.MinQuality, recipe_.MaxQuality);
    made_ = InventoryMgr::GenerateEquip(product_, quality, maker_);
    if (made_) InventoryMgr::AddEquip(*made_, true);
  } else {
    InventoryMgr::AddItem(product_, 1, true);
  }
  if (OnProduct) OnProduct();
}

void MixCraft::End(bool made) {
  // The run is closed before the callback, so OnFinished may call Start again.
  running_ = false;
  events_.clear();
  next_ = 0;
  if (OnFinished) OnFinished(made);
}

}  // namespace tolvarin
