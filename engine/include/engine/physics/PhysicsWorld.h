#pragma once
// The physics world of a scene (Box2D, no gravity), stepped at the fixed step
// by the runtime. One world unit is one canvas unit.

#include <memory>

class b2World;
class b2Body;

namespace engine {

class PhysicsWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsWorld();
    /// Bodies still in the world are destroyed with it; their Rigidbody2D
    /// components forget them (and build a new body in their object's scene at
    /// their next fixed step).
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Steps the world by `seconds` (nothing when not positive), then sets the
    /// localRotation of every Rigidbody2D's object to its body's rotation.
    void Step(float seconds);
    /// After the steps of a frame, with `fraction` of a step left over: the
    /// objects of interpolated bodies show their rotation between the last two
    /// steps at that fraction (see Rigidbody2D::interpolate).
    void Interpolate(float fraction);
    b2World& world() { return *world_; }
    /// A static body at the origin that pins use as their anchor.
    b2Body* ground() const { return ground_; }

private:
    std::unique_ptr<b2World> world_;
    b2Body* ground_ = nullptr;
};

}  // namespace engine
