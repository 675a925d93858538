#pragma once
// A scene's walkable node lattice over a floor polygon: nearest node, A* route,
// line-of-sight smoothing and the switchable blocked areas registered with it.
// The lattice comes baked with the scene; a grid whose scene gives no nodes is
// baked when it is created, with the same float arithmetic as the editor bake.
#include <vector>

#include "engine/characters/Node.h"
#include "platform/core/component.h"
#include "platform/physics/polygon_collider.h"

namespace game {

class HoleNodeGrid;

class NodeGrid : public platform::Component {
  MURKMOOR_COMPONENT(NodeGrid, platform::Component)

 public:
  static void describe(platform::ClassBuilder<NodeGrid>& c);

  std::vector<Node> nodeGrid;
  std::vector<Node> _debug_path;
  Node debug_start_node;
  float node_distance = 0.4f;
  float node_x_multypiler = 1;
  float node_y_multypiler = 1;
  platform::Ref<platform::PolygonCollider> grid_collider;
  std::vector<platform::Ref<HoleNodeGrid>> path_blocks;
  platform::Ref<platform::Object> test_start;
  platform::Ref<platform::Object> test_end;
  int grid_colums = 0;
  int grid_rows = 0;
  int neighbours_range = 1;
  bool diagonal_movement = true;
  bool draw_gizmos = true;

  // The nearest walkable node; null when none is walkable. Ties go to the earlier node.
  Node* find_closest_node(platform::Vec3 _position);
  std::vector<Node> find_path(platform::Vec3 _start, platform::Vec3 _end);
  // Smoothed route, both ends included; empty when either is null or there is no route.
  std::vector<Node> find_path(Node* _startNode, Node* _endNode);
  std::vector<Node> improve_path(const std::vector<Node>& _path);
  static float diagonalHeuristic(const Node& _node, const Node& _destinationNode, float _cost,
                                 float _diagonalCost);
  static float calculate_heuristic(const Node& _node, const Node& _destinationNode, float _cost,
                                   float _diagonalCost) {
    return diagonalHeuristic(_node, _destinationNode, _cost, _diagonalCost);
  }
  bool check_pathblocks(platform::Vec2 _aux_point) const;
  bool is_walkable(const Node& _node) const { return _node.walkable; }

  // Editor actions (also the bake at load).
  void prebake_nodes();
  void create_grid();
  void create_node(platform::Vec3 _position, int _ID, int _gridX, int _gridY);
  void link_nodes();
  void search_neighbours(Node& _node);
  void test_find_path();
  void atach_to_player();

  // The straight segment between two points stays on the floor and off every active area.
  bool segment_clear(platform::Vec3 a, platform::Vec3 b) const;

  void on_create() override;

 private:
  // What one path request tests its segments against, worked out once: the
  // floor's edges in its own units and the active blocked areas with their boxes.
  struct SegmentIndex;

  // Index chain from start to end, or empty: the search and the path walk-back.
  std::vector<int> search(int start, int end);
  SegmentIndex segment_index() const;
  bool segment_clear(platform::Vec3 a, platform::Vec3 b, SegmentIndex& index) const;
  // Every sample tested against the floor and the active areas.
  bool samples_clear(platform::Vec3 a, platform::Vec3 b, float step) const;
  // The same answer, testing on the floor only the samples near an edge and
  // against an area only the samples that may fall in its box.
  bool edge_samples_clear(platform::Vec3 a, platform::Vec3 b, float step,
                          SegmentIndex& index) const;
  std::vector<Node> smooth_indices(const std::vector<int>& raw);
  void check_baked_data();

  std::vector<unsigned char> mark_;  // search scratch: 0 new, 1 open, 2 closed
};

}  // namespace game
