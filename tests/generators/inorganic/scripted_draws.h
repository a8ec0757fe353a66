// A draw source that answers from a script and logs every draw, to replay the order in
// which the builder and the problem types take their random numbers.
#pragma once

#include <string>
#include <vector>

#include "generators/inorganic/compound_builder.h"

namespace chemcheck {

class ScriptedDraws final : public generators::inorganic::DrawSource {
public:
    explicit ScriptedDraws(std::vector<double> values) : values_(std::move(values)) {}

    float Rnd() override {
        log_ += "r ";
        return static_cast<float>(Take());
    }
    double Aleatorio(double min, double max, double, double) override {
        if (min == max) return min;  // an empty range takes no draw
        log_ += "A" + std::to_string(static_cast<int>(max)) + " ";
        return Take();
    }

    const std::string& Log() const { return log_; }
    bool Exhausted() const { return exhausted_; }
    std::size_t Left() const { return values_.size() - next_; }

private:
    double Take() {
        if (next_ >= values_.size()) {
            exhausted_ = true;
            return 0.0;
        }
        return values_[next_++];
    }
    std::vector<double> values_;
    std::size_t next_ = 0;
    std::string log_;
    bool exhausted_ = false;
};

}  // namespace chemcheck
