#pragma once

#include "kit/prelude.h"

namespace VARNOKGameKit {

// A part of a character whose root component is a T.
template <class T>
class CharacterComponent : public Component {
public:
    // The nearest T on or above the object when the part was created; empty when there was none.
    Handle<T> Owner() const { return _owner; }

protected:
    void OnCreate() override { _owner = Self().template GetInParents<T>(); }

private:
    Handle<T> _owner;
};

}  // namespace VARNOKGameKit
