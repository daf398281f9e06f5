#include "engine/sdl/GlSceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace engine::sdl {
namespace {

// Lighting is worked out per vertex: the meshes here are flat-faced boxes and figures whose vertices
// carry their face's normal, so per-pixel lighting would look the same and cost far more on software
// rasterisers. A vertex without a normal (length 0) is lit as if the light grazed it, so it is neither
// black nor glaring.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModelViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvScaleOffset;
uniform vec4 uTint;
uniform int uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform mat4 uModel;
out vec4 vColor;
out vec2 vUv;
out vec2 vGround;
void main() {
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
    vGround = (uModel * vec4(aPosition, 1.0)).xz;
    vec3 light = vec3(1.0);
    if (uLit != 0) {
        vec3 n = uNormalMatrix * aNormal;
        float len = length(n);
        float diffuse = len > 0.001 ? max(dot(n / len, uToLight), 0.0) : 0.5;
        light = uAmbient + uLightColor * diffuse;
    }
    vColor = aColor * uTint * vec4(light, 1.0);
    vUv = aUv * uUvScaleOffset.xy + uUvScaleOffset.zw;
}
)";

// Programs from one source: untextured materials get one without the sampler at all, since a
// software rasteriser may fetch the texture even behind a branch, and the fetch is the costliest part
// of a fragment there. A checkered material shades every other ground cell from the fragment's
// position, so a checkered floor can be drawn as a few large rectangles rather than a quad per cell. An
// atlas material (one with a picture count, "_Count") draws particles whose colour's alpha codes which of
// the pictures, laid side by side in its texture, each one shows: the picture is tinted by the colour and
// keeps its own alpha.
const char* kFragmentShader = R"(
in vec4 vColor;
in vec2 vUv;
in vec2 vGround;
uniform sampler2D uTexture;
uniform vec4 uChecker;  // x, z of a cell's centre, the cell size, the odd cells' shade
uniform float uAtlasCount;
out vec4 fragColor;
void main() {
#if defined(ATLAS)
    float picture = floor(vColor.a * uAtlasCount + 0.001);
    vec4 texel = texture(uTexture, vec2((picture + clamp(vUv.x, 0.0, 1.0)) / uAtlasCount, vUv.y));
    fragColor = vec4(vColor.rgb * texel.rgb, texel.a);
#elif defined(TEXTURED)
    fragColor = vColor * texture(uTexture, vUv);
#elif defined(CHECKER)
    vec2 cell = floor((vGround - uChecker.xy) / uChecker.z + 0.5);
    fragColor = vec4(vColor.rgb * mix(1.0, uChecker.w, mod(cell.x + cell.y, 2.0)), vColor.a);
#else
    fragColor = vColor;
#endif
}
)";

// Which program a material draws with: 0 plain, 1 textured, 2 checkered, 3 atlas.
int ProgramFor(const Material& m, const Texture* texture) {
    if (texture) return m.GetInt("_Count") > 0 ? 3 : 1;
    return m.GetFloat(Material::kCheckerSize) > 0 ? 2 : 0;
}

const Material& DefaultMaterial() {
    static const Material* material = new Material("Standard");
    return *material;
}

const Material& DefaultStreamMaterial() {
    static const Material* material = new Material("Unlit/Transparent");
    return *material;
}

const Material* MaterialFor(const Renderer& r, size_t slot, const Material& fallback) {
    const auto& materials = r.sharedMaterials();
    if (materials.empty()) return &fallback;
    const Material* m = materials[std::min(slot, materials.size() - 1)].get();
    return m ? m : &fallback;
}

void PutVertex(std::vector<GlVertex>& out, Vector3 p, Color32 c, float u, float v) {
    out.push_back(GlVertex{{p.x, p.y, p.z}, {0, 0, 0}, {c.r, c.g, c.b, c.a}, {u, v}});
}

}  // namespace

GlSceneRenderer::~GlSceneRenderer() {
    glDeleteSamplers(1, &sampler_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamVertices_);
    glDeleteBuffers(1, &streamIndices_);
}

