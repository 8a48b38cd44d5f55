#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/script/Interpreter.h"

namespace engine::testing {

/// An interpreter whose assembly is defined by the test; it records loads, lookups and
/// static invocations.
class FakeInterpreter : public script::Interpreter {
public:
    std::function<void(script::Assembly&)> define;
    bool failLoad = false;
    std::vector<std::vector<std::uint8_t>> loads;
    mutable std::vector<std::string> lookups;
    std::vector<std::string> invocations;

    bool LoadAssembly(const std::vector<std::uint8_t>& bytes) override {
        loads.push_back(bytes);
        if (failLoad) {
            lastError_ = "fake load failure";
            return false;
        }
        script::Assembly assembly;
        assembly.host = this;
        if (define) define(assembly);
        Adopt(assembly);
        return true;
    }
    const script::Type* FindType(const std::string& fullName) const override {
        lookups.push_back(fullName);
        return Interpreter::FindType(fullName);
    }
    std::optional<script::Value> InvokeStatic(const std::string& typeName, const std::string& method,
                                              script::Args args) override {
        invocations.push_back(typeName + "." + method);
        return Interpreter::InvokeStatic(typeName, method, std::move(args));
    }
};

}  // namespace engine::testing
