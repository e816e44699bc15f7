// fuzz-seeds OUT CONTENT: writes the seed corpora of the fuzz targets into OUT/<target>/ from the
// content folder CONTENT: its records one by one, its texts with tags, and a save the game
// itself writes after starting on that content.

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "game/session/GameMgr.h"
#include "game/session/MainScene.h"
#include "game/ui/GameScenes.h"
#include "tests/fuzz/ContentRecords.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Records and texts past this size make slow seeds; the fuzzer grows inputs on its own.
constexpr std::size_t kMaxSeedBytes = 16 * 1024;
constexpr std::size_t kRecordsPerFile = 40;

class Corpus {
 public:
  explicit Corpus(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }
  void Add(std::string_view bytes) {
    if (bytes.size() > kMaxSeedBytes) return;
    const fs::path file = folder_ / ("seed-" + std::to_string(count_++));
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  int Count() const { return count_; }

 private:
  fs::path folder_;
  int count_ = 0;
};

bool ReadJson(const fs::path& file, Json& out) {
  std::string text;
  if (!engine::Files::ReadText(file.string(), text)) return false;
  out = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  return !out.is_discarded();
}

// Each data file as the record reader sees it, led by the byte that picks its kind: the whole
// file when small, and its records one at a time.
void ContentSeeds(const fs::path& content, Corpus& corpus) {
  const auto kinds = tolvarin::fuzz::ContentRecordKinds();
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const std::string lead(1, static_cast<char>(k));
    std::string resource = kinds[k].Resource;
    std::string member;
    if (const std::size_t dot = resource.find('.'); dot != std::string::npos) {
      member = resource.substr(dot + 1);
      resource.resize(dot);
    }
    Json doc;
    if (!ReadJson(content / (resource + ".json"), doc)) continue;
    if (!member.empty()) doc = doc.contains(member) ? doc[member] : Json();
    corpus.Add(lead + doc.dump());
    if (doc.is_array()) {
      for (std::size_t i = 0; i < doc.size() && i < kRecordsPerFile; ++i) {
        corpus.Add(lead + Json::array({doc[i]}).dump());
      }
    } else if (doc.is_object()) {
      // One member at a time, and a map's entries a few at a time.
      std::size_t n = 0;
      for (auto it = doc.begin(); it != doc.end() && n < kRecordsPerFile; ++it, ++n) {
        Json one = Json::object();
        one[it.key()] = it.value().is_array() && it.value().size() > 3
                            ? Json(Json::array({it.value()[0], it.value()[1], it.value()[2]}))
                            : it.value();
        corpus.Add(lead + one.dump());
      }
    }
  }
}

void CollectStrings(const Json& value, std::vector<std::string>& out) {
  if (value.is_string()) {
    out.push_back(value.get<std::string>());
  } else if (value.is_structured()) {
    for (const Json& child : value)
      CollectStrings(child, out);
  }
}

// The layout options come from the first four bytes (see RichTextFuzz.cpp); these seeds use a
// box 800 wide, unbounded in height, size 28, left and top aligned, wrapping.
void RichTextSeeds(const fs::path& content, Corpus& corpus) {
  const std::string lead("\x28\x00\x14\x00", 4);
  std::vector<std::string> strings;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    Json doc;
    if (entry.path().extension() == ".json" && ReadJson(entry.path(), doc)) {
      CollectStrings(doc, strings);
    }
  }
  std::set<std::string> chosen;
  for (const std::string& s : strings) {
    const bool tagged = s.find('<') != std::string::npos || s.find('{') != std::string::npos;
    if (tagged || s.size() > 120) chosen.insert(s);
    if (chosen.size() >= 300) break;
  }
  for (const char* s : {
           "<b>粗体</b>与<i>斜体</i>，<color=red>红字</color>和<color=#3D7A5EFF>玉色</color>。",
           "{color=#ff8000ff}传说{/color}装备：<size=40>大字</size><size=12>小字</size>",
           "一行\n两行\r\n三行，“引号”（括号）《书名》「角括号」",
           "<b><i><color=gold>嵌套</color></i></b></b></color><unknown>未知</unknown>",
           "averyveryverylongwordthatdoesnotfitanywhere and some words   with spaces ",
       }) {
    chosen.insert(s);
  }
  for (const std::string& s : chosen)
    corpus.Add(lead + s);
}

