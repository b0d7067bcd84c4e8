#pragma once
// The single-instance base: the first component of type T to be created registers
// itself and survives scene loads; a later one destroys its own object.
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace game {

template <class T>
class SingletonMono : public engine::Behaviour {
public:
    static T* Instance() { return instance.Get(); }

protected:
    void Awake() override { Create(); }
    // The creation step; a subclass may replace it (the sound manager never registers).
    virtual void Create() { CreateObject(); }

    static inline engine::Weak<T> instance;

private:
    void CreateObject() {
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = self;
            Owner().GetRuntime().KeepAcrossLoads(&Owner());
        } else if (instance.Get() != self) {
            engine::Destroy(&Owner());
        }
    }
};

}  // namespace game
