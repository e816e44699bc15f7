#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

// A map that iterates in insertion order. A key removed and added again goes to the end.
// Values live in list nodes, so references to them stay valid until their key is removed.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  using iterator = typename std::list<Entry>::iterator;
  using const_iterator = typename std::list<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) { *this = other; }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) {
    if (this == &other) return *this;
    Clear();
    for (const auto& e : other.entries_)
      Insert(e.first, e.second);
    return *this;
  }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &it->second->second;
  }

  // Adds the entry at the end; false (and nothing changed) when the key is present.
  bool Insert(const K& key, V value) {
    if (Contains(key)) return false;
    entries_.emplace_back(key, std::move(value));
    index_.emplace(key, std::prev(entries_.end()));
    return true;
  }

  // Replaces the value of a present key in place, or adds the entry at the end.
  V& Set(const K& key, V value) {
    if (V* v = Find(key)) {
      *v = std::move(value);
      return *v;
    }
    Insert(key, std::move(value));
    return entries_.back().second;
  }

  // The value of the key, added at the end with its default value when absent.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    Insert(key, V{});
    return entries_.back().second;
  }

  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    entries_.erase(it->second);
    index_.erase(it);
    return true;
  }

  void Clear() {
    entries_.clear();
    index_.clear();
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::list<Entry> entries_;
  std::unordered_map<K, iterator> index_;
};

}  // namespace engine
