/*
 * Drives a Box2D world without gravity whose bodies point back to their Rigidbody2D through user
 * data; bodies with no owner, such as the static ground, are passed over. A step has the owners
 * note their angles, simulates, then has them copy the results to their transforms. Interpolate
 * can afterwards show a state between those two.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

Rigidbody2D* OwnerOf(b2Body& body) {
    return reinterpret_cast<Rigidbody2D*>(body.GetUserData().pointer);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(0, 0);
    ground_ = world_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // The bodies die with world_, so owners that live longer must forget them here; their
    // DestroyBody then finds null and touches nothing.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (Rigidbody2D* owner = OwnerOf(*body)) {
            owner->world_ = nullptr;
            owner->body_ = nullptr;
            owner->pin_ = nullptr;
        }
    }
}

void PhysicsWorld::Step(float seconds) {
    // Written as a negation so that NaN is turned away too, along with zero and negative times.
    if (!(seconds > 0))
        return;
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (Rigidbody2D* owner = OwnerOf(*body))
            owner->NoteStepStart();
    }
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (Rigidbody2D* owner = OwnerOf(*body))
            owner->SyncTransform();
    }
}

void PhysicsWorld::Interpolate(float fraction) {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext()) {
        if (Rigidbody2D* owner = OwnerOf(*body))
            owner->Interpolate(fraction);
    }
}

}  // namespace engine
