/*
 * Simulates a burst of pieces and draws each as a rotated, tinted image command. Play fills the
 * particle list from the random source, Update moves and ages the pieces and drops the finished
 * ones, and the bounds and draw commands read whatever is left. The burst is over when the list is
 * empty.
 */
#include "engine/world/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace engine {

void ParticleEffect::Play() {
    // The generator outlives the burst, so a second Play after SetSeed continues the sequence and
    // does not repeat the first burst.
    if (!random_) random_.emplace(Random::Source().NextBits());
    RandomSource& r = *random_;
    particles_.clear();
    Vec2 origin = Owner().Position();
    int count = std::max(burstCount, 0);
    particles_.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        // The order of the draws in this loop is part of what a seed means: moving or adding one
        // changes the bursts that seed gives.
        float angle = r.Range(minAngle, maxAngle) * std::numbers::pi_v<float> / 180.f;
        float speed = r.Range(minSpeed, maxSpeed);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.rotation = r.Range(0.f, 360.f);
        p.spin = r.Range(-maxSpinSpeed, maxSpinSpeed);
        p.age = 0;
        // A lifetime of zero lasts only until the next Update, which removes the piece.
        p.lifetime = std::max(r.Range(minLifetime, maxLifetime), 0.f);
        p.width = r.Range(minSize, maxSize);
        p.color =
            colors.empty() ? Color::White() : colors[std::size_t(r.Range(0, int(colors.size())))];
        particles_.push_back(p);
    }
}

void ParticleEffect::Update() {
    float dt = float(Time::deltaTime);
    // Exponential decay makes drag independent of the frame rate: two steps of half the length
    // multiply to the same factor as one full step.
    float damping = std::exp(-drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * damping;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

float ParticleEffect::Alpha(const Particle& p) const {
    // A lifetime of 1.5 with fadeFraction 0.3 fades over the last 0.45 seconds; at age 1.275,
    // 0.225 remain and alpha is 0.5. With no fade span the early return avoids dividing by zero.
    float fade = p.lifetime * fadeFraction;
    if (fade <= 0) return 1;
    return std::clamp((p.lifetime - p.age) / fade, 0.f, 1.f);
}

Rect ParticleEffect::BoundsAt(const WorldPose& /*pose*/) const {
    if (particles_.empty()) return {};
    Vec2 min = particles_[0].position, max = min;
    float reach = 0;
    for (const Particle& p : particles_) {
        min = {std::min(min.x, p.position.x), std::min(min.y, p.position.y)};
        max = {std::max(max.x, p.position.x), std::max(max.y, p.position.y)};
        reach = std::max(reach, p.width);
    }
    // A spinning piece reaches at most its width from its centre.
    return {min.x - reach, min.y - reach, max.x - min.x + 2 * reach, max.y - min.y + 2 * reach};
}

void ParticleEffect::AddCommands(const WorldPose& /*pose*/, const WorldView& view,
                                 DrawList& out) const {
    for (const Particle& p : particles_) {
        Vec2 half{p.width * 0.5f, p.width * aspect * 0.5f};
        Rect screen = view.ToScreen(
            Rect{p.position.x - half.x, p.position.y - half.y, 2 * half.x, 2 * half.y});
        float alpha = Alpha(p) * p.color.a;
        // The rectangle is unrotated; allow for the corners a rotation swings out.
        float swing = std::max(screen.width, screen.height);
        // A piece of 20 by 12 pixels is tested as 40 by 32, so it is not dropped while a turned
        // corner may still show.
        if (alpha <= 0 || !view.OnScreen({screen.x - swing / 2, screen.y - swing / 2,
                                          screen.width + swing, screen.height + swing}))
            continue;
        DrawCommand c;
        c.kind = DrawCommand::Kind::Image;
        c.rect = screen;
        c.color = {p.color.r, p.color.g, p.color.b, alpha};
        c.rotationDegrees = p.rotation;
        out.Add(std::move(c));
    }
}

}  // namespace engine
