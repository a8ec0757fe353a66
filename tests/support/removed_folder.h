// A folder removed with all it holds when the test ends, by its bytes: QTemporaryDir
// removes by the names Qt reads, and leaves behind whatever is named otherwise.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace testing_support {

class BorraAlFinal {
public:
    explicit BorraAlFinal(std::string ruta) : ruta_(std::move(ruta)) {}
    ~BorraAlFinal() {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    BorraAlFinal(const BorraAlFinal&) = delete;
    BorraAlFinal& operator=(const BorraAlFinal&) = delete;

private:
    std::string ruta_;
};

}  // namespace testing_support
