#pragma once
// ParticleFields: reads a particle system's settings from authored fields (a prefab's
// ParticleSystem component or a particle preset); a field left out keeps its current value.
namespace engine {

class FieldReader;
struct ParticleSettings;

void ReadParticleSettings(ParticleSettings& settings, FieldReader& fields);

}  // namespace engine
