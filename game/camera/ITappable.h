#pragma once
// A world object that reacts to the player's tap (a press and a release over it).
namespace game {

class ITappable {
public:
    virtual void OnTapInterection() = 0;

protected:
    ~ITappable() = default;
};

}  // namespace game
