#include "combat/equipment/EquipmentIds.h"

namespace {

const std::string kMenuPrefix = "MK_";

// Store ids to catalogue ids, grouped as "itemTypes" is. A store piece that has no catalogue counterpart
// of its own takes the nearest one of the same kind; "" marks the parts that leave a gun as it is.
const std::map<std::string, std::string> kTable = {
    // Guns. "AR15" is the gun a model load without an id asks for.
    {"AR15", "1M4A1"},
    {"Blueprint_AR15_Base", "1M4A1"},
    {"gunM4", "1M4A1"},
    {"gunSOPMOD1", "Prefab_SOPMOD"},
    {"gunM16A4", "1M4A1"},
    {"gunHK416", "Prefab_ACR"},
    {"gunMk16", "Prefab_Mk16_Desert_Raider"},
    {"gunMk18", "Prefab_Mk18_Jungle_Warfare"},
    {"gunG36C", "Prefab_G36C"},
    {"gunAK74M", "Prefab_AK103"},
    {"gunFAL", "Prefab_AK103"},
    {"gunMP5", "Prefab_G36C"},
    {"gunUMP45", "Prefab_G36C"},
    {"gunP90", "Prefab_G36C"},
    {"gunM870", "Prefab_M870"},
    {"gunM1014", "Prefab_M1014"},
    {"gunSaiga12", "Prefab_Saiga12"},
    {"gunM9", "Prefab_M9"},
    {"gunGlock17", "Prefab_Glock18"},
    {"gunM24", "Prefab_M24"},
    {"gunM110", "Prefab_SR25"},
    {"gunSVD", "Prefab_Mk14_EBR"},
    // Parts: store ids that already are internal attachment ids (gripVertical, triggerMatch, ...) need
    // no entry.
    {"stockLE6", ""},
    {"stockCTR", ""},
    {"stockSOPMOD", ""},
    {"stockCrane", ""},
    {"stockFixedA2", ""},
    {"stockPRS", ""},
    {"barrel145", ""},
    {"barrel103", ""},
    {"barrel115", ""},
    {"barrel16", ""},
    {"barrel20", ""},
    {"barrelHeavy24", ""},
    {"triggerMILSPEC", ""},
    {"triggerSSA", "triggerMatch"},
    {"triggerFlat", "triggerRapid"},
    {"gripHandstop", "gripStubby"},
    {"gripBipod", "gripAngled"},
    {"opticsCarryHandle", ""},
    {"opticsIronSights", ""},
    {"opticsRedDot", "opticRedDot"},
    {"opticsHolographic", "opticHolo"},
    {"opticsACOG", "opticACOG"},
    {"opticsVariable16", "opticACOG"},
    {"opticsSniper10x", "opticScope"},
    {"upperRailMagnifier", "irDBAL"},
    {"upperRailBackupSights", "irPEQ15"},
    {"upperRailOffsetDot", "irPEQ15"},
    {"railSystemM4Grips", ""},
    {"railSystemQuad", ""},
    {"railSystemFreeFloat", ""},
    {"railSystemKeyMod", ""},
    {"magazineUSGI30", ""},
    {"magazinePolymer30", ""},
    {"magazineExtended40", ""},
    {"magazineDrum60", ""},
    {"magazineShort20", ""},
    {"muzzleA2Birdcage", ""},
    {"muzzleCompensator", "suppTactical"},
    {"muzzleFlashHider", "suppTactical"},
    {"muzzleSuppressor", "suppHeavy"},
    {"muzzleBrake", "suppTactical"},
    {"sideRailLaser", "lightStrobe"},
    {"sideRailFlashlight", "lightSureFire"},
    {"sideRailIRIlluminator", "lightStrobe"},
    // Clothing, including the pieces the tutorial dresses its soldiers in.
    {"uniformWoodland", "uniformFatigues"},
    {"uniformDesert", "uniformTshirt"},
    {"uniformUrban", "uniformUrbanAssault"},
    {"uniformNight", "uniformUrbanAssault"},
    {"uniformArctic", "uniformGhillie"},
    {"Prefab_Uniform_SpecForcesRaidBDU", "uniformMultiCam"},
    {"bodyArmorPlateCarrier", "vestPlateCarrier"},
    {"bodyArmorChestRig", "vestChestRig"},
    {"bodyArmorHeavyPlates", "vestHeavy"},
    {"bodyArmorLowProfile", "vestRecon"},
    {"Prefab_Vest_SPEAR", "vestPlateCarrier"},
    {"helmetBoonieHat", "helmetBoonie"},
    {"helmetBallCap", "helmetCap"},
    {"helmetNightVision", "helmetOpsCore"},
    {"helmetBalaclava", "facegearBalaclava"},
    {"helmetGasMask", "facegearGasMask"},
    {"Prefab_Helmet_SpecForcesMICH2000", "helmetMICH"},
};

}  // namespace

std::string EquipmentIds::BattleId(const std::string& id) {
    if (id.rfind(kMenuPrefix, 0) == 0) {
        std::string rest = BattleId(id.substr(kMenuPrefix.size()));
        return rest.empty() ? rest : kMenuPrefix + rest;
    }
    auto it = kTable.find(id);
    return it == kTable.end() ? id : it->second;
}

const std::map<std::string, std::string>& EquipmentIds::Table() {
    return kTable;
}