bool GlSceneRenderer::Init(std::string& error) {
    const std::string textured = std::string("#version 330 core\n#define TEXTURED\n") + kFragmentShader;
    const std::string plain = std::string("#version 330 core\n") + kFragmentShader;
    const std::string checker = std::string("#version 330 core\n#define CHECKER\n") + kFragmentShader;
    const std::string atlas = std::string("#version 330 core\n#define ATLAS\n") + kFragmentShader;
    if (!programs_[0].program.Build(kVertexShader, plain.c_str(), error) ||
        !programs_[1].program.Build(kVertexShader, textured.c_str(), error) ||
        !programs_[2].program.Build(kVertexShader, checker.c_str(), error) ||
        !programs_[3].program.Build(kVertexShader, atlas.c_str(), error))
        return false;
    for (Program& p : programs_) {
        p.modelViewProjection = p.program.Uniform("uModelViewProjection");
        p.normalMatrix = p.program.Uniform("uNormalMatrix");
        p.uvScaleOffset = p.program.Uniform("uUvScaleOffset");
        p.tint = p.program.Uniform("uTint");
        p.lit = p.program.Uniform("uLit");
        p.toLight = p.program.Uniform("uToLight");
        p.lightColor = p.program.Uniform("uLightColor");
        p.ambient = p.program.Uniform("uAmbient");
        p.texture = p.program.Uniform("uTexture");
        p.model = p.program.Uniform("uModel");
        p.checker = p.program.Uniform("uChecker");
        p.atlasCount = p.program.Uniform("uAtlasCount");
    }

    // Scene textures tile (floors repeat their texture across a room).
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVertices_);
    glGenBuffers(1, &streamIndices_);
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices_);
    DescribeGlVertex();
    glBindVertexArray(0);
    return true;
}

void GlSceneRenderer::Collect(const Camera& camera, uint64_t frame) {
    items_.clear();
    streamVertexData_.clear();
    streamIndexData_.clear();
    Frustum frustum = Frustum::FromMatrix(camera.projectionMatrix() * camera.worldToCameraMatrix());
    const Transform& eyeTransform = camera.gameObject()->transform();
    Vector3 eye = eyeTransform.position(), right = eyeTransform.right(), up = eyeTransform.up();
    uint32_t mask = uint32_t(camera.cullingMask);
    for (Renderer* r : Renderer::live()) {
        int layer = r->gameObject()->layer();
        if (layer < 0 || layer > 31 || !(mask & (1u << layer))) continue;
        if (r->kind() == Renderer::Kind::Line) {
            auto* line = static_cast<const LineRenderer*>(r);
            if (line->positionCount() >= 2 && frustum.Intersects(line->bounds()))
                AddLine(*line, eye, camera.orthographic ? -eyeTransform.forward() : Vector3::zero());
            continue;
        }
        if (r->kind() == Renderer::Kind::Particles) {
            auto* particles = static_cast<const ParticleSystemRenderer*>(r);
            const ParticleSystem* system = particles->system();
            if (system && system->particleCount() > 0 && frustum.Intersects(particles->bounds()))
                AddParticles(*particles, eye, right, up);
            continue;
        }
        auto* renderer = static_cast<const MeshRenderer*>(r);
        const Mesh* mesh = renderer->mesh();
        if (!mesh) continue;
        Matrix4x4 model = Matrix4x4::LocalToWorld(r->gameObject()->transform());
        Bounds bounds = renderer->WorldBounds(model);
        if (!frustum.Intersects(bounds)) continue;
        const GlMesh* gpu = meshes_.Get(*mesh, frame);
        if (!gpu) continue;
        // Blended items mix by their centres' distance. Opaque ones go by their nearest point, so what
        // stands on the floor (a wall, a figure) draws before the floor around it and hides its pixels
        // from the depth test before they are shaded.
        float centreDistance = Vector3::Distance(bounds.center, eye);
        float nearDistance = Vector3::Distance(bounds.ClosestPoint(eye), eye);
        for (size_t s = 0; s < gpu->subMeshes.size(); ++s) {
            const GlMesh::Range& range = gpu->subMeshes[s];
            if (!range.indexCount) continue;
            const Material* material = MaterialFor(*r, s, DefaultMaterial());
            bool blended = material->blendMode() != BlendMode::Opaque;
            items_.push_back(Item{material, gpu, range.firstIndex, range.indexCount, false, blended,
                                  material->renderQueue, blended ? centreDistance : nearDistance, model});
        }
    }
}

