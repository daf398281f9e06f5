#pragma once
#include <array>
#include <string>

#include "combat/equipment/EquipmentPiece.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Gear;
class PlayerCharacter;

// The one holder of the four 3D soldier models of the menus: copies of the squad type's soldier template,
// made for the squad on display and dressed from that squad's soldier records (gun with its parts and
// colours, patches, clothing worn on the figure). The item screens read what a soldier carries now from
// these models.
class RurozSoldierMeshes : public engine::Component {
public:
    static RurozSoldierMeshes* Instance();

    // The soldier templates of the eight squad types, inactive under the holder.
    engine::Ref<PlayerCharacter> templateSeal, templateRangers, templateSf, templateJtf2, templateSAS,
        templateKSK, templateSpetsnaz, templateNightvane;
    // Models of soldier slots 1 to 4 (index 0 to 3); none before the first ChangeSquad.
    std::array<engine::Ref<PlayerCharacter>, 4> characters;
    // The squad whose models are built; -1 for none.
    int currSquad = -1;
    // The models were built for the recruitment wizard: they wear the wizard's choices, not the records'.
    bool currCreation = false;
    // The text of a uniform id that moves the second patch to its other place (the first moves for
    // "Tshirt"); the desktop's models take it for any shirt.
    std::string secondPatchMark = "Tshirt";

    // Builds the squad's four models unless it is shown already in the same mode (and `force` is false);
    // outside creation mode dresses them from the records. Models the wizard dressed are never taken for
    // the squad's own: asking for the squad outside creation mode builds them again from the records.
    void ChangeSquad(int squad, bool creationMode, bool force);
    // Model 1..4; none outside that range or before the models are made.
    PlayerCharacter* GetSoldier(int index) const;
    // Patches and guns from the records; `updateAttachments` reloads every gun.
    void RefreshGuns(int squad, bool updateAttachments);
    // Clothing from the records (or the squad's default clothing while recruiting).
    void RefreshGear(int squad, bool isCreation);
    // Guns (all rebuilt), patches and clothing from the records, once a frame however many cards ask.
    void RefreshFromRecords(int squad);
    // The clothing piece of that type (Uniform, BodyArmor, Helmet, HelmetAttachment) a menu model wears;
    // none when it wears none.
    static Gear* GearOn(const PlayerCharacter& model, EquipmentPiece::EquipmentType type);
    // Model i (0..3) holds the catalogue gun model `previewGun`.
    void RefreshGun(int i, const std::string& previewGun);
    static void SetLayerRecursive(engine::Object* object, int layer);
    // The template of squad type 1..8; squad 5's for any other number.
    PlayerCharacter* TemplateFor(int squad) const;
    // Model `model` (0..3) takes the skin and head of portrait `portrait`: the dark or light arms (and a
    // bare-armed uniform's arms), the head of the face.
    void SetSkinColor(int model, int portrait);
    // Paints a model's uniform, vest and helmet with packed colours (0 or below: the piece's own colour).
    static void PaintGear(PlayerCharacter& model, int uniformColor, int vestColor, int helmetColor);

    // Dresses the model's figure in the clothing (uniform, vest, helmet, face gear; "" or "None" for none),
    // each piece in its packed colour.
    void Dress(PlayerCharacter& model, const std::array<std::string, 4>& ids, int uniformColor, int vestColor,
               int helmetColor);

    // The holder "SoldierMeshes" under `parent`, with its templates and the patch models' pools.
    static RurozSoldierMeshes* Create(engine::Object* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void BuildTemplates(RurozSoldierMeshes& holder);
    int refreshedFrame_ = -1, refreshedSquad_ = -1;
};
