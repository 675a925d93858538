/*
 * Pins down when components get their hooks, from creation to destruction. Recorders write into
 * the shared journal j, and the tests compare the whole list, so an extra hook fails as surely as
 * a missing one. Create and enable come when a build scope closes or an object is activated, while
 * start, update and end need a frame. Destruction is only asked for at first and carried out when
 * the frame ends. Clearing the journal between steps keeps each comparison to one stage.
 */
#include <gtest/gtest.h>

#include "core_test_components.h"
#include "support/run_fixture.h"

using coretest::add_recorder;
using coretest::Journal;
using coretest::Recorder;
using platform::Object;
using Entries = std::vector<std::string>;

class Lifecycle : public testkit::RunTest {
 protected:
  Journal j;
};

TEST_F(Lifecycle, CreateAndEnableReachEveryComponentBeforeAnyStart) {
  {
    // The hooks wait until the scope closes. By then add_recorder() has set label and journal; had
    // they fired inside add_component(), note() would have had no journal to write to.
    platform::Run::BuildScope scope(run());
    Object* a = run().create_object("a");
    Object* b = run().create_object("b", a);
    add_recorder(a, j, "a");
    add_recorder(b, j, "b");
  }
  EXPECT_EQ(j.entries, (Entries{"a.create", "a.enable", "b.create", "b.enable"}));
  j.entries.clear();
  frames(1);
  EXPECT_EQ(j.entries, (Entries{"a.start", "b.start", "a.update", "b.update", "a.end", "b.end"}));
}

TEST_F(Lifecycle, ExecutionOrderComesBeforeSceneOrder) {
  {
    platform::Run::BuildScope scope(run());
    Object* a = run().create_object("a");
    add_recorder(a, j, "late");
    // The early recorder sits on the object created last, so only its order of -100 can put it
    // first, and it does so in each stage.
    auto* early = run().create_object("b")->add_component<coretest::EarlyRecorder>();
    early->label = "early";
    early->journal = &j;
  }
  EXPECT_EQ(j.entries, (Entries{"early.create", "early.enable", "late.create", "late.enable"}));
  j.entries.clear();
  frames(1);
  EXPECT_EQ(j.entries, (Entries{"early.start", "late.start", "early.update", "late.update",
                                "early.end", "late.end"}));
}

TEST_F(Lifecycle, InactiveObjectIsCreatedAtFirstActivationAndStartsBeforeItsFirstUpdate) {
  Object* o;
  {
    platform::Run::BuildScope scope(run());
    o = run().create_object("late");
    // Switched off before the scope closes, so closing it brings no create hook.
    o->set_active(false);
    add_recorder(o, j, "o");
  }
  frames(2);
  EXPECT_TRUE(j.entries.empty());
  // Activation runs create and enable inside this call; start still waits for the next frame.
  o->set_active(true);
  EXPECT_EQ(j.entries, (Entries{"o.create", "o.enable"}));
  j.entries.clear();
  frames(1);
  EXPECT_EQ(j.entries, (Entries{"o.start", "o.update", "o.end"}));
  j.entries.clear();
  o->set_active(false);
  o->set_active(true);
  EXPECT_EQ(j.entries, (Entries{"o.disable", "o.enable"}));  // created once only
}

TEST_F(Lifecycle, ChildOfInactiveParentWaitsForTheParent) {
  Object* parent = run().create_object("p");
  // The inactive parent holds the hooks back, so no build scope is needed for the recorder to get
  // its journal in time.
  parent->set_active(false);
  Object* child = run().create_object("c", parent);
  add_recorder(child, j, "c");
  EXPECT_FALSE(child->active_in_hierarchy());
  EXPECT_TRUE(j.entries.empty());
  parent->set_active(true);
  EXPECT_EQ(j.entries, (Entries{"c.create", "c.enable"}));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNeitherEnabledNorStartedNorUpdated) {
  Recorder* r;
  {
    platform::Run::BuildScope scope(run());
    r = add_recorder(run().create_object("o"), j, "o");
    // Create depends only on the object being active, enable on the component's own switch too,
    // which is why one comes without the other.
    r->set_enabled(false);
  }
  frames(1);
  EXPECT_EQ(j.entries, (Entries{"o.create"}));
  r->set_enabled(true);
  frames(1);
  // The journal wasn't cleared, so the single o.create also shows that enabling later doesn't
  // create again.
  EXPECT_EQ(j.entries, (Entries{"o.create", "o.enable", "o.start", "o.update", "o.end"}));
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
  Object* doomed;
  {
    platform::Run::BuildScope scope(run());
    doomed = run().create_object("doomed");
    add_recorder(doomed, j, "d");
    add_recorder(run().create_object("child", doomed), j, "c");
  }
  frames(1);
  j.entries.clear();
  // The Ref turns false once its object is gone, whereas the raw pointer can't tell and must not
  // be used after the frame.
  platform::Ref<Object> ref(doomed);
  doomed->destroy();
  EXPECT_TRUE(ref);  // still readable until the frame ends
  EXPECT_TRUE(doomed->destroying());
  frames(1);
  EXPECT_FALSE(ref);
  // No update once destruction is asked for; hooks in subtree order.
  EXPECT_EQ(j.entries, (Entries{"d.disable", "c.disable", "d.destroy", "c.destroy"}));
  EXPECT_EQ(run().object_count(), 0u);
}

