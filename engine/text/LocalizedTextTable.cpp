/*
 * Add copies the key into the arena, appends a slot and indexes the slot's address; Find goes
 * through the index, while Keys walks the slots.
 */
#include "engine/text/LocalizedTextTable.h"

#include <cstring>

namespace game {

bool LocalizedTextTable::Add(std::string_view key, const LocalizedString& entry) {
  // Checked before allocating, because the arena frees nothing until the table is destroyed.
  if (index_.find(key) != index_.end()) return false;
  char* copy = static_cast<char*>(arena_.allocate(key.size(), 1));
  if (!key.empty()) std::memcpy(copy, key.data(), key.size());
  const Slot& slot = slots_.emplace_back(Slot{std::string_view(copy, key.size()), entry});
  // The index views the arena copy, so the caller's key need not outlive the call.
  index_.emplace(slot.key, &slot);
  return true;
}

const LocalizedString* LocalizedTextTable::Find(std::string_view key) const {
  const auto it = index_.find(key);
  return it == index_.end() ? nullptr : &it->second->entry;
}

std::vector<std::string_view> LocalizedTextTable::Keys() const {
  std::vector<std::string_view> keys;
  keys.reserve(slots_.size());
  for (const Slot& slot : slots_) keys.emplace_back(slot.key);
  return keys;
}

}  // namespace game
