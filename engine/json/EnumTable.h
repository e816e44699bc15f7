#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// The named values of an enumeration, declared once beside it:
//
//   enum class EquipType : int { Weapon = 0, Body = 1 };
//   inline constexpr engine::EnumEntry<EquipType> kEquipTypes[] = {
//       {EquipType::Weapon, "Weapon", "武器"},
//       {EquipType::Body, "Body", "衣服"},
//   };
//   constexpr engine::EnumTable<EquipType> EnumTableOf(EquipType) {
//     return {"EquipType", "an equipment type", kEquipTypes};
//   }
//
// Generic code finds the table through EnumTableOf by argument-dependent lookup: the JSON layer
// (values stay numbers on disk; a value without a name is kept as read), the Lua bindings (a
// global table of code names), the content checker (which reports values without a name) and
// every display-name function.

namespace engine {

template <class E>
struct EnumEntry {
  E Value;
  std::string_view Code;  // the name in code and scripts
  std::string_view Text;  // what a player reads; may be empty
};

template <class E>
class EnumTable {
  static_assert(std::is_enum_v<E>);

 public:
  using Entry = EnumEntry<E>;

  template <std::size_t N>
  constexpr EnumTable(std::string_view name, std::string_view noun, const Entry (&entries)[N])
      : name_(name), noun_(noun), entries_(entries, N) {}

  constexpr std::string_view Name() const { return name_; }
  // What one value is, with its article ("an equipment type"), for messages about bad values.
  constexpr std::string_view Noun() const { return noun_; }
  constexpr std::span<const Entry> Entries() const { return entries_; }
  constexpr auto begin() const { return entries_.begin(); }
  constexpr auto end() const { return entries_.end(); }
  constexpr std::size_t size() const { return entries_.size(); }

  constexpr const Entry* Find(E value) const {
    for (const Entry& entry : entries_) {
      if (entry.Value == value) return &entry;
    }
    return nullptr;
  }
  constexpr bool Contains(E value) const { return Find(value) != nullptr; }
  // "" for a value without a name.
  constexpr std::string_view Code(E value) const {
    const Entry* entry = Find(value);
    return entry != nullptr ? entry->Code : std::string_view();
  }
  // The display text, or `otherwise` for a value without a name.
  constexpr std::string_view Text(E value, std::string_view otherwise = {}) const {
    const Entry* entry = Find(value);
    return entry != nullptr ? entry->Text : otherwise;
  }
  constexpr std::optional<E> FromCode(std::string_view code) const {
    for (const Entry& entry : entries_) {
      if (entry.Code == code) return entry.Value;
    }
    return std::nullopt;
  }

  // Values and code names distinct, no code name empty: checked where a table is declared.
  constexpr bool Valid() const {
    if (name_.empty() || entries_.empty()) return false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].Code.empty()) return false;
      for (std::size_t j = i + 1; j < entries_.size(); ++j) {
        if (entries_[i].Value == entries_[j].Value || entries_[i].Code == entries_[j].Code) {
          return false;
        }
      }
    }
    return true;
  }

 private:
  std::string_view name_;
  std::string_view noun_;
  std::span<const Entry> entries_;
};

template <class E>
concept HasEnumTable = std::is_enum_v<E> && requires(E value) {
  { EnumTableOf(value) } -> std::same_as<EnumTable<E>>;
};

template <HasEnumTable E>
constexpr EnumTable<E> EnumTableFor() {
  return EnumTableOf(E{});
}

// The display text of a value, or `otherwise` for a value without a name.
template <HasEnumTable E>
constexpr std::string_view EnumText(E value, std::string_view otherwise = {}) {
  return EnumTableFor<E>().Text(value, otherwise);
}

template <HasEnumTable E>
constexpr std::string_view EnumCode(E value) {
  return EnumTableFor<E>().Code(value);
}

template <HasEnumTable E>
constexpr bool IsNamedValue(E value) {
  return EnumTableFor<E>().Contains(value);
}

}  // namespace engine
