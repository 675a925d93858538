/*
 * Fixes the numbers and spellings that separate parts of the game must agree on, such as the event
 * and item names handed to the root methods. A string constant counts by its text, so a changed
 * value also has to change wherever that text is stored or typed out. Several constants carry the
 * same text for different uses, and editing one leaves its twins behind. The arrays at the end
 * repeat names as literals instead of referring to the constants, so both places have to be kept
 * in step by hand.
 */
#pragma once
// The game's shared vocabulary: verbs, animation names, layers, tags, scene names,
// preference keys, story events, item ids and the few arrays built from them.
// Everything here is constant, so it needs no per-run state.
#include <array>

namespace game {

// The static constexpr members are implicitly inline, so many sources can include this header
// without a separate definition for each member. The string members point at literals, which live
// as long as the program, so a caller may keep the pointer and must not free it. Compare two of
// them by content, for example through std::string_view: == on const char* compares addresses, and
// equal literals are not guaranteed to share one.
struct constNames {
  // No member belongs to an object, so default construction is ruled out; values are read through
  // the type, as in constNames::RUN_SPEED.
  constNames() = delete;

  // Numbers.
  static constexpr int EMOTE_PARTY_HORN = 4;
  static constexpr int EMOTE_BICI_HORN = 5;
  static constexpr int EMOTE_BICI_HORN_END = 6;
  // Index 0, the same as pref::default_text_language and pref::default_voice_language. The three
  // are independent constants, so a new default has to be entered in each.
  static constexpr int DEFAULT_LANGUAGE = 0;
  // Talk indices run from 1 to 3 inclusive, and 0 lies outside that range as the stop value. Code
  // that cycles through them has to start at MIN_TALK_INDX: n % 3 gives 0, 1 or 2, which hits the
  // stop value and misses 3, whereas 1 + n % 3 gives 1, 2 or 3.
  static constexpr int MAX_TALK_INDX = 3;
  static constexpr int MIN_TALK_INDX = 1;
  static constexpr int STOP_TALK_INDX = 0;
  static constexpr int MAX_GENERIC_NO = 3;
  // Lower end of a pair with MAX_SIZE_TEXT, 80 to 130. Keep it below the upper end, because
  // std::clamp has undefined behaviour when its bounds are reversed.
  static constexpr int MIN_SIZE_TEXT = 80;
  static constexpr int MAX_SIZE_TEXT = 130;
  static constexpr int EMOTE_WAKEUP = 0;
  static constexpr int EMOTE_SHOW_NOTES = 1;
  static constexpr int EMOTE_HIDE_NOTES = 2;
  static constexpr int EMOTE_CHECK_NOTES = 3;
  // The values 4 to 6 are also those of the horn emotes, so a bare number does not tell which
  // group it came from. Code that passes one on has to know from context whether it means a talk
  // or an emote.
  static constexpr int TALK_TALK_NOTES = 4;
  static constexpr int TALK_READ_NOTES = 5;
  static constexpr int TALK_CHECK_NOTES = 6;
  static constexpr float DEFAULT_CAMERA_APROACH_SPEED_MULTYPILER = 2.0f;
  static constexpr float DEFAULT_CAMERA_ZOOM_SPEED = 10.0f;
  static constexpr float DEFAULT_CID_WALK_SPEED = 8.0f;
  // Equal to DEFAULT_CID_WALK_SPEED but declared on its own, so changing one does not move the
  // other. RUN_SPEED is three times this value, 24 against 8; nothing derives it, so keeping that
  // ratio means editing both.
  static constexpr float WALK_SPEED = 8.0f;
  static constexpr float RUN_SPEED = 24.0f;
  // A time, while EMOTE_WAKEUP is a number. A float converts to int implicitly, so passing this
  // where an emote number is wanted compiles and yields 2, which is EMOTE_HIDE_NOTES.
  static constexpr float EMOTE_WAKEUP_TIME = 2.0f;
  static constexpr float CHECK_NOTES_TIME = 1.0f;
  static constexpr float TIME_CID_GRAB_ANIMATION_TIME = 0.5f;
  static constexpr float BTN_DIALOG_BACKGROUND_ALTERNATE_ALPHA = 0.8f;
  static constexpr float BTN_DIALOG_MIN_MARGIN_MOBILE = 0.2f;
  // An exclusive limit: the text_language preference holds 0 to 5, so an index is valid while it
  // is below 6.
  static constexpr int lang_max = 6;
  static constexpr int cat_voice_max = 2;

