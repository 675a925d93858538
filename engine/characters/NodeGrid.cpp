#include "engine/characters/NodeGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/characters/Game_Character.h"
#include "engine/characters/HoleNodeGrid.h"
#include "engine/characters/node_search.h"
#include "engine/math/calculation.h"
#include "platform/core/run.h"

namespace game {

void NodeGrid::describe(platform::ClassBuilder<NodeGrid>& c) {
  c.field("nodeGrid", &NodeGrid::nodeGrid)
      .field("node_distance", &NodeGrid::node_distance)
      .field("node_x_multypiler", &NodeGrid::node_x_multypiler)
      .field("node_y_multypiler", &NodeGrid::node_y_multypiler)
      .field("grid_collider", &NodeGrid::grid_collider)
      .field("path_blocks", &NodeGrid::path_blocks)
      .field("test_start", &NodeGrid::test_start)
      .field("test_end", &NodeGrid::test_end)
      .field("grid_colums", &NodeGrid::grid_colums)
      .field("grid_rows", &NodeGrid::grid_rows)
      .field("neighbours_range", &NodeGrid::neighbours_range)
      .field("diagonal_movement", &NodeGrid::diagonal_movement)
      .field("draw_gizmos", &NodeGrid::draw_gizmos)
      .op("prebake_nodes", &NodeGrid::prebake_nodes)
      .op("test_find_path", &NodeGrid::test_find_path)
      .op("atach_to_player", &NodeGrid::atach_to_player);
}

void NodeGrid::on_create() {
  platform::Vec3 p = object().position();
  object().set_position({p.x, p.y, 100});
  if (nodeGrid.empty() && grid_collider)
    prebake_nodes();
  else
    check_baked_data();
}

// Baked data from a file may be damaged: a node out of place or a link past the
// end would send the search out of the list, so such entries are mended and named.
void NodeGrid::check_baked_data() {
  const int n = static_cast<int>(nodeGrid.size());
  for (int i = 0; i < n; ++i) {
    Node& node = nodeGrid[i];
    if (node.ID != i) {
      run().log().error("node grid " + object().path() + ": node " + std::to_string(i) +
                        " has ID " + std::to_string(node.ID) + "; using its place");
      node.ID = i;
    }
    auto bad = [n](int idx) { return idx < 0 || idx >= n; };
    if (std::any_of(node.neighbors.begin(), node.neighbors.end(), bad)) {
      run().log().error("node grid " + object().path() + ": node " + std::to_string(i) +
                        " links past the node list; those links are dropped");
      node.neighbors.erase(std::remove_if(node.neighbors.begin(), node.neighbors.end(), bad),
                           node.neighbors.end());
    }
  }
}

Node* NodeGrid::find_closest_node(platform::Vec3 _position) {
  Node* best = nullptr;
  float best_d = 0;
  const platform::Vec3 point{_position.x, _position.y, 0};
  for (Node& n : nodeGrid) {
    if (!n.walkable) continue;
    float d = calculation::get_distance_2d(point, n.Position());
    if (!best || d < best_d) {
      best = &n;
      best_d = d;
    }
  }
  return best;
}

std::vector<Node> NodeGrid::find_path(platform::Vec3 _start, platform::Vec3 _end) {
  Node* a = find_closest_node(_start);
  Node* b = find_closest_node(_end);
  return find_path(a, b);
}

std::vector<Node> NodeGrid::find_path(Node* _startNode, Node* _endNode) {
  if (!_startNode || !_endNode) return {};
  auto index_of = [this](Node* n) -> int {
    if (n >= nodeGrid.data() && n < nodeGrid.data() + nodeGrid.size())
      return static_cast<int>(n - nodeGrid.data());
    return -1;
  };
  int start = index_of(_startNode);
  int end = index_of(_endNode);
  // Nodes of another grid (or copies) are looked up by their place in this one.
  if (start < 0) start = _startNode->ID;
  if (end < 0) end = _endNode->ID;
  std::vector<int> raw = search(start, end);
  if (raw.empty()) return {};
  std::vector<Node> path = smooth_indices(raw);
  _debug_path = path;
  return path;
}

std::vector<int> NodeGrid::search(int start, int end) {
  return node_search::ordered_heap(nodeGrid, start, end, mark_);
}

std::vector<Node> NodeGrid::smooth_indices(const std::vector<int>& raw) {
  std::vector<Node> path;
  path.reserve(raw.size());
  for (int i : raw) path.push_back(nodeGrid[i]);
  return improve_path(path);
}

float NodeGrid::diagonalHeuristic(const Node& _node, const Node& _destinationNode, float _cost,
                                  float _diagonalCost) {
  float dx = std::fabs(_node.x - _destinationNode.x);
  float dy = std::fabs(_node.y - _destinationNode.y);
  return (_diagonalCost - 2 * _cost) * std::min(dx, dy) + (dx + dy) * _cost;
}

struct NodeGrid::SegmentIndex {
  // An outline edge from a vertex (x, y) to the one before it (x + wx, y + wy), in
  // the floor's own units before its offset, with the box it spans.
  struct Edge {
    double x, y, wx, wy, wlen;
    double min_x, min_y, max_x, max_y;
  };
  // An active blocked area and a box that holds every point its test can take
  // for inside. The raw pointer lives for one request only.
  struct Area {
    const platform::Collider* area;
    platform::Bounds box;
  };
  // The stretch of a segment, in t, over which its points lie in an area's box.
  struct Stretch {
    const Area* area;
    double lo, hi;
  };

