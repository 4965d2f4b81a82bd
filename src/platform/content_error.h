// A fault in the scene content: an empty reference, an index outside a scene list, an object
// without the part an operation needs. Thrown by the reference or list itself; the engine catches
// it at the boundary of every callback and routine step, logs one diagnostic and goes on.
#pragma once

#include <stdexcept>
#include <string>

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& what) : std::runtime_error(what) {}
};
