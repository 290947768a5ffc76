/*
 * Builds the basic solids in code and hands them out as meshes or as ready-made scene objects.
 * Each generator fills a local Builder and ends in Finish, which gives the arrays to a new Mesh.
 * Round shapes describe their outline as a profile that Revolve turns about the y axis, with Disc
 * closing flat ends; flat shapes place their corners directly. Create builds a new mesh on every
 * call, while Shared keeps one for each shape in a static map, from which CreateObject takes its
 * mesh.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Collects vertices and triangles; triangles are wound from the corners'
// normals, so every generator only has to get its normals right.
struct Builder {
    // The three arrays grow together in Add, so one index addresses a vertex's position, normal
    // and texture coordinate.
    std::vector<Vec3> v, n;
    std::vector<Vec2> uv;
    std::vector<std::uint32_t> tri;

    std::uint32_t Add(const Vec3& p, const Vec3& normal, const Vec2& t) {
        v.push_back(p);
        n.push_back(normal);
        uv.push_back(t);
        return static_cast<std::uint32_t>(v.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
        if (glm::length(face) < 1e-10f) return;  // collapsed corner at a pole or tip
        // Corners may come in either order: if the face points against the sum of its corner
        // normals, two are swapped. In Quad the first cross product is (0, 0, 1) against normals
        // of -z, so corners 0, 1, 2 are stored as 0, 2, 1.
        if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        tri.insert(tri.end(), {a, b, c});
    }
    void QuadCells(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the arrays out, so a Builder makes one mesh and is then spent.
    MeshPtr Finish(const char* name) {
        auto m = std::make_shared<Mesh>(name);
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUV(std::move(uv));
        m->SetTriangles(std::move(tri));
        return m;
    }
};

// A point of a profile turned around the y axis: distance from the axis,
// height, the normal in the (radial, up) plane, and its v coordinate.
struct ProfilePoint {
    float radius, y, normalRadial, normalUp, v;
};

// Adds one ring of vertices for each profile point and joins neighbouring rings with quads. A ring
// has segments + 1 vertices: the last repeats the first position but has u = 1 instead of 0, so a
// texture wraps once without running backwards across the seam. Profile points must be in order
// along the outline, since only consecutive ones are joined.
void Revolve(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
    const auto first = static_cast<std::uint32_t>(b.v.size());
    const auto ring = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile) {
        for (int i = 0; i <= segments; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(segments);
            const float a = u * 2.f * math::kPi;
            const float c = std::cos(a), s = std::sin(a);
            b.Add({p.radius * c, p.y, p.radius * s},
                  glm::normalize(Vec3(p.normalRadial * c, p.normalUp, p.normalRadial * s)), {u, p.v});
        }
    }
    for (std::uint32_t j = 0; j + 1 < profile.size(); ++j)
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
            // With 24 segments a ring holds 25 vertices, so for first = 0, j = 1, i = 2 the cell's
            // corners are 27, 28, 53 and 52.
            const std::uint32_t a = first + j * ring + i;
            b.QuadCells(a, a + 1, a + ring + 1, a + ring);
        }
}

// Closes an end with a fan around a centre vertex. It adds its own rim vertices rather than
// reusing those of the side, because their normals point along y and the edge must stay sharp. The
// sign of up sets the normal and, through Triangle, the winding. The rim's first point is repeated
// at the end, so the last triangle needs no index wrap.
void Disc(Builder& b, float y, float radius, float up, int segments) {
    const std::uint32_t centre = b.Add({0, y, 0}, {0, up, 0}, {0.5f, 0.5f});
    for (int i = 0; i <= segments; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(segments) * 2.f * math::kPi;
        const float c = std::cos(a), s = std::sin(a);
        b.Add({radius * c, y, radius * s}, {0, up, 0}, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (int i = 0; i < segments; ++i)
        b.Triangle(centre, centre + 1 + static_cast<std::uint32_t>(i), centre + 2 + static_cast<std::uint32_t>(i));
}

int AtLeast(int v, int lo) { return v < lo ? lo : v; }

}  // namespace

MeshPtr Primitives::Quad() {
    Builder b;
    const Vec3 n(0, 0, -1);
    const auto a = b.Add({-0.5f, -0.5f, 0}, n, {0, 0});
    const auto c = b.Add({0.5f, -0.5f, 0}, n, {1, 0});
    const auto d = b.Add({0.5f, 0.5f, 0}, n, {1, 1});
    const auto e = b.Add({-0.5f, 0.5f, 0}, n, {0, 1});
    b.QuadCells(a, c, d, e);
    return b.Finish("Quad");
}

MeshPtr Primitives::Plane(int segments) {
    // Raised before use, because the loops below divide by it. Ten segments give 11 x 11 = 121
    // vertices and 100 cells.
    segments = AtLeast(segments, 1);
    Builder b;
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (int z = 0; z <= segments; ++z)
        for (int x = 0; x <= segments; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(segments);
            const float v = static_cast<float>(z) / static_cast<float>(segments);
            b.Add({(u - 0.5f) * 10.f, 0, (v - 0.5f) * 10.f}, {0, 1, 0}, {u, v});
        }
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(segments); ++z)
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(segments); ++x) {
            const std::uint32_t a = z * row + x;
            b.QuadCells(a, a + 1, a + row + 1, a + row);
        }
    return b.Finish("Plane");
}

MeshPtr Primitives::Cube() {
    Builder b;
    const Vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each face gets four corners of its own, 24 in all, so normals stay flat across it. The faces
    // along y take x as their t direction, since crossing y with a parallel normal would give
    // zero. For n = (1, 0, 0), t is (0, 1, 0), s is (0, 0, -1) and the first corner is (0.5, -0.5,
    // 0.5).
    for (const Vec3& n : axes) {
        // Two directions across the face.
        const Vec3 t = std::fabs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        const Vec3 s = glm::cross(t, n);
        const Vec3 c = n * 0.5f;
        const auto a = b.Add(c - s * 0.5f - t * 0.5f, n, {0, 0});
        const auto d = b.Add(c + s * 0.5f - t * 0.5f, n, {1, 0});
        const auto e = b.Add(c + s * 0.5f + t * 0.5f, n, {1, 1});
        const auto f = b.Add(c - s * 0.5f + t * 0.5f, n, {0, 1});
        b.QuadCells(a, d, e, f);
    }
    return b.Finish("Cube");
}

MeshPtr Primitives::Sphere(int longitude, int latitude) {
    longitude = AtLeast(longitude, 3);
    // With a single latitude step both rings would be poles and the sphere would have no body.
    latitude = AtLeast(latitude, 2);
    Builder b;
    std::vector<ProfilePoint> profile;
    for (int j = 0; j <= latitude; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(latitude);
        // Runs from -90 degrees at the bottom pole to +90 at the top, so v follows the angle, not
        // the height. Of 16 steps, j = 8 gives v = 0.5 and t = 0: the equator, radius 0.5 at y =
        // 0.
        const float t = (v - 0.5f) * math::kPi;
        profile.push_back({0.5f * std::cos(t), 0.5f * std::sin(t), std::cos(t), std::sin(t), v});
    }
    Revolve(b, profile, longitude);
    return b.Finish("Sphere");
}

MeshPtr Primitives::Cylinder(int segments) {
    segments = AtLeast(segments, 3);
    Builder b;
    // Both rings have level normals, so the side shades as round, not tapered.
    Revolve(b, {{0.5f, -1.f, 1, 0, 0}, {0.5f, 1.f, 1, 0, 1}}, segments);
    Disc(b, 1.f, 0.5f, 1.f, segments);
    Disc(b, -1.f, 0.5f, -1.f, segments);
    return b.Finish("Cylinder");
}

MeshPtr Primitives::Capsule(int segments, int capRings) {
    segments = AtLeast(segments, 3);
    capRings = AtLeast(capRings, 1);
    Builder b;
    std::vector<ProfilePoint> profile;
    // Bottom cap from the pole up to the equator, then the top cap.
    for (int j = 0; j <= capRings; ++j) {
        const float t = (-0.5f + 0.5f * static_cast<float>(j) / static_cast<float>(capRings)) * math::kPi;
        const float y = -0.5f + 0.5f * std::sin(t);
        profile.push_back({0.5f * std::cos(t), y, std::cos(t), std::sin(t), (y + 1.f) / 2.f});
    }
    // The equator is added a second time, at y = 0.5 instead of -0.5, and the quads between these
    // two rings form the straight wall. Here v follows the height, so the wall spans 0.25 to 0.75.
    for (int j = 0; j <= capRings; ++j) {
        const float t = (0.5f * static_cast<float>(j) / static_cast<float>(capRings)) * math::kPi;
        const float y = 0.5f + 0.5f * std::sin(t);
        profile.push_back({0.5f * std::cos(t), y, std::cos(t), std::sin(t), (y + 1.f) / 2.f});
    }
    Revolve(b, profile, segments);
    return b.Finish("Capsule");
}

MeshPtr Primitives::Cone(int segments) {
    segments = AtLeast(segments, 3);
    Builder b;
    // Side normals lean up by the slope: (height, radius) = (1, 0.5).
    const float len = std::sqrt(1.f + 0.25f);
    // The normal (0.894, 0.447) is at right angles to the slope (-0.5, 1). The tip is a full ring
    // of radius 0, so each segment keeps its own normal there; the second triangle of each cell
    // has no area and Triangle drops it.
    Revolve(b, {{0.5f, -0.5f, 1.f / len, 0.5f / len, 0}, {0.f, 0.5f, 1.f / len, 0.5f / len, 1}}, segments);
    Disc(b, -0.5f, 0.5f, -1.f, segments);
    return b.Finish("Cone");
}

MeshPtr Primitives::Torus(float tube, int segments, int sides) {
    segments = AtLeast(segments, 3);
    sides = AtLeast(sides, 3);
    Builder b;
    std::vector<ProfilePoint> profile;
    // The profile is a closed circle, so its first point is repeated with v = 1 to join the tube's
    // seam. With tube = 0.15 the radius runs from 0.65 outside to 0.35 inside.
    for (int j = 0; j <= sides; ++j) {
        const float v = static_cast<float>(j) / static_cast<float>(sides);
        const float t = v * 2.f * math::kPi;
        profile.push_back({0.5f + tube * std::cos(t), tube * std::sin(t), std::cos(t), std::sin(t), v});
    }
    Revolve(b, profile, segments);
    return b.Finish("Torus");
}

MeshPtr Primitives::Create(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Quad: return Quad();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Sphere: return Sphere();
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Capsule: return Capsule();
        case PrimitiveType::Cone: return Cone();
        case PrimitiveType::Torus: return Torus();
    }
    // Reached only by a value outside the enum's names.
    return Cube();
}

const char* Primitives::Name(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Quad: return "Quad";
        case PrimitiveType::Plane: return "Plane";
        case PrimitiveType::Cube: return "Cube";
        case PrimitiveType::Sphere: return "Sphere";
        case PrimitiveType::Cylinder: return "Cylinder";
        case PrimitiveType::Capsule: return "Capsule";
        case PrimitiveType::Cone: return "Cone";
        case PrimitiveType::Torus: return "Torus";
    }
    return "Primitive";
}

MeshPtr Primitives::Shared(PrimitiveType type) {
    // Never changed in place: a filter that edits its mesh takes its own copy.
    static std::map<PrimitiveType, MeshPtr> meshes;
    // The lookup inserts a null entry for a new shape, which the next line fills through the
    // reference.
    MeshPtr& m = meshes[type];
    if (!m) m = Create(type);
    return m;
}

GameObject* Primitives::CreateObject(PrimitiveType type, Transform* parent) {
    GameObject* go = GameObject::Create(Name(type), parent);
    // Objects of one shape share their mesh, so the renderer can draw them together.
    go->AddComponent<MeshFilter>()->SetSharedMesh(Shared(type));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Default());
    return go;
}

}  // namespace engine
