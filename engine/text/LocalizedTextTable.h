#pragma once
// The text table: a hash map from key to entry that remembers the order in which
// the keys were added. Nothing is ever removed or replaced, so an entry handed
// out by Find stays valid, at the same address, for the life of the table.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text/LocalizedString.h"

namespace game {

class LocalizedTextTable {
 public:
  LocalizedTextTable() = default;
  LocalizedTextTable(const LocalizedTextTable&) = delete;
  LocalizedTextTable& operator=(const LocalizedTextTable&) = delete;

  // Keys compare exactly: case and blanks matter. A key already present is
  // refused (false) and the table stays exactly as it was.
  [[nodiscard]] bool Add(std::string_view key, const LocalizedString& entry);

  // The stored entry itself, or nullptr when the key is absent.
  const LocalizedString* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  std::int32_t Count() const { return static_cast<std::int32_t>(slots_.size()); }
  // Every key, in the order of addition.
  std::vector<std::string_view> Keys() const;

  // Room for `count` keys in all; the content does not change.
  void reserve(std::size_t count) { index_.reserve(count); }

 private:
  struct Slot {
    std::string_view key;  // a copy in the arena
    LocalizedString entry;
  };
  // Keys, slots and index nodes come from one arena: nothing is ever removed,
  // and the start-up fill makes thousands of small allocations otherwise.
  std::pmr::monotonic_buffer_resource arena_;
  std::pmr::deque<Slot> slots_{&arena_};  // a deque never moves its elements on growth
  std::pmr::unordered_map<std::string_view, const Slot*> index_{&arena_};
};

}  // namespace game
