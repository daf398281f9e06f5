/*
 * Makes the common objects of the 3D test scenes, each call adding new ones and returning the
 * object so the caller can go on changing it. The functions keep no state and can be called in any
 * order.
 */
#include "shell/debug/DevSceneKit.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace DevSceneKit {

engine::Object* AddViewCamera(engine::Vector3 position, engine::Vector3 lookAt, engine::Color background) {
    engine::Object* eye = engine::Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().setPosition(position);
    // The position is set first because the turn towards lookAt depends on where the camera
    // stands.
    eye->transform().LookAt(lookAt);
    eye->AddComponent<engine::Camera>()->backgroundColor = background;
    return eye;
}

engine::Object* AddSunLight() {
    engine::Object* light = engine::Object::Create("Sun");
    light->transform().setRotation(engine::Quaternion::Euler(50, 30, 0));
    light->AddComponent<engine::Light>();
    return light;
}

engine::Object* AddBox(const std::string& name, engine::Object* parent, engine::Vector3 localPosition,
                       engine::Vector3 size, engine::Color color) {
    engine::Object* box = engine::Primitives::Create(engine::PrimitiveType::Cube, name, parent);
    box->transform().setLocalPosition(localPosition);
    box->transform().setLocalScale(size);
    // Each box gets a material of its own, so recolouring one leaves the others as they are.
    auto material = std::make_shared<engine::Material>();
    material->setColor(color);
    box->GetComponent<engine::MeshRenderer>()->setSharedMaterial(material);
    return box;
}

}  // namespace DevSceneKit
