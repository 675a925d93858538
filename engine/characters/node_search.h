#pragma once
// The route search over a grid's nodes, in two forms that give the same routes:
// the ordered open list scanned in full (the reference, kept for comparison) and
// a heap keyed by (g + h, entry order) used by the grid. Both write g, h and
// parentNode into the nodes and return the chain of node indices from start to
// end, or an empty list when there is no route.
#include <vector>

#include "engine/characters/Node.h"

namespace game {

namespace node_search {

inline constexpr float step_cost = 1.0f;
inline constexpr float diagonal_step_cost = 1.414f;

std::vector<int> plain_list(std::vector<Node>& nodes, int start, int end);
// `mark` is scratch of the search, resized as needed.
std::vector<int> ordered_heap(std::vector<Node>& nodes, int start, int end,
                              std::vector<unsigned char>& mark);

}  // namespace node_search

}  // namespace game
