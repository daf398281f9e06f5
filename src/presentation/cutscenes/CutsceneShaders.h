#pragma once
#include <vector>

#include "presentation/cutscenes/IToggleShader.h"

// The registry of the objects whose special shaders a cutscene switches off, in registration order. It
// lives for the whole process; its members leave it when they are destroyed.
class CutsceneShaders {
public:
    static CutsceneShaders& Instance();
    void AddToggleObject(IToggleShader* object);
    // Removes the first occurrence.
    void RemoveToggleObject(IToggleShader* object);
    void Toggle(bool enable);
    const std::vector<IToggleShader*>& members() const { return mToggleObjects; }

private:
    std::vector<IToggleShader*> mToggleObjects;
};
