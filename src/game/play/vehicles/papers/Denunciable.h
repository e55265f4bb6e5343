#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/play/vehicles/papers/TipoDenuncia.h"

namespace Quillmere {

/// One weighted entry of a vehicle's list of infractions.
struct ConfiguracionDenuncia {
    TipoDenuncia tipo = TipoDenuncia::CircularNoPermitido;
    float probabilidad = 0;

    /// A negative weight counts as none.
    float Weight() const { return probabilidad > 0 ? probabilidad : 0; }
    void Describe(Schema& schema);
};

/// Decides once, when its vehicle is created, whether the vehicle is reportable and for what.
class Denunciable : public Component {
public:
    float probabilidadDenunciable = 0.5f;
    /// A burnt-out light that is drawn by day gives way to the entry after it.
    std::vector<ConfiguracionDenuncia> denunciasConfigurables;

    bool esDenunciable = false;
    /// Counts only while the vehicle is reportable, and may be absent even then.
    std::optional<TipoDenuncia> denunciaAsignada;
    bool evaluated = false;

    /// Rolls, unless that has been done. Nobody runs a red light by chance: a vehicle that draws that infraction is
    /// innocent until `Mark` says that it was sent through one.
    void EnsureEvaluated();
    void AsignarDenuncia() { EnsureEvaluated(); }
    /// The bare roll.
    void EvaluateDenunciaOnce();

    /// These overrule the roll, and relight a lamp that it had darkened. Marking a burnt-out light darkens one.
    void Mark(TipoDenuncia infraction);
    /// Makes the vehicle not reportable, leaving its kind in place.
    void Acquit();

    bool IsGuiltyOf(TipoDenuncia infraction) const { return esDenunciable && denunciaAsignada == infraction; }

    /// For analytics. Both take an absent vehicle, or one without this component.
    static bool IsReportable(ObjectArg vehicle);
    /// The name of its kind, reportable or not, or "none".
    static std::string_view KindNameOf(ObjectArg vehicle);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { EnsureEvaluated(); }

    bool DrawByWeight();
    bool TryAssign(TipoDenuncia infraction);
    void DarkenOneLamp();
    void RelightLamps();
};

} // namespace Quillmere