namespace {
// Notes, when destroyed, whether the objects it watches still read as there.
class Watcher : public coretest::Recorder {
 public:
  std::vector<platform::Ref<Object>> watched;
  // Writes one sign for each watched object, in the order of the list: plus if it is still there,
  // minus if it is gone.
  void on_destroy() override {
    std::string seen;
    for (const auto& w : watched) seen += w ? "+" : "-";
    note("destroy " + seen);
  }
};
}  // namespace

// Destroyed together in one frame: subtree by subtree in the order asked, each gone for
// the next one's hooks, a child asked before its parent only once; the rest stays whole.
TEST_F(Lifecycle, ManyDestroyedInOneFrameGoSubtreeBySubtree) {
  Object *a, *a1, *b, *keep, *kept_child, *lost_child;
  {
    platform::Run::BuildScope scope(run());
    a = run().create_object("a");
    add_recorder(a, j, "a");
    a1 = run().create_object("a1", a);
    add_recorder(a1, j, "a1");
    b = run().create_object("b");
    keep = run().create_object("keep");
    kept_child = run().create_object("kept_child", keep);
    lost_child = run().create_object("lost_child", keep);
    for (Object* o : {a, a1, b, keep, kept_child, lost_child}) o->set_tag("Thing");
  }
  auto* watcher = b->add_component<Watcher>();
  watcher->label = "b";
  watcher->journal = &j;
  watcher->watched = {a1, a, lost_child, kept_child};
  frames(1);
  j.entries.clear();
  a1->destroy();
  lost_child->destroy();
  b->destroy();
  a->destroy();
  frames(1);
  // The signs follow the watched order a1, a, lost_child, kept_child. When b goes, a1 and
  // lost_child have gone before it, a was asked for later and kept_child stays, which gives -+-+.
  EXPECT_EQ(j.entries, (Entries{"a1.disable", "a1.destroy", "b.disable", "b.destroy -+-+",
                                "a.disable", "a.destroy"}));
  // Left are keep and kept_child. The lost child has no recorder, so it shows in the watcher's
  // signs and in these counts but not as a journal entry.
  EXPECT_EQ(run().object_count(), 2u);
  EXPECT_EQ(run().roots(), std::vector<Object*>{keep});
  EXPECT_EQ(keep->child_count(), 1);
  EXPECT_EQ(run().find_all_with_tag("Thing"), (std::vector<Object*>{keep, kept_child}));
}

TEST_F(Lifecycle, DestroyAfterDelay) {
  Object* o = run().create_object("o");
  platform::Ref<Object> ref(o);
  o->destroy(0.25f);  // 16 frames of 1/64 s
  // Fifteen frames make 0.234375 s, just short of the delay; the next one reaches 0.25 exactly.
  frames(15);
  EXPECT_TRUE(ref);
  frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, RemovedComponentReadsAsNoneAfterTheFrame) {
  Object* o = run().create_object("o");
  auto* r = add_recorder(o, j, "r");
  platform::Ref<Recorder> ref(r);
  o->remove_component(r);
  EXPECT_TRUE(ref);
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->get_component<Recorder>(), nullptr);
}

TEST_F(Lifecycle, ComponentLookupsOnParentsAndChildren) {
  Object* root = run().create_object("root");
  Object* mid = run().create_object("mid", root);
  Object* leaf = run().create_object("leaf", mid);
  auto* on_mid = add_recorder(mid, j, "mid");
  EXPECT_EQ(leaf->get_component_in_parent<Recorder>(), on_mid);
  EXPECT_EQ(root->get_component_in_children<Recorder>(), on_mid);
  // With mid inactive its component is skipped by default; passing true includes inactive objects.
  mid->set_active(false);
  EXPECT_EQ(root->get_component_in_children<Recorder>(), nullptr);
  EXPECT_EQ(root->get_component_in_children<Recorder>(true), on_mid);
  // The path starts at the children of root and names each step; a bare name isn't searched for
  // deeper down.
  EXPECT_EQ(root->find_child("mid/leaf"), leaf);
  EXPECT_EQ(root->find_child("leaf"), nullptr);
}
