#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/ui/icons/IconKind.h"

namespace engine::ui {
class Image;
class Label;
class Panel;
}  // namespace engine::ui

namespace tolvarin {

struct EquipmentBase;
struct ItemBase;

// A picture of a named thing that fills its rectangle: the content's picture at `path` when
// that resource exists and is a PNG or JPEG file, otherwise a painted tile (kind colour, frame in
// the quality colour, the name's first characters; people get a round medallion with the surname).
// The same name always gives the same picture. Set() may be called again on a recycled cell.
//
// Children: "Picture" (an Image), "Tile" (a Panel) holding "Initials" (a Label); only one of
// Picture and Tile is active. The icon takes no pointer hits of its own, so the button or
// cell it sits on gets them.
class IconView : public engine::ui::Widget {
 public:
  explicit IconView(std::string name = "Icon");

  // quality: 0..6, or -1 when the thing has none (no quality frame).
  void Set(IconKind kind, const std::string& thingName, int quality = -1,
           const std::string& path = {});
  // The same through the picture rules of the content (IconPaths).
  void SetItem(const ItemBase& item);
  void SetEquip(const EquipmentBase& equip);
  // A person's portrait; the player's is the portrait chosen at creation.
  void SetNpc(const std::string& npcName, bool isPlayer, int playerId);
  // The names shown beside this one (a place's entries), so a painted tile shows what tells
  // them apart; and whether a person is an enemy, for the medallion's colours. Both apply from
  // the next Set.
  void SetSiblings(std::vector<std::string> names) { siblings_ = std::move(names); }
  void SetEnemy(bool isEnemy) { isEnemy_ = isEnemy; }

  IconKind Kind() const { return kind_; }
  const std::string& ThingName() const { return thingName_; }
  int Quality() const { return quality_; }
  const std::string& Path() const { return path_; }

  // Whether the content's picture is shown (otherwise the painted tile).
  bool ShowsPicture() const;
  const engine::ui::Image& Picture() const { return *picture_; }
  const engine::ui::Panel& Tile() const { return *tile_; }
  const engine::ui::Label& Letters() const { return *letters_; }
  // The medallion's inner rings (inactive where the pattern has none).
  const engine::ui::Panel& Ring(int index) const { return *rings_[index]; }

 protected:
  // Follows size changes made by layouts after Set.
  void OnLateUpdate(float dt) override;

 private:
  void Repaint();
  void Arrange();

  IconKind kind_ = IconKind::Item;
  std::string thingName_;
  int quality_ = -1;
  std::string path_;
  int letterCount_ = 0;
  float arrangedW_ = -1.0f;
  float arrangedH_ = -1.0f;
  engine::ui::Image* picture_ = nullptr;
  engine::ui::Panel* tile_ = nullptr;
  engine::ui::Label* letters_ = nullptr;
  engine::ui::Panel* rings_[2] = {nullptr, nullptr};
  std::vector<std::string> siblings_;
  bool isEnemy_ = false;
};

}  // namespace tolvarin
