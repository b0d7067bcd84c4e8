#include "engine/core/AssetPaths.h"

#include <cstdlib>

#ifndef SCHOOL_SOURCE_ASSETS
#define SCHOOL_SOURCE_ASSETS "assets"
#endif

namespace engine {

namespace {
std::string& RootStore() {
    static std::string root = [] {
        if (const char* env = std::getenv("SCHOOL_ASSETS"); env && *env) return std::string(env);
        return std::string(SCHOOL_SOURCE_ASSETS);
    }();
    return root;
}
}  // namespace

void AssetPaths::SetRoot(std::string root) { RootStore() = std::move(root); }

const std::string& AssetPaths::Root() { return RootStore(); }

std::string AssetPaths::Resolve(std::string_view relative) {
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    std::string out = Root();
    if (!out.empty() && out.back() != '/') out += '/';
    out += relative;
    return out;
}

}  // namespace engine