  // Verbs and animation names.
  static constexpr const char* talk_indx = "talk_indx";
  static constexpr const char* action_talk = "talk";
  // The use action carries the text "grab", the same as animation_use and GRAB, whereas the label
  // USE is "use". Testing an action against USE therefore fails even for the use action; test it
  // against action_use.
  static constexpr const char* action_use = "grab";
  static constexpr const char* action_use_item = "use_item";
  static constexpr const char* action_cant_use_item = "cant_use_item";
  static constexpr const char* action_look = "look";
  // The action and the animation share the text "walk", but the constant walking is "walking", so
  // it cannot stand in for either of them in a lookup by name.
  static constexpr const char* action_walk = "walk";
  static constexpr const char* animation_walk = "walk";
  static constexpr const char* animation_stand = "stand";
  static constexpr const char* walking = "walking";
  // The same text is typed out again in get_animations and get_use_animations, so renaming the
  // animation means changing those literals as well as this constant.
  static constexpr const char* animation_use = "grab";
  static constexpr const char* animation_end_use = "end_grab";
  static constexpr const char* animation_talk = "talk";
  static constexpr const char* animation_talk_notes = "talk_notes";
  static constexpr const char* animation_talk_notes_read = "talk_notes_read";
  static constexpr const char* animation_talk_notes_check = "talk_notes_check";
  static constexpr const char* door_animation_animate = "animate";
  static constexpr const char* door_animation_open = "open";
  static constexpr const char* door_animation_closed = "closed";
  static constexpr const char* animator_trigger_go = "go";
  // Stands for no choice in both name lists, but at different places: "none" is entry 1 of
  // itemsNames, after "other", and entry 0 of levelNames. Test for the text rather than for a
  // fixed index.
  static constexpr const char* none = "none";
  static constexpr const char* other = "other";

  // Facings (animation layers), sorting layers, tags.
  static constexpr const char* front = "Front";
  static constexpr const char* back = "Back";
  static constexpr const char* side = "Side";
  static constexpr const char* side_back = "Side_back";
  static constexpr const char* LAYER_BACKGROUND = "BACKGROUND";
  static constexpr const char* LAYER_GAME = "GAME";
  static constexpr const char* LAYER_GAME_1 = "GAME_1";
  // Lower case, unlike the three layers above it. LAYER_GAME and LAYER_GAME_1 also differ only by
  // a suffix, so compare whole names: a test for the beginning "GAME" accepts both.
  static constexpr const char* LAYER_HOTSPOT = "hotspot";
  static constexpr const char* TAG_PLAYER = "Player";

  // Verb labels and parts of text keys.
  static constexpr const char* USE = "use";
  static constexpr const char* GRAB = "grab";
  static constexpr const char* PUNCH = "punch";
  // The labels "lookat" and "talkto" are not the action texts "look" and "talk" held by
  // action_look and action_talk. Going from one set to the other needs an explicit mapping, since
  // a direct comparison does not match.
  static constexpr const char* LOOKAT = "lookat";
  static constexpr const char* TALKTO = "talkto";
  static constexpr const char* WITH = "with";
  // Same text as door_animation_open, though one is a verb label and the other an animation. A
  // replacement of the literal across the code would change both meanings at once.
  static constexpr const char* OPEN = "open";
  static constexpr const char* REPAIR = "repair";
  static constexpr const char* SEARCH = "search";
  static constexpr const char* TURN_ON = "turn_on";
  static constexpr const char* TURN_OFF = "turn_off";
  // The refusal texts are "cant_" followed by the action text, not by its identifier: action_use
  // holds "grab", so its refusal is "cant_grab". The pattern also covers action_use_item, which
  // gives "cant_use_item". Renaming an action breaks the pattern unless its refusal is renamed
  // too.
  static constexpr const char* cant_look = "cant_look";
  static constexpr const char* cant_talk = "cant_talk";
  static constexpr const char* cant_grab = "cant_grab";
  // Brings its own underscore, so it is appended without a separator: "dice" followed by it gives
  // "dice_desc". Both parts are const char*, which + cannot join, so one of them has to become a
  // std::string first.
  static constexpr const char* DESCRIPTION = "_desc";
  static constexpr const char* exam = "exam";
  static constexpr const char* door_left = "door_left";
  static constexpr const char* door_right = "door_right";
  static constexpr const char* generic_no = "generic_no";

