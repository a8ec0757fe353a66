// Any bytes, read as UTF-8 or as cp1252, convert without faults, and a cp1252 text
// survives the trip through UTF-8 unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::string desdeUtf8 = platform::Utf8ToCp1252(bytes);
    if (desdeUtf8.size() > bytes.size()) std::abort();
    if (platform::Utf8ToCp1252(platform::Cp1252ToUtf8(desdeUtf8)) != desdeUtf8) std::abort();

    if (platform::Utf8ToCp1252(platform::Cp1252ToUtf8(bytes)) != bytes) std::abort();
    if (platform::Utf32ToCp1252(platform::Cp1252ToUtf32(bytes)) != bytes) std::abort();
    return 0;
}
