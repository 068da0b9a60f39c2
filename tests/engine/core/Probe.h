#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Script.h"

#include <functional>
#include <string>
#include <vector>

// A script that writes each hook it receives into a shared journal, and can run a step inside any of them.
class Probe : public Engine::Script {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void(Probe&, const std::string&)> during;

    void Note(const std::string& hook) {
        const std::string name = OwnerRef() ? Owner().Name() : "?";
        if (journal) {
            journal->push_back(name + "." + hook);
        }
        if (during) {
            auto step = during;
            step(*this, hook);
        }
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};
