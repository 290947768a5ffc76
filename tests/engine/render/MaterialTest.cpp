/*
 * Checks which renderer sees a change to a material, a property block or a mesh. Two cube
 * renderers share one material; the tests change values through one of them and then look at the
 * other renderer and at the shared object. Reading material(), materials() or a filter's mesh()
 * makes a private copy, while the shared accessors hand out the common object. Resolve calls look
 * in the renderer's property block first and then in its material.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Two stand renderers sharing one "_Tint" material, as the studio has them.
class MaterialTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        // The first argument picks the shader, the second is the material's own name, from which a
        // copy's name is built.
        shared = Material::Create("Studio/Tinted", "Stand");
        shared->SetColor("_Tint", Color::White());
        shared->SetFloat("_Alpha", 1.f);
        shared->SetMainTexture(texture);
        a = Primitives::CreateObject(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
        b = Primitives::CreateObject(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
        a->SetSharedMaterial(shared);
        b->SetSharedMaterial(shared);
    }
    // Initialised while the fixture object is constructed, which is before SetUp runs, so it is
    // ready when the shared material takes it.
    TexturePtr texture = Texture::Solid("picture", 4, 4, Color::White());
    MaterialPtr shared;
    MeshRenderer* a = nullptr;
    MeshRenderer* b = nullptr;
};

TEST_F(MaterialTest, ChangingARenderersMaterialCopiesItOnceAndLeavesTheSharedOneAlone) {
    // This read is what creates the copy. Code that just wants to look at a material should use
    // sharedMaterial(), or the renderer stops following the shared one.
    MaterialPtr own = a->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->name(), "Stand (Instance)");
    EXPECT_EQ(own->shader(), shared->shader());
    EXPECT_EQ(own->mainTexture(), texture);
    EXPECT_EQ(a->material(), own);  // the copy is kept, not made again
    EXPECT_TRUE(a->HasOwnMaterial());

    own->SetFloat("_EffectAmount", 1.f);
    own->SetColor("_Tint", Color(1, 0, 0, 1));
    EXPECT_FALSE(shared->HasProperty("_EffectAmount"));
    EXPECT_EQ(shared->GetColor("_Tint"), Color::White());
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_EQ(b->ResolveColor("_Tint"), Color::White());

    // A fresh shared material drops the copy.
    a->SetSharedMaterial(shared);
    // Passing the very same shared material again still counts as an assignment and discards the
    // copy with its changed values.
    EXPECT_FALSE(a->HasOwnMaterial());
    // The test still holds the old copy through own, so its address cannot be reused and the
    // comparison proves that a new copy was made.
    EXPECT_NE(a->material(), own);
}

TEST_F(MaterialTest, EveryMaterialOfAMultiMaterialRendererGetsItsOwnCopy) {
    auto second = Material::Create("Standard", "Skin");
    // The null entry keeps its slot, so indices in materials() continue to match the list that was
    // set.
    a->SetSharedMaterials({shared, second, nullptr});
    // What a UI copy of a character does: own copies, new shader, one float.
    std::vector<MaterialPtr> own = a->materials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[2], nullptr);
    // Stops before slot 2, which is null.
    for (int i = 0; i < 2; ++i) {
        own[static_cast<std::size_t>(i)]->SetShader(Shader::Find("UI/Character"));
        own[static_cast<std::size_t>(i)]->SetFloat("_WorldYCutoff", -1.66f);
    }
    a->SetMaterials(own);
    // Materials handed back through SetMaterials count as the renderer's own. Reading them again
    // returns the same pointers, not copies of copies.
    EXPECT_EQ(a->materials(), own);
    EXPECT_EQ(a->sharedMaterials()[1]->shader()->name(), "UI/Character");
    EXPECT_EQ(second->shader()->name(), "Standard");
    EXPECT_FALSE(shared->HasProperty("_WorldYCutoff"));
    // Find returns one shared shader object per name, so shaders can be compared by pointer.
    EXPECT_EQ(Shader::Find("UI/Character"), own[0]->shader());
}

TEST_F(MaterialTest, PropertyBlocksOverrideOnlyTheirRendererAndAreCopiedWhenApplied) {
    MaterialPropertyBlock block;
    block.SetColor("_Tint", Color(0.8f, 0.8f, 0.8f, 0.8f));
    a->SetPropertyBlock(block);
    // If the renderer kept a reference to the block, a would now turn white and also pick up the
    // tiling set next.
    block.SetColor("_Tint", Color::White());  // the same block reused for another renderer
    block.SetVector(Material::kMainTexST, {4, 2, 0, 0});
    b->SetPropertyBlock(block);

    EXPECT_EQ(a->ResolveColor("_Tint"), Color(0.8f, 0.8f, 0.8f, 0.8f));
    // Neither a's block nor the material has this value, so the result is an empty optional rather
    // than a default vector.
    EXPECT_FALSE(a->ResolveVector(Material::kMainTexST).has_value());
    EXPECT_EQ(b->ResolveColor("_Tint"), Color::White());
    EXPECT_EQ(b->ResolveVector(Material::kMainTexST), Vec4(4, 2, 0, 0));
    // Values the block lacks come from the material; the material is untouched.
    EXPECT_EQ(a->ResolveFloat("_Alpha"), 1.f);
    EXPECT_EQ(a->ResolveTexture(Material::kMainTex), texture);
    EXPECT_FALSE(shared->HasProperty(Material::kMainTexST));
    EXPECT_EQ(a->sharedMaterial(), shared);
    EXPECT_FALSE(a->HasOwnMaterial());

    MaterialPropertyBlock read;
    b->GetPropertyBlock(read);
    EXPECT_EQ(read.GetVector(Material::kMainTexST), Vec4(4, 2, 0, 0));
    // Applying an empty block is the way to remove one; the renderer then reports that it has
    // none.
    b->SetPropertyBlock(MaterialPropertyBlock());
    EXPECT_FALSE(b->HasPropertyBlock());
}

TEST_F(MaterialTest, NamedValuesKeepTheirKindAndDefaults) {
    Material m;
    EXPECT_EQ(m.shader()->name(), Shader::kStandard);
    EXPECT_EQ(m.color(), Color::White());
    EXPECT_EQ(m.mainTextureScale(), Vec2(1, 1));
    m.SetInt("_StencilComp", 6);
    EXPECT_EQ(m.GetInt("_StencilComp"), 6);
    // Whole numbers and floats are read from the same stored value, so either getter works after
    // SetInt.
    EXPECT_EQ(m.GetFloat("_StencilComp"), 6.f);
    m.SetMainTextureOffset({0.25f, 0.5f});
    m.SetMainTextureScale({0.125f, 0.125f});
    // Scale sits in x and y, offset in z and w. These numbers show an eighth of the picture per
    // axis, starting at a quarter in u and a half in v.
    EXPECT_EQ(m.GetVector(Material::kMainTexST), Vec4(0.125f, 0.125f, 0.25f, 0.5f));
    EXPECT_FALSE(m.HasProperty("_Cookie"));
    EXPECT_EQ(m.GetTexture("_Cookie"), nullptr);
    // A missing colour reads as clear, whereas color() on an untouched material gives white.
    EXPECT_EQ(m.GetColor("_Missing"), Color::Clear());
    m.SetShader(nullptr);
    // A null shader falls back to the standard one, so shader() can be used without a null check.
    EXPECT_EQ(m.shader(), Shader::Standard());
    // A copy is independent of its source.
    Material copy(m);
    copy.SetInt("_StencilComp", 3);
    EXPECT_EQ(m.GetInt("_StencilComp"), 6);
}

TEST_F(MaterialTest, LinesTakePropertyBlocksLikeAnyRenderer) {
    // A fading stroke: one block, alpha set and re-applied per update.
    auto* line = GameObject::Create("Line_Renderer")->AddComponent<LineRenderer>();
    line->SetSharedMaterial(shared);
    MaterialPropertyBlock fade;
    for (float alpha : {0.f, 0.5f, 1.f}) {
        fade.SetColor(Material::kColor, Color(1, 1, 1, alpha));
        // The renderer keeps a copy, so changing fade alone would not reach the line; it has to be
        // applied again after each change.
        line->SetPropertyBlock(fade);
        EXPECT_EQ(line->ResolveColor(Material::kColor)->a, alpha);
    }
    EXPECT_FALSE(shared->HasProperty(Material::kColor));
}

TEST_F(MaterialTest, AFiltersOwnMeshCopyLeavesTheSharedMeshAlone) {
    auto* filter = a->GetComponent<MeshFilter>();
    MeshPtr sharedMesh = filter->sharedMesh();
    // Puts both filters on the same mesh object, so that a change leaking out of a's copy would
    // show on b.
    b->GetComponent<MeshFilter>()->SetSharedMesh(sharedMesh);
    MeshPtr own = filter->mesh();
    ASSERT_NE(own, sharedMesh);
    own->SetVertices({});
    // A cube has 6 faces with 4 corners each, as corners are not shared between faces: 24
    // vertices.
    EXPECT_EQ(sharedMesh->vertexCount(), 24u);
    // Reading the mesh through the renderer makes no copy, unlike mesh() on the filter.
    EXPECT_EQ(b->mesh(), sharedMesh);
}

}  // namespace
