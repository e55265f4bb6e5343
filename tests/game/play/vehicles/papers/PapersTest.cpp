/*
 * Checks how a vehicle gets its infraction, how a verdict is judged and whether papers and looks
 * agree with both. A roll picks from a weighted list and may darken a lamp; marking or acquitting
 * the vehicle afterwards overrules the roll and must undo that. The hour matters twice, when the
 * roll is made and when the verdict falls, so tests set the clock before each. The last tests
 * cover the texts in both languages and the separate document generator.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/device/WallClock.h"
#include "engine/locale/Locale.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/papers/DecisionRule.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "game/play/vehicles/papers/VehicleDocumentation.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using enum TipoDenuncia;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Key;
using testing::MatchesRegex;

// Stands for daylight, when a burnt-out lamp is neither rolled nor an offence.
constexpr int kNoon = 12;
constexpr int kNight = 23;

class Papers : public Match {
protected:
    Papers() { StartQuietMatch(); }

    /// A vehicle with one front and one rear lamp, which rolls from this list.
    static Ref<Denunciable> Roll(std::vector<ConfiguracionDenuncia> list) {
        const auto vehicle = SceneObject::Create("Vehicle");
        // The lamps must exist before the record is added, because its roll may need one to
        // darken.
        vehicle->Add<VehicleLightsController>([&](VehicleLightsController& lights) {
            lights.frontLights = {SceneObject::Create("Front", vehicle)};
            lights.rearLights = {SceneObject::Create("Rear", vehicle)};
        });
        return vehicle->Add<Denunciable>([&](Denunciable& record) {
            // Every vehicle is up for an infraction, so the outcome depends on the list and the
            // hour alone.
            record.probabilidadDenunciable = 1;
            record.denunciasConfigurables = list;
        });
    }

    // With 400 rolls, a kind that is missing from the counts is very unlikely to be missing by
    // chance.
    static std::map<std::string_view, int> Tally(const std::vector<ConfiguracionDenuncia>& list) {
        std::map<std::string_view, int> counts;
        for (int i = 0; i < 400; ++i) ++counts[Denunciable::KindNameOf(Roll(list))];
        return counts;
    }

    // A negative index means that no lamp is out at that end, so the result runs from 0 to 2.
    static int DarkLamps(Ref<Denunciable> record) {
        const auto lights = record->Get<VehicleLightsController>();
        return (lights->forcedFrontOffIndex >= 0 ? 1 : 0) + (lights->forcedRearOffIndex >= 0 ? 1 : 0);
    }
};

TEST_F(Papers, TheRollFollowsTheWeightsAndBurnsOutNoLampByDay) {
    SetClock(kNoon);
    // The negative weight counts as nothing, which leaves Humos 0.75 of 1: 300 of 400 rolls, give
    // or take 30.
    EXPECT_NEAR(Tally({{Humos, 0.75f}, {RevisionCaducada, -1}, {SinMatricula, 0.25f}})["Humos"], 300, 30);
    // With no positive weight in the list, each entry can still come up.
    EXPECT_THAT(Tally({{Humos, 0}, {SinMatricula, -1}}), ElementsAre(Key("Humos"), Key("SinMatricula")));
    // By day a burnt-out lamp is never the result, whatever its weight. Here Humos always takes
    // its place, but in the reverse order of the next line some vehicles end up with no
    // infraction.
    EXPECT_THAT(Tally({{LucesFundidas, 1}, {Humos, 0}}), ElementsAre(Key("Humos")));
    EXPECT_THAT(Tally({{Humos, 0}, {LucesFundidas, 1}}), ElementsAre(Key("Humos"), Key("none")));
    // An empty list still yields infractions, and among them the lamp appears only at night.
    EXPECT_FALSE(Tally({}).contains("LucesFundidas"));
    SetClock(kNight);
    EXPECT_THAT(Tally({{Humos, 0}, {LucesFundidas, 1}}), ElementsAre(Key("LucesFundidas")));
    EXPECT_TRUE(Tally({}).contains("LucesFundidas"));
}

TEST_F(Papers, OnlyAVehicleThatWasSentThroughARedLightIsGuiltyOfIt) {
    const auto record = Roll({{SaltarseSemaforo, 1}});
    // The second argument is true for letting the vehicle pass and false for reporting it. The
    // roll alone doesn't make it guilty, as no red light was run.
    EXPECT_TRUE(DecisionRule::IsCorrect(record, true));
    record->Mark(SaltarseSemaforo);
    // Evaluating again must keep the mark and not roll anew over it.
    record->EnsureEvaluated();
    EXPECT_TRUE(DecisionRule::IsCorrect(record, false));
}

TEST_F(Papers, OverrulingTheRollRelightsTheLampThatItDarkened) {
    SetClock(kNight);
    // Two records with the same certain roll, so that marking and acquitting are tried separately.
    const auto marked = Roll({{LucesFundidas, 1}});
    const auto acquitted = Roll({{LucesFundidas, 1}});
    ASSERT_EQ(DarkLamps(marked), 1);
    marked->Mark(SaltarseSemaforo);
    acquitted->Acquit();
    EXPECT_EQ(DarkLamps(marked), 0);
    EXPECT_EQ(DarkLamps(acquitted), 0);
    EXPECT_TRUE(DecisionRule::IsCorrect(acquitted, true));
}

TEST_F(Papers, ABurntOutLightIsJudgedByTheHourOfTheDecision) {
    SetClock(kNight);
    const auto record = Roll({{LucesFundidas, 1}});
    EXPECT_TRUE(DecisionRule::IsCorrect(record, false));
    EXPECT_FALSE(DecisionRule::IsCorrect(record, true));
    // Only the clock changes: the record that had to be reported at night must now be let through.
    SetClock(kNoon);
    EXPECT_TRUE(DecisionRule::IsCorrect(record, true));
    EXPECT_FALSE(DecisionRule::IsCorrect(record, false));
    // Without a record no verdict is right, not even letting the vehicle pass.
    EXPECT_FALSE(DecisionRule::IsCorrect(nullptr, true));
}

/// What a player could hold against a vehicle from its sheet and its looks alone.
std::vector<TipoDenuncia> VisibleFaults(const VehicleData& papers, int darkLamps) {
    const Date today = WallClock().Today();
    // Papers expire by the month, so a date from this month up to today would be open to doubt and
    // fails the check. If today were 15 June, 31 May would be expired, 20 June valid and 10 June
    // an error.
    const auto isExpired = [&](const std::string& text) {
        const Date date = Date::Parse(text, VehicleData::kDatePattern).value();
        const bool earlierMonth = date < Date{today.year, today.month, 1};
        EXPECT_TRUE(earlierMonth || date > today) << text;
        return earlierMonth;
    };
    // Running a red light is left out, since neither the sheet nor the vehicle's looks can show
    // it.
    std::vector<TipoDenuncia> faults;
    if (papers.vehicleType == VehicleData::VehicleType::Otro) faults.push_back(CircularNoPermitido);
    if (papers.Get<HumoParticulas>()) faults.push_back(Humos);
    if (papers.vehiclePlate == "------") faults.push_back(SinMatricula);
    if (isExpired(papers.revisionDate)) faults.push_back(RevisionCaducada);
    if (isExpired(papers.licenciaCaducidad)) faults.push_back(LicenciaCaducada);
    if (darkLamps > 0) faults.push_back(LucesFundidas);
    return faults;
}

TEST_F(Papers, EveryShippedVehicleShowsItsInfractionAndNoOther) {
    for (const std::string& name : Assets().List("templates/Vehicles", ".json")) {
        // Templates whose names end in Base are not vehicles to be spawned themselves.
        if (name.ends_with("Base")) continue;
        for (int i = 0; i < 60; ++i) {
            // Alternating hours give each template 30 rolls by day and 30 at night, so the lamp
            // infraction gets its chance too.
            SetClock(i % 2 == 0 ? kNoon : kNight);
            const auto vehicle = Template::Load("Vehicles/" + name).Spawn({});
            const auto record = vehicle->Get<Denunciable>();
            const auto papers = vehicle->Get<VehicleData>();
            // Issued after the roll, since the papers have to show the infraction that was drawn.
            papers->IssuePapers();
            std::vector<TipoDenuncia> expected;
            if (record->esDenunciable) expected.push_back(record->denunciaAsignada.value());
            // The expected list holds one infraction at most, so a second visible fault fails just
            // as a missing one does.
            ASSERT_EQ(VisibleFaults(*papers, DarkLamps(record)), expected) << name;
            ASSERT_THAT(papers->vehiclePlate, MatchesRegex("[A-Z]{3}-[0-9]{3}|------"));
            vehicle->Destroy();
        }
    }
}

TEST_F(Papers, TheTextsFollowTheLanguageAndReadAnyUsualDate) {
    const auto papers = CreateObjectWith<VehicleData>();
    // The colour comes with spaces around it and in Spanish, yet the English text must read Brown.
    papers->SetVehicleData("Serrano", "Huerta", " Marrón ", "2019", "ZFX-849", VehicleData::VehicleType::Camion);
    papers->SetRevisionDate("01/09/2027");
    EXPECT_EQ(papers->GetVehicleInfoText(),
              "Truck\nSerrano\nHuerta\nBrown\nYear: 2019\nPlate:\nZFX-849\nNext inspection:\nSeptember 2027");
    // The stored data stays as it is; only the words chosen for it change with the language.
    Locale().Select("es-ES");
    EXPECT_EQ(papers->GetLocalizedType(), "Camión");

    // The day is read first, so 5/3 is in March. In 12/25 the 25 can't be a month, so the month is
    // taken first. 31 February fits no reading and is shown as stored.
    const std::map<std::string, std::string> shownAs{{"5/3/2026", "Marzo 2026"},
                                                     {"2026-11-02", "Noviembre 2026"},
                                                     {"12/25/2026", "Diciembre 2026"},
                                                     {"31/02/2026", "31/02/2026"},
                                                     {"", ""}};
    for (const auto& [stored, shown] : shownAs) {
        papers->SetLicenciaCaducidad(stored);
        EXPECT_THAT(papers->GetDriverInfoText(), EndsWith("Cad. licencia:\n" + shown));
    }
    // A number is taken as a position in the list of colours, and a word that names none gives
    // Marron.
    EXPECT_EQ(papers->ParseColor("3"), VehicleData::VehicleColor::Blanco);
    EXPECT_EQ(papers->ParseColor("Color"), VehicleData::VehicleColor::Marron);
}

TEST_F(Papers, TheStandAloneGeneratorMakesBothRecordsWhenOneIsMissing) {
    const auto documents = CreateObjectWith<VehicleDocumentation>();
    documents->SetCustomVehicleData({"AB 1234", "Clio", "Azul", 2015, "Renault"});
    Step();
    // Read before the driver's data is asked for, while the custom vehicle is still the one on
    // record.
    EXPECT_EQ(documents->GetVehicleInfoText(),
              "VEHÍCULO\nMatrícula: AB 1234\nMarca: Renault\nModelo: Clio\nColor: Azul\nAño: 2015");
    EXPECT_THAT(documents->GetDriverData().dni, MatchesRegex("[0-9]{8}X"));
    EXPECT_TRUE(Date::Parse(documents->GetDriverData().licenseExpiry, "dd/MM/yyyy"));
    // Asking for the missing driver above made a new vehicle as well, so the custom plate is gone.
    EXPECT_NE(documents->GetVehicleData().licensePlate, "AB 1234");
}

} // namespace
} // namespace Quillmere
