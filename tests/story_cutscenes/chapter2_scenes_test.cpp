// Chapter two's scenes started by the story: the gamblers' dice game (the
// stake, a loss, a second stake, the sugar-cube win and the gold), Jack's
// bone, the pig leaving the graveyard and the first entry into the crypt.
#include "chapter2_stage.h"
#include "engine/interaction/Hotspot_fade_in_and_out.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/town/Interactable_dice_table.h"
#include "story_cutscenes/object_scenes/cutscene_enter_cript.h"
#include "story_cutscenes/object_scenes/cutscene_pig_goes_away_graveyard.h"
#include "story_cutscenes/object_scenes/gamblers_start_cutscene.h"
#include "story_cutscenes/object_scenes/werewolf_bone_cutscene.h"

namespace chapter2 {
namespace {

using game::root;

// The stake, the dice and the table are plain objects whose active flags the tests read, while the
// cutscene, the table script and the gold are real components wired to each other by hand. A test
// begins a round with start(), waits for the director to clear, then plays an item with
// play_on_table().
class Gamblers : public Stage {
 protected:
  void SetUp() override {
    Stage::SetUp();
    root::add_event("act2");
    build();
    speaker("frank");
    speaker("dom");
    platform::Run::BuildScope scope(run());
    Object* table_object = marker("table", {2, 0, 0});
    // Hidden at first, so that an active table later can only be the work of play_cutscene(). The
    // dice marker is hidden for the same reason.
    table_object->set_active(false);
    Object* dice = marker("cid_dice", {2, 0.2f, 0});
    dice->set_active(false);
    Object* stake = marker("stake", {2.5f, 0, 0});
    auto make_marker = [&](const char* name) {
      Object* o = run().create_object(name);
      auto* m = o->add_component<game::Hotspot_fade_in_and_out>();
      m->sp_render = o->add_component<platform::SpriteRenderer>();
      return m;
    };
    // Made before the table's marker: a later check expects this one at the front of hotspot_list
    // once both are listed again.
    other_marker = make_marker("crate_marker");
    table_marker = make_marker("table_marker");
    gold = add<game::Interactable_object>("gold");
    gold->object().set_position({3, 0, 0});
    gold->grab_id = "lot_of_money";
    gold->display_name = "tabern_gold";
    // Locked here because the win has to unlock it; a gold that could be used from the start would
    // make that check meaningless.
    gold->can_be_use = false;
    gold->walk_to_use = false;
    frank_body = walker("frank", {3, 1, 0}, {"dice_throw", "dice_seek", "fire"})->body.get();
    game = add<game::gamblers_start_cutscene>("gamblers_cutscene");
    game->frank_anim = frank_body;
    game->table = table_object;
    game->cid_dice = dice;
    game->sausage = stake;
    game->gold_script = gold;
    game->my_hotspot = table_marker;
    // Added after the cutscene exists, since the table script needs the pointer to it. Both are
    // wired before the scope closes.
    table = table_object->add_component<game::Interactable_dice_table>();
    table->gamblers_cutscene = game;
  }
  void settled() { frames(1); }

  void start() { game->play_cutscene(); }
  // Adds one of the item before using it, so the count afterwards includes what the player already
  // held. With the one die item handed over in the first round, playing "dice" makes two, the use
  // takes one and one is left.
  void play_on_table(const std::string& item) {
    root::add_item(item, 1, false);
    inventory->item_selected = item;
    table->current_user = player;
    table->use_with_item_selected();
    // The use has already read the selection by now; clearing it keeps the next use from playing
    // the same item.
    inventory->item_selected = "none";
  }

