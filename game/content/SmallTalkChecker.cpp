/*
 * Compares the small talk with the people it belongs to, in both directions. References starts
 * from the talk entries and reports names that match no person; Counts starts from the people and
 * reports those with too few lines. The second direction matters only when counts are treated as
 * problems, and it passes over people whose lines may sit in a part of the file that failed to
 * read.
 */
#include <set>
#include <string>

#include "game/base/ContentNames.h"
#include "game/content/CheckTables.h"
#include "game/content/FileChecker.h"

// NormalTalk: what each person says when spoken to.
namespace tolvarin {
namespace {

using namespace check;

constexpr auto kFile = ContentFileId::NormalTalk;

class SmallTalkChecker final : public FileChecker {
 public:
  std::string_view Name() const override { return "small talk"; }

  void References(CheckContext& c) const override {
    for (const auto& [name, lines] : c.Data().NormalTalk) {
      if (!c.HasNpc(name)) {
        c.Problem(kFile, name, "", "no person of that name; nobody says these lines");
      }
    }
  }

  void Counts(CheckContext& c, bool asProblems) const override {
    const InternalData& data = c.Data();
    Count(c, kFile, "people with small talk", static_cast<int>(data.NormalTalk.Size()), 0,
          asProblems);
    if (!asProblems) return;
    // Companions and the named characters of the town have more to say than passers-by.
    std::set<std::string> named;
    // Starts at 1, so the first companion entry does not raise anyone's target. The set absorbs
    // names that appear in both sources.
    for (std::size_t i = 1; i < data.Companions.size(); ++i)
      named.insert(data.Companions[i].Npc.Name);
    for (names::Name who : names::kNamedCharacters)
      named.emplace(who);
    const Unread& unread = c.Content().File(kFile).Failed;
    for (std::size_t i = 1; i < data.Npcs.size(); ++i) {  // the player writes their own story
      const NpcData& npc = data.Npcs[i];
      // Enemies need no small talk. MayHold prevents a person from being reported as short of
      // lines when their entry may be among the unread ones.
      if (npc.IsEnemy || unread.MayHold(npc.Name)) continue;
      // With 4 lines, a companion is reported as having 4 of at least 6, while an ordinary person
      // passes with 3 or more.
      const std::size_t want = named.count(npc.Name) != 0 ? 6 : 3;
      const std::vector<std::string>* lines = data.NormalTalk.Find(npc.Name);
      // A person with no entry at all counts as having 0 lines and is reported like any other
      // shortfall.
      const std::size_t have = lines == nullptr ? 0 : lines->size();
      if (have < want) {
        c.Problem(kFile, npc.Name, "",
                  std::to_string(have) + " lines of small talk, at least " + std::to_string(want) +
                      " wanted");
      }
    }
  }
};

}  // namespace

std::unique_ptr<FileChecker> MakeSmallTalkChecker() {
  return std::make_unique<SmallTalkChecker>();
}

}  // namespace tolvarin
