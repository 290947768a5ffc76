/*
 * Checks mesh data from four sides: built-in shapes, combining and index checks, reading OBJ text,
 * and skinning to bones. Much of it rests on one convention, that a triangle's winding gives a
 * face normal on the same side as its vertex normals, which FaceNormal makes testable. The loader
 * tests compare the resulting mesh and also the log, since bad input is reported there and not
 * through a return value. The skinning test bakes the same body repeatedly while its bones and
 * mesh change, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/ObjLoader.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/EngineFixture.h"
#include "BuildPaths.h"

using namespace engine;

namespace {

const std::string kData = std::string(QS_TEST_DATA_DIR) + "/render/";

// Crosses two edges of the triangle that starts at index i, which must be a multiple of three. The
// result is not normalised; its length is twice the area, and a degenerate triangle gives zero.
// Callers use just its direction.
Vec3 FaceNormal(const Mesh& m, const std::vector<std::uint32_t>& t, std::size_t i) {
    const auto& v = m.vertices();
    return glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
}

struct PrimitiveCase {
    PrimitiveType type;
    Vec3 size;
    // False for flat shapes, whose faces contain the centre, and for the torus, whose inner side
    // looks towards it.
    bool convex;  // every face looks away from the centre
};

TEST(PrimitivesTest, EveryShapeHasItsSizeAndFacesWoundTowardsItsNormals) {
    // Sizes are full extents of the bounds. For the torus, 0.3 is the thickness of the tube, and a
    // ring of radius 0.5 gives 2 * 0.5 + 0.3 = 1.3 across.
    const PrimitiveCase cases[] = {
        {PrimitiveType::Quad, {1, 1, 0}, false},    {PrimitiveType::Plane, {10, 0, 10}, false},
        {PrimitiveType::Cube, {1, 1, 1}, true},     {PrimitiveType::Sphere, {1, 1, 1}, true},
        {PrimitiveType::Cylinder, {1, 2, 1}, true}, {PrimitiveType::Capsule, {1, 2, 1}, true},
        {PrimitiveType::Cone, {1, 1, 1}, true},     {PrimitiveType::Torus, {1.3f, 0.3f, 1.3f}, false},
    };
    for (const PrimitiveCase& c : cases) {
        SCOPED_TRACE(Primitives::Name(c.type));
        MeshPtr m = Primitives::Create(c.type);
        std::string why;
        // Fatal on purpose: the loops below index vertices and normals with these triangles, so
        // the mesh has to be valid first.
        ASSERT_TRUE(m->Validate(&why)) << why;
        EXPECT_EQ(m->name(), Primitives::Name(c.type));
        EXPECT_EQ(m->normals().size(), m->vertexCount());
        EXPECT_EQ(m->uv().size(), m->vertexCount());
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(m->bounds().size()[k], c.size[k], 1e-4f);
        // Also the basis of the convex test below, which takes the origin as the centre of the
        // shape.
        EXPECT_NEAR(glm::length(m->bounds().center), 0.f, 1e-4f);
        const auto tris = m->triangles();
        ASSERT_GT(tris.size(), 0u);
        int against = 0, inward = 0;
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vec3 face = FaceNormal(*m, tris, i);
            const Vec3 n = m->normals()[tris[i]] + m->normals()[tris[i + 1]] + m->normals()[tris[i + 2]];
            // The sum of the three corner normals stands for the smooth surface. Using <= also
            // counts triangles of zero area as faults.
            if (glm::dot(face, n) <= 0) ++against;
            const Vec3 centre =
                (m->vertices()[tris[i]] + m->vertices()[tris[i + 1]] + m->vertices()[tris[i + 2]]) / 3.f;
            // For a shape around the origin, the vector to the triangle's middle points outwards,
            // so a positive dot product means the face does too.
            if (c.convex && glm::dot(face, centre) <= 0) ++inward;
        }
        EXPECT_EQ(against, 0);
        EXPECT_EQ(inward, 0);
    }
}

TEST(PrimitivesTest, AQuadFacesACameraLookingAlongForward) {
    MeshPtr quad = Primitives::Quad();
    const auto tris = quad->triangles();
    // A camera looking along +z sees faces whose normals point back at it, towards negative z.
    for (std::size_t i = 0; i < tris.size(); i += 3) EXPECT_LT(FaceNormal(*quad, tris, i).z, 0.f);
}

TEST(MeshTest, CombiningPlacesPartsAndKeepsOrMergesTheirSubMeshes) {
    MeshPtr cube = Primitives::Cube();
    Mesh merged("Body");
    // The last number of an entry is the bone its vertices are bound to. The entry without a mesh
    // is skipped and adds nothing.
    merged.CombineMeshes({{cube, glm::translate(Mat4(1), Vec3(2, 0, 0)), -1, 1},
                          {cube, glm::scale(Mat4(1), Vec3(1, 3, 1)), -1, 0},
                          {nullptr}});
    EXPECT_EQ(merged.vertexCount(), 48u);
    EXPECT_EQ(merged.subMeshCount(), 1);
    // Two cubes of 12 triangles with 3 indices each: 72.
    EXPECT_EQ(merged.triangles().size(), 72u);
    EXPECT_NEAR(merged.bounds().min().x, -0.5f, 1e-5f);
    // The moved cube reaches from 1.5 to 2.5 in x, the stretched one from -0.5 to 0.5, so the
    // bounds span both.
    EXPECT_NEAR(merged.bounds().max().x, 2.5f, 1e-5f);
    EXPECT_NEAR(merged.bounds().size().y, 3.f, 1e-5f);
    ASSERT_EQ(merged.boneWeights().size(), 48u);
    // Vertices keep the order of the entries: 0 to 23 belong to the first part with bone 1, 24 to
    // 47 to the second with bone 0.
    EXPECT_EQ(merged.boneWeights()[0].boneIndex0, 1);
    EXPECT_EQ(merged.boneWeights()[47].boneIndex0, 0);
    EXPECT_TRUE(merged.Validate());

    Mesh separate;
    separate.CombineMeshes({{cube}, {cube, glm::translate(Mat4(1), Vec3(0, 1, 0))}}, false);
    EXPECT_EQ(separate.subMeshCount(), 2);
    // Indices are shifted by the vertices that came before: the second cube's first index 0
    // becomes 24.
    EXPECT_EQ(separate.GetTriangles(1).front(), 24u);
    // No entry names a bone, so no weights are made. Bone 0, as above, is a real bone and not the
    // same as none.
    EXPECT_TRUE(separate.boneWeights().empty());
}

TEST(MeshTest, TrianglesPointingPastTheVerticesAreRefused) {
    Mesh m("bad");
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_FALSE(m.SetTriangles({0, 1, 5}));
    // Two indices do not make a whole triangle.
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_TRUE(m.GetTriangles(0).empty());
    EXPECT_TRUE(m.SetTriangles({0, 1, 2}, 1));
    // Setting sub-mesh 1 creates it and leaves an empty sub-mesh 0 in front, as the refused calls
    // stored nothing.
    EXPECT_EQ(m.subMeshCount(), 2);
    // Asking for a sub-mesh that does not exist gives an empty list.
    EXPECT_TRUE(m.GetTriangles(7).empty());
}

class ObjLoaderTest : public testing_support::EngineTest {};

TEST_F(ObjLoaderTest, ReadsFacesMaterialsAndNegativeIndicesIntoTheEngineSpace) {
    MeshPtr m = ObjLoader::Load(kData + "tile.obj");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->name(), "tile");
    EXPECT_EQ(m->subMeshCount(), 2);
    EXPECT_EQ(m->GetTriangles(0).size(), 6u);
    EXPECT_EQ(m->GetTriangles(1).size(), 6u);
    EXPECT_EQ(m->vertexCount(), 8u);  // same positions, other uvs or normals: new corners
    EXPECT_TRUE(m->Validate());
    EXPECT_NEAR(m->bounds().size().x, 1.f, 1e-6f);
    // Mirrored in x; the winding still agrees with the normals.
    EXPECT_EQ(m->vertices()[1], Vec3(-0.5f, -0.5f, 0));
    for (int s = 0; s < 2; ++s) {
        const auto& t = m->GetTriangles(s);
        // Mirroring one axis turns the winding round, so the loader has to reverse the corner
        // order as well; otherwise these dot products would be negative.
        for (std::size_t i = 0; i < t.size(); i += 3)
            EXPECT_GT(glm::dot(FaceNormal(*m, t, i), m->normals()[t[i]]), 0.f);
    }
    EXPECT_EQ(m->uv()[2], Vec2(1, 1));
}

TEST_F(ObjLoaderTest, BadLinesAreLoggedAndSkippedAndUnusableFilesGiveNull) {
    MeshPtr m = ObjLoader::Load(kData + "broken.obj");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->triangles().size(), 3u);  // only "f 1 2 3": two vertices were bad
    EXPECT_TRUE(Logged("line 3: v needs 3 numbers"));
    EXPECT_TRUE(Logged("line 5: v needs 3 numbers"));
    EXPECT_TRUE(Logged("line 7: face corner '9'"));
    EXPECT_TRUE(Logged("line 8: a face needs three corners"));
    EXPECT_TRUE(Logged("line 9: face corner '4'"));
    EXPECT_EQ(m->normals().size(), m->vertexCount());  // computed, as the file has none

    EXPECT_EQ(ObjLoader::Load(kData + "nofaces.obj"), nullptr);
    EXPECT_TRUE(Logged("has no faces"));
    EXPECT_EQ(ObjLoader::Load(kData + "missing.obj"), nullptr);
    EXPECT_TRUE(Logged("missing mesh"));
    // The face names vertices that were never defined and the rest is not text at all. With no
    // usable face left, the result is null.
    EXPECT_EQ(ObjLoader::Parse("f 1 2 3\n\x01\xff garbage", "junk"), nullptr);
}

class SkinnedMeshTest : public testing_support::EngineTest {};

TEST_F(SkinnedMeshTest, VerticesFollowTheirBonesAndLooksSwapByMesh) {
    LoadEmptyScene();
    // A body of two parts: the torso on the hips, the head on the neck.
    GameObject* root = GameObject::Create("Character");
    GameObject* hips = GameObject::Create("Hips", root->transform());
    GameObject* neck = GameObject::Create("Neck", hips->transform());
    neck->transform()->SetLocalPosition({0, 1.5f, 0});
    auto* body = GameObject::Create("Body", root->transform())->AddComponent<SkinnedMeshRenderer>();
    // The order matters: position 0 is the hips and 1 the neck, matching the bone numbers given to
    // the parts below.
    body->bones = {hips->transform(), neck->transform()};

    auto mesh = std::make_shared<Mesh>("Look A");
    mesh->CombineMeshes({{Primitives::Cube(), Mat4(1), -1, 0},
                         {Primitives::Sphere(), glm::translate(Mat4(1), Vec3(0, 1.5f, 0)), -1, 1}});
    // Bind poses record where the bones stand now, so they must be taken before any bone moves;
    // the first bake then reproduces the mesh unchanged.
    mesh->SetBindposes(body->CurrentBindPoses());
    body->SetSharedMesh(mesh);

    Mesh baked;
    body->BakeMesh(baked);
    // The head is a sphere of radius 0.5 centred at 1.5, so its top is at 2.
    EXPECT_NEAR(baked.bounds().max().y, 2.f, 1e-4f);  // as built

    neck->transform()->SetLocalPosition({0, 2.5f, 0});  // the head rises a unit
    neck->transform()->SetLocalEulerAngles({0, 0, 90});
    body->BakeMesh(baked);
    // The head's centre is the neck itself, so the turn happens in place and just the rise counts:
    // 2.5 + 0.5 = 3.
    EXPECT_NEAR(baked.bounds().max().y, 3.f, 1e-4f);
    EXPECT_NEAR(baked.bounds().min().y, -0.5f, 1e-4f);  // the torso stays
    EXPECT_EQ(baked.vertexCount(), mesh->vertexCount());

    // Another look is another shared mesh; none hides the part.
    auto other = std::make_shared<Mesh>("Look B");
    body->SetSharedMesh(other);
    EXPECT_EQ(body->sharedMesh(), other);
    body->SetSharedMesh(nullptr);
    body->BakeMesh(baked);
    // Baking without a mesh empties the output, so the result of the earlier bake does not linger
    // in it.
    EXPECT_EQ(baked.vertexCount(), 0u);
    EXPECT_EQ(body->localBounds().size(), Vec3(0));

    // A destroyed bone leaves its vertices where the mesh has them.
    body->SetSharedMesh(mesh);
    // The neck is not taken out of body->bones, so the next bake meets an entry whose object is
    // gone.
    GameObject::DestroyImmediate(neck);
    body->BakeMesh(baked);
    // The head is back at its height in the mesh, 2, and no longer at the 3 it had on the raised
    // neck.
    EXPECT_NEAR(baked.bounds().max().y, 2.f, 1e-4f);
}

}  // namespace

namespace {
TEST_F(ObjLoaderTest, TheMostNegativeFaceIndexIsABadCornerNotAnOverflow) {
    // Negative face indices count back from the latest vertex. This one is the smallest 64-bit
    // integer, whose positive counterpart does not fit the type, so it cannot simply be negated
    // before the range check.
    const std::string text = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -9223372036854775808 2 3\nf 1 2 3\n";
    MeshPtr m = ObjLoader::Parse(text, "edge");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->triangles().size(), 3u);  // the good face stays
    // The log quotes the corner as written and gives its place in the text, counted from 1.
    EXPECT_TRUE(Logged("line 4: face corner '-9223372036854775808'"));
}
}  // namespace
