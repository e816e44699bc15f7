#pragma once

#include <string>

namespace tolvarin {

struct SceneObjectData;

// The functions of a scene object, used from the interaction window: each property of the
// object is acted on in order, by name (sleeping, gathering, fishing, the workbenches, shops,
// the bounty board, ...). What asks first goes through a confirmation; a window that does not
// exist yet is logged and skipped.
class UseSceneObject {
 public:
  static constexpr const char* SleepQuestion = "你确定要睡觉吗？";
  static constexpr const char* GatherQuestion = "你确定要采集吗？";
  static constexpr const char* FishQuestion = "你确定要钓鱼吗？";
  static constexpr int SleepHours = 8;
  static constexpr int SleepTp = 10;
  static constexpr int NeighbourSpecial = 204;
  static constexpr float NeighbourChance = 0.2f;

  static void Use(const SceneObjectData& obj);
  // Eight hours pass, stamina +10, the active party heals a quarter of life and inner force.
  // Level is not used.
  static void OnSleepConfirm(int level);

 private:
  static void UseProperty(const SceneObjectData& obj, const std::string& property, int level);
};

}  // namespace tolvarin
