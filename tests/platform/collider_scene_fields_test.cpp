/*
 * Checks that colliders and the camera can be filled from JSON through the class registry. make()
 * finds the class by name, adds an instance to a new object and hands each JSON entry to the
 * matching field's set(), which answers with an empty string on success and a message otherwise.
 * The first test reads the values back through typed getters; the second calls set() directly,
 * because there the message is the wanted result.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/camera/camera.h"
#include "platform/core/class_info.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "support/run_fixture.h"

namespace {

using platform::Json;

// Enough for fields that refer to no other object: lookups find nothing and deferred work is
// dropped without being run.
class NoReferences : public platform::FieldContext {
 public:
  platform::Object* find_object(std::string_view) override { return nullptr; }
  void defer(std::function<std::string()>) override {}
};

class SceneFields : public testkit::RunTest {
 protected:
  // Creates the class by its registered name and sets the fields as scene data would.
  platform::Component* make(const char* class_name, const Json& fields) {
    const platform::ClassInfo* info = platform::ClassRegistry::instance().find(class_name);
    if (!info) {
      ADD_FAILURE() << class_name << " is not registered";
      return nullptr;
    }
    platform::Component* c = run().create_object("o")->add_component(*info);
    NoReferences ctx;
    for (auto& [name, value] : fields.items()) {
      const auto* field = info->find_field(name);
      if (!field) {
        ADD_FAILURE() << class_name << " has no field " << name;
        // The failure is recorded but the loop goes on, so the remaining fields are still set and
        // checked.
        continue;
      }
      EXPECT_EQ(field->set(*c, value, ctx), "") << name;
    }
    return c;
  }
};

TEST_F(SceneFields, CollidersAndCameraAreBuiltFromSceneData) {
  // A null from make() stays null through the cast, so the ASSERT below catches an unregistered
  // class as well as a wrong type.
  auto* box = dynamic_cast<platform::BoxCollider*>(
      make("BoxCollider", Json::parse(R"({"offset": [1, 2], "size": [3, 4]})")));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->offset(), (platform::Vec2{1, 2}));
  EXPECT_EQ(box->size(), (platform::Vec2{3, 4}));

  auto* circle = dynamic_cast<platform::CircleCollider*>(
      make("CircleCollider", Json::parse(R"({"offset": [0, 1], "radius": 2.5})")));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->radius(), 2.5f);

  auto* poly = dynamic_cast<platform::PolygonCollider*>(
      make("PolygonCollider",
           Json::parse(R"({"outlines": [[[0, 0], [1, 0], [0, 1]], [[5, 5], [6, 5], [5, 6]]]})")));
  ASSERT_NE(poly, nullptr);
  ASSERT_EQ(poly->outline_count(), 2u);
  EXPECT_EQ(poly->outline(1)[2], (platform::Vec2{5, 6}));
  // The point lies in the second triangle, as 0.2 + 0.2 is below 1, and far outside the first, so
  // the second outline must take part in the shape.
  EXPECT_TRUE(poly->overlap_point({5.2f, 5.2f}));

  auto* cam = dynamic_cast<platform::Camera*>(
      make("Camera", Json::parse(R"({"orthographic_size": 7, "near_clip": -100,
                                "viewport": {"x": 0, "y": 0, "width": 0.5, "height": 1},
                                "background": [0, 0, 0, 1]})")));
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->orthographic_size(), 7.0f);
  EXPECT_EQ(cam->near_clip(), -100.0f);
  EXPECT_EQ(cam->viewport().width, 0.5f);
}

TEST_F(SceneFields, BadValuesAreRefusedWithAMessage) {
  const platform::ClassInfo* info = platform::ClassRegistry::instance().find("PolygonCollider");
  ASSERT_NE(info, nullptr);
  platform::Component* c = run().create_object("o")->add_component(*info);
  NoReferences ctx;
  // Here the fault sits deep inside, a text as a coordinate; the next value is wrong at the top, a
  // number instead of a list.
  EXPECT_NE(info->find_field("outlines")->set(*c, Json::parse(R"([[[0, "x"]]])"), ctx), "");
  EXPECT_NE(info->find_field("outlines")->set(*c, Json::parse(R"(3)"), ctx), "");
  const platform::ClassInfo* cam = platform::ClassRegistry::instance().find("Camera");
  platform::Component* k = run().create_object("k")->add_component(*cam);
  EXPECT_NE(cam->find_field("viewport")->set(*k, Json::parse(R"({"left": 1})"), ctx), "");
}

}  // namespace