void GlSceneRenderer::AddStreamItem(const Renderer& renderer, size_t firstIndex, Vector3 center,
                                    Vector3 eye) {
    const Material* material = MaterialFor(renderer, 0, DefaultStreamMaterial());
    items_.push_back(Item{material, nullptr, uint32_t(firstIndex),
                          uint32_t(streamIndexData_.size() - firstIndex), true,
                          material->blendMode() != BlendMode::Opaque, material->renderQueue,
                          Vector3::Distance(center, eye), Matrix4x4()});
}

void GlSceneRenderer::AddLine(const LineRenderer& line, Vector3 eye, Vector3 towardsEye) {
    // A strip of two vertices per point, spread sideways across the line as seen from the eye (from the
    // eye's position, or along a fixed direction for orthographic views).
    int n = line.positionCount();
    int count = line.loop ? n + 1 : n;
    auto point = [&](int i) { return line.WorldPosition(std::clamp(i, 0, count - 1) % n); };
    uint32_t base = uint32_t(streamVertexData_.size());
    size_t firstIndex = streamIndexData_.size();
    Vector3 center;
    for (int i = 0; i < count; ++i) {
        Vector3 p = point(i);
        center += p;
        Vector3 tangent = point(i + 1) - point(i - 1);
        Vector3 side =
            Vector3::Cross(tangent, towardsEye == Vector3::zero() ? eye - p : towardsEye).normalized();
        float t = float(i) / float(count - 1);
        side *= line.WidthAt(t) * 0.5f;
        Color32 c = line.ColorAt(t).ToColor32();
        PutVertex(streamVertexData_, p - side, c, t, 0);
        PutVertex(streamVertexData_, p + side, c, t, 1);
    }
    for (int i = 0; i + 1 < count; ++i) {
        uint32_t a = base + uint32_t(i) * 2;
        streamIndexData_.insert(streamIndexData_.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    AddStreamItem(line, firstIndex, center / float(count), eye);
}

void GlSceneRenderer::AddParticles(const ParticleSystemRenderer& renderer, Vector3 eye, Vector3 right,
                                   Vector3 up) {
    const ParticleSystem& system = *renderer.system();
    size_t firstIndex = streamIndexData_.size();
    if (renderer.renderMode == ParticleSystemRenderMode::HorizontalBillboard) {
        // Flat on the ground, the picture's top toward +z.
        right = Vector3{1, 0, 0};
        up = Vector3{0, 0, 1};
    }
    Vector3 center;
    for (const Particle& p : system.particles()) {
        Vector3 at = renderer.WorldPosition(p.position);
        center += at;
        float half = p.startSize * 0.5f;
        Vector3 r = right * half, u = up * half;
        if (p.rotation != 0.0f) {
            float a = p.rotation * 0.017453292f, c = std::cos(a), s = std::sin(a);
            Vector3 rr = r * c + u * s;
            u = u * c - r * s;
            r = rr;
        }
        uint32_t base = uint32_t(streamVertexData_.size());
        PutVertex(streamVertexData_, at - r - u, p.startColor, 0, 0);
        PutVertex(streamVertexData_, at + r - u, p.startColor, 1, 0);
        PutVertex(streamVertexData_, at + r + u, p.startColor, 1, 1);
        PutVertex(streamVertexData_, at - r + u, p.startColor, 0, 1);
        streamIndexData_.insert(streamIndexData_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    AddStreamItem(renderer, firstIndex, center / float(system.particleCount()), eye);
}

void GlSceneRenderer::Draw(const Camera& camera, uint64_t frame) {
    drawCalls_ = 0;
    // A camera that sees no layer (one kept only for its viewport) needs no walk over the renderers.
    if (camera.cullingMask == 0) return;
    Collect(camera, frame);
    if (items_.empty()) return;
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Opaque items near to far, so the depth test rejects hidden fragments before they are shaded;
        // blended ones far to near, so they mix correctly.
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.blended != b.blended) return !a.blended;
        return a.blended ? a.distance > b.distance : a.distance < b.distance;
    });

    if (!streamVertexData_.empty()) {
        glBindVertexArray(streamVao_);
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices_);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(streamVertexData_.size() * sizeof(GlVertex)),
                     streamVertexData_.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(streamIndexData_.size() * sizeof(uint32_t)),
                     streamIndexData_.data(), GL_STREAM_DRAW);
    }

    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_);
    Vector3 toLight = -RenderSettings::defaultLightDirection.normalized();
    Color lightColor = RenderSettings::defaultLightColor;
    if (const Light* light = Light::mainDirectional()) {
        toLight = -light->gameObject()->transform().forward();
        lightColor = light->color * light->intensity;
    }
    Color ambient = RenderSettings::ambientLight;
    for (Program& p : programs_) {
        glUseProgram(p.program.id());
        glUniform1i(p.texture, 0);
        glUniform3f(p.toLight, toLight.x, toLight.y, toLight.z);
        glUniform3f(p.lightColor, lightColor.r, lightColor.g, lightColor.b);
        glUniform3f(p.ambient, ambient.r, ambient.g, ambient.b);
    }
    bound_ = nullptr;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // fronts wind clockwise on screen
    glCullFace(GL_BACK);
    boundMaterial_ = nullptr;
    boundBlend_ = -1;
    boundCull_ = -1;
    Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    GLuint boundVao = 0;
    for (const Item& item : items_) {
        GLuint vao = item.stream ? streamVao_ : item.mesh->vao;
        if (vao != boundVao) {
            glBindVertexArray(vao);
            boundVao = vao;
        }
        DrawItem(item, viewProjection, frame);
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindSampler(0, 0);
}

