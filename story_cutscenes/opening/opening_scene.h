#pragma once
// The opening scene of the story: the script of a director placed in the
// bedroom without a subclass. Cid walks across his room, reads his agenda from
// his notes, Dan shouts through the door, and the first title card follows.

namespace game {

class cutscene_director;

// Runs one step and sets the step to run next.
void opening_scene(cutscene_director& director, int step);

// Makes it the script of plain directors for the current run.
void install_opening_scene();

}  // namespace game
