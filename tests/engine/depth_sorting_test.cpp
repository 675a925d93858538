// Draw order from height, with child sprites.
#include <gtest/gtest.h>

#include "engine/characters/Character_depth.h"
#include "engine/characters/Object_depth.h"
#include "engine/characters/Object_depth_editor.h"
#include "platform/core/run.h"
#include "platform/render/sprite_renderer.h"
#include "support/run_fixture.h"

namespace {

using platform::Vec3;

// Checks that a sprite's order comes from its height, so that things lower on the screen draw in
// front. Each test builds an object with a sprite and a depth component, sets any options, and
// lets a frame do the first sort. Child sprites take their order from the parent's result plus an
// offset, and may copy its layer. Object_depth sorts once, while Character_depth sorts again after
// a move.
class DepthSorting : public testkit::RunTest {
 protected:
  template <class D>
  D* sorted(const char* name, Vec3 at, int children = 0) {
    // The sprite is added before the depth component, and the child list is filled before the
    // scope closes.
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object(name);
    o->set_position(at);
    auto* r = o->add_component<platform::SpriteRenderer>();
    r->set_sorting_layer("GAME");
    auto* d = o->add_component<D>();
    for (int i = 0; i < children; ++i)
      d->sp_childs.emplace_back(
          run().create_object("child", o)->add_component<platform::SpriteRenderer>());
    return d;
  }
};

// In float 1000 x 0.0125 is exactly 12.5, which rounds to even.
TEST_F(DepthSorting, OrderIsMinusAThousandTimesHeightRoundedHalfToEven) {
  struct Case {
    float y;
    int order;
  };
  // At y = -0.0005 the half rounds to 0, not 1. At y = 40 the result of -40000 lies beyond a
  // signed 16-bit range and must come through unclipped.
  for (const Case& c : {Case{0.0125f, -12}, Case{-2.3f, 2300}, Case{0.0135f, -14}, Case{0, 0},
                        Case{-0.0005f, 0}, Case{40, -40000}}) {
    auto* d = sorted<game::Object_depth>("prop", {3, c.y, 0});
    frames(1);
    EXPECT_EQ(d->sp_render->sorting_order(), c.order) << c.y;
    d->object().destroy();
  }
}

TEST_F(DepthSorting, ChildrenDrawJustAboveInTheMainLayer) {
  auto* d = sorted<game::Object_depth>("cart", {0, -2.3f, 0}, 2);
  d->childs_offset = 1;
  d->childs_offset_increment = 1;
  d->sp_childs[0]->set_sorting_layer("BACK");
  frames(1);
  EXPECT_TRUE(d->has_childs);
  // A child's order is the parent's plus the offset plus its index times the increment: 2300 + 1 +
  // 0, then 2300 + 1 + 1. With 5 and 3 below, the second child gets 2300 + 5 + 3 = 2308.
  EXPECT_EQ(d->sp_childs[0]->sorting_order(), 2301);
  EXPECT_EQ(d->sp_childs[1]->sorting_order(), 2302);
  EXPECT_EQ(d->sp_childs[0]->sorting_layer(), "GAME");

  d->childs_mimic_sortingLayerName = false;
  d->childs_offset = 5;
  d->childs_offset_increment = 3;
  d->sp_render->set_sorting_layer("FRONT");
  d->update_sorting_order();
  EXPECT_EQ(d->sp_childs[0]->sorting_order(), 2305);
  EXPECT_EQ(d->sp_childs[1]->sorting_order(), 2308);
  EXPECT_EQ(d->sp_childs[1]->sorting_layer(), "GAME");  // kept from before
}

TEST_F(DepthSorting, StaticSceneryNeverSortsAgainAndManualOrderStays) {
  auto* d = sorted<game::Object_depth>("tree", {0, 1, 0});
  frames(1);
  // A second sort would turn -1000 into 1000.
  d->object().set_position({0, -1, 0});
  frames(2);
  EXPECT_EQ(d->sp_render->sorting_order(), -1000);

  auto* m = sorted<game::Object_depth>("sign", {0, 1, 0}, 1);
  // Manual depth spares only the object's own order; its child is still placed from it, at 77 + 1.
  m->manual_depth = true;
  m->object().get_component<platform::SpriteRenderer>()->set_sorting_order(77);
  frames(1);
  EXPECT_EQ(m->sp_render->sorting_order(), 77);
  EXPECT_EQ(m->sp_childs[0]->sorting_order(), 78);
}

TEST_F(DepthSorting, WithoutASpriteTheComponentRemovesItself) {
  platform::Object* o = run().create_object("empty");
  o->add_component<game::Object_depth>();
  frames(2);
  EXPECT_EQ(o->get_component<game::Object_depth>(), nullptr);
}

TEST_F(DepthSorting, MovingThingsReSortOnlyWhenTheyHaveMoved) {
  auto* d = sorted<game::Character_depth>("walker", {0, 0.5f, 0}, 1);
  frames(1);
  EXPECT_EQ(d->sp_render->sorting_order(), -500);
  // The children copy the layer as part of a sort, so a change of layer alone does not reach them
  // until the walker next moves.
  d->sp_render->set_sorting_layer("ZONE");  // a zone changes the layer; nothing moves
  frames(1);
  EXPECT_EQ(d->sp_childs[0]->sorting_layer(), "GAME");
  d->object().set_position({0, 0.25f, 0});
  frames(1);
  EXPECT_EQ(d->sp_render->sorting_order(), -250);
  EXPECT_EQ(d->sp_childs[0]->sorting_layer(), "ZONE");
  EXPECT_EQ(d->sp_childs[0]->sorting_order(), -249);
}

TEST_F(DepthSorting, CharacterAdoptsTheEditorHelpersChildListWhichThenGoes) {
  game::Character_depth* d;
  platform::Object* helper;
  {
    platform::Run::BuildScope scope(run());
    helper = run().create_object("helper");
    auto* editor = helper->add_component<game::Object_depth_editor>();
    editor->sp_childs.emplace_back(
        run().create_object("hat", helper)->add_component<platform::SpriteRenderer>());
    d = sorted<game::Character_depth>("walker", {0, 0.5f, 0});
    d->childs_sp_editor = editor;
  }
  frames(2);
  EXPECT_EQ(helper->get_component<game::Object_depth_editor>(), nullptr);
  // The walker was built with no children, so this entry can only be the helper's hat, at -500 +
  // 1.
  ASSERT_EQ(d->sp_childs.size(), 1u);
  EXPECT_EQ(d->sp_childs[0]->sorting_order(), -499);
}

}  // namespace
