/*
 * Reads the papers of a template's prototype and registers them with the template as a JSON
 * amendment for its copies, filed under VehicleData's type name. Callers fill in the prototype
 * first and call this last, so that the copies get the new values.
 */
#include "game/devtools/inspection/TemplatePapers.h"

#include "engine/core/Json.h"
#include "engine/scene/Template.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

void PassPapersOnToCopies(const Template& vehicle) {
    // Dereferenced without a check: the callers use GetOrAdd on the prototype beforehand.
    const VehicleData& papers = *vehicle.Get<VehicleData>();
    // The two enums are written by name, not by number. A field left out of this list is not
    // passed on by this call.
    vehicle.AmendCopies(TypeName<VehicleData>(), Json::Object({{"vehicleBrand", papers.vehicleBrand},
                                                               {"vehicleModel", papers.vehicleModel},
                                                               {"vehicleColor", NameOf(papers.vehicleColor)},
                                                               {"vehicleType", NameOf(papers.vehicleType)},
                                                               {"vehicleYear", papers.vehicleYear},
                                                               {"vehiclePlate", papers.vehiclePlate},
                                                               {"driverName", papers.driverName},
                                                               {"driverLicense", papers.driverLicense},
                                                               {"driverAge", papers.driverAge},
                                                               {"revisionDate", papers.revisionDate},
                                                               {"licenciaCaducidad", papers.licenciaCaducidad}}));
}

} // namespace Quillmere
