/*
 * Finds a route between two grid nodes with an A* search, once with a plain list and once with a
 * heap. Both expand from the start, store cost, estimate and parent in the shared nodes, and go on
 * with the open node of smallest total until the end node is reached. The parent links are then
 * walked back into a list. Costs are read only from nodes that the current search has already
 * written, so leftovers of an earlier search need no reset.
 */
#include "engine/characters/node_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "engine/characters/NodeGrid.h"

namespace game::node_search {

namespace {

float estimate(const Node& n, const Node& end) {
  return NodeGrid::diagonalHeuristic(n, end, step_cost, diagonal_step_cost);
}

float step(const Node& from, const Node& to) {
  return (to.x == from.x || to.y == from.y) ? step_cost : diagonal_step_cost;
}

bool valid(const std::vector<Node>& nodes, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < nodes.size();
}

// Walks parentNode back from the end; a broken chain (damaged data) gives no route.
std::vector<int> walk_back(const std::vector<Node>& nodes, int start, int end) {
  std::vector<int> out{end};
  int at = end;
  while (at != start) {
    at = nodes[at].parentNode;
    // A chain without repeats holds at most nodes.size() entries, so a longer one means that the
    // links run in a circle.
    if (!valid(nodes, at) || out.size() > nodes.size()) return {};
    out.push_back(at);
  }
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

// When start and end are the same, the loop is skipped and the route is that single index. The
// start itself is not tested for being walkable.
std::vector<int> plain_list(std::vector<Node>& nodes, int start, int end) {
  if (!valid(nodes, start) || !valid(nodes, end)) return {};
  std::vector<int> open;
  std::unordered_set<int> closed;
  Node& s = nodes[start];
  s.g = 0;
  s.h = estimate(s, nodes[end]);
  int current = start;
  while (current != end) {
    Node& cur = nodes[current];
    for (int idx : cur.neighbors) {
      if (!valid(nodes, idx)) continue;
      Node& n = nodes[idx];
      if (!n.walkable) continue;
      float c = cur.g + step(cur, n);
      float e = estimate(n, nodes[end]);
      bool is_open = std::find(open.begin(), open.end(), idx) != open.end();
      if (!is_open && !closed.count(idx)) {
        n.g = c;
        n.h = e;
        // The ID must equal the node's index in the vector, because walk_back uses it as one.
        n.parentNode = cur.ID;
        open.push_back(idx);
      } else if (c < n.g) {
        n.g = c;
        n.h = e;
        n.parentNode = cur.ID;
      }
    }
    closed.insert(current);
    open.erase(std::remove(open.begin(), open.end(), current), open.end());
    if (open.empty()) return {};
    // The list keeps its order of entry and the comparison is strict, so among equal totals the
    // earliest entry wins. The heap copies this rule with its sequence number.
    int best = open.front();
    for (int idx : open)
      if (nodes[idx].g + nodes[idx].h < nodes[best].g + nodes[best].h) best = idx;
    current = best;
  }
  return walk_back(nodes, start, end);
}

std::vector<int> ordered_heap(std::vector<Node>& nodes, int start, int end,
                              std::vector<unsigned char>& mark) {
  if (!valid(nodes, start) || !valid(nodes, end)) return {};
  enum : unsigned char { fresh = 0, open = 1, closed = 2 };
  struct Entry {
    float f;
    std::uint32_t seq;  // entry order into the open set; kept when a node gets cheaper
    int node;
  };
  // Smallest total first; among equal totals the node that entered first.
  auto later = [](const Entry& a, const Entry& b) {
    // The standard heap keeps the greatest element in front, so the comparison is turned round.
    // Entries (total 5, seq 3), (5, 1) and (6, 0) come out as 5/1, 5/3, 6/0.
    return a.f > b.f || (a.f == b.f && a.seq > b.seq);
  };
  mark.assign(nodes.size(), fresh);
  std::vector<std::uint32_t> seq_of(nodes.size(), 0);
  std::vector<Entry> heap;
  heap.reserve(nodes.size());
  std::uint32_t next_seq = 0;
  // Counts open nodes, not heap entries: a node that got cheaper can have several entries, so the
  // heap's size does not tell whether anything is still open.
  std::size_t open_count = 0;

  Node& s = nodes[start];
  s.g = 0;
  s.h = estimate(s, nodes[end]);
  int current = start;
  while (current != end) {
    Node& cur = nodes[current];
    for (int idx : cur.neighbors) {
      if (!valid(nodes, idx)) continue;
      Node& n = nodes[idx];
      if (!n.walkable) continue;
      // The estimate depends on the node alone, so it is only worked out when stored.
      float c = cur.g + step(cur, n);
      if (mark[idx] == fresh) {
        n.g = c;
        n.h = estimate(n, nodes[end]);
        n.parentNode = cur.ID;
        mark[idx] = open;
        seq_of[idx] = next_seq++;
        ++open_count;
        heap.push_back({n.g + n.h, seq_of[idx], idx});
        std::push_heap(heap.begin(), heap.end(), later);
      } else if (c < n.g) {
        n.g = c;
        n.h = estimate(n, nodes[end]);
        n.parentNode = cur.ID;
        // A closed node takes the cheaper cost and parent but is not opened again, just as in
        // plain_list. An open node gets a second entry with its old sequence number, which keeps
        // its place among equal totals.
        if (mark[idx] == open) {
          heap.push_back({n.g + n.h, seq_of[idx], idx});
          std::push_heap(heap.begin(), heap.end(), later);
        }
      }
    }
    // The start is expanded without having been opened, so it must not lower the count.
    if (mark[current] == open) --open_count;
    mark[current] = closed;
    // From here on at least one open node has an entry in the heap, so the loop below cannot run
    // it empty.
    if (open_count == 0) return {};
    // Entries of nodes closed since they were pushed are stale.
    while (mark[heap.front().node] != open) {
      std::pop_heap(heap.begin(), heap.end(), later);
      heap.pop_back();
    }
    current = heap.front().node;
    std::pop_heap(heap.begin(), heap.end(), later);
    heap.pop_back();
  }
  return walk_back(nodes, start, end);
}

}  // namespace game::node_search
