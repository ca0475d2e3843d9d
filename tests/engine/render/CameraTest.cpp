/*
 * Checks how a camera is chosen, how it maps between world, screen and viewport, and what it
 * covers. Projection is tested in two ways: round trips that must return to the starting point,
 * and a few positions worked out by hand. The pixel rect comes from the render target when there
 * is one, and from the screen size otherwise, so tests with fixed numbers set the screen size
 * first. Cameras are found through their tag, enabled state and depth.
 */
#include "engine/render/Camera.hpp"

#include "EngineTest.hpp"

using namespace engine;

namespace {

// Compares axis by axis, so a failure names the one that is off. The tolerance leaves room for
// float error in the matrix work.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace

class CameraTest : public EngineTest {
protected:
    Camera* MakeCamera(const char* name = "Cam") {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    Camera* a = MakeCamera("A");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* b = MakeCamera("B");
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    // Camera A is enabled but still untagged, so it does not step in.
    b->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    a->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    Destroy(a->gameObject());
    // Destroy takes effect at the end of the frame, so one has to run before the camera is gone.
    Loop::Frame();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, AllCamerasSortByDepth) {
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    // The camera made first gets the higher depth, so creation order alone would fail the check.
    a->depth = 2;
    b->depth = -1;
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[1], a);
}

TEST_F(CameraTest, WorldScreenRoundTrips) {
    struct Case {
        const char* name;
        bool ortho;
        Vector3 position;
        Vector3 euler;
        Rect viewport;
        Vector3 world;
    };
    const Case cases[] = {
        {"perspective at origin", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, {1, 2, 10}},
        {"perspective turned", false, {3, 10, -5}, {45, 30, 0}, {0, 0, 1, 1}, {4, 1, 6}},
        {"perspective in a half viewport", false, {0, 0, 0}, {0, 90, 0}, {0.5f, 0, 0.5f, 1}, {20, -1, 2}},
        {"orthographic", true, {0, 20, 0}, {90, 0, 0}, {0, 0, 1, 1}, {2, 0, -3}},
        {"orthographic turned", true, {1, 2, 3}, {10, 200, 5}, {0.1f, 0.2f, 0.5f, 0.5f}, {-4, 6, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* cam = MakeCamera();
        cam->orthographic = c.ortho;
        cam->rect = c.viewport;
        cam->transform()->SetPosition(c.position);
        cam->transform()->SetEulerAngles(c.euler);
        Vector3 screen = cam->WorldToScreenPoint(c.world);
        // The z of a screen point is its distance in front of the camera, and ScreenToWorldPoint
        // needs it to find the way back.
        EXPECT_GT(screen.z, 0.0f);
        ExpectNear(cam->ScreenToWorldPoint(screen), c.world);
        Ray ray = cam->ScreenPointToRay(screen);
        // The ray through the point's screen position passes through the point.
        Vector3 toPoint = c.world - ray.origin;
        // The dot product is a distance along the ray only because the direction has unit length.
        float along = glm::dot(toPoint, ray.direction);
        ExpectNear(ray.GetPoint(along), c.world);
        ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(c.world)), c.world);
    }
}

TEST_F(CameraTest, KnownProjections) {
    Screen::SetSize(800, 600);
    Camera* cam = MakeCamera();
    // Straight ahead lands in the middle of the screen.
    ExpectNear(cam->WorldToScreenPoint({0, 0, 5}), {400, 300, 5});
    // At 60 degrees vertical, the top edge at distance d is d * tan(30).
    float top = 10.0f * std::tan(30.0f * math::Deg2Rad);
    ExpectNear(cam->WorldToViewportPoint({0, top, 10}), {0.5f, 1.0f, 10});
    Ray r = cam->ScreenPointToRay(Vector2(400, 300));
    ExpectNear(r.direction, {0, 0, 1});
    EXPECT_NEAR(r.origin.z, cam->nearClipPlane, 1e-4f);

    cam->orthographic = true;
    cam->orthographicSize = 3;
    // The orthographic size is half the height: 3 up, and 3 * 800 / 600 = 4 sideways. So (4, 3) is
    // the top right corner, and pixel (0, 0) below starts at (-4, -3).
    ExpectNear(cam->WorldToViewportPoint({4, 3, 1}), {1.0f, 1.0f, 1});
    Ray o = cam->ScreenPointToRay(Vector2(0, 0));
    ExpectNear(o.direction, {0, 0, 1});
    ExpectNear(o.origin, {-4, -3, cam->nearClipPlane});
}

TEST_F(CameraTest, TargetTextureSetsThePixelRect) {
    Screen::SetSize(1280, 720);
    Camera* cam = MakeCamera();
    cam->targetTexture = RenderTexture::Create(256, 128, "Minimap");
    cam->rect = Rect{0, 0, 0.5f, 1};
    // Half of the 256 wide texture is 128, which makes a square; the 1280 x 720 screen plays no
    // part.
    EXPECT_EQ(cam->pixelRect(), (Rect{0, 0, 128, 128}));
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    cam->rect = Rect{-1, 0.5f, 5, 5};  // clamped to the target
    // The left edge moves from -1 to 0 and the width is cut to the full 256. Upwards, only the
    // half from 64 to 128 remains.
    EXPECT_EQ(cam->pixelRect(), (Rect{0, 64, 256, 64}));
    EXPECT_EQ(RenderTexture::Create(0, -5)->width(), 1);
}

TEST_F(CameraTest, CullingMaskByLayer) {
    Camera* cam = MakeCamera();
    cam->cullingMask = (1u << 5) | (1u << 0);
    EXPECT_TRUE(cam->SeesLayer(0));
    EXPECT_TRUE(cam->SeesLayer(5));
    EXPECT_FALSE(cam->SeesLayer(4));
    // Layers run from 0 to 31. Shifting a 32-bit mask by 32 or by -1 is undefined in C++, so these
    // need an answer of their own.
    EXPECT_FALSE(cam->SeesLayer(32));
    EXPECT_FALSE(cam->SeesLayer(-1));
}
