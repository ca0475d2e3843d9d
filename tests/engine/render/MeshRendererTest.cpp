/*
 * Covers meshes, the renderers that draw them, and the material and settings assets loaded from
 * JSON. Mesh tests check sizes, winding and the refusal of bad indices. Renderer tests follow a
 * surface value from the shared material through a renderer's own copy or property block to the
 * result of surface(). Visibility is worked out from the enabled state, shadow mode, camera
 * position and culling mask, and tests change one of these at a time. Asset types are registered
 * before any text is loaded.
 */
#include "engine/assets/AssetDatabase.hpp"
#include "engine/render/Render.hpp"

#include "EngineTest.hpp"

using namespace engine;

class MeshTest : public EngineTest {};

TEST_F(MeshTest, PrimitivesHaveTheirSizesAndFaceOutwards) {
    struct Case {
        PrimitiveType type;
        Vector3 extents;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}},   {PrimitiveType::Sphere, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Cylinder, {0.5f, 1.0f, 0.5f}}, {PrimitiveType::Capsule, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Plane, {5.0f, 0.0f, 5.0f}},  {PrimitiveType::Quad, {0.5f, 0.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto mesh = Mesh::Primitive(c.type);
        SCOPED_TRACE(mesh->name);
        ASSERT_FALSE(mesh->triangles().empty());
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        // Extents are half sizes, so the plane is 10 units wide and the cylinder 2 units tall.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(mesh->bounds().extents()[i], c.extents[i], 1e-3f);
        EXPECT_NEAR(glm::length(mesh->bounds().center()), 0.0f, 1e-4f);
        // Clockwise front faces: the edges' cross product points the way the face's normals do.
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& t = mesh->triangles();
        int inward = 0;
        for (size_t i = 0; i < t.size(); i += 3) {
            // Two edges from the first corner give the face's direction through the order of its
            // indices; swapping two indices would flip it.
            Vector3 f = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // Triangles with almost no area have no usable direction and are skipped. The sum of
            // the three corner normals stands for the outward side, so a product of zero or less
            // means the face is turned the wrong way.
            if (glm::length(f) > 1e-8f && glm::dot(f, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0);
    }
}

TEST_F(MeshTest, RuntimeMeshKeepsItsVersionAndRefusesBadIndices) {
    auto m = std::make_shared<Mesh>();
    m->name = "ring";
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    uint64_t v = m->version();
    // The edges go to z first and then to x, and (0, 0, 1) x (1, 0, 0) = (0, 1, 0), so the normal
    // points up. The order 0, 1, 2 would point it down.
    m->SetTriangles({0, 2, 1});
    EXPECT_GT(m->version(), v);
    m->RecalculateNormals();
    EXPECT_NEAR(m->normals()[0].y, 1.0f, 1e-5f);

    m->SetTriangles({0, 1, 3});  // 3 is past the vertices
    // A refused list leaves the mesh with no triangles, not with the ones it had before.
    EXPECT_TRUE(m->triangles().empty());
    EXPECT_TRUE(Log::Contains("Mesh ring", LogLevel::Error));
    m->SetTriangles({0, 1});  // not whole triangles
    EXPECT_TRUE(m->triangles().empty());
}

class RendererTest : public EngineTest {};

TEST_F(RendererTest, PropertyBlockOverridesTheMaterialWithoutChangingIt) {
    auto shared = std::make_shared<Material>(Color(0.2f, 0.4f, 0.6f));
    GameObject* a = CreatePrimitive(PrimitiveType::Cube, "A");
    GameObject* b = CreatePrimitive(PrimitiveType::Cube, "B");
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    ra->sharedMaterial = shared;
    rb->sharedMaterial = shared;

    MaterialPropertyBlock block;
    // Starting from the renderer's current block keeps values set earlier when the block is
    // written back.
    ra->GetPropertyBlock(block);
    block.SetColor("_EmissionColor", Color(1, 1, 1));
    block.SetFloat("_Alpha", 0.5f);
    ra->SetPropertyBlock(block);

    SurfaceValues sa = ra->surface(), sb = rb->surface();
    EXPECT_EQ(sa.emission, Color(1, 1, 1));
    // The "_Alpha" float replaces only the alpha; green is still the material's 0.4.
    EXPECT_FLOAT_EQ(sa.color.a, 0.5f);
    EXPECT_FLOAT_EQ(sa.color.g, 0.4f);
    // The second renderer uses the same material, so a value written through to it would show up
    // here.
    EXPECT_EQ(sb.emission, Color::black());
    EXPECT_FLOAT_EQ(sb.color.a, 1.0f);

    // A block read back holds what was written; colours named "_Color" stand in for the base colour.
    MaterialPropertyBlock back;
    ra->GetPropertyBlock(back);
    EXPECT_EQ(back.GetColor(Shader::PropertyToID("_EmissionColor")), Color(1, 1, 1));
    MaterialPropertyBlock tint;
    tint.SetColor("_Color", Color(1, 0, 0));
    rb->SetPropertyBlock(tint);
    EXPECT_EQ(rb->surface().color, Color(1, 0, 0));
}

TEST_F(RendererTest, MaterialIsCopiedOnceForItsRenderer) {
    auto shared = std::make_shared<Material>(Color(1, 1, 1));
    auto* r = CreatePrimitive(PrimitiveType::Sphere)->GetComponent<MeshRenderer>();
    r->sharedMaterial = shared;
    // The first call makes the private copy, and later calls return the same one. From then on the
    // renderer draws with the copy, and the shared material stays white.
    Material* own = r->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(r->material(), own);
    own->SetColorValue(Color(0, 1, 0));
    EXPECT_EQ(shared->color(), Color(1, 1, 1));
    EXPECT_EQ(r->surface().color, Color(0, 1, 0));
    // Setting another shared material starts over with a copy of that one.
    r->sharedMaterial = shared;
    // It is the same shared material as before, but assigning it drops the green copy, so the new
    // one is white again.
    Material* again = r->material();
    EXPECT_NE(again, shared.get());
    EXPECT_EQ(again->color(), Color(1, 1, 1));
}

TEST_F(RendererTest, DrawnVisibleAndListed) {
    GameObject* cam = GameObject::Create("Cam");
    auto* c = cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    GameObject* box = CreatePrimitive(PrimitiveType::Cube);
    auto* r = box->GetComponent<MeshRenderer>();
    // The camera stands at z = -10 and looks along +z, so the cube at the origin is 10 units ahead
    // of it.
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(Renderer::All().size(), 1u);

    box->transform()->SetPosition({0, 0, -20});  // behind the camera
    EXPECT_FALSE(r->isVisible());
    box->transform()->SetPosition({0, 0, 0});

    box->SetLayer(5);
    // Clears only the bit of the cube's layer, so this camera skips it while other layers stay
    // visible.
    c->cullingMask = ~(1u << 5);
    EXPECT_FALSE(r->isVisible());
    c->cullingMask = ~0u;

    // The renderer stays enabled but counts as neither drawn nor visible, since only its shadow is
    // wanted.
    r->shadowCastingMode = ShadowCastingMode::ShadowsOnly;
    EXPECT_FALSE(r->isDrawn());
    EXPECT_FALSE(r->isVisible());
    r->shadowCastingMode = ShadowCastingMode::On;

    r->SetEnabled(false);
    EXPECT_FALSE(r->isDrawn());
    EXPECT_TRUE(Renderer::All().empty());

    // Turned and scaled, the world bounds still hold the whole mesh.
    r->SetEnabled(true);
    box->transform()->SetLocalScale({2, 1, 1});
    box->transform()->SetEulerAngles({0, 90, 0});
    Bounds b = r->bounds();
    // Scaling gives half sizes of (1, 0.5, 0.5), and a quarter turn about y swaps x and z, leaving
    // 0.5 and 1.
    EXPECT_NEAR(b.extents().x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.extents().z, 1.0f, 1e-4f);
}

TEST_F(RendererTest, MaterialAndSettingsAssets) {
    // The loader must know the type names before it meets them in the text.
    RegisterRenderAssets();
    AssetDatabase::LoadText(R"([
        {"type": "Material", "name": "Laser", "color": [1, 0, 0, 0.5], "emission": "#FFFF00",
         "floats": {"_MaskPercent": 0.25}, "colors": {"_DotsColor": [0, 0, 1]}},
        {"type": "RenderSettings", "name": "Settings", "windowWidth": 720, "windowHeight": -3,
         "fontPaths": ["/nowhere/font.ttf"]}
    ])", "test.json");
    // Assets are looked up only after loading has finished.
    AssetDatabase::FinishLoading();
    auto* m = AssetDatabase::Get<Material>("Laser");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->color(), Color(1, 0, 0, 0.5f));
    // The hex text "#FFFF00" has full red and green and no blue. Colours can be given as text or
    // as lists of three or four numbers.
    EXPECT_EQ(m->GetColor("_EmissionColor"), Color(1, 1, 0));
    EXPECT_FLOAT_EQ(m->GetFloat("_MaskPercent"), 0.25f);
    EXPECT_EQ(m->GetColor("_DotsColor"), Color(0, 0, 1));
    const RenderSettings& s = RenderSettings::Current();
    EXPECT_EQ(s.windowWidth, 720);
    EXPECT_EQ(s.windowHeight, 720);  // a bad height keeps the default, logged
    EXPECT_TRUE(Log::Contains("windowHeight", LogLevel::Error));
    ASSERT_EQ(s.fontPaths.size(), 1u);
    // The database is shared by the whole program, so its assets would otherwise still be there
    // for the next test.
    AssetDatabase::Clear();
}