  bool floor_scaled = false;  // false: a zero floor scale, so every sample is tested
  double margin = 0;          // in the floor's own units
  std::vector<Edge> edges;
  std::vector<Area> areas;
  // The floor's answer at the last segment start tested: the smoothing tries
  // many segments from one start.
  bool start_known = false;
  float start_x = 0, start_y = 0;
  bool start_inside = false;
  // Scratch of one segment.
  std::vector<std::pair<double, double>> near, merged;
  std::vector<Stretch> stretches;
};

NodeGrid::SegmentIndex NodeGrid::segment_index() const {
  SegmentIndex index;
  if (const platform::PolygonCollider* floor = grid_collider.get()) {
    platform::Vec3 scale = floor->object().lossy_scale();
    float smallest = std::min(std::fabs(scale.x), std::fabs(scale.y));
    index.floor_scaled = smallest > 0;
    if (index.floor_scaled) index.margin = 1e-3 / smallest;
    for (std::size_t o = 0; o < floor->outline_count(); ++o) {
      const std::vector<platform::Vec2>& path = floor->outline(o);
      const std::size_t n = path.size();
      if (n < 3) continue;
      for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double wx = double(path[j].x) - path[i].x, wy = double(path[j].y) - path[i].y;
        index.edges.push_back(
            {path[i].x, path[i].y, wx, wy, std::sqrt(wx * wx + wy * wy),
             std::min<double>(path[i].x, path[j].x), std::min<double>(path[i].y, path[j].y),
             std::max<double>(path[i].x, path[j].x), std::max<double>(path[i].y, path[j].y)});
      }
    }
  }
  // Rounding in an area's bounds and point test moves a point by a few units in
  // the last place of its coordinates; the widening is hundreds of times that.
  for (const auto& ref : path_blocks) {
    const HoleNodeGrid* hole = ref.get();
    if (!hole || !hole->active || !hole->area) continue;
    const platform::Collider* area = hole->area.get();
    platform::Bounds b = area->bounds();
    float size =
        std::max({std::fabs(b.min.x), std::fabs(b.min.y), std::fabs(b.max.x), std::fabs(b.max.y)});
    float m = 1e-3f + 1e-5f * size;
    index.areas.push_back({area, {{b.min.x - m, b.min.y - m}, {b.max.x + m, b.max.y + m}}});
  }
  return index;
}

bool NodeGrid::segment_clear(platform::Vec3 a, platform::Vec3 b) const {
  SegmentIndex index = segment_index();
  return segment_clear(a, b, index);
}

