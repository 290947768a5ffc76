// Primitives: the procedural meshes that characters, props and the studio are
// built from. Sizes follow one convention: a unit quad and cube, a sphere of
// diameter 1, a cylinder and a capsule 2 high and 1 across, a plane 10 x 10.
// Every mesh is centred on the origin and has normals and texture coordinates.
#pragma once
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;
class Transform;

enum class PrimitiveType { Quad, Plane, Cube, Sphere, Cylinder, Capsule, Cone, Torus };

class Primitives {
public:
    // 1 x 1 in the x-y plane, facing -z (towards a camera that looks along +z).
    static MeshPtr Quad();
    // 10 x 10 in the x-z plane, facing +y, split into segments x segments squares.
    static MeshPtr Plane(int segments = 10);
    static MeshPtr Cube();
    static MeshPtr Sphere(int longitude = 24, int latitude = 16);
    // Upright along y.
    static MeshPtr Cylinder(int segments = 24);
    static MeshPtr Capsule(int segments = 24, int capRings = 8);
    // Base of radius 0.5 at y = -0.5, tip at y = 0.5.
    static MeshPtr Cone(int segments = 24);
    // Ring around the y axis: ring radius 0.5, tube radius `tube`.
    static MeshPtr Torus(float tube = 0.15f, int segments = 32, int sides = 12);

    static MeshPtr Create(PrimitiveType type);
    // One mesh of the shape for the whole run, shared by CreateObject's objects.
    static MeshPtr Shared(PrimitiveType type);
    static const char* Name(PrimitiveType type);

    // An object named after the shape with a mesh filter and a mesh renderer
    // holding the default material.
    static GameObject* CreateObject(PrimitiveType type, Transform* parent = nullptr);
};

}  // namespace engine
