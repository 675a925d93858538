#pragma once
// Whether a key of the text table is used: the texts the shipped scenes and
// templates hold and the game's code writes out, and the rules by which a key
// not written out whole still counts (a numbered series whose stem is written
// out, an item's description or refusal built from the item's key). The
// text-key tests list each chapter's unused keys with this.
#include <set>
#include <string>
#include <vector>

namespace text_key_usage {

// The keys of localization/text_table.tsv in their order; entry n is at place n + 1.
std::vector<std::string> table_keys();

// Every text between a pair of quotes in the shipped scenes and resources and
// in the game's code (engine, scene objects, conversations, story cutscenes,
// frontend).
std::set<std::string> quoted_texts();

// The string values of the shipped scenes and resources, and the code's
// literals that could be keys (letters, digits and underscores).
std::set<std::string> written_out();

// `key` is in `texts`, or a numbered series' key whose stem is, or ends in
// one of `suffixes` after a key that is ("item_desc", "item_desc_2").
bool used(const std::string& key, const std::set<std::string>& texts,
          const std::vector<std::string>& suffixes);

}  // namespace text_key_usage
