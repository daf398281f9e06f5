#include "planning/CylinderArc.h"

#include "engine/random/Random.h"
#include "engine/time/Time.h"

void CylinderArc::Awake() {
    // Only looks: the rates come from the cosmetic stream.
    engine::Random& random = engine::Random::Cosmetic();
    topBottomRate = -random.Range(5.0f, 10.0f);
    middleRate = random.Range(2.5f, 5.0f);
}

void CylinderArc::Update() {
    const float step = engine::Time::deltaTime() * speed;
    for (engine::Object* arc : {topArc.get(), bottomArc.get()})
        if (arc) arc->transform().Rotate({0, 0, topBottomRate * step});
    // The middle arc turns the other way: its rate is positive where the others' is negative.
    if (engine::Object* arc = middleArc.get()) arc->transform().Rotate({0, 0, middleRate * step});
}