  // Resources.
  static constexpr const char* RES_LOCATION_RUN_ANIMATOR = "cid_animators/cid_controller_run";
  static constexpr const char* MUSIC_VIGO = "music_basement";
  // Breaks off after the underscore, so it is the beginning of a path to be completed and not a
  // whole one.
  static constexpr const char* cat_voice_path = "cat_voice/cat_";

  // Preference keys.
  static constexpr const char* player_pref_voice = "voice_language";
  static constexpr const char* player_pref_text = "text_language";
  static constexpr const char* player_pref_subtitles = "subtitles";

  // Scene names.
  static constexpr const char* destination_map_town = "map_town";
  static constexpr const char* destination_cid_bedroom = "cid_bedroom";
  static constexpr const char* destination_cid_bedroom_vigo = "cid_bedroom_vigo";
  static constexpr const char* destination_cid_hall = "cid_hall";
  static constexpr const char* destination_cid_bath = "cid_bath";
  static constexpr const char* destination_cid_basement = "cid_basement";
  // Begins with the whole text of destination_cid_castle_front, so the two must be told apart by
  // full comparison. The same holds for cid_bedroom and cid_bedroom_vigo, and for graveyard and
  // graveyard_bottom.
  static constexpr const char* destination_cid_castle_front_blocked = "cid_castle_front_blocked";
  static constexpr const char* destination_cid_castle_front = "cid_castle_front";
  static constexpr const char* destination_town_alley = "town_alley";
  static constexpr const char* destination_mayor_house = "mayor_house";
  static constexpr const char* destination_mayor_office = "mayor_office";
  static constexpr const char* destination_graveyard = "graveyard";
  static constexpr const char* destination_graveyard_bottom = "graveyard_bottom";
  static constexpr const char* destination_town_square = "town_square";
  static constexpr const char* destination_town_front_tabern = "town_front_tabern";
  static constexpr const char* destination_tabern = "tabern";
  static constexpr const char* destination_cript = "cript";
  static constexpr const char* destination_basement_trapped = "basement_trapped";
  static constexpr const char* destination_dan_house = "dan_house";
  static constexpr const char* destination_beach = "beach";
  static constexpr const char* destination_cave_jail = "cave_jail";
  static constexpr const char* destination_cave_lavafall = "cave_lavafall";
  static constexpr const char* destination_darkalberto_lair = "darkalberto_lair";
  static constexpr const char* destination_demonworld_portal = "demonworld_portal";
  static constexpr const char* destination_dragon_contento = "dragon_contento";
  static constexpr const char* destination_evilcastle = "evilcastle";
  // A different scene name from destination_cave_lavafall; both appear in levelNames, at index 25
  // and index 20.
  static constexpr const char* destination_lavafall = "lavafall";
  static constexpr const char* destination_market = "market";
  static constexpr const char* destination_sewers = "sewers";
  static constexpr const char* destination_library = "library";
  static constexpr const char* destination_tresure_room = "tresure_room";
  static constexpr const char* destination_path_test = "pathfinder_test";
  static constexpr const char* destination_spash_copy = "splash_copyright";
  static constexpr const char* destination_main = "main_menu";
  static constexpr const char* destination_intro_movie = "Intro_movie";
  static constexpr const char* destination_mapinfra = "map_infra";
  // The title scenes follow one pattern, "part", a number and "_title", with the number running
  // from 1 to 7. A name built from a counter that starts at 0 would give "part0_title", which has
  // no constant here.
  static constexpr const char* destination_part1 = "part1_title";
  static constexpr const char* destination_part2 = "part2_title";
  static constexpr const char* destination_part3 = "part3_title";
  static constexpr const char* destination_part4 = "part4_title";
  static constexpr const char* destination_part5 = "part5_title";
  static constexpr const char* destination_part6 = "part6_title";
  static constexpr const char* destination_part7 = "part7_title";
  static constexpr const char* destination_lab = "laboratory";
  // From here to difficulty the identifiers lack the destination_ prefix, so a search for that
  // prefix misses them. The text of dialog is "dialog_check", unlike its identifier.
  static constexpr const char* evilcastle_explosion = "evilcastle_explosion";
  static constexpr const char* vitro_ending = "vitro_ending";
  static constexpr const char* tabern_ending = "tabern_ending";
  static constexpr const char* basement_ending = "basement_ending";
  static constexpr const char* arcade_ending = "arcade_ending";
  static constexpr const char* dialog = "dialog_check";
  static constexpr const char* difficulty = "difficulty";
  // Repeats the text of destination_cid_castle_front_blocked instead of referring to it.
  // root::scene_start types the same text as a literal for its debug start, so changing this
  // constant does not move that start.
  static constexpr const char* destination_start = "cid_castle_front_blocked";

