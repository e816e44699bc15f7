#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "game/base/ObjectQuality.h"

namespace tolvarin {

// Weighted picks in two stages: a quality by weight (walked in the order the weights were
// added), then an element of that quality. No state between calls.
class OtherMgr {
 public:
  using Weights = engine::OrderedMap<ObjectQuality, float>;

  // NORMAL when the walk ends without a choice. All weights 0: the first quality of the table.
  static ObjectQuality GetRandomQuality(const Weights& weightDict) {
    return Pick(weightDict).value_or(ObjectQuality::NORMAL);
  }

  // The Name of an element of the chosen quality's list; "" when nothing was chosen or that
  // list is missing or empty.
  template <class T>
  static std::string GetRandomItem(
      const engine::OrderedMap<ObjectQuality, std::vector<T>>& fishDict,
      const Weights& weightDict) {
    const auto* item = GetRandomName(fishDict, weightDict);
    if (item == nullptr) return "";
    return Deref(*item).Name;
  }

  // An element of the chosen quality's list, or null.
  template <class T>
  static const T* GetRandomName(const engine::OrderedMap<ObjectQuality, std::vector<T>>& fishDict,
                                const Weights& weightDict) {
    const std::optional<ObjectQuality> q = Pick(weightDict);
    if (!q) return nullptr;
    const std::vector<T>* list = fishDict.Find(*q);
    if (list == nullptr || list->empty()) return nullptr;
    return &(
        *list)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
  }

 private:
  static std::optional<ObjectQuality> Pick(const Weights& weightDict);
  template <class T>
  static const T& Deref(const T& v) {
    return v;
  }
  template <class T>
  static const T& Deref(const T* v) {
    return *v;
  }
};

}  // namespace tolvarin
