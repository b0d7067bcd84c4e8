#pragma once
// The first inputs of every fuzz target, written by the game's own savers (the scene
// values, which nothing in the game writes, are the authored file itself).
#include <map>
#include <string>
#include <vector>

namespace fuzz {

// Target name -> its seed inputs; `assetsDir` holds the authored content.
std::map<std::string, std::vector<std::string>> MakeSeeds(const std::string& assetsDir);

}  // namespace fuzz
