#pragma once
// Declared with the cutscene engine; it holds nothing and nothing creates it.

namespace game {

class Movie_step {};

}  // namespace game
