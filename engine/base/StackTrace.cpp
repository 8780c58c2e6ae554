// Stack walking through glibc's backtrace(); other C libraries (Android's before API 33) get an
// empty trace, and the error lines still arrive without one.
#include "engine/base/StackTrace.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#if __has_include(<execinfo.h>) && __has_include(<cxxabi.h>)
#include <cxxabi.h>
#include <execinfo.h>
#define ENGINE_HAS_BACKTRACE 1
#endif

namespace engine {

#ifdef ENGINE_HAS_BACKTRACE
namespace {

// "path/binary(mangled+0x12) [0xaddr]" -> "demangled", or "binary+0xoffset" without a name.
std::string frameName(std::string_view symbol) {
    size_t open = symbol.find('(');
    size_t plus = symbol.find('+', open == std::string_view::npos ? 0 : open);
    size_t close = symbol.find(')', plus == std::string_view::npos ? 0 : plus);
    if (open == std::string_view::npos || plus == std::string_view::npos || close == std::string_view::npos)
        return std::string(symbol);
    std::string_view binary = symbol.substr(0, open);
    if (size_t slash = binary.rfind('/'); slash != std::string_view::npos) binary.remove_prefix(slash + 1);
    std::string mangled(symbol.substr(open + 1, plus - open - 1));
    if (mangled.empty()) return std::string(binary) + std::string(symbol.substr(plus, close - plus));
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

} // namespace

std::string captureStackTrace(int maxFrames) {
    std::vector<void*> frames(static_cast<size_t>(maxFrames > 0 ? maxFrames : 1));
    int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    char** symbols = backtrace_symbols(frames.data(), count);
    if (!symbols) return {};
    std::string trace;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        if (!trace.empty()) trace += '\n';
        trace += frameName(symbols[i]);
    }
    std::free(symbols);
    return trace;
}
#else
std::string captureStackTrace(int) {
    return {};
}
#endif

} // namespace engine
