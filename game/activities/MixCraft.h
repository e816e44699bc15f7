#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/activities/MixData.h"
#include "game/activities/MixManager.h"
#include "game/items/EquipmentBase.h"

namespace tolvarin {

// One run of a craft as a timed sequence: the materials are taken one by one, then the
// product is handed over. Time comes from Step(dt), so it runs the same with or without a
// window; the window animates from the callbacks. A run that has started always ends with the
// product, or, should a material vanish from the backpack mid-way, with every material already
// taken given back.
class MixCraft {
 public:
  struct Timing {
    float MaterialMove;   // the material's flight to the centre
    float MaterialWait;   // from one material to the next
    float BeforeProduct;  // after the last material
    float AfterProduct;   // the product stays shown
  };
  static constexpr Timing CookTiming{0.2f, 0.25f, 0.2f, 0.75f};
  static constexpr Timing MakeTiming{0.3f, 0.35f, 0.35f, 0.5f};
  static const Timing& TimingOf(MixKind kind);

  // What the window shows as the run goes.
  std::function<void(std::size_t index, const std::string& material)> OnMaterialTaken;
  std::function<void()> OnProduct;
  std::function<void(bool made)> OnFinished;

  // Checks every material (the first missing one shows its message) and the product, and
  // starts the run: the first material is taken at once. False when it did not start, or
  // when a run is going already.
  bool Start(MixKind kind, const MixData& recipe, const std::string& maker);
  // Advances the run by dt seconds.
  void Step(float dt);
  // Carries the rest of the run out at once (the window goes away while it runs).
  void Finish();

  bool Running() const { return running_; }
  float Elapsed() const { return elapsed_; }
  // Seconds from the start to the product and to the end of a run of that many materials.
  static float ProductTime(MixKind kind, std::size_t materials);
  static float TotalTime(MixKind kind, std::size_t materials);

  MixKind Kind() const { return kind_; }
  const std::string& Product() const { return product_; }
  // The piece the last making run made.
  const std::optional<EquipmentBase>& MadeEquip() const { return made_; }

 private:
  struct Event {
    float At;
    std::function<void()> Run;
  };
  void RunDue();
  void Take(std::size_t index);
  void MakeProduct();
  void End(bool made);

  bool running_ = false;
  bool aborted_ = false;
  MixKind kind_ = MixKind::Cook;
  MixData recipe_;
  std::string maker_;
  std::string product_;
  float elapsed_ = 0.0f;
  std::size_t next_ = 0;
  std::vector<Event> events_;
  std::vector<std::size_t> taken_;
  std::optional<EquipmentBase> made_;
};

}  // namespace tolvarin
