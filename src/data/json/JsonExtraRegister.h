#pragma once

/// The writer converters of the engine's value types (2D and 3D vectors, colours,
/// rotations, curve keys): objects of their numbers, each written as a double.
class JsonExtraRegister {
public:
    /// Registers the five converters; registering again replaces them.
    static void Install();
};
