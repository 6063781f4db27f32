#pragma once
// A rigid body in the scene's physics world, pinned at its object's position
// (it turns but does not move: the wheels). The object's rotation follows the
// body after every physics step.
//
// The body is created in Awake in the world of the object's scene, with its
// angle taken from transform.localRotation. Between steps the transform leads:
// before each fixed step (and before a force is applied) a moved object re-pins
// the body at its new world position, and a localRotation written by someone
// else becomes the body's angle. The body never falls asleep on its own, so
// angular drag slows it by exactly w *= 1 / (1 + h * drag) per step of h seconds.
// While the component is disabled or its object inactive, the body is left out
// of the simulation.
//
// With `interpolate`, frames that fall between two steps show the rotation
// interpolated between them (one step behind the body), so a turning body moves
// in every frame, not only in frames that ran a step: after the steps of a frame
// the runtime sets the object's localRotation to the rotation at the share of a
// step left over. rotation() stays the body's own.

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;
class b2Joint;

namespace engine {

class PhysicsWorld;

class Rigidbody2D : public Component {
public:
    /// The fastest turn Box2D allows: a quarter turn per step (b2_maxRotation),
    /// 4500 degrees per second at the 0.02 s fixed step. A faster body is slowed
    /// to this speed by the next step.
    static constexpr float kMaxAngularSpeed = 90.0f / Clock::kFixedDeltaTime;

    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    /// Set before Awake; changing after Awake takes effect at once (before the next
    /// step or force). `mass` only weighs against the pin; the turning depends on
    /// `inertia` alone. A non-positive inertia leaves the body unable to turn.
    float mass = 1;
    float inertia = 1;  ///< rotational inertia about the pin, in mass × unit²
    /// Frames between steps show the rotation interpolated between the last two.
    bool interpolate = false;
    /// Angular damping per second (0: the body keeps its speed).
    void SetAngularDrag(float drag);
    float angularDrag() const { return angularDrag_; }

    /// Angular velocity in degrees per second (counter-clockwise positive).
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Rotation in degrees, not wrapped (720 after two turns).
    float rotation() const;
    /// Turns the body (and the object) at once; the speed is kept.
    void SetRotation(float degrees);
    /// A force at a world point that acts during the next fixed step only: the
    /// step adds (point - pin) × force · h / inertia to the angular velocity. The
    /// part of the force that would move the body is taken by the pin.
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint);
    /// An angular impulse (changes angular velocity at once by impulse / inertia).
    void AddTorqueImpulse(float impulse);
    /// Stops the body at once and drops forces not yet applied.
    void Sleep();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void SyncTransform();
    /// Before a step: the rotation it starts from.
    void NoteStepStart();
    /// After the steps of a frame, with `fraction` (0..1) of a step left over.
    void Interpolate(float fraction);
    /// Makes sure the body exists in the world of the object's current scene.
    bool EnsureBody();
    void CreateBody(float radians, float radiansPerSecond);
    void DestroyBody();
    void Pin();
    void ApplyMass();
    /// Takes over a moved object or a rotation written into the transform.
    void FollowTransform();

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    b2Joint* pin_ = nullptr;
    float angularDrag_ = 0.05f;
    float appliedMass_ = 0;
    float appliedInertia_ = 0;
    float syncedRotation_ = 0;              ///< localRotation as last written by the body
    float stepStart_ = 0;                   ///< body rotation before the last step, degrees
    float angularVelocityBeforeAwake_ = 0;  ///< degrees per second
};

}  // namespace engine
