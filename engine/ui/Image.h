#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture by resource path, or from encoded bytes, drawn tinted (Node::Tint). Nothing is
// decoded here: the painter decodes and keeps pictures. It blocks pointer hits unless
// RaycastTarget is turned off.
class Image : public Widget {
 public:
  struct Border {  // nine-slice insets in picture pixels; all 0 draws the picture stretched
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
  };
  struct UvRect {  // the part of the picture drawn, in 0..1 of its size
    float U0 = 0.0f;
    float V0 = 0.0f;
    float U1 = 1.0f;
    float V1 = 1.0f;
  };

  explicit Image(std::string name = {}, std::string path = {});

  // Encoded picture bytes (PNG or JPEG) drawn instead of Path while they are set. Every call
  // gives the bytes a key never used before, so a renderer decodes them once and keeps the
  // result for as long as it draws them, and never mistakes new bytes for old ones.
  void SetEncoded(std::string bytes);
  void ClearEncoded();
  // Shows the bytes `from` shows (none when it has none) under the same key, so one decoded
  // picture serves both, as a viewer showing a picture large needs.
  void ShareEncoded(const Image& from);
  bool HasEncoded() const { return encoded_ != nullptr; }
  // The bytes set last (null when none); shared, so a renderer may hold them past this widget.
  std::shared_ptr<const std::string> Encoded() const { return encoded_; }
  // 0 while no bytes are set.
  std::uint64_t EncodedKey() const { return encodedKey_; }

  // Whether bytes begin like a PNG or a JPEG file. A cheap check of the header only: data
  // that passes may still fail to decode.
  static bool LooksLikePicture(std::string_view head);
  // The most bytes LooksLikePicture looks at.
  static constexpr std::size_t PictureHeadSize = 8;

  std::string Path;
  Border Slices;
  UvRect Uv;
  bool PreserveAspect = false;

  // Stretched, or nine-sliced when Slices are set: corners keep their size (picture pixels as
  // local units), edges and the middle stretch. Only a picture drawn whole is turned by Rotation.
  void Paint(Painter& painter) const override;

 private:
  std::shared_ptr<const std::string> encoded_;
  std::uint64_t encodedKey_ = 0;
};

}  // namespace engine::ui
