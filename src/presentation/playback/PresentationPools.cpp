/*
 * Builds in code the templates for the battle's markers, tracers, sight line and health rings, and
 * gives the pool manager its pools. Install registers the component types, then the templates,
 * then adds a pool for each row of PooledTypes that the manager lacks. A template's builder is
 * handed a root object and fills it through Build or Ring. A pooled type's name ties together its
 * table row, its template path, its object's name and its dictionaryName, so the spelling must
 * agree in all of them.
 */
#include "presentation/playback/PresentationPools.h"

#include <cmath>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiComponents.h"
#include "presentation/enemies/EnemyLook.h"
#include "presentation/markers/EkgLine.h"
#include "presentation/markers/HealthBar.h"
#include "presentation/markers/HealthBlock.h"
#include "presentation/markers/HealthBlocks.h"
#include "presentation/markers/OverlayElement.h"
#include "presentation/markers/OverlayManager.h"
#include "presentation/markers/UIGridParticles.h"
#include "presentation/playback/HealParticle.h"
#include "presentation/playback/PlaybackDraw.h"
#include "presentation/playback/Target.h"
#include "presentation/playback/TracerBullet.h"
#include "shell/PoolManager.h"
#include "shell/components/CurvedTextRenderer.h"

namespace PresentationPools {
namespace {

// Shared by registering and loading; a template is found only if both put the same prefix before
// its name.
const std::string kPrefix = "Presentation/";

// One row of the pool table: the type's name, a string literal that lives as long as the program,
// and the count handed to its pool.
struct Pooled {
    const char* type;
    int count;
};

// Puts the one type name on both the object and its pooled component. It returns the component it
// was given, so a caller may pass a subclass, as Tracer does.
PooledObject* Pool(engine::Object& root, PooledObject* pooled, const char* type) {
    pooled->dictionaryName = type;
    root.setName(type);
    return pooled;
}

// A text marker held wholly on the root: pooled component, overlay element and label. The label is
// also listed in toDisableInPool.
void Ticker(engine::Object& root, const char* type, int fontSize) {
    PooledObject* pooled = Pool(root, root.AddComponent<PooledObject>(), type);
    root.AddComponent<OverlayElement>();
    auto* label = root.AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->alignment = engine::UiTextAlignment::Center;
    label->font = "DejaVuSans-Bold";
    pooled->toDisableInPool.emplace_back(label);
}

// A white sprite tinted with the colour. Its width and height of 1 leave the size to the object's
// scale.
void Icon(engine::Object& root, const char* type, engine::Color color) {
    PooledObject* pooled = Pool(root, root.AddComponent<PooledObject>(), type);
    root.AddComponent<OverlayElement>();
    auto* sprite = root.AddComponent<engine::Sprite>();
    sprite->spriteName = "White";
    sprite->width = 1;
    sprite->height = 1;
    sprite->color = color;
    pooled->toDisableInPool.emplace_back(sprite);
}

void Bar(engine::Object& root) {
    PooledObject* pooled = Pool(root, root.AddComponent<PooledObject>(), "healthBar");
    auto* bar = root.AddComponent<HealthBar>();
    // Makes one strip as a child of the root and lists its sprite in toDisableInPool. The pivot
    // decides which point of the strip sits at x.
    auto make = [&](const char* name, engine::Color color, float x, engine::Vector2 pivot) {
        engine::Object* o = engine::Object::Create(name, &root);
        o->transform().setLocalPosition(engine::Vector3(x, 0, 0));
        auto* sprite = o->AddComponent<engine::Sprite>();
        sprite->spriteName = "White";
        sprite->width = 1;
        sprite->height = 8;
        sprite->pivot = pivot;
        sprite->color = color;
        pooled->toDisableInPool.emplace_back(sprite);
        return sprite;
    };
    bar->background = make("background", engine::Color(0, 0, 0, 0.6f), 0, engine::Vector2(0.5f, 0.5f));
    // A sprite 1 wide scaled by 100 and centred on the root spans -50 to 50.
    bar->background->transform().setLocalScale(engine::Vector3(100, 1, 1));
    // The pivot at the middle of the left side pins the strip's left end to that of the
    // background. Lowering the x scale therefore empties the bar from the right: a scale of 40
    // covers -50 to -10.
    bar->bar = make("bar", engine::Color(0.3f, 0.9f, 0.3f, 1), -50, engine::Vector2(0, 0.5f));
    bar->bar->transform().setLocalScale(engine::Vector3(100, 1, 1));
}

void Tracer(engine::Object& root, const char* type, bool nightvane) {
    // The cast holds because Pool returns the very component it was given.
    auto* tracer = static_cast<TracerBullet*>(Pool(root, root.AddComponent<TracerBullet>(), type));
    tracer->isNightvane = nightvane;
    // Tail and head are separate children so that each can be moved alone. A copy's references to
    // them are put right in TracerBullet::OnCloned.
    tracer->startPoint = engine::Ref<engine::Object>(engine::Object::Create("tail", &root));
    tracer->lineDrawPoint = engine::Ref<engine::Object>(engine::Object::Create("head", &root));
    auto* line = root.AddComponent<engine::LineRenderer>();
    // The line starts at the tail and ends at the head, so the streak widens from 0.03 to 0.06 and
    // its alpha rises from 0.2 to 1 towards the front.
    line->startWidth = 0.03f;
    line->endWidth = 0.06f;
    line->startColor = nightvane ? engine::Color(0.4f, 1, 0.6f, 0.2f) : engine::Color(1, 0.8f, 0.3f, 0.2f);
    line->endColor = nightvane ? engine::Color(0.7f, 1, 0.8f, 1) : engine::Color(1, 1, 0.8f, 1);
    line->setPositionCount(2);
    tracer->myLine = engine::Ref<engine::LineRenderer>(line);
}

// A marksman's aiming line, shown while he aims.
void SightLine(engine::Object& root) {
    Pool(root, root.AddComponent<PooledObject>(), "SniperSight");
    auto* line = root.AddComponent<engine::LineRenderer>();
    line->startWidth = 0.015f;
    line->endWidth = 0.015f;
    line->startColor = engine::Color(1, 0.1f, 0.1f, 0.9f);
    line->endColor = engine::Color(1, 0.1f, 0.1f, 0.4f);
    // The two ends have to be set from outside, since nothing here moves them;
    // PlaybackDraw::DrawLooks does so for an enemy's sight line.
    line->setPositionCount(2);
}

// The disc's captions, flat on the ground inside the blocks: the class name along the near arc, the
// surname along the far one, each over a dark shadow.
void Captions(HealthBlocks& ring, engine::Object& parts) {
    engine::Object* flat = engine::Object::Create("Captions", &parts);
    // Lies above the disc, which is centred at 0.01 and 0.005 thick and so ends at 0.0125.
    flat->transform().setLocalPosition(engine::Vector3(0, 0.02f, 0));
    // Lays the text on the ground: local x and y now run along the floor and local z points down.
    flat->transform().setLocalEulerAngles(engine::Vector3(90, 0, 0));
    auto caption = [&](engine::Object* arc, const char* name, bool shadow) {
        engine::Object* o = engine::Object::Create(name, arc);
        // The shadow is shifted slightly sideways and 0.002 along local z, which is down here. It
        // lies at a height of 0.018, under its caption but still above the disc.
        const engine::Vector3 offset = shadow ? engine::Vector3(0.006f, -0.006f, 0.002f) : engine::Vector3();
        o->transform().setLocalPosition(offset);
        auto* renderer = o->AddComponent<engine::MeshRenderer>();
        auto* text = o->AddComponent<CurvedTextRenderer>();
        text->renderer = renderer;
        text->fontPixels = 32;
        text->characterHeight = 2.2f;
        text->innerCircleRadius = 0.3f;
        text->minStepOffset = 6;
        text->offsetStepMultiplier = 200;
        text->alphaColor = shadow ? 150 : 255;
        if (shadow) text->tint = engine::Color(0, 0, 0, 1);
        return text;
    };
    engine::Object* nearArc = engine::Object::Create("ClassArc", flat);
    ring.classNameT = caption(nearArc, "ClassNameT", true);
    ring.className = caption(nearArc, "ClassName", false);
    engine::Object* farArc = engine::Object::Create("NameArc", flat);
    // Half a turn about the flat parent's z axis carries the surname to the side opposite the
    // class name.
    farArc->transform().setLocalEulerAngles(engine::Vector3(0, 0, 180));
    ring.manNameT = caption(farArc, "ManNameT", true);
    ring.manName = caption(farArc, "ManName", false);
}

// A ring of blocks about the feet: health blocks inside, armour blocks outside.
void Ring(engine::Object& root, bool enemy, bool spinning) {
    auto* ring = root.AddComponent<HealthBlocks>();
    ring->deathBlocks = spinning;
    engine::Object* parts = engine::Object::Create("Parts", &root);
    // The ring's visible pieces hang from this child, while the HealthBlocks component sits on the
    // root.
    ring->shownParts = engine::Ref<engine::Object>(parts);
    // Spaces n blocks evenly on a circle and appends them in order, so a block's index in the
    // vector tells its place. With ten blocks at radius 0.45 the step is 36 degrees, and block 1
    // stands at about x 0.26, z 0.36.
    auto blocks = [&](std::vector<engine::Ref<HealthBlock>>& into, int n, float radius, engine::Color color) {
        for (int i = 0; i < n; ++i) {
            // Block 0 lights first: the blocks run clockwise from the front.
            const float angle = 360.0f * float(i) / float(n);
            engine::Object* o = engine::Primitives::Create(engine::PrimitiveType::Cube, "Block", parts);
            // std::sin and std::cos take radians, while the Euler angles below take degrees, so
            // both forms are needed.
            const float rad = angle * 3.14159265f / 180.0f;
            o->transform().setLocalPosition(
                engine::Vector3(radius * std::sin(rad), 0.03f, radius * std::cos(rad)));
            // Turning the block by its own angle lays its long side along the circle.
            o->transform().setLocalEulerAngles(engine::Vector3(0, angle, 0));
            // The block fills 80 percent of its share of the circumference and leaves the rest as
            // a gap. That makes about 0.226 for each of ten health blocks at radius 0.45, and
            // about 0.563 for each of five armour blocks at 0.56.
            o->transform().setLocalScale(engine::Vector3(0.8f * radius * 6.2832f / float(n), 0.02f, 0.07f));
            if (auto* renderer = o->GetComponent<engine::MeshRenderer>()) {
                auto material = renderer->material();
                material->SetColor("_GlowColor", color);
                material->SetColor("_FalloffColor", color);
                material->setColor(color);
            }
            into.emplace_back(o->AddComponent<HealthBlock>());
        }
    };
    // `spinning` is tested first, so a death ring is red whatever `enemy` says.
    const engine::Color health = spinning ? engine::Color(1, 0.2f, 0.2f, 1)
                                 : enemy  ? engine::Color(1, 0.35f, 0.2f, 1)
                                          : engine::Color(0.3f, 0.95f, 0.4f, 1);
    // Blocks are 0.07 deep, so the health blocks' outer faces lie 0.485 from the centre and the
    // armour blocks' inner faces 0.525. A change of radius or depth has to keep that gap.
    blocks(ring->healthBlocks, 10, 0.45f, health);
    blocks(ring->armorBlocks, 5, 0.56f, engine::Color(0.35f, 0.65f, 1, 1));
    // The enemy ring and the death ring get neither disc nor captions, so code using zadovCircle
    // or the caption fields must allow for their not being set here.
    if (!enemy && !spinning) {
        engine::Object* disc = engine::Primitives::Create(engine::PrimitiveType::Cube, "ZadovCircle", parts);
        disc->transform().setLocalPosition(engine::Vector3(0, 0.01f, 0));
        disc->transform().setLocalScale(engine::Vector3(0.8f, 0.005f, 0.8f));
        if (auto* renderer = disc->GetComponent<engine::MeshRenderer>())
            renderer->material()->setColor(engine::Color(0.9f, 0.9f, 0.9f, 0.35f));
        ring->zadovCircle = engine::Ref<engine::Object>(disc);
        Captions(*ring, *parts);
    }
}

// The one list behind both the templates and the pools, so a new row gets both. Unless Build has a
// branch for it, the new type becomes a white icon. The ring kinds are not listed: they have
// templates but get no pool here.
const std::vector<Pooled>& PooledTypes() {
    static const std::vector<Pooled> types = {
        {"missTicker", 12},
        {"manName", 4},
        {"healthBar", 2},
        {"enemyUAV", 8},
        {"roomIntelIcon", 2},
        {"doorWedgeIcon", 4},
        {"bombPin", 2},
        {"fullCoverIcon", 1},
        {"halfCoverIcon", 1},
        {"ekgLine", 1},
        {"bombIcon", 1},
        {"extractionIcon", 1},
        {"targetIcon", 1},
        {"healthIcon", 4},
        {"funFinger", 1},
        {"tracerBullet", 8},
        {"tracerBulletNightvane", 2},
        {"SniperSight", 4},
    };
    return types;
}

// The first branches build a whole object and leave. Whatever remains is an icon, coloured by the
// tests below; doorWedgeIcon, healthIcon and funFinger match none of them and stay white.
void Build(engine::Object& root, const std::string& type) {
    if (type == "missTicker") return Ticker(root, "missTicker", 3);
    if (type == "manName") return Ticker(root, "manName", 1);
    if (type == "healthBar") return Bar(root);
    if (type == "tracerBullet") return Tracer(root, "tracerBullet", false);
    if (type == "tracerBulletNightvane") return Tracer(root, "tracerBulletNightvane", true);
    if (type == "SniperSight") return SightLine(root);
    engine::Color color = engine::Color::white();
    if (type == "enemyUAV" || type == "targetIcon") color = engine::Color(1, 0.25f, 0.2f, 0.9f);
    if (type == "fullCoverIcon") color = engine::Color(0.2f, 0.5f, 1, 0.9f);
    if (type == "halfCoverIcon") color = engine::Color(0.5f, 0.75f, 1, 0.9f);
    if (type == "ekgLine" || type == "extractionIcon") color = engine::Color(0.3f, 1, 0.4f, 0.9f);
    if (type == "bombIcon" || type == "bombPin") color = engine::Color(1, 0.6f, 0.1f, 0.9f);
    if (type == "roomIntelIcon") color = engine::Color(1, 0.9f, 0.3f, 0.9f);
    Icon(root, type.c_str(), color);
    if (type == "bombPin") {
        // The bomb's number on its pin.
        auto* number = engine::Object::Create("PinNumber", &root)->AddComponent<engine::Label>();
        number->fontSize = 1;
        number->alignment = engine::UiTextAlignment::Center;
        number->font = "DejaVuSans-Bold";
    }
}

// A path that already exists is left alone, so a second call changes nothing and a template
// registered earlier under the same path is kept.
void RegisterTemplates() {
    for (const Pooled& p : PooledTypes()) {
        // Held as a string and captured by value, so the builder owns its name and does not depend
        // on the loop variable.
        const std::string type = p.type;
        if (!engine::Templates::Exists(kPrefix + type))
            engine::Templates::Register(kPrefix + type, [type](engine::Object& root) { Build(root, type); });
    }
    const struct {
        const char* kind;
        bool enemy, spinning;
    } rings[] = {
        {"HealthBlocks", false, false}, {"HealthBlocksEnemy", true, false}, {"DeathRing", false, true}};
    for (const auto& r : rings)
        if (!engine::Templates::Exists(RingTemplate(r.kind)))
            engine::Templates::Register(RingTemplate(r.kind), [r](engine::Object& root) {
                // The row is captured by value because `rings` is local to this function; its
                // `kind` points to a literal, which stays valid.
                root.setName(r.kind);
                Ring(root, r.enemy, r.spinning);
            });
}

}  // namespace

// "DeathRing" gives "Presentation/DeathRing". The kind is not checked, so an unknown one gives a
// path that nothing here registers.
std::string RingTemplate(const std::string& kind) {
    return kPrefix + kind;
}

// Registers component types alone, without templates or pools. A new component used in a pooled
// template needs its line here too.
void RegisterTypes() {
    using engine::ComponentRegistry;
    // The engine's own drawing types the templates are made of, so the pools can copy them.
    engine::UiComponents::Register();
    engine::RenderComponents::Register();
    ComponentRegistry::Register<PooledObject>("PooledObject");
    ComponentRegistry::Register<OverlayElement>("OverlayElement");
    ComponentRegistry::Register<HealthBar>("HealthBar");
    ComponentRegistry::Register<OverlayManager>("OverlayManager");
    ComponentRegistry::Register<HealthBlock>("HealthBlock");
    ComponentRegistry::Register<HealthBlocks>("HealthBlocks");
    ComponentRegistry::Register<CurvedTextRenderer>("CurvedTextRenderer");
    ComponentRegistry::Register<TracerBullet>("TracerBullet");
    ComponentRegistry::Register<EkgLine>("EkgLine");
    ComponentRegistry::Register<HealParticle>("HealParticle");
    ComponentRegistry::Register<Target>("Target");
    ComponentRegistry::Register<UIGridParticles>("UIGridParticles");
    ComponentRegistry::Register<EnemyLook>("EnemyLook");
    ComponentRegistry::Register<PlaybackDraw>("PlaybackDraw");
}

void Install() {
    RegisterTypes();
    RegisterTemplates();
    PoolManager* pools = PoolManager::p.get();
    // The pointer returned by AddComponent is used directly, so the loop below does not depend on
    // PoolManager::p being set by then.
    if (!pools) pools = engine::Object::Create("Pools")->AddComponent<PoolManager>();
    for (const Pooled& p : PooledTypes()) {
        // A pool the scene already has under this name keeps its own blueprint and count.
        if (pools->pooledObjects.count(p.type)) continue;
        const engine::Object* blueprint = engine::Templates::Load(kPrefix + p.type);
        PoolManager::PoolEntry entry;
        // The entry refers to the template's own component, not to a copy. If no template is found
        // the reference is null and the pool is still added.
        entry.pooledObject =
            engine::Ref<const PooledObject>(blueprint ? blueprint->GetComponent<PooledObject>() : nullptr);
        entry.countToPool = p.count;
        pools->AddPool(entry);
    }
}

}  // namespace PresentationPools