bool NodeGrid::segment_clear(platform::Vec3 a, platform::Vec3 b, SegmentIndex& index) const {
  float length = calculation::get_distance_2d(a, b);
  float step = node_distance * 0.25f / length;
  // A spacing of zero would never reach the far end: only the far end is tested then.
  if (!(step > 0)) step = 1;
  if (!grid_collider) return false;
  return edge_samples_clear(a, b, step, index);
}

bool NodeGrid::samples_clear(platform::Vec3 a, platform::Vec3 b, float step) const {
  float t = 0;
  while (t < 1) {
    t += step;
    float f = std::min(t, 1.0f);
    platform::Vec3 p = a + (b - a) * f;
    if (!grid_collider->overlap_point(p.xy())) return false;
    if (check_pathblocks(p.xy())) return false;
  }
  return true;
}

// Inside and outside the floor can only change where the segment meets an
// outline, so the samples between such places share the answer of the sample
// before them. Every sample within a small margin of any edge is still tested
// exactly; an edge whose box lies farther than the margin from the segment's box
// has no such sample. An area can only hold a sample inside its box, so each
// area is asked only about the samples whose stretch of the segment crosses its
// box (widened by more than a sample's rounding). Both keep the answer of
// testing every sample.
bool NodeGrid::edge_samples_clear(platform::Vec3 a, platform::Vec3 b, float step,
                                  SegmentIndex& index) const {
  const platform::PolygonCollider& floor = *grid_collider;
  if (!index.floor_scaled) return samples_clear(a, b, step);
  const double margin = index.margin;
  platform::Vec3 la = floor.object().inverse_transform_point({a.x, a.y, 0});
  platform::Vec3 lb = floor.object().inverse_transform_point({b.x, b.y, 0});
  const double ax = double(la.x) - floor.offset().x, ay = double(la.y) - floor.offset().y;
  const double dx = double(lb.x) - la.x, dy = double(lb.y) - la.y;
  const double dlen = std::sqrt(dx * dx + dy * dy);
  if (!(dlen > 0)) return samples_clear(a, b, step);

  const double low_x = std::min(ax, ax + dx) - margin, high_x = std::max(ax, ax + dx) + margin;
  const double low_y = std::min(ay, ay + dy) - margin, high_y = std::max(ay, ay + dy) + margin;
  std::vector<std::pair<double, double>>& near = index.near;  // ranges of t close to an edge
  near.clear();
  auto add = [&near](double lo, double hi) {
    if (hi >= 0 && lo <= 1) near.emplace_back(lo, hi);
  };
  for (const SegmentIndex::Edge& e : index.edges) {
    if (e.max_x < low_x || e.min_x > high_x || e.max_y < low_y || e.min_y > high_y) continue;
    const double ux = e.x - ax, uy = e.y - ay;
    const double wx = e.wx, wy = e.wy;
    const double wlen = e.wlen;
    const double denom = dx * wy - dy * wx;
    if (std::fabs(denom) <= 1e-9 * dlen * (wlen + 1e-12)) {
      // Parallel (or a point): near along the edge's extent when the lines are close.
      const double off = std::fabs(dx * uy - dy * ux) / dlen;
      if (off > margin) continue;
      double tu = (ux * dx + uy * dy) / (dlen * dlen);
      double tv = ((ux + wx) * dx + (uy + wy) * dy) / (dlen * dlen);
      add(std::min(tu, tv) - margin / dlen, std::max(tu, tv) + margin / dlen);
      continue;
    }
    const double t = (ux * wy - uy * wx) / denom;
    const double s = (ux * dy - uy * dx) / denom;
    const double reach_s = 2 * margin * dlen / std::fabs(denom);
    if (s < -reach_s || s > 1 + reach_s) continue;
    const double reach_t = 2 * margin * wlen / std::fabs(denom) + margin / dlen;
    add(t - reach_t, t + reach_t);
  }
  std::sort(near.begin(), near.end());
  std::vector<std::pair<double, double>>& merged = index.merged;
  merged.clear();
  for (const auto& r : near) {
    if (!merged.empty() && r.first <= merged.back().second)
      merged.back().second = std::max(merged.back().second, r.second);
    else
      merged.push_back(r);
  }

  std::vector<SegmentIndex::Stretch>& stretches = index.stretches;
  stretches.clear();
  double stretch_lo = 2, stretch_hi = -1;
  if (!index.areas.empty()) {
    const double slack =
        1e-6 + 1e-5 * std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)});
    const double sx = double(b.x) - a.x, sy = double(b.y) - a.y;
    const double low_ax = std::min<double>(a.x, b.x) - slack,
                 high_ax = std::max<double>(a.x, b.x) + slack;
    const double low_ay = std::min<double>(a.y, b.y) - slack,
                 high_ay = std::max<double>(a.y, b.y) + slack;
    for (const SegmentIndex::Area& area : index.areas) {
      if (area.box.max.x < low_ax || area.box.min.x > high_ax || area.box.max.y < low_ay ||
          area.box.min.y > high_ay)
        continue;
      double lo = 0, hi = 1;
      auto clip = [&](double from, double delta, double min, double max) {
        min -= slack;
        max += slack;
        if (delta == 0) {
          if (from < min || from > max) hi = -1;
          return;
        }
        double t1 = (min - from) / delta, t2 = (max - from) / delta;
        lo = std::max(lo, std::min(t1, t2));
        hi = std::min(hi, std::max(t1, t2));
      };
      clip(a.x, sx, area.box.min.x, area.box.max.x);
      clip(a.y, sy, area.box.min.y, area.box.max.y);
      if (lo > hi) continue;
      stretches.push_back({&area, lo, hi});
      stretch_lo = std::min(stretch_lo, lo);
      stretch_hi = std::max(stretch_hi, hi);
    }
  }

  std::size_t w = 0;
  bool tested = false;
  float previous = 0;
  float t = 0;
  while (t < 1) {
    t += step;
    float f = std::min(t, 1.0f);
    while (w < merged.size() && merged[w].second < previous) ++w;
    bool close = w < merged.size() && merged[w].first <= f;
    if (!tested && !close) {
      // No edge is near the segment between its start and this first sample, so
      // the sample has the answer of the start point.
      if (!index.start_known || index.start_x != a.x || index.start_y != a.y) {
        index.start_inside = floor.overlap_point(a.xy());
        index.start_known = true;
        index.start_x = a.x;
        index.start_y = a.y;
      }
      if (!index.start_inside) return false;
      tested = true;
    } else if (!tested || close) {
      platform::Vec3 p = a + (b - a) * f;
      if (!floor.overlap_point(p.xy())) return false;
      tested = true;
    }
    if (f >= stretch_lo && f <= stretch_hi) {
      platform::Vec3 p = a + (b - a) * f;
      for (const SegmentIndex::Stretch& s : stretches)
        if (f >= s.lo && f <= s.hi && s.area->box.contains(p.xy()) &&
            s.area->area->overlap_point(p.xy()))
          return false;
    }
    previous = f;
    // Up to the next sample that an edge range or an area's stretch reaches,
    // nothing is tested and the ranges stay where they are: step over those.
    while (w < merged.size() && merged[w].second < previous) ++w;
    double next = w < merged.size() ? merged[w].first : 2.0;
    if (f < stretch_lo)
      next = std::min(next, stretch_lo);
    else if (f <= stretch_hi)
      continue;
    while (t < 1) {
      float ahead = t + step;
      float g = std::min(ahead, 1.0f);
      if (g >= next) break;
      t = ahead;
      previous = g;
    }
  }
  return true;
}

