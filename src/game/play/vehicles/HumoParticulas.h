#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class ParticleEmitter;

/// The plume of a smoking vehicle. Adding the component starts the smoke, on its first frame; destroying it ends it.
class HumoParticulas : public Component {
public:
    /// The soft white disc that all smoke is drawn with.
    static Sprite ObtenerMaterialCompartido();

    void CrearSistemaHumo();
    /// Makes the plume thick and black. Does nothing before it exists.
    void ConfigureForAccident();
    Ref<ParticleEmitter> SistemaHumo() const { return _sistemaHumo; }

private:
    void OnStart() override { CrearSistemaHumo(); }
    void OnDestroy() override;

    Ref<ParticleEmitter> _sistemaHumo;
};

} // namespace Quillmere
