/*
 * Shows a named thing either as its content picture or as a painted tile, and keeps both ready as
 * children built once in the constructor. Set and its variants store the arguments and call
 * Repaint, which tests the picture file, switches one child on and, for the tile, picks colours,
 * rings and letters. Arrange then turns the current size into radii, border widths and font size.
 * Since layouts can resize the icon later, OnLateUpdate calls Arrange again while the tile is
 * active, and the remembered size makes unchanged frames cheap.
 */
#include "game/ui/icons/IconView.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/base/Text.h"
#include "engine/io/Resources.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Theme.h"
#include "game/base/ColorBuffer.h"
#include "game/items/EquipmentBase.h"
#include "game/items/ItemBase.h"
#include "game/ui/icons/IconPaths.h"
#include "game/ui/icons/IconStyle.h"

namespace tolvarin {
namespace {

// Every anchor and offset is written, so this also undoes the centred square that Arrange gives a
// medallion when a recycled cell changes to another kind.
void Stretch(engine::Node& node) {
  node.AnchorMinX = 0.0f;
  node.AnchorMinY = 0.0f;
  node.AnchorMaxX = 1.0f;
  node.AnchorMaxY = 1.0f;
  node.X = 0.0f;
  node.Y = 0.0f;
  node.Width = 0.0f;
  node.Height = 0.0f;
}

// Whether the content's picture exists and is a PNG or JPEG. Anything else would draw nothing
// at all, so the painted tile stands in for it.
bool PictureUsable(const std::string& path) {
  if (path.empty()) return false;
  const auto file = engine::Resources::FindFile(path, engine::Resources::PictureExtensions());
  if (!file) return false;
  std::ifstream in(*file, std::ios::binary);
  char head[engine::ui::Image::PictureHeadSize] = {};
  // A file shorter than the buffer ends the read early; gcount then limits the check to the bytes
  // that came from the file.
  in.read(head, sizeof head);
  return engine::ui::Image::LooksLikePicture(std::string_view(head, std::size_t(in.gcount())));
}

}  // namespace

IconView::IconView(std::string name) : engine::ui::Widget(std::move(name)) {
  picture_ = &Add<engine::ui::Image>("Picture");
  Stretch(*picture_);
  picture_->PreserveAspect = true;
  picture_->RaycastTarget = false;
  picture_->SetActive(false);

  tile_ = &Add<engine::ui::Panel>("Tile");
  tile_->RaycastTarget = false;
  tile_->Shadow = false;
  tile_->Gradient = true;

  for (int i = 0; i < 2; ++i) {
    engine::ui::Panel& ring = tile_->Add<engine::ui::Panel>("Ring" + std::to_string(i));
    ring.RaycastTarget = false;
    ring.Shadow = false;
    ring.Fill = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    ring.Border = true;
    ring.BorderColor = engine::Color{1.0f, 1.0f, 1.0f, 0.32f};
    // Centred anchors leave only the size and radius of a ring for Arrange to set.
    ring.AnchorMinX = ring.AnchorMaxX = ring.AnchorMinY = ring.AnchorMaxY = 0.5f;
    ring.SetActive(false);
    rings_[i] = &ring;
  }
  letters_ = &tile_->Add<engine::ui::Label>("Initials");
  Stretch(*letters_);
  letters_->Horizontal = engine::ui::HAlign::Center;
  letters_->Vertical = engine::ui::VAlign::Middle;
  letters_->Wrap = false;
  // Part of the painted picture: it keeps its size whatever the reader's text size.
  letters_->FollowsTextSize = false;
  letters_->TextColor = IconStyle::LetterColor();
  // Must come last: Repaint uses the picture, tile, rings and letters without null checks. With
  // the path still empty it starts the icon as a tile without letters.
  Repaint();
}

// Siblings and the enemy flag are not reset here, so a recycled cell keeps the earlier ones until
// SetSiblings and SetEnemy replace them.
void IconView::Set(IconKind kind, const std::string& thingName, int quality,
                   const std::string& path) {
  kind_ = kind;
  thingName_ = thingName;
  quality_ = quality;
  path_ = path;
  Repaint();
}

void IconView::SetItem(const ItemBase& item) {
  Set(IconKind::Item, item.Name, static_cast<int>(item.Quality), IconPaths::Item(item));
}

void IconView::SetEquip(const EquipmentBase& equip) {
  Set(IconKind::Equipment, equip.Name, static_cast<int>(equip.Quality),
      IconPaths::Equip(equip.Name));
}

// Quality -1 leaves the medallion without a frame.
void IconView::SetNpc(const std::string& npcName, bool isPlayer, int playerId) {
  Set(IconKind::Person, npcName, -1, IconPaths::Npc(npcName, isPlayer, playerId));
}

bool IconView::ShowsPicture() const {
  return picture_->ActiveSelf();
}

void IconView::Repaint() {
  const bool picture = PictureUsable(path_);
  picture_->SetActive(picture);
  tile_->SetActive(!picture);
  picture_->Path = picture ? path_ : std::string();
  // The tile may stay out of date while hidden, because the next painted Repaint sets it up
  // afresh.
  if (picture) return;

  const bool person = kind_ == IconKind::Person;
  const engine::Color tile =
      person ? IconStyle::PersonColor(IconStyle::RoleOf(thingName_, isEnemy_), thingName_)
             : IconStyle::TileColor(kind_, thingName_);
  const int pattern = person ? IconStyle::PersonPattern(thingName_) : 0;
  // Pattern 3 lights the top of the medallion like a cap.
  tile_->Fill = pattern == 3 ? engine::ui::Theme::Mix(tile, engine::Color{1, 1, 1, 1}, 0.34f)
                             : IconStyle::TileTop(tile);
  tile_->FillBottom = IconStyle::TileBottom(tile);
  // Pattern 1 shows the outer ring, 2 shows both, and 0 and 3 show neither. Things other than
  // people have pattern 0, which clears rings left by a person.
  rings_[0]->SetActive(pattern == 1 || pattern == 2);
  rings_[1]->SetActive(pattern == 2);
  tile_->Border = quality_ >= 0;
  if (quality_ >= 0) tile_->BorderColor = ColorBuffer::GetQualityColor(quality_);
  // Places and people show what tells them apart; other things their first characters unless
  // they stand among siblings.
  const bool distinct = person || kind_ == IconKind::Scene || !siblings_.empty();
  const std::string initials = distinct ? IconStyle::DistinctInitials(kind_, thingName_, siblings_)
                                        : IconStyle::Initials(kind_, thingName_);
  // Counted before the bold tags are added, so that they do not influence the font size.
  letterCount_ = int(engine::Text::Length(initials));
  letters_->SetText(initials.empty() ? std::string() : "<b>" + initials + "</b>");
  // Kind and letter count also shape the layout but are not part of Arrange's size check, so an
  // impossible width forces it to run.
  arrangedW_ = -1.0f;
  Arrange();
}

void IconView::Arrange() {
  const float w = engine::ui::LocalWidth(*this);
  const float h = engine::ui::LocalHeight(*this);
  if (w == arrangedW_ && h == arrangedH_) return;
  arrangedW_ = w;
  arrangedH_ = h;
  // The shorter side drives all proportions, with negative sizes cut to zero. At 200 by 100 the
  // side is 100: a medallion gets radius 50, another tile 18, the border is 5.5 and the rings
  // measure 80 and 62.
  const float side = std::max(std::min(w, h), 0.0f);
  if (kind_ == IconKind::Person) {
    // A round medallion: a centred square whose corners are half its side.
    tile_->AnchorMinX = tile_->AnchorMaxX = 0.5f;
    tile_->AnchorMinY = tile_->AnchorMaxY = 0.5f;
    tile_->X = tile_->Y = 0.0f;
    tile_->Width = tile_->Height = side;
    tile_->Radius = side * 0.5f;
  } else {
    Stretch(*tile_);
    tile_->Radius = side * 0.18f;
  }
  // The minimum of 2 takes over below a side of about 36, keeping the frame visible on small
  // icons.
  tile_->BorderWidth = std::max(side * 0.055f, 2.0f);
  const float ringSizes[2] = {0.8f, 0.62f};
  for (int i = 0; i < 2; ++i) {
    rings_[i]->Width = rings_[i]->Height = side * ringSizes[i];
    rings_[i]->Radius = side * ringSizes[i] * 0.5f;
    rings_[i]->BorderWidth = std::max(side * 0.022f, 1.5f);
  }
  letters_->FontSize = side * (letterCount_ >= 2 ? 0.36f : 0.5f);
}

// The picture follows its parent through its anchors, so only the tile needs this.
void IconView::OnLateUpdate(float /*dt*/) {
  if (tile_->ActiveSelf()) Arrange();
}

}  // namespace tolvarin