  // Story events.
  static constexpr const char* grab_gears_cid_castle_dorm = "grab_gears_cid_castle_dorm";
  static constexpr const char* trapdoor_lever_first_use = "trapdoor_lever_first_use";
  static constexpr const char* trapdoor_fixed = "trapdoor_fixed";
  static constexpr const char* dan_trapped = "dan_trapped";
  static constexpr const char* dan_explains_plan = "dan_explains_plan";
  static constexpr const char* act1 = "act1";
  static constexpr const char* act2 = "act2";
  static constexpr const char* act3 = "act3";
  static constexpr const char* cursedtrophy = "cursedtrophy";
  static constexpr const char* broken_compmec = "broken_compmec";
  static constexpr const char* vm_give_tomato = "vm_give_tomato";
  static constexpr const char* cid_give_flyhair = "cid_give_flyhair";
  static constexpr const char* cid_give_pliz = "cid_give_pliz";
  static constexpr const char* cid_give_salt = "cid_give_salt";
  static constexpr const char* holehooked = "holehooked";
  static constexpr const char* cid_know_ghost_ritual = "cid_know_ghost_ritual";
  static constexpr const char* cid_awakes_explorer_ghost = "cid_awakes_explorer_ghost";
  static constexpr const char* cid_ofer_dead_explorer1 = "cid_ofer_dead_explorer1";
  static constexpr const char* cid_ofer_dead_explorer2 = "cid_ofer_dead_explorer2";
  static constexpr const char* cid_ofer_dead_explorer3 = "cid_ofer_dead_explorer3";
  static constexpr const char* cid_knows_vhs = "cid_knows_vhs";
  // Giving and getting the discount are two separate events whose names differ by a few letters.
  // Setting one does not set the other.
  static constexpr const char* cid_give_discount = "cid_give_discount";
  static constexpr const char* cid_gets_discount = "cid_gets_discount";
  static constexpr const char* cid_buy_VHS = "cid_buy_VHS";
  static constexpr const char* cid_give_wlockID = "cid_give_wlockID";
  static constexpr const char* cid_has_freedrinks = "cid_has_freedrinks";
  static constexpr const char* out_of_dimonds = "out_of_dimonds";
  static constexpr const char* mang_throws_rat = "mang_throws_rat";
  static constexpr const char* mutagen_with_ectoplasm = "mutagen_with_ectoplasm";
  static constexpr const char* evilcastle_laser_ready = "evilcastle_laser_ready";
  static constexpr const char* city_fire_enabled = "city_fire_enabled";
  static constexpr const char* ch2_end_movie = "ch2_end_movie";
  // From here to event_card the text differs from the identifier. A name seen in data, such as
  // "cidwalkeyknow", has to be searched for by value, and typing the identifier as a literal
  // compiles but addresses another event.
  static constexpr const char* cid_knows_about_walrus_key = "cidwalkeyknow";
  static constexpr const char* cid_dontneedbones = "cidnoneedbones";
  static constexpr const char* cid_footprints = "cidfootprints";
  static constexpr const char* cid_soap_ramp = "cidsoapramp";
  static constexpr const char* pieraptor = "pierap";
  static constexpr const char* mangoose_slips = "mangslips";
  static constexpr const char* cid_mod_agenda = "agendamod";
  static constexpr const char* agenda_fell = "agendafell";
  static constexpr const char* cid_can_enter_mayors_office = "cidcanentermoffice";
  static constexpr const char* event_foxy_leaves = "foxyleaves3keys";
  static constexpr const char* cid_shows_rabitfoot = "rabitfootshow";
  static constexpr const char* cid_shows_wallet = "walletshow";
  static constexpr const char* cid_used_sugarcubes = "cidusesugarcubes";
  static constexpr const char* cid_know_mint = "cidknowmint";
  static constexpr const char* matine_eats_toiletpaper = "meattoiletp";
  static constexpr const char* cid_knows_about_ink = "cidknowink";
  static constexpr const char* cid_gets_ink = "cidgetsink";
  static constexpr const char* cid_escapes_basement = "cidescapesbase";
  static constexpr const char* cid_knows_threedemons = "cid3demnames";
  static constexpr const char* cid_knows_goodstuff = "cidgstuff";
  static constexpr const char* cid_give_hotdogcard_to_demons = "cidhotdogdemons";
  static constexpr const char* cid_win_dice = "cidwindice";
  static constexpr const char* cid_pay_giovani = "cidpaygio";
  static constexpr const char* cid_knows_romeros_cript = "cidknowromerocript";
  static constexpr const char* cid_knows_cafe = "cidknowcafe";
  static constexpr const char* cid_completes_cafe = "cidcompcafe";
  static constexpr const char* cid_give_fscales = "cidgivefishscales";
  static constexpr const char* cid_give_hat = "cidgivehat";
  static constexpr const char* cid_give_pillsAG = "cidgivepillsag";
  // Not the same event as vm_give_tomato, and neither is the item id, which is "tomatoe".
  static constexpr const char* cid_give_tomato = "cidgivetomato";
  static constexpr const char* fly_in_love = "flyinlove";
  static constexpr const char* bob_give_boat = "bobgiveboat";
  static constexpr const char* chest_delivered = "chestgrave";
  static constexpr const char* wal_awake = "walawake";
  static constexpr const char* mang_fixed = "mangfixedleg";
  static constexpr const char* cid_give_fernet_pig = "gfernetpig";
  static constexpr const char* cid_give_sufle_pig = "gsuflepig";
  static constexpr const char* cid_give_sandwitch_pig = "gsandwitchpig";
  static constexpr const char* event_card = "impcard";

