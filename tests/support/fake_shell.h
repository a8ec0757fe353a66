// A shell that records what it was asked to open and answers `resultado` at once or,
// with `espera`, when the test calls Responde (as a real opener answers later).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop.h"

namespace testing_support {

class ShellFalso : public platform::Shell {
public:
    std::vector<std::string> abiertos;
    bool resultado = true;
    bool espera = false;
    std::vector<std::function<void(bool)>> pendientes;
    void open(const std::string& target, std::function<void(bool)> answer) override {
        abiertos.push_back(target);
        if (espera) pendientes.push_back(std::move(answer));
        else answer(resultado);
    }
    void Responde() {
        auto p = std::move(pendientes);
        pendientes.clear();
        for (auto& r : p) r(resultado);
    }
};

}  // namespace testing_support
