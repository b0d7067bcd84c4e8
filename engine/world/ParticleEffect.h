#pragma once
// A confetti burst: Play() throws `burstCount` small coloured pieces from the object's
// world position; they fly, fall, spin and fade until their lifetime ends. Pieces live
// in the world, so moving the object afterwards does not drag them along.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/world/WorldRenderer.h"

namespace engine {

class ParticleEffect : public WorldRenderer {
public:
    int burstCount = 40;
    float minSpeed = 3, maxSpeed = 7;           // world units per second
    float minAngle = 60, maxAngle = 120;        // launch direction, degrees from +x
    float gravity = 9;                          // world units per second squared, down
    float drag = 1;                             // per second; slows pieces as paper does
    float minLifetime = 1, maxLifetime = 1.8f;  // seconds
    float minSize = 0.12f, maxSize = 0.22f;     // piece width in world units
    float aspect = 0.6f;                        // piece height / width
    float maxSpinSpeed = 540;                   // degrees per second, either way
    float fadeFraction = 0.3f;                  // the last part of a life fades out
    std::vector<Color> colors{Color::FromRgb(0x4C8BF5), Color::FromRgb(0x2EAA4A),
                              Color::FromRgb(0xF5B301), Color::FromRgb(0xE04848),
                              Color::FromRgb(0xB38BE0)};

    // Starts a new burst, replacing the pieces of a running one.
    void Play();
    void Stop() { particles_.clear(); }
    bool IsPlaying() const { return !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    // Repeatable bursts for tests; otherwise the first Play seeds from the game's source.
    void SetSeed(std::uint32_t seed) { random_.emplace(seed); }

    Rect BoundsAt(const WorldPose& pose) const override;
    void AddCommands(const WorldPose& pose, const WorldView& view, DrawList& out) const override;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Particle {
        Vec2 position, velocity;
        float rotation, spin;  // degrees, degrees per second
        float age, lifetime;
        float width;
        Color color;
    };
    float Alpha(const Particle& p) const;

    std::vector<Particle> particles_;
    std::optional<RandomSource> random_;
};

}  // namespace engine