  // Mode and achievement events.
  static constexpr const char* cat_mode_event = "cat_mode_event";
  static constexpr const char* event_cat_mode = "event_cat_mode";
  static constexpr const char* ROM_PARTY = "Romeros_party";
  // These names are grouped as events, and root::add_event itself makes no call to the achievement
  // report. The report is made by root::add_achievement, which is a separate path.
  static constexpr const char* achv_end_game = "achv_end_game";
  static constexpr const char* achv_end_prelude = "achv_end_prelude";
  static constexpr const char* achv_end_ch1 = "achv_end_ch1";
  static constexpr const char* achv_end_ch2 = "achv_end_ch2";
  static constexpr const char* achv_end_ch3 = "achv_end_ch3";
  static constexpr const char* achv_end_interlude_door = "achv_end_interlude_door";
  static constexpr const char* achv_end_interlude_basement = "achv_end_interlude_basement";

  // Item ids (each is also the item's text key).
  static constexpr const char* development_key = "development_key";
  static constexpr const char* development_chest = "development_chest";
  static constexpr const char* basement_key = "basement_key";
  static constexpr const char* bath_key = "bath_key";
  // The spelling is part of the id. Changing a letter here alone breaks the match with the literal
  // in itemsNames and with the item's text key.
  static constexpr const char* bycicle_horn = "bycicle_horn";
  static constexpr const char* cane = "cane";
  static constexpr const char* gears = "gears";
  static constexpr const char* oiled_chain = "oiled_chain";
  static constexpr const char* old_coat = "old_coat";
  static constexpr const char* rusty_chain = "rusty_chain";
  static constexpr const char* screwdriver = "screwdriver";
  static constexpr const char* soap = "soap";
  static constexpr const char* toilet_paper = "toilet_paper";
  static constexpr const char* peanuts = "peanuts";
  static constexpr const char* feather = "feather";
  static constexpr const char* glue_solvent = "glue_solvent";
  static constexpr const char* whiskey = "whiskey";
  static constexpr const char* empty_glass = "empty_glass";
  static constexpr const char* pills_glass = "pills_glass";
  static constexpr const char* water_glass = "water_glass";
  static constexpr const char* sleep_blist_inv = "sleep_blist_inv";
  static constexpr const char* rabitfoot = "rabitfoot";
  static constexpr const char* romkeys = "romkeys";
  static constexpr const char* giant_chicken_leg = "giant_chicken_leg";
  static constexpr const char* mongoose_wallet = "mongoose_wallet";
  // A changed object has an id of its own, as here for the emptied wallet and below for the
  // modified agenda. To the inventory these are unrelated items, so turning one into the other
  // takes a remove_item and an add_item.
  static constexpr const char* mongoose_wallet_empty = "mongoose_wallet_empty";
  static constexpr const char* mayors_agenda = "mayors_agenda";
  static constexpr const char* modified_mayors_agenda = "modified_mayors_agenda";
  static constexpr const char* town_alley_sugar_cubes = "town_alley_sugar_cubes";
  static constexpr const char* clam_ink = "clam_ink";
  static constexpr const char* quill_and_ink = "quill_and_ink";
  static constexpr const char* iron_rod = "iron_rod";
  static constexpr const char* biology_book = "biology_book";
  static constexpr const char* mushroom_spores = "mushroom_spores";
  static constexpr const char* cidtrap_cable = "cidtrap_cable";
  static constexpr const char* cidtrap_cable_and_hook = "cidtrap_cable_and_hook";
  static constexpr const char* green_lizard_tail = "green_lizard_tail";
  static constexpr const char* piranha_scales = "piranha_scales";
  static constexpr const char* sausage = "sausage";
  static constexpr const char* hotdog_card = "hotdog_card";
  static constexpr const char* piece_of_bread = "piece_of_bread";
  static constexpr const char* tongue_sandwitch = "tongue_sandwitch";
  static constexpr const char* dice = "dice";
  static constexpr const char* glas_of_beer = "glas_of_beer";
  static constexpr const char* flash_of_diet_soda = "flash_of_diet_soda";
  static constexpr const char* glas_fernet = "glas_fernet";
  static constexpr const char* cafe_muerte = "cafe_muerte";
  static constexpr const char* lot_of_money = "lot_of_money";
  static constexpr const char* few_gold_coins = "few_gold_coins";
  static constexpr const char* bowl_of_salt = "bowl_of_salt";
  static constexpr const char* worm_sufle = "worm_sufle";
  static constexpr const char* fly_hair = "fly_hair";
  static constexpr const char* anti_guil_pills = "anti_guil_pills";
  static constexpr const char* grelk_tongue = "grelk_tongue";
  static constexpr const char* purple_lizz_tail = "purple_lizz_tail";
  static constexpr const char* party_horn = "party_horn";
  static constexpr const char* mush_fertilizer = "mush_fertilizer";
  static constexpr const char* potasium_deton = "potasium_deton";
  static constexpr const char* surv_mag = "surv_mag";
  static constexpr const char* disc_coupon = "disc_coupon";
  static constexpr const char* gost_ecto = "gost_ecto";
  static constexpr const char* under_wanted_poster = "under_wanted_poster";
  static constexpr const char* glue_rino_pic = "glue_rino_pic";
  static constexpr const char* rino_love_letter = "rino_love_letter";
  static constexpr const char* evil_juice_bottle = "evil_juice_bottle";
  static constexpr const char* rino_pic = "rino_pic";
  static constexpr const char* dead_wild_boar_hair = "dead_wild_boar_hair";
  static constexpr const char* card = "card";
  static constexpr const char* sewer_water_glass = "sewer_water_glass";
  static constexpr const char* letter = "letter";
  static constexpr const char* plush_snake = "plush_snake";
  static constexpr const char* nails = "nails";
  static constexpr const char* vudu_bear = "vudu_bear";
  static constexpr const char* ouja_chess = "ouja_chess";
  static constexpr const char* ritual_mask = "ritual_mask";
  static constexpr const char* lucky_cat = "lucky_cat";
  static constexpr const char* coconut = "coconut";
  static constexpr const char* radio = "radio";
  static constexpr const char* crab = "crab";
  static constexpr const char* rum = "rum";
  static constexpr const char* coockie_choc = "coockie_choc";
  static constexpr const char* coockie_pist = "coockie_pist";
  static constexpr const char* coockie_vanil = "coockie_vanil";
  static constexpr const char* coockie_blue = "coockie_blue";
  static constexpr const char* metal_horse = "metal_horse";
  static constexpr const char* worst_seahorse = "worst_seahorse";
  static constexpr const char* diamond = "diamond";
  static constexpr const char* hammer = "hammer";
  // A separate id from hammer and nails, so holding those two items does not make a lookup of this
  // one succeed.
  static constexpr const char* hammer_and_nails = "hammer_and_nails";
  static constexpr const char* dish_towe = "dish_towe";
  static constexpr const char* dead_rat = "dead_rat";
  static constexpr const char* carbonised_rat = "carbonised_rat";
  static constexpr const char* under_gold_coins = "under_gold_coins";
  static constexpr const char* item_ruby = "item_ruby";
  static constexpr const char* gold_medal = "gold_medal";
  static constexpr const char* cat_hairball = "cat_hairball";
  static constexpr const char* ectoplasm = "ectoplasm";
  static constexpr const char* walnut_pie = "walnut_pie";
  static constexpr const char* bone = "bone";
  static constexpr const char* remote = "remote";
  static constexpr const char* vhs = "vhs";
  static constexpr const char* tomatoe = "tomatoe";
  static constexpr const char* dead_fish = "dead_fish";
  static constexpr const char* paper_boat = "paper_boat";
  static constexpr const char* letter_wit_glue = "letter_wit_glue";
  static constexpr const char* empty_glass_long = "empty_glass_long";
  static constexpr const char* mod_remote = "mod_remote";
  static constexpr const char* ghost_book = "ghost_book";
  static constexpr const char* multy_screwdriver_empty = "multy_screwdriver_empty";
  static constexpr const char* screwdriver_bit = "screwdriver_bit";
  // The detonator ids build on one another: all of them begin with "potasium_deton", which is
  // itself an id. Match the full text, because a test of the beginning confuses them.
  static constexpr const char* potasium_deton_ruber_juice = "potasium_deton_ruber_juice";
  static constexpr const char* potasium_deton_ruber = "potasium_deton_ruber";
  static constexpr const char* potasium_deton_juice = "potasium_deton_juice";

