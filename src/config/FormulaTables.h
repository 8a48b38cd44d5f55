#pragma once

/// Hands the framework's `Formula` the language table (rows by id, columns by name).
/// Called once at start-up, before any text is read.
class FormulaTables {
public:
    static void Install();
};
