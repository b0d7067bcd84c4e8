#pragma once
// How the bot picks among the choices a popup offers.
#include <random>
#include <string>
#include <vector>

namespace app::autoplay {

enum class Policy { first, best, random };

// "first", "best" or "random"; first for anything else.
Policy PolicyNamed(const std::string& name);

// The index of the choice to take (0 when there is none). `scores` are what the player
// can read of each choice, higher is better; `best` takes the first of the highest.
std::size_t Choose(Policy policy, const std::vector<double>& scores, std::mt19937& random);

}  // namespace app::autoplay