  // Shares its name with the namespace. Lookup before `::` ignores variables, so `game::` still
  // means the namespace inside this class.
  game::gamblers_start_cutscene* game = nullptr;
  game::Interactable_dice_table* table = nullptr;
  game::Interactable_object* gold = nullptr;
  game::Hotspot_fade_in_and_out *other_marker = nullptr, *table_marker = nullptr;
  platform::Animator* frank_body = nullptr;
};

TEST_F(Gamblers, TheFirstStakeHandsTheDiceOverAndFrankThrows) {
  frames(1);
  start();
  EXPECT_TRUE(root::get_event("diceshortevent"));
  // An assertion that ends the test, because the next line indexes the list and would read past an
  // empty one.
  ASSERT_EQ(g().hotspot_list.size(), 1u);
  EXPECT_EQ(g().hotspot_list[0].get(), table_marker) << "only the table's marker during the game";
  EXPECT_TRUE(game->table->active_self());
  EXPECT_TRUE(blocked());
  // The limit is in frames: 4000 of them at 1/64 s are 62.5 seconds of game time.
  until([&] { return held("dice") == 1; }, 4000);
  EXPECT_EQ(heard(), series("gamblers_sausage_", 1, 6)) << "the dice come with the sixth line";
  until([&] { return !g().current_cutscene_director; }, 4000);
  EXPECT_EQ(heard(), series("gamblers_sausage_", 1, 6) + strings{"gamblers_sausage_8"});
  // Five seconds for the sixth line plus two for the throw, with no seventh line between them. The
  // tolerance of 0.05 s is about three frames.
  EXPECT_NEAR(said_at("gamblers_sausage_8") - said_at("gamblers_sausage_6"), 5 + 2, 0.05f)
      << "Frank throws for two seconds after the sixth line";
  EXPECT_EQ(frank_body->count("set_trigger", "dice_throw"), 1);
  EXPECT_EQ(frank_body->count("set_trigger", "dice_seek"), 1);
  // The index rests at 7 although the director is already released: the round is paused for the
  // player's move, not finished.
  EXPECT_EQ(game->step_indx, 7);
  EXPECT_FALSE(blocked()) << "the player may now play on the table";
  EXPECT_EQ(calls.count("inventory.show_item_grab dice"), 1);
}

TEST_F(Gamblers, TheDiceLoseAndASecondStakeSkipsTheOpening) {
  frames(1);
  start();
  until([&] { return !g().current_cutscene_director && held("dice") == 1; }, 8000);
  // Remembers how many lines were spoken so far, so that heard(from) leaves out the opening.
  const std::size_t from = spoken.size();
  play_on_table("dice");
  EXPECT_EQ(held("dice"), 1) << "one of two";
  const float played = run().time();
  until([&] { return game->cid_dice->active_self(); }, 200);
  // Half a second is 32 frames, counted from the use itself and not from a spoken line.
  EXPECT_NEAR(run().time() - played, 0.5f, 0.05f);
  // The director clears a second time at the end of the loss, and now the table is put away too,
  // unlike the pause after the throw.
  until([&] { return !g().current_cutscene_director; }, 4000);
  EXPECT_EQ(heard(from), series("gamblers_dice_", 1, 3));
  EXPECT_FALSE(game->table->active_self());
  ASSERT_EQ(g().hotspot_list.size(), 2u) << "every marker back";
  EXPECT_EQ(g().hotspot_list[0].get(), other_marker);
  EXPECT_FALSE(blocked());

  const std::size_t again = spoken.size();
  start();
  EXPECT_TRUE(game->table->active_self());
  until([&] { return !g().current_cutscene_director; }, 8000);
  EXPECT_EQ(heard(again), (strings{"gamblers_sausage_6", "gamblers_sausage_8"}));
  // One die item was left from the lost round and the new stake brings another, so 1 + 1 = 2.
  EXPECT_EQ(held("dice"), 2);
}

TEST_F(Gamblers, TheSugarCubesWinAndThePlayerPicksUpTheGold) {
  frames(1);
  start();
  until([&] { return !g().current_cutscene_director && held("dice") == 1; }, 8000);
  const std::size_t from = spoken.size();
  play_on_table("town_alley_sugar_cubes");
  EXPECT_TRUE(root::get_event("cidusesugarcubes"));
  EXPECT_EQ(held("town_alley_sugar_cubes"), 0);
  // Waits for the first new line before asking for its time; said_at() reports a failure for a key
  // that was never spoken.
  until([&] { return spoken.size() > from; }, 400);
  const float t0 = said_at("gamblers_sugar_1");
  EXPECT_EQ(frank_body->get_int("upset"), 2);
  // Stops while the last line is still showing, so that the next wait catches the moment it ends.
  // The times below are all measured from there: the grab at 0.1 s, the stake at 0.6 s and the win
  // recorded at 1.2 s.
  until([&] { return lines->get_current_line() == "gamblers_sugar_10"; }, 8000);
  EXPECT_EQ(frank_body->count("set_trigger", "fire"), 1);
  until([&] { return !lines->talking; }, 2000);
  const float lines_end = run().time();
  // Counted beforehand, so that only a new grab ends the wait and an earlier one cannot.
  const int grabs = player_body->count("set_trigger", "grab");
  until([&] { return player_body->count("set_trigger", "grab") > grabs; }, 200);
  EXPECT_NEAR(run().time() - lines_end, 0.1f, 0.03f);
  until([&] { return held("sausage") == 1; }, 200);
  EXPECT_NEAR(run().time() - lines_end, 0.6f, 0.03f) << "the stake comes back";
  EXPECT_FALSE(game->sausage->active_self());
  until([&] { return root::get_event("cidwindice"); }, 200);
  // The tolerance of 0.03 s is just under two frames of 1/64 s, so a step that slips by two frames
  // fails.
  EXPECT_NEAR(run().time() - lines_end, 1.2f, 0.03f);
  EXPECT_FALSE(game->object().active_self());
  EXPECT_EQ(held("dice"), 0) << "the dice go back";
  EXPECT_FALSE(game->table->active_self());
  EXPECT_TRUE(gold->can_be_use);
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_TRUE(blocked()) << "the gold's pick-up gives input back";
  // The cutscene is over but input is still held; it comes back only when the player's pick-up of
  // the gold has run its course, and the money is then in the inventory.
  until([&] { return !blocked(); }, 400);
  EXPECT_EQ(held("lot_of_money"), 1);
  EXPECT_EQ(g().hotspot_list.size(), 2u);
  EXPECT_EQ(heard(from), series("gamblers_sugar_", 1, 10));
  EXPECT_GT(t0, 0);
}

// Adds nothing to the stage; it gives the test a suite name of its own.
class Werewolf : public Stage {};

TEST_F(Werewolf, TheBoneFliesJackFetchesItAndDropsIt) {
  build();
  speaker("jack");
  game::Game_Character* jack = walker("werewolf", {4, 0, 0}, {"drop"}, {"happy", "lizard"});
  Object* bone = marker("flybone", {0, 1, 0});
  auto* flight = bone->add_component<platform::Animator>();
  // The flight clip lasts one second and carries no events, so nothing in the clip itself calls
  // back into the scene.
  flight->set_controller(clips("flybone", {"go"}, 1));
  bone->set_active(false);
  game::werewolf_bone_cutscene* scene = nullptr;
  {
    platform::Run::BuildScope scope(run());
    scene = add<game::werewolf_bone_cutscene>("bone_scene");
    scene->were_char = jack;
    scene->flybone = flight;
    scene->step1 = marker("far", {9, 0, 0});
    scene->step2 = marker("back", {5, 0, 0});
  }
  frames(1);
  EXPECT_FALSE(g().current_cutscene_director) << "it waits for Jack's hotspot";
  // Called directly, in place of the hotspot that would start it in play.
  scene->play_cutscene();
  frames(2);
  EXPECT_TRUE(jack->body->get_bool("happy"));
  EXPECT_TRUE(bone->active_self());
  EXPECT_FLOAT_EQ(player->sp_render->alpha(), 0) << "the player's body is hidden";
  // The "lizard" flag marks the end of the first half. By then the five lines are spoken, the bone
  // has flown once and is hidden, and the player's body is visible again.
  until([&] { return jack->body->get_bool("lizard"); }, 8000);
  EXPECT_EQ(heard(), series("were_bone_", 1, 5));
  EXPECT_EQ(flight->count("set_trigger", "go"), 1);
  EXPECT_FALSE(bone->active_self());
  EXPECT_FLOAT_EQ(player->sp_render->alpha(), 1);
  until([&] { return jack->body->count("set_trigger", "drop") == 1; }, 2000);
  // Jack was placed at x 4, one unit away, so coming within 0.3 of 5 cannot be mistaken for never
  // having moved.
  EXPECT_NEAR(jack->object().position().x, 5, 0.3f) << "dropped where he came back to";
  until([&] { return !g().current_cutscene_director; }, 4000);
  EXPECT_EQ(heard(), series("were_bone_", 1, 5) + series("were_bone2_", 1, 4));
  EXPECT_FALSE(jack->body->get_bool("happy"));
  EXPECT_FALSE(blocked());
}

class PigLeaves : public Stage {
 protected:
  // Registers the pig's template as inactive, so an active pig proves the scene switched it on.
  // With `pig_first` the cutscene's object is created before the player's, otherwise after it.
  game::cutscene_pig_goes_away_graveyard* enter(bool pig_first = false) {
    walker_template("pig_cript", false);
    game::cutscene_pig_goes_away_graveyard* scene = nullptr;
    auto make = [&] {
      scene = add<game::cutscene_pig_goes_away_graveyard>("pig_goes_away");
      scene->step_exit = marker("pig_exit", {9, 0, 0});
      scene->size_pivots = {marker("resizer", {0, 0, 0})};
    };
    // build() runs `make` inside its own scope; the other branch has to open one, so that the exit
    // and the pivots are assigned before the component's scope ends.
    if (pig_first)
      build(make);
    else {
      build();
      platform::Run::BuildScope scope(run());
      make();
    }
    frames(1);
    return scene;
  }
};

TEST_F(PigLeaves, OnceAfterTheChestWithThePlayerWatching) {
  struct Case {
    const char* name;
    strings recorded;
    bool plays;
  };
  for (const Case& c : std::vector<Case>{
           {"before the chest", {}, false},
           {"the chest delivered", {"chestgrave"}, true},
           {"seen already", {"chestgrave", "pig_goes_away_graveyard"}, false}}) {
    SCOPED_TRACE(c.name);
    // googletest runs SetUp once for the whole test, so each case restarts the game and calls it
    // by hand. Events recorded by one case would otherwise decide the next.
    restart({});
    SetUp();
    for (const std::string& e : c.recorded) root::add_event(e);
    auto* scene = enter();
    // The pig is made only when the scene plays, so an empty handle is the sign that it stayed
    // quiet.
    EXPECT_EQ(static_cast<bool>(scene->ch_pig), c.plays);
    if (!c.plays) {
      EXPECT_FALSE(blocked());
      continue;
    }
    EXPECT_TRUE(root::get_event("pig_goes_away_graveyard")) << "recorded as it starts";
    EXPECT_TRUE(blocked());
    game::Game_Character* pig = scene->ch_pig.get();
    EXPECT_TRUE(pig->object().active_self());
    EXPECT_EQ(pig->PathFinder.get(), grid) << "the player's grid";
    // One reference, matching the single marker in `size_pivots`; the template itself brings none.
    EXPECT_EQ(pig->get_component<game::Obj_sizeCalculator>()->size_reference_y.size(), 1u);
    EXPECT_EQ(player->look_follow_target.get(), &pig->object());
    until([&] { return !blocked(); }, 4000);
    EXPECT_NEAR(pig->object().position().x, 9, 0.3f);
    EXPECT_FALSE(g().current_cutscene_director);
    EXPECT_EQ(player->look_follow_target.get(), nullptr);
  }
}

TEST_F(PigLeaves, IsSetUpAfterThePlayerWhateverTheSceneOrder) {
  root::add_event("chestgrave");
  auto* scene = enter(/*pig_first=*/true);
  ASSERT_TRUE(scene->ch_pig);
  // The grid is taken from the player, so this fails if the scene is set up before he has one.
  EXPECT_EQ(scene->ch_pig->PathFinder.get(), grid);
}

TEST_F(Stage, TheCryptsFirstEntryTellsWhatTheRomerosNeedOnce) {
  build();
  add<game::cutscene_enter_cript>("enter_cript");
  frames(1);
  EXPECT_TRUE(root::get_event("cidknowromerocript"));
  // Asks both that no line is showing and that none is queued. The limit of 20000 frames is 312.5
  // seconds.
  until([&] { return !lines->talking && lines->conversation.empty(); }, 20000);
  EXPECT_EQ(heard(), series("hunters_cript_", 1, 30));
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(g().current_cutscene_director) << "no director involved";
  // A second component in the same run finds the event already recorded, and the count of lines
  // stays at thirty.
  add<game::cutscene_enter_cript>("enter_cript_again");
  frames(2);
  EXPECT_EQ(heard().size(), 30u) << "a later entry plays nothing";
}

}  // namespace
}  // namespace chapter2
