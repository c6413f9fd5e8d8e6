// The bases of everything that is loaded from a file. One object serves all users of an address.
#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {

template <class T>
class Description;

class Asset : public Object {
public:
    // The file's name without its folder and extension.
    std::string name;

    // Throws ContentError.
    virtual void ReadFile(const std::string& path) = 0;
};

// An object of a registered class, authored as {"type": "ClassName", "field": ...}: in a file of its own, or written
// out in place of an address. Data assets may refer to each other in circles.
class DataAsset : public Asset {
public:
    void ReadFile(const std::string& path) override;
};

class TextAsset : public Asset {
public:
    std::string text;

    void ReadFile(const std::string& path) override;
};

}  // namespace engine
