#pragma once

#include <veladraw/foundation/language.h>

namespace vela {

// Switches the language for one test, so that tests also pass when they share a process.
class ScopedLanguage {
public:
    explicit ScopedLanguage(int language) { SetLangType(language); }
    ~ScopedLanguage() { SetLangType(previous_); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    int previous_ = GetLangType();
};

}  // namespace vela
