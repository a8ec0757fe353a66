// Environment variables set for one test and put back as they were, whatever the test
// does; a value of nothing unsets the variable.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class EntornoDePrueba {
public:
    EntornoDePrueba() = default;
    EntornoDePrueba(std::initializer_list<std::pair<const char*, std::optional<std::string>>> valores) {
        for (const auto& [v, valor] : valores) Pon(v, valor);
    }
    ~EntornoDePrueba() {
        for (auto it = antes_.rbegin(); it != antes_.rend(); ++it) Fija(it->first.c_str(), it->second);
    }
    EntornoDePrueba(const EntornoDePrueba&) = delete;
    EntornoDePrueba& operator=(const EntornoDePrueba&) = delete;

    void Pon(const char* variable, const std::optional<std::string>& valor) {
        const char* antes = std::getenv(variable);
        antes_.emplace_back(variable, antes ? std::optional<std::string>(antes) : std::nullopt);
        Fija(variable, valor);
    }

private:
    static void Fija(const char* variable, const std::optional<std::string>& valor) {
        if (valor) ::setenv(variable, valor->c_str(), 1);
        else ::unsetenv(variable);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> antes_;
};

}  // namespace testing_support
