/*
 * Gives a game object a Box2D body that can only turn: a revolute joint to the world's ground
 * holds it at the object's position. The body is made on first need, and velocity set before that
 * is stored and handed over at creation. Angles pass both ways between body and transform, and
 * syncedRotation_ remembers the last value written by this code, so that a different localRotation
 * means someone else has set it. Degrees are used outside, radians inside Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float kRadToDeg = 1 / kDegToRad;
/// A pin this close to the object's position is not moved (canvas units).
constexpr float kPinTolerance = 1e-3f;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    DestroyBody();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_)
        body_->SetAngularDamping(drag);
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocityBeforeAwake_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    } else {
        angularVelocityBeforeAwake_ = degreesPerSecond;
    }
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : transform().localRotation;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (body_) {
        body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
        SyncTransform();
        // Starting the next blend at the new angle keeps Interpolate from sweeping through the
        // jump.
        stepStart_ = syncedRotation_;
    } else {
        transform().localRotation = degrees;
    }
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint) {
    if (!EnsureBody())
        return;
    // The body must first be where the object is, since the torque depends on the distance from
    // the body's centre to worldPoint.
    FollowTransform();
    ApplyMass();
    body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorqueImpulse(float impulse) {
    if (!EnsureBody())
        return;
    ApplyMass();
    body_->ApplyAngularImpulse(impulse, true);
}

void Rigidbody2D::Sleep() {
    // Cleared even without a body, so that one created later starts at rest.
    angularVelocityBeforeAwake_ = 0;
    if (body_)
        body_->SetAwake(false);  // also clears velocities and pending forces
}

void Rigidbody2D::Awake() {
    if (!EnsureBody())
        Log::Error("Rigidbody2D on '" + gameObject().name + "' is not in a scene");
}

void Rigidbody2D::OnEnable() {
    if (body_)
        body_->SetEnabled(true);
}

void Rigidbody2D::OnDisable() {
    if (body_)
        body_->SetEnabled(false);
}

void Rigidbody2D::FixedUpdate() {
    if (!EnsureBody())
        return;
    FollowTransform();
    ApplyMass();
}

void Rigidbody2D::OnDestroy() {
    DestroyBody();
}

void Rigidbody2D::SyncTransform() {
    syncedRotation_ = body_->GetAngle() * kRadToDeg;
    transform().localRotation = syncedRotation_;
}

void Rigidbody2D::NoteStepStart() {
    stepStart_ = body_->GetAngle() * kRadToDeg;
}

void Rigidbody2D::Interpolate(float fraction) {
    if (!interpolate || !body_)
        return;
    if (transform().localRotation != syncedRotation_) {
        FollowTransform();  // written by someone else since the steps: that stands
        return;
    }
    // Blends from the angle before the last step to the one after it: from 10 to 20 degrees, a
    // fraction of 0.25 shows 12.5. The result also goes into syncedRotation_, otherwise
    // FollowTransform would take the blended angle for an outside change and push it into the
    // simulation.
    const float to = body_->GetAngle() * kRadToDeg;
    syncedRotation_ = stepStart_ + (to - stepStart_) * std::clamp(fraction, 0.0f, 1.0f);
    transform().localRotation = syncedRotation_;
}

// Makes sure the body lives in the physics world of the object's current scene, creating or moving
// it as needed. Without a scene an existing body is kept, and the result tells whether there is
// one to work with.
bool Rigidbody2D::EnsureBody() {
    Scene* scene = gameObject().scene();
    if (!scene)
        return body_ != nullptr;
    PhysicsWorld& world = scene->physics();
    if (body_ && world_ == &world)
        return true;
    float radians = transform().localRotation * kDegToRad;
    float radiansPerSecond = angularVelocityBeforeAwake_ * kDegToRad;
    if (body_) {  // the object has moved to another scene: carry the motion over
        radians = body_->GetAngle();
        radiansPerSecond = body_->GetAngularVelocity();
        DestroyBody();
    }
    world_ = &world;
    CreateBody(radians, radiansPerSecond);
    return true;
}

void Rigidbody2D::CreateBody(float radians, float radiansPerSecond) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = ToB2(transform().position().xy());
    def.angle = radians;
    def.angularVelocity = radiansPerSecond;
    def.angularDamping = angularDrag_;
    def.allowSleep = false;
    // OnEnable and OnDisable do nothing while there is no body, so a body made later has to pick
    // up the current state here.
    def.enabled = isActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_->world().CreateBody(&def);
    // NaN equals nothing, itself included, so the ApplyMass below cannot take its early return and
    // the new body gets its mass.
    appliedMass_ = appliedInertia_ = std::numeric_limits<float>::quiet_NaN();
    ApplyMass();
    Pin();
    SyncTransform();
    stepStart_ = syncedRotation_;
}

// May be called repeatedly, as OnDestroy and the destructor both do: the pointers are null after
// the first call.
void Rigidbody2D::DestroyBody() {
    if (body_ && world_)
        world_->world().DestroyBody(body_);  // destroys the pin as well
    body_ = nullptr;
    pin_ = nullptr;
    world_ = nullptr;
}

// Anchors the joint at the body's present position, so a moved body needs its SetTransform before
// this call. An old joint is removed first, as it would pull the body back to the former anchor.
void Rigidbody2D::Pin() {
    if (pin_)
        world_->world().DestroyJoint(pin_);
    b2RevoluteJointDef def;
    def.Initialize(world_->ground(), body_, body_->GetPosition());
    def.collideConnected = false;
    pin_ = world_->world().CreateJoint(&def);
}

void Rigidbody2D::ApplyMass() {
    if (mass == appliedMass_ && inertia == appliedInertia_)
        return;
    b2MassData data;
    data.mass = mass;
    data.center.SetZero();
    data.I = inertia;
    body_->SetMassData(&data);  // keeps the velocities
    appliedMass_ = mass;
    appliedInertia_ = inertia;
}

void Rigidbody2D::FollowTransform() {
    const b2Vec2 position = ToB2(transform().position().xy());
    const bool moved =
        (position - body_->GetPosition()).LengthSquared() > kPinTolerance * kPinTolerance;
    // An exact comparison is enough, because SyncTransform and Interpolate store the very same
    // float in both places.
    const bool turned = transform().localRotation != syncedRotation_;
    if (!moved && !turned)
        return;
    // If the object only moved, the body keeps its own simulated angle; the transform may be
    // showing a blended one that lags behind it.
    const float angle = turned ? transform().localRotation * kDegToRad : body_->GetAngle();
    body_->SetTransform(position, angle);
    syncedRotation_ = transform().localRotation;
    stepStart_ = angle * kRadToDeg;
    if (moved)
        Pin();
}

}  // namespace engine
