#pragma once

namespace engine {

class Collider2D;
struct Collision2D;

// Implemented by components that want collision and trigger callbacks. They are called after
// each simulation step on every live component of the receiving collider's object, and of its
// body's object when that is another object.
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;

    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    // `other` is null once that collider has been destroyed.
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
};

} // namespace engine
