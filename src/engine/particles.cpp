/*
 * Keeps a capped list of short-lived particles that emit fills with rolled values, step moves and
 * ages, and draw paints. Each particle points to its type and reads drag, growth and fading from
 * it as it goes, while lengths are scaled once, at birth. Since step removes those whose age has
 * reached their life, draw meets only particles with some life left.
 */
#include "engine/particles.h"

#include "engine/reals.h"

namespace tessaryn {
namespace {

// More would only hide the game and slow it down.
constexpr int most_particles = 600;

// A share of 0 keeps the colour and 1 gives white; a channel of 100 at 0.5 becomes 177, the
// fraction being cut off.
Colour whitened(Colour colour, double share) {
  const auto mix = [&](std::uint8_t channel) {
    return static_cast<std::uint8_t>(channel + (255 - channel) * share);
  };
  return {mix(colour.red), mix(colour.green), mix(colour.blue)};
}

}  // namespace

// Births beyond the cap are dropped silently: with 590 alive, a count of 20 adds 10.
void ParticleSystem::emit(const ParticleType& type, Vec2 at, int count, Colour tint, double scale) {
  for (int born = 0; born < count && size() < most_particles; ++born) {
    const double away = roll({0, 360});
    const double direction = roll(type.direction);
    particles_.push_back({
        .type = &type,
        .position = at + heading(away, roll({0, type.scatter}) * scale),
        .velocity = heading(direction, roll(type.speed) * scale),
        .gravity = type.gravity * scale,
        .size = roll(type.size) * scale,
        .angle = roll(type.angle),
        .spin = roll(type.spin),
        .tint = whitened(tint, type.whiten),
        .frame = dice_.integer(0, type.sprite->frames - 1),
        .life = dice_.whole(type.life.low, type.life.high),
    });
  }
}

void ParticleSystem::step() {
  for (Particle& particle : particles_) {
    particle.position += particle.velocity;
    // The particle has already moved at its old velocity. Drag comes before gravity, so each
    // step's pull is added in full.
    particle.velocity = particle.velocity * (1 - particle.type->drag) + Vec2{0, particle.gravity};
    particle.angle += particle.spin;
    ++particle.age;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::draw(Painter& painter) const {
  for (const Particle& particle : particles_) {
    const ParticleType& type = *particle.type;
    // Runs from 1 at birth towards 0, and drives growth and both fades.
    const double left = 1 - static_cast<double>(particle.age) / particle.life;
    const double appeared = type.fade_in > 0 ? (1 - left) / type.fade_in : 1;
    // With a growth of 1, half a life gives 1.75 times the first size. The smallest of the three
    // alpha factors wins: with fade_start 0.5, the last one stays at 1 or more until half the life
    // is gone, then is 0.5 when a quarter is left. So fade_start must be below 1.
    painter.sprite(*type.sprite, particle.position,
                   {.frame = static_cast<double>(particle.frame),
                    .scale = type.stretch * (particle.size * (1 + type.growth * (1 - left * left))),
                    .angle = particle.angle,
                    .tint = particle.tint,
                    .alpha = type.alpha * std::min({1.0, appeared, left / (1 - type.fade_start)}),
                    .blend = type.blend});
  }
}

}  // namespace tessaryn
