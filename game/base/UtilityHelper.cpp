/*
 * Implements the shared helpers for text files, interface nodes, fades, time stamps and encodings.
 * Most are thin layers over the engine, Templates or GamePresenter; the real logic lies in the
 * time conversion, the child removal and the fade. Work that spans frames runs as a routine owned
 * by a node, and the fade looks its node up again each frame because it may be gone by then.
 * Failed reads and conversions are mostly logged and answered with a fallback value.
 */
#include "game/base/UtilityHelper.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>
#include <utility>

#include "engine/app/App.h"
#include "engine/app/Node.h"
#include "engine/base/NumberText.h"
#include "engine/base/Utf8.h"
#include "engine/io/Files.h"
#include "engine/ui/Image.h"
#include "game/base/Base64.h"
#include "game/base/GamePresenter.h"
#include "game/base/Md5.h"
#include "game/base/Templates.h"

namespace tolvarin {
namespace {

// Parameters are taken by value because the routine resumes after the caller's own variables may
// be gone.
engine::Routine LoadNextFrame(std::filesystem::path path, UtilityHelper::TextCallback done) {
  co_await engine::NextFrame();
  std::string text;
  // LoadTxt writes its output only on success, so after a failure text is still empty and the
  // callback runs with "".
  if (engine::Status s = UtilityHelper::LoadTxt(path, text); !s) {
    engine::Log::Debug("UtilityHelper.AndroidLoadTxt: " + s.Error());
  }
  if (done) done(text);
}

// Accepts a decimal number with blanks or tabs around it, and writes out only on success.
bool ParseInt64(std::string_view text, std::int64_t& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
    text.remove_suffix(1);
  if (text.empty()) return false;
  std::int64_t value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars does not accept a leading plus sign.
  if (*first == '+') ++first;
  const auto result = std::from_chars(first, last, value);
  // Stopping before the end rejects text such as "12a"; a number too large for 64 bits reports an
  // error code.
  if (result.ec != std::errc() || result.ptr != last) return false;
  out = value;
  return true;
}

// Years 1 to 9999 in Unix milliseconds, the calendar's own range.
constexpr std::int64_t kFirstMs = -62135596800000;
constexpr std::int64_t kLastMs = 253402300799999;

// How far the local clock is ahead of UTC at the Unix time `ms`, in milliseconds.
std::int64_t LocalOffsetMs(std::int64_t ms) {
  // Rounds down for times before 1970 too: -1 ms gives second -1, where plain division would give
  // 0.
  const auto seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

// The Unix time of a local date and time. A local time that a clock change skips or repeats
// takes the offset in force just before it.
std::int64_t LocalToUnixMs(const engine::DateTime& local) {
  // Reads the local fields as if they were UTC, then corrects twice, because the offset must be
  // looked up at a real Unix time. At two hours ahead, 12:00 leads to a first guess of 10:00 UTC,
  // and the offset at that moment gives the result.
  const std::int64_t asUtc = engine::UnixMs(local);
  const std::int64_t first = asUtc - LocalOffsetMs(asUtc);
  return asUtc - LocalOffsetMs(first);
}

// The local date and time of a Unix time, or null outside the years 1 to 9999.
std::optional<engine::DateTime> UnixMsToLocal(std::int64_t ms) {
  const std::int64_t local = ms + LocalOffsetMs(ms);
  // The shifted value is tested because that is what gets converted; near either end the offset
  // alone can push it out of range.
  if (local < kFirstMs || local > kLastMs) return std::nullopt;
  return engine::FromUnixMs(local);
}

}  // namespace

// ---- files ---------------------------------------------------------------------------------

engine::Status UtilityHelper::WriteTxt(std::string_view text, const std::filesystem::path& path) {
  return engine::Files::WriteTextAtomic(path, text, true);
}

engine::Status UtilityHelper::LoadTxt(const std::filesystem::path& path, std::string& out,
                                      const TextCallback& onLoadFinish) {
  // Reading into a local keeps out unchanged when the read fails.
  std::string text;
  if (engine::Status s = engine::Files::ReadText(path, text); !s) return s;
  out = text;
  if (onLoadFinish) onLoadFinish(text);
  return engine::Status::Ok();
}

engine::RoutineHandle UtilityHelper::AndroidLoadTxt(engine::Node& owner, std::filesystem::path path,
                                                    TextCallback onLoadFinish) {
  return owner.StartRoutine(LoadNextFrame(std::move(path), std::move(onLoadFinish)));
}

// ---- interface elements --------------------------------------------------------------------

engine::Node* UtilityHelper::CreateFromResources(std::string_view path, engine::Node& parent) {
  return Templates::Create(path, parent);
}

std::unique_ptr<engine::Node> UtilityHelper::CreateFromResources(std::string_view path) {
  return Templates::Instantiate(path);
}

engine::Node* UtilityHelper::RePrefab(std::string_view path, engine::Node& parent) {
  return CreateFromResources("Prefabs/" + std::string(path), parent);
}

// An int as second argument selects the startIndex overload instead, so pass a real bool here.
void UtilityHelper::DestroyChilds(engine::Node& tr, bool immediate) {
  DestroyChilds(tr, 0, immediate);
}

void UtilityHelper::DestroyChilds(engine::Node& tr, int startIndex, bool immediate) {
  // A negative start counts as 0.
  const std::size_t from = startIndex > 0 ? static_cast<std::size_t>(startIndex) : 0;
  if (immediate) {
    // Removing from the back leaves the positions of the kept children alone. The count is read
    // anew each time, so the loop ends only as children really leave.
    while (tr.ChildCount() > from)
      tr.ChildAt(tr.ChildCount() - 1)->DestroyImmediate();
    return;
  }
  // Taken first: children added from here on are not touched.
  std::vector<engine::NodeRef> doomed;
  for (std::size_t i = from; i < tr.ChildCount(); ++i)
    doomed.push_back(tr.ChildAt(i)->Ref());
  for (const engine::NodeRef& ref : doomed) {
    // A child that has died since the list was made resolves to null and is skipped.
    if (engine::Node* child = ref.Get()) child->Destroy();
  }
}

engine::Routine UtilityHelper::Fade(engine::NodeRef group, float alpha, float duration) {
  engine::Node* node = group.Get();
  if (!node) co_return;
  // Fixed once, so each step interpolates from the same start instead of from the previous step.
  const float start = node->Opacity;
  float t = 0.0f;
  while (true) {
    node = group.Get();
    if (!node) co_return;
    const engine::App* app = node->GetApp();
    t += app ? app->DeltaTime() : 0.0f;
    // The negated test also catches a NaN duration. Zero, negative or NaN durations jump straight
    // to alpha and never reach the division below.
    if (!(duration > 0.0f) || t >= duration) {
      node->Opacity = alpha;
      co_return;
    }
    // From 1 to 0 over 2 seconds, t = 0.5 gives 1 + (0 - 1) * 0.25 = 0.75.
    node->Opacity = start + (alpha - start) * (t / duration);
    co_await engine::NextFrame();
  }
}

engine::RoutineHandle UtilityHelper::FadeIn(engine::Node& group, float alpha, float duration) {
  return group.StartRoutine(Fade(group.Ref(), alpha, duration));
}

// Same work as FadeIn: the direction depends only on alpha and the current opacity.
engine::RoutineHandle UtilityHelper::FadeOut(engine::Node& group, float alpha, float duration) {
  return group.StartRoutine(Fade(group.Ref(), alpha, duration));
}

void UtilityHelper::CreateTalk(const std::vector<std::string>& content,
                               const std::vector<Action>& actions) {
  if (content.empty()) return;
  GamePresenter::Current().ShowTalk(content, actions);
}

// ---- conversions ---------------------------------------------------------------------------

std::int64_t UtilityHelper::GetTimeStampNow() {
  return LocalToUnixMs(engine::WallClock::Now());
}

std::int64_t UtilityHelper::GetTimeStamp(const engine::DateTime& time) {
  return LocalToUnixMs(time);
}

std::int64_t UtilityHelper::ConvertDateTimeToInt(const engine::DateTime& time) {
  return LocalToUnixMs(time);
}

engine::DateTime UtilityHelper::ConvertStringToDateTime(std::string_view timeStamp) {
  std::int64_t ms = 0;
  std::optional<engine::DateTime> local;
  // The range test comes before the conversion so that adding the offset cannot overflow.
  if (ParseInt64(timeStamp, ms) && ms >= kFirstMs && ms <= kLastMs) local = UnixMsToLocal(ms);
  if (!local) {
    engine::Log::Debug("UtilityHelper.ConvertStringToDateTime: not a time stamp: " +
                       std::string(timeStamp));
    local = UnixMsToLocal(0);
  }
  return local ? *local : engine::DateTime{1970, 1, 1, 0, 0, 0, 0};
}

std::string UtilityHelper::EncodeBase64(std::string_view code) {
  return Base64Encode(code);
}

std::string UtilityHelper::DecodeBase64(std::string_view code) {
  std::string bytes;
  // Decoded bytes that are not valid UTF-8 also return the input, so a caller cannot tell that
  // from plain text.
  if (!Base64Decode(code, bytes) || !engine::IsValidUtf8(bytes)) return std::string(code);
  return bytes;
}

std::string UtilityHelper::UserMd5(std::string_view str) {
  return Md5Hex(str);
}

bool UtilityHelper::Base64ToImg(engine::ui::Image& imgComponent,
                                std::string_view recordBase64String) {
  std::string bytes;
  if (!Base64Decode(recordBase64String, bytes)) {
    engine::Log::Debug("UtilityHelper.Base64ToImg: not Base64 data for " + imgComponent.Name());
    return false;
  }
  // Both checks precede any change to the image, so a failure leaves the old picture in place.
  if (!engine::ui::Image::LooksLikePicture(bytes)) {
    engine::Log::Debug("UtilityHelper.Base64ToImg: the data for " + imgComponent.Name() +
                       " is neither a PNG nor a JPEG picture");
    return false;
  }
  imgComponent.SetEncoded(std::move(bytes));
  imgComponent.PreserveAspect = true;
  return true;
}

bool UtilityHelper::IsOverUI() {
  return GamePresenter::Current().IsPointerOverInterface();
}

}  // namespace tolvarin
