#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Quillmere::Tools {

/// Holds the looks for placeholder accident templates. Templates are files, which the running game never writes, so its
/// commands only report.
class AccidentPrefabCreator : public Component {
public:
    bool createPrefabsOnStart = false;
    Color accidentColor = Colors::kRed;
    Color towTruckColor = Colors::kYellow;
    float accidentSize = 1;
    Vec2 towTruckSize{2, 1};

    static void CreateAccidentPrefabs();
    static void TestFindAccidentManager();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
};

} // namespace Quillmere::Tools
