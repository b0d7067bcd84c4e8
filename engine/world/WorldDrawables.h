#pragma once
// Turns the world into draw commands for one camera.
//
// Walks the active objects of the scene and then of the objects kept across loads,
// skipping inactive subtrees and subtrees scaled to zero, asks every enabled world
// renderer (sprites, lines, particle effects, world texts) whether it is on screen and
// appends the commands of those that are, in screen pixels. Draw order, back to front:
// sorting layer value, then sorting order, then hierarchy order (depth first: a parent
// before its children, earlier siblings first, an object's components in the order they
// were added). The camera's background colour, when not transparent, comes first.
//
// Appends to `out`; the frame's collector clears it and adds the overlay UI afterwards.
namespace engine {

class Camera;
class DrawList;
class Runtime;

void CollectWorldDrawables(Runtime& runtime, const Camera& camera, DrawList& out);

}  // namespace engine
