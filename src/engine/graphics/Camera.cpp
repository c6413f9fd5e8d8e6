/*
 * Turns a camera's settings and its object's pose into matrices, rays and screen positions.
 * HalfView and PixelRect feed the projection and both screen conversions, so picking agrees with
 * what is drawn. All of it is computed afresh from the current window size, and nothing is cached.
 */
#include "engine/graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/Description.h"
#include "engine/platform/Application.h"

namespace engine {
namespace {

constexpr float kDesignedAspect = 16.0F / 9;

// Half the view's width and height: in world units if orthographic, else at a distance of 1.
Vector2 HalfView(const Camera& camera) {
    const Vector2 screen = Application::ScreenSize();
    const Vector4 rect = camera.PixelRect();
    float height = camera.orthographic ? camera.orthographicSize : std::tan(glm::radians(camera.fieldOfView) / 2);
    // At 800 by 600 the factor is 1.333, which makes the view 1.778 designed heights wide, as at
    // 16:9. In a wider window the factor would fall below 1 and is held there.
    if (camera.keepWidth) height *= std::max(1.0F, kDesignedAspect * screen.y / screen.x);
    return {height * rect.z / rect.w, height};
}

}  // namespace

REGISTER_TYPE(Camera, Component);
void Camera::Describe(Description<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("keepWidth", &Camera::keepWidth)
        .Field("nearPlane", &Camera::nearPlane)
        .Field("farPlane", &Camera::farPlane)
        .Field("depth", &Camera::depth)
        .Field("layers", &Camera::layers)
        .Field("viewport", &Camera::viewport)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("postProcessing", &Camera::postProcessing);
}

Ref<Camera> Camera::Main() {
    const auto rank = [](const Camera* camera) {
        // The tag is compared first, so a tagged camera beats an untagged one of any depth.
        return std::pair(camera->sceneObject->tag == "MainCamera", camera->depth);
    };
    Camera* best = nullptr;
    for (Camera* camera : Running()) {
        // With >=, the later of two equals wins.
        if (!best || rank(camera) >= rank(best)) best = camera;
    }
    return best;
}

Vector4 Camera::PixelRect() const {
    const Vector2 screen = Application::ScreenSize();
    return viewport * Vector4(screen, screen);
}

Matrix4 Camera::View() const {
    // For a unit quaternion the conjugate is the inverse. Only rotation and position enter the
    // view, so the object's scale has no effect.
    const Quaternion inverse = glm::conjugate(sceneObject->Rotation());
    Matrix4 view = glm::mat4_cast(inverse);
    view[3] = {inverse * -sceneObject->Position(), 1};
    return view;
}

Matrix4 Camera::Projection() const {
    const Vector2 half = HalfView(*this);
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    // half.y is the tangent of half the angle, possibly enlarged by keepWidth, so the angle is
    // worked out again instead of taken from fieldOfView.
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane);
}

Ray Camera::ScreenToRay(Vector2 screenPoint) const {
    const Vector4 rect = PixelRect();
    // Maps the viewport to -1..1 and then to the half view; its middle gives 0.
    const Vector2 across = ((screenPoint - Vector2(rect)) / Vector2(rect.z, rect.w) * 2.0F - 1.0F) * HalfView(*this);
    // In perspective the eye is the local origin, so the start point also gives the direction;
    // that needs a nearPlane above 0.
    const Vector3 start = orthographic ? Vector3(across, nearPlane) : Vector3(across, 1) * nearPlane;
    const Quaternion rotation = sceneObject->Rotation();
    return {sceneObject->Position() + rotation * start, rotation * (orthographic ? kForward : Normalized(start))};
}

Vector3 Camera::WorldToScreen(const Vector3& worldPoint) const {
    constexpr float kLeastDistance = 1e-4F;
    const Vector3 seen = glm::conjugate(sceneObject->Rotation()) * (worldPoint - sceneObject->Position());
    // The absolute value keeps a point behind the camera on its own side instead of mirroring it,
    // and the minimum avoids dividing by zero in the eye's plane.
    const float distance = orthographic ? 1 : std::max(std::abs(seen.z), kLeastDistance);
    const Vector2 across = Vector2(seen) / (HalfView(*this) * distance);
    const Vector4 rect = PixelRect();
    return {Vector2(rect) + (across + 1.0F) / 2.0F * Vector2(rect.z, rect.w), seen.z};
}

}  // namespace engine
