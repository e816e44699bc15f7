#include "engine/ui/Image.h"

#include <atomic>

namespace engine::ui {

namespace {

std::uint64_t NextEncodedKey() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

}  // namespace

Image::Image(std::string name, std::string path) : Widget(std::move(name)), Path(std::move(path)) {
  RaycastTarget = true;
}

void Image::SetEncoded(std::string bytes) {
  encoded_ = std::make_shared<const std::string>(std::move(bytes));
  encodedKey_ = NextEncodedKey();
}

void Image::ClearEncoded() {
  encoded_.reset();
  encodedKey_ = 0;
}

void Image::ShareEncoded(const Image& from) {
  encoded_ = from.encoded_;
  encodedKey_ = from.encodedKey_;
}

bool Image::LooksLikePicture(std::string_view head) {
  constexpr std::string_view png("\x89PNG\r\n\x1a\n", 8);
  constexpr std::string_view jpeg("\xFF\xD8\xFF", 3);
  return head.starts_with(png) || head.starts_with(jpeg);
}

}  // namespace engine::ui
