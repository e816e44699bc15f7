#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/NodeRef.h"
#include "engine/app/Routine.h"
#include "engine/app/RoutineHandle.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Status.h"
#include "engine/base/WallClock.h"
#include "engine/json/Reflect.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
}

namespace tolvarin {

// Small operations used across the game: JSON and deep copies, whole text files, shuffled
// subsets, interface elements from templates, removing children, fades, and a few text and
// time conversions.
class UtilityHelper {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using Action = std::function<void()>;

  // --- JSON and copies (the records' field lists) ---
  template <class T>
  static std::string Serialize(const T& obj) {
    return engine::json::Write(obj);
  }
  // Reads into `out`; `out` is unchanged when the text does not read.
  template <class T>
  static engine::Status Deserialize(std::string_view text, T& out) {
    return engine::json::Read(text, out);
  }
  // A new T read from the text; creation values (and a developer-log line) when it does not read.
  template <class T>
  static T Deserialize(std::string_view text) {
    T value{};
    if (engine::Status s = engine::json::Read(text, value); !s) {
      engine::Log::Debug("UtilityHelper.Deserialize: " + s.Error());
    }
    return value;
  }
  // A deep copy through JSON: members outside the field list come back at creation values,
  // properties go through their setters.
  template <class T>
  static T NewT(const T& old) {
    return engine::json::DeepCopy(old);
  }

  // --- files ---
  // Creates or replaces the file with the text as UTF-8 with a byte-order mark (crash-safe).
  static engine::Status WriteTxt(std::string_view text, const std::filesystem::path& path);
  // The whole file (a byte-order mark skipped); onLoadFinish, when given, is called with it.
  // A missing file is an error and `out` stays as it was.
  static engine::Status LoadTxt(const std::filesystem::path& path, std::string& out,
                                const TextCallback& onLoadFinish = {});
  // LoadTxt one frame later, as a routine of `owner`; the callback gets the text ("" on error).
  static engine::RoutineHandle AndroidLoadTxt(engine::Node& owner, std::filesystem::path path,
                                              TextCallback onLoadFinish);

  // --- random subsets ---
  // A shuffled copy (for k from the last position down to the first, k swapped with a uniform
  // position 0..k); the first num elements when 0 < num < count, otherwise all of it.
  template <class T>
  static std::vector<T> RandomList(const std::vector<T>& inputList, int num) {
    std::vector<T> list = inputList;
    for (int k = static_cast<int>(list.size()) - 1; k >= 0; --k) {
      const int j = engine::Random::Range(0, k + 1);
      using std::swap;
      swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(k)]);
    }
    if (num > 0 && static_cast<std::size_t>(num) < list.size()) {
      list.resize(static_cast<std::size_t>(num));
    }
    return list;
  }

  // --- interface elements ---
  // The template at `path` as the last child of `parent`; null (logged) when missing.
  static engine::Node* CreateFromResources(std::string_view path, engine::Node& parent);
  // The template at `path` without a parent (off the tree until someone adds it).
  static std::unique_ptr<engine::Node> CreateFromResources(std::string_view path);
  static engine::Node* RePrefab(std::string_view path, engine::Node& parent);

  // Removes the children from startIndex on. Deferred by default: they stay in the tree (and
  // visible to code) until the end of the frame, while children added meanwhile survive.
  static void DestroyChilds(engine::Node& tr, bool immediate = false);
  static void DestroyChilds(engine::Node& tr, int startIndex, bool immediate = false);

  // Once per frame (starting with the frame of the call) the elapsed time grows by the frame's
  // duration and the opacity goes linearly from its value at the start to `alpha`; at the end
  // it is `alpha`. A routine of `group`; refused (logged, empty handle) when it is inactive.
  static engine::RoutineHandle FadeIn(engine::Node& group, float alpha, float duration);
  static engine::RoutineHandle FadeOut(engine::Node& group, float alpha, float duration);
  // The fade itself, for a behaviour that runs it as its own routine.
  static engine::Routine Fade(engine::NodeRef group, float alpha, float duration);

  // Opens "TalkCommonPanel" with one option per text; option i closes the panel and runs
  // actions[i] (when there is one). Nothing happens for an empty list.
  static void CreateTalk(const std::vector<std::string>& content,
                         const std::vector<Action>& actions);

  // --- conversions ---
  // Unix time in milliseconds (since 1970-01-01 00:00 UTC) of now and of a local date and time:
  // the wall clock and every DateTime of the game are local times of the system's time zone.
  static std::int64_t GetTimeStampNow();
  static std::int64_t GetTimeStamp(const engine::DateTime& time);
  static std::int64_t ConvertDateTimeToInt(const engine::DateTime& time);
  // The local date and time that lies the decimal count of milliseconds after 1970-01-01 00:00
  // UTC; the local time of the count 0 (logged) when the text is not a whole number or names a
  // time outside the years 1 to 9999.
  static engine::DateTime ConvertStringToDateTime(std::string_view timeStamp);

  // Base64 of the text's bytes.
  static std::string EncodeBase64(std::string_view code);
  // The text the Base64 data holds; the input unchanged when it is not Base64 or not UTF-8.
  static std::string DecodeBase64(std::string_view code);
  // MD5 of the text's bytes, 32 lower-case hexadecimal digits.
  static std::string UserMd5(std::string_view str);
  // Shows the PNG or JPEG picture the Base64 data holds on the image, centred and keeping its
  // shape. Data that is not Base64, or holds no PNG or JPEG, leaves the image as it was and
  // gives false.
  static bool Base64ToImg(engine::ui::Image& imgComponent, std::string_view recordBase64String);

  // Whether the pointer is over a node of the interface that takes hits (false while no input
  // is known to the interface; see PointerInput).
  static bool IsOverUI();
};

}  // namespace tolvarin
