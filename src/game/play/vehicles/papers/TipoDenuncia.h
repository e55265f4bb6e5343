#pragma once

#include "engine/core/Names.h"

namespace Quillmere {

/// The infractions that a vehicle can be reported for.
enum class TipoDenuncia {
    CircularNoPermitido, ///< its type may not use this road
    Humos,               ///< it smokes
    SinMatricula,        ///< it has no plate
    RevisionCaducada,    ///< its inspection has expired
    LicenciaCaducada,    ///< its driver's licence has expired
    LucesApagadas,       ///< its lights are off
    LucesFundidas,       ///< one of its lamps is burnt out
    SaltarseSemaforo,    ///< it ran a red light
};
constexpr auto EnumNames(TipoDenuncia) {
    return std::array{"CircularNoPermitido", "Humos",         "SinMatricula",  "RevisionCaducada",
                      "LicenciaCaducada",    "LucesApagadas", "LucesFundidas", "SaltarseSemaforo"};
}

} // namespace Quillmere
