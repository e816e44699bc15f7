/*
 * Keeps text preferences in memory and mirrors them to one JSON file in the data folder. Has, Get,
 * Set and Remove take the lock and call Load first, which reads the file only when the cache is
 * stale. Set and Remove then write the whole file at once and undo the change in memory if that
 * fails. Reload and SetLocation just mark the cache stale.
 */
#include "engine/io/Prefs.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

struct PrefsState {
  // Recursive, so a thread that already holds it can enter again without blocking itself.
  std::recursive_mutex mutex;
  bool loaded = false;
  uint64_t generation = 0;
  std::filesystem::path location = Prefs::FileName;
  std::filesystem::path former;
  OrderedMap<std::string, std::string> values;
};

PrefsState& State() {
  static PrefsState state;
  return state;
}

std::filesystem::path PrefsPath(const PrefsState& s) {
  return DataFolder::Path() / s.location;
}

// The file to read: the current place, else the former one while only that exists.
std::filesystem::path ReadPath(const PrefsState& s) {
  const std::filesystem::path path = PrefsPath(s);
  // Saving goes to the current place only, so after the first successful save the former file is
  // no longer read. It is not deleted.
  if (s.former.empty() || Files::Exists(path)) return path;
  const std::filesystem::path former = DataFolder::Path() / s.former;
  return Files::Exists(former) ? former : path;
}

void Load(PrefsState& s) {
  // Taken before the path is worked out: if the data folder changes during the load, the older
  // number is stored and the next call loads again.
  const uint64_t generation = DataFolder::Generation();
  if (s.loaded && s.generation == generation) return;
  s.values.Clear();
  // Set before reading, so a missing or broken file counts as loaded and empty, and is not tried
  // again on every call.
  s.loaded = true;
  s.generation = generation;

  const std::filesystem::path path = ReadPath(s);
  if (!Files::Exists(path)) return;
  std::string text;
  if (Status read = Files::ReadText(path, text); !read) {
    Log::Debug("prefs: " + read.Error() + "; starting empty");
    return;
  }
  // With exceptions off, bad JSON gives a discarded value, which is tested next.
  nlohmann::ordered_json doc =
      nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Debug("prefs: " + path.string() + " is not a JSON object; starting empty");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it->is_string()) {
      s.values.Set(it.key(), it->get<std::string>());
    } else if (it->is_number() || it->is_boolean()) {
      // Hand-edited files may hold bare numbers; keep them as their text.
      s.values.Set(it.key(), it->dump());
    } else {
      // Null, arrays and objects do not enter the map, so the next save writes the file without
      // them.
      Log::Debug("prefs: ignoring non-text value of \"" + it.key() + "\"");
    }
  }
}

Status Save(PrefsState& s) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (const auto& [key, value] : s.values)
    doc[key] = value;
  // Invalid UTF-8 in a value is replaced rather than making the whole file unwritable.
  const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  const std::filesystem::path path = PrefsPath(s);
  // The location may include subfolders, and WriteTextAtomic does not create the folder it writes
  // into.
  if (Status folder = Files::EnsureFolder(path.parent_path()); !folder) return folder;
  return Files::WriteTextAtomic(path, text + "\n");
}

// A change that could not be written is taken back, so what Get returns is what the file holds.
Status SaveOrRestore(PrefsState& s, OrderedMap<std::string, std::string> before) {
  Status saved = Save(s);
  if (!saved) s.values = std::move(before);
  return saved;
}

}  // namespace

bool Prefs::Has(std::string_view key) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Load(s);
  return s.values.Contains(std::string(key));
}

std::string Prefs::Get(std::string_view key, std::string_view fallback) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Load(s);
  if (const std::string* value = s.values.Find(std::string(key))) return *value;
  return std::string(fallback);
}

Status Prefs::Set(std::string_view key, std::string_view value) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Load(s);
  // The whole map is copied before the change, so a failed save brings back the order of the keys
  // as well as their values.
  OrderedMap<std::string, std::string> before = s.values;
  s.values.Set(std::string(key), std::string(value));
  return SaveOrRestore(s, std::move(before));
}

Status Prefs::Remove(std::string_view key) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  Load(s);
  // Nothing to remove means nothing to write, so this succeeds even where the file could not be
  // saved.
  if (!s.values.Contains(std::string(key))) return Status::Ok();
  OrderedMap<std::string, std::string> before = s.values;
  s.values.Remove(std::string(key));
  return SaveOrRestore(s, std::move(before));
}

void Prefs::Reload() {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // The old values stay in memory until the next access, when Load clears them and reads the file.
  s.loaded = false;
}

void Prefs::SetLocation(const std::filesystem::path& relative,
                        const std::filesystem::path& former) {
  PrefsState& s = State();
  std::lock_guard lock(s.mutex);
  // Naming the same places again keeps the cache and avoids another read.
  if (s.location == relative && s.former == former) return;
  s.location = relative;
  s.former = former;
  s.loaded = false;
}

}  // namespace engine