void TextSeeds(Corpus& corpus) {
  for (const char* s : {"6D6D6Dff",
                        "#00ffffff",
                        "a335ee",
                        "F0F",
                        "fa0c",
                        "red",
                        "lightgrey",
                        "QQ==",
                        "SGVsbG8sIOS4lueVjA==",
                        "c3VyZQ==\n",
                        "2147483647",
                        "-2147483648",
                        " 42 ",
                        "+7",
                        "0.125",
                        "3.4e38",
                        "江湾镇302宿舍",
                        "\xE4\xB8",
                        "\xF4\x90\x80\x80",
                        "\xED\xA0\x80",
                        "\xC0\xAF"}) {
    corpus.Add(s);
  }
}

// The same document with at most two elements in every array and two members in every map,
// in document order: every kind of record a save holds, in a seed small enough to mutate fast.
Json Thinned(const Json& value, bool isMap = false) {
  if (value.is_array()) {
    Json out = Json::array();
    for (std::size_t i = 0; i < value.size() && i < 2; ++i)
      out.push_back(Thinned(value[i]));
    return out;
  }
  if (!value.is_object()) return value;
  Json out = Json::object();
  std::size_t n = 0;
  for (auto it = value.begin(); it != value.end() && (!isMap || n < 2); ++it, ++n) {
    // Maps of the save (messages, missions) are keyed by name, records by member: a record
    // keeps all its members.
    const bool childIsMap = it.key() == "Messages" || it.key() == "Missions";
    out[it.key()] = Thinned(it.value(), childIsMap);
  }
  return out;
}

// A new game started on the content and saved by the game itself, thinned.
bool SaveSeed(const fs::path& content, const fs::path& scratch, Corpus& corpus) {
  engine::Resources::SetContentFolder(content);
  fs::create_directories(scratch);
  engine::DataFolder::Set(scratch);
  engine::Random::Seed(1);
  engine::App app;
  tolvarin::RegisterGameScenes(app);
  if (!app.LoadSceneNow(tolvarin::kMainScene)) return false;
  using tolvarin::GameMgr;
  for (int frame = 0; frame < 400 && !(GameMgr::Instance && GameMgr::Instance->IsGameStarted());
       ++frame) {
    app.Step(1.0f / 64.0f);
  }
  if (!GameMgr::Instance || !GameMgr::Instance->IsGameStarted()) return false;
  if (!GameMgr::Instance->SaveGame("档1", false, false)) return false;
  std::string text;
  if (!engine::Files::ReadText(GameMgr::FullSavePath("档1"), text)) return false;
  const Json save = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (save.is_discarded()) return false;
  corpus.Add(Thinned(save).dump(1));
  corpus.Add(R"({"Companion":[{"Npc":{"Name":"林小川"}}],"SceneName":"望川"})");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz-seeds OUT CONTENT\n");
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path content = argv[2];
  engine::Log::SetSink([](std::string_view) {});
  Corpus contentSeeds(out / "content");
  Corpus richText(out / "richtext");
  Corpus text(out / "text");
  Corpus save(out / "save");
  ContentSeeds(content, contentSeeds);
  RichTextSeeds(content, richText);
  TextSeeds(text);
  if (!SaveSeed(content, out / "scratch", save)) {
    std::fprintf(stderr, "fuzz-seeds: the game did not start and save on %s\n",
                 content.string().c_str());
    return 1;
  }
  fs::remove_all(out / "scratch");
  std::printf("seeds: %d content records, %d rich texts, %d texts, %d saves\n",
              contentSeeds.Count(), richText.Count(), text.Count(), save.Count());
  return 0;
}