  // Arrays.
  static constexpr std::array<const char*, 113> itemsNames = {
      "other",
      "none",
      "development_key",
      "development_chest",
      "basement_key",
      "bath_key",
      "bycicle_horn",
      "cane",
      "gears",
      "oiled_chain",
      "old_coat",
      "rusty_chain",
      "screwdriver",
      "soap",
      "toilet_paper",
      "peanuts",
      "feather",
      "glue_solvent",
      "whiskey",
      "empty_glass",
      "pills_glass",
      "water_glass",
      "sleep_blist_inv",
      "rabitfoot",
      "romkeys",
      "giant_chicken_leg",
      "mongoose_wallet",
      "mongoose_wallet_empty",
      "mayors_agenda",
      "modified_mayors_agenda",
      "town_alley_sugar_cubes",
      "clam_ink",
      "quill_and_ink",
      "iron_rod",
      "biology_book",
      "mushroom_spores",
      "cidtrap_cable",
      "cidtrap_cable_and_hook",
      "green_lizard_tail",
      "piranha_scales",
      "sausage",
      "hotdog_card",
      "piece_of_bread",
      "tongue_sandwitch",
      "dice",
      "glas_of_beer",
      "flash_of_diet_soda",
      "glas_fernet",
      "cafe_muerte",
      "lot_of_money",
      "few_gold_coins",
      "bowl_of_salt",
      "worm_sufle",
      "fly_hair",
      "anti_guil_pills",
      "grelk_tongue",
      "purple_lizz_tail",
      "party_horn",
      "mush_fertilizer",
      "potasium_deton",
      "surv_mag",
      "disc_coupon",
      "gost_ecto",
      "under_wanted_poster",
      "glue_rino_pic",
      "rino_love_letter",
      "evil_juice_bottle",
      "rino_pic",
      "dead_wild_boar_hair",
      "card",
      "sewer_water_glass",
      "letter",
      "plush_snake",
      "nails",
      "vudu_bear",
      "ouja_chess",
      "ritual_mask",
      "lucky_cat",
      "coconut",
      "radio",
      "crab",
      "rum",
      "coockie_choc",
      "coockie_pist",
      "coockie_vanil",
      "coockie_blue",
      "metal_horse",
      "worst_seahorse",
      "diamond",
      "hammer",
      "hammer_and_nails",
      "dish_towe",
      "dead_rat",
      "carbonised_rat",
      "under_gold_coins",
      "item_ruby",
      "gold_medal",
      "cat_hairball",
      "ectoplasm",
      "walnut_pie",
      "bone",
      "remote",
      "vhs",
      "tomatoe",
      "dead_fish",
      "paper_boat",
      "letter_wit_glue",
      "empty_glass_long",
      "mod_remote",
      "ghost_book",
      "multy_screwdriver_empty",
      "screwdriver_bit",
      "potasium_deton_ruber_juice",
  };
  // Entry 0 is "none", so the 31 entries hold 30 scenes at 1 to 30, from map_town to laboratory.
  // The order is not that of the constants above: map_infra follows cript at 17, and tresure_room
  // comes before library. Some scene names, such as the part titles, are not listed, so a search
  // has to handle a miss. The size must follow the list: too many entries fail to compile, while
  // too few leave null pointers at the end.
  static constexpr std::array<const char*, 31> levelNames = {
      "none",
      "map_town",
      "cid_bedroom",
      "cid_hall",
      "cid_bath",
      "cid_basement",
      "cid_castle_front_blocked",
      "cid_castle_front",
      "town_alley",
      "mayor_house",
      "mayor_office",
      "graveyard",
      "graveyard_bottom",
      "town_square",
      "town_front_tabern",
      "tabern",
      "cript",
      "map_infra",
      "beach",
      "cave_jail",
      "cave_lavafall",
      "darkalberto_lair",
      "demonworld_portal",
      "dragon_contento",
      "evilcastle",
      "lavafall",
      "market",
      "sewers",
      "tresure_room",
      "library",
      "laboratory",
  };
  // Its valid indices, 0 and 1, are the range of the voice_language preference. A further voice
  // needs a new entry, a larger size and a wider preference range together.
  static constexpr std::array<const char*, 2> voice_folders = {
      "voice",
      "russian",
  };
  // Valid indices are 0 to 3. Take the limit from size() and not from cat_voice_max, which is 2
  // and would leave out the last two texts.
  static constexpr std::array<const char*, 4> cat_texts = {
      "Meawww!",
      "MEAWWWW!",
      "MEEAWWW!",
      "MeeeaWW!",
  };

  // Fresh arrays, so a caller may change its copy.
  static std::array<const char*, 2> get_animations() { return {"grab", "talk"}; }
  // The length is part of the return type, so this result and that of get_animations are different
  // types and cannot share one variable. The elements can be replaced in the caller's copy, but
  // the characters they point to are constant.
  static std::array<const char*, 1> get_use_animations() { return {"grab"}; }
};

}  // namespace game