std::vector<Node> NodeGrid::improve_path(const std::vector<Node>& _path) {
  std::vector<Node> result;
  if (_path.empty()) return result;
  const int len = static_cast<int>(_path.size());
  SegmentIndex index = segment_index();
  int i = 0;
  int guard = 9999;
  while (guard >= 1 && i < len - 1) {
    --guard;
    if (guard == 0) run().log().info("overflow");
    int j = len - 1;
    for (; j >= i + 2; --j)
      if (segment_clear(_path[i].Position(), _path[j].Position(), index)) break;
    if (j < i + 2) j = i + 1;
    result.push_back(_path[i]);
    i = j;
  }
  result.push_back(_path.back());
  return result;
}

bool NodeGrid::check_pathblocks(platform::Vec2 _aux_point) const {
  for (const auto& ref : path_blocks) {
    const HoleNodeGrid* hole = ref.get();
    if (!hole || !hole->active || !hole->area) continue;
    if (hole->area->overlap_point(_aux_point)) return true;
  }
  return false;
}

void NodeGrid::prebake_nodes() {
  if (!grid_collider) {
    run().log().info("Grid Collider is missing...");
    return;
  }
  run().log().info("baking nodes...");
  create_grid();
  link_nodes();
  run().log().info("Finished baking nodes!");
}

