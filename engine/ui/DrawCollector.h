#pragma once
// What a backend draws each frame: the world through the main camera (when there is
// one), the world-space canvases over it, then the overlay canvases by sorting layer
// and order. Clears `out` first. Graphics that are fully transparent or scaled to
// nothing add no command.
namespace engine {

class DrawList;
class Runtime;

void CollectDrawList(Runtime& runtime, DrawList& out);

}  // namespace engine