void GlSceneRenderer::DrawItem(const Item& item, const Matrix4x4& viewProjection, uint64_t frame) {
    const Material& m = *item.material;
    const Texture* texture = m.mainTexture().get();
    Program& p = programs_[ProgramFor(m, texture)];
    if (&p != bound_) {
        // Each program keeps its own uniforms, so the material's are set again on a switch.
        bound_ = &p;
        boundMaterial_ = nullptr;
        glUseProgram(p.program.id());
    }
    Matrix4x4 mvp = viewProjection * item.model;
    glUniformMatrix4fv(p.modelViewProjection, 1, GL_FALSE, mvp.m);
    if (p.model >= 0) glUniformMatrix4fv(p.model, 1, GL_FALSE, item.model.m);
    // Normals go through the inverse transpose, so unevenly scaled objects stay lit correctly.
    Matrix4x4 n = item.stream ? Matrix4x4() : item.model.inverse().transpose();
    const float normal[9] = {n(0, 0), n(1, 0), n(2, 0), n(0, 1), n(1, 1), n(2, 1), n(0, 2), n(1, 2), n(2, 2)};
    glUniformMatrix3fv(p.normalMatrix, 1, GL_FALSE, normal);
    glUniform1i(p.lit, m.lit() && !item.stream ? 1 : 0);

    if (&m != boundMaterial_) {
        boundMaterial_ = &m;
        Color tint = m.drawColor();
        glUniform4f(p.tint, tint.r, tint.g, tint.b, tint.a);
        Vector2 scale = m.mainTextureScale(), offset = m.mainTextureOffset();
        glUniform4f(p.uvScaleOffset, scale.x, scale.y, offset.x, offset.y);
        if (texture) glBindTexture(GL_TEXTURE_2D, textures_.Get(texture, frame));
        if (p.atlasCount >= 0) glUniform1f(p.atlasCount, float(m.GetInt("_Count")));
        if (p.checker >= 0)
            glUniform4f(p.checker, m.GetFloat(Material::kCheckerX), m.GetFloat(Material::kCheckerZ),
                        m.GetFloat(Material::kCheckerSize), m.GetFloat(Material::kCheckerShade));
    }
    int blend = int(m.blendMode());
    if (blend != boundBlend_) {
        boundBlend_ = blend;
        if (m.blendMode() == BlendMode::Opaque) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, m.blendMode() == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
    }
    // Lines and particles are seen from both sides.
    int cull = item.stream ? 0 : 1;
    if (cull != boundCull_) {
        boundCull_ = cull;
        cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    }
    glDrawElements(GL_TRIANGLES, GLsizei(item.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(uintptr_t(item.firstIndex) * sizeof(uint32_t)));
    ++drawCalls_;
}

}  // namespace engine::sdl
