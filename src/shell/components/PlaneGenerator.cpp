/*
 * Builds a flat grid mesh with a colour per vertex, and converts meshes to JSON text and back.
 * RefreshMesh takes the colours of the present mesh, resamples them through Sample for the new
 * resolution and installs a new mesh. It stores the grid size in `mWidth` and `mHeight`, which the
 * next call needs to read those colours as rows. At Start the component removes itself, while the
 * mesh filter and its mesh stay on the object.
 */
#include "shell/components/PlaneGenerator.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

using engine::Color;
using engine::Vector3;

namespace {

Color Blend(Color a, Color b, float t) {
    return Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace

Color PlaneGenerator::Sample(const std::vector<Color>& previous, int w, int h, float u, float v) {
    // A colour list that does not fit w x h cannot be indexed as rows, so the answer is the red
    // with zero alpha that a new grid starts with.
    if (w <= 0 || h <= 0 || previous.size() != size_t(w) * size_t(h)) return Color(1, 0, 0, 0);
    // u and v run from 0 to 1 across the w - 1 and h - 1 gaps: with w 3 and u 0.25, fx is 0.5,
    // halfway between columns 0 and 1.
    const float fx = float(w - 1) * u, fy = float(h - 1) * v;
    const int ix = int(fx), iy = int(fy);
    // At u or v of 1 the neighbour ix + 1 or iy + 1 lies outside the grid; clamping repeats the
    // edge instead of reading past the list.
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return previous[size_t(y) * size_t(w) + size_t(x)];
    };
    const float tx = fx - float(ix), ty = fy - float(iy);
    return Blend(Blend(at(ix, iy), at(ix + 1, iy), tx), Blend(at(ix, iy + 1), at(ix + 1, iy + 1), tx), ty);
}

void PlaneGenerator::RefreshMesh(int aWidth, int aHeight) {
    // Fewer than two vertices a side would divide by zero in u or v and leave no cell to fill.
    const int W = std::max(2, aWidth), H = std::max(2, aHeight);
    if (auto* box = gameObject()->GetComponent<engine::BoxCollider>())
        box->size = Vector3{1, 0, 1};
    else
        engine::Log::Info("PlaneGenerator on " + gameObject()->name() + ": no box collider to size");

    auto* filter = gameObject()->GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    std::vector<Color> previous;
    bool resample = false;
    // Sizes of 0 mean no grid has been built yet, so there is no known row length for any colours
    // found.
    if (mWidth != 0 && mHeight != 0 && filter->sharedMesh) {
        previous = filter->sharedMesh->colors();
        resample = previous.size() == size_t(mWidth) * size_t(mHeight);
        if (!resample)
            engine::Log::Info("PlaneGenerator: the mesh's " + std::to_string(previous.size()) +
                              " colours are no " + std::to_string(mWidth) + " x " + std::to_string(mHeight) +
                              " grid; it starts red");
    }

    std::vector<Vector3> vertices, normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Vector2> uv;
    std::vector<Color> colours;
    // Vertices go row by row, x fastest, so (x, z) has index z * W + x. The triangles below and
    // Sample both count on this order.
    for (int z = 0; z < H; ++z)
        for (int x = 0; x < W; ++x) {
            const float u = float(x) / float(W - 1), v = float(z) / float(H - 1);
            uv.push_back({u, v});
            // The plane spans -0.5 to 0.5 at any resolution, in line with the box size of 1 by 1;
            // more vertices give finer colour, not a larger plane.
            vertices.push_back({u - 0.5f, 0, v - 0.5f});
            normals.push_back({0, 1, 0});
            tangents.push_back({1, 0, 0, 1});
            colours.push_back(resample ? Sample(previous, mWidth, mHeight, u, v) : Color(1, 0, 0, 0));
        }
    std::vector<int32_t> triangles;
    for (int z = 0; z + 1 < H; ++z)
        for (int x = 0; x + 1 < W; ++x) {
            const int32_t a = z * W + x, b = a + W;
            // With W 3, the cell at x 1, z 0 has a = 1 and b = 4, giving triangles 4, 2, 1 and 4,
            // 5, 2. Both wind the same way, so their faces agree with the +y normals.
            triangles.insert(triangles.end(), {b, a + 1, a, b, b + 1, a + 1});
        }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setTangents(std::move(tangents));
    mesh->setUv(std::move(uv));
    mesh->setColors(std::move(colours));
    mesh->setTriangles(std::move(triangles));
    mesh->name = "PlaneMesh" + std::to_string(W) + "x" + std::to_string(H);
    filter->sharedMesh = mesh;
    // Stored after resampling, which still needs the old size, and as the raised W and H, so that
    // they match the colour count next time.
    mWidth = W;
    mHeight = H;
}

void PlaneGenerator::Start() {
    engine::Object::Destroy(this);
}

std::string PlaneGenerator::ToBakedText(const engine::Mesh& mesh) {
    nlohmann::json doc;
    doc["name"] = mesh.name;
    // The arrays come into being with their first push, so a mesh without vertices gets no
    // "vertices" key, and FromBakedText answers such text with an error. Normals and tangents are
    // not written.
    for (const Vector3& p : mesh.vertices()) doc["vertices"].push_back({p.x, p.y, p.z});
    for (const engine::Vector2& t : mesh.uv()) doc["uv"].push_back({t.x, t.y});
    for (const Color& c : mesh.colors()) doc["colors"].push_back({c.r, c.g, c.b, c.a});
    doc["triangles"] = mesh.triangles();
    return doc.dump() + "\n";
}

std::shared_ptr<engine::Mesh> PlaneGenerator::FromBakedText(const std::string& text, std::string& error) {
    // With exceptions off, malformed text parses to a discarded value, which is no object and so
    // ends in the error below.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("vertices") || !doc["vertices"].is_array()) {
        error = "not a baked mesh";
        return nullptr;
    }
    // A missing or wrongly typed entry makes the JSON library throw; the catch turns that into
    // `error` and a null result.
    try {
        std::vector<Vector3> vertices;
        for (const auto& p : doc["vertices"])
            vertices.push_back({p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>()});
        std::vector<engine::Vector2> uv;
        for (const auto& t : doc.value("uv", nlohmann::json::array()))
            uv.push_back({t.at(0).get<float>(), t.at(1).get<float>()});
        std::vector<Color> colours;
        for (const auto& c : doc.value("colors", nlohmann::json::array()))
            colours.emplace_back(c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
                                 c.at(3).get<float>());
        std::vector<int32_t> triangles = doc.value("triangles", std::vector<int32_t>{});
        // Each index must name an existing vertex, since RecalculateNormals and drawing look
        // vertices up by it.
        for (int32_t index : triangles)
            if (index < 0 || size_t(index) >= vertices.size()) {
                error = "a triangle names vertex " + std::to_string(index) + " of " +
                        std::to_string(vertices.size());
                return nullptr;
            }
        // Both lists may be absent, but if present they need one entry per vertex.
        if ((!uv.empty() && uv.size() != vertices.size()) ||
            (!colours.empty() && colours.size() != vertices.size())) {
            error = "the uv or colours do not match the vertices";
            return nullptr;
        }
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->setVertices(std::move(vertices));
        mesh->setUv(std::move(uv));
        mesh->setColors(std::move(colours));
        mesh->setTriangles(std::move(triangles));
        // Normals are derived from the vertices and triangles, so both must be set before this.
        mesh->RecalculateNormals();
        mesh->name = doc.value("name", std::string("BakedMesh"));
        return mesh;
    } catch (const nlohmann::json::exception& e) {
        error = std::string("a bad entry: ") + e.what();
        return nullptr;
    }
}
