#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine::ui {
class ScrollView;
}

namespace tolvarin {

// A horizontal row of party members that snaps the nearest one to its centre: two empty
// entries, the members (by party index), two more empty entries, so the first and last member
// reach the centre. Each entry is drawn at a scale and opacity that fall off with its distance
// from the centre. Pressing a member brings it to the centre.
class PersonCarousel : public engine::ui::Widget {
 public:
  static constexpr float EntryWidth = 300.0f;
  static constexpr int VisibleEntries = 5;
  static constexpr float FadeDistance = 700.0f;
  static constexpr float SnapSpeed = 12.0f;  // share of the gap closed per second

  PersonCarousel(std::string name, float height, float minScale);

  // The party indices shown, -1 for an empty entry.
  const std::vector<int>& Entries() const { return entries_; }
  // Builds the row for these party indices (the empty entries are added).
  void Build(const std::vector<int>& partyIndices);
  // Centres the entry at once.
  void CentreOn(std::size_t entry);
  // The entry whose party index this is, or none.
  std::optional<std::size_t> EntryOf(int partyIndex) const;
  // The scale of each entry as last placed.
  const std::vector<float>& Scales() const { return scales_; }
  engine::ui::ScrollView& View() const { return *view_; }

  // After each placement: the first entry holding a person with a scale above 0.9.
  std::function<void(std::size_t entry, int partyIndex)> OnCentred;
  // A press on an entry holding a person.
  std::function<void(std::size_t entry, int partyIndex)> OnPressed;

 protected:
  void OnLateUpdate(float dt) override;

 private:
  void Snap(float dt);

  float minScale_;
  float height_;
  std::vector<int> entries_;
  std::vector<float> scales_;
  engine::ui::ScrollView* view_ = nullptr;
};

}  // namespace tolvarin
