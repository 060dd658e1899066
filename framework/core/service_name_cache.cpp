/*
 * Turns a type's runtime name into readable text without its leading namespaces or enclosing
 * classes.
 */
#include "framework/core/service_name_cache.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace brenvik {

std::string ServiceNameCache::SimpleName(const std::type_info& type) {
    int status = 0;
    // The demangler returns malloc memory, hence std::free; if it fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string full =
        (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
    // Drop the qualifiers in front of the outermost name only; template arguments keep theirs.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // Each :: at depth 0 moves the start, so a::B<c::D> yields B<c::D>; the inner :: sits
            // at depth 1.
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace brenvik