void NodeGrid::create_grid() {
  nodeGrid.clear();
  if (!grid_collider) return;
  platform::Bounds b = grid_collider->bounds();
  float sx = node_distance * node_x_multypiler;
  float sy = node_distance * node_y_multypiler;
  if (!(sx > 0) || !(sy > 0)) {
    run().log().error("node grid " + object().path() + ": node spacing must be above 0");
    grid_colums = grid_rows = -1;
    return;
  }
  int columns = static_cast<int>(std::fabs(b.max.x - b.min.x) / sx);
  int rows = static_cast<int>(std::fabs(b.max.y - b.min.y) / sy);
  nodeGrid.reserve(static_cast<std::size_t>(columns + 1) * static_cast<std::size_t>(rows + 1));
  for (int gy = 0; gy <= rows; ++gy)
    for (int gx = 0; gx <= columns; ++gx)
      create_node({b.min.x + sx * static_cast<float>(gx), b.min.y + sy * static_cast<float>(gy), 0},
                  gy * (columns + 1) + gx, gx, gy);
  grid_colums = columns;
  grid_rows = rows;
  run().log().info("Number colums: " + std::to_string(columns));
  run().log().info("Number rows: " + std::to_string(rows));
  run().log().info("Number of nodes created: " + std::to_string((columns + 1) * (rows + 1)));
}

void NodeGrid::create_node(platform::Vec3 _position, int _ID, int _gridX, int _gridY) {
  Node n;
  n.ID = _ID;
  n.gridX = _gridX;
  n.gridY = _gridY;
  n.x = _position.x;
  n.y = _position.y;
  n.walkable = grid_collider && grid_collider->overlap_point(_position.xy());
  nodeGrid.push_back(std::move(n));
}

void NodeGrid::link_nodes() {
  for (Node& n : nodeGrid) search_neighbours(n);
  run().log().info("nodes linked");
}

void NodeGrid::search_neighbours(Node& _node) {
  _node.neighbors.clear();
  for (int i = _node.gridY - 1; i <= _node.gridY + neighbours_range; ++i)
    for (int j = _node.gridX - 1; j <= _node.gridX + neighbours_range; ++j) {
      if (i == _node.gridY && j == _node.gridX) continue;
      if (j < 0 || i < 0 || j > grid_colums || i > grid_rows) continue;
      _node.neighbors.push_back(i * (grid_colums + 1) + j);
    }
}

void NodeGrid::test_find_path() {
  if (!test_start || !test_end) return;
  if (Node* n = find_closest_node(test_start->position())) debug_start_node = *n;
  _debug_path = find_path(test_start->position(), test_end->position());
}

void NodeGrid::atach_to_player() {
  platform::Object* player = run().find_with_tag("Player");
  if (!player) return;
  if (auto* c = player->get_component<Game_Character>()) c->PathFinder = this;
}

MURKMOOR_REGISTER_COMPONENT(NodeGrid)

}  // namespace game
